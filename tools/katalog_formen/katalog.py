"""A shape group of the catalog table and the writer of the C++ table."""

from .geometrie import Form, zwilling, aussennormale, programmnormale, laenge, dot
from .pruefung import pruefen

W2 = 0.7071067811865476   # sqrt(2)/2
W4 = 0.3535533905932738   # sqrt(2)/4


class Gruppe:
    """Members share the base points, mirror steps and face lists of `form`
    and differ only in scale; the twins (first axis code + 4, the whole stone
    mirrored in x) carry the reversed face lists.

    ziel is the row of the table: base points, mirror codes, {corners: count}."""

    def __init__(self, glieder, beschreibung, form, ziel, zwillinge=(), code1=None):
        self.glieder = list(glieder)
        self.zwillinge = list(zwillinge)
        self.beschreibung = beschreibung
        self.form = form
        self.ziel = ziel
        self.code1 = code1     # first axis code when there is no mirror step

    def eintraege(self):
        """[(members, base points, mirror count, axis codes, lists)]"""
        pkt, ecken, listen = self.form.plan()
        achsen = list(self.form.achsen) + [0] * (3 - len(self.form.achsen))
        if not self.form.achsen and self.code1 is not None:
            achsen[0] = self.code1
        res = [(self.glieder, pkt, len(self.form.achsen), achsen, listen)]
        if self.zwillinge:
            a2 = list(achsen)
            a2[0] += 4
            gespiegelt = [(-p[0], p[1], p[2]) for p in ecken]
            res.append((self.zwillinge, pkt, len(self.form.achsen), a2,
                        {v: [guter_anfang(f, gespiegelt) for f in fl] for v, fl in zwilling(listen).items()}))
        return res

    def pruefen(self):
        """Checks the group against its table row and the solid invariants at
        every member's scale; returns the problems."""
        fehler = []
        n, codes, faces = self.ziel
        for nr, (glieder, pkt, k, achsen, listen) in enumerate(self.eintraege()):
            name = glieder[0][0]
            if len(pkt) != n:
                fehler.append(f"{name}: {len(pkt)} base points, table {n}")
            erwartet = list(codes)
            if nr == 1 and erwartet:
                erwartet[0] += 4
            if achsen[:k] != erwartet:
                fehler.append(f"{name}: axis codes {achsen[:k]}, table {erwartet}")
            zaehl = {v: len(f) for v, f in listen.items()}
            if zaehl != faces:
                fehler.append(f"{name}: faces {sorted(zaehl.items())}, table {sorted(faces.items())}")
            for g in glieder:
                s = g[1:]
                e = [(p[0] * s[0], p[1] * s[1], p[2] * s[2]) for p in self.form.ecken(pkt)]
                if achsen[0] > 4:
                    e = [(-p[0], p[1], p[2]) for p in e]
                flaechen = [f for v in sorted(listen) for f in listen[v]]
                for f in pruefen(e, flaechen):
                    fehler.append(f"{g[0]}: {f}")
                fehler += [f"{g[0]}: {f}" for f in erste_ecken(e, flaechen)]
        return fehler


def ref_ecke_start(e):
    """The program's default reference vertex."""
    xmin = min(p[0] for p in e)
    ymin = min(p[1] for p in e)
    zmin = min(p[2] for p in e)
    for i, p in enumerate(e):
        if p[0] == xmin and p[1] == ymin and p[2] == zmin:
            return i
    for i, p in enumerate(e):
        if p[0] == xmin and p[2] == zmin:
            return i
    return 1


def erste_ecken(e, flaechen):
    """A file keeps a stone by its vertices 0, 1 and 2 and turns the catalog
    stone onto them: they must span a triangle. The default reference vertex
    must be a corner of the stone on its foot."""
    from .geometrie import sub, cross
    fehler = []
    a, b, c = e[0], e[1], e[2]
    if laenge(sub(a, b)) < 0.5 or laenge(sub(c, b)) < 0.5:
        fehler.append("vertices 0, 1, 2 not distinct")
    elif laenge(cross(sub(a, b), sub(c, b))) / (laenge(sub(a, b)) * laenge(sub(c, b))) < 0.05:
        fehler.append("vertices 0, 1, 2 in a line")
    r = ref_ecke_start(e)
    xmin, ymin, zmin = (min(p[i] for p in e) for i in range(3))
    benutzt = set(x % 300 for f in flaechen for x in f)
    if r not in benutzt or auf_kante(e[r], e, flaechen):
        fehler.append(f"default reference vertex {r} is no corner")
    elif not (e[r][0] == xmin and e[r][2] == zmin) and e[r][1] != ymin:
        fehler.append(f"default reference vertex {r} {e[r]} neither at the left front nor on the foot")
    return fehler


def auf_kante(p, e, flaechen):
    """Does p lie inside an edge of a face (a T-junction, no real corner)?"""
    from .geometrie import sub, cross, dot
    for f in flaechen:
        for i in range(len(f)):
            a, b = e[f[i] % 300], e[f[(i + 1) % len(f)] % 300]
            d = sub(b, a)
            t = dot(sub(p, a), d) / dot(d, d)
            if 1e-6 < t < 1 - 1e-6 and laenge(cross(sub(p, a), d)) / laenge(d) < 1e-6:
                return True
    return False


def guter_anfang(f, ecken):
    """Rotate a face so that its first three corners give its outward normal."""
    pts = [ecken[e % 300] for e in f]
    n = aussennormale(pts)
    for r in range(len(f)):
        q = pts[r:] + pts[:r]
        pn = programmnormale(q[0], q[1], q[2])
        if laenge(pn) > 1e-6 and dot(pn, n) / (laenge(pn) * laenge(n)) > 0.999:
            return f[r:] + f[:r]
    raise ValueError("face without a proper corner")


def zahl(v):
    if v in (W2, W4):
        return repr(v)
    v = round(v, 9)
    if v == int(v):
        return str(int(v))
    return format(v, '.9f').rstrip('0')


def umbrechen(anfang, teile, ende, breite=97):
    """Comma-separated items in lines of at most `breite` characters."""
    zeilen = []
    zeile = anfang
    einzug = " " * len(anfang)
    for i, t in enumerate(teile):
        stueck = t + (", " if i + 1 < len(teile) else "")
        if len(zeile) + len(stueck.rstrip()) > breite and zeile.strip() not in ("", anfang.strip()):
            zeilen.append(zeile.rstrip())
            zeile = einzug
        zeile += stueck
    zeilen.append(zeile.rstrip() + ende)
    return zeilen


def cpp(gruppen):
    out = []
    out.append("// The plans of the shaped stones (every entry that is not a plain cuboid).")
    out.append("// Generated by tools/katalog-formen.py from the shape descriptions there;")
    out.append("// change those and run it again instead of editing this file.")
    out.append('#include "catalog/katalog.h"')
    out.append("")
    out.append("namespace q3d {")
    out.append("")
    out.append("namespace {")
    out.append("")
    out.append("struct Glied {")
    out.append("    const char* Name;")
    out.append("    double x, y, z;")
    out.append("};")
    out.append("")
    out.append("// Members share base points, mirror steps and faces; EckListen by corner count - 3.")
    out.append("struct Form {")
    out.append("    std::vector<Glied> Glieder;")
    out.append("    Ep Pkt;")
    out.append("    int AnzSpiegel;")
    out.append("    std::array<int, 3> Achsen;")
    out.append("    std::array<Ex, 9> EckListen;")
    out.append("};")
    out.append("")
    out.append("const std::vector<Form>& Formen() {")
    out.append("    static const std::vector<Form> formen = {")
    for g in gruppen:
        for zeile in g.beschreibung.strip().splitlines():
            out.append("        // " + zeile.strip())
        for glieder, pkt, k, achsen, listen in g.eintraege():
            gl = ['{"%s", %s, %s, %s}' % (n, zahl(x), zahl(y), zahl(z)) for n, x, y, z in glieder]
            out += umbrechen("        {{", gl, "},")
            pk = ["{%s, %s, %s}" % (zahl(p[0]), zahl(p[1]), zahl(p[2])) for p in pkt]
            out += umbrechen("         {", pk, "},")
            out.append("         %d, {%d, %d, %d}," % (k, achsen[0], achsen[1], achsen[2]))
            out.append("         {{")
            for v in range(3, 12):
                eintr = [str(e) for f in listen.get(v, []) for e in f]
                ende = "}," if v < 11 else "}"
                if eintr:
                    out += umbrechen("             {", eintr, ende)
                else:
                    out.append("             {" + ende)
            out.append("         }}},")
    out.append("    };")
    out.append("    return formen;")
    out.append("}")
    out.append("")
    out.append("}  // namespace")
    out.append("")
    out.append("void FormenEintragen(std::vector<Baupln>& katalog) {")
    out.append("    for (const Form& f : Formen()) {")
    out.append("        for (const Glied& g : f.Glieder) {")
    out.append("            for (Baupln& b : katalog) {")
    out.append("                if (b.Name != g.Name) continue;")
    out.append("                b.Skala = {g.x, g.y, g.z};")
    out.append("                b.AnzPkt = static_cast<int>(f.Pkt.size());")
    out.append("                b.Pkt = f.Pkt;")
    out.append("                b.AnzSpiegel = f.AnzSpiegel;")
    out.append("                b.Achsen = f.Achsen;")
    out.append("                b.EckListen = f.EckListen;")
    out.append("                b.AnzFlaechen = 0;")
    out.append("                for (size_t v = 0; v < 9; ++v) {")
    out.append("                    b.FlaechenJeEcken[v] = static_cast<int>(f.EckListen[v].size() / (v + 3));")
    out.append("                    b.AnzFlaechen += b.FlaechenJeEcken[v];")
    out.append("                }")
    out.append("            }")
    out.append("        }")
    out.append("    }")
    out.append("}")
    out.append("")
    out.append("}  // namespace q3d")
    return "\n".join(out) + "\n"
