#!/usr/bin/env python3
"""Generates src/material/kasten_inhalt.cpp, the contents of the 47 boxes,
from the recipe tools/kasten-inhalt.rezept.

The recipe gives each box either stone by stone or as the sum of other boxes
("Kasten K8 = K6 + K6A"). Writing every base box as its predecessor plus its
supplement makes the base-plus-supplement identity hold by construction; the
generator checks everything else the program relies on (totals, colours,
which stone types occur, value range) and refuses to write a table that
breaks any of it.

Usage: tools/kasten-inhalt.py [--check | --summen]
  --check   only verify that the committed table is what the recipe gives.
  --summen  print the total of every box and part, then check; write nothing.
"""

import os
import re
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
WURZEL = os.path.dirname(HIER)
REZEPT = os.path.join(HIER, "kasten-inhalt.rezept")
KATALOG = os.path.join(WURZEL, "src", "catalog", "katalog.cpp")
ZIEL = os.path.join(WURZEL, "src", "material", "kasten_inhalt.cpp")

KASTEN_NAMEN = [
    "Strt", "K6", "K6A", "K8", "K8A", "K10", "K10A", "K12", "K12A", "K14", "K14A",
    "K16", "K16A", "K18", "K18A", "K20", "K20A", "K22", "K22A", "K24", "K24A",
    "K26", "K26A", "K28", "K28A", "K30", "K30A", "K32", "K32B", "K34", "KGB",
    "QFK", "MOS", "NS6", "NS6A", "NS8", "NS8A", "NS10", "NS10A", "NS12", "NS12A",
    "NS14", "NS14A", "NS16", "NS16A", "NS18", "NS18A",
]
FARBEN = ["gelb", "rot", "blau", "schw"]
MAX_WERT = 224

# Stone types that no box holds.
IN_KEINEM_KASTEN = {"192", "KK90", "K16x12", "K15x11", "K13x9", "K10x7"}


class Fehler(Exception):
    pass


def katalog_namen():
    """The 270 catalog names in catalog order, as the catalog source lists them."""
    with open(KATALOG, encoding="utf-8") as f:
        text = f.read()
    m = re.search(r"Namen\[KatalogGroesse\]\s*=\s*\{(.*?)\};", text, re.S)
    if not m:
        raise Fehler("cannot find the name table in " + KATALOG)
    namen = re.findall(r'"([^"]*)"', m.group(1))
    if len(namen) != 270:
        raise Fehler("the catalog lists %d names, not 270" % len(namen))
    return namen


def rezept_lesen(pfad):
    """Returns {key: ("steine", {name: [g, r, b, s]}, total) or ("summe", [keys], total)}."""
    kaesten = {}
    aktuell = None
    with open(pfad, encoding="utf-8") as f:
        for nr, zeile in enumerate(f, 1):
            zeile = zeile.split("#", 1)[0].strip()
            if not zeile:
                continue
            wo = "%s:%d: " % (os.path.basename(pfad), nr)
            kopf = re.fullmatch(r"(Kasten|Teil)\s+(\S+)\s*(?:=\s*(.+?))?\s*(?:Summe\s+(\d+))?", zeile)
            if kopf:
                art, key, formel, summe = kopf.groups()
                if art == "Kasten" and key not in KASTEN_NAMEN:
                    raise Fehler(wo + "unknown box " + key)
                if art == "Teil" and key in KASTEN_NAMEN:
                    raise Fehler(wo + "a part may not carry a box key: " + key)
                if key in kaesten:
                    raise Fehler(wo + "box %s given twice" % key)
                summe = int(summe) if summe else None
                if formel:
                    teile = [t.strip() for t in formel.split("+")]
                    kaesten[key] = ("summe", teile, summe)
                    aktuell = None
                else:
                    kaesten[key] = ("steine", {}, summe)
                    aktuell = key
                continue
            if aktuell is None:
                raise Fehler(wo + "stone entry outside a box block")
            inhalt = kaesten[aktuell][1]
            for eintrag in zeile.split():
                m = re.fullmatch(r"([0-9A-Za-z]+)=(\d+)/(\d+)/(\d+)(?:/(\d+))?", eintrag)
                if not m:
                    raise Fehler(wo + "cannot read entry " + eintrag)
                name = m.group(1)
                werte = [int(m.group(i)) if m.group(i) else 0 for i in range(2, 6)]
                if name in inhalt:
                    raise Fehler(wo + "stone %s twice in box %s" % (name, aktuell))
                inhalt[name] = werte
    return kaesten


def tabelle_bauen(kaesten, namen):
    """Resolves the sums; returns {key: {name: [g, r, b, s]}}."""
    index = {n: i for i, n in enumerate(namen)}
    fertig = {}

    def aufloesen(key, pfad=()):
        if key in fertig:
            return fertig[key]
        if key in pfad:
            raise Fehler("box %s is defined through itself" % key)
        if key not in kaesten:
            raise Fehler("box %s has no recipe" % key)
        art, daten, _ = kaesten[key]
        if art == "steine":
            for name in daten:
                if name not in index:
                    raise Fehler("box %s: %s is no catalog name" % (key, name))
            inhalt = {n: list(w) for n, w in daten.items()}
        else:
            inhalt = {}
            for teil in daten:
                for n, w in aufloesen(teil, pfad + (key,)).items():
                    alt = inhalt.setdefault(n, [0, 0, 0, 0])
                    for c in range(4):
                        alt[c] += w[c]
        fertig[key] = inhalt
        return inhalt

    for key in kaesten:
        aufloesen(key)
    return fertig


def summe(inhalt):
    return sum(sum(w) for w in inhalt.values())


def pruefen(kaesten, tabelle, namen):
    fehler = []
    for key in kaesten:
        soll = kaesten[key][2]
        ist = summe(tabelle[key])
        if soll is not None and soll != ist:
            fehler.append("box %s holds %d stones, the recipe says %d (%+d)" % (key, ist, soll, ist - soll))
        for n, w in tabelle[key].items():
            if any(v < 0 or v > MAX_WERT for v in w):
                fehler.append("box %s, stone %s: value outside 0..%d" % (key, n, MAX_WERT))
            if w[3] and key != "MOS":
                fehler.append("box %s, stone %s: black outside the mosaic box" % (key, n))
    vorhanden = {n for inhalt in tabelle.values() for n, w in inhalt.items() if sum(w)}
    for n in namen:
        if n in IN_KEINEM_KASTEN and n in vorhanden:
            fehler.append("stone %s must be in no box" % n)
        if n not in IN_KEINEM_KASTEN and n not in vorhanden:
            fehler.append("stone %s is in no box" % n)
    if fehler:
        raise Fehler("\n".join(fehler))


def cpp_schreiben(tabelle, namen):
    zeilen = [
        "// Generated by tools/kasten-inhalt.py from tools/kasten-inhalt.rezept.",
        "// Do not edit; change the recipe and run the generator again.",
        "//",
        "// One line per stone type and colour: the counts of the 47 boxes in box order.",
        '#include "material/vorrat.h"',
        "",
        "namespace q3d {",
        "",
        "namespace {",
        "",
        "const std::int32_t Inhalt[KatalogGroesse * FarbZahl * KastenZahl] = {",
    ]
    for s, name in enumerate(namen):
        for c in range(4):
            werte = [tabelle[k].get(name, [0, 0, 0, 0])[c] for k in KASTEN_NAMEN]
            zeilen.append("    " + ",".join(str(v) for v in werte) + ",  // %s %s" % (name, FARBEN[c]))
    zeilen += [
        "};",
        "",
        "}  // namespace",
        "",
        "std::int32_t KastenInhalt(int s, int c, int b) {",
        "    return Inhalt[s * FarbZahl * KastenZahl + c * KastenZahl + b];",
        "}",
        "",
        "}  // namespace q3d",
        "",
    ]
    return "\n".join(zeilen)


def main(argv):
    try:
        namen = katalog_namen()
        kaesten = rezept_lesen(REZEPT)
        tabelle = tabelle_bauen(kaesten, namen)
        if "--summen" in argv:
            for key in kaesten:
                print("%-10s %5d" % (key, summe(tabelle[key])))
        pruefen(kaesten, tabelle, namen)
        text = cpp_schreiben(tabelle, namen)
    except Fehler as e:
        print("kasten-inhalt: " + str(e), file=sys.stderr)
        return 1
    if "--check" in argv:
        with open(ZIEL, encoding="utf-8") as f:
            if f.read() != text:
                print("kasten-inhalt: %s is not what the recipe gives" % ZIEL, file=sys.stderr)
                return 1
        return 0
    if "--summen" in argv:
        return 0
    with open(ZIEL, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
