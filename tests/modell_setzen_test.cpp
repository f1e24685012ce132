#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "modell_hilfen.h"
#include "model/setzen.h"

using namespace q3d;
using q3d::test::Baustelle;
using q3d::test::ErwartePunkt;

TEST(Setzen, RefEckeOfTheCubeIsItsLeftLowerFrontCorner) {
    Baustelle b;
    BSteineClick(b.p, "1");
    EXPECT_EQ(b.p.RefEcke, 6);
    EXPECT_EQ(b.p.Bauwerk[0].Stein.Ecken[6], (Punkt{-12.5, -12.5, -12.5}));
    EXPECT_FALSE(b.p.AutoRefEcke);
}

TEST(Setzen, RefEckeStartFallsBackToTheLowestLeftFrontEdgeThenVertexOne) {
    Baustelle b;
    Stn& s = b.p.Bauwerk[0].Stein;
    // A wedge whose left front edge has no vertex at the bottom.
    s.Ecken = {{0, 0, 0}, {10, 5, 0}, {-5, 8, -3}, {10, 0, 4}};
    b.p.Bauwerk[0].Grenzen = GrenzenBerechnen(s.Ecken);  // xMin -5, zMin -3, yMin 0
    RefEckeStart(b.p);
    EXPECT_EQ(b.p.RefEcke, 2);
    s.Ecken = {{0, 0, 0}, {10, 5, 1}, {-5, 8, 4}, {10, 0, -3}};
    b.p.Bauwerk[0].Grenzen = GrenzenBerechnen(s.Ecken);
    RefEckeStart(b.p);
    EXPECT_EQ(b.p.RefEcke, 1);
}

TEST(Setzen, FirstStoneKeepsItsCoordinatesAndItsRefVertexLandsOnTheClick) {
    Baustelle b;
    BSteineClick(b.p, "4");
    const Stn katalog = b.p.Bauwerk[0].Stein;
    b.Klick(612, 433);
    ASSERT_EQ(b.p.AnzSteine, 1);
    EXPECT_EQ(b.Slot(1).Stein.Ecken, katalog.Ecken);
    EXPECT_EQ(b.Bild(katalog.Ecken[static_cast<size_t>(b.p.RefEcke)]), (Bildpunkt{612, 433}));
    EXPECT_NEAR(b.p.Sicht.SzBau.Matrix(0, 0), 1.7, 1e-12) << "0.5 x 3.4 pixels per millimetre";
    EXPECT_EQ(b.p.AnzHist, 1);
    EXPECT_EQ(VerbautVon(b.p, KatalogIndex("4"), 0), 1);
    EXPECT_EQ(b.Slot(1).Grenzen, GrenzenBerechnen(katalog.Ecken));
    EXPECT_GT(b.p.Sicht.SzBau.AnzFl, 0);
}

TEST(Setzen, SecondCubeLandsOnTopOfTheFirst) {
    Baustelle b;
    b.ErsterStein("1");
    const Bildpunkt k = b.AufDerOberseite(1, -12.5, -12.5);
    b.Klick(k.x, k.y);
    ASSERT_EQ(b.p.AnzSteine, 2);
    const Grenzen6& g = b.Slot(2).Grenzen;
    EXPECT_DOUBLE_EQ(g.yMin, 12.5);
    EXPECT_DOUBLE_EQ(g.yMax, 37.5);
    EXPECT_DOUBLE_EQ(g.xMin, -12.5);
    EXPECT_DOUBLE_EQ(g.zMin, -12.5);
    EXPECT_EQ(VerbautVon(b.p, KatalogIndex("1"), 0), 2);
    EXPECT_EQ(b.p.AnzHist, 2);
}

TEST(Setzen, ClicksThatPlaceNothing) {
    Baustelle b;
    b.Klick(500, 500);  // no stone chosen yet
    EXPECT_EQ(b.p.AnzSteine, 0);

    b.ErsterStein("1");
    b.Klick(5, 5);  // no face there
    EXPECT_EQ(b.p.AnzSteine, 1);

    // Every stone deleted: nothing is hit, so nothing is placed.
    const Bildpunkt k = b.AufDerOberseite(1, -12.5, -12.5);
    b.Slot(1).Zustand = Geloescht;
    BauNeuAufbauen(b.p);
    b.Klick(k.x, k.y);
    EXPECT_EQ(b.p.AnzSteine, 1);
    EXPECT_EQ(b.p.AnzHist, 1);
    EXPECT_TRUE(b.meldungen.gezeigt.empty());
}

TEST(Setzen, SteinVersetzenCleansAndRoundsHalvesToEven) {
    Baustelle b;
    BSteineClick(b.p, "1");
    b.p.Bauwerk[0].Stein.Ecken[0] = {12.0625, 12.1875, -0.0625};
    b.Stein("1");
    // 0.00004 is below the cleaning threshold of DiffGlatt and moves nothing
    // (it would turn the half 12062.5 into 12062.54 and round it up).
    SteinVersetzen(b.p, DiffGlatt({0, 0, 0}, {0.00004, 0, 1}));
    const Punkt& p = b.Slot(1).Stein.Ecken[0];
    EXPECT_EQ(p.x, 12.062);  // 12062.5 to the even 12062
    EXPECT_EQ(p.y, 12.188);  // 12187.5 to the even 12188
    EXPECT_EQ(p.z, 0.938);   // 937.5 to the even 938
    EXPECT_EQ(b.Slot(1).Grenzen, GrenzenBerechnen(b.Slot(1).Stein.Ecken));
    for (const Punkt& q : b.Slot(1).Stein.Ecken)
        EXPECT_EQ(q.y * 1000, std::nearbyint(q.y * 1000)) << "placed coordinates are multiples of 0.001";
}

TEST(Setzen, AutoRefEckeGoesRoundTheFourLowerCorners) {
    Baustelle b;
    b.ErsterStein("1");
    b.p.AutoRefEcke = true;
    // Each new cube goes on top of the stone placed last, at the same pixel
    // of its top face, so the corner of the new cube that is put there tells
    // which reference vertex was in use.
    const std::array<std::pair<double, double>, 5> erwartet = {
        {{-12.5, -12.5}, {-12.5, 12.5}, {12.5, 12.5}, {12.5, -12.5}, {-12.5, -12.5}}};
    for (size_t k = 0; k < erwartet.size(); ++k) {
        const int oben = b.p.AnzSteine;
        const Grenzen6 g = b.Slot(oben).Grenzen;
        const Punkt ref = b.p.Bauwerk[0].Stein.Ecken[static_cast<size_t>(b.p.RefEcke)];
        EXPECT_DOUBLE_EQ(ref.x, erwartet[k].first) << k;
        EXPECT_DOUBLE_EQ(ref.z, erwartet[k].second) << k;
        EXPECT_DOUBLE_EQ(ref.y, -12.5) << k;
        // Click near the top corner of the upper stone above (-12.5, -12.5).
        const Bildpunkt q = b.AufDerOberseite(oben, g.xMin, g.zMin);
        b.Klick(q.x, q.y);
        ASSERT_EQ(b.p.AnzSteine, oben + 1);
        const Grenzen6& n = b.Slot(oben + 1).Grenzen;
        EXPECT_DOUBLE_EQ(n.yMin, g.yMax);
        // The new stone hangs from that corner by its reference vertex.
        EXPECT_DOUBLE_EQ(n.xMin, g.xMin - (erwartet[k].first + 12.5)) << k;
        EXPECT_DOUBLE_EQ(n.zMin, g.zMin - (erwartet[k].second + 12.5)) << k;
    }
}

TEST(Setzen, RefEckeWeiterKeepsAVertexThatLiesOnNoCorner) {
    Baustelle b;
    Stn& s = b.p.Bauwerk[0].Stein;
    // An octagon: no vertex on a corner of its box.
    for (int k = 0; k < 8; ++k) {
        const double w = (k + 0.5) * std::numbers::pi / 4;
        s.Ecken.push_back({10 * std::cos(w), 0, 10 * std::sin(w)});
        s.Ecken.push_back({10 * std::cos(w), 5, 10 * std::sin(w)});
    }
    b.p.Bauwerk[0].Grenzen = GrenzenBerechnen(s.Ecken);
    b.p.RefEcke = 3;
    RefEckeWeiter(b.p);
    EXPECT_EQ(b.p.RefEcke, 3);
}

TEST(Setzen, RefEckeWeiterStaysOnItsLevel) {
    Baustelle b;
    BSteineClick(b.p, "1");
    const Ep& e = b.p.Bauwerk[0].Stein.Ecken;
    for (double y : {-12.5, 12.5}) {
        b.p.RefEcke = static_cast<int>(std::find(e.begin(), e.end(), Punkt{-12.5, y, -12.5}) - e.begin());
        std::vector<Punkt> runde;
        for (int k = 0; k < 4; ++k) {
            RefEckeWeiter(b.p);
            runde.push_back(e[static_cast<size_t>(b.p.RefEcke)]);
        }
        EXPECT_EQ(runde, (std::vector<Punkt>{{-12.5, y, 12.5}, {12.5, y, 12.5}, {12.5, y, -12.5}, {-12.5, y, -12.5}}));
    }
}

namespace {

// Turns slot 0 by R (about the origin) and moves it by t, as a file stores it,
// then rebuilds it with SteinEinpassen and SteinVersetzen.
void Nachbauen(Baustelle& b, const std::string& name, const Matrix& R, const Punkt& t) {
    const Stn katalog = SteinErzeugen(KatalogIndex(name), 0);
    Ep soll;
    TrafoListe(katalog.Ecken, MatMal(Verschiebung(t), R), soll);
    b.p.Bauwerk[0].Stein = katalog;
    ASSERT_TRUE(SteinEinpassen(b.p, soll[0], soll[1], soll[2]));
    SteinVersetzen(b.p, DiffGlatt(b.p.Bauwerk[0].Stein.Ecken[0], soll[0]));
    const Ep& ist = b.Slot(b.p.AnzSteine).Stein.Ecken;
    ASSERT_EQ(ist.size(), soll.size());
    for (size_t i = 0; i < ist.size(); ++i) ErwartePunkt(ist[i], soll[i], 0.0015);
}

Matrix Drehung(const Punkt& achse, double grad) {
    const double w = grad * std::numbers::pi / 180;
    return Achsdrehung(achse, std::sin(w), std::cos(w));
}

}  // namespace

TEST(Setzen, SteinEinpassenOfTheCatalogPositionTurnsNothing) {
    Baustelle b;
    BSteineClick(b.p, "5");
    const Stn katalog = b.p.Bauwerk[0].Stein;
    const Ep& q = katalog.Ecken;
    ASSERT_TRUE(SteinEinpassen(b.p, q[0], q[1], q[2]));
    EXPECT_EQ(b.p.Bauwerk[0].Stein.Ecken, katalog.Ecken);
    EXPECT_EQ(DiffGlatt(b.p.Bauwerk[0].Stein.Ecken[0], q[0]), Nullvektor);
    EXPECT_EQ(b.p.AnzSteine, 1);
    EXPECT_EQ(b.p.AnzHist, 1);
    EXPECT_EQ(VerbautVon(b.p, KatalogIndex("5"), 0), 1);
}

TEST(Setzen, SteinEinpassenReproducesAHalfTurnAboutY) {
    Baustelle b;
    Nachbauen(b, "4", Drehmatrix(2, 0, -1), {100, 25, -50});
    Nachbauen(b, "21", Drehmatrix(2, 0, -1), {0, 0, 0});
    EXPECT_TRUE(b.meldungen.gezeigt.empty());
}

namespace {
// The tilt of the keys Q (sense -1) and W (sense +1): arctan(1/t) about x,
// then the same angle about z in the given sense.
Matrix Kippung(double t, int sinn) {
    const double phi = std::atan(1 / t);
    return MatMal(Drehmatrix(3, sinn * std::sin(phi), std::cos(phi)), Drehmatrix(1, std::sin(phi), std::cos(phi)));
}
}  // namespace

TEST(Setzen, SteinEinpassenReproducesTheKeyTiltsOfALongBeam) {
    // The second turn of these is small: turning it in the wrong sense lies
    // within the search tolerance but would put the far end of the 200 mm
    // beam millimetres away.
    Baustelle b;
    for (double t : {24.0, 32.0, 48.0, 64.0})
        for (int sinn : {-1, 1}) {
            Nachbauen(b, "487", Kippung(t, sinn), {10, 20, 30});
            ASSERT_FALSE(HasFailure()) << "t " << t << " sense " << sinn;
        }
}

TEST(Setzen, SteinEinpassenReproducesRandomTurnsOfEveryStoneType) {
    Baustelle b;
    std::mt19937 zufall(7);
    std::uniform_real_distribution<double> eins(-1, 1);
    const std::array<double, 4> basen = {24, 32, 48, 64};
    for (int index = 0; index < KatalogGroesse; ++index) {
        if (!PlanVorhanden(index)) continue;
        const std::string name = Katalog()[static_cast<size_t>(index)].Name;
        for (int k = 0; k < 6; ++k) {
            const Punkt achse{eins(zufall), eins(zufall), eins(zufall)};
            const double grad = 180 * eins(zufall);
            Matrix R = Drehung(achse, grad);
            if (k == 0) R = Drehmatrix(2, 1, 0);  // a quarter turn about y
            if (k == 1) R = MatMal(R, Kippung(basen[zufall() % 4], zufall() % 2 ? 1 : -1));
            const Punkt t{200 * eins(zufall), 200 * eins(zufall), 200 * eins(zufall)};
            Nachbauen(b, name, R, t);
            ASSERT_FALSE(HasFailure()) << name << " case " << k << ": " << grad << " degrees about " << achse.x
                                       << ", " << achse.y << ", " << achse.z;
        }
    }
    EXPECT_TRUE(b.meldungen.gezeigt.empty());
}

TEST(Setzen, SteinEinpassenKeepsTurnsJustOffTheRoundAngles) {
    // A tilt under 0.057 degrees (whose sine the rule of thumb 1 - c^2 <
    // 0.000001 would drop) and a turn within 0.006 degrees of a right angle
    // (whose cosine under 0.0001 cleaning would make exactly zero) are real
    // turns a file stores; dropped, the 200 mm beam came back up to 0.2 mm
    // off at its far end and, since the first turn then missed the stored
    // edge, its roll 0.23 degrees off.
    Baustelle b;
    for (double kippung : {0.0005, 0.02, 0.039, 0.05})
        for (double rolle : {2.535, 30.0, -150.0}) {
            Nachbauen(b, "487", MatMal(Drehung({0.743, -0.669, 0}, kippung), Drehung({0, 0, 1}, rolle)),
                      {55, 61, 251});
            ASSERT_FALSE(HasFailure()) << "tilt " << kippung << ", roll " << rolle;
        }
    for (double grad : {89.997, 90.003, -89.998})
        for (const Punkt& achse : {Punkt{1, 0, 0}, Punkt{0, 1, 0}, Punkt{0.3, -0.5, 0.8}}) {
            Nachbauen(b, "487", Drehung(achse, grad), {-40, 12, 7});
            ASSERT_FALSE(HasFailure()) << grad << " degrees about " << achse.x << ", " << achse.y << ", " << achse.z;
        }
    EXPECT_TRUE(b.meldungen.gezeigt.empty());
}

TEST(Setzen, SteinEinpassenSaysInnenForPointsThatDoNotFitTheStone) {
    Baustelle b;
    BSteineClick(b.p, "1");
    // The stored edges at vertex 1 meet at 45 degrees; the cube's at 45 too,
    // but the second edge lies on the wrong side and tilted out of its plane.
    ASSERT_TRUE(SteinEinpassen(b.p, {0, 0, 0}, {0, 0, 25}, {25, 10, 5}));
    EXPECT_EQ(b.meldungen.gezeigt, std::vector<std::string>{"innen"});
    EXPECT_EQ(b.p.AnzSteine, 1) << "the stone is placed with the last turn tried";
}

TEST(Setzen, SinAusCosAndAchsdrehung) {
    EXPECT_DOUBLE_EQ(SinAusCos(0.6), 0.8);
    EXPECT_NEAR(SinAusCos(std::cos(0.0005)), std::sin(0.0005), 1e-12);  // small turns are kept
    EXPECT_EQ(SinAusCos(1), 0);
    EXPECT_EQ(SinAusCos(-1), 0);
    EXPECT_EQ(SinAusCos(1 + 1e-15), 0);  // rounding beyond 1
    EXPECT_EQ(Achsdrehung({1, 2, 3}, 0, 1), Einheit);
    // About a positive coordinate axis it is Drehmatrix.
    const Matrix R = Achsdrehung({0, 0, 2}, 0.6, 0.8);
    const Matrix D = Drehmatrix(3, 0.6, 0.8);
    for (size_t i = 0; i < 16; ++i) EXPECT_NEAR(R.m[i], D.m[i], 1e-15);
    ErwartePunkt(Trafo(Achsdrehung({1, 1, 1}, std::sin(2 * std::numbers::pi / 3), -0.5), {1, 0, 0}), {0, 1, 0}, 1e-12);
}
