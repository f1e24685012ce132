// Placing one stone without a rebuild: the sort that only revisits what the
// new faces cover, and the redraw of only the cells of Bau that can change.
// That the redraw gives the complete picture pixel for pixel is shown on the
// Qt canvas (tests/app/teilbild_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numbers>
#include <numeric>
#include <tuple>
#include <random>

#include "sicht_hilfe.h"
#include "view/ordnung.h"

using namespace q3d;
using namespace q3d::test;

namespace {

std::vector<FolgeEintrag> FolgeVon(const Bfl& sz) {
    return {sz.Folge.begin(), sz.Folge.begin() + sz.AnzFl};
}

// A scene of n faces without geometry: depths with ties, no relations, the
// order shuffled.
void Flaechen(Bfl& sz, int n, std::mt19937& z) {
    sz.AnzFl = n;
    sz.Fl.assign(static_cast<size_t>(n), Area{});
    sz.Verdeckt.assign(static_cast<size_t>(n), Ex{});
    sz.Folge.assign(static_cast<size_t>(n), FolgeEintrag{});
    sz.Platz.assign(static_cast<size_t>(n), 0);
    std::vector<int> folge(static_cast<size_t>(n));
    std::iota(folge.begin(), folge.end(), 0);
    std::shuffle(folge.begin(), folge.end(), z);
    for (int i = 0; i < n; ++i) {
        sz.Fl[static_cast<size_t>(i)].Tiefe = std::uniform_int_distribution<int>(0, 4)(z);
        sz.Folge[static_cast<size_t>(i)] = {folge[static_cast<size_t>(i)], 0};
    }
}

// Faces n..n+k-1 appended as FlaechenOrdnen appends them.
void Anhaengen(Bfl& sz, int k, std::mt19937& z) {
    const int n = sz.AnzFl;
    sz.AnzFl = n + k;
    sz.Fl.resize(static_cast<size_t>(n + k));
    sz.Verdeckt.resize(static_cast<size_t>(n + k));
    sz.Folge.resize(static_cast<size_t>(n + k));
    sz.Platz.resize(static_cast<size_t>(n + k));
    for (int i = n; i < n + k; ++i) {
        sz.Fl[static_cast<size_t>(i)].Tiefe = std::uniform_int_distribution<int>(0, 4)(z);
        sz.Folge[static_cast<size_t>(i)] = {i, 0};
    }
}

void Relation(Bfl& sz, int vorn, int hinten, bool merken) {
    sz.Verdeckt[static_cast<size_t>(vorn)].push_back(hinten);
    if (merken) sz.NeueRelationen.push_back({hinten, vorn});
}

}  // namespace

TEST(RundenNachtragen, SameOrderAsSortingEverythingAgain) {
    std::mt19937 z(7031);
    int nachgetragen = 0, abgelehnt = 0;
    for (int fall = 0; fall < 600; ++fall) {
        SCOPED_TRACE("case " + std::to_string(fall));
        SichtUmgebung s;
        Programm& P = s.P;
        Bfl& sz = P.Sicht.SzBau;
        const int n = std::uniform_int_distribution<int>(1, 40)(z);
        Flaechen(sz, n, z);
        // Old relations along a hidden order, so that the old faces hold no
        // cycle: the placement path only runs after a sort without one.
        std::vector<int> rang(static_cast<size_t>(n));
        std::iota(rang.begin(), rang.end(), 0);
        std::shuffle(rang.begin(), rang.end(), z);
        std::bernoulli_distribution alt(std::uniform_real_distribution<double>(0, 0.2)(z));
        for (int a = 0; a < n; ++a)
            for (int b = 0; b < n; ++b)
                if (rang[static_cast<size_t>(a)] < rang[static_cast<size_t>(b)] && alt(z)) Relation(sz, a, b, false);
        TopoSortieren(P, sz);
        ASSERT_EQ(sz.RundenStand, n);

        // A stone's worth of new faces, covering and covered by old ones and
        // by each other; now and then they close a cycle.
        const int k = std::uniform_int_distribution<int>(1, 6)(z);
        Anhaengen(sz, k, z);
        std::bernoulli_distribution neu(0.15), vorne(0.5);
        for (int i = n; i < n + k; ++i)
            for (int j = 0; j < i; ++j) {
                if (!neu(z)) continue;
                if (vorne(z))
                    Relation(sz, i, j, true);
                else
                    Relation(sz, j, i, true);
            }
        const std::vector<FolgeEintrag> vorher = FolgeVon(sz);

        if (!RundenNachtragen(P, sz, n)) {
            ++abgelehnt;
            EXPECT_EQ(FolgeVon(sz), vorher) << "declined without touching the order";
            EXPECT_EQ(sz.RundenStand, -1);
            continue;
        }
        ++nachgetragen;
        const std::vector<FolgeEintrag> schnell = FolgeVon(sz);
        const Ex runden(sz.Runde.begin(), sz.Runde.begin() + n + k);
        std::copy(vorher.begin(), vorher.end(), sz.Folge.begin());
        TopoSortieren(P, sz);
        ASSERT_EQ(schnell, FolgeVon(sz));
        EXPECT_EQ(runden, Ex(sz.Runde.begin(), sz.Runde.begin() + n + k));
        for (int p = 0; p < n + k; ++p) EXPECT_EQ(sz.Platz[static_cast<size_t>(sz.Folge[static_cast<size_t>(p)].Flaeche)], p);
    }
    // Both ways are taken: new relations often close a cycle here.
    EXPECT_GT(nachgetragen, 250);
    EXPECT_GT(abgelehnt, 50);
}

TEST(RundenNachtragen, NeedsTheRoundsOfACycleFreeSortOfTheOldFaces) {
    SichtUmgebung s;
    Programm& P = s.P;
    Bfl& sz = P.Sicht.SzBau;
    std::mt19937 z(5);
    Flaechen(sz, 3, z);
    for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {2, 0}}) Relation(sz, a, b, false);
    TopoSortieren(P, sz);
    EXPECT_EQ(sz.RundenStand, -1) << "the old faces hold a ring";
    Anhaengen(sz, 1, z);
    EXPECT_FALSE(RundenNachtragen(P, sz, 3));
    EXPECT_FALSE(RundenNachtragen(P, sz, 0)) << "nothing old to build on";
}

// The order for pictures of a growing building: every relation that the
// sorted order keeps is kept, a cycle's broken relation stays broken, and
// where no relation says otherwise the stones of a lower rank are drawn
// first, ties in the old drawing order.
TEST(FolgeNachRang, KeepsTheRelationsAndDrawsLowerRanksFirst) {
    std::mt19937 z(4411);
    for (int fall = 0; fall < 300; ++fall) {
        SCOPED_TRACE("case " + std::to_string(fall));
        SichtUmgebung s;
        Programm& P = s.P;
        Bfl& sz = P.Sicht.SzBau;
        const int n = std::uniform_int_distribution<int>(1, 60)(z);
        Flaechen(sz, n, z);
        const int steine = std::uniform_int_distribution<int>(1, 12)(z);
        for (int f = 0; f < n; ++f) sz.Fl[static_cast<size_t>(f)].SteinNr = std::uniform_int_distribution<int>(0, steine)(z);
        std::bernoulli_distribution verdeckt(fall % 3 == 0 ? 0 : 0.08);
        for (int a = 0; a < n; ++a)
            for (int b = 0; b < n; ++b)
                if (a != b && verdeckt(z)) Relation(sz, a, b, false);
        TopoSortieren(P, sz);
        // Ranks for some slots only: the others come last.
        std::vector<int> rang(static_cast<size_t>(steine));
        for (int& r : rang) r = std::uniform_int_distribution<int>(0, 4)(z);
        auto gemalt = [&](int f) { return n - 1 - sz.Platz[static_cast<size_t>(f)]; };  // 0: drawn first
        std::vector<int> vorher(static_cast<size_t>(n));
        for (int f = 0; f < n; ++f) vorher[static_cast<size_t>(f)] = gemalt(f);

        FolgeNachRang(sz, rang);
        std::vector<int> flaechen;
        for (int p = 0; p < n; ++p) {
            const int f = sz.Folge[static_cast<size_t>(p)].Flaeche;
            flaechen.push_back(f);
            ASSERT_EQ(sz.Platz[static_cast<size_t>(f)], p);
        }
        std::sort(flaechen.begin(), flaechen.end());
        for (int f = 0; f < n; ++f) ASSERT_EQ(flaechen[static_cast<size_t>(f)], f);
        for (int v = 0; v < n; ++v)
            for (int h : sz.Verdeckt[static_cast<size_t>(v)])
                if (vorher[static_cast<size_t>(h)] < vorher[static_cast<size_t>(v)]) {
                    EXPECT_LT(gemalt(h), gemalt(v)) << h << " lies behind " << v;
                }

        if (fall % 3 != 0) continue;
        // Without relations the drawing is by rank alone.
        auto schluessel = [&](int f) {
            const size_t slot = static_cast<size_t>(sz.Fl[static_cast<size_t>(f)].SteinNr);
            return std::pair{slot < rang.size() ? rang[slot] : 1 << 30, vorher[static_cast<size_t>(f)]};
        };
        for (int p = n - 1; p > 0; --p)
            EXPECT_LT(schluessel(sz.Folge[static_cast<size_t>(p)].Flaeche), schluessel(sz.Folge[static_cast<size_t>(p - 1)].Flaeche));
    }
}

TEST(FlaechenOrdnen, StoneByStoneGivesTheOrderOfAFullSort) {
    SichtUmgebung s;
    Programm& P = s.P;
    std::mt19937 z(99);
    std::uniform_int_distribution<int> ort(0, 3);
    for (int i = 0; i < 40; ++i) Setzen(P, i % 3 ? "1" : "4", {25.0 * ort(z), 25.0 * ort(z), 25.0 * ort(z)});
    AnsichtSetzen(P, 1.5);
    Bfl& sz = P.Sicht.SzBau;
    for (int slot = 1; slot <= P.AnzSteine; ++slot) {
        const int vorher = slot == 1 ? 0 : sz.AnzFl;
        SteinInSzene(P, slot);
        std::vector<FolgeEintrag> davor(sz.Folge.begin(), sz.Folge.begin() + vorher);
        for (int i = vorher; i < sz.AnzFl; ++i) davor.push_back({i, 0});
        FlaechenOrdnen(P, sz, vorher);
        const std::vector<FolgeEintrag> schnell = FolgeVon(sz);
        std::copy(davor.begin(), davor.end(), sz.Folge.begin());
        TopoSortieren(P, sz);
        ASSERT_EQ(schnell, FolgeVon(sz)) << "slot " << slot;
    }
}

namespace {

// Places a stone as SteinSetzen does after moving it: builds its faces,
// orders them and draws Bau in part. Returns the first new face.
int Platzieren(Programm& P, const std::string& name, Punkt d, std::uint8_t farbe = 0) {
    Setzen(P, name, d, farbe);
    const int vorher = P.Sicht.SzBau.AnzFl;
    SteinInSzene(P, P.AnzSteine);
    FlaechenOrdnen(P, P.Sicht.SzBau, vorher);
    ModellText(P);
    SzeneTeilweiseZeichnen(P, vorher);
    return vorher;
}

struct Teilweise : ::testing::Test {
    SichtUmgebung s;
    Programm& P = s.P;
    Bfl& sz = P.Sicht.SzBau;
    void SetUp() override {
        // A wall of eight cubes, drawn completely.
        for (int i = 0; i < 8; ++i) Setzen(P, "1", {25.0 * i, 0, 0});
        AnsichtSetzen(P, 1.0);
        BauNeuAufbauen(P);
        s.bau.Vergessen();
    }
    std::vector<std::vector<Bildpunkt>> Polygone() const {
        std::vector<std::vector<Bildpunkt>> r;
        for (const Zeichnung& z : s.bau.Nur(Zeichnung::Polygon)) r.push_back(z.punkte);
        return r;
    }
    std::vector<std::vector<Bildpunkt>> AlleInFolge() const {
        std::vector<std::vector<Bildpunkt>> r;
        for (int p = sz.AnzFl - 1; p >= 0; --p) r.push_back(sz.Fl[static_cast<size_t>(sz.Folge[static_cast<size_t>(p)].Flaeche)].Punkte);
        return r;
    }
    bool VollGezeichnet() const { return s.bau.ausschnitte.empty() && Polygone() == AlleInFolge(); }
};

bool Innerhalb(const Bildpunkt& q, const std::vector<Bildrechteck>& r) {
    return std::any_of(r.begin(), r.end(), [&](const Bildrechteck& b) { return q.x >= b.x1 && q.x < b.x2 && q.y >= b.y1 && q.y < b.y2; });
}

}  // namespace

TEST_F(Teilweise, APlacementDrawsOnlyTheFacesThatReachItsCells) {
    const int erste = Platzieren(P, "1", {75, 25, 0});  // on the fourth cube
    ASSERT_EQ(sz.AnzFl, erste + 3);
    ASSERT_EQ(s.bau.ausschnitte.size(), 1u);
    const std::vector<Bildrechteck>& r = s.bau.ausschnitte[0];
    EXPECT_TRUE(s.bau.ausschnitt.empty()) << "the limit is lifted afterwards";
    // The limit holds every corner of the new faces, in cells of 16 pixels.
    for (int f = erste; f < sz.AnzFl; ++f)
        for (const Bildpunkt& q : sz.Fl[static_cast<size_t>(f)].Punkte) EXPECT_TRUE(Innerhalb(q, r));
    for (const Bildrechteck& b : r) {
        EXPECT_EQ(b.x1 % 16, 0);
        EXPECT_EQ(b.y1 % 16, 0);
    }
    // Drawn: the faces in the limit, in the order of the complete drawing,
    // the new ones among them; not the cubes at the far end of the wall.
    const auto gezeichnet = Polygone();
    const auto alle = AlleInFolge();
    EXPECT_LT(gezeichnet.size(), alle.size());
    EXPECT_TRUE(std::includes(alle.begin(), alle.end(), gezeichnet.begin(), gezeichnet.end(),
                              [&](const auto& a, const auto& b) {
                                  return std::find(alle.begin(), alle.end(), a) < std::find(alle.begin(), alle.end(), b);
                              }));
    for (int f = erste; f < sz.AnzFl; ++f)
        EXPECT_NE(std::find(gezeichnet.begin(), gezeichnet.end(), sz.Fl[static_cast<size_t>(f)].Punkte), gezeichnet.end());
    for (int f : FlaechenVon(sz, 8))
        EXPECT_EQ(std::find(gezeichnet.begin(), gezeichnet.end(), sz.Fl[static_cast<size_t>(f)].Punkte), gezeichnet.end());
    // Background, title and the captions as in every drawing.
    EXPECT_EQ(s.bau.Nur(Zeichnung::Rechteck).size(), 1u);
    ASSERT_EQ(s.bau.Nur(Zeichnung::Text).size(), 1u);
    EXPECT_EQ(s.bau.Nur(Zeichnung::Text)[0].text, P.Titel);
    EXPECT_FALSE(s.model.z.empty());
}

TEST_F(Teilweise, WhatTheImageDoesNotShowAsItWasIsDrawnCompletely) {
    struct Fall {
        const char* name;
        std::function<void(Programm&)> vorher;
        Punkt ort;
        bool teilweise;
    };
    const std::vector<Fall> faelle = {
        {"nichts", [](Programm&) {}, {75, 25, 0}, true},
        {"andere_wahl", [](Programm& P) { P.AktFarbe = 2; BSteineClick(P, "6"); }, {75, 25, 0}, true},
        {"titel", [](Programm& P) { P.Titel = "Burg"; }, {75, 25, 0}, false},
        {"markiert", [](Programm& P) { P.Bauwerk[2].Zustand = Markiert; }, {75, 25, 0}, false},
        {"farbe", [](Programm& P) { P.Bauwerk[3].Stein.Farbe = 2; }, {75, 25, 0}, false},
        {"refpunkt",
         [](Programm& P) {
             P.RefPktGesetzt = true;
             P.RefPkt = P.Bauwerk[1].Stein.Ecken[0];
         },
         {75, 25, 0}, false},
        {"geloescht", [](Programm& P) { BildLoeschen(P.Sicht.SzBau); }, {75, 25, 0}, false},
        {"titel_allein", [](Programm& P) { TitelZeichnen(P); }, {75, 25, 0}, false},
        {"weiter_vorne", [](Programm&) {}, {75, 0, -25}, false},  // the building's front moves: every depth cue
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        SichtUmgebung t;
        Programm& Q = t.P;
        for (int i = 0; i < 8; ++i) Setzen(Q, "1", {25.0 * i, 0, 0});
        AnsichtSetzen(Q, 1.0);
        BauNeuAufbauen(Q);
        f.vorher(Q);
        t.bau.Vergessen();
        Platzieren(Q, "1", f.ort);
        const bool teil = !t.bau.ausschnitte.empty();
        EXPECT_EQ(teil, f.teilweise);
        if (!teil) {
            EXPECT_EQ(t.bau.Nur(Zeichnung::Polygon).size(), static_cast<size_t>(Q.Sicht.SzBau.AnzFl));
        }
    }
}

TEST_F(Teilweise, TheFirstStoneAndACanvasWithoutLimitsGetTheWholePicture) {
    SichtUmgebung t;
    Programm& Q = t.P;
    Setzen(Q, "1", {0, 0, 0});
    AnsichtSetzen(Q, 1.0);
    SteinInSzene(Q, 1);
    FlaechenOrdnen(Q, Q.Sicht.SzBau, 0);
    SzeneTeilweiseZeichnen(Q, 0);
    EXPECT_TRUE(t.bau.ausschnitte.empty());
    EXPECT_EQ(t.bau.Nur(Zeichnung::Polygon).size(), 3u);

    // A canvas that cannot limit its drawing.
    struct Unbegrenzt : AufzeichnendeLeinwand {
        using AufzeichnendeLeinwand::AufzeichnendeLeinwand;
        bool Ausschnitt(const std::vector<Bildrechteck>&) override { return false; }
    } ohne{1105, 817};
    P.io.bau = &ohne;
    P.Sicht.SzBau.Bild = &ohne;
    SzeneZeichnen(P, sz);
    ohne.Vergessen();
    Platzieren(P, "1", {75, 25, 0});
    EXPECT_EQ(ohne.Nur(Zeichnung::Polygon).size(), static_cast<size_t>(sz.AnzFl));
}

TEST_F(Teilweise, AStoneWithNoFaceInViewDrawsNothingOnBau) {
    Platzieren(P, "1", {-5000, 0, 0});  // far off to the left
    EXPECT_TRUE(s.bau.z.empty());
    EXPECT_FALSE(s.model.z.empty()) << "the captions count it";
    // The next placement builds on the picture as it still is.
    Platzieren(P, "1", {75, 25, 0});
    EXPECT_EQ(s.bau.ausschnitte.size(), 1u);
}

namespace {

// A building of many turned stones of mixed shapes: enough for the rebuild
// to share its work among threads.
void VieleSteine(Programm& P, std::mt19937& z) {
    std::uniform_int_distribution<int> ort(-24, 24), hoehe(0, 12), winkel(0, 23);
    const std::vector<std::string> namen = {"1", "4", "6", "95", "208", "179"};
    for (int k = 0; k < 1000; ++k) {
        const Punkt d{ort(z) * 12.5, hoehe(z) * 12.5, ort(z) * 12.5};
        const int slot = Setzen(P, namen[static_cast<size_t>(k) % namen.size()], d, static_cast<std::uint8_t>(k % 4));
        SBw& s = P.Bauwerk[static_cast<size_t>(slot)];
        const double w = winkel(z) * std::numbers::pi / 12;
        const Matrix m = MatMal(Verschiebung(d), MatMal(Drehmatrix(2, std::sin(w), std::cos(w)), Verschiebung({-d.x, -d.y, -d.z})));
        TrafoListe(s.Stein.Ecken, m, s.Stein.Ecken);
        s.Grenzen = GrenzenBerechnen(s.Stein.Ecken);
    }
}

}  // namespace

TEST(BauNeuAufbauen, ManyStonesGiveTheSceneThatStoneByStoneGives) {
    struct Fall {
        const char* name;
        double zoom;
        std::function<void(Programm&)> vorher;
    };
    const std::vector<Fall> faelle = {
        {"im_bild", 0.3, [](Programm&) {}},
        {"geloescht", 0.3, [](Programm& P) { for (int s = 1; s <= P.AnzSteine; s += 7) P.Bauwerk[static_cast<size_t>(s)].Zustand = Geloescht; }},
        {"am_rand", 0.5, [](Programm& P) { P.Sicht.SzBau.Matrix(0, 3) -= 300; }},  // part of it off Bau
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::mt19937 z(1234);
        SichtUmgebung a, b;
        for (SichtUmgebung* u : {&a, &b}) {
            std::mt19937 gleich = z;
            VieleSteine(u->P, gleich);
            AnsichtSetzen(u->P, f.zoom);
            f.vorher(u->P);
        }
        BauNeuAufbauen(a.P);
        BauNeuAufbauen(a.P);  // over the scene built before, as every rebuild but the first
        for (int slot = 1; slot <= b.P.AnzSteine; ++slot) {
            const int vorher = slot == 1 ? 0 : b.P.Sicht.SzBau.AnzFl;
            SteinInSzene(b.P, slot);
            FlaechenOrdnen(b.P, b.P.Sicht.SzBau, vorher);
        }
        const Bfl& x = a.P.Sicht.SzBau;
        const Bfl& y = b.P.Sicht.SzBau;
        ASSERT_EQ(x.AnzFl, y.AnzFl);
        ASSERT_GT(x.AnzFl, 5000);
        // Whether every visible face lies on Bau or some do not.
        const bool alle = std::all_of(x.Fl.begin(), x.Fl.begin() + x.AnzFl, [](const Area& a) {
            return std::all_of(a.Punkte.begin(), a.Punkte.end(), [](const Bildpunkt& q) { return q.x >= 0 && q.y >= 0 && q.x < 1105 && q.y < 817; });
        });
        EXPECT_EQ(alle, std::string(f.name) != "am_rand");
        EXPECT_EQ(x.Grenzen, y.Grenzen);
        for (int i = 0; i < x.AnzFl; ++i) {
            const Area& p = x.Fl[static_cast<size_t>(i)];
            const Area& q = y.Fl[static_cast<size_t>(i)];
            ASSERT_EQ(std::tie(p.SteinNr, p.FlaecheNr), std::tie(q.SteinNr, q.FlaecheNr)) << "face " << i;
            ASSERT_EQ(p.Punkte, q.Punkte);
            ASSERT_EQ(p.Zellen, q.Zellen);
            ASSERT_EQ(x.Verdeckt[static_cast<size_t>(i)], y.Verdeckt[static_cast<size_t>(i)]) << "face " << i;
        }
        for (size_t c = 0; c < a.P.Sicht.Raster.Zellen.size(); ++c) {
            const auto& p = a.P.Sicht.Raster.Zellen[c];
            const auto& q = b.P.Sicht.Raster.Zellen[c];
            ASSERT_EQ(p.size(), q.size());
            for (size_t k = 0; k < p.size(); ++k) ASSERT_EQ(p[k].Flaeche, q[k].Flaeche);
        }
        // The orders may differ within a round, never in the rounds.
        EXPECT_EQ(Ex(x.Runde.begin(), x.Runde.begin() + x.AnzFl), Ex(y.Runde.begin(), y.Runde.begin() + y.AnzFl));
    }
}
