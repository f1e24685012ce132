// The solids of all 270 stones as SteinErzeugen builds them: closed, outward,
// planar and convex faces, counts as in the catalog's shape-group table,
// members equal up to scale, twins mirror images of each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalog/katalog.h"
#include "fenster/hauptfenster.h"
#include "model/setzen.h"
#include "programm/bauwerk.h"
#include "support/doubles.h"

using namespace q3d;

namespace {

// The square root of one half. Roof stone 208 has legs of 25 mm and a slope of 35.36 mm; scaled by
// W2 the legs are 17.68 mm and the slope is 25 mm.
constexpr double W2 = 0.7071067811865476;
// Half of W2, which brings the slope of the same roof stone to 12.5 mm.
constexpr double W4 = 0.3535533905932738;

// A stone's name with its scale along x, y and z. The scale is compared exactly with the one in
// the catalog, so it has to be written as the same double.
struct Glied {
    const char* name;
    double x, y, z;
};

// One row of the shape-group table: members, base points, axis codes of the
// mirror steps (for a row without mirror steps: the first code, if stated),
// mirror steps, faces per corner count.
struct Zeile {
    // The first member is the one the others are measured against in the scale test, so each of
    // its scale values must differ from zero.
    std::vector<Glied> glieder;
    // Every mirror step doubles the points: 42 base points and one step give 84 vertices, 11
    // points and three steps give 88.
    int pkt;
    int spiegel;
    std::vector<int> achsen;
    // The key is the number of corners of a face, the value how many such faces the finished solid
    // has. A corner count that is left out stands for no faces of that kind, and this is tested as
    // well.
    std::map<int, int> flaechen;
    bool eigene = false;  // each member has its own base points
};

const std::vector<Zeile>& Tabelle() {
    // The table is built on the first call and kept, so references to its rows and members stay
    // valid through the tests.
    static const std::vector<Zeile> t = {
        {{{"95", 1, 1, 1}, {"97", 1, 1, 0.5}}, 42, 1, {3}, {{3, 18}, {4, 56}}},
        {{{"95a", 1, 1, 1}, {"97a", 1, 1, 0.5}}, 27, 1, {3}, {{3, 22}, {4, 37}}},
        {{{"95b", 1, 1, 1}, {"97b", 1, 1, 0.5}}, 27, 1, {7}, {{3, 22}, {4, 37}}},
        {{{"98", 1, 1, 1}, {"100", 1, 1, 0.5}}, 44, 2, {1, 3}, {{3, 17}, {4, 98}}},
        {{{"98a", 1, 1, 1}, {"100a", 1, 1, 0.5}}, 44, 2, {1, 3}, {{3, 18}, {4, 72}}},
        {{{"101", 1, 1, 1}}, 44, 1, {7}, {{3, 9}, {4, 50}}},
        {{{"101a", 1, 1, 1}, {"103a", 1, 1, 0.5}}, 44, 1, {7}, {{3, 10}, {4, 38}}},
        {{{"102", 1, 1, 1}}, 44, 1, {3}, {{3, 9}, {4, 50}}},
        {{{"102a", 1, 1, 1}, {"104a", 1, 1, 0.5}}, 44, 1, {3}, {{3, 10}, {4, 38}}},
        {{{"107", 1, 1, 0.5}}, 31, 2, {1, 3}, {{3, 54}, {4, 83}}},
        {{{"108", 1, 1, 1}, {"110", 1, 1, 0.5}, {"124", 0.5, 0.5, 0.5}, {"126", 0.5, 0.5, 0.25}},
         29, 2, {1, 3}, {{3, 20}, {4, 74}}},
        {{{"108a", 1, 1, 1}, {"110a", 1, 1, 0.5}}, 29, 2, {1, 3}, {{3, 12}, {4, 51}}},
        {{{"112", 1, 1, 1}, {"114", 1, 1, 0.5}}, 29, 1, {7}, {{3, 9}, {4, 34}}},
        {{{"112a", 1, 1, 1}, {"114a", 1, 1, 0.5}}, 29, 1, {7}, {{3, 6}, {4, 28}}},
        {{{"113", 1, 1, 1}, {"115", 1, 1, 0.5}}, 29, 1, {3}, {{3, 9}, {4, 34}}},
        {{{"113a", 1, 1, 1}, {"115a", 1, 1, 0.5}}, 29, 1, {3}, {{3, 6}, {4, 28}}},
        {{{"118", 1, 1, 0.5}}, 35, 2, {1, 3}, {{3, 36}, {4, 87}, {5, 4}}},
        {{{"122", 1, 1, 0.5}, {"123", 1, 1, 0.25}}, 25, 2, {1, 3}, {{3, 30}, {4, 65}}},
        {{{"127", 0.5, 0.5, 0.5}}, 29, 2, {1, 3}, {{3, 10}, {4, 39}}},
        {{{"130", 1, 1, 1}, {"134", 1, 1, 0.5}}, 83, 1, {3}, {{3, 26}, {4, 79}, {5, 5}}},
        {{{"131", 1, 1, 1}, {"135", 1, 1, 0.5}}, 83, 1, {7}, {{3, 26}, {4, 79}, {5, 5}}},
        {{{"136", 1, 1, 1}, {"140", 1, 1, 0.5}}, 72, 0, {1}, {{3, 20}, {4, 45}, {5, 1}}},
        {{{"137", 1, 1, 1}, {"141", 1, 1, 0.5}}, 72, 0, {5}, {{3, 20}, {4, 45}, {5, 1}}},
        {{{"142", 1, 1, 1}, {"144", 1, 1, 0.5}}, 40, 1, {3}, {{3, 18}, {4, 48}, {6, 2}}},
        {{{"145", 1, 1, 1}, {"149", 1, 1, 0.5}}, 37, 1, {7}, {{3, 16}, {4, 38}, {5, 1}}},
        {{{"146", 1, 1, 1}, {"150", 1, 1, 0.5}}, 37, 1, {3}, {{3, 16}, {4, 38}, {5, 1}}},
        {{{"153", 1, 1, 0.5}, {"154", 1, 1, 0.25}}, 30, 2, {1, 3}, {{3, 23}, {4, 70}}},
        {{{"159", 1, 1, 0.5}}, 35, 1, {7}, {{3, 12}, {4, 38}, {5, 1}}},
        {{{"160", 1, 1, 0.5}}, 35, 1, {3}, {{3, 12}, {4, 38}, {5, 1}}},
        {{{"165", 1, 1, 0.5}, {"166", 1, 1, 0.25}}, 35, 2, {1, 3}, {{3, 22}, {4, 53}, {5, 2}}},
        {{{"167", 1, 1, 0.5}, {"169", 1, 1, 0.25}}, 26, 1, {7}, {{3, 10}, {4, 28}, {5, 1}}},
        {{{"168", 1, 1, 0.5}, {"170", 1, 1, 0.25}}, 26, 1, {3}, {{3, 10}, {4, 28}, {5, 1}}},
        {{{"173", 1, 1, 0.5}, {"174", 1, 1, 0.25}}, 26, 2, {1, 3}, {{3, 16}, {4, 39}, {5, 2}}},
        {{{"179", 1, 2, 1}, {"181", 1, 1, 1}, {"186", 0.75, 1.5, 0.75}, {"188", 0.75, 1, 0.75},
          {"192", 0.5, 2, 0.5}, {"196", 0.5, 1, 0.5}, {"197", 0.5, 0.75, 0.5}, {"198", 0.5, 0.5, 0.5},
          {"199", 0.375, 1.5, 0.375}, {"200", 0.375, 1.25, 0.375}, {"202", 0.375, 1, 0.375}},
         11, 3, {1, 3, 2}, {{4, 32}, {10, 8}}},
        {{{"208", 1, 1, 1}, {"210", 1, 1, 0.5}, {"211", 1, 1, 0.25}, {"213", W2, W2, 1},
          {"214", W2, W2, 0.75}, {"215", W2, W2, 0.5}, {"216", W2, W2, 0.25}, {"218", 0.5, 0.5, 0.5},
          {"220", 0.5, 0.5, 0.25}, {"222", W4, W4, 0.5}, {"223", W4, W4, 0.375}, {"224", W4, W4, 0.25},
          {"225", 1, 0.5, 1}, {"226", 1, 0.5, 0.75}, {"227", 1, 0.5, 0.5}, {"228", 1, 0.5, 0.25}},
         3, 1, {3}, {{3, 2}, {4, 3}}},
        {{{"212", 1, 1, 1}, {"217", W2, W2, W2}, {"221", 0.5, 0.5, 0.5}, {"230", 1, 0.5, 1},
          {"231", 0.5, 0.5, 1}, {"232", 1, 0.5, 0.5}},
         5, 0, {}, {{3, 4}, {4, 1}}},
        {{{"254", 1, 1, 1}, {"255", 1, 1, 0.75}, {"256", 1, 1, 0.5}, {"257", 1, 1, 0.25}}, 4, 1, {3}, {{4, 6}}},
        {{{"259", 1, 1, 1.5}, {"260", 1, 1, 1}, {"262", 1, 1, 0.5}, {"264", 1, 1, 0.25}}, 4, 1, {3}, {{4, 6}}},
        {{{"266", 1, 1, 1.5}, {"267", 1, 1, 1}, {"269", 1, 1, 0.5}, {"270", 1, 1, 0.25}}, 4, 1, {3}, {{4, 6}}},
        {{{"272", 1, 1, 1.25}, {"273", 1, 1, 1}, {"274", 1, 1, 0.75}, {"275", 1, 1, 0.5}, {"276", 1, 1, 0.25}},
         4, 1, {3}, {{4, 6}}},
        {{{"278", 1, 1, 1}, {"279", 1, 1, 0.75}, {"280", 1, 1, 0.5}, {"281", 1, 1, 0.25}}, 4, 1, {3}, {{4, 6}}},
        {{{"265", 1, 1, 1}, {"277", 1, 1, 1}, {"282", 1, 1, 1}, {"312", 1, 1, 1}}, 8, 0, {}, {{4, 6}}, true},
        {{{"284", 1, 1, 1}}, 14, 1, {3}, {{4, 14}, {8, 4}}},
        {{{"286", 1, 1, 1}, {"288", 1, 1, 1}}, 7, 2, {3, 1}, {{4, 14}, {8, 4}}, true},
        {{{"289", 1, 1, 1}, {"290", 1, 1, 1}, {"291", 1, 1, 1}, {"292", 1, 1, 1}}, 6, 2, {3, 1},
         {{4, 11}, {11, 2}}, true},
        {{{"293", 1, 1, 1}, {"KK90", 0.8, 0.8, 0.8}}, 6, 2, {3, 1}, {{4, 11}, {11, 2}}},
        {{{"297", 1, 1, 1}, {"299", 1, 1, 1}, {"301", 1, 1, 1}}, 4, 1, {3}, {{4, 6}}, true},
        {{{"302", 1, 1, 1}}, 2, 2, {3, 1}, {{4, 6}}},
        {{{"305", 1, 1, 1}, {"307", 1, 1, 0.5}}, 4, 1, {3}, {{4, 6}}},
        {{{"309", 1, 1, 1}, {"310", 1, 1, 1}, {"311", 1, 1, 1}}, 6, 1, {3}, {{4, 7}}, true},
        {{{"316", 1, 1, 1}, {"318", 1, 1, 0.5}, {"319", 1, 1, 0.25}}, 14, 1, {3}, {{4, 14}, {8, 4}}},
        {{{"320", 1, 1, 1}}, 38, 0, {}, {{3, 2}, {4, 23}, {8, 4}}},
        {{{"321", 1, 1, 1}, {"322", 1, 1, 0.75}, {"323", 1, 1, 0.5}, {"324", 1, 1, 0.25}}, 18, 1, {3},
         {{4, 18}, {10, 4}}},
        {{{"325", 1, 1, 1}, {"326", 1, 1, 1}}, 50, 0, {}, {{3, 2}, {4, 31}, {10, 4}}, true},
        {{{"332", 1, 1, 1}, {"334", 1, 1, 0.5}, {"335", 1, 1, 0.25}}, 12, 1, {3}, {{4, 12}, {7, 4}}},
        {{{"336", 1, 1, 1}}, 32, 0, {}, {{4, 20}, {7, 4}}},
        {{{"337", 1, 1, 1}, {"339", 1, 1, 0.5}}, 12, 1, {3}, {{4, 12}, {7, 4}}},
        {{{"340", 1, 1, 1}, {"342", 1, 0.5, 1}, {"344", 1, 0.25, 1}}, 6, 1, {2}, {{4, 10}}},
        {{{"350", 1, 1, 1}, {"352", 1, 0.5, 1}, {"354", 1, 0.25, 1}}, 6, 1, {2}, {{4, 10}}},
        {{{"360", 1, 1, 1}, {"363", 1, 0.5, 1}, {"364", 1, 0.375, 1}, {"365", 1, 0.25, 1}}, 5, 1, {2},
         {{4, 5}, {5, 2}}},
        {{{"412", 1, 1, 1}, {"430", 1, 1, 1}}, 5, 1, {3}, {{4, 5}, {5, 2}}, true},
        {{{"448", 1, 1, 1}, {"450", 1, 1, 0.5}, {"451", 1, 1, 0.25}}, 13, 1, {3}, {{3, 14}, {4, 17}}},
        {{{"523", 1, 1, 0.25}, {"525", 1, 1, 0.25}}, 4, 1, {3}, {{4, 6}}, true},
        {{{"680", 1, 1, 1}}, 5, 1, {2}, {{4, 6}}},
        {{{"682", 1, 1, 1}}, 5, 1, {2}, {{3, 2}, {4, 3}}},
        {{{"683", 1, 1, 1}}, 3, 1, {2}, {{3, 2}, {4, 3}}},
        {{{"1437", 1, 1, 1}, {"1438", 1, 1, 1}}, 2, 3, {3, 1, 2}, {{4, 8}, {8, 2}}, true},
        {{{"AF44", 1, 1, 0.75}, {"AF45", 1, 1, 0.5}, {"AF46", 1, 1, 0.25}}, 4, 1, {3}, {{4, 6}}},
    };
    return t;
}

// Twins: same base points, the second with first axis code + 4.
const std::vector<std::pair<const char*, const char*>> Zwillinge = {
    {"95a", "95b"},  {"97a", "97b"},   {"102", "101"},  {"102a", "101a"}, {"104a", "103a"},
    {"113", "112"},  {"115", "114"},   {"113a", "112a"}, {"115a", "114a"}, {"130", "131"},
    {"134", "135"},  {"136", "137"},   {"140", "141"},  {"146", "145"},  {"150", "149"},
    {"160", "159"},  {"168", "167"},   {"170", "169"}};

// The name must match in full, so "95" does not find "95a". For an unknown name the test is marked
// as failed and goes on with entry 0, because a reference has to be returned.
const Baupln& Plan(const std::string& name) {
    for (const Baupln& b : Katalog())
        if (b.Name == name) return b;
    ADD_FAILURE() << "no entry " << name;
    return Katalog()[0];
}

// Unlike Plan this needs the index, which SteinErzeugen takes. An unknown name gives an empty
// stone along with the failure.
Stn Stein(const std::string& name) {
    for (int i = 0; i < KatalogGroesse; ++i)
        if (Katalog()[static_cast<size_t>(i)].Name == name) return SteinErzeugen(i, 0);
    ADD_FAILURE() << "no entry " << name;
    return {};
}

// --- plain vector arithmetic (no cleaning of small components) -------------
Punkt Sub(const Punkt& a, const Punkt& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
// The right-handed cross product: x cross y gives z. The signs in Aussennormale and Maengel rest
// on this order of the factors.
Punkt Kr(const Punkt& a, const Punkt& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Sk(const Punkt& a, const Punkt& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Lg(const Punkt& a) { return std::sqrt(Sk(a, a)); }

// A face entry holds a vertex index and an edge code together; EckeVon takes out the index.
// Entries must have been checked for their range beforehand, since nothing is checked here.
std::vector<Punkt> Ecken(const Stn& s, const Ex& f) {
    std::vector<Punkt> p;
    for (int e : f) p.push_back(s.Ecken[static_cast<size_t>(EckeVon(e))]);
    return p;
}

// Outward normal in the catalog's sense: faces run counter-clockwise seen
// from outside in a view with z away from the viewer, so the outward normal is
// minus the right-handed Newell normal (the program takes
// (p2 - p1) x (p1 - p0) from the first three corners, which agrees).
Punkt Aussennormale(const std::vector<Punkt>& p) {
    // The sum runs over all edges, so it also works where the first corners lie in a line. Its
    // length is twice the area: for the front of stone 208 with corners (0, 25), (0, 0), (25, 0)
    // at z = -12.5 it gives (0, 0, -625), pointing away from the solid.
    Punkt n{};
    for (size_t i = 0; i < p.size(); ++i) {
        const Punkt& a = p[i];
        const Punkt& b = p[(i + 1) % p.size()];
        n.x -= (a.y - b.y) * (a.z + b.z);
        n.y -= (a.z - b.z) * (a.x + b.x);
        n.z -= (a.x - b.x) * (a.y + b.y);
    }
    return n;
}

// Every problem of one solid, empty when it is sound.
std::vector<std::string> Maengel(const Stn& s) {
    // The indices are checked first, then each face by itself, then the faces among each other.
    // Faults are collected as text so that one run reports several of them.
    std::vector<std::string> m;
    auto fehler = [&](size_t f, const std::string& t) { m.push_back("face " + std::to_string(f) + ": " + t); };
    for (size_t f = 0; f < s.Flaechen.size(); ++f) {
        const Ex& fl = s.Flaechen[f];
        if (fl.size() < 3) fehler(f, "fewer than three corners");
        for (int e : fl) {
            if (e < 0 || EckeVon(e) >= static_cast<int>(s.Ecken.size())) fehler(f, "vertex out of range");
            const int k = KantencodeVon(e);
            if (k != 0 && k != 2 && k != 3) fehler(f, "edge code " + std::to_string(k));
        }
    }
    // With a bad index or too few corners the steps below would read past the end of Ecken or of
    // the face, so the geometry is only examined when this pass found nothing.
    if (!m.empty()) return m;

    for (size_t f = 0; f < s.Flaechen.size(); ++f) {
        const std::vector<Punkt> p = Ecken(s, s.Flaechen[f]);
        const Punkt n0 = Aussennormale(p);
        const double ln = Lg(n0);
        // A face without area has no direction; it is skipped here because the next line divides
        // by its length.
        if (ln < 1e-9) {
            fehler(f, "no area");
            continue;
        }
        const Punkt n{n0.x / ln, n0.y / ln, n0.z / ln};
        // The plane is laid through the mean of the corners and not through one of them, so that a
        // deviation is measured evenly for the whole face.
        Punkt mitte{};
        for (const Punkt& q : p) mitte = {mitte.x + q.x / p.size(), mitte.y + q.y / p.size(), mitte.z + q.z / p.size()};
        for (const Punkt& q : p)
            if (std::abs(Sk(Sub(q, mitte), n)) > 0.001) {
                fehler(f, "not planar within 0.001 mm");
                break;
            }
        // convex: no corner turns against the face (pictures and picking
        // treat a face as a convex polygon)
        for (size_t i = 0; i < p.size(); ++i) {
            const Punkt& a = p[(i + p.size() - 1) % p.size()];
            const Punkt& b = p[i];
            const Punkt& c = p[(i + 1) % p.size()];
            // The outward normal is the reverse of the right-handed one, so at a proper corner
            // this product is negative. For the corner (0, 0) between (0, 25) and (25, 0) it is
            // -625. Corners on a straight line give zero and are allowed, and the tolerance grows
            // with the area of the face.
            if (Sk(Kr(Sub(b, a), Sub(c, b)), n) > 1e-7 * std::max(1.0, ln)) {
                fehler(f, "not convex at corner " + std::to_string(i));
                break;
            }
        }
        // the program's normal from the first three corners
        const Punkt pn = Kr(Sub(p[2], p[1]), Sub(p[1], p[0]));
        // The length is tested first, which keeps the division from meeting zero when the three
        // corners lie in a line. The bound 0.999 on the cosine allows about 2.6 degrees between
        // the two normals.
        if (Lg(pn) < 1e-6 || Sk(pn, n) / Lg(pn) < 0.999) fehler(f, "first three corners give no outward normal");
    }

    // Closure: vertices at one place are one; each edge, split at the used
    // vertices lying on it, is covered once in each direction.
    std::vector<Punkt> orte;
    // Gives each place a number, the same one for points closer than 1e-6 mm. Vertices listed
    // twice at one place thus count as one, and edges can be matched by number.
    auto ort = [&](const Punkt& p) {
        for (size_t i = 0; i < orte.size(); ++i)
            if (Lg(Sub(p, orte[i])) < 1e-6) return static_cast<int>(i);
        orte.push_back(p);
        return static_cast<int>(orte.size() - 1);
    };
    // All faces are numbered before any edge is looked at, because an edge can be split by a
    // vertex that only a later face uses.
    std::vector<std::vector<int>> ids;
    for (const Ex& fl : s.Flaechen) {
        std::vector<int> v;
        for (int e : fl) v.push_back(ort(s.Ecken[static_cast<size_t>(EckeVon(e))]));
        ids.push_back(v);
    }
    // Counts directed pieces of edges: a piece from a to b and one from b to a have separate
    // entries.
    std::map<std::pair<int, int>, int> kanten;
    for (size_t f = 0; f < ids.size(); ++f) {
        for (size_t i = 0; i < ids[f].size(); ++i) {
            const int a = ids[f][i];
            const int b = ids[f][(i + 1) % ids[f].size()];
            if (a == b) {
                fehler(f, "repeated corner");
                continue;
            }
            const Punkt d = Sub(orte[static_cast<size_t>(b)], orte[static_cast<size_t>(a)]);
            // The points on the edge with their position along it, 0 at the start and 1 at the
            // end. A vertex c in the middle comes in at 0.5, and the edge a-b is counted as a-c
            // and c-b.
            std::vector<std::pair<double, int>> auf = {{0.0, a}, {1.0, b}};
            for (size_t j = 0; j < orte.size(); ++j) {
                if (static_cast<int>(j) == a || static_cast<int>(j) == b) continue;
                const Punkt w = Sub(orte[j], orte[static_cast<size_t>(a)]);
                const double t = Sk(w, d) / Sk(d, d);
                // The first two conditions leave out the ends, the last one measures the distance
                // from the line. Without the split, a long edge beside two short ones would look
                // open.
                if (t > 1e-9 && t < 1 - 1e-9 && Lg(Kr(w, d)) / Lg(d) < 1e-6) auf.push_back({t, static_cast<int>(j)});
            }
            // Pairs sort by position first, so neighbours in the list are neighbours on the edge.
            std::sort(auf.begin(), auf.end());
            for (size_t k = 0; k + 1 < auf.size(); ++k) ++kanten[{auf[k].second, auf[k + 1].second}];
        }
    }
    // In a closed solid with faces all running the same way, two faces share each piece and pass
    // it in opposite directions. A hole leaves the way back at 0, a face listed twice brings a
    // count to 2.
    for (const auto& [k, z] : kanten) {
        const auto zurueck = kanten.find({k.second, k.first});
        const int r = zurueck == kanten.end() ? 0 : zurueck->second;
        if (z != 1 || r != 1) {
            m.push_back("edge " + std::to_string(k.first) + "-" + std::to_string(k.second) + " covered " +
                        std::to_string(z) + " times forward, " + std::to_string(r) + " back");
            // One open piece is enough for the report, since a single missing face would otherwise
            // list each of its edges.
            break;
        }
    }

    // The face checks compare a face only with its own order of corners, and a solid turned inside
    // out as a whole still closes. Its volume, however, comes out negative. Each triangle adds a
    // tetrahedron with the origin: the front of stone 208 gives 312.5 x 12.5 / 3, about 1302.
    double vol = 0;
    for (const Ex& fl : s.Flaechen) {
        const std::vector<Punkt> p = Ecken(s, fl);
        for (size_t i = 1; i + 1 < p.size(); ++i) vol -= Sk(p[0], Kr(p[i], p[i + 1])) / 6;
    }
    if (vol <= 0) m.push_back("volume not positive");
    return m;
}

// Does p lie inside an edge of some face (a T-junction, not a corner)?
bool AufKante(const Stn& s, const Punkt& p) {
    // The edges are taken as the faces list them, without splitting. A point at an end of an edge
    // has t = 0 or 1 and does not count as lying inside it.
    for (const Ex& fl : s.Flaechen)
        for (size_t i = 0; i < fl.size(); ++i) {
            const Punkt a = s.Ecken[static_cast<size_t>(EckeVon(fl[i]))];
            const Punkt b = s.Ecken[static_cast<size_t>(EckeVon(fl[(i + 1) % fl.size()]))];
            const Punkt d = Sub(b, a), w = Sub(p, a);
            const double t = Sk(w, d) / Sk(d, d);
            if (t > 1e-6 && t < 1 - 1e-6 && Lg(Kr(w, d)) / Lg(d) < 1e-6) return true;
        }
    return false;
}

// The parameter is the index of a stone in the catalog, so every stone gets its own test and its
// own result.
class JederStein : public ::testing::TestWithParam<int> {};

TEST_P(JederStein, IsAClosedSolidWithOutwardPlanarConvexFaces) {
    const int i = GetParam();
    ASSERT_TRUE(PlanVorhanden(i));
    const Stn s = SteinErzeugen(i, 0);
    ASSERT_FALSE(s.Flaechen.empty());
    // The call to front() in the message is only evaluated when the expectation fails, and then
    // the list has at least one entry.
    const std::vector<std::string> m = Maengel(s);
    EXPECT_TRUE(m.empty()) << Katalog()[static_cast<size_t>(i)].Name << ": " << m.front()
                           << (m.size() > 1 ? " (and more)" : "");
}

TEST_P(JederStein, KeepsTheFormatsLimits) {
    const Baupln& b = Katalog()[static_cast<size_t>(GetParam())];
    EXPECT_GE(b.AnzPkt, 1);
    EXPECT_LE(b.AnzPkt, 83);
    EXPECT_EQ(static_cast<int>(b.Pkt.size()), b.AnzPkt);
    // The shift doubles the base points once for each mirror step: 83 points with one step give
    // 166 vertices, 44 points with two steps give 176.
    EXPECT_LE(b.AnzPkt << b.AnzSpiegel, 300) << "vertex indices stay below 300";
    int summe = 0;
    for (size_t v = 0; v < 9; ++v) {
        summe += b.FlaechenJeEcken[v];
        // Entry v stands for faces with v + 3 corners. The list is flat, so two triangles take six
        // numbers; it holds the faces of the finished solid, not only those of the unmirrored
        // part.
        EXPECT_EQ(b.EckListen[v].size(), static_cast<size_t>(b.FlaechenJeEcken[v]) * (v + 3));
    }
    EXPECT_EQ(summe, b.AnzFlaechen);
    EXPECT_LE(b.AnzFlaechen, 150) << "the preview holds 150 faces";
}

// A started program whose current stone is stone `index`.
struct Programmstart {
    // u has to stand before P, because members are initialised in the order of their declaration
    // and P refers to the program that u owns.
    test::Umgebung u;
    Programm& P;
    explicit Programmstart(int index) : P(*u.P) {
        // The start comes first and the stone is put into slot 0 afterwards, so that nothing done
        // at the start can replace it.
        FormActivate(P);
        P.Bauwerk[0].Stein = SteinErzeugen(index, 0);
        // The bounds are kept beside the stone and do not follow it by themselves, so they are
        // computed anew for the stone put in.
        P.Bauwerk[0].Grenzen = GrenzenBerechnen(P.Bauwerk[0].Stein.Ecken);
    }
};

TEST_P(JederStein, DefaultReferenceVertexIsARealCorner) {
    Programmstart p(GetParam());
    RefEckeStart(p.P);
    const Stn& s = p.P.Bauwerk[0].Stein;
    const int r = p.P.RefEcke;
    // Both bounds are asserted and not merely expected, since the vertex is read with this index
    // right below.
    ASSERT_GE(r, 0);
    ASSERT_LT(r, static_cast<int>(s.Ecken.size()));
    const Grenzen6& g = p.P.Bauwerk[0].Grenzen;
    const Punkt q = s.Ecken[static_cast<size_t>(r)];
    // A vertex can be in the list without any face using it; such a point is not a corner the user
    // could see.
    bool benutzt = false;
    for (const Ex& fl : s.Flaechen)
        for (int e : fl) benutzt |= EckeVon(e) == r;
    EXPECT_TRUE(benutzt) << s.Name << ": vertex " << r << " is on no face";
    EXPECT_FALSE(AufKante(s, q)) << s.Name << ": vertex " << r << " lies inside an edge";
    // either at the left front of the box or, by the fallback, on the foot
    EXPECT_TRUE((q.x == g.xMin && q.z == g.zMin) || q.y == g.yMin) << s.Name << ": vertex " << r;
}

TEST_P(JederStein, FirstThreeVerticesSpanAWideTriangle) {
    // Files keep a stone by its vertices 0, 1, 2, rounded to 0.001 mm, and
    // rebuild it by turning the catalog stone onto them: the turn is off by
    // about the rounding over the triangle's smaller measure (edge 0-1 or the
    // height of vertex 2 over it), times the stone's size. No stone may be
    // worse than the large base plates, whose triangle is a tenth of their
    // diagonal.
    const Stn s = SteinErzeugen(GetParam(), 0);
    // For stone 208 the edge 0-1 and the height over it are both 25 mm. Its box has a diagonal of
    // 43.3 mm, so the smaller measure has to reach only 3.46 mm.
    const Punkt d = Sub(s.Ecken[0], s.Ecken[1]);
    // The length of the cross product is twice the area of the triangle; divided by the edge it is
    // the distance of vertex 2 from the line through 0 and 1.
    const double hoehe = Lg(Kr(Sub(s.Ecken[2], s.Ecken[1]), d)) / Lg(d);
    const Grenzen6 g = GrenzenBerechnen(s.Ecken);
    const double diagonale = Lg({g.xMax - g.xMin, g.yMax - g.yMin, g.zMax - g.zMin});
    EXPECT_GE(std::min(Lg(d), hoehe), 0.08 * diagonale) << s.Name;
}

INSTANTIATE_TEST_SUITE_P(Katalog, JederStein, ::testing::Range(0, KatalogGroesse),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The index in the name keeps the test names apart, and the stone's
                             // name shows in the report which one failed.
                             std::string n = Katalog()[static_cast<size_t>(info.param)].Name;
                             return "Nr" + std::to_string(info.param) + "_" + n;
                         });

TEST(KatalogFormen, CountsFollowTheGroupTable) {
    std::set<std::string> gesehen;
    for (const Zeile& z : Tabelle()) {
        for (const Glied& g : z.glieder) {
            SCOPED_TRACE(g.name);
            // A set, so a stone entered twice in the table would count only once and the total of
            // 178 below would no longer come out.
            gesehen.insert(g.name);
            const Baupln& b = Plan(g.name);
            EXPECT_EQ(b.Skala, (Punkt{g.x, g.y, g.z}));
            EXPECT_EQ(b.AnzPkt, z.pkt);
            EXPECT_EQ(b.AnzSpiegel, z.spiegel);
            // Only the codes given in the row are compared; what the catalog has in the places
            // after them is left open.
            for (size_t k = 0; k < z.achsen.size(); ++k) {
                EXPECT_EQ(b.Achsen[k], z.achsen[k]) << "axis code " << k;
            }
            // Rows without mirror steps and without a stated code still have to show that the
            // stone is not the negated twin of another, which a first code above 4 would mean.
            if (z.spiegel == 0 && z.achsen.empty()) {
                EXPECT_LE(b.Achsen[0], 4) << "no whole-stone mirror";
            }
            for (int v = 3; v <= 11; ++v) {
                const auto it = z.flaechen.find(v);
                // Counts not given in the row are compared with 0, so a face with an unexpected
                // number of corners is noticed.
                EXPECT_EQ(b.FlaechenJeEcken[static_cast<size_t>(v - 3)], it == z.flaechen.end() ? 0 : it->second)
                    << v << " corners";
            }
        }
    }
    // the table and the cuboids together are the whole catalog
    int quader = 0;
    // Stones missing from the table are taken to be cuboids and must have a single base point, so
    // a forgotten shape group fails here. 178 and 92 make up the 270 stones.
    for (const Baupln& b : Katalog())
        if (!gesehen.count(b.Name)) {
            ++quader;
            EXPECT_EQ(b.AnzPkt, 1) << b.Name;
        }
    EXPECT_EQ(gesehen.size(), 178u);
    EXPECT_EQ(quader, 92);
}

TEST(KatalogFormen, MembersOfAGroupDifferOnlyInScale) {
    for (const Zeile& z : Tabelle()) {
        // Rows marked eigene have different points for each member, so scaling one into another
        // would not work, and a row with one member has nothing to compare.
        if (z.eigene || z.glieder.size() < 2) continue;
        const Glied& g0 = z.glieder[0];
        const Baupln& b0 = Plan(g0.name);
        const Stn s0 = Stein(g0.name);
        for (size_t k = 1; k < z.glieder.size(); ++k) {
            const Glied& g = z.glieder[k];
            SCOPED_TRACE(g.name);
            const Baupln& b = Plan(g.name);
            EXPECT_EQ(b.Pkt, b0.Pkt);
            EXPECT_EQ(b.AnzSpiegel, b0.AnzSpiegel);
            EXPECT_EQ(b.Achsen, b0.Achsen);
            EXPECT_EQ(b.EckListen, b0.EckListen);
            const Stn s = Stein(g.name);
            ASSERT_EQ(s.Ecken.size(), s0.Ecken.size());
            for (size_t i = 0; i < s.Ecken.size(); ++i) {
                const Punkt& p = s0.Ecken[i];
                // Dividing by the first member's scale gives the unscaled place, as that scale
                // need not be 1: from 122 at z scale 0.5 to 123 at 0.25 every z is halved.
                EXPECT_NEAR(s.Ecken[i].x, p.x / g0.x * g.x, 1e-9);
                EXPECT_NEAR(s.Ecken[i].y, p.y / g0.y * g.y, 1e-9);
                EXPECT_NEAR(s.Ecken[i].z, p.z / g0.z * g.z, 1e-9);
            }
            // The face lists are compared exactly, edge codes included, because scaling must not
            // touch them.
            EXPECT_EQ(s.Flaechen, s0.Flaechen);
        }
    }
}

// A face as the cyclic sequence of its vertices with the code of each edge,
// written from its smallest vertex so that rotations compare equal.
std::vector<std::pair<int, int>> Kreis(const Ex& f, bool umgekehrt) {
    std::vector<std::pair<int, int>> k;  // (vertex, code of the edge leaving it)
    const size_t n = f.size();
    for (size_t i = 0; i < n; ++i) {
        if (!umgekehrt) {
            k.push_back({EckeVon(f[i]), KantencodeVon(f[i])});
        } else {
            // For three corners j runs 0, 2, 1 and vor runs 2, 1, 0. A code belongs to the edge
            // after its vertex, so when the direction is turned it moves to the vertex at the
            // other end of that edge.
            const size_t j = (n - i) % n;           // vertices backwards
            const size_t vor = (j + n - 1) % n;     // the edge now leaving j was vor -> j
            k.push_back({EckeVon(f[j]), KantencodeVon(f[vor])});
        }
    }
    // A sound face has no vertex twice, so the smallest pair is unique and the starting point is
    // the same however the face was written.
    std::rotate(k.begin(), std::min_element(k.begin(), k.end()), k.end());
    return k;
}

TEST(KatalogFormen, TwinsAreMirrorImages) {
    for (const auto& [name, zwilling] : Zwillinge) {
        SCOPED_TRACE(zwilling);
        const Baupln& a = Plan(name);
        const Baupln& b = Plan(zwilling);
        EXPECT_EQ(b.Pkt, a.Pkt);
        EXPECT_EQ(b.Skala, a.Skala);
        EXPECT_EQ(b.AnzSpiegel, a.AnzSpiegel);
        // Four more on the first axis code means the same shape negated in x: 3 becomes 7, and 1
        // becomes 5 for the pair 136 and 137.
        EXPECT_EQ(b.Achsen[0], a.Achsen[0] + 4);
        const Stn s = Stein(name), t = Stein(zwilling);
        ASSERT_EQ(s.Ecken.size(), t.Ecken.size());
        for (size_t i = 0; i < s.Ecken.size(); ++i)
            EXPECT_EQ(t.Ecken[i], (Punkt{-s.Ecken[i].x, s.Ecken[i].y, s.Ecken[i].z}));
        // Multisets, because the twins may list their faces in a different order, while the number
        // of equal faces still has to agree.
        std::multiset<std::vector<std::pair<int, int>>> fa, fb;
        // Negating x turns the sense of every face. The first stone's faces are therefore read
        // backwards and the twin's forwards; only then do both run the same way.
        for (const Ex& f : s.Flaechen) fa.insert(Kreis(f, true));
        for (const Ex& f : t.Flaechen) fb.insert(Kreis(f, false));
        EXPECT_EQ(fa, fb) << "each face of the twin runs the other way round";
    }
}

TEST(KatalogFormen, RoofStoneAndCornerPyramidAreBuiltAsDecoded) {
    const Stn d = Stein("208");
    // The three base points lie at z = -12.5, and the mirror step adds the same three at 12.5 with
    // indices raised by 3.
    const Ep ecken = {{0, 25, -12.5}, {0, 0, -12.5}, {25, 0, -12.5}, {0, 25, 12.5}, {0, 0, 12.5}, {25, 0, 12.5}};
    EXPECT_EQ(d.Ecken, ecken);
    const std::vector<Ex> flaechen = {{0, 1, 2}, {3, 5, 4}, {0, 2, 5, 3}, {0, 3, 4, 1}, {1, 4, 5, 2}};
    EXPECT_EQ(d.Flaechen, flaechen);

    const Stn p = Stein("212");
    EXPECT_EQ(p.Ecken, (Ep{{0, 25, 0}, {0, 0, -25}, {25, 0, -25}, {25, 0, 0}, {0, 0, 0}}));
    // An edge code is added in steps of 300, so 902 is vertex 2 with code 3 and 900 is vertex 0
    // with code 3. Both mark the edge between 0 and 2, where two triangles meet, once from either
    // side.
    const std::vector<Ex> pf = {{0, 1, 902}, {900, 2, 3}, {0, 3, 4}, {0, 4, 1}, {4, 3, 2, 1}};
    EXPECT_EQ(p.Flaechen, pf);
}

TEST(KatalogFormen, QuarterRoundHasTheDescribedBasePoints) {
    const Baupln& b = Plan("316");
    // Three points for the corner and the ends of the arc, and eleven between those ends.
    ASSERT_EQ(b.Pkt.size(), 14u);
    EXPECT_EQ(b.Pkt[0], (Punkt{25, 0, -12.5}));
    EXPECT_EQ(b.Pkt[1], (Punkt{0, 0, -12.5}));
    EXPECT_EQ(b.Pkt[2], (Punkt{0, 25, -12.5}));
    // The arc of 90 degrees has 12 facets of 7.5 degrees each: 25 x sin 7.5 is 3.26 and 25 x cos
    // 7.5 is 24.79. The last point lies just as far from the other end, with x and y exchanged.
    EXPECT_NEAR(b.Pkt[3].x, 3.26, 0.005);
    EXPECT_NEAR(b.Pkt[3].y, 24.79, 0.005);
    EXPECT_NEAR(b.Pkt[13].x, 24.79, 0.005);
    EXPECT_NEAR(b.Pkt[13].y, 3.26, 0.005);
    for (size_t k = 3; k < 14; ++k) {
        EXPECT_NEAR(std::hypot(b.Pkt[k].x, b.Pkt[k].y), 25, 1e-6);
        EXPECT_EQ(b.Pkt[k].z, -12.5);
    }
    // the arc facets are seamed: of the 14 quadrilaterals the 12 on the arc
    // have their edges along z hidden
    const Stn s = Stein("316");
    // The two quadrilaterals left over are the flat sides of the stone, which have no edge with
    // code 3.
    int gesaeumt = 0;
    for (const Ex& f : s.Flaechen)
        if (f.size() == 4 && std::count_if(f.begin(), f.end(), [](int e) { return KantencodeVon(e) == 3; }) > 0)
            ++gesaeumt;
    EXPECT_EQ(gesaeumt, 12);
}

TEST(KatalogFormen, TwinWithoutMirrorStepIsNegatedInX) {
    const Stn a = Stein("136"), b = Stein("137");
    ASSERT_EQ(a.Ecken.size(), b.Ecken.size());
    // Without a mirror step there are no added vertices, so the negation has to show on the base
    // points themselves, index by index.
    for (size_t i = 0; i < a.Ecken.size(); ++i) EXPECT_EQ(b.Ecken[i], (Punkt{-a.Ecken[i].x, a.Ecken[i].y, a.Ecken[i].z}));
    EXPECT_NE(a.Flaechen, b.Flaechen) << "the twin carries its own face lists";
}

TEST(KatalogFormen, ColumnFacetsMeetTheSeamLines) {
    // The view draws the outline of a column where a facet edge at 10.25 % of
    // the picture's width from either side carries code 3; such an edge must
    // exist on both sides, starting at a corner of a side facet.
    const double k = 0.5 * std::cos(50 * M_PI / 180);
    for (const char* name : {"179", "181", "186", "188", "192", "196", "197", "198", "199", "200", "202"}) {
        SCOPED_TRACE(name);
        const Stn s = Stein(name);
        const Grenzen6 g = GrenzenBerechnen(s.Ecken);
        // As k is positive, the left end of the picture comes from the smallest x with the
        // smallest z, and the right end from the largest of both.
        const double xl = g.xMin + k * g.zMin, xr = g.xMax + k * g.zMax;
        const double d = xr - xl;
        for (double x : {xl + 0.1025 * d, xr - 0.1025 * d}) {
            int treffer = 0;
            for (const Ex& f : s.Flaechen) {
                if (f.size() != 4) continue;
                for (int e : f) {
                    const Punkt& p = s.Ecken[static_cast<size_t>(EckeVon(e))];
                    // The entry e holds the starting corner and the code of the edge leaving it,
                    // so place and code are tested together. A thousandth of the width is allowed
                    // as deviation.
                    if (std::abs(p.x + k * p.z - x) < 0.001 * d && KantencodeVon(e) == 3) ++treffer;
                }
            }
            // A seam is shared by two facets that run along it in opposite directions, so it can
            // be found once from each of them.
            EXPECT_GE(treffer, 2) << "seam line at " << x;
        }
    }
}

TEST(KatalogFormen, OctagonalStonesHaveNoVertexOnACornerOfTheirBox) {
    for (const char* name : {"1437", "1438"}) {
        const Stn s = Stein(name);
        const Grenzen6 g = GrenzenBerechnen(s.Ecken);
        for (const Punkt& p : s.Ecken) {
            // A corner of the box needs the extreme value in all three directions at once. The
            // comparison is exact because the bounds are taken from these same coordinates.
            const bool ecke = (p.x == g.xMin || p.x == g.xMax) && (p.y == g.yMin || p.y == g.yMax) &&
                              (p.z == g.zMin || p.z == g.zMax);
            EXPECT_FALSE(ecke) << name;
        }
    }
}

TEST(KatalogFormen, OuterMeasuresAreEighthsOfTheModule) {
    // Before scaling, so that stones stand on each other corner to corner.
    for (const Zeile& z : Tabelle())
        for (const Glied& gl : z.glieder) {
            const Stn s = Stein(gl.name);
            const Grenzen6 g = GrenzenBerechnen(s.Ecken);
            // Dividing by the scale gives back the unscaled measure: stone 210 is 12.5 mm deep at
            // scale 0.5, which makes 25 mm.
            for (double m : {(g.xMax - g.xMin) / gl.x, (g.yMax - g.yMin) / gl.y, (g.zMax - g.zMin) / gl.z}) {
                // 3.125 mm is an eighth of 25 mm, so the unscaled 25 mm sides of stone 208 give 8
                // here; any whole number passes.
                const double achtel = m / 3.125;
                EXPECT_NEAR(achtel, std::round(achtel), 1e-6) << gl.name << ": " << m << " mm";
            }
        }
}

}  // namespace
