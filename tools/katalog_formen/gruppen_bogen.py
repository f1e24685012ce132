"""Bridges, arches and half arches: a band between the arch and the outline,
pushed back over the depth."""

import math

from .prisma import Profil, band_prisma
from .katalog import Gruppe
from .koerper import bogen


def auf(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def kandidaten(a, b, bogenpunkte, mitte, extra=()):
    """Optional points on the straight run a-b: where the verticals, the
    horizontals and the rays from the arch centre through the arch points
    cross it, and its middle."""
    ts = set()
    dx, dy = b[0] - a[0], b[1] - a[1]
    for p in [q[:2] for q in bogenpunkte] + list(extra):
        if abs(dx) > 1e-9:
            ts.add((p[0] - a[0]) / dx)
        if abs(dy) > 1e-9:
            ts.add((p[1] - a[1]) / dy)
        # ray from the centre through p
        rx, ry = p[0] - mitte[0], p[1] - mitte[1]
        den = rx * dy - ry * dx
        if abs(den) > 1e-9:
            t = ((a[0] - mitte[0]) * ry - (a[1] - mitte[1]) * rx) / den
            s = ((a[0] - mitte[0]) * dy - (a[1] - mitte[1]) * dx) / den
            if s > 0:
                ts.add(t)
    ts.add(0.5)
    res = sorted(t for t in ts if 1e-6 < t < 1 - 1e-6)
    out = []
    for t in res:
        if not out or t - out[-1] > 0.02:
            out.append(t)
    return [auf(a, b, t) for t in out]


def band(umriss, bogenpunkte, mitte, extra=(), mitten=True):
    """Profile of a band. `umriss` is the outline from the arch's first point
    round to its last point (counter-clockwise, both ends included), each
    point (x, y, naht, gerade): naht marks a smooth bend of the side wall
    (seam), gerade a straight run to the next point that may take optional
    points. `bogenpunkte` is the arch from its first to its last point.
    Returns the profile and the index lists of the inner and outer chain."""
    pkt = []
    for k, (x, y, naht, gerade) in enumerate(umriss):
        pkt.append((x, y, 'b' if naht else 'e'))
        if k + 1 < len(umriss):
            nx, ny = umriss[k + 1][0], umriss[k + 1][1]
            if gerade:
                for t in kandidaten((x, y), (nx, ny), bogenpunkte, mitte, extra):
                    pkt.append((t[0], t[1], 't'))
            elif mitten:
                # the middle of an outer arc facet may take a cut
                pkt.append(((x + nx) / 2, (y + ny) / 2, 't'))
    P = len(pkt) - 1
    for p in reversed(bogenpunkte[1:-1]):
        pkt.append((p[0], p[1], 'b' if len(p) < 3 or p[2] else 'e'))
    pr = Profil(pkt)
    N = pr.n
    innen = [0] + list(range(N - 1, P, -1)) + [P]
    aussen = list(range(P + 1))
    return pr, innen, aussen


def symmetrisch(umriss, innen, mitte, achsen, anz_pkt, ziel, tiefe=25.0, **kw):
    """A band symmetric in x, described by its right half: `umriss` from the
    right foot of the opening to the outer crown on x = 0, `innen` from the
    right foot to the inner crown on x = 0. The cut of the right half is
    mirrored to the left."""
    def spiegeln(p):
        return (-p[0], p[1]) + tuple(p[2:])
    assert abs(umriss[-1][0]) < 1e-9 and abs(innen[-1][0]) < 1e-9
    # right half of the outline with its optional points
    rechts = []
    for k, (x, y, naht, gerade) in enumerate(umriss):
        art = 'b' if naht else 'e'
        if k == len(umriss) - 1 and umriss[k - 1][3]:
            art = 't'       # crown in the middle of a straight run: no edge there
        rechts.append((x, y, art))
        if k + 1 < len(umriss):
            nx, ny = umriss[k + 1][0], umriss[k + 1][1]
            if gerade:
                alle = list(innen) + [spiegeln(p) for p in innen]
                for t in kandidaten((x, y), (nx, ny), alle, mitte):
                    if t[0] > 1e-6:
                        rechts.append((t[0], t[1], 't'))
            else:
                rechts.append(((x + nx) / 2, (y + ny) / 2, 't'))
    links = [(-x, y, a) for x, y, a in reversed(rechts[:-1])]
    innen_art = [(p[0], p[1], 'b' if len(p) < 3 or p[2] else 'e') for p in innen]
    pkt = rechts + links
    P = len(pkt) - 1                                   # left foot of the opening
    rueck = [(-x, y, a) for x, y, a in innen_art[1:-1]] + [innen_art[-1]] + list(reversed(innen_art[1:-1]))
    pkt += rueck
    pr = Profil(pkt)
    spiegel = {i: pr.index((-pr.pts[i][0], pr.pts[i][1])) for i in range(pr.n)}
    krone_aussen = len(rechts) - 1
    krone_innen = pr.index((innen[-1][0], innen[-1][1]))
    innen_idx = [0] + [pr.index((p[0], p[1])) for p in innen[1:]]
    aussen_idx = list(range(krone_aussen + 1)) + [krone_innen]
    return band_prisma(pr, innen_idx, aussen_idx, -tiefe / 2, tiefe / 2, achsen, anz_pkt, ziel,
                       spiegel=spiegel, **kw)


def ecke(x, y):
    return (x, y, False, True)


def bogenlauf(punkte, naht_anfang=True, naht_ende=True):
    """Outline points along an arc (seams between its facets)."""
    res = []
    for k, (x, y) in enumerate(punkte):
        naht = (0 < k < len(punkte) - 1) or (k == 0 and naht_anfang) or (k == len(punkte) - 1 and naht_ende)
        res.append((x, y, naht, k == len(punkte) - 1))
    return res


def bauen(umriss, arc, mitte, achsen, anz_pkt, ziel, tiefe=25.0, **kw):
    pr, innen, aussen = band(umriss, arc, mitte)
    return band_prisma(pr, innen, aussen, -tiefe / 2, tiefe / 2, achsen, anz_pkt, ziel, **kw)


# --- the openings: inner chains from the right foot to the left foot ---------
def rund(r, m, y=0.0, x=0.0):
    """Half circle of radius r standing on y, m facets."""
    return [(px, py) for px, py in bogen(x, y, r, 0, 180, m)]


def stich(spanne, stich_hoehe, m):
    """Segmental arch of the given span and rise, feet at y = 0."""
    R = (spanne ** 2 / 4 + stich_hoehe ** 2) / (2 * stich_hoehe)
    c = stich_hoehe - R
    w = math.degrees(math.atan2(-c, spanne / 2))
    return bogen(0, c, R, w, 180 - w, m), R, (0, c)


def spitz(mitte_x, R, m, rechts_fuss=None):
    """Pointed arch of two arcs of radius R about (-mitte_x, 0) and
    (mitte_x, 0); m facets each; the apex is a corner."""
    fuss = R - mitte_x
    apex = math.degrees(math.acos(mitte_x / R))
    rechts = bogen(-mitte_x, 0, R, 0, apex, m)
    links = [(-x, y) for x, y in reversed(rechts[:-1])]
    pts = [(x, y, True) for x, y in rechts[:-1]] + [(rechts[-1][0], rechts[-1][1], False)] + \
        [(x, y, True) for x, y in links]
    pts[0] = (fuss, 0.0, False)
    pts[-1] = (-fuss, 0.0, False)
    return pts


def tor(breite, seiten, m):
    """Gate opening: upright sides `seiten` high under a half circle."""
    r = breite / 2
    arc = bogen(0, seiten, r, 0, 180, m)
    return [(r, 0.0, False)] + [(x, y, True) for x, y in arc] + [(-r, 0.0, False)]


def bruecke_aus(innen, breite, hoehe, achsen, anz_pkt, ziel, mitte=(0, 0), halb=False, **kw):
    """Block with the opening `innen` cut out of its foot (x centred, or from
    x = 0 to breite for a half bridge, whose opening ends on x = 0)."""
    i0, i1 = innen[0], innen[-1]
    if halb:
        umriss = [ecke(i0[0], i0[1]), ecke(breite, 0), ecke(breite, hoehe), ecke(0, hoehe), ecke(i1[0], i1[1])]
    else:
        b = breite / 2
        umriss = [ecke(i0[0], i0[1]), ecke(b, 0), ecke(b, hoehe), ecke(-b, hoehe), ecke(-b, 0),
                  ecke(i1[0], i1[1])]
    return bauen(umriss, innen, mitte, achsen, anz_pkt, ziel, **kw)


def ring_aus(innen, aussen, achsen, anz_pkt, ziel, mitte=(0, 0), **kw):
    """Arch ring: the band between the opening `innen` and the outer line
    `aussen` (x, y, naht, gerade) from the right foot to the left foot."""
    i0, i1 = innen[0], innen[-1]
    umriss = [ecke(i0[0], i0[1])] + list(aussen) + [(i1[0], i1[1], False, False)]
    last = umriss[-2]
    umriss[-2] = (last[0], last[1], False, True)
    return bauen(umriss, innen, mitte, achsen, anz_pkt, ziel, **kw)


def bruecke(breite, hoehe, r, m, achsen, anz_pkt, ziel, **kw):
    """Block breite x hoehe (x centred, foot at y = 0) with a half-round
    opening of radius r cut out of its foot, m facets."""
    b = breite / 2
    arc = bogen(0, 0, r, 0, 180, m)
    umriss = [ecke(r, 0), ecke(b, 0), ecke(b, hoehe), ecke(-b, hoehe), ecke(-b, 0), ecke(-r, 0)]
    return bauen(umriss, arc, (0, 0), achsen, anz_pkt, ziel, **kw)


def halbbruecke(breite, hoehe, r, m, anz_pkt, ziel, achsen=(3,), **kw):
    """Half of a bridge: block 0..breite x 0..hoehe, quarter opening of radius
    r about its front left foot; the pier stands on the right."""
    arc = bogen(0, 0, r, 0, 90, m)
    umriss = [ecke(r, 0), ecke(breite, 0), ecke(breite, hoehe), ecke(0, hoehe), ecke(0, r)]
    return bauen(umriss, arc, (0, 0), list(achsen), anz_pkt, ziel, **kw)


def ring(ri, ra, w0, w1, mi, ma, achsen, anz_pkt, ziel, **kw):
    """Arch ring between the radii ri and ra from angle w0 to w1 (the ring
    stands on its feet at y = 0 when w0 = 0 and w1 = 180 or 90)."""
    arc = bogen(0, 0, ri, w0, w1, mi)
    aus = bogen(0, 0, ra, w0, w1, ma)
    umriss = [ecke(*arc[0])] + bogenlauf(aus, False, False) + [ecke(*arc[-1])]
    umriss[-2] = (umriss[-2][0], umriss[-2][1], False, True)
    return bauen(umriss, arc, (0, 0), achsen, anz_pkt, ziel, **kw)


# --- right halves of openings and outer lines (foot first, crown on x = 0) ----
def rund_r(r, m, y=0.0):
    """Quarter of a round opening, radius r, m facets; the crown is smooth."""
    pts = bogen(0, y, r, 0, 90, m)
    res = [(x, yy, True) for x, yy in pts]
    res[0] = (pts[0][0], pts[0][1], False)
    if y > 0:
        res = [(r, 0.0, False), (pts[0][0], pts[0][1], True)] + res[1:]
    return res


def stich_r(spanne, hoehe, m):
    R = (spanne ** 2 / 4 + hoehe ** 2) / (2 * hoehe)
    c = hoehe - R
    w = math.degrees(math.atan2(-c, spanne / 2))
    pts = bogen(0, c, R, w, 90, m)
    res = [(x, y, True) for x, y in pts]
    res[0] = (pts[0][0], pts[0][1], False)
    return res, (0, c)


def spitz_r(mitte_x, R, m):
    apex = math.degrees(math.acos(mitte_x / R))
    pts = bogen(-mitte_x, 0, R, 0, apex, m)
    res = [(x, y, True) for x, y in pts]
    res[0] = (pts[0][0], 0.0, False)
    res[-1] = (0.0, pts[-1][1], False)
    return res


def aussen_bogen(pts, glatt_krone=True):
    """Outer line along an arc from its foot (a corner) to its crown."""
    res = [(x, y, True, False) for x, y in pts]
    res[0] = (pts[0][0], pts[0][1], False, False)
    res[-1] = (0.0, pts[-1][1], glatt_krone, True)
    return res


def bruecke_s(breite, hoehe, innen, mitte, achsen, anz_pkt, ziel, **kw):
    """Symmetric bridge: block breite x hoehe, x centred, the opening
    (right half `innen`) cut out of its foot."""
    umriss = [ecke(innen[0][0], innen[0][1]), ecke(breite / 2, 0), ecke(breite / 2, hoehe), ecke(0, hoehe)]
    return symmetrisch(umriss, innen, mitte, achsen, anz_pkt, ziel, **kw)


def bruecke_h(breite, hoehe, innen, mitte, anz_pkt, ziel, achsen=(3,), **kw):
    """Half bridge: block 0..breite x 0..hoehe, the opening's right half
    ending on x = 0; the pier stands on the right."""
    i0, i1 = innen[0], innen[-1]
    umriss = [ecke(i0[0], i0[1]), ecke(breite, 0), ecke(breite, hoehe), ecke(0, hoehe), ecke(i1[0], i1[1])]
    innen = list(innen[:-1]) + [(i1[0], i1[1], False)]
    return bauen(umriss, innen, mitte, list(achsen), anz_pkt, ziel, **kw)


def ring_s(innen, aussen, mitte, achsen, anz_pkt, ziel, **kw):
    umriss = [ecke(innen[0][0], innen[0][1])] + list(aussen)
    return symmetrisch(umriss, innen, mitte, achsen, anz_pkt, ziel, **kw)


def ring_h(innen, aussen, mitte, anz_pkt, ziel, achsen=(3,), **kw):
    i0, i1 = innen[0], innen[-1]
    aussen = list(aussen)
    x, y, _, _ = aussen[-1]
    aussen[-1] = (x, y, False, True)
    umriss = [ecke(i0[0], i0[1])] + aussen + [ecke(i1[0], i1[1])]
    innen = list(innen[:-1]) + [(i1[0], i1[1], False)]
    return bauen(umriss, innen, mitte, list(achsen), anz_pkt, ziel, **kw)


E5 = (3, 4, 5)


def arkade(achsen, anz_pkt, ziel):
    """Arcade 100 x 25: two half-round openings of radius 12.5 (12 facets
    each) about x = +-25, a pier 25 wide between them."""
    r = [(x, y, True) for x, y in bogen(25, 0, 12.5, 0, 180, 12)]
    r[0] = (r[0][0], r[0][1], False)
    r[-1] = (r[-1][0], r[-1][1], False)
    umriss = [ecke(37.5, 0), ecke(50, 0), ecke(50, 25), ecke(0, 25)]
    return symmetrisch(umriss, r + [(0.0, 0.0, False)], (25, 0), achsen, anz_pkt, ziel)


def stichring(m, achsen, anz_pkt, ziel):
    """Segmental arch ring about (0, -37.5): outer radius 62.5 (100 wide,
    25 high), inner radius 50, feet level on y = 0."""
    c = -37.5
    wa = math.degrees(math.atan2(37.5, 50))
    wi = math.degrees(math.asin(37.5 / 50))
    inn = [(x, y, True) for x, y in bogen(0, c, 50, wi, 90, m)]
    inn[0] = (inn[0][0], inn[0][1], False)
    return ring_s(inn, aussen_bogen(bogen(0, c, 62.5, wa, 90, m)), (0, c), achsen, anz_pkt, ziel)


def spitzring(m, achsen, anz_pkt, ziel):
    inn = spitz_r(9.375, 15.625, m)
    out = spitz_r(18.75, 31.25, m)
    aus = [(x, y, n, False) for x, y, n in out]
    aus[-1] = (0.0, out[-1][1], False, False)
    return ring_s(inn, aus, (0, 0), achsen, anz_pkt, ziel, ecken=E5)


def torring(m, anz_pkt, ziel, achsen=None):
    """Gate ring: opening 25 wide with upright sides 12.5 high under a half
    circle, outer line 50 wide, upright 12.5 then a half circle of radius 25."""
    inn = rund_r(12.5, m, 12.5)
    aus = [(25.0, 0.0, False, True)] + [(x, y, True, False) for x, y in bogen(0, 12.5, 25, 0, 90, m)]
    aus[-1] = (0.0, 37.5, True, True)
    if achsen is None:
        return ring_h(inn, aus, (0, 12.5), anz_pkt, ziel, ecken=E5)
    return ring_s(inn, aus, (0, 12.5), achsen, anz_pkt, ziel, ecken=E5)


def gruppen():
    g = []
    z = {}

    def gr(glieder, text, form, ziel, zwillinge=(), code1=None):
        g.append(Gruppe(glieder, text, form, ziel, zwillinge, code1))

    gr([("95", 1, 1, 1), ("97", 1, 1, 0.5)],
       """95 group: bridge stone 50 wide, 25 high: a half-round opening of radius 12.5
       (12 facets) cut out of its foot; piers and crown 12.5.""",
       bruecke_s(50, 25, rund_r(12.5, 6), (0, 0), [3], 42, {3: 18, 4: 56}), (42, [3], {3: 18, 4: 56}))
    gr([("95a", 1, 1, 1), ("97a", 1, 1, 0.5)],
       """95a group: half bridge stone 25 x 25: a quarter-round opening of radius 12.5
       (8 facets) in its front left foot, the pier on the right; 95b/97b its mirror image.""",
       bruecke_h(25, 25, rund_r(12.5, 8), (0, 0), 27, {3: 22, 4: 37}), (27, [3], {3: 22, 4: 37}),
       zwillinge=[("95b", 1, 1, 1), ("97b", 1, 1, 0.5)])
    gr([("98", 1, 1, 1), ("100", 1, 1, 0.5)],
       """98 group: large round arch, a half ring of inner radius 25 and outer radius 37.5
       (24 facets inside and out), 75 wide, 37.5 high.""",
       ring_s(rund_r(25, 12), aussen_bogen(bogen(0, 0, 37.5, 0, 90, 12)), (0, 0), [1, 3], 44,
              {3: 17, 4: 98}), (44, [1, 3], {3: 17, 4: 98}))
    gr([("98a", 1, 1, 1), ("100a", 1, 1, 0.5)],
       """98a group: large bridge stone 75 wide, 37.5 high: a half-round opening of radius
       25 (24 facets); piers and crown 12.5.""",
       bruecke_s(75, 37.5, rund_r(25, 12), (0, 0), [1, 3], 44, {3: 18, 4: 72}), (44, [1, 3], {3: 18, 4: 72}))
    gr([("102", 1, 1, 1)],
       """102: large half arch, the right half of 98: a quarter ring of radii 25 and 37.5
       (12 facets inside and out), 37.5 x 37.5; 101 its mirror image.""",
       ring_h(rund_r(25, 12), aussen_bogen(bogen(0, 0, 37.5, 0, 90, 12)), (0, 0), 44, {3: 9, 4: 50}),
       (44, [3], {3: 9, 4: 50}), zwillinge=[("101", 1, 1, 1)])
    gr([("102a", 1, 1, 1), ("104a", 1, 1, 0.5)],
       """102a group: large half bridge, the right half of 98a: 37.5 x 37.5 with a quarter-
       round opening of radius 25 (12 facets); 101a/103a its mirror image.""",
       bruecke_h(37.5, 37.5, rund_r(25, 12), (0, 0), 44, {3: 10, 4: 38}), (44, [3], {3: 10, 4: 38}),
       zwillinge=[("101a", 1, 1, 1), ("103a", 1, 1, 0.5)])
    gr([("107", 1, 1, 0.5)],
       """107: arcade stone 100 wide, 25 high: two half-round openings of radius 12.5
       (12 facets each), piers 12.5 at the ends and 25 between them.""",
       arkade([1, 3], 31, {3: 54, 4: 83}), (31, [1, 3], {3: 54, 4: 83}))
    gr([("108", 1, 1, 1), ("110", 1, 1, 0.5), ("124", 0.5, 0.5, 0.5), ("126", 0.5, 0.5, 0.25)],
       """108 group: round arch, a half ring of radii 12.5 and 25 (16 facets inside and out),
       50 wide, 25 high; 124/126 at half size.""",
       ring_s(rund_r(12.5, 8), aussen_bogen(bogen(0, 0, 25, 0, 90, 8)), (0, 0), [1, 3], 29,
              {3: 20, 4: 74}), (29, [1, 3], {3: 20, 4: 74}))
    gr([("108a", 1, 1, 1), ("110a", 1, 1, 0.5)],
       """108a group: wide-opening bridge stone 50 wide, 25 high: a half-round opening of
       radius 18.75 (16 facets); piers and crown 6.25.""",
       bruecke_s(50, 25, rund_r(18.75, 8), (0, 0), [1, 3], 29, {3: 12, 4: 51}), (29, [1, 3], {3: 12, 4: 51}))
    gr([("113", 1, 1, 1), ("115", 1, 1, 0.5)],
       """113 group: half arch, the right half of 108: a quarter ring of radii 12.5 and 25
       (8 facets inside and out), 25 x 25; 112/114 its mirror image.""",
       ring_h(rund_r(12.5, 8), aussen_bogen(bogen(0, 0, 25, 0, 90, 8)), (0, 0), 29, {3: 9, 4: 34}),
       (29, [3], {3: 9, 4: 34}), zwillinge=[("112", 1, 1, 1), ("114", 1, 1, 0.5)])
    gr([("113a", 1, 1, 1), ("115a", 1, 1, 0.5)],
       """113a group: half of 108a: 25 x 25 with a quarter-round opening of radius 18.75
       (8 facets); 112a/114a its mirror image.""",
       bruecke_h(25, 25, rund_r(18.75, 8), (0, 0), 29, {3: 6, 4: 28}), (29, [3], {3: 6, 4: 28}),
       zwillinge=[("112a", 1, 1, 1), ("114a", 1, 1, 0.5)])
    gr([("118", 1, 1, 0.5)],
       """118: gate stone 50 wide, 37.5 high: an opening 25 wide with upright sides 12.5
       high under a half circle of radius 12.5 (16 facets).""",
       bruecke_s(50, 37.5, rund_r(12.5, 8, 12.5), (0, 12.5), [1, 3], 35, {3: 36, 4: 87, 5: 4}, ecken=E5),
       (35, [1, 3], {3: 36, 4: 87, 5: 4}))
    gr([("122", 1, 1, 0.5), ("123", 1, 1, 0.25)],
       """122 group: pointed-arch bridge stone 50 wide, 37.5 high: a pointed opening 25
       wide and 21.65 high of two arcs of radius 25 (6 facets each).""",
       bruecke_s(50, 37.5, spitz_r(12.5, 25, 6), (0, 0), [1, 3], 25, {3: 30, 4: 65}),
       (25, [1, 3], {3: 30, 4: 65}))
    gr([("127", 0.5, 0.5, 0.5)],
       """127: segmental arch ring 100 wide, 25 high before its half scale: outer radius
       62.5, inner radius 50 (10 facets each), level feet.""",
       stichring(5, [1, 3], 29, {3: 10, 4: 39}), (29, [1, 3], {3: 10, 4: 39}))
    arc, mitte = stich_r(37.5, 12.5, 6)
    gr([("142", 1, 1, 1), ("144", 1, 1, 0.5)],
       """142 group: segmental bridge stone 50 wide, 25 high: a flat opening 37.5 wide rising
       12.5 (radius 20.31, 12 facets).""",
       bruecke_s(50, 25, arc, mitte, [3], 40, {3: 18, 4: 48, 6: 2}, ecken=(3, 4, 6)),
       (40, [3], {3: 18, 4: 48, 6: 2}))
    gr([("146", 1, 1, 1), ("150", 1, 1, 0.5)],
       """146 group: half of 142: 25 x 25 with half of its flat opening (6 facets);
       145/149 its mirror image.""",
       bruecke_h(25, 25, arc, mitte, 37, {3: 16, 4: 38, 5: 1}, ecken=E5), (37, [3], {3: 16, 4: 38, 5: 1}),
       zwillinge=[("145", 1, 1, 1), ("149", 1, 1, 0.5)])
    arc, mitte = stich_r(50, 12.5, 6)
    gr([("153", 1, 1, 0.5), ("154", 1, 1, 0.25)],
       """153 group: wide segmental bridge stone 75 wide, 25 high: a flat opening 50 wide
       rising 12.5 (radius 31.25, 12 facets).""",
       bruecke_s(75, 25, arc, mitte, [1, 3], 30, {3: 23, 4: 70}), (30, [1, 3], {3: 23, 4: 70}))
    gr([("160", 1, 1, 0.5)],
       """160: half of 118: 25 wide, 37.5 high with half of the gate opening (8 facets);
       159 its mirror image.""",
       bruecke_h(25, 37.5, rund_r(12.5, 8, 12.5), (0, 12.5), 35, {3: 12, 4: 38, 5: 1}, ecken=E5),
       (35, [3], {3: 12, 4: 38, 5: 1}), zwillinge=[("159", 1, 1, 0.5)])
    gr([("165", 1, 1, 0.5), ("166", 1, 1, 0.25)],
       """165 group: pointed arch ring 25 wide, 25 high: outer arcs of radius 31.25, the
       opening 12.5 wide and 12.5 high of arcs of radius 15.625 (6 facets each).""",
       spitzring(6, [1, 3], 35, {3: 22, 4: 53, 5: 2}), (35, [1, 3], {3: 22, 4: 53, 5: 2}))
    gr([("168", 1, 1, 0.5), ("170", 1, 1, 0.25)],
       """168 group: half of 173: 25 wide, 37.5 high (5 facets inside and out); 167/169 its
       mirror image.""",
       torring(5, 26, {3: 10, 4: 28, 5: 1}), (26, [3], {3: 10, 4: 28, 5: 1}),
       zwillinge=[("167", 1, 1, 0.5), ("169", 1, 1, 0.25)])
    gr([("173", 1, 1, 0.5), ("174", 1, 1, 0.25)],
       """173 group: gate arch 50 wide, 37.5 high: upright legs 12.5 wide and 12.5 high
       under a half ring of radii 12.5 and 25 (10 facets inside and out).""",
       torring(5, 26, {3: 16, 4: 39, 5: 2}, [1, 3]), (26, [1, 3], {3: 16, 4: 39, 5: 2}))
    gr([("130", 1, 1, 1), ("134", 1, 1, 0.5)],
       """130 group: great half arch, a quarter ring of radii 37.5 and 50 (20 facets inside
       and out), 50 x 50; 131/135 its mirror image.""",
       ring_h(rund_r(37.5, 20), aussen_bogen(bogen(0, 0, 50, 0, 90, 20)), (0, 0), 83,
              {3: 26, 4: 79, 5: 5}, ecken=E5), (83, [3], {3: 26, 4: 79, 5: 5}),
       zwillinge=[("131", 1, 1, 1), ("135", 1, 1, 0.5)])
    gr([("136", 1, 1, 1), ("140", 1, 1, 0.5)],
       """136 group: great half bridge 50 x 50 with a quarter-round opening of radius 37.5
       (16 facets), the pier 12.5 on the right; stored without mirror steps, front and
       back as base points; 137/141 its mirror image (first axis code 5).""",
       bruecke_h(50, 50, rund_r(37.5, 16), (0, 0), 72, {3: 20, 4: 45, 5: 1}, achsen=(), ecken=E5),
       (72, [], {3: 20, 4: 45, 5: 1}), zwillinge=[("137", 1, 1, 1), ("141", 1, 1, 0.5)], code1=1)
    return g
