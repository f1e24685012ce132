"""Stones that are a profile drawn in the front plane and pushed straight
back: bridges, arches, roof stones, round stones.

The profile runs counter-clockwise (x right, y up) and marks each point:
  'e'  corner of the outline (a drawn edge runs back from it),
  'b'  point of an arc (the edge back from it is a seam, code 3),
  't'  optional point on a straight run, used only where a cut ends on it.
"""

from .geometrie import Form
from .zerlegung import band_zerlegen, flaeche2


class Profil:
    def __init__(self, punkte):
        self.pts = [(float(x), float(y)) for x, y, _ in punkte]
        self.art = [a for _, _, a in punkte]
        self.n = len(self.pts)

    def index(self, p):
        for i, q in enumerate(self.pts):
            if abs(p[0] - q[0]) < 1e-9 and abs(p[1] - q[1]) < 1e-9:
                return i
        raise KeyError(p)


def gueltiger_anfang(face):
    """Rotate a face so that its first three corners turn properly: the
    program takes the face normal from them."""
    from .geometrie import sub, cross, dot, laenge, aussennormale
    pts = [p for p, _ in face]
    n = aussennormale(pts)
    k = len(face)
    for r in range(k):
        a, b, c = pts[r], pts[(r + 1) % k], pts[(r + 2) % k]
        pn = cross(sub(c, b), sub(b, a))
        if laenge(pn) > 1e-6 and dot(pn, n) / (laenge(pn) * laenge(n)) > 0.999:
            return face[r:] + face[:r]
    raise ValueError("face without a proper corner")


class Prisma:
    """A profile pushed from z0 (front) to z1 (back); `stuecke` are the
    pieces of the front face as lists of profile indices (counter-clockwise);
    the back face repeats them mirrored unless `hinten` gives its own."""

    def __init__(self, profil, z0, z1):
        self.pr = profil
        self.z0, self.z1 = z0, z1

    def vorn(self, i):
        x, y = self.pr.pts[i]
        return (x, y, self.z0)

    def hinten(self, i):
        x, y = self.pr.pts[i]
        return (x, y, self.z1)

    def auf_umriss(self, a, b):
        """Does the piece edge a -> b run along the outline?"""
        n = self.pr.n
        j = (a + 1) % n
        while j != b:
            if self.pr.art[j] != 't':
                return False
            j = (j + 1) % n
        return True

    def zcode(self, i, benutzt):
        art = self.pr.art[i]
        return 3 if art in ('b', 't') else 0

    def bauen(self, form, stuecke, hinten_stuecke=None, seiten=None):
        if hinten_stuecke is None:
            hinten_stuecke = stuecke
        benutzt = set()
        for st in list(stuecke) + list(hinten_stuecke):
            benutzt.update(st)
        for st in stuecke:
            codes = [0 if self.auf_umriss(st[k], st[(k + 1) % len(st)]) else 3 for k in range(len(st))]
            form.flaeche([self.vorn(i) for i in st], codes)
        for st in hinten_stuecke:
            r = list(reversed(st))
            codes = [0 if self.auf_umriss(r[(k + 1) % len(r)], r[k]) else 3 for k in range(len(r))]
            form.flaeche([self.hinten(i) for i in r], codes)
        # pieces of the side walls
        for (a, b, mitte, art) in self.seitenstuecke(benutzt, seiten or {}):
            self.seite(form, a, b, mitte, art, benutzt)

    def laeufe(self, benutzt):
        """Runs of the outline between corners and arc points, each with the
        used optional points inside it."""
        n = self.pr.n
        starts = [i for i in range(n) if self.pr.art[i] != 't']
        res = []
        for k, a in enumerate(starts):
            b = starts[(k + 1) % len(starts)]
            mitte = []
            j = (a + 1) % n
            while j != b:
                if j in benutzt:
                    mitte.append(j)
                j = (j + 1) % n
            res.append((a, b, mitte))
        return res

    def seitenstuecke(self, benutzt, plan):
        """plan maps a run start to a list of actions for its used optional
        points: 's' split, 'd' triangle cut, 'p' pentagon corner, 'h' hexagon
        corners, '-' nothing; and plan[('diag', a)] cuts a plain piece."""
        res = []
        for a, b, mitte in self.laeufe(benutzt):
            akt = plan.get(a, ['-'] * len(mitte))
            assert len(akt) == len(mitte)
            anfang, innen, art = a, [], None
            for p, x in zip(mitte, akt):
                if x == 's':
                    res.append((anfang, p, innen, art))
                    anfang, innen, art = p, [], None
                elif x in 'dph':
                    assert art is None
                    art = x
                    innen.append(p)
            res.append((anfang, b, innen, art))
        out = []
        for k, (a, b, innen, art) in enumerate(res):
            if art is None and ('diag', a) in plan:
                art = 'x'
            out.append((a, b, innen, art))
        return out

    def seite(self, form, a, b, innen, art, benutzt):
        za, zb = self.zcode(a, benutzt), self.zcode(b, benutzt)
        Af, Ab, Bf, Bb = self.vorn(a), self.hinten(a), self.vorn(b), self.hinten(b)
        if art is None:
            form.flaeche([Bf, Af, Ab, Bb], [0, za, 0, zb])
        elif art == 'x':
            form.flaeche([Bf, Af, Ab], [0, za, 3])
            form.flaeche([Bf, Ab, Bb], [3, 0, zb])
        elif art == 'd':
            p = innen[0]
            Pf = self.vorn(p)
            form.flaeche([Bf, Pf, Bb], [0, 3, zb])
            form.flaeche([Pf, Af, Ab, Bb], [0, za, 0, 3])
        elif art == 'p':
            Pf = self.vorn(innen[0])
            form.flaeche([Af, Ab, Bb, Bf, Pf], [za, 0, zb, 0, 0])
        elif art == 'h':
            Pf, Pb = self.vorn(innen[0]), self.hinten(innen[0])
            form.flaeche([Af, Ab, Pb, Bb, Bf, Pf], [za, 0, 0, zb, 0, 0])


def ziel_zaehlen(listen):
    return {k: len(v) for k, v in listen.items()}


def band_prisma(profil, innen, aussen, z0, z1, achsen, anz_pkt, ziel, erste=(), max_i=2, max_j=6,
                ecken=(3, 4), bevorzugt=None):
    """Find a cut of the front band and a treatment of the side walls that
    gives exactly the faces `ziel` ({corners: count}) within `anz_pkt` base
    points. innen/aussen are lists of profile indices."""
    pr = profil
    I = [pr.pts[i] for i in innen]
    O = [pr.pts[i] for i in aussen]
    pflicht = [pr.art[i] != 't' for i in aussen]
    zt, zq = ziel.get(3, 0), ziel.get(4, 0)
    z5, z6 = ziel.get(5, 0), ziel.get(6, 0)
    loes = band_zerlegen(I, O, pflicht, lambda c: 2 * c[0] <= zt + 2 and 2 * c[1] <= zq + 1
                         and 2 * c[2] <= z5 and 2 * c[3] <= z6, max_i=max_i, max_j=max_j, ecken=ecken)
    kandidaten = []
    for c, stuecke in loes.items():
        n3, n4, n5, n6, nT = c
        idx = [[(innen if k == 'i' else aussen)[j] for k, j in st] for st in stuecke]
        kandidaten.append((nT, c, idx))
    kandidaten.sort(key=lambda x: (x[0], x[1]))
    gesamt = abs(flaeche2(pr.pts))
    for nT, c, idx in kandidaten:
        n3, n4, n5, n6, _ = c
        fl = sum(abs(flaeche2([pr.pts[i] for i in st])) for st in idx)
        if abs(fl - gesamt) > 1e-6:
            continue
        p = Prisma(pr, z0, z1)
        benutzt = set(i for st in idx for i in st)
        laeufe = p.laeufe(benutzt)
        plan = seiten_planen(laeufe, (n3, n4, n5, n6), (zt, zq, z5, z6), idx, pr)
        if plan is None:
            continue
        seiten, hinten = plan
        form = Form(achsen, anz_pkt, erste)
        p.bauen(form, idx, hinten, seiten)
        try:
            if len(form.basispunkte()) <= anz_pkt:
                return form
        except AssertionError:
            continue
    raise ValueError(f"no cut meets {ziel}")


def seiten_planen(laeufe, vorn, ziel, stuecke, pr):
    n3, n4, n5, n6 = vorn
    zt, zq, z5, z6 = ziel
    R = len(laeufe)
    U = sum(len(m) for _, _, m in laeufe)
    quads_vorn = [k for k, st in enumerate(stuecke) if len(st) == 4]
    for e in (0, 1):                      # cut one front quad only on the back
        if e and not quads_vorn:
            continue
        h = z6 - 2 * n6
        c = z5 - 2 * n5
        if h < 0 or c < 0:
            continue
        T = zt - 2 * n3 - 2 * e
        Q = zq - 2 * n4 + e + c + h
        for d in range(0, 40):
            b = T - 2 * d
            if b < 0:
                break
            s = Q - R + d
            if s < 0 or s + b + c + h > U:
                continue
            plan = verteilen(laeufe, s, b, c, h, d)
            if plan is None:
                continue
            hinten = [list(st) for st in stuecke]
            if e:
                k = quads_vorn[0]
                st = hinten.pop(k)
                hinten[k:k] = [[st[0], st[1], st[2]], [st[0], st[2], st[3]]]
            return plan, hinten
    return None


def verteilen(laeufe, s, b, c, h, d):
    aktionen = ['d'] * b + ['p'] * c + ['h'] * h
    plan = {}
    for a, _, mitte in laeufe:
        akt = []
        frei = True   # current piece has no action yet
        for _ in mitte:
            if aktionen and frei:
                akt.append(aktionen.pop())
                frei = False
            elif s > 0:
                akt.append('s')
                s -= 1
                frei = True
            else:
                akt.append('-')
        plan[a] = akt
    if aktionen or s > 0:
        return None
    # plain pieces that take a diagonal: prefer straight runs
    if d:
        kand = []
        for a, _, mitte in laeufe:
            if not mitte:
                kand.append(a)
        if len(kand) < d:
            return None
        for a in kand[:d]:
            plan[('diag', a)] = True
    return plan
