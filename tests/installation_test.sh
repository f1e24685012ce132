#!/bin/sh
# `make install` puts every file where the desktop looks for it: once staged
# (DESTDIR, as a package builds it) and once into a prefix of its own, where
# the MIME database learns the two file types.
set -eu
build="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

DESTDIR="$tmp/stufe" cmake --install "$build" --prefix /usr/local >/dev/null
s="$tmp/stufe/usr/local"
for f in bin/quirlo3d share/applications/quirlo3d.desktop share/icons/hicolor/scalable/apps/quirlo3d.svg \
         share/mime/packages/quirlo3d.xml share/man/man1/quirlo3d.1; do
    [ -f "$s/$f" ] || { echo "missing: $f"; exit 1; }
done
[ -x "$s/bin/quirlo3d" ]
# A staged install leaves the system's databases alone.
[ ! -e "$s/share/mime/mime.cache" ]

"$s/bin/quirlo3d" --version | grep -q '^Quirlo3D '
grep -q '^Exec=quirlo3d %f$' "$s/share/applications/quirlo3d.desktop"
grep -q '^MimeType=application/x-quirlo3d-bauwerk;$' "$s/share/applications/quirlo3d.desktop"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$s/share/applications/quirlo3d.desktop"; fi
if command -v xmllint >/dev/null; then
    xmllint --noout "$s/share/mime/packages/quirlo3d.xml" "$s/share/icons/hicolor/scalable/apps/quirlo3d.svg"
fi
# The man page sets without a warning and names every option of --help.
warnungen=$(LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -z "$s/share/man/man1/quirlo3d.1" 2>&1 || true)
[ -z "$warnungen" ] || { echo "$warnungen"; exit 1; }
seite=$(LC_ALL=C.UTF-8 groff -k -man -Tutf8 "$s/share/man/man1/quirlo3d.1" 2>/dev/null | sed 's/.\x08//g')
for option in $("$s/bin/quirlo3d" --help | grep -o -- '--[a-z-]*' | sort -u); do
    echo "$seite" | grep -q -- "$option" || { echo "man page lacks $option"; exit 1; }
done

cmake --install "$build" --prefix "$tmp/eigen" >/dev/null
if command -v update-mime-database >/dev/null; then
    [ -f "$tmp/eigen/share/mime/application/x-quirlo3d-bauwerk.xml" ]
    [ -f "$tmp/eigen/share/mime/application/x-quirlo3d-baugruppe.xml" ]
    grep -q 'application/x-quirlo3d-bauwerk' "$tmp/eigen/share/mime/globs2"
fi
echo "installation ok"
