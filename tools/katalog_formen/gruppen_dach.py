"""Roof stones, wedges, pyramids, frustums, tiles and the upright prisms."""

import math

from .geometrie import Form, FesteForm
from .katalog import Gruppe, W2, W4
from .koerper import gerade_prisma, flaeche, mittel, aussen_von


def keil(umriss, anz_pkt=4, tiefe=25.0, stuecke=None, erste=()):
    """A profile in the front plane pushed back over the depth (z mirror)."""
    f = Form([3], anz_pkt, erste)
    n = len(umriss)
    gerade_prisma(f, umriss, stuecke or [list(range(n))], 'z', -tiefe / 2, tiefe / 2)
    return f


def stehend(grundriss, hoehe, anz_pkt, stuecke=None, erste=()):
    """An upright prism: the plan (x, z) pushed up over the height (y mirror)."""
    f = Form([2], anz_pkt, erste)
    n = len(grundriss)
    gerade_prisma(f, grundriss, stuecke or [list(range(n))], 'y', -hoehe / 2, hoehe / 2)
    return f


def stumpf(unten, oben, y0, y1):
    """A frustum or pyramid over an axis-parallel rectangle: unten and oben are
    (x0, x1, z0, z1); every side face is a planar trapezoid."""
    f = Form([], 8)
    ux0, ux1, uz0, uz1 = unten
    ox0, ox1, oz0, oz1 = oben
    U = [(ux0, y0, uz0), (ux1, y0, uz0), (ux1, y0, uz1), (ux0, y0, uz1)]
    O = [(ox0, y1, oz0), (ox1, y1, oz0), (ox1, y1, oz1), (ox0, y1, oz1)]
    m = mittel(U + O)
    # first the front bottom-left corner so that the default reference vertex is found early
    f.erste = [U[0], U[1], O[1]]
    flaeche(f, U, aussen=(0, -1, 0))
    flaeche(f, O, aussen=(0, 1, 0))
    for i in range(4):
        j = (i + 1) % 4
        pts = [U[i], U[j], O[j], O[i]]
        flaeche(f, pts, aussen=aussen_von(pts, m))
    return f


def gruppen():
    g = []
    # --- roof stone, decoded row of the table -------------------------------
    g.append(Gruppe(
        [("208", 1, 1, 1), ("210", 1, 1, 0.5), ("211", 1, 1, 0.25), ("213", W2, W2, 1),
         ("214", W2, W2, 0.75), ("215", W2, W2, 0.5), ("216", W2, W2, 0.25), ("218", 0.5, 0.5, 0.5),
         ("220", 0.5, 0.5, 0.25), ("222", W4, W4, 0.5), ("223", W4, W4, 0.375), ("224", W4, W4, 0.25),
         ("225", 1, 0.5, 1), ("226", 1, 0.5, 0.75), ("227", 1, 0.5, 0.5), ("228", 1, 0.5, 0.25)],
        """208 group: roof stone, right-angled triangular prism 25 wide, 25 high, 25 deep
        (45 degree slope, vertical side on the left); 225-228 half as high (26.6 degrees).""",
        FesteForm([3], [(0, 25, -12.5), (0, 0, -12.5), (25, 0, -12.5)],
                  {3: [[0, 1, 2], [3, 5, 4]], 4: [[0, 2, 5, 3], [0, 3, 4, 1], [1, 4, 5, 2]]}),
        (3, [3], {3: 2, 4: 3})))
    # --- corner pyramid, decoded row -----------------------------------------
    g.append(Gruppe(
        [("212", 1, 1, 1), ("217", W2, W2, W2), ("221", 0.5, 0.5, 0.5), ("230", 1, 0.5, 1),
         ("231", 0.5, 0.5, 1), ("232", 1, 0.5, 0.5)],
        """212 group: corner pyramid (hip corner), apex 25 high over the back left corner of a
        25 x 25 base; its sloped face is not planar and is drawn as two triangles.""",
        FesteForm([], [(0, 25, 0), (0, 0, -25), (25, 0, -25), (25, 0, 0), (0, 0, 0)],
                  {3: [[0, 1, 902], [900, 2, 3], [0, 3, 4], [0, 4, 1]], 4: [[4, 3, 2, 1]]}),
        (5, [], {3: 4, 4: 1})))
    # --- wedges: a quadrilateral profile pushed back ----------------------------
    def keilgruppe(glieder, text, umriss):
        return Gruppe(glieder, text, keil(umriss), (4, [3], {4: 6}))

    g.append(keilgruppe(
        [("254", 1, 1, 1), ("255", 1, 1, 0.75), ("256", 1, 1, 0.5), ("257", 1, 1, 0.25)],
        """254 group: lean-to wedge 25 x 25, top sloping from 25 at the left to 12.5 at the
        right (1 in 2).""",
        [(0, 0), (25, 0), (25, 12.5), (0, 25)]))
    g.append(keilgruppe(
        [("259", 1, 1, 1.5), ("260", 1, 1, 1), ("262", 1, 1, 0.5), ("264", 1, 1, 0.25)],
        """259 group: steep lean-to wedge 25 x 25, top sloping from 25 at the left to 6.25
        at the right.""",
        [(0, 0), (25, 0), (25, 6.25), (0, 25)]))
    g.append(keilgruppe(
        [("266", 1, 1, 1.5), ("267", 1, 1, 1), ("269", 1, 1, 0.5), ("270", 1, 1, 0.25)],
        """266 group: flat lean-to wedge 25 x 25, top sloping from 25 at the left to 18.75
        at the right.""",
        [(0, 0), (25, 0), (25, 18.75), (0, 25)]))
    g.append(keilgruppe(
        [("272", 1, 1, 1.25), ("273", 1, 1, 1), ("274", 1, 1, 0.75), ("275", 1, 1, 0.5),
         ("276", 1, 1, 0.25)],
        """272 group: roof stone with ridge, 25 wide, 25 high: flat top 12.5 wide on the left,
        slope down to the right foot (63.4 degrees).""",
        [(0, 0), (25, 0), (12.5, 25), (0, 25)]))
    g.append(keilgruppe(
        [("278", 1, 1, 1), ("279", 1, 1, 0.75), ("280", 1, 1, 0.5), ("281", 1, 1, 0.25)],
        """278 group: eaves stone 25 wide, 12.5 high: flat top 6.25 wide on the left, slope
        down to the right foot (33.7 degrees).""",
        [(0, 0), (25, 0), (6.25, 12.5), (0, 12.5)]))
    g.append(keilgruppe([("297", 1, 1, 1)],
        """297: trapezoid stone 25 wide at the foot, 12.5 wide at the top, 12.5 high
        (45 degree slopes on both sides).""",
        [(0, 0), (25, 0), (18.75, 12.5), (6.25, 12.5)]))
    g.append(keilgruppe([("299", 1, 1, 1)],
        """299: slanted stone (parallelogram) 25 wide, 25 high, leaning 12.5 to the right.""",
        [(0, 0), (25, 0), (37.5, 25), (12.5, 25)]))
    g.append(keilgruppe([("301", 1, 1, 1)],
        """301: roof stone with ridge, 25 wide, 25 high: flat top 6.25 wide on the left,
        slope down to the right foot (53.1 degrees).""",
        [(0, 0), (25, 0), (6.25, 25), (0, 25)]))
    g.append(keilgruppe([("305", 1, 1, 1), ("307", 1, 1, 0.5)],
        """305 group: trapezoid stone 50 wide at the foot, 25 wide at the top, 12.5 high.""",
        [(0, 0), (50, 0), (37.5, 12.5), (12.5, 12.5)]))
    g.append(keilgruppe([("523", 1, 1, 0.25)],
        """523: mosaic parallelogram tile 25 wide, 12.5 high, leaning 12.5 to the right,
        6.25 thick.""",
        [(0, 0), (25, 0), (37.5, 12.5), (12.5, 12.5)]))
    g.append(keilgruppe([("525", 1, 1, 0.25)],
        """525: mosaic diamond tile, a square standing on its corner, 25 x 25 across the
        corners, 6.25 thick.""",
        [(12.5, 0), (25, 12.5), (12.5, 25), (0, 12.5)]))
    g.append(keilgruppe([("AF44", 1, 1, 0.75), ("AF45", 1, 1, 0.5), ("AF46", 1, 1, 0.25)],
        """AF44 group: window sill 25 wide, 12.5 high at the back, its top falling to 6.25 at
        the front edge (weathering slope), seen from the side.""",
        [(0, 0), (25, 0), (25, 6.25), (0, 12.5)]))
    # --- symmetric trapezoid: two mirror steps ---------------------------------
    f = Form([3, 1], 2)
    gerade_prisma(f, [(-12.5, 0), (12.5, 0), (6.25, 12.5), (-6.25, 12.5)], [[0, 1, 2, 3]], 'z', -12.5, 12.5)
    f.erste = [(6.25, 12.5, -12.5), (12.5, 0, -12.5)]
    g.append(Gruppe([("302", 1, 1, 1)],
        """302: ridge stone, symmetric trapezoid 25 wide at the foot, 12.5 at the top,
        12.5 high (45 degrees).""", f, (2, [3, 1], {4: 6})))
    # --- frustums and hip pieces (no mirror) ------------------------------------
    g.append(Gruppe([("265", 1, 1, 1)],
        """265: hip corner 25 x 25 x 12.5 high: top 12.5 x 12.5 over the back left corner,
        45 degree slopes to the front and to the right.""",
        stumpf((0, 25, -12.5, 12.5), (0, 12.5, 0, 12.5), 0, 12.5), (8, [], {4: 6})))
    g.append(Gruppe([("277", 1, 1, 1)],
        """277: hip end 25 x 25 x 12.5 high: top 12.5 wide, 12.5 deep at the back middle,
        45 degree slopes to the front, left and right.""",
        stumpf((0, 25, -12.5, 12.5), (6.25, 18.75, 0, 12.5), 0, 12.5), (8, [], {4: 6})))
    g.append(Gruppe([("282", 1, 1, 1)],
        """282: hip corner 25 x 25 x 25 high: top 12.5 x 12.5 over the back left corner,
        steep slopes (63.4 degrees) to the front and to the right.""",
        stumpf((0, 25, -12.5, 12.5), (0, 12.5, 0, 12.5), 0, 25), (8, [], {4: 6})))
    g.append(Gruppe([("312", 1, 1, 1)],
        """312: truncated pyramid, 25 x 25 at the foot, 12.5 x 12.5 at the top, 6.25 high
        (45 degrees all round).""",
        stumpf((-12.5, 12.5, -12.5, 12.5), (-6.25, 6.25, -6.25, 6.25), 0, 6.25), (8, [], {4: 6})))
    return g
