// "Prüfen": shared volumes and resting faces of closed solids, on cuboids
// and on hand-made solids that are not convex (an arch), and the menu
// item that marks floating and overlapping stones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "model/koerper.h"
#include "model/loeschen.h"
#include "model/pruefen.h"
#include "koerper_hilfe.h"
#include "modell_hilfen.h"

using namespace q3d;
using q3d::test::Baustelle;
using q3d::test::P2;
using q3d::test::Prisma;

namespace {

// The cuboid from (x0, y0, z0) to (x1, y1, z1): the catalog's cube with its
// faces as the catalog orders them, stretched and moved.
Stn Quader(double x0, double y0, double z0, double x1, double y1, double z1) {
    Stn s = SteinErzeugen(KatalogIndex("1"), 0);
    for (Punkt& p : s.Ecken)
        p = {p.x > 0 ? x1 : x0, p.y > 0 ? y1 : y0, p.z > 0 ? z1 : z0};
    return s;
}

Stn Wuerfel(double x, double y, double z) { return Quader(x, y, z, x + 25, y + 25, z + 25); }

// An arch 75 wide, 50 high and 25 deep with an opening 25 wide and 25 high
// between its two legs; at (x, y, z).
Stn Bogen(double x = 0, double y = 0, double z = 0, bool katalogsinn = true) {
    const std::vector<P2> umriss = {{0, 0}, {25, 0}, {25, 25}, {50, 25}, {50, 0}, {75, 0}, {75, 50}, {0, 50}};
    std::vector<P2> verschoben;
    for (const P2& p : umriss) verschoben.push_back({p.x + x, p.y + y});
    return Prisma(verschoben, z, z + 25, katalogsinn);
}

// An L of two 25 mm cubes side by side and one on the left one.
Stn Winkel(double x, double y, bool katalogsinn = true) {
    return Prisma({{x, y}, {x + 50, y}, {x + 50, y + 25}, {x + 25, y + 25}, {x + 25, y + 50}, {x, y + 50}}, 0, 25,
                  katalogsinn);
}

int Anfuegen(Baustelle& b, const Stn& s) {
    EXPECT_TRUE(SteinAnfuegen(b.p, s));
    b.Slot(b.p.AnzSteine).Grenzen = GrenzenBerechnen(s.Ecken);
    VerbautPlus(b.p, s);
    return b.p.AnzSteine;
}

std::vector<int> Markierte(Baustelle& b) {
    std::vector<int> r;
    for (int i = 1; i <= b.p.AnzSteine; ++i)
        if (b.Slot(i).Zustand == Markiert) r.push_back(i);
    return r;
}

}  // namespace

TEST(Koerper, Volumes) {
    EXPECT_NEAR(Volumen(Wuerfel(0, 0, 0)), 15625, 1e-6);
    EXPECT_NEAR(Volumen(SteinErzeugen(KatalogIndex("K10x7"), 0)), 250.0 * 175 * 43.75, 1e-3);
    for (bool sinn : {true, false}) {
        EXPECT_NEAR(Volumen(Bogen(0, 0, 0, sinn)), 75.0 * 50 * 25 - 25.0 * 25 * 25, 1e-6);
        EXPECT_NEAR(Volumen(Winkel(0, 0, sinn)), 3 * 15625.0, 1e-6);
    }
}

TEST(Koerper, SharedVolumes) {
    struct Fall {
        const char* was;
        Stn a, b;
        double volumen;
    };
    const std::vector<Fall> faelle = {
        {"the same cube twice", Wuerfel(0, 0, 0), Wuerfel(0, 0, 0), 15625},
        {"cubes half over each other", Wuerfel(0, 0, 0), Wuerfel(12.5, 0, 0), 12.5 * 25 * 25},
        {"cubes shifted on all axes", Wuerfel(0, 0, 0), Wuerfel(12.5, 12.5, -12.5), 12.5 * 12.5 * 12.5},
        {"cubes side by side", Wuerfel(0, 0, 0), Wuerfel(25, 0, 0), 0},
        {"cube on cube", Wuerfel(0, 0, 0), Wuerfel(3, 25, 7), 0},
        {"cubes apart", Wuerfel(0, 0, 0), Wuerfel(40, 0, 0), 0},
        {"cube filling the arch's opening", Bogen(), Wuerfel(25, 0, 0), 0},
        {"cube in the opening, into a leg", Bogen(), Wuerfel(20, 0, 0), 5 * 25 * 25},
        {"cube in the opening, up into the arch", Bogen(), Wuerfel(25, 1, 0), 1 * 25 * 25},
        {"cube on the arch", Bogen(), Wuerfel(25, 50, 0), 0},
        {"arch in the arch", Bogen(), Bogen(), 78125},
        {"arch over the next arch's leg", Bogen(), Bogen(50, 0, 0), 25 * 50 * 25},
        {"two Ls, one in the other's notch", Winkel(0, 0), Winkel(25, 25), 0},
        {"two Ls overlapping in one cube", Winkel(0, 0), Winkel(25, 0), 15625},
        {"arch built the other way round", Bogen(0, 0, 0, false), Wuerfel(20, 0, 0), 5 * 25 * 25},
    };
    for (const Fall& f : faelle) {
        EXPECT_NEAR(Schnittvolumen(f.a, f.b), f.volumen, 1e-6) << f.was;
        EXPECT_NEAR(Schnittvolumen(f.b, f.a), f.volumen, 1e-6) << f.was << ", the other way";
    }
}

TEST(Koerper, RestingFaces) {
    struct Fall {
        const char* was;
        Stn oben, unten;
        bool liegt;
    };
    const std::vector<Fall> faelle = {
        {"cube on cube", Wuerfel(0, 25, 0), Wuerfel(0, 0, 0), true},
        {"cube on cube, 0.04 above", Wuerfel(0, 25.04, 0), Wuerfel(0, 0, 0), true},
        {"cube on cube, 0.04 sunk in", Wuerfel(0, 24.96, 0), Wuerfel(0, 0, 0), true},
        {"cube 0.1 above a cube", Wuerfel(0, 25.1, 0), Wuerfel(0, 0, 0), false},
        {"cube half over a cube's edge", Wuerfel(12.5, 25, 0), Wuerfel(0, 0, 0), true},
        {"cube touching a cube's top edge only", Wuerfel(25, 25, 0), Wuerfel(0, 0, 0), false},
        {"cube beside a cube", Wuerfel(25, 0, 0), Wuerfel(0, 0, 0), false},
        {"cube under a cube", Wuerfel(0, 0, 0), Wuerfel(0, 25, 0), false},
        {"cube on an arch's middle", Wuerfel(25, 50, 0), Bogen(), true},
        {"cube on an arch's leg, built the other way", Wuerfel(0, 50, 0), Bogen(0, 0, 0, false), true},
        {"arch on two cubes", Bogen(0, 25, 0), Wuerfel(50, 0, 0), true},
        {"arch over a cube in its opening, not touching", Bogen(0, 0.5, 0), Wuerfel(25, -24.9, 0), false},
    };
    for (const Fall& f : faelle) EXPECT_EQ(LiegtAuf(f.oben, f.unten, 0.05), f.liegt) << f.was;

    // Side faces of turned stones keep a trace of the rounding to 0.001 mm
    // in their normals; a cube at a turned cube's side still hangs there.
    for (int grad = 5; grad < 90; grad += 7) {
        const double w = grad * std::numbers::pi / 180;
        auto gedreht = [&](Stn s, double x, double y) {
            for (Punkt& p : s.Ecken) {
                const Punkt q{p.x + x, p.y + y, p.z};
                p = {std::round((q.x * std::cos(w) - q.z * std::sin(w)) * 1000) / 1000, q.y,
                     std::round((q.x * std::sin(w) + q.z * std::cos(w)) * 1000) / 1000};
            }
            return s;
        };
        const Stn links = gedreht(Wuerfel(0, 0, 0), 0, 0);
        const Stn rechts = gedreht(Wuerfel(0, 0, 0), 25, 10);
        EXPECT_FALSE(LiegtAuf(rechts, links, 0.05)) << grad << " degrees";
        EXPECT_FALSE(LiegtAuf(links, rechts, 0.05)) << grad << " degrees";
        EXPECT_TRUE(LiegtAuf(gedreht(Wuerfel(0, 0, 0), 3, 25), links, 0.05)) << grad << " degrees";
    }

    EXPECT_TRUE(StehtAufBoden(Bogen(0, 0.03, 0), 0, 0.05));
    EXPECT_FALSE(StehtAufBoden(Bogen(0, 0.07, 0), 0, 0.05));
    EXPECT_FALSE(StehtAufBoden(Wuerfel(0, 0, 0), 25, 0.05)) << "its top is no face that faces down";
}

TEST(Pruefen, MarksFloatingAndOverlappingStones) {
    Baustelle b;
    const int boden = b.Stein("1");                 // the cube at its catalog place
    const int drauf = b.Stein("1", {5, 25, 0});     // on it
    const int schwebt = b.Stein("1", {0, 60, 0});   // in the air
    const int darin = b.Stein("1", {12.5, 0, 0});   // half in the first
    const int daneben = b.Stein("1", {-25, 0, 0});  // touching its side, on the ground
    b.Slot(daneben).Zustand = Markiert;            // an old mark goes
    b.meldungen.gezeigt.clear();

    Pruefen1Click(b.p);
    const std::vector<int> soll = {boden, schwebt, darin};
    EXPECT_EQ(Markierte(b), soll);
    EXPECT_EQ(b.Slot(drauf).Zustand, Normal);
    EXPECT_EQ(b.meldungen.gezeigt, std::vector<std::string>{
                                       "1 Stein schwebt, 2 Steine überschneiden sich mit anderen. Sie sind markiert. " +
                                       std::string(SchwebtErklaerung)});
}

TEST(Pruefen, AStoneOnAnArchAndOneInItsOpening) {
    Baustelle b;
    Anfuegen(b, Bogen());
    Anfuegen(b, Wuerfel(25, 0, 0));   // in the opening, on the ground
    Anfuegen(b, Wuerfel(25, 50, 0));  // on the arch
    Anfuegen(b, Wuerfel(60, 50, 0));  // on the arch's right end, overhanging
    Pruefen1Click(b.p);
    EXPECT_TRUE(Markierte(b).empty());
    EXPECT_EQ(b.meldungen.gezeigt.back(), "Kein Stein schwebt, kein Stein überschneidet sich mit einem anderen.");
}

TEST(Pruefen, TheCatalogsBridgeWithAStoneInItsOpening) {
    // "95" spans 50 mm with an opening at the bottom; a flat "89" fits into
    // it on the ground, a cube "1" does not; a brick "4" lies on top.
    Baustelle b;
    const int bruecke = b.Stein("95");
    const int flach = b.Stein("89", {0, 1.5625, 0});
    b.Stein("4", {0, 37.5, 0});
    Pruefen1Click(b.p);
    EXPECT_TRUE(Markierte(b).empty());
    const int wuerfel = b.Stein("1", {0, 12.5, 0});  // into the bridge and onto the flat stone
    Pruefen1Click(b.p);
    EXPECT_EQ(Markierte(b), (std::vector<int>{bruecke, flach, wuerfel}));
}

TEST(Koerper, EveryCatalogStoneSharesItsWholeVolumeWithItself) {
    for (int i = 0; i < KatalogGroesse; ++i) {
        const Stn s = SteinErzeugen(i, 0);
        EXPECT_GT(Volumen(s), 0) << s.Name;
        EXPECT_NEAR(Schnittvolumen(s, s), Volumen(s), 1e-6 * Volumen(s)) << s.Name;
    }
}

TEST(Pruefen, DeletedStonesNeitherCarryNorCount) {
    Baustelle b;
    const int unten = b.Stein("1");
    const int mitte = b.Stein("1", {0, 25, 0});
    const int oben = b.Stein("1", {0, 50, 0});
    const int geloescht = b.Stein("1", {0, 50, 0});  // in the same place as the top one
    b.Slot(mitte).Zustand = Markiert;
    MarkierteLoeschen(b.p);
    b.Slot(geloescht).Zustand = Geloescht;
    Pruefen1Click(b.p);
    EXPECT_EQ(Markierte(b), std::vector<int>{oben});
    EXPECT_EQ(b.Slot(unten).Zustand, Normal);
    EXPECT_EQ(b.Slot(mitte).Zustand, Geloescht);
    EXPECT_EQ(b.meldungen.gezeigt.back(),
              "1 Stein schwebt, kein Stein überschneidet sich mit einem anderen. Sie sind markiert. " +
                  std::string(SchwebtErklaerung));
}

TEST(Pruefen, TheLowestStoneIsTheGroundWhereverItIs) {
    Baustelle b;
    b.Stein("1", {0, -300, 0});
    b.Stein("1", {100, -300, 0});
    b.Stein("1", {100, -275, 0});
    Pruefen1Click(b.p);
    EXPECT_TRUE(Markierte(b).empty());
}

TEST(Pruefen, WithoutStonesThereIsNothingToCheck) {
    Baustelle b;
    b.meldungen.gezeigt.clear();
    Pruefen1Click(b.p);
    EXPECT_EQ(b.meldungen.gezeigt, std::vector<std::string>{"Es gibt keine gebauten Steine."});
}

TEST(Pruefen, MenuItem) {
    Baustelle b;
    std::vector<std::string> bearbeiten;
    const Menueintrag* punkt = nullptr;
    for (const Menueintrag& m : b.p.Menue)
        if (m.Menue == "Bearbeiten") bearbeiten.push_back(m.Punkt), punkt = m.Punkt == "Prüfen" ? &m : punkt;
    EXPECT_EQ(bearbeiten,
              (std::vector<std::string>{"Kopieren", "Verschieben", "löschen", "alles löschen", "undo",
                                        "Vorgang zurücknehmen", "Wiederholen", "Prüfen",
                                        "Standfestigkeit …"}));
    ASSERT_TRUE(punkt && punkt->Aktion);
    b.Stein("1", {0, 40, 0});
    b.Stein("1");
    punkt->Aktion(b.p);
    EXPECT_EQ(Markierte(b), std::vector<int>{1});
}

TEST(Pruefen, FloatingMeansNoChainOfRestingFacesDownToTheGround) {
    struct Fall {
        const char* was;
        std::vector<Punkt> wuerfel;  // offsets of cubes "1"
        std::vector<int> schwebend;  // their indices
    };
    const std::vector<Fall> faelle = {
        {"a cube on the ground and a tower of three in the air",
         {{0, 0, 0}, {100, 40, 0}, {100, 65, 0}, {100, 90, 0}},
         {1, 2, 3}},
        {"a tower of three on the ground", {{0, 0, 0}, {0, 25, 0}, {5, 50, 0}}, {}},
        {"a cube resting 0.04 mm above another", {{0, 0, 0}, {0, 25.04, 0}}, {}},
        {"a cube 0.06 mm above another", {{0, 0, 0}, {0, 25.06, 0}}, {1}},
        {"a cube hanging at the side of a tower", {{0, 0, 0}, {0, 25, 0}, {25, 25, 0}}, {2}},
    };
    for (const Fall& f : faelle) {
        Baustelle b;
        std::vector<int> slots, soll;
        for (const Punkt& d : f.wuerfel) slots.push_back(b.Stein("1", d));
        for (int i : f.schwebend) soll.push_back(slots[static_cast<size_t>(i)]);
        const Pruefbefund befund = BauwerkPruefen(b.p);
        EXPECT_EQ(befund.Schwebend, soll) << f.was;
        EXPECT_TRUE(befund.Ueberschneidend.empty()) << f.was;
    }
}

TEST(Pruefen, TurnedStonesFaceToFaceTouchWithoutOverlapping) {
    // A row of ten cubes turned by 30 degrees, face to face, rounded to
    // 0.001 mm as placing does; the rounding of turned stones leaves
    // neighbours a trace of shared volume (here each one 0.0003 mm into
    // the one before, some 0.19 mm³ a pair), which is touching, not
    // overlapping.
    const double w = 30 * std::numbers::pi / 180;
    const Punkt reihe{std::cos(w), 0, std::sin(w)};
    auto gerundet = [](double v) { return std::round(v * 1000) / 1000; };
    Baustelle b;
    for (int i = 0; i < 10; ++i) {
        Stn s = SteinErzeugen(KatalogIndex("1"), 0);
        const double a = (25 - 0.0003) * i;
        for (Punkt& p : s.Ecken)
            p = {gerundet(p.x * std::cos(w) - p.z * std::sin(w) + a * reihe.x), p.y,
                 gerundet(p.x * std::sin(w) + p.z * std::cos(w) + a * reihe.z)};
        Anfuegen(b, s);
    }
    double geteilt = 0;
    for (int i = 1; i < 10; ++i) geteilt = std::max(geteilt, Schnittvolumen(b.Slot(i).Stein, b.Slot(i + 1).Stein));
    EXPECT_GT(geteilt, PruefToleranz) << "a shared volume that a limit in mm³ took for an overlap";
    const Pruefbefund befund = BauwerkPruefen(b.p);
    EXPECT_TRUE(befund.Ueberschneidend.empty());
    EXPECT_TRUE(befund.Schwebend.empty());
    // Pushed 0.1 mm into each other they overlap.
    Stn s = b.Slot(10).Stein;
    for (Punkt& p : s.Ecken) p = {p.x - 0.1 * std::cos(w), p.y, p.z - 0.1 * std::sin(w)};
    Anfuegen(b, s);
    b.Slot(10).Zustand = Geloescht;
    EXPECT_EQ(BauwerkPruefen(b.p).Ueberschneidend, (std::vector<int>{9, 11}));
}
