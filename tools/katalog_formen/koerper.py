"""Builders for the shapes that are not bands: straight prisms with a plain
front, upright prisms, columns, pyramids and frustums."""

import math

from .geometrie import Form, ausgerichtet, runde, sub, cross, dot, aussennormale, laenge
from .prisma import gueltiger_anfang


def flaeche(form, pts, codes=None, aussen=None):
    """Add a face; with `aussen` it is turned to face that way; its start is
    moved to a proper corner (the program takes the normal from the first
    three corners)."""
    pts = [runde(p) for p in pts]
    if codes is None:
        codes = [0] * len(pts)
    if aussen is not None:
        pts, codes = ausgerichtet(pts, codes, aussen)
    f = gueltiger_anfang(list(zip(pts, codes)))
    form.flaeche([p for p, _ in f], [c for _, c in f])


def mittel(pts):
    return tuple(sum(p[i] for p in pts) / len(pts) for i in range(3))


def aussen_von(pts, mitte):
    """Outward hint for a face of a solid that is star-shaped about mitte."""
    return sub(mittel(pts), mitte)


def gerade_prisma(form, umriss, stuecke, achse, a0, a1, glatt=(), schnitte_codes=None):
    """A prism: `umriss` is the outline in the plane across `achse`
    ('z': points (x, y); 'y': points (x, z)), pushed from a0 to a1 along it.
    `stuecke` cut the end face into convex pieces (lists of outline indices);
    cuts are invisible. `glatt` lists outline indices where the side wall
    bends smoothly (seam, code 3)."""
    n = len(umriss)

    def p3(i, a):
        u, v = umriss[i]
        return (u, v, a) if achse == 'z' else (u, a, v)

    mitte2 = (sum(u for u, _ in umriss) / n, sum(v for _, v in umriss) / n)
    richtung = (0, 0, 1) if achse == 'z' else (0, 1, 0)
    am = (a0 + a1) / 2
    mitte = (mitte2[0], mitte2[1], am) if achse == 'z' else (mitte2[0], am, mitte2[1])

    def rand(a, b):
        return (b - a) % n == 1

    # the edge back from an outline point is hidden where the wall bends
    # smoothly there or runs straight on (a face joint within one plane)
    glatt = set(glatt)
    for i in range(n):
        (ax, ay), (bx, by), (cx, cy) = umriss[i - 1], umriss[i], umriss[(i + 1) % n]
        if abs((bx - ax) * (cy - by) - (by - ay) * (cx - bx)) < 1e-9:
            glatt.add(i)

    for st in stuecke:
        codes = [0 if rand(st[k], st[(k + 1) % len(st)]) else 3 for k in range(len(st))]
        for a, sgn in ((a0, -1), (a1, 1)):
            flaeche(form, [p3(i, a) for i in st], codes, tuple(sgn * c for c in richtung))
    for i in range(n):
        j = (i + 1) % n
        pts = [p3(j, a0), p3(i, a0), p3(i, a1), p3(j, a1)]
        codes = [0, 3 if i in glatt else 0, 0, 3 if j in glatt else 0]
        # outward: away from the outline's inside, across the edge i -> j
        (ux, uy), (vx, vy) = umriss[i], umriss[j]
        nx, ny = vy - uy, -(vx - ux)        # right of the edge (outline counter-clockwise)
        aus = (nx, ny, 0) if achse == 'z' else (nx, 0, ny)
        flaeche(form, pts, codes, aus)


def bogen(cx, cy, r, w0, w1, n, grad=True):
    """n + 1 points of a circular arc from angle w0 to w1."""
    res = []
    for k in range(n + 1):
        w = w0 + (w1 - w0) * k / n
        if grad:
            w = math.radians(w)
        res.append((cx + r * math.cos(w), cy + r * math.sin(w)))
    return res
