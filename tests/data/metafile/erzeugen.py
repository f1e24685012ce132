#!/usr/bin/env python3
"""Writes the small metafile samples of the Hilfe tests (run once; the
outputs are committed). Each is only as long as the header the reader needs."""
import struct

def emf(beschreibung, frame, device, mm, records):
    desc = beschreibung.encode("utf-16-le")
    n = len(beschreibung)
    kopf = struct.pack("<II4i4iIIIIHHIIIii ii", 1, 108, 0, 0, 0, 0, *frame, 0x464D4520,
                       0x10000, 108 + len(desc), records, 1, 0, n, 108, 0,
                       device[0], device[1], mm[0], mm[1])
    kopf += b"\0" * (108 - len(kopf))
    return kopf + desc

# A drawing 100 mm x 50 mm on a 1920 x 1080 device of 508 x 285.75 mm.
open("zeichnung.emf", "wb").write(
    emf("Quirlo-Test\0Ein Turm\0\0", (0, 0, 10000, 5000), (1920, 1080), (508, 286), 12))
# Header and end record only, no size.
open("leer.emf", "wb").write(emf("", (0, 0, 0, 0), (1920, 1080), (508, 286), 2))

wmf_kopf = struct.pack("<HHHIHIH", 1, 9, 0x300, 40, 0, 10, 0)
# Placeable: bbox 0,0 - 1440,720 at 1440 units per inch (1 x 0.5 inch).
placeable = struct.pack("<IHhhhhHIH", 0x9AC6CDD7, 0, 0, 0, 1440, 720, 1440, 0, 0)
open("platzierbar.wmf", "wb").write(placeable + wmf_kopf)
# The clipboard's METAFILEPICT: anisotropic mode, 50.8 mm x 25.4 mm.
open("metafilepict.bin", "wb").write(struct.pack("<iiiI", 8, 5080, 2540, 0) + wmf_kopf)
