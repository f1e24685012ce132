#!/usr/bin/env python3
"""Runs a command with a PATH that holds only the programs of the packages
tools/install-deps installs, of what they depend on, and of the base
system (the packages Debian marks essential or required), as a minimal
Debian 12 with nothing but install-deps has them. A test run this way
fails where it calls a program that install-deps does not bring (groff on
a desktop, not in a container), instead of passing on the developer's
machine and failing on the next clean one.

  paketpfad.py -- COMMAND [ARGUMENT...]
"""
import os
import re
import subprocess
import sys
import tempfile

WURZEL = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BIN_ORDNER = ("/usr/bin", "/usr/sbin", "/bin", "/sbin")


def installierte():
    """name -> (essential or required, [dependency groups], [provided names])"""
    ausgabe = subprocess.run(
        ["dpkg-query", "-W", "-f=${Package}\t${Status}\t${Essential}\t${Priority}\t${Pre-Depends}, ${Depends}\t${Provides}\n"],
        check=True, capture_output=True, text=True).stdout
    pakete, bietet = {}, {}
    for zeile in ausgabe.splitlines():
        name, status, essentiell, prioritaet, abh, prov = zeile.split("\t")
        if not status.endswith(" installed"):
            continue
        gruppen = []
        for gruppe in abh.split(","):
            namen = [re.split(r"[\s(:]", a.strip(), maxsplit=1)[0] for a in gruppe.split("|") if a.strip()]
            if namen:
                gruppen.append(namen)
        pakete[name] = (essentiell == "yes" or prioritaet == "required", gruppen)
        for p in prov.split(","):
            p = re.split(r"[\s(:]", p.strip(), maxsplit=1)[0]
            if p:
                bietet.setdefault(p, []).append(name)
    return pakete, bietet


def huelle(start, pakete, bietet):
    """The packages of `start` and everything installed they depend on."""
    fertig, offen = set(), list(start)
    while offen:
        name = offen.pop()
        if name in fertig or name not in pakete:
            continue
        fertig.add(name)
        for gruppe in pakete[name][1]:
            # Any installed alternative (or provider of a virtual name) may be
            # the one apt chose.
            for a in gruppe:
                offen.extend([a] if a in pakete else bietet.get(a, []))
    return fertig


def programme(erlaubt):
    """The files of the allowed packages in a bin folder, by real path."""
    ausgabe = subprocess.run(["dpkg-query", "-L", *sorted(erlaubt)], capture_output=True, text=True).stdout
    return {os.path.realpath(p) for p in ausgabe.splitlines()
            if os.path.dirname(p) in BIN_ORDNER and os.path.exists(p)}


def main(argv):
    if "--" not in argv or argv.index("--") + 1 >= len(argv):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    befehl = argv[argv.index("--") + 1:]
    liste = subprocess.run(["sh", os.path.join(WURZEL, "tools", "install-deps"), "--list"],
                           check=True, capture_output=True, text=True).stdout.split()
    pakete, bietet = installierte()
    fehlen = [p for p in liste if p not in pakete]
    if fehlen:
        print("paketpfad: not installed: " + " ".join(fehlen) + " (run tools/install-deps)", file=sys.stderr)
        return 1
    basis = [n for n, (grund, _) in pakete.items() if grund]
    erlaubt = huelle(liste + basis, pakete, bietet)
    dateien = programme(erlaubt)
    with tempfile.TemporaryDirectory(prefix="paketpfad.") as tmp:
        ordner = os.path.join(tmp, "bin")
        os.mkdir(ordner)
        for quelle in BIN_ORDNER:
            if not os.path.isdir(quelle):
                continue
            for name in os.listdir(quelle):
                pfad = os.path.join(quelle, name)
                ziel = os.path.join(ordner, name)
                if os.path.realpath(pfad) in dateien and not os.path.lexists(ziel):
                    os.symlink(pfad, ziel)
        umgebung = dict(os.environ, PATH=ordner)
        return subprocess.run(befehl, env=umgebung).returncode


if __name__ == "__main__":
    sys.exit(main(sys.argv))
