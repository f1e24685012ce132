#!/usr/bin/env python3
"""Generates src/catalog/katalog_formen.cpp: the plans of the 178 shaped
stones of the catalog, from the shape descriptions in tools/katalog_formen/.

Every group is checked before anything is written: its counts against the
catalog table, and every member as a closed solid with outward, planar,
convex faces. Run from anywhere:  python3 tools/katalog-formen.py [--check]
  --check   only verify that the committed file is what the descriptions give.
"""

import os
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HIER)

from katalog_formen import gruppen_bogen, gruppen_dach, gruppen_rund  # noqa: E402
from katalog_formen.katalog import cpp  # noqa: E402

MODULE = [gruppen_bogen, gruppen_dach, gruppen_rund]


def main(argv):
    gruppen = []
    for m in MODULE:
        gruppen += m.gruppen()
    fehler = []
    for g in gruppen:
        fehler += g.pruefen()
    if fehler:
        for f in fehler:
            print(f, file=sys.stderr)
        sys.exit(1)
    ziel = os.path.join(HIER, "..", "src", "catalog", "katalog_formen.cpp")
    text = cpp(gruppen)
    if "--check" in argv:
        with open(ziel, encoding="utf-8") as d:
            if d.read() != text:
                print(f"katalog-formen: {os.path.normpath(ziel)} is not what the descriptions give", file=sys.stderr)
                sys.exit(1)
        return
    with open(ziel, "w", encoding="utf-8") as d:
        d.write(text)
    n = sum(len(g.glieder) + len(g.zwillinge) for g in gruppen)
    print(f"{len(gruppen)} groups, {n} stones written to {os.path.normpath(ziel)}")


if __name__ == "__main__":
    main(sys.argv[1:])
