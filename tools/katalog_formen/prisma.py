"""Band stones (bridges, arches): a profile drawn in the front plane and
pushed straight back, with face counts fitted to the catalog's table.

The profile runs counter-clockwise (x right, y up) and marks each point:
  'e'  corner of the outline (a drawn edge runs back from it),
  'b'  point of an arc (the edge back from it is a seam, code 3),
  't'  optional point on a straight run or in the middle of an arc facet,
       used only where a cut or a joint of the side wall ends on it.

The shape is fixed by the profile; only its cutting into faces is chosen,
and every cut is invisible (code 3): the front and the back are cut into
convex triangles and quadrilaterals (see zerlegung), and the side walls are
left whole or are given, at optional points, a joint across the wall (one
more quadrilateral), a triangle cut (one more triangle), a corner that makes
a pentagon or a hexagon, or a diagonal (two triangles for a quadrilateral).
The search takes the treatment that needs the fewest optional points.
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

    def zcode(self, i):
        art = self.pr.art[i]
        return 3 if art in ('b', 't') else 0

    def bauen(self, form, stuecke, hinten_stuecke=None, seiten=None):
        if hinten_stuecke is None:
            hinten_stuecke = stuecke
        for st in stuecke:
            codes = [0 if self.auf_umriss(st[k], st[(k + 1) % len(st)]) else 3 for k in range(len(st))]
            form.flaeche([self.vorn(i) for i in st], codes)
        for st in hinten_stuecke:
            r = list(reversed(st))
            codes = [0 if self.auf_umriss(r[(k + 1) % len(r)], r[k]) else 3 for k in range(len(r))]
            form.flaeche([self.hinten(i) for i in r], codes)
        # pieces of the side walls
        for (a, b, mitte, art) in self.seitenstuecke(seiten or {}):
            self.seite(form, a, b, mitte, art)

    def laeufe(self):
        """Runs of the outline between corners and arc points, each with all
        its optional points."""
        n = self.pr.n
        starts = [i for i in range(n) if self.pr.art[i] != 't']
        res = []
        for k, a in enumerate(starts):
            b = starts[(k + 1) % len(starts)]
            mitte = []
            j = (a + 1) % n
            while j != b:
                mitte.append(j)
                j = (j + 1) % n
            res.append((a, b, mitte))
        return res

    def seitenstuecke(self, plan):
        """plan maps a run start to the actions for its optional points:
        's' split, 'd' triangle cut, 'p' pentagon corner, 'h' hexagon corners,
        '-' nothing; plan[('diag', a)] cuts the plain piece starting at a."""
        res = []
        for a, b, mitte in self.laeufe():
            akt = plan.get(a, ['-'] * len(mitte))
            for piece in stuecke_eines_laufs(a, b, mitte, akt):
                pa, pb, innen, art = piece
                if art is None and ('diag', pa) in plan:
                    art = 'x'
                res.append((pa, pb, innen, art))
        return res

    def seite(self, form, a, b, innen, art):
        za, zb = self.zcode(a), self.zcode(b)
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


def stuecke_eines_laufs(a, b, mitte, akt):
    """The side wall pieces of the run a-b under the actions `akt` for its
    optional points `mitte`: (start, end, points taken in, kind); None when a
    piece would get two actions."""
    res = []
    anfang, innen, art = a, [], None
    for p, x in zip(mitte, akt):
        if x == 's':
            res.append((anfang, p, innen, art))
            anfang, innen, art = p, [], None
        elif x in 'dph':
            if art is not None:
                return None
            art = x
            innen.append(p)
    res.append((anfang, b, innen, art))
    return res


def band_prisma(profil, innen, aussen, z0, z1, achsen, anz_pkt, ziel, erste=(), max_i=2, max_j=6,
                ecken=(3, 4), paare=80, spiegel=None):
    """Find cuts of the front and back bands and a treatment of the side walls
    that give exactly the faces `ziel` ({corners: count}) within `anz_pkt`
    base points. innen/aussen are lists of profile indices. With `spiegel`
    (profile index -> index of its mirror image in x) they are the right half
    of the band, ending on x = 0; the cut is mirrored to the left half."""
    pr = profil
    I = [pr.pts[i] for i in innen]
    O = [pr.pts[i] for i in aussen]
    pflicht = [pr.art[i] != 't' for i in aussen]
    if spiegel:
        pflicht[-2] = True      # the outer crown: the cut runs down the mirror line from it
    zt, zq = ziel.get(3, 0), ziel.get(4, 0)
    z5, z6 = ziel.get(5, 0), ziel.get(6, 0)
    f = 2 if spiegel else 1
    loes = band_zerlegen(I, O, pflicht, lambda c: f * c[0] <= zt and f * c[1] <= zq and f * c[2] <= z5
                         and f * c[3] <= z6, max_i=max_i, max_j=max_j, ecken=ecken)
    gesamt = abs(flaeche2(pr.pts))
    loesungen = []
    for c, stuecke in loes.items():
        idx = [[(innen if k == 'i' else aussen)[j] for k, j in st] for st in stuecke]
        if spiegel:
            idx = idx + [[spiegel[i] for i in reversed(st)] for st in idx]
            c = tuple(2 * x for x in c)
        fl = sum(abs(flaeche2([pr.pts[i] for i in st])) for st in idx)
        if abs(fl - gesamt) > 1e-6:
            continue
        benutzt = frozenset(i for st in idx for i in st if pr.art[i] == 't')
        bahnen = len(set(min(i, spiegel[i]) for i in benutzt)) if spiegel else len(benutzt)
        loesungen.append((bahnen, c, idx, benutzt))
    loesungen.sort(key=lambda x: (x[0], x[1]))
    p = Prisma(pr, z0, z1)
    laeufe = p.laeufe()
    R = len(laeufe)
    U = sum(len(m) for _, _, m in laeufe)

    def seitenbedarf(cv, ch, beide):
        c5 = z5 - cv[2] - ch[2]
        h6 = z6 - cv[3] - ch[3]
        if c5 < 0 or h6 < 0:
            return None
        T = zt - cv[0] - ch[0]
        Q = zq - cv[1] - ch[1] + c5 + h6
        for d in range(0, 30):
            b = T - 2 * d
            if b < 0:
                return None
            s = Q - R + d
            if s < 0 or s + b + c5 + h6 > U:
                continue
            # base points the treatment needs beyond the profile's own
            kosten = len(beide) // f + max(0, s + b + c5 + h6 - len(beide)) // f
            return kosten, d, (s, b, c5, h6, d)
        return None

    versuche = []
    for nv, cv, iv, bv in loesungen:            # back as front
        r = seitenbedarf(cv, cv, bv)
        if r:
            versuche.append((r[0], r[1], iv, iv, bv, r[2]))
    if not versuche:
        kurz = loesungen[:paare]
        for nv, cv, iv, bv in kurz:
            for nh, ch, ih, bh in kurz:
                r = seitenbedarf(cv, ch, bv | bh)
                if r:
                    versuche.append((r[0], r[1], iv, ih, bv | bh, r[2]))
    versuche.sort(key=lambda x: (x[0], x[1]))
    bester = None
    for kosten, _, iv, ih, beide, (s, b, c5, h6, d) in versuche[:400]:
        plan = verteilen(laeufe, beide, s, b, c5, h6, d)
        if plan is None:
            continue
        form = Form(achsen, None, erste)
        p.bauen(form, iv, ih, plan)
        n = len(form.basispunkte())
        if n <= anz_pkt:
            form.anz_pkt = anz_pkt
            return form
        bester = n if bester is None else min(bester, n)
    raise ValueError(f"no cut meets {ziel}: {len(loesungen)} cuts, {len(versuche)} side plans, "
                     f"fewest base points {bester}")


def verteilen(laeufe, billig, s, b, c, h, d):
    """Give the side walls their actions: first on optional points the faces
    already use, then on others."""
    aktionen = ['d'] * b + ['p'] * c + ['h'] * h
    plan = {a: ['-'] * len(m) for a, _, m in laeufe}
    for durchgang in (0, 1):
        for a, bb, mitte in laeufe:
            akt = plan[a]
            for k, pnt in enumerate(mitte):
                if akt[k] != '-' or (durchgang == 0 and pnt not in billig):
                    continue
                for x in ([aktionen[-1]] if aktionen else []) + (['s'] if s > 0 else []):
                    akt[k] = x
                    if stuecke_eines_laufs(a, bb, mitte, akt) is not None:
                        if x == 's':
                            s -= 1
                        else:
                            aktionen.pop()
                        break
                    akt[k] = '-'
    if aktionen or s > 0:
        return None
    if d:
        kand = []
        for a, bb, mitte in laeufe:
            for piece in stuecke_eines_laufs(a, bb, mitte, plan[a]):
                if piece[3] is None:
                    kand.append(piece[0])
        if len(kand) < d:
            return None
        for a in kand[:d]:
            plan[('diag', a)] = True
    return plan
