"""Solids as the catalog stores them: faces over mirrored base points.

A shape is designed as a list of faces in full coordinates (millimetres before
scaling). Each face is a list of corners (point, edge code of the edge to the
next corner). `Form.plan()` finds the base points (one representative of every
mirror orbit), numbers the vertices exactly as SteinErzeugen will, and turns
the faces into catalog entries (vertex index + 300 * edge code).
"""

import math

EPS = 1e-6
ACHSE = {1: 0, 2: 1, 3: 2}


def runde(p):
    return tuple(0.0 if abs(c) < 1e-12 else round(c, 9) for c in p)


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])



def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def laenge(a):
    return math.sqrt(dot(a, a))


def gleich(a, b, tol=EPS):
    return abs(a[0] - b[0]) < tol and abs(a[1] - b[1]) < tol and abs(a[2] - b[2]) < tol


def spiegeln(p, achse):
    q = list(p)
    q[ACHSE[achse % 4]] = -q[ACHSE[achse % 4]]
    return tuple(q)


def aussennormale(pts):
    """Outward normal of a face as the program sees it: the catalog's faces run
    counter-clockwise seen from outside in a left-handed view, so the outward
    normal is minus the right-handed Newell normal."""
    n = [0.0, 0.0, 0.0]
    k = len(pts)
    for i in range(k):
        a, b = pts[i], pts[(i + 1) % k]
        n[0] += (a[1] - b[1]) * (a[2] + b[2])
        n[1] += (a[2] - b[2]) * (a[0] + b[0])
        n[2] += (a[0] - b[0]) * (a[1] + b[1])
    return (-n[0], -n[1], -n[2])


def programmnormale(p0, p1, p2):
    """The normal the program takes from the first three corners."""
    return cross(sub(p2, p1), sub(p1, p0))


class Form:
    """One shape: mirror steps, faces, optional fixed order of base points."""

    def __init__(self, achsen, anz_pkt=None, erste=()):
        self.achsen = list(achsen)      # axis codes of the mirror steps, in order
        self.anz_pkt = anz_pkt          # pad to this many base points
        self.erste = [runde(p) for p in erste]
        self.flaechen = []              # [(point, code), ...]

    def flaeche(self, pts, codes=None):
        pts = [runde(p) for p in pts]
        if codes is None:
            codes = [0] * len(pts)
        assert len(codes) == len(pts)
        self.flaechen.append(list(zip(pts, codes)))

    # -- vertices -----------------------------------------------------------
    def orbit(self, p):
        res = [p]
        for a in self.achsen:
            res = res + [spiegeln(q, a) for q in res]
        return res

    def vertreter(self, p):
        """The representative of p's orbit: a base point mirrors into negative
        x, y and z (as the cube's (12.5, 12.5, -12.5) mirrors in x and y); a
        z mirror starts from the front (negative z)."""
        q = list(p)
        for a in self.achsen:
            i = ACHSE[a % 4]
            if i == 2:
                q[i] = -abs(q[i])
            elif i == 1:
                q[i] = -abs(q[i]) if self.y_unten else abs(q[i])
            else:
                q[i] = abs(q[i])
        return runde(q)

    y_unten = True   # a y mirror starts from the bottom: vertex 1 lies low

    def basispunkte(self):
        pkt = []

        def neu(q):
            for r in pkt:
                if gleich(r, q):
                    return
            pkt.append(q)

        for p in self.erste:
            neu(self.vertreter(p))
        for f in self.flaechen:
            for p, _ in f:
                neu(self.vertreter(p))
        if not self.erste and len(pkt) >= 3:
            pkt = dreieck_vorn(pkt)
        if self.anz_pkt is not None:
            assert len(pkt) <= self.anz_pkt, f"{len(pkt)} base points > {self.anz_pkt}"
            i = 0
            while len(pkt) < self.anz_pkt:
                pkt.append(pkt[i])   # unused duplicate, no effect on the solid
                i += 1
        return pkt

    def ecken(self, pkt):
        """The vertex list exactly as SteinErzeugen builds it (scale 1)."""
        e = list(pkt)
        for a in self.achsen:
            e = e + [spiegeln(q, a) for q in e]
        return e

    def plan(self):
        pkt = self.basispunkte()
        ecken = self.ecken(pkt)
        listen = {}
        for f in self.flaechen:
            eintraege = []
            for p, c in f:
                idx = next((i for i, q in enumerate(ecken) if gleich(p, q)), None)
                assert idx is not None, f"corner {p} is no vertex"
                assert idx < 300
                eintraege.append(idx + 300 * c)
            listen.setdefault(len(f), []).append(eintraege)
        return pkt, ecken, listen


def zwilling(listen):
    """Face lists of the mirror-image twin: the whole stone is mirrored in x,
    so every face runs the other way round; the edge codes move with their
    edges and the first corner stays first."""
    res = {}
    for k, fl in listen.items():
        neu = []
        for f in fl:
            v = [e % 300 for e in f]
            c = [e // 300 for e in f]
            n = len(f)
            rv = [v[0]] + [v[n - i] for i in range(1, n)]
            rc = [c[n - 1]] + [c[n - 1 - i] for i in range(1, n)]
            neu.append([a + 300 * b for a, b in zip(rv, rc)])
        res[k] = neu
    return res


def dreieck_vorn(pkt, erster=None):
    """Put three base points first that span a wide triangle: a file keeps a
    stone by its vertices 0, 1 and 2 (rounded to 0.001 mm) and turns the
    catalog stone onto them, so their edges at vertex 1 must be long and far
    from parallel."""
    def gerade_abstand(p, b, a):
        d = sub(a, b)
        return laenge(cross(sub(p, b), d)) / laenge(d)
    best = None
    for b in pkt:
        a = erster if erster is not None else max(pkt, key=lambda p: laenge(sub(p, b)))
        if laenge(sub(a, b)) < 1e-9 or b == erster:
            continue
        c = max(pkt, key=lambda p: gerade_abstand(p, b, a))
        wert = min(laenge(sub(a, b)), gerade_abstand(c, b, a))
        if best is None or wert > best[0] + 1e-9:
            best = (wert, a, b, c)
    _, a, b, c = best
    return [a, b, c] + [p for p in pkt if p not in (a, b, c)]


def umdrehen(pts, codes):
    """The same face running the other way round, codes kept on their edges."""
    n = len(pts)
    rp = [pts[0]] + [pts[n - i] for i in range(1, n)]
    rc = [codes[n - 1]] + [codes[n - 1 - i] for i in range(1, n)]
    return rp, rc


def ausgerichtet(pts, codes, aussen):
    """Orient a face so that it faces the direction `aussen`."""
    if dot(aussennormale(pts), aussen) < 0:
        return umdrehen(pts, codes)
    return list(pts), list(codes)


class FesteForm(Form):
    """A plan given as it stands: base points and face entries."""

    def __init__(self, achsen, pkt, listen):
        super().__init__(achsen)
        self.pkt = [runde(p) for p in pkt]
        self.listen = listen

    def plan(self):
        return self.pkt, self.ecken(self.pkt), self.listen

    def basispunkte(self):
        return self.pkt
