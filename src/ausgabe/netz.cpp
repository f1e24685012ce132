/*
 * Splits each polygon of a solid at the vertices lying on its edges, cuts the results into
 * triangles and finds the rigid motion between two vertex lists. NetzBilden first merges
 * coinciding vertices, then rebuilds the faces with those merged indices, and triangulates them
 * last, because the triangles use the split polygons. A mesh holds indices only, so NetzEcken must
 * supply the positions, with the centres in the same order in which NetzBilden numbered them.
 * Netzvorrat keeps one mesh per catalog index and falls back to a single overwritten slot for a
 * stone that does not match. LageFinden is independent of the meshes and pairs vertices purely by
 * their index.
 */
#include "ausgabe/netz.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace q3d {

namespace {

// Vertices closer than the program's tolerance for the same point are one;
// a vertex lies on an edge when it is that close to it.
constexpr double Naehe = 0.003;
// A triangle with a smaller doubled area (mm²) has three corners in a row.
constexpr double KleinsteFlaeche = 1e-6;

Punkt Minus(const Punkt& a, const Punkt& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Punktprodukt(const Punkt& a, const Punkt& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Punkt Kreuzprodukt(const Punkt& a, const Punkt& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Betrag(const Punkt& a) { return std::sqrt(Punktprodukt(a, a)); }

// Compares axis by axis, so two points count as near up to about 0.0052 apart along a diagonal.
// Nearness is not transitive, which Vertreter has to allow for.
bool Nah(const Punkt& a, const Punkt& b) {
    return std::abs(a.x - b.x) <= Naehe && std::abs(a.y - b.y) <= Naehe && std::abs(a.z - b.z) <= Naehe;
}

// The length of the cross product is twice the area: legs of 3 and 4 at a right angle give 12 for
// an area of 6.
double Flaeche2(const Punkt& a, const Punkt& b, const Punkt& c) { return Betrag(Kreuzprodukt(Minus(b, a), Minus(c, a))); }

// Per vertex the first vertex at the same place.
std::vector<int> Vertreter(const Ep& ecken) {
    std::vector<int> r(ecken.size());
    for (size_t i = 0; i < ecken.size(); ++i) {
        r[i] = static_cast<int>(i);
        // Only vertices that represent themselves are candidates, so an entry of r never points to
        // a vertex that is itself replaced. With x at 0, 0.002 and 0.004, vertex 1 goes to 0, but
        // vertex 2 is compared with 0 alone and stays its own.
        for (size_t j = 0; j < i; ++j)
            if (r[j] == static_cast<int>(j) && Nah(ecken[i], ecken[j])) {
                r[i] = static_cast<int>(j);
                break;
            }
    }
    return r;
}

// The vertices lying inside the edge a-b, ordered from a to b.
std::vector<int> AufKante(const Ep& ecken, const std::vector<int>& vertreter, int a, int b) {
    const Punkt d = Minus(ecken[static_cast<size_t>(b)], ecken[static_cast<size_t>(a)]);
    const double l = Betrag(d);
    std::vector<std::pair<double, int>> innen;
    // Also keeps the divisions by l below from meeting a zero length.
    if (l <= Naehe) return {};
    for (size_t v = 0; v < ecken.size(); ++v) {
        // A merged vertex is skipped, else the same place would enter the edge twice.
        if (vertreter[v] != static_cast<int>(v) || static_cast<int>(v) == a || static_cast<int>(v) == b) continue;
        const Punkt w = Minus(ecken[v], ecken[static_cast<size_t>(a)]);
        const double t = Punktprodukt(w, d) / l;  // distance along the edge
        // Vertices level with an end are left out, as they would create an edge shorter than the
        // tolerance.
        if (t <= Naehe || t >= l - Naehe) continue;
        // The foot of the perpendicular on the edge. For an edge from 0 to 10 along x and a vertex
        // at x = 4, t is 40 / 10 = 4 and the foot is again at 4; the vertex is on the edge if it
        // is near that foot.
        const Punkt fuss{ecken[static_cast<size_t>(a)].x + d.x * t / l, ecken[static_cast<size_t>(a)].y + d.y * t / l,
                         ecken[static_cast<size_t>(a)].z + d.z * t / l};
        if (Nah(fuss, ecken[v])) innen.push_back({t, static_cast<int>(v)});
    }
    std::sort(innen.begin(), innen.end());
    std::vector<int> r;
    for (const auto& [t, v] : innen) r.push_back(v);
    return r;
}

// A fan from corner `spitze` whose triangles all have an area, or none.
bool Faecher(const Ep& ecken, const std::vector<int>& f, size_t spitze, std::vector<std::array<int, 3>>& dreiecke) {
    // A polygon of n corners gives n - 2 triangles in its own direction of turning: with four
    // corners and spitze 1 they are (f1, f2, f3) and (f1, f3, f0). The result goes to dreiecke
    // only when the whole fan succeeds.
    const size_t n = f.size();
    std::vector<std::array<int, 3>> r;
    for (size_t k = 1; k + 1 < n; ++k) {
        const int a = f[spitze], b = f[(spitze + k) % n], c = f[(spitze + k + 1) % n];
        if (Flaeche2(ecken[static_cast<size_t>(a)], ecken[static_cast<size_t>(b)], ecken[static_cast<size_t>(c)]) <
            KleinsteFlaeche)
            return false;
        r.push_back({a, b, c});
    }
    dreiecke = std::move(r);
    return true;
}

}  // namespace

Steinnetz NetzBilden(const Ep& ecken, const std::vector<Ex>& flaechen) {
    Steinnetz netz;
    netz.AnzEcken = static_cast<int>(ecken.size());
    const std::vector<int> vertreter = Vertreter(ecken);
    for (const Ex& gespeichert : flaechen) {
        std::vector<int> ring;
        for (const int e : gespeichert) {
            // Stored entries go through EckeVon to become vertex indices; these must lie within
            // ecken, as no range is checked.
            const int v = vertreter[static_cast<size_t>(EckeVon(e))];
            if (ring.empty() || ring.back() != v) ring.push_back(v);
        }
        while (ring.size() > 1 && ring.front() == ring.back()) ring.pop_back();
        // A face that merging has reduced to a point or a line is dropped, so positions in
        // netz.Flaechen can differ from those in flaechen.
        if (ring.size() < 3) continue;
        std::vector<int> f;
        // A ring 0, 1, 2, 3 with vertex 7 inside the edge 1-2 becomes 0, 1, 7, 2, 3. The neighbour
        // running 2-1 gains the same vertex in reverse order, so the halves pair up.
        for (size_t j = 0; j < ring.size(); ++j) {
            const int a = ring[j], b = ring[(j + 1) % ring.size()];
            f.push_back(a);
            for (const int v : AufKante(ecken, vertreter, a, b)) f.push_back(v);
        }
        netz.Flaechen.push_back(std::move(f));
    }
    for (size_t i = 0; i < netz.Flaechen.size(); ++i) {
        const std::vector<int>& f = netz.Flaechen[i];
        std::vector<std::array<int, 3>> dreiecke;
        bool gefunden = false;
        // The first corner that works wins. For 0, 7, 1, 2 with 7 between 0 and 1, corner 0 fails
        // on the flat triangle (0, 7, 1), then corner 7 gives (7, 1, 2) and (7, 2, 0).
        for (size_t spitze = 0; spitze < f.size() && !gefunden; ++spitze) gefunden = Faecher(ecken, f, spitze, dreiecke);
        if (!gefunden) {
            // The index must be taken before the push: with 8 vertices and one earlier centre it
            // is 9.
            const int mitte = netz.AnzEcken + static_cast<int>(netz.Mitten.size());
            netz.Mitten.push_back(static_cast<int>(i));
            dreiecke.clear();
            for (size_t j = 0; j < f.size(); ++j) dreiecke.push_back({mitte, f[j], f[(j + 1) % f.size()]});
        }
        // Pushed for every face, so Dreiecke[i] belongs to Flaechen[i].
        netz.Dreiecke.push_back(std::move(dreiecke));
    }
    return netz;
}

// The vertices may be those of any placed copy, but their number must equal AnzEcken, or the
// centre indices in the triangles miss. A centre is the mean of the polygon's vertices, split
// points included.
Ep NetzEcken(const Steinnetz& netz, const Ep& ecken) {
    Ep r = ecken;
    for (const int i : netz.Mitten) {
        Punkt m;
        const std::vector<int>& f = netz.Flaechen[static_cast<size_t>(i)];
        for (const int v : f) m = {m.x + ecken[static_cast<size_t>(v)].x, m.y + ecken[static_cast<size_t>(v)].y,
                                   m.z + ecken[static_cast<size_t>(v)].z};
        const double n = static_cast<double>(f.size());
        r.push_back({m.x / n, m.y / n, m.z / n});
    }
    return r;
}

// Counts directed edges. The map is sorted, so the edge reported is the lowest offending index
// pair, not the first one in face order; a lone triangle 0, 1, 2 yields "Kante 0-1 ohne
// Gegenkante".
std::string KantenFehler(const std::vector<std::vector<int>>& flaechen) {
    std::map<std::pair<int, int>, int> kanten;
    for (const auto& f : flaechen)
        for (size_t j = 0; j < f.size(); ++j) ++kanten[{f[j], f[(j + 1) % f.size()]}];
    for (const auto& [k, n] : kanten) {
        const std::string name = std::to_string(k.first) + "-" + std::to_string(k.second);
        // A count of 2 arises, for instance, when two neighbours run their common edge in the same
        // direction.
        if (n != 1) return "Kante " + name + " " + std::to_string(n) + "-mal";
        if (!kanten.count({k.second, k.first})) return "Kante " + name + " ohne Gegenkante";
    }
    return "";
}

// Compares the vertex count and the face lists, not positions. A reference to a stone's own mesh
// holds its content only until the next call that needs the fallback, while one to a type's mesh
// lasts as long as this object.
const Steinnetz& Netzvorrat::Netz(const Stn& stein) {
    const Typ& typ = TypVon(stein);
    // A damaged file may give a stone the name of a type it is no copy of.
    if (typ.Netz.AnzEcken == static_cast<int>(stein.Ecken.size()) && typ.Stein.Flaechen == stein.Flaechen)
        return typ.Netz;
    eigenes_ = NetzBilden(stein.Ecken, stein.Flaechen);
    return eigenes_;
}

const Netzvorrat::Typ& Netzvorrat::TypVon(const Stn& stein) {
    const int index = KatalogIndex(stein.Name);
    auto it = typen_.find(index);
    if (it == typen_.end()) {
        Stn s = SteinErzeugen(index, 0);
        // Must come before the emplace, which moves s away. References into the map stay valid
        // when further types are added.
        Steinnetz n = NetzBilden(s.Ecken, s.Flaechen);
        it = typen_.emplace(index, Typ{std::move(s), std::move(n)}).first;
    }
    return it->second;
}

// Equal lists say nothing about where the vertices lie; LageFinden tests that.
bool Netzvorrat::IstKopie(const Stn& stein) {
    const Typ& typ = TypVon(stein);
    return typ.Stein.Ecken.size() == stein.Ecken.size() && typ.Stein.Flaechen == stein.Flaechen;
}

bool LageFinden(const Ep& typ, const Ep& gesetzt, Lage3& lage) {
    // Three points always lie in one plane, which would leave tt without an inverse.
    if (typ.size() != gesetzt.size() || typ.size() < 4) return false;
    const double n = static_cast<double>(typ.size());
    Punkt ct, cg;
    for (size_t i = 0; i < typ.size(); ++i) {
        ct = {ct.x + typ[i].x / n, ct.y + typ[i].y / n, ct.z + typ[i].z / n};
        cg = {cg.x + gesetzt[i].x / n, cg.y + gesetzt[i].y / n, cg.z + gesetzt[i].z / n};
    }
    // Least squares: R = (sum g t^T) (sum t t^T)^-1 over the centred vertices.
    std::array<double, 9> tt{}, gt{};
    for (size_t i = 0; i < typ.size(); ++i) {
        const Punkt t = Minus(typ[i], ct), g = Minus(gesetzt[i], cg);
        const double tv[3] = {t.x, t.y, t.z}, gv[3] = {g.x, g.y, g.z};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                tt[static_cast<size_t>(r * 3 + c)] += tv[r] * tv[c];
                gt[static_cast<size_t>(r * 3 + c)] += gv[r] * tv[c];
            }
    }
    const auto inverse = [](const std::array<double, 9>& m, std::array<double, 9>& inv) {
        const double d = Det3(m);
        // For the matrix tt this rejects a flat set of vertices, which does not determine a motion
        // out of its plane.
        if (std::abs(d) < 1e-12) return false;
        inv = {(m[4] * m[8] - m[5] * m[7]) / d, (m[2] * m[7] - m[1] * m[8]) / d, (m[1] * m[5] - m[2] * m[4]) / d,
               (m[5] * m[6] - m[3] * m[8]) / d, (m[0] * m[8] - m[2] * m[6]) / d, (m[2] * m[3] - m[0] * m[5]) / d,
               (m[3] * m[7] - m[4] * m[6]) / d, (m[1] * m[6] - m[0] * m[7]) / d, (m[0] * m[4] - m[1] * m[3]) / d};
        return true;
    };
    const auto mal = [](const std::array<double, 9>& a, const std::array<double, 9>& b) {
        std::array<double, 9> r{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k) r[static_cast<size_t>(i * 3 + j)] += a[static_cast<size_t>(i * 3 + k)] * b[static_cast<size_t>(k * 3 + j)];
        return r;
    };
    std::array<double, 9> inv{}, r{};
    if (!inverse(tt, inv)) return false;
    r = mal(gt, inv);
    // The nearest rotation (the rounding of placed vertices to 0.001 mm
    // leaves the matrix a little off): R <- (R + R^-T) / 2 converges to it.
    for (int schritt = 0; schritt < 8; ++schritt) {
        // The inverse is complete before r is overwritten, and is read transposed. A stretch of
        // 1.002 along an axis becomes (1.002 + 0.998004) / 2, about 1.000002, after one step.
        std::array<double, 9> ri{};
        if (!inverse(r, ri)) return false;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                r[static_cast<size_t>(i * 3 + j)] = (r[static_cast<size_t>(i * 3 + j)] + ri[static_cast<size_t>(j * 3 + i)]) / 2;
    }
    if (Det3(r) <= 0) return false;  // a mirror image is no placed copy
    // Turns by quarters stay exact: what rounding leaves beside 0 and 1
    // moves no vertex by a thousandth of a millimetre. Only a whole such
    // turn is snapped; a turn by another angle keeps every entry, as
    // snapping some of them would leave it no turn (nor det 1).
    const auto viertel = [](double x) { return std::abs(x) < 1e-5 || std::abs(std::abs(x) - 1) < 1e-5; };
    if (std::all_of(r.begin(), r.end(), viertel))
        for (double& x : r) x = std::abs(x) < 1e-5 ? 0 : x > 0 ? 1 : -1;
    // The shift that takes the turned centre of the type to the centre of the placed stone; it has
    // to use the snapped r.
    const Punkt v{cg.x - (r[0] * ct.x + r[1] * ct.y + r[2] * ct.z), cg.y - (r[3] * ct.x + r[4] * ct.y + r[5] * ct.z),
                  cg.z - (r[6] * ct.x + r[7] * ct.y + r[8] * ct.z)};
    // The fit gives a rotation even for a stone of another size or shape, so each vertex is
    // checked against its partner. Until this succeeds lage is untouched.
    for (size_t i = 0; i < typ.size(); ++i) {
        const Punkt& t = typ[i];
        const Punkt p{r[0] * t.x + r[1] * t.y + r[2] * t.z + v.x, r[3] * t.x + r[4] * t.y + r[5] * t.z + v.y,
                      r[6] * t.x + r[7] * t.y + r[8] * t.z + v.z};
        if (Betrag(Minus(p, gesetzt[i])) > 0.01) return false;
    }
    lage.Drehung = r;
    lage.Versatz = v;
    return true;
}

}  // namespace q3d
