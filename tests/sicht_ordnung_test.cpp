// Visibility ordering: covering relations, the sort and picking.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "sicht_hilfe.h"
#include "view/ordnung.h"

using namespace q3d;
using namespace q3d::test;

namespace {

// Depth of face a at the image point (x, y) along the direction towards the
// viewer: the larger, the nearer. The scene matrix has no x-y coupling.
double TiefeBei(const Programm& P, const Bfl& sz, const Area& a, double x, double y) {
    const Matrix& M = sz.Matrix;
    // Undoes shift and scale to get the world point with z = 0 seen at this pixel. With z = 0 the
    // depth column of the matrix drops out, so two diagonal entries are enough. At scale 6.8 a
    // pixel 68 to the right of M(0, 3) gives x = 10.
    const Punkt x0{(x - M(0, 3)) / M(0, 0), (y - M(1, 3)) / M(1, 1), 0};
    const Punkt n = Normale(a);
    // Solves n * (x0 + t * Blickrichtung) + d = 0 for t, the distance to walk from x0 towards the
    // viewer until the plane is met. The divisor is zero for a face seen edge-on, so a must face
    // the viewer.
    return -(Skalar(n, x0) + a.Ebene[3]) / Skalar(n, P.Sicht.Blickrichtung);
}

// Strictly inside the image of a, at least `rand` pixels from every edge.
bool Innen(const Area& a, double x, double y, double rand) {
    const size_t n = a.Schirm.size();
    for (size_t j = 0; j < n; ++j) {
        const Punkt& p = a.Schirm[j];
        const Punkt& q = a.Schirm[(j + 1) % n];
        // (nx, ny) points out of the face for the winding used in the scene, with image y growing
        // downwards. For an edge from (0, 0) to (68, 0) it is (0, 68), and with rand 0.5 a point
        // must have y of -0.5 or less to pass.
        const double nx = p.y - q.y, ny = q.x - p.x;
        if (nx * x + ny * y > nx * p.x + ny * p.y - rand * std::hypot(nx, ny)) return false;
    }
    return true;
}

// The painter's order is right when, wherever two faces cover the same
// pixel, the nearer one comes first in Folge.
void ReihenfolgeStimmt(const Programm& P) {
    const Bfl& sz = P.Sicht.SzBau;
    std::vector<int> platz(static_cast<size_t>(sz.AnzFl));
    // Inverts Folge, so that the position of a face can be looked up by its index while the pairs
    // are compared.
    for (int p = 0; p < sz.AnzFl; ++p) platz[static_cast<size_t>(sz.Folge[static_cast<size_t>(p)].Flaeche)] = p;
    int paare = 0;
    for (int f = 0; f < sz.AnzFl; ++f)
        for (int g = f + 1; g < sz.AnzFl; ++g) {
            const Area& a = sz.Fl[static_cast<size_t>(f)];
            const Area& b = sz.Fl[static_cast<size_t>(g)];
            auto box = [](const Area& f) {
                std::array<int, 4> r{f.Punkte[0].x, f.Punkte[0].x, f.Punkte[0].y, f.Punkte[0].y};
                for (const Bildpunkt& q : f.Punkte)
                    r = {std::min(r[0], q.x), std::max(r[1], q.x), std::min(r[2], q.y), std::max(r[3], q.y)};
                return r;
            };
            const auto ba = box(a), bb = box(b);
            // One shared pixel decides the pair: flat convex faces that do not pass through each
            // other keep the same order over their whole overlap, so both loops stop at the first
            // hit.
            bool gefunden = false;
            for (int y = std::max(ba[2], bb[2]); y <= std::min(ba[3], bb[3]) && !gefunden; ++y)
                for (int x = std::max(ba[0], bb[0]); x <= std::min(ba[1], bb[1]) && !gefunden; ++x) {
                    // The half pixel margin leaves out faces that merely share an edge, where
                    // rounding could put the pixel on either side.
                    if (!Innen(a, x, y, 0.5) || !Innen(b, x, y, 0.5)) continue;
                    gefunden = true;
                    const double ta = TiefeBei(P, sz, a, x, y), tb = TiefeBei(P, sz, b, x, y);
                    // Faces at the same depth have no right order. Since gefunden is already set,
                    // the pair is dropped for good and not counted in paare.
                    if (std::abs(ta - tb) < 1e-6) continue;
                    ++paare;
                    const bool aVorne = ta > tb;
                    EXPECT_EQ(platz[static_cast<size_t>(f)] < platz[static_cast<size_t>(g)], aVorne)
                        << "faces " << f << " (slot " << a.SteinNr << ") and " << g << " (slot " << b.SteinNr
                        << ") at " << x << "," << y;
                }
        }
    // Without a compared pair the loops above would pass without having checked anything.
    EXPECT_GT(paare, 0) << "the fixture has overlapping faces";
}

// One building for the parameterised test: name becomes the suffix of the test name, so it must be
// unique and consist of letters, digits and underscores; steine are placed in list order, filling
// the slots from 1.
struct Anordnung {
    const char* name;
    std::vector<std::pair<const char*, Punkt>> steine;
};

}  // namespace

class Ordnung : public ::testing::TestWithParam<Anordnung> {};

// Orders the same building twice, first in one rebuild and then incrementally, and holds both
// results against depths computed from the planes instead of comparing them with each other.
TEST_P(Ordnung, NearerFaceIsDrawnLaterBothByRebuildAndStoneByStone) {
    const Anordnung& an = GetParam();
    SichtUmgebung s;
    Programm& P = s.P;
    for (const auto& [name, d] : an.steine) Setzen(P, name, d);
    // The large scale gives narrow overlaps enough pixels to clear the margin that Innen asks for.
    AnsichtSetzen(P, 2.0);
    BauNeuAufbauen(P);
    ReihenfolgeStimmt(P);

    // The same building, placed stone by stone as the placement path does.
    for (int slot = 1; slot <= P.AnzSteine; ++slot) {
        // Number of faces that were in the scene before this stone, which is where FlaechenOrdnen
        // has to take up its work. At slot 1 AnzFl still holds the count of the finished rebuild,
        // 6 for two cubes, although that slot starts the scene afresh, so 0 is passed.
        const int vorher = slot == 1 ? 0 : P.Sicht.SzBau.AnzFl;
        SteinInSzene(P, slot);
        FlaechenOrdnen(P, P.Sicht.SzBau, vorher);
    }
    ReihenfolgeStimmt(P);
}

// Cubes have an edge of 25, so offsets of 25 make neighbours touch. y points up and z away from
// the viewer: the cube at z = 25 stands behind the one at 0. The cases dahinter and davor_gesetzt
// are the same two cubes placed in opposite order, which must not change who covers whom.
INSTANTIATE_TEST_SUITE_P(
    Wuerfel, Ordnung,
    ::testing::Values(
        Anordnung{"gestapelt", {{"1", {0, 0, 0}}, {"1", {0, 25, 0}}}},
        Anordnung{"nebeneinander", {{"1", {0, 0, 0}}, {"1", {25, 0, 0}}}},
        Anordnung{"dahinter", {{"1", {0, 0, 0}}, {"1", {0, 0, 25}}}},
        Anordnung{"davor_gesetzt", {{"1", {0, 0, 25}}, {"1", {0, 0, 0}}}},
        Anordnung{"treppe", {{"1", {0, 0, 0}}, {"1", {0, 25, 25}}, {"1", {25, 0, 0}}, {"1", {25, 25, 25}}}},
        Anordnung{"versetzt_dahinter",
                  {{"1", {0, 0, 0}}, {"1", {12.5, 0, 50}}, {"1", {-12.5, 25, 25}}, {"1", {0, 12.5, 75}}}},
        Anordnung{"mauer_und_balken",
                  {{"4", {0, 0, 0}}, {"4", {50, 0, 0}}, {"15", {25, 18.75, 0}}, {"21", {-25, 18.75, 25}},
                   {"1", {25, 0, 50}}, {"6", {12.5, 37.5, 25}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Ordnung, ZufaelligeWuerfelgruppen) {
    // The fixed seed repeats the same groups on each run with a given standard library. The
    // generator lives outside the loop, so the rounds draw different groups, about 12 of the 27
    // cells being filled on average.
    std::mt19937 zufall(4711);
    for (int runde = 0; runde < 4; ++runde) {
        SichtUmgebung s;
        Programm& P = s.P;
        std::bernoulli_distribution belegt(0.45);
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                for (int z = 0; z < 3; ++z)
                    if (belegt(zufall)) Setzen(P, "1", {25.0 * x, 25.0 * y, 25.0 * z});
        // ReihenfolgeStimmt demands at least one overlapping pair, which a single cube cannot
        // supply.
        if (P.AnzSteine < 2) continue;
        AnsichtSetzen(P, 1.5);
        BauNeuAufbauen(P);
        ReihenfolgeStimmt(P);
    }
}

TEST(Ordnung, OneCubeHasNoRelationsItsFacesOnlyShareEdges) {
    SichtUmgebung s;
    Setzen(s.P, "1", {0, 0, 0});
    AnsichtSetzen(s.P);
    BauNeuAufbauen(s.P);
    const Bfl& b = s.P.Sicht.SzBau;
    // Three of the six faces look towards the viewer; the others do not enter the scene.
    ASSERT_EQ(b.AnzFl, 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(b.Verdeckt[static_cast<size_t>(i)].empty());
    EXPECT_FALSE(Ueberlappen(b.Fl[0], b.Fl[1]));
    EXPECT_FALSE(Ueberlappen(b.Fl[1], b.Fl[2]));
    EXPECT_FALSE(Ueberlappen(b.Fl[0], b.Fl[2]));
}

TEST(Ordnung, StackedCubeCoversTheTopOfTheLowerOne) {
    SichtUmgebung s;
    Programm& P = s.P;
    Setzen(P, "1", {0, 0, 0});
    Setzen(P, "1", {0, 25, 0});
    AnsichtSetzen(P);
    BauNeuAufbauen(P);
    const Bfl& b = P.Sicht.SzBau;
    const int unterDeckel = FlaecheMitNormale(b, 1, {0, 1, 0});
    const int oberVorne = FlaecheMitNormale(b, 2, {0, 0, -1});
    // Verdeckt is kept at the covering face and lists the indices of the faces behind it, so the
    // lid is looked for in the list of the upper front and not the other way round.
    const Ex& verdeckt = b.Verdeckt[static_cast<size_t>(oberVorne)];
    EXPECT_NE(std::find(verdeckt.begin(), verdeckt.end(), unterDeckel), verdeckt.end());
    EXPECT_LT(PositionVon(b, oberVorne), PositionVon(b, unterDeckel));
    // Drawn back to front: the covering face's polygon comes later.
    const auto polygone = s.bau.Nur(Zeichnung::Polygon);
    // A recorded polygon carries no face index, so the face is recognised by its pixel corners;
    // the place in the recording is the time of drawing.
    auto index = [&](const Area& a) {
        for (size_t k = 0; k < polygone.size(); ++k)
            if (polygone[k].punkte == a.Punkte) return static_cast<int>(k);
        return -1;
    };
    EXPECT_GT(index(b.Fl[static_cast<size_t>(oberVorne)]), index(b.Fl[static_cast<size_t>(unterDeckel)]));
}

namespace {

// Builds one face from world corners (counter-clockwise seen from the
// viewer) into the preview scene; returns its index.
int Flaeche(Programm& P, const Ep& ecken) {
    Stn s;
    s.Name = "1";
    s.Ecken = ecken;
    // The single face names the corners in the order given, so the winding of ecken decides
    // whether it looks towards the viewer. A face turned away is not taken into the scene and
    // fails the expectation below.
    Ex f;
    for (int i = 0; i < static_cast<int>(ecken.size()); ++i) f.push_back(i);
    s.Flaechen = {f};
    // Slot 0 belongs to the preview scene and is overwritten by each call. The faces built earlier
    // stay in the scene, because SteinInSzene appends for this slot, and the old count is
    // therefore the index of the new face.
    P.Bauwerk[0].Stein = s;
    const int vorher = P.Sicht.SzModel.AnzFl;
    SteinInSzene(P, 0);
    EXPECT_EQ(P.Sicht.SzModel.AnzFl, vorher + 1) << "the face faces the viewer";
    return vorher;
}

// Preview scene that starts empty and is filled by Flaeche, for testing the face predicates one at
// a time. s is declared before P because P refers into it.
struct FlaechenSzene : ::testing::Test {
    SichtUmgebung s;
    Programm& P = s.P;
    void SetUp() override {
        // Puts the world origin at pixel (160, 150), near the middle of the 326 by 309 image,
        // since faces off the image would be dropped. The scale stays 3.4, so an edge of 20 along
        // x is 68 pixels long.
        Matrix t = Einheit;
        t(0, 3) = 160;
        t(1, 3) = 150;
        P.Sicht.SzModel.Matrix = MatMal(t, P.Sicht.Projektion);
        P.Sicht.SzModel.AnzFl = 0;
    }
    const Area& F(int i) const { return P.Sicht.SzModel.Fl[static_cast<size_t>(i)]; }
};

// A square in the plane through o spanned by u and v.
Ep Quadrat(Punkt o, Punkt u, Punkt v) { return {o, Summe(o, u), Summe(Summe(o, u), v), Summe(o, v)}; }

}  // namespace

TEST_F(FlaechenSzene, OverlappingFacesInOnePlaneTheEarlierCovers) {
    // A plane turned 30 degrees about y, so that no extremes rule decides.
    const Punkt u{20 * std::cos(0.5236), 0, -20 * std::sin(0.5236)};
    const Punkt v{0, 20, 0};
    // The second square is moved by half of u within the same plane, so the two share half their
    // area while their depths are equal everywhere.
    const int j = Flaeche(P, Quadrat({0, 0, 0}, u, v));
    const int i = Flaeche(P, Quadrat(Skaliert(u, 0.5), u, v));
    ASSERT_TRUE(Ueberlappen(F(j), F(i)));
    // seite is passed in as well as out: with all corners on the plane EineSeite does not touch
    // it, so the starting value true is what decides that the earlier face covers.
    bool seite = true;
    EXPECT_TRUE(EineSeite(F(i), F(j), seite));
    EXPECT_TRUE(seite) << "every corner on the plane leaves the side as it was";
    FlaechenOrdnen(P, P.Sicht.SzModel, 0);
    // The relation is entered on one side alone; entries in both lists would form a ring of two
    // faces.
    EXPECT_EQ(P.Sicht.SzModel.Verdeckt[static_cast<size_t>(j)], Ex{i});
    EXPECT_TRUE(P.Sicht.SzModel.Verdeckt[static_cast<size_t>(i)].empty());
}

// There is no pair to compare here, yet Folge must still be filled for the drawing.
TEST_F(FlaechenSzene, OneFaceIsOrderedAlone) {
    Flaeche(P, Quadrat({0, 0, 0}, {20, 0, 0}, {0, 20, 0}));
    FlaechenOrdnen(P, P.Sicht.SzModel, 0);
    EXPECT_EQ(P.Sicht.SzModel.Folge[0].Flaeche, 0);
    EXPECT_TRUE(P.Sicht.SzModel.Verdeckt[0].empty());
}

TEST_F(FlaechenSzene, FacesThatMeetAtACornerDoNotOverlap) {
    const int a = Flaeche(P, Quadrat({0, 0, 0}, {20, 0, 0}, {0, 20, 0}));
    const int b = Flaeche(P, Quadrat({20, 20, 0}, {20, 0, 0}, {0, 20, 0}));
    // Moved back by 1 in x and y, this square shares a patch of about 3.4 by 3.4 pixels with the
    // first, while the one at (20, 20) shares just the corner point.
    const int c = Flaeche(P, Quadrat({19, 19, 0}, {20, 0, 0}, {0, 20, 0}));
    EXPECT_FALSE(Ueberlappen(F(a), F(b)));
    EXPECT_TRUE(Ueberlappen(F(a), F(c)));
}

TEST_F(FlaechenSzene, PlaneSideParallelogramAndEdgeTests) {
    // A step of 10 in z shifts the image as much as 3.21 in x and 3.83 in y. Seen in p's plane, q
    // therefore covers 8.2 to 18.2 by 8.8 to 18.8 and r covers 1.8 to 11.8 by 1.2 to 11.2, both
    // within p's 0 to 20.
    const Punkt B = P.Sicht.Blickrichtung;
    // p faces the viewer in the plane z = 0; q lies behind it, r in front.
    const int p = Flaeche(P, Quadrat({0, 0, 0}, {20, 0, 0}, {0, 20, 0}));
    const int q = Flaeche(P, Quadrat({5, 5, 10}, {10, 0, 0}, {0, 10, 0}));
    const int r = Flaeche(P, Quadrat({5, 5, -10}, {10, 0, 0}, {0, 10, 0}));
    const int r2 = Flaeche(P, Quadrat({15, 5, -10}, {20, 0, 0}, {0, 10, 0}));  // in front, across p's edge
    bool seite = true;
    // The corners of the first face are tested against the plane of the second, and seite tells
    // whether they lie on the viewer's side.
    EXPECT_TRUE(EineSeite(F(q), F(p), seite));
    EXPECT_FALSE(seite) << "behind p's plane";
    EXPECT_TRUE(EineSeite(F(r), F(p), seite));
    EXPECT_TRUE(seite) << "on the viewer's side";
    // Here seite has the opposite sense to EineSeite: true means that the second face lies behind
    // the first.
    EXPECT_TRUE(Durchstoss(F(p), F(q), B, seite));
    EXPECT_TRUE(seite) << "q's corners are seen through p and lie behind it";
    EXPECT_TRUE(Durchstoss(F(p), F(r), B, seite));
    EXPECT_FALSE(seite);
    // A face tilted through p's plane: one side of it is behind, one in front.
    const int schraeg = Flaeche(P, Ep{{-5, 12, -10}, {25, 12, -10}, {25, 10, 10}, {-5, 10, 10}});
    // The corners have z = -10 and z = 10, on both sides of p's plane, so no single side exists
    // and the edge test has to decide. The far edge appears in p's plane at a height of 13.8 and
    // runs across the whole width of p.
    EXPECT_FALSE(EineSeite(F(schraeg), F(p), seite));
    EXPECT_TRUE(Kreuzung(F(p), F(schraeg), B)) << "the tilted face's far edge passes behind p";
    // The order of the arguments matters: the test asks whether an edge of the second face passes
    // behind the first. In p's plane r2 reaches from 11.8 to 31.8 in x, so p's edge at 20 runs
    // through it.
    EXPECT_TRUE(Kreuzung(F(r2), F(p), B)) << "p's right edge passes behind r2";
    EXPECT_FALSE(Kreuzung(F(p), F(r2), B)) << "r2's edges pass in front of p's";
    EXPECT_TRUE(Davor(F(r), F(p), B));
    EXPECT_FALSE(Davor(F(p), F(r), B));
}

namespace {

// Input of the sort without any geometry. tiefe has one value for each face, and smaller means
// nearer, the reverse of TiefeBei; folge must be a permutation of 0 to n - 1.
struct Graph {
    int n;
    std::vector<std::pair<int, int>> kanten;  // (vorn, hinten): vorn covers hinten
    std::vector<double> tiefe;
    std::vector<int> folge;  // the previous order
};

// Fills the fields of the scene that the sort works on, all sized to AnzFl, so that TopoSortieren
// can run on relations no real building has to produce.
void GraphEintragen(Bfl& sz, const Graph& g) {
    sz.AnzFl = g.n;
    sz.Fl.assign(static_cast<size_t>(g.n), Area{});
    sz.Verdeckt.assign(static_cast<size_t>(g.n), Ex{});
    sz.Folge.assign(static_cast<size_t>(g.n), FolgeEintrag{});
    sz.Platz.assign(static_cast<size_t>(g.n), 0);
    for (int i = 0; i < g.n; ++i) {
        sz.Fl[static_cast<size_t>(i)].Tiefe = g.tiefe[static_cast<size_t>(i)];
        sz.Folge[static_cast<size_t>(i)] = {g.folge[static_cast<size_t>(i)], 0};
    }
    for (auto [vorn, hinten] : g.kanten) sz.Verdeckt[static_cast<size_t>(vorn)].push_back(hinten);
}

// The sort as a round-based procedure, counting every relation again each
// round: the reference the quick sort must agree with. A cycle group takes
// every face with the lowest count, the last position included. Returns the
// round of every face and whether that round was a cycle group.
struct Runden {
    // runde is indexed by face, zyklus by round number.
    std::vector<int> runde;
    std::vector<bool> zyklus;
};
Runden NachRunden(const Graph& g) {
    const int n = g.n;
    std::vector<std::vector<int>> verdeckt(static_cast<size_t>(n));
    for (auto [vorn, hinten] : g.kanten) verdeckt[static_cast<size_t>(vorn)].push_back(hinten);
    std::vector<std::pair<int, int>> folge;  // (face, count)
    for (int f : g.folge) folge.push_back({f, 0});
    std::vector<int> platz(static_cast<size_t>(n));
    // Counts, for the faces from position start on, how many of the remaining faces cover them,
    // and sorts by that count. All positions must be known before counting begins, hence two
    // passes.
    auto zaehlen = [&](int start) {
        for (int p = start; p < n; ++p) {
            platz[static_cast<size_t>(folge[static_cast<size_t>(p)].first)] = p;
            folge[static_cast<size_t>(p)].second = 0;
        }
        for (int p = start; p < n; ++p)
            for (int h : verdeckt[static_cast<size_t>(folge[static_cast<size_t>(p)].first)])
                if (platz[static_cast<size_t>(h)] >= start) ++folge[static_cast<size_t>(platz[static_cast<size_t>(h)])].second;
        std::sort(folge.begin() + start, folge.end(), [](auto a, auto b) { return a.second < b.second; });
        // Sorting has moved the entries. A face that is placed next keeps this position as its
        // last one, and it must lie below the next start so that relations to it are no longer
        // counted.
        for (int p = start; p < n; ++p) platz[static_cast<size_t>(folge[static_cast<size_t>(p)].first)] = p;
    };
    Runden r{std::vector<int>(static_cast<size_t>(n), -1), {}};
    int p = 0, nummer = 0;
    while (p < n) {
        zaehlen(p);
        // The lowest count among the remaining faces. At 0 nothing left covers them; above 0 each
        // remaining face is covered by another one, which in a finite graph means a ring, and the
        // whole group with that count is placed together.
        const int c = folge[static_cast<size_t>(p)].second;
        while (p < n && folge[static_cast<size_t>(p)].second == c) r.runde[static_cast<size_t>(folge[static_cast<size_t>(p++)].first)] = nummer;
        r.zyklus.push_back(c > 0);
        ++nummer;
    }
    return r;
}

Graph ZufallsGraph(std::mt19937& z, bool zyklen) {
    Graph g;
    g.n = std::uniform_int_distribution<int>(1, 40)(z);
    const double dichte = std::uniform_real_distribution<double>(0.0, 0.15)(z);
    // With zyklen false the chance is 0 and edges run from the lower to the higher number, which
    // rules out rings. A turned edge closes a ring only where a path leads the other way, so
    // graphs drawn with zyklen can still be free of rings.
    std::bernoulli_distribution kante(dichte), rueck(zyklen ? 0.3 : 0.0);
    for (int a = 0; a < g.n; ++a)
        for (int b = a + 1; b < g.n; ++b)
            if (kante(z)) g.kanten.push_back(rueck(z) ? std::pair{b, a} : std::pair{a, b});
    std::uniform_int_distribution<int> tiefe(0, 5);  // ties on purpose
    for (int i = 0; i < g.n; ++i) g.tiefe.push_back(tiefe(z));
    g.folge.resize(static_cast<size_t>(g.n));
    std::iota(g.folge.begin(), g.folge.end(), 0);
    std::shuffle(g.folge.begin(), g.folge.end(), z);
    // Relabel so that the acyclic graphs are not simply sorted by index.
    std::vector<int> neu(static_cast<size_t>(g.n));
    std::iota(neu.begin(), neu.end(), 0);
    std::shuffle(neu.begin(), neu.end(), z);
    // Only the edges need new numbers, since depths and previous order were drawn at random
    // anyway.
    for (auto& [a, b] : g.kanten) a = neu[static_cast<size_t>(a)], b = neu[static_cast<size_t>(b)];
    return g;
}

}  // namespace

TEST(TopoSortieren, SameRoundsAsCountingAgainEveryRound) {
    std::mt19937 z(20120120);
    for (int k = 0; k < 400; ++k) {
        // Even k gives graphs without rings, odd k allows them.
        const Graph g = ZufallsGraph(z, k % 2 == 1);
        SCOPED_TRACE("graph " + std::to_string(k) + " with " + std::to_string(g.n) + " faces");
        SichtUmgebung s;
        Bfl& sz = s.P.Sicht.SzBau;
        GraphEintragen(sz, g);
        TopoSortieren(s.P, sz);
        const Runden r = NachRunden(g);
        std::vector<int> gesehen;
        for (int p = 0; p < g.n; ++p) gesehen.push_back(sz.Folge[static_cast<size_t>(p)].Flaeche);
        std::vector<int> sortiert = gesehen;
        // The permutation check comes first and stops the test on failure, because the faces in
        // gesehen are used as indices below.
        std::sort(sortiert.begin(), sortiert.end());
        std::vector<int> alle(static_cast<size_t>(g.n));
        std::iota(alle.begin(), alle.end(), 0);
        ASSERT_EQ(sortiert, alle) << "Folge is a permutation";
        for (int p = 1; p < g.n; ++p) {
            const int a = gesehen[static_cast<size_t>(p - 1)], b = gesehen[static_cast<size_t>(p)];
            const int ra = r.runde[static_cast<size_t>(a)], rb = r.runde[static_cast<size_t>(b)];
            // Positions within a round are free, as the reference sorts by count alone and
            // std::sort does not keep ties in order. So rounds are compared instead of places;
            // equal Tiefe in a ring group is accepted too.
            ASSERT_LE(ra, rb) << "position " << p;
            if (ra == rb && r.zyklus[static_cast<size_t>(ra)]) {
                EXPECT_LE(g.tiefe[static_cast<size_t>(a)], g.tiefe[static_cast<size_t>(b)]) << "cycle groups by Tiefe";
            }
        }
    }
}

TEST(TopoSortieren, ARingOfThreeIsPlacedTogetherNearestFirst) {
    SichtUmgebung s;
    Bfl& sz = s.P.Sicht.SzBau;
    // 3 covers the ring 0 -> 1 -> 2 -> 0, and the ring covers 4.
    GraphEintragen(sz, {5, {{0, 1}, {1, 2}, {2, 0}, {3, 0}, {1, 4}, {2, 4}}, {0, 5, 2, 9, -3}, {4, 3, 2, 1, 0}});
    TopoSortieren(s.P, sz);
    std::vector<int> folge;
    for (int p = 0; p < 5; ++p) folge.push_back(sz.Folge[static_cast<size_t>(p)].Flaeche);
    // Face 3 is uncovered and goes first. Then 0, 1 and 2 have a count of 1 each and 4 has 2, so
    // the ring is taken as a group and ordered by Tiefe 0, 2, 5 as faces 0, 2, 1. Face 4 is free
    // after that, although its Tiefe of -3 is the smallest.
    EXPECT_EQ(folge, (std::vector<int>{3, 0, 2, 1, 4}));
    EXPECT_FALSE(s.u.fortschritt.sichtbar);
    EXPECT_FALSE(s.u.fortschritt.sanduhr);
}

namespace {
// Remembers whether bar and hourglass were ever switched on; the double's own state at the end
// shows merely that they are off again.
class FortschrittProtokoll : public FortschrittDouble {
public:
    bool warSichtbar = false, warSanduhr = false;
    void Sichtbar(bool s) override {
        warSichtbar |= s;
        FortschrittDouble::Sichtbar(s);
    }
    void Sanduhr(bool a) override {
        warSanduhr |= a;
        FortschrittDouble::Sanduhr(a);
    }
};
}  // namespace

TEST(FlaechenOrdnen, TheBuildingShowsHourglassAndProgressWhileOrdering) {
    SichtUmgebung s;
    FortschrittProtokoll f;
    s.P.io.fortschritt = &f;
    for (int i = 0; i < 5; ++i) Setzen(s.P, "1", {25.0 * i, 0, 0});
    AnsichtSetzen(s.P);
    BauNeuAufbauen(s.P);
    EXPECT_TRUE(f.warSichtbar);
    EXPECT_TRUE(f.warSanduhr);
    EXPECT_FALSE(f.sichtbar);
    EXPECT_FALSE(f.sanduhr);
    EXPECT_FALSE(s.P.Form1["ProgressBar1"].Sichtbar);
    // Five cubes with three visible faces each make 15, the end value of the bar.
    EXPECT_EQ(f.maximum, 15);
    EXPECT_GE(f.schritte, 15 + 1);

    // A fresh recorder is needed, since the flags of the first one stay set once raised.
    FortschrittProtokoll vorschau;
    s.P.io.fortschritt = &vorschau;
    s.P.Form1["B1"].BeiKlick(s.P);
    EXPECT_FALSE(vorschau.warSichtbar) << "the preview is ordered without the bar";
}

TEST(VerdeckungEintragen, AFullListIsReportedOncePerOrdering) {
    SichtUmgebung s;
    Programm& P = s.P;
    Setzen(P, "6", {0, 0, 0});  // its top covers the fronts of the four cubes behind it
    for (int i = 0; i < 4; ++i) Setzen(P, "1", {-37.5 + 25 * i, 0, 25});
    AnsichtSetzen(P);
    P.Sicht.SzBau.Kapazitaet.VerdecktEintraege = 3;  // two faces per list
    BauNeuAufbauen(P);
    // Several entries do not fit, yet one message appears; the second rebuild below adds one more,
    // so the notice is re-armed for each ordering.
    EXPECT_EQ(s.u.meldungen.gezeigt, std::vector<std::string>{"Topologie-Überlauf"});
    const Bfl& b = P.Sicht.SzBau;
    for (int i = 0; i < b.AnzFl; ++i) EXPECT_LE(b.Verdeckt[static_cast<size_t>(i)].size(), 2u);
    EXPECT_EQ(b.AnzFl, 15) << "the ordering went on";
    BauNeuAufbauen(P);
    EXPECT_EQ(s.u.meldungen.gezeigt.size(), 2u);
}

TEST(FlaecheAmPunkt, FrontMostFaceAndNoneAndDeletedStones) {
    SichtUmgebung s;
    Programm& P = s.P;
    Setzen(P, "1", {0, 0, 25});  // behind
    Setzen(P, "1", {0, 0, 0});   // in front
    AnsichtSetzen(P, 2.0);
    BauNeuAufbauen(P);
    const Bfl& b = P.Sicht.SzBau;
    const Area& hintenVorne = b.Fl[static_cast<size_t>(FlaecheMitNormale(b, 1, {0, 0, -1}))];
    // The centre of the back cube's front face lies behind the front cube.
    int x = 0, y = 0;
    for (const Bildpunkt& q : hintenVorne.Punkte) x += q.x, y += q.y;
    // Mean of the four corners in whole pixels; the fraction cut off does not matter this far from
    // the edges.
    x /= 4, y /= 4;
    const int f = FlaecheAmPunkt(P, b, x, y);
    ASSERT_GE(f, 0);
    EXPECT_EQ(b.Fl[static_cast<size_t>(f)].SteinNr, 2);
    EXPECT_EQ(FlaecheAmPunkt(P, b, 3, 3), -1);
    // The faces of the stone are still in the scene, so picking has to look at Zustand and go on
    // to the next face behind.
    P.Bauwerk[2].Zustand = Geloescht;  // deleted, not yet rebuilt
    const int g = FlaecheAmPunkt(P, b, x, y);
    ASSERT_GE(g, 0);
    EXPECT_EQ(b.Fl[static_cast<size_t>(g)].SteinNr, 1);
}

TEST(PunktInFlaeche, TheBorderIsInside) {
    SichtUmgebung s;
    s.P.Form1["B1"].BeiKlick(s.P);
    // The front face of the preview's cube with its corners moved onto whole
    // pixels, keeping its winding.
    Area a = s.P.Sicht.SzModel.Fl[static_cast<size_t>(FlaecheMitNormale(s.P.Sicht.SzModel, 0, {0, 0, -1}))];
    double mx = 0, my = 0;
    for (const Punkt& q : a.Schirm) mx += q.x / 4, my += q.y / 4;
    // Each corner goes to 100 or 120 according to its side of the centre, which gives an exact
    // square of 20 pixels. Points at 100 and 120 count as inside, those at 99 and 121 do not.
    for (Punkt& q : a.Schirm) q = {q.x < mx ? 100.0 : 120.0, q.y < my ? 100.0 : 120.0, 0};
    for (auto [x, y, innen] : {std::tuple{110, 110, true}, {100, 110, true}, {120, 120, true}, {110, 100, true},
                               {121, 110, false}, {110, 99, false}, {99, 99, false}})
        EXPECT_EQ(PunktInFlaeche(a, x, y), innen) << x << "," << y;
}
