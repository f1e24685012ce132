"""The invariants of a built stone, checked before the table is written (the
C++ test checks the same on the stones as SteinErzeugen builds them)."""

from .geometrie import sub, cross, dot, laenge, aussennormale, programmnormale

TOL_EBEN = 0.001


def pruefen(ecken, flaechen):
    """ecken: vertex list; flaechen: faces as lists of catalog entries.
    Returns a list of problems (empty when the solid is sound)."""
    fehler = []
    faces = []
    for fi, f in enumerate(flaechen):
        for e in f:
            if e % 300 >= len(ecken) or e // 300 not in (0, 2, 3):
                fehler.append(f"face {fi}: bad entry {e}")
        faces.append([ecken[e % 300] for e in f])
    if fehler:
        return fehler

    for fi, pts in enumerate(faces):
        n = aussennormale(pts)
        ln = laenge(n)
        if ln < 1e-9:
            fehler.append(f"face {fi}: no area")
            continue
        n = (n[0] / ln, n[1] / ln, n[2] / ln)
        m = [sum(p[i] for p in pts) / len(pts) for i in range(3)]
        for p in pts:
            if abs(dot(sub(p, m), n)) > TOL_EBEN:
                fehler.append(f"face {fi}: not planar")
                break
        k = len(pts)
        for i in range(k):
            a, b, c = pts[i - 1], pts[i], pts[(i + 1) % k]
            # outward normal convention: a convex corner turns with -n
            if dot(cross(sub(b, a), sub(c, b)), n) > 1e-7 * max(1.0, ln):
                fehler.append(f"face {fi}: not convex at corner {i}")
                break
        pn = programmnormale(pts[0], pts[1], pts[2])
        lp = laenge(pn)
        if lp < 1e-6 or dot(pn, n) / lp < 0.999:
            fehler.append(f"face {fi}: first three corners give no outward normal")

    # Closure: vertices at one place are one; every edge split at the used
    # vertices on it; each piece covered once in each direction.
    orte = []
    def ort(p):
        for i, q in enumerate(orte):
            if abs(p[0] - q[0]) < 1e-6 and abs(p[1] - q[1]) < 1e-6 and abs(p[2] - q[2]) < 1e-6:
                return i
        orte.append(p)
        return len(orte) - 1
    fid = [[ort(p) for p in pts] for pts in faces]
    kanten = {}
    for fi, ids in enumerate(fid):
        k = len(ids)
        for i in range(k):
            a, b = ids[i], ids[(i + 1) % k]
            if a == b:
                fehler.append(f"face {fi}: repeated corner")
                continue
            pa, pb = orte[a], orte[b]
            d = sub(pb, pa)
            dd = dot(d, d)
            auf = [(0.0, a), (1.0, b)]
            for j, q in enumerate(orte):
                if j in (a, b):
                    continue
                t = dot(sub(q, pa), d) / dd
                if 1e-9 < t < 1 - 1e-9:
                    r = sub(q, (pa[0] + t * d[0], pa[1] + t * d[1], pa[2] + t * d[2]))
                    if laenge(r) < 1e-6:
                        auf.append((t, j))
            auf.sort()
            for (_, u), (_, v) in zip(auf, auf[1:]):
                kanten[(u, v)] = kanten.get((u, v), 0) + 1
    for (u, v), z in kanten.items():
        if z != 1 or kanten.get((v, u), 0) != 1:
            fehler.append(f"edge {orte[u]} -> {orte[v]}: {z} forward, {kanten.get((v, u), 0)} back")
            if len(fehler) > 12:
                break

    vol = 0.0
    for pts in faces:
        for i in range(1, len(pts) - 1):
            vol += dot(pts[0], cross(pts[i], pts[i + 1]))
    vol = -vol / 6.0   # left-handed convention, see aussennormale
    if vol <= 0:
        fehler.append(f"volume {vol} not positive")
    return fehler
