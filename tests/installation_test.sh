#!/bin/sh
# `make install` puts every file where the desktop looks for it: once staged
# (DESTDIR, as a package builds it), once into a prefix of its own, where
# the desktop's caches learn the two file types, the entry and the icon and
# `make uninstall` takes all of it away again, and once into a prefix where
# another program's type, entry and icon stand already, which keep their
# place in the caches. Runs with the PATH of tools/paketpfad.py.
set -eu
build="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler() { echo "$*" >&2; exit 1; }

DESTDIR="$tmp/stufe" cmake --install "$build" --prefix /usr/local >/dev/null
s="$tmp/stufe/usr/local"
for f in bin/quirlo3d share/applications/quirlo3d.desktop share/icons/hicolor/scalable/apps/quirlo3d.svg \
         share/mime/packages/quirlo3d.xml share/metainfo/io.github.quirlo3d.Quirlo3D.metainfo.xml \
         share/man/man1/quirlo3d.1.gz share/doc/quirlo3d/copyright share/doc/quirlo3d/changelog.gz; do
    [ -f "$s/$f" ] || fehler "missing: $f"
done
for g in 16 24 32 48 64 128 256; do
    png="$s/share/icons/hicolor/${g}x$g/apps/quirlo3d.png"
    [ -f "$png" ] || fehler "missing: icon $g"
    groesse=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$png")
    [ "$groesse" = "${g}x$g" ] || fehler "the icon of ${g}x$g is $groesse"
done
[ -x "$s/bin/quirlo3d" ]
# A staged install leaves the system's databases alone.
for c in share/mime/mime.cache share/applications/mimeinfo.cache share/icons/hicolor/icon-theme.cache; do
    [ ! -e "$s/$c" ] || fehler "a staged install wrote $c"
done

"$s/bin/quirlo3d" --version | grep -q '^quirlo3d (Quirlo3D) [0-9]' || fehler "--version: $("$s/bin/quirlo3d" --version)"
grep -q '^Exec=quirlo3d %f$' "$s/share/applications/quirlo3d.desktop"
grep -q '^MimeType=application/x-quirlo3d-bauwerk;$' "$s/share/applications/quirlo3d.desktop"
desktop-file-validate "$s/share/applications/quirlo3d.desktop"
xmllint --noout "$s/share/mime/packages/quirlo3d.xml" "$s/share/icons/hicolor/scalable/apps/quirlo3d.svg" \
    "$s/share/metainfo/io.github.quirlo3d.Quirlo3D.metainfo.xml"
# The man page as installed (compressed) sets without a message.
meldungen=$(mandoc -Tlint "$s/share/man/man1/quirlo3d.1.gz" 2>&1 || true)
[ -z "$meldungen" ] || fehler "$meldungen"

# A prefix of its own: the caches know the program after the install, and
# uninstall leaves the prefix as it found it: not there.
e="$tmp/eigen/usr"
cmake --install "$build" --prefix "$e" >/dev/null
[ -f "$e/share/mime/application/x-quirlo3d-bauwerk.xml" ] || fehler "the MIME database lacks the construction file"
[ -f "$e/share/mime/application/x-quirlo3d-baugruppe.xml" ] || fehler "the MIME database lacks the subassembly file"
grep -q 'application/x-quirlo3d-bauwerk:\*\.q3d' "$e/share/mime/globs2"
grep -q '^application/x-quirlo3d-bauwerk=quirlo3d.desktop;$' "$e/share/applications/mimeinfo.cache"
[ -f "$e/share/icons/hicolor/icon-theme.cache" ] || fehler "no icon cache"
# The caches the install wrote are in its manifest.
for c in share/mime/mime.cache share/mime/globs2 share/applications/mimeinfo.cache share/icons/hicolor/icon-theme.cache \
         share/mime/application/x-quirlo3d-bauwerk.xml; do
    grep -qx "$e/$c" "$build/install_manifest.txt" || fehler "install_manifest.txt lacks $c"
done
# Installing twice over the same prefix still leaves uninstall everything.
cmake --install "$build" --prefix "$e" >/dev/null
cmake --build "$build" --target uninstall >/dev/null
[ ! -e "$tmp/eigen" ] || fehler "uninstall left: $(find "$tmp/eigen" | sed "s|$tmp/||")"

# A prefix with another program: its type, entry and icon and their
# places in the caches stay; Quirlo3D's go.
a="$tmp/andere"
mkdir -p "$a/share/mime/packages" "$a/share/applications" "$a/share/icons/hicolor/48x48/apps" "$a/bin"
cat > "$a/share/mime/packages/anders.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-anders"><comment>Anders</comment><glob pattern="*.anders"/></mime-type>
</mime-info>
XML
printf '[Desktop Entry]\nType=Application\nName=Anders\nExec=anders %%f\nMimeType=application/x-anders;\n' \
    > "$a/share/applications/anders.desktop"
cp "$s/share/icons/hicolor/48x48/apps/quirlo3d.png" "$a/share/icons/hicolor/48x48/apps/anders.png"
update-mime-database "$a/share/mime"
update-desktop-database -q "$a/share/applications"
gtk-update-icon-cache -q -t -f "$a/share/icons/hicolor"
(cd "$a" && find . | sort) > "$tmp/vorher"
cmake --install "$build" --prefix "$a" >/dev/null
grep -q 'x-quirlo3d-bauwerk' "$a/share/mime/globs2"
cmake --build "$build" --target uninstall >/dev/null
(cd "$a" && find . | sort) > "$tmp/nachher"
diff "$tmp/vorher" "$tmp/nachher" || fehler "uninstall did not leave the prefix as it was"
grep -q 'application/x-anders:\*\.anders' "$a/share/mime/globs2" || fehler "the other type left the MIME database"
! grep -q quirlo3d "$a/share/mime/globs2" || fehler "the MIME database still knows Quirlo3D"
grep -q '^application/x-anders=anders.desktop;$' "$a/share/applications/mimeinfo.cache"
! grep -q quirlo3d "$a/share/applications/mimeinfo.cache" || fehler "mimeinfo.cache still names Quirlo3D"
! grep -q quirlo3d "$a/share/icons/hicolor/icon-theme.cache" || fehler "the icon cache still holds Quirlo3D"
grep -q anders "$a/share/icons/hicolor/icon-theme.cache" || fehler "the icon cache lost the other icon"
echo "installation ok"
