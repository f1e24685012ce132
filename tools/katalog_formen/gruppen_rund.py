"""Columns, octagonal stones, upright prisms and the round stones."""

import math

from .geometrie import Form, dreieck_vorn
from .katalog import Gruppe
from .koerper import gerade_prisma, flaeche, bogen
from .gruppen_dach import keil, stehend


def saeule():
    """Faceted cylinder, radius 12.5, 25 high, 32 facets. Its facets meet at
    the two seam lines where the view's outline of the cylinder runs (angle
    atan(0.5 cos 50 deg) = 17.82 deg off the x axis, towards the back on the
    right and towards the front on the left), so that the outline is drawn."""
    r, h = 12.5, 12.5
    ws = math.degrees(math.atan(0.5 * math.cos(math.radians(50))))
    viertel = [0.0, -ws / 2, -ws] + [-ws - (90 - ws) * k / 6 for k in range(1, 7)]
    winkel = sorted(set(round(w % 360, 9) for b in viertel for w in (b, -b, 180 - b, 180 + b)))
    assert len(winkel) == 32

    def p(w, y):
        return (r * math.cos(math.radians(w)), y, r * math.sin(math.radians(w)))

    mitte_u, mitte_o = (0, -h, 0), (0, h, 0)
    # vertex 1, the default reference vertex, is the centre of the foot
    f = Form([1, 3, 2], 11, erste=[p(0, -h), mitte_u, p(-90, -h)])
    for q in range(4):
        bog = [w for w in winkel if q * 90 <= w <= (q + 1) * 90] + ([360.0] if q == 3 else [])
        bog = [w % 360 for w in bog]
        for y, m, aus in ((h, mitte_o, (0, 1, 0)), (-h, mitte_u, (0, -1, 0))):
            pts = [m] + [p(w, y) for w in bog]
            codes = [3] + [0] * (len(bog) - 1) + [3]
            flaeche(f, pts, codes, aus)
    for i, w in enumerate(winkel):
        v = winkel[(i + 1) % 32]
        pts = [p(w, h), p(v, h), p(v, -h), p(w, -h)]
        mitte = math.radians((w + (v if v > w else v + 360)) / 2)
        flaeche(f, pts, [0, 3, 0, 3], (math.cos(mitte), 0, math.sin(mitte)))
    return f


def gehoben(punkte, y0, oben):
    """An arc whose highest facet is level stretched upwards so that this
    facet lies at `oben`: the outer measure stays a multiple of 1/8 module."""
    hoch = max(y for _, y in punkte)
    f = (oben - y0) / (hoch - y0)
    return [(x, y0 + (y - y0) * f) for x, y in punkte]


def achteck(b, hoehe):
    """Regular octagonal prism, b = half the width across the flats."""
    a = b * math.tan(math.radians(22.5))
    h = hoehe / 2
    plan = [(b, -a), (b, a), (a, b), (-a, b), (-b, a), (-b, -a), (-a, -b), (a, -b)]
    f = Form([3, 1, 2], 2, erste=[(a, -h, -b), (b, -h, -a)])
    gerade_prisma(f, plan, [list(range(8))], 'y', -h, h)
    return f


def rund(umriss, stuecke, glatt, achsen, anz_pkt, erste=(), tiefe=25.0):
    f = Form(achsen, anz_pkt, erste)
    gerade_prisma(f, umriss, stuecke, 'z', -tiefe / 2, tiefe / 2, glatt=glatt)
    return f


def gruppen():
    g = []
    g.append(Gruppe(
        [("179", 1, 2, 1), ("181", 1, 1, 1), ("186", 0.75, 1.5, 0.75), ("188", 0.75, 1, 0.75),
         ("192", 0.5, 2, 0.5), ("196", 0.5, 1, 0.5), ("197", 0.5, 0.75, 0.5), ("198", 0.5, 0.5, 0.5),
         ("199", 0.375, 1.5, 0.375), ("200", 0.375, 1.25, 0.375), ("202", 0.375, 1, 0.375)],
        """Columns 179-202: faceted cylinder 25 across, 25 high before scaling (179: 25 x 50),
        32 facets meeting the two outline seams; top and bottom each four quarter discs.""",
        saeule(), (11, [1, 3, 2], {4: 32, 10: 8})))
    g.append(Gruppe([("1437", 1, 1, 1)],
        """1437: octagonal stone, regular octagon 50 across the flats, 25 high.""",
        achteck(25, 25), (2, [3, 1, 2], {4: 8, 8: 2})))
    g.append(Gruppe([("1438", 1, 1, 1)],
        """1438: octagonal plate, regular octagon 50 across the flats, 12.5 high.""",
        achteck(25, 12.5), (2, [3, 1, 2], {4: 8, 8: 2})))

    # --- round stones -------------------------------------------------------------
    viertel = bogen(0, 0, 25, 7.5, 82.5, 10)
    g.append(Gruppe([("316", 1, 1, 1), ("318", 1, 1, 0.5), ("319", 1, 1, 0.25)],
        """316 group: quarter round, quarter circle of radius 25 (12 facets of 7.5 degrees)
        about the front left foot, 25 x 25 x 25.""",
        rund([(0, 0), (25, 0)] + viertel + [(0, 25)],
             [[0, 1, 2, 3, 4, 5, 6, 7], [0, 7, 8, 9, 10, 11, 12, 13]], range(2, 13), [3], 14,
             erste=[(25, 0, -12.5), (0, 0, -12.5), (0, 25, -12.5)]
             + [(x, y, -12.5) for x, y in reversed(viertel)]),
        (14, [3], {4: 14, 8: 4})))
    g.append(Gruppe([("284", 1, 1, 1)],
        """284: stone 25 x 25 x 25 with its top right edge rounded, radius 12.5 (10 facets).""",
        rund([(0, 0), (25, 0)] + bogen(12.5, 12.5, 12.5, 0, 90, 10) + [(0, 25)],
             [[0, 1, 2, 3, 4, 5, 6, 7], [0, 7, 8, 9, 10, 11, 12, 13]], range(2, 13), [3], 14),
        (14, [3], {4: 14, 8: 4})))
    g.append(Gruppe([("286", 1, 1, 1)],
        """286: large half round, half circle of radius 25 (13 facets, the top one level and
        lifted to 25 high), 50 wide, 25 high, 25 deep.""",
        rund(gehoben(bogen(0, 0, 25, 0, 180, 13), 0, 25), [[0, 1, 2, 3, 4, 5, 6, 7], [7, 8, 9, 10, 11, 12, 13, 0]],
             range(1, 13), [3, 1], 7),
        (7, [3, 1], {4: 14, 8: 4})))
    g.append(Gruppe([("288", 1, 1, 1)],
        """288: round-arch stone 25 wide, 25 high: upright sides 12.5 high under a half
        circle of radius 12.5 (11 facets, the top one level and lifted to 25 high).""",
        rund([(12.5, 0)] + gehoben(bogen(0, 12.5, 12.5, 0, 180, 11), 12.5, 25) + [(-12.5, 0)],
             [[0, 1, 2, 3, 4, 5, 6, 7], [7, 8, 9, 10, 11, 12, 13, 0]], range(1, 13), [3, 1], 7),
        (7, [3, 1], {4: 14, 8: 4})))

    def elfeck(rechts, glatt_rechts):
        """x-symmetric 11-corner outline from its right half (foot first, apex last)."""
        links = [(-x, y) for x, y in reversed(rechts[:-1])]
        umriss = rechts + links
        n = len(rechts)
        glatt = [i for i in glatt_rechts] + [2 * (n - 1) - i for i in glatt_rechts if i != n - 1]
        return rund(umriss, [list(range(11))], glatt, [3, 1], 6)

    spitz = bogen(-18.75, 12.5, 31.25, 0, math.degrees(math.atan2(25, 18.75)), 4)
    g.append(Gruppe([("289", 1, 1, 1)],
        """289: pointed-arch stone 25 wide, 37.5 high: upright sides 12.5 high, two arcs of
        radius 31.25 meeting in the apex.""",
        elfeck([(12.5, 0)] + spitz, [1, 2, 3, 4]), (6, [3, 1], {4: 11, 11: 2})))
    g.append(Gruppe([("290", 1, 1, 1)],
        """290: round-top stone 25 wide, 18.75 high: upright sides 6.25 high under a half
        circle of radius 12.5 (8 facets).""",
        elfeck([(12.5, 0)] + bogen(0, 6.25, 12.5, 0, 90, 4), [1, 2, 3, 4, 5]), (6, [3, 1], {4: 11, 11: 2})))
    stich = bogen(0, 3.125, 15.625, math.degrees(math.atan2(9.375, 12.5)), 90, 4)
    g.append(Gruppe([("291", 1, 1, 1)],
        """291: segmental-arch stone 25 wide, 18.75 high: upright sides 12.5 high under a
        flat arc of radius 15.625 rising 6.25.""",
        elfeck([(12.5, 0)] + stich, [2, 3, 4, 5]), (6, [3, 1], {4: 11, 11: 2})))
    g.append(Gruppe([("292", 1, 1, 1)],
        """292: tall round-arch stone 25 wide, 37.5 high: upright sides 25 high under a
        half circle of radius 12.5 (8 facets).""",
        elfeck([(12.5, 0)] + bogen(0, 25, 12.5, 0, 90, 4), [1, 2, 3, 4, 5]), (6, [3, 1], {4: 11, 11: 2})))
    g.append(Gruppe([("293", 1, 1, 1), ("KK90", 0.8, 0.8, 0.8)],
        """293 group: half round, half circle of radius 12.5 (10 facets), 25 wide, 12.5 high,
        25 deep; KK90 the same at 4/5 size.""",
        elfeck(bogen(0, 0, 12.5, 0, 90, 5), [1, 2, 3, 4, 5]), (6, [3, 1], {4: 11, 11: 2})))
    g.append(Gruppe([("321", 1, 1, 1), ("322", 1, 1, 0.75), ("323", 1, 1, 0.5), ("324", 1, 1, 0.25)],
        """321 group: quarter round on a plinth, 25 wide, 31.25 high: a quarter circle of
        radius 25 (15 facets) rising from a 6.25 high upright foot.""",
        rund([(0, 0), (25, 0)] + bogen(0, 6.25, 25, 0, 90, 15),
             [list(range(10)), [0] + list(range(9, 18))], range(2, 17), [3], 18),
        (18, [3], {4: 18, 10: 4})))
    g.append(Gruppe([("332", 1, 1, 1), ("334", 1, 1, 0.5), ("335", 1, 1, 0.25)],
        """332 group: stone 25 x 25 x 25 with its top right edge rounded, radius 18.75
        (8 facets).""",
        rund([(0, 0), (25, 0)] + bogen(6.25, 6.25, 18.75, 0, 90, 8) + [(0, 25)],
             [list(range(7)), [0] + list(range(6, 12))], range(2, 11), [3], 12),
        (12, [3], {4: 12, 7: 4})))
    g.append(Gruppe([("337", 1, 1, 1), ("339", 1, 1, 0.5)],
        """337 group: half-width round cap, 12.5 wide, 25 high: a quarter circle of radius
        12.5 (9 facets) on a 12.5 x 12.5 foot.""",
        rund([(0, 0), (12.5, 0)] + bogen(0, 12.5, 12.5, 0, 90, 9),
             [list(range(7)), [0] + list(range(6, 12))], range(2, 11), [3], 12),
        (12, [3], {4: 12, 7: 4})))
    R = 31.25
    w = math.degrees(math.asin(25 / R))
    g.append(Gruppe([("448", 1, 1, 1), ("450", 1, 1, 0.5), ("451", 1, 1, 0.25)],
        """448 group: segmental round stone 50 wide, 12.5 high: a flat arc of radius 31.25
        (12 facets) over the full width.""",
        rund(bogen(0, -18.75, R, 90 - w, 90 + w, 12),
             [[0, 1, 2, 3], [9, 10, 11, 12], [0, 3, 4], [0, 4, 5], [0, 5, 6], [0, 6, 12], [12, 6, 7],
              [12, 7, 8], [12, 8, 9]], range(1, 12), [3], 13),
        (13, [3], {3: 14, 4: 17})))

    # --- console stones: an ovolo (quarter round of radius 25 about the wall
    # corner) under a slab, the wall on the left at x = 0 ----------------------
    def konsole(facetten, rest, hinten=()):
        """Outline from the foot of the ovolo at the wall round to the ovolo's
        centre (0, 25); `rest` the points of the slab after the ovolo's top,
        `hinten` points behind the wall line before the centre."""
        arc = bogen(0, 25, 25, -90, 0, facetten)
        umriss = arc + list(rest) + list(hinten) + [(0, 25)]
        n = len(umriss)
        mitte = n - 1
        h = facetten // 2
        stuecke = [[mitte] + list(range(0, h + 1)), [mitte] + list(range(h, facetten + 1))]
        return umriss, stuecke, range(1, facetten)

    def ohne_spiegel(umriss, stuecke, glatt, anz, platten):
        # front first, then back; the lowest of the leftmost points leads, so
        # that the default reference vertex is the foot of the back end
        links = min(x for x, _ in umriss)
        fuss = min((p for p in umriss if p[0] == links), key=lambda p: p[1])
        alle = [(x, y, -12.5) for x, y in umriss] + [(x, y, 12.5) for x, y in umriss]
        erste = dreieck_vorn(alle, (fuss[0], fuss[1], -12.5))
        f = Form([], anz, erste=erste)
        idx = {(round(x, 9), round(y, 9)): i for i, (x, y) in enumerate(umriss)}
        alle = list(stuecke) + [[idx[p] for p in pl] for pl in platten]
        gerade_prisma(f, umriss, alle, 'z', -12.5, 12.5, glatt=glatt)
        return f

    u, st, gl = konsole(12, [(31.25, 25), (37.5, 31.25), (31.25, 31.25), (25, 31.25), (0, 31.25)])
    g.append(Gruppe([("320", 1, 1, 1)],
        """320: console stone 37.5 wide, 31.25 high: an ovolo of radius 25 (12 facets) under a
        slab 6.25 thick whose front projects 12.5 with a bevelled underside.""",
        ohne_spiegel(u, st, gl, 38, [[(0, 25), (25, 25), (25, 31.25), (0, 31.25)],
                                     [(25, 25), (31.25, 25), (31.25, 31.25), (25, 31.25)],
                                     [(31.25, 25), (37.5, 31.25), (31.25, 31.25)]]),
        (38, [], {3: 2, 4: 23, 8: 4})))
    u, st, gl = konsole(16, [(31.25, 25), (37.5, 31.25), (31.25, 31.25), (25, 31.25), (25, 37.5), (0, 37.5),
                             (0, 31.25)])
    g.append(Gruppe([("325", 1, 1, 1)],
        """325: console stone 37.5 x 37.5: an ovolo of radius 25 (16 facets) under a slab
        6.25 thick with a bevelled front, raised 6.25 over the back 25.""",
        ohne_spiegel(u, st, gl, 50, [[(0, 25), (25, 25), (25, 31.25), (0, 31.25)],
                                     [(25, 25), (31.25, 25), (31.25, 31.25), (25, 31.25)],
                                     [(31.25, 25), (37.5, 31.25), (31.25, 31.25)],
                                     [(0, 31.25), (25, 31.25), (25, 37.5), (0, 37.5)]]),
        (50, [], {3: 2, 4: 31, 10: 4})))
    u, st, gl = konsole(16, [(31.25, 25), (37.5, 31.25), (31.25, 31.25), (25, 31.25), (0, 31.25),
                             (-6.25, 31.25), (-6.25, 25)])
    g.append(Gruppe([("326", 1, 1, 1)],
        """326: console stone 43.75 wide, 31.25 high: an ovolo of radius 25 (16 facets) under a
        slab 6.25 thick with a bevelled front whose tail reaches 6.25 into the wall.""",
        ohne_spiegel(u, st, gl, 50, [[(0, 25), (25, 25), (25, 31.25), (0, 31.25)],
                                     [(25, 25), (31.25, 25), (31.25, 31.25), (25, 31.25)],
                                     [(31.25, 25), (37.5, 31.25), (31.25, 31.25)],
                                     [(-6.25, 25), (0, 25), (0, 31.25), (-6.25, 31.25)]]),
        (50, [], {3: 2, 4: 31, 10: 4})))
    u, st, gl = konsole(10, [(31.25, 25), (31.25, 31.25), (25, 31.25), (0, 31.25)])
    g.append(Gruppe([("336", 1, 1, 1)],
        """336: console stone 31.25 x 31.25: an ovolo of radius 25 (10 facets) under a slab
        6.25 thick projecting 6.25 beyond it.""",
        ohne_spiegel(u, st, gl, 32, [[(0, 25), (25, 25), (25, 31.25), (0, 31.25)],
                                     [(25, 25), (31.25, 25), (31.25, 31.25), (25, 31.25)]]),
        (32, [], {4: 20, 7: 4})))

    # --- upright prisms -----------------------------------------------------------
    g.append(Gruppe([("340", 1, 1, 1), ("342", 1, 0.5, 1), ("344", 1, 0.25, 1)],
        """340 group: bevelled stone 25 x 25 x 25, both front vertical edges chamfered by 6.25.""",
        stehend([(-12.5, -6.25), (-6.25, -12.5), (6.25, -12.5), (12.5, -6.25), (12.5, 12.5), (-12.5, 12.5)],
                25, 6, [[0, 1, 2, 3], [3, 4, 5, 0]],
                erste=[(6.25, -12.5, -12.5), (-6.25, -12.5, -12.5), (-12.5, -12.5, -6.25)]),
        (6, [2], {4: 10})))
    g.append(Gruppe([("350", 1, 1, 1), ("352", 1, 0.5, 1), ("354", 1, 0.25, 1)],
        """350 group: hexagonal stone 25 x 25 x 25, the front right and back left vertical
        edges cut off at 45 degrees by 12.5.""",
        stehend([(-12.5, -12.5), (0, -12.5), (12.5, 0), (12.5, 12.5), (0, 12.5), (-12.5, 0)],
                25, 6, [[0, 1, 2, 3], [3, 4, 5, 0]]),
        (6, [2], {4: 10})))
    g.append(Gruppe([("360", 1, 1, 1), ("363", 1, 0.5, 1), ("364", 1, 0.375, 1), ("365", 1, 0.25, 1)],
        """360 group: corner stone for octagons, 25 x 25 x 25 with the front right vertical
        edge cut off at 45 degrees by 12.5 (pentagonal plan).""",
        stehend([(-12.5, -12.5), (0, -12.5), (12.5, 0), (12.5, 12.5), (-12.5, 12.5)], 25, 5),
        (5, [2], {4: 5, 5: 2})))
    g.append(Gruppe([("680", 1, 1, 1)],
        """680: trapezoid stone 25 high, plan 25 wide at the front, 12.5 at the back, 25 deep
        (one base point spare).""",
        stehend([(-12.5, -12.5), (12.5, -12.5), (6.25, 12.5), (-6.25, 12.5)], 25, 5),
        (5, [2], {4: 6})))
    g.append(Gruppe([("682", 1, 1, 1)],
        """682: upright triangular stone 25 high, plan an isosceles triangle 25 wide at the
        front with its apex at the back middle (two base points spare).""",
        stehend([(-12.5, -12.5), (12.5, -12.5), (0, 12.5)], 25, 5),
        (5, [2], {3: 2, 4: 3})))
    g.append(Gruppe([("683", 1, 1, 1)],
        """683: upright triangular stone 25 high, the cube halved along its vertical diagonal
        (right angle at the front left).""",
        stehend([(-12.5, -12.5), (12.5, -12.5), (-12.5, 12.5)], 25, 3),
        (3, [2], {3: 2, 4: 3})))
    g.append(Gruppe([("412", 1, 1, 1)],
        """412: gable stone, 25 x 25 square with a 45 degree gable on top, 37.5 high.""",
        keil([(0, 0), (25, 0), (25, 25), (12.5, 37.5), (0, 25)], 5), (5, [3], {4: 5, 5: 2})))
    g.append(Gruppe([("430", 1, 1, 1)],
        """430: gable roof stone 50 wide, 6.25 upright at the eaves, ridge 25 above them
        (45 degrees).""",
        keil([(0, 0), (50, 0), (50, 6.25), (25, 31.25), (0, 6.25)], 5), (5, [3], {4: 5, 5: 2})))
    for name, text, umriss, p, q in (
            ("309", "309: trapezoid stone 37.5 wide at the foot, 12.5 at the top, 12.5 high\n(45 degrees)",
             [(0, 0), (37.5, 0), (25, 12.5), (12.5, 12.5)], (18.75, 0), (18.75, 12.5)),
            ("310", "310: lean-to wedge 37.5 wide, 25 high at the left, 12.5 at the right",
             [(0, 0), (37.5, 0), (37.5, 12.5), (0, 25)], (25, 0), (25, 50 / 3)),
            ("311", "311: roof stone with ridge 37.5 wide, 25 high, flat top 12.5 wide on\nthe left",
             [(0, 0), (37.5, 0), (12.5, 25), (0, 25)], (25, 12.5), (0, 12.5))):
        # The table's 7 quadrilaterals over 6 base points: the front face is
        # cut in two (invisibly) between two points of its outline.
        f = Form([3], 6)
        gerade_prisma(f, umriss, [], 'z', -12.5, 12.5)
        for teil in zerschneiden(umriss, p, q):
            codes = [3 if {teil[k], teil[(k + 1) % len(teil)]} == {p, q} else 0 for k in range(len(teil))]
            flaeche(f, [(u, v, -12.5) for u, v in teil], codes, (0, 0, -1))
        flaeche(f, [(u, v, 12.5) for u, v in umriss], None, (0, 0, 1))
        g.append(Gruppe([(name, 1, 1, 1)], text + ";\nits front face is cut in two (invisibly).", f, (6, [3], {4: 7})))
    return g


def zerschneiden(umriss, p, q):
    """Cut a convex outline by the chord p-q (both on its edges) into two."""
    pts = []
    n = len(umriss)
    for i in range(n):
        a, b = umriss[i], umriss[(i + 1) % n]
        pts.append(a)
        for t in (p, q):
            if auf_strecke(t, a, b):
                pts.append(t)
    i, j = pts.index(p), pts.index(q)
    if i > j:
        i, j = j, i
    return [pts[i:j + 1], pts[j:] + pts[:i + 1]]


def auf_strecke(t, a, b):
    kr = (b[0] - a[0]) * (t[1] - a[1]) - (b[1] - a[1]) * (t[0] - a[0])
    if abs(kr) > 1e-9:
        return False
    d = (t[0] - a[0]) * (b[0] - a[0]) + (t[1] - a[1]) * (b[1] - a[1])
    return 1e-9 < d < (b[0] - a[0]) ** 2 + (b[1] - a[1]) ** 2 - 1e-9
