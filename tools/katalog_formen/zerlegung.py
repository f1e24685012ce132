"""Cutting a flat face into convex pieces with given corner counts.

The catalog keeps faces of 3 to 11 corners; the front of an arch stone is a
band between the arch (inner chain) and the outline (outer chain) with far
more corners, so it is cut into pieces. The cuts are invisible (edge code 3);
which pieces the catalog uses only shows in the face counts of its table.

`band_zerlegen` sweeps the band with cuts from an inner to an outer point.
A piece covers one step of the sweep: a run of inner points and a run of
outer points. Outer points are fixed corners or optional points on straight
runs of the outline (they become T-junctions on the faces beside them).
"""

import math


def kreuz2(o, a, b):
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])


def flaeche2(poly):
    s = 0.0
    for i in range(len(poly)):
        a, b = poly[i], poly[(i + 1) % len(poly)]
        s += a[0] * b[1] - b[0] * a[1]
    return s / 2


def konvex2(poly, eps=1e-7):
    """Counter-clockwise (x right, y up) and strictly convex at every corner."""
    k = len(poly)
    if k < 3 or flaeche2(poly) <= 1e-6:
        return False
    for i in range(k):
        a, b, c = poly[i - 1], poly[i], poly[(i + 1) % k]
        l1 = math.hypot(b[0] - a[0], b[1] - a[1])
        l2 = math.hypot(c[0] - b[0], c[1] - b[1])
        if l1 < 1e-9 or l2 < 1e-9:
            return False
        if kreuz2(a, b, c) / (l1 * l2) <= eps:
            return False
    return True



def band_zerlegen(innen, aussen, pflicht, ziele, max_i=2, max_j=5, ecken=(3, 4)):
    """innen: I[0..m]; aussen: O[0..P] with O[0] = I[0] and O[P] = I[m];
    pflicht[j]: O[j] must be a corner. The band lies left of O (counter-
    clockwise outline O, then I backwards).

    ziele(counts) -> bool prunes partial counts; counts = (n3, n4, n5, n6, nT).
    Returns {counts: [pieces]} for complete sweeps; a piece is a list of
    (kind, index) with kind 'i' or 'o', counter-clockwise."""
    m, P = len(innen) - 1, len(aussen) - 1
    # states[(i, j)] = {counts: (prev_state, prev_counts, piece)}
    states = {(0, 0): {(0, 0, 0, 0, 0): None}}
    order = sorted(((i, j) for i in range(m + 1) for j in range(P + 1)), key=lambda s: (s[0] + s[1], s))
    for (i, j) in order:
        cur = states.get((i, j))
        if not cur:
            continue
        for i2 in range(i, min(m, i + max_i) + 1):
            for j2 in range(j, P + 1):
                if j2 - j > max_j:
                    break
                if (i2, j2) == (i, j):
                    continue
                teile = [('o', j)]
                for jj in range(j + 1, j2):
                    if pflicht[jj]:
                        teile.append(('o', jj))
                if j2 != j:
                    teile.append(('o', j2))
                teile += [('i', ii) for ii in range(i2, i - 1, -1)]
                punkte = []
                stuecke = []
                for kind, idx in teile:
                    p = aussen[idx] if kind == 'o' else innen[idx]
                    if punkte and abs(punkte[-1][0] - p[0]) < 1e-9 and abs(punkte[-1][1] - p[1]) < 1e-9:
                        continue
                    punkte.append(p)
                    stuecke.append((kind, idx))
                if len(punkte) > 1 and abs(punkte[0][0] - punkte[-1][0]) < 1e-9 and abs(punkte[0][1] - punkte[-1][1]) < 1e-9:
                    punkte.pop()
                    stuecke.pop()
                k = len(punkte)
                if k not in ecken or not konvex2(punkte):
                    continue
                neuT = 1 if (j2 != j and not pflicht[j2]) else 0
                ziel = states.setdefault((i2, j2), {})
                for c in cur:
                    n = list(c)
                    n[k - 3] += 1
                    n[4] += neuT
                    n = tuple(n)
                    if n in ziel or not ziele(n):
                        continue
                    ziel[n] = ((i, j), c, stuecke)
    end = states.get((m, P), {})
    res = {}
    for c in end:
        stuecke = []
        s, cc = (m, P), c
        while True:
            e = states[s][cc]
            if e is None:
                break
            s, cc, st = e
            stuecke.append(st)
        res[c] = list(reversed(stuecke))
    return res
