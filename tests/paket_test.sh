#!/bin/sh
# The Debian package as `make deb` builds it: CPack from the install rules.
# It holds exactly the files the install rules install, its dependencies
# come from the binary, it runs from a scratch root unpacked with dpkg -x,
# its metainfo validates in that tree, and lintian finds no error and no
# warning in it (skipped, 77, only where lintian is missing;
# tools/install-deps installs it).
#   paket_test.sh BUILD SOURCE
set -eu
build="$1"
quelle="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler() { echo "$*" >&2; exit 1; }

cpack -G DEB -B "$tmp/paket" --config "$build/CPackConfig.cmake" > "$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log"; fehler "cpack failed"; }
deb=$(ls "$tmp"/paket/quirlo3d_*.deb)
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes, installed $(dpkg-deb -f "$deb" Installed-Size) KiB"
dpkg-deb -f "$deb" Package Version Architecture Depends Recommends Section

# The synopsis and the long description of paket/beschreibung.
[ "$(dpkg-deb -f "$deb" Description | head -n 1)" = "$(head -n 1 "$quelle/paket/beschreibung")" ] ||
    fehler "the synopsis is $(dpkg-deb -f "$deb" Description | head -n 1)"
[ "$(dpkg-deb -f "$deb" Description | wc -l)" -eq "$(wc -l < "$quelle/paket/beschreibung")" ] ||
    fehler "the description is not paket/beschreibung"

# The dependencies are the binary's libraries as dpkg-shlibdeps finds them.
depends=$(dpkg-deb -f "$deb" Depends)
for bibliothek in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    echo "$depends" | grep -q "$bibliothek" || fehler "Depends lacks $bibliothek: $depends"
done

# Exactly the files of the install rules, staged under /usr as the package is.
DESTDIR="$tmp/stufe" cmake --install "$build" --prefix /usr >/dev/null
(cd "$tmp/stufe" && find . ! -type d | sort) > "$tmp/regeln"
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sort > "$tmp/paket.inhalt"
diff "$tmp/regeln" "$tmp/paket.inhalt" || fehler "the package (>) holds other files than the install rules (<)"
echo "files:"
sed 's/^/  /' "$tmp/paket.inhalt"

# From a scratch root: the version and an export to standard output.
dpkg -x "$deb" "$tmp/wurzel"
q="$tmp/wurzel/usr/bin/quirlo3d"
"$q" --version | grep -q "^quirlo3d (Quirlo3D) $(dpkg-deb -f "$deb" Version)\$" || fehler "--version: $("$q" --version)"
"$q" --csv - "$quelle/docs/Gartenhaus.q3d" > "$tmp/liste.csv"
head -n 1 "$tmp/liste.csv" | grep -q '^Stein,Farbe,Anzahl,' || fehler "the CSV from the package: $(head -n 1 "$tmp/liste.csv")"
"$q" --image "$tmp/bild.png" "$quelle/docs/Gartenhaus.q3d"
[ "$(head -c 8 "$tmp/bild.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fehler "no PNG from the package"

# The metainfo in the tree it lands in, with the desktop entry it launches.
if command -v appstreamcli >/dev/null; then
    appstreamcli validate-tree --no-net --strict "$tmp/wurzel" || fehler "appstreamcli validate-tree failed"
else
    echo "SKIP: appstreamcli is not installed (tools/install-deps installs it); validate-tree left out"
fi

if ! command -v lintian >/dev/null; then
    echo "SKIP: lintian is not installed (tools/install-deps installs it); the package itself is checked"
    exit 77
fi
# Overrides only with a comment that says why (paket/lintian-overrides).
lintian --fail-on error,warning --info --display-experimental --show-overrides "$deb" > "$tmp/lintian.log" 2>&1 ||
    { cat "$tmp/lintian.log"; fehler "lintian found errors or warnings"; }
echo "lintian:"
sed 's/^/  /' "$tmp/lintian.log"
echo "package ok"
