"""Bridges, arches and half arches: the band between the opening and the
outline, pushed back over the depth. Openings and outer lines are given by
their right halves, from the foot to the crown on x = 0."""

import math

from .band import bauen, ecke, symmetrisch
from .katalog import Gruppe
from .koerper import bogen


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
