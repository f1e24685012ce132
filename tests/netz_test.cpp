// Watertight meshes: every stone as written by the exports is a closed
// 2-manifold (every directed edge once, its reverse once), without
// T-junctions, facing outwards, and its triangles cover its faces.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

#include "ausgabe/netz.h"
#include "ausgabe/obj_export.h"

namespace q3d::test {
namespace {

struct Objekt {
    std::string name;
    std::vector<Punkt> ecken;                // this object's vertices
    std::vector<std::vector<int>> flaechen;  // indices into ecken
};

// The OBJ text read back object by object.
std::vector<Objekt> ObjLesen(const std::string& text) {
    std::vector<Objekt> r;
    std::istringstream ein(text);
    std::string zeile;
    size_t basis = 1;
    while (std::getline(ein, zeile)) {
        std::istringstream z(zeile);
        std::string art;
        z >> art;
        if (art == "o") {
            if (!r.empty()) basis += r.back().ecken.size();
            r.push_back({zeile.substr(2), {}, {}});
        }
        if (art == "v") {
            Punkt p;
            z >> p.x >> p.y >> p.z;
            r.back().ecken.push_back(p);
        }
        if (art == "f") {
            std::vector<int> f;
            for (size_t i; z >> i;) f.push_back(static_cast<int>(i - basis));
            r.back().flaechen.push_back(f);
        }
    }
    return r;
}

double Abstand(const Punkt& a, const Punkt& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

// Vertices of the object inside an edge of one of its faces: the
// T-junctions, as a mesh checker finds them.
int TStellen(const Objekt& o) {
    int n = 0;
    for (const auto& f : o.flaechen)
        for (size_t j = 0; j < f.size(); ++j) {
            const Punkt& a = o.ecken[static_cast<size_t>(f[j])];
            const Punkt& b = o.ecken[static_cast<size_t>(f[(j + 1) % f.size()])];
            for (const Punkt& v : o.ecken) {
                const double ab = Abstand(a, b), av = Abstand(a, v), vb = Abstand(v, b);
                if (av > 0.01 && vb > 0.01 && av + vb - ab < 1e-7) ++n;
            }
        }
    return n;
}

Punkt Kreuz3(const Punkt& a, const Punkt& b, const Punkt& c) {
    const Punkt u{b.x - a.x, b.y - a.y, b.z - a.z}, v{c.x - a.x, c.y - a.y, c.z - a.z};
    return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}
double Punkt3(const Punkt& a, const Punkt& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Six times the enclosed volume, right-handed, counter-clockwise outside.
double Volumen6(const std::vector<Punkt>& e, const std::vector<std::array<int, 3>>& dreiecke) {
    double v = 0;
    for (const auto& d : dreiecke) v += Punkt3(e[static_cast<size_t>(d[0])], Kreuz3({}, e[static_cast<size_t>(d[1])], e[static_cast<size_t>(d[2])]));
    return v;
}

TEST(Netz, ExportedCatalogHasNoTJunctionAndEveryStoneIsClosed) {
    const auto objekte = ObjLesen(ObjText(KatalogObjekte(), "k.mtl", "Katalog"));
    ASSERT_GT(objekte.size(), 250u);
    for (const Objekt& o : objekte) {
        EXPECT_EQ(TStellen(o), 0) << o.name;
        EXPECT_EQ(KantenFehler(o.flaechen), "") << o.name;
    }
}

// The catalog as stored: the bridges and the roof stones named in the bug
// report had edges running past vertices; the meshes close them.
TEST(Netz, StoredFacesOfBridgesAndRoofStonesAreOpenTheirMeshesClosed) {
    int offen = 0;
    for (int i = 0; i < KatalogGroesse; ++i) {
        if (!PlanVorhanden(i)) continue;
        const Stn s = SteinErzeugen(i, 0);
        std::vector<std::vector<int>> roh;
        for (const Ex& f : s.Flaechen) {
            roh.emplace_back();
            for (const int e : f) roh.back().push_back(EckeVon(e));
        }
        offen += !KantenFehler(roh).empty();
        const Steinnetz netz = NetzBilden(s.Ecken, s.Flaechen);
        EXPECT_EQ(KantenFehler(netz.Flaechen), "") << Katalog()[static_cast<size_t>(i)].Name;
    }
    EXPECT_GE(offen, 58);
    for (const char* name : {"95", "170", "309", "311"}) {
        const Stn s = SteinErzeugen(KatalogIndex(name), 0);
        std::vector<std::vector<int>> roh;
        for (const Ex& f : s.Flaechen) {
            roh.emplace_back();
            for (const int e : f) roh.back().push_back(EckeVon(e));
        }
        EXPECT_NE(KantenFehler(roh), "") << name << " was open as stored";
    }
}

// Every catalog stone's triangles: each has an area, lies in its face
// turned the same way (no fold), they close the stone, and together they
// enclose the volume of the stored faces, outwards.
TEST(Netz, TrianglesOfEveryStoneCloseItFacingOutwards) {
    for (int i = 0; i < KatalogGroesse; ++i) {
        if (!PlanVorhanden(i)) continue;
        const std::string name = Katalog()[static_cast<size_t>(i)].Name;
        const Stn s = SteinErzeugen(i, 0);
        const Steinnetz netz = NetzBilden(s.Ecken, s.Flaechen);
        Ep e = NetzEcken(netz, s.Ecken);
        for (Punkt& p : e) p.z = -p.z;  // right-handed, as every export writes it
        std::vector<std::vector<int>> alle;
        std::vector<std::array<int, 3>> dreiecke;
        for (size_t f = 0; f < netz.Flaechen.size(); ++f) {
            Punkt n{};
            const auto& poly = netz.Flaechen[f];
            for (size_t j = 1; j + 1 < poly.size(); ++j) {
                const Punkt k = Kreuz3(e[static_cast<size_t>(poly[0])], e[static_cast<size_t>(poly[j])], e[static_cast<size_t>(poly[j + 1])]);
                n = {n.x + k.x, n.y + k.y, n.z + k.z};
            }
            for (const auto& d : netz.Dreiecke[f]) {
                const Punkt k = Kreuz3(e[static_cast<size_t>(d[0])], e[static_cast<size_t>(d[1])], e[static_cast<size_t>(d[2])]);
                EXPECT_GT(std::sqrt(Punkt3(k, k)), 1e-6) << name << " face " << f;
                EXPECT_GT(Punkt3(k, n), 0) << name << " face " << f << " folds";
                alle.push_back({d[0], d[1], d[2]});
                dreiecke.push_back(d);
            }
        }
        EXPECT_EQ(KantenFehler(alle), "") << name;
        const Grenzen6 g = GrenzenBerechnen(s.Ecken);
        const double v = Volumen6(e, dreiecke) / 6;
        EXPECT_GT(v, 0) << name << " faces inwards";
        EXPECT_LE(v, (g.xMax - g.xMin) * (g.yMax - g.yMin) * (g.zMax - g.zMin) * (1 + 1e-9)) << name;
    }
}

// The smallest T-junction: two cubes side by side as one solid whose top
// is two squares while bottom, front and back are one rectangle each. The
// long edges gain the middle vertices; the rectangles are fanned from a
// corner where that gives no flat triangle, else from their centre.
TEST(Netz, SplitsTheEdgesThatRunPastAVertex) {
    const Ep ecken = {{0, 0, 0},   {50, 0, 0},   {50, 25, 0},  {0, 25, 0},  {0, 0, 25},  {50, 0, 25},
                      {50, 25, 25}, {0, 25, 25}, {25, 25, 0}, {25, 25, 25}, {0, 0, 0}};
    // Clockwise seen from outside in the program's left-handed axes, as
    // the catalog stores them; the last vertex repeats the first.
    const std::vector<Ex> flaechen = {{10, 3, 2, 1}, {4, 5, 6, 7}, {0, 4, 7, 3}, {1, 2, 6, 5},
                                      {0, 1, 5, 4},  {3, 7, 9, 8}, {8, 9, 6, 2}};
    std::vector<std::vector<int>> roh;
    for (const Ex& f : flaechen) roh.emplace_back(f.begin(), f.end());
    EXPECT_NE(KantenFehler(roh), "");
    const Steinnetz netz = NetzBilden(ecken, flaechen);
    EXPECT_EQ(KantenFehler(netz.Flaechen), "");
    EXPECT_EQ(netz.Flaechen[0], (std::vector<int>{0, 3, 8, 2, 1}));  // front: vertex 10 is vertex 0
    EXPECT_EQ(netz.Flaechen[1], (std::vector<int>{4, 5, 6, 9, 7}));
    EXPECT_EQ(netz.Flaechen[4], (std::vector<int>{0, 1, 5, 4}));  // untouched
    EXPECT_TRUE(netz.Mitten.empty());  // every split face has a corner to fan from
    EXPECT_EQ(netz.Dreiecke[0].size(), 3u);
}

TEST(Netz, FaceWithTwoVerticesOnEverySideIsFannedFromItsCentre) {
    // A square of side 30 in the ground with the thirds of its sides on the
    // ring, and a pyramid of twelve triangles over it: a fan from any vertex
    // of the ring would have a triangle along a side.
    Ep ecken;
    for (int k = 0; k < 3; ++k) ecken.push_back({10.0 * k, 0, 0});
    for (int k = 0; k < 3; ++k) ecken.push_back({30, 0, 10.0 * k});
    for (int k = 0; k < 3; ++k) ecken.push_back({30 - 10.0 * k, 0, 30});
    for (int k = 0; k < 3; ++k) ecken.push_back({0, 0, 30 - 10.0 * k});
    ecken.push_back({15, 10, 15});
    std::vector<Ex> flaechen = {{0, 3, 6, 9}};
    for (int j = 0; j < 12; ++j) flaechen.push_back({j, 12, (j + 1) % 12});
    const Steinnetz netz = NetzBilden(ecken, flaechen);
    EXPECT_EQ(netz.Flaechen[0], (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    ASSERT_EQ(netz.Mitten, std::vector<int>{0});
    EXPECT_EQ(netz.Dreiecke[0].size(), 12u);
    EXPECT_EQ(netz.Dreiecke[1].size(), 1u);  // the others are triangles already
    const Ep mit = NetzEcken(netz, ecken);
    ASSERT_EQ(mit.size(), 14u);
    EXPECT_EQ(mit[13], (Punkt{15, 0, 15}));
    std::vector<std::vector<int>> alle;
    for (const auto& f : netz.Dreiecke)
        for (const auto& d : f) {
            alle.push_back({d[0], d[1], d[2]});
            EXPECT_GT(std::sqrt(Punkt3(Kreuz3(mit[static_cast<size_t>(d[0])], mit[static_cast<size_t>(d[1])], mit[static_cast<size_t>(d[2])]),
                                       Kreuz3(mit[static_cast<size_t>(d[0])], mit[static_cast<size_t>(d[1])], mit[static_cast<size_t>(d[2])]))),
                      1e-6);
        }
    EXPECT_EQ(KantenFehler(alle), "");
}

TEST(Netz, EdgeCheckNamesWhatIsWrong) {
    EXPECT_EQ(KantenFehler({{0, 1, 2}, {0, 2, 3}, {0, 3, 1}, {1, 3, 2}}), "");
    EXPECT_EQ(KantenFehler({{0, 1, 2}, {0, 2, 3}, {0, 3, 1}}), "Kante 1-2 ohne Gegenkante");
    EXPECT_EQ(KantenFehler({{0, 1, 2}, {0, 1, 3}}), "Kante 0-1 2-mal");
}

TEST(Netz, MotionOfAPlacedStoneIsFoundOrRefused) {
    const Stn typ = SteinErzeugen(KatalogIndex("95a"), 0);
    // Turned 90 degrees about y and moved, rounded as placing rounds.
    Ep gesetzt;
    for (const Punkt& p : typ.Ecken)
        gesetzt.push_back({std::round((p.z + 100) * 1000) / 1000, std::round((p.y + 12.5) * 1000) / 1000,
                           std::round((-p.x - 3.3333) * 1000) / 1000});
    Lage3 l;
    ASSERT_TRUE(LageFinden(typ.Ecken, gesetzt, l));
    EXPECT_EQ(l.Drehung, (std::array<double, 9>{0, 0, 1, 0, 1, 0, -1, 0, 0}));
    EXPECT_NEAR(l.Versatz.x, 100, 0.001);
    EXPECT_NEAR(l.Versatz.y, 12.5, 0.001);
    EXPECT_NEAR(l.Versatz.z, -3.3333, 0.001);
    Ep gespiegelt = typ.Ecken;
    for (Punkt& p : gespiegelt) p.x = -p.x;
    EXPECT_FALSE(LageFinden(typ.Ecken, gespiegelt, l));
    Ep verzogen = typ.Ecken;
    verzogen[3].y += 0.5;
    EXPECT_FALSE(LageFinden(typ.Ecken, verzogen, l));
}

}  // namespace
}  // namespace q3d::test
