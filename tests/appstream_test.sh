#!/bin/sh
# The AppStream metainfo passes appstreamcli's validation without any
# message short of the pedantic ones, and its screenshots are the pictures
# in docs/ with their true sizes. Skipped (77) only where appstreamcli is
# missing; tools/install-deps installs it.
set -eu
quelle="$1"
datei="$quelle/desktop/io.github.quirlo3d.Quirlo3D.metainfo.xml"
if ! command -v appstreamcli >/dev/null; then
    echo "SKIP: appstreamcli is not installed (Debian package appstream; tools/install-deps installs it)"
    exit 77
fi
appstreamcli validate --no-net --strict --explain "$datei"
python3 - "$datei" "$quelle" <<'PY'
import os, re, struct, sys
text = open(sys.argv[1], encoding="utf-8").read()
bilder = re.findall(r'<image type="source" width="(\d+)" height="(\d+)">[^<]*/(docs/[^<]+)</image>', text)
if len(bilder) != text.count("<image"):
    sys.exit("a screenshot that is no picture in docs/")
for breite, hoehe, pfad in bilder:
    voll = os.path.join(sys.argv[2], pfad)
    if not os.path.isfile(voll):
        sys.exit(f"screenshot {pfad} is not in the repository")
    w, h = struct.unpack(">II", open(voll, "rb").read(24)[16:24])
    if (w, h) != (int(breite), int(hoehe)):
        sys.exit(f"screenshot {pfad} is {w}x{h}, the metainfo says {breite}x{hoehe}")
print(f"screenshots ok: {len(bilder)}")
PY
