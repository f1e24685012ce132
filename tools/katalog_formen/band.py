"""Bands: the front of a bridge or arch stone is the band between its
opening (the inner chain) and its outline (the outer chain). Outlines are
given as points (x, y, naht, gerade): naht marks a smooth bend of the side
wall (a seam), gerade a straight run to the next point that may take
optional points where a cut ends."""

from .prisma import Profil, band_prisma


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


def bauen(umriss, arc, mitte, achsen, anz_pkt, ziel, tiefe=25.0, **kw):
    pr, innen, aussen = band(umriss, arc, mitte)
    return band_prisma(pr, innen, aussen, -tiefe / 2, tiefe / 2, achsen, anz_pkt, ziel, **kw)
