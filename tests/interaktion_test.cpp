/*
 * Calls the key, mouse, wheel and timer handlers directly, without a window, and checks the
 * vertices, states and view they leave behind. Bauwerk[0] is the stone currently chosen in the
 * palette, which the Model handlers turn; placed stones start at slot 1. Stepping or turning
 * marked stones appends the result as a new slot, while turning the whole building changes the
 * slots in place. A left press may start the timer, and the following tick or release decides what
 * the press meant, so tests that press must also tick or release.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "modell_hilfen.h"
#include "view/drehen.h"

using namespace q3d;
using q3d::test::Baustelle;
using q3d::test::ErwartePunkt;

namespace {

// The order is Alt, Ctrl, Shift throughout the tables below; three bare booleans are easily
// swapped.
Umschalt Mit(bool alt, bool ctrl, bool shift) {
    Umschalt u;
    u.Alt = alt;
    u.Ctrl = ctrl;
    u.Shift = shift;
    return u;
}

// Takes degrees and returns radians.
double Grad(double w) { return w * std::numbers::pi / 180; }

// Slot 0 of a fresh cube "5" turned by these angles in turn, as ModellDrehen does.
Ep Gedreht(std::initializer_list<std::pair<int, double>> schritte) {
    Ep e = SteinErzeugen(KatalogIndex("5"), 0).Ecken;
    // Each turn works on the result of the one before, so the order of the steps matters: turns
    // about different axes do not commute. Axes 1, 2 and 3 are x, y and z.
    for (auto [achse, w] : schritte) TrafoListe(e, Drehmatrix(achse, std::sin(Grad(w)), std::cos(Grad(w))), e);
    return e;
}

void ErwarteEcken(const Ep& ist, const Ep& soll, double tol = 1e-9) {
    // A failed ASSERT leaves only this helper, not the calling test, but it does keep the loop
    // from indexing past the shorter list.
    ASSERT_EQ(ist.size(), soll.size());
    for (size_t i = 0; i < ist.size(); ++i) ErwartePunkt(ist[i], soll[i], tol);
}

}  // namespace

TEST(Tasten, ModifierArithmetic) {
    struct Fall {
        bool alt, ctrl, shift;
        int a, d;
        double phi, s;
    };
    // The factor a doubles with every modifier held, and s is 3.125 times a. The divisor d is 2
    // with Ctrl, else 8 with Alt, else 1, and Shift negates it. The tilt phi is the arc tangent of
    // 1/24, 1/32, 1/48 or 1/64 for a of 1, 2, 4 or 8, in degrees.
    const Fall faelle[] = {
        {false, false, false, 1, 1, 2.385944, 3.125},  {true, false, false, 2, 8, 1.789911, 6.25},
        {false, true, false, 2, 2, 1.789911, 6.25},    {false, false, true, 2, -1, 1.789911, 6.25},
        {true, true, false, 4, 2, 1.193489, 12.5},     {true, false, true, 4, -8, 1.193489, 12.5},
        {false, true, true, 4, -2, 1.193489, 12.5},    {true, true, true, 8, -2, 0.895174, 25},
    };
    for (const Fall& f : faelle) {
        const Tastenwerte w = TastenwerteVon(Mit(f.alt, f.ctrl, f.shift));
        SCOPED_TRACE(testing::Message() << "alt " << f.alt << " ctrl " << f.ctrl << " shift " << f.shift);
        EXPECT_EQ(w.a, f.a);
        EXPECT_EQ(w.d, f.d);
        EXPECT_NEAR(w.phi, f.phi, 5e-7);
        EXPECT_DOUBLE_EQ(w.s, f.s);
    }
}

TEST(Tasten, XYZTurnTheCurrentStoneByNinetyOverD) {
    struct Fall {
        int taste, achse;
        Umschalt u;
        double grad;
    };
    // With all three modifiers d is -2, so X turns by 90 / -2 = -45 degrees; Alt+Shift gives d =
    // -8 and thus -11.25.
    const Fall faelle[] = {
        {'X', 1, Mit(true, true, true), -45}, {'X', 1, Mit(true, true, false), 45}, {'Y', 2, Mit(false, false, false), 90},
        {'Z', 3, Mit(true, false, true), -11.25}, {'Y', 2, Mit(false, false, true), -90},
    };
    for (const Fall& f : faelle) {
        // A new site for every row keeps one row's turn out of the next.
        Baustelle b;
        BSteineClick(b.p, "5");
        const int ref = b.p.RefEcke;
        FormKeyDown(b.p, f.taste, f.u);
        SCOPED_TRACE(testing::Message() << char(f.taste) << " " << f.grad);
        ErwarteEcken(b.p.Bauwerk[0].Stein.Ecken, Gedreht({{f.achse, f.grad}}));
        EXPECT_EQ(b.p.RefEcke, ref) << "the reference vertex keeps its index";
    }
}

TEST(Tasten, QAndWTiltTheCurrentStone) {
    const double phi = std::atan(1.0 / 24) * 180 / std::numbers::pi;
    EXPECT_NEAR(phi, 2.385944, 5e-7);
    Baustelle b;
    BSteineClick(b.p, "5");
    FormKeyDown(b.p, 'Q', {});
    // Q tilts about x and then about z with the opposite sign; W below uses the same sign for
    // both.
    ErwarteEcken(b.p.Bauwerk[0].Stein.Ecken, Gedreht({{1, phi}, {3, -phi}}));
    // Choosing the stone again replaces the tilted one, since the expected vertices start from a
    // fresh stone.
    BSteineClick(b.p, "5");
    FormKeyDown(b.p, 'W', Mit(true, true, true));
    const double phi64 = std::atan(1.0 / 64) * 180 / std::numbers::pi;
    // Shift is held here too, yet the tilt stays positive: Shift negates d, not phi.
    ErwarteEcken(b.p.Bauwerk[0].Stein.Ecken, Gedreht({{1, phi64}, {3, phi64}}));
}

TEST(Tasten, HWithThreeModifiersStepsAMarkedStoneTwentyFiveMillimetresBack) {
    Baustelle b;
    b.Stein("1");
    b.Slot(1).Zustand = Markiert;
    FormKeyDown(b.p, 'H', Mit(true, true, true));
    ASSERT_EQ(b.p.AnzSteine, 2);
    EXPECT_EQ(b.Slot(1).Zustand, Geloescht);
    EXPECT_EQ(b.Slot(2).Zustand, Markiert);
    // The step is 8 * 3.125 = 25 and H moves towards positive z, so the near side goes from -12.5
    // to 12.5.
    EXPECT_DOUBLE_EQ(GrenzenBerechnen(b.Slot(2).Stein.Ecken).zMin, 12.5);
}

TEST(Tasten, EveryLetterStepsAlongItsAxisAndSign) {
    struct Fall {
        int taste;
        Punkt d;
    };
    const Fall faelle[] = {{'H', {0, 0, 3.125}}, {'V', {0, 0, -3.125}}, {'R', {3.125, 0, 0}},
                           {'L', {-3.125, 0, 0}}, {'O', {0, 3.125, 0}}, {'U', {0, -3.125, 0}}};
    for (const Fall& f : faelle) {
        Baustelle b;
        b.Stein("1");
        b.Slot(1).Zustand = Markiert;
        FormKeyDown(b.p, f.taste, {});
        // The source in slot 1 keeps its vertices after the step, so it still serves as the
        // starting position.
        ErwartePunkt(b.Slot(2).Stein.Ecken[0], Summe(b.Slot(1).Stein.Ecken[0], f.d));
    }
}

TEST(Tasten, OtherKeysDoNothing) {
    Baustelle b;
    b.Stein("1");
    b.Slot(1).Zustand = Markiert;
    BSteineClick(b.p, "5");
    const Stn vorher = b.p.Bauwerk[0].Stein;
    // The list type is spelled out because characters and an int together would not deduce one. A
    // marked stone and a chosen stone are both present, so a key acting on either would show.
    for (int taste : std::initializer_list<int>{'K', 'M', '1', ' ', 13}) FormKeyDown(b.p, taste, {});
    EXPECT_EQ(b.p.AnzSteine, 1);
    EXPECT_EQ(b.p.Bauwerk[0].Stein, vorher);
    EXPECT_TRUE(b.meldungen.gezeigt.empty());
}

TEST(Maus, FourRightClicksOnBauBringEveryVertexBack) {
    Baustelle b;
    b.Stein("4", {30, 0, 10});
    b.Stein("1", {-40, 25, 60});
    b.p.RefPkt = {5, 6, 7};
    const Stn a = b.Slot(1).Stein, c = b.Slot(2).Stein;
    BauMouseDown(b.p, Maustaste::Rechts, {}, 10, 10);
    // One quarter turn about the vertical axis through the origin.
    ErwartePunkt(b.Slot(1).Stein.Ecken[0], Trafo(Drehmatrix(2, 1, 0), a.Ecken[0]), 1e-12);
    // With sine 1 and cosine 0 about y, x becomes z and z becomes -x: (5, 6, 7) goes to (7, 6,
    // -5). The reference point has to turn along with the stones to stay at its place on the
    // building.
    ErwartePunkt(b.p.RefPkt, {7, 6, -5}, 1e-12);
    for (int k = 0; k < 3; ++k) BauMouseDown(b.p, Maustaste::Rechts, {}, 10, 10);
    ErwarteEcken(b.Slot(1).Stein.Ecken, a.Ecken, 1e-9);
    ErwarteEcken(b.Slot(2).Stein.Ecken, c.Ecken, 1e-9);
    ErwartePunkt(b.p.RefPkt, {5, 6, 7}, 1e-9);
    // The two entries come from placing the two stones.
    EXPECT_EQ(b.p.AnzHist, 2) << "turning the building is not recorded";
}

// The mouse ranks modifiers differently from the keys: here Alt wins over Ctrl, so Alt+Ctrl is
// 11.25 degrees, whereas the keys X, Y and Z turn by 45 with the same pair.
TEST(Maus, RightAndMiddleButtonsTurnByTheirRowsAngle) {
    struct Fall {
        Umschalt u;
        double grad;
    };
    // Alt hides Ctrl: Alt+Ctrl is the Alt row.
    const Fall faelle[] = {{Mit(false, false, false), 90},  {Mit(false, false, true), -90},
                           {Mit(false, true, false), 45},   {Mit(false, true, true), -45},
                           {Mit(true, false, false), 11.25}, {Mit(true, false, true), -11.25},
                           {Mit(true, true, false), 11.25}, {Mit(true, true, true), -11.25}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grad);
        Baustelle b;
        BSteineClick(b.p, "5");
        ModelMouseDown(b.p, Maustaste::Rechts, f.u, 10, 10);
        ErwarteEcken(b.p.Bauwerk[0].Stein.Ecken, Gedreht({{2, f.grad}}));
        // The right click has already turned slot 0, so the middle button needs a fresh stone to
        // be checked alone.
        BSteineClick(b.p, "5");
        ModelMouseDown(b.p, Maustaste::Mitte, f.u, 10, 10);
        ErwarteEcken(b.p.Bauwerk[0].Stein.Ecken, Gedreht({{3, f.grad}}));

        b.Stein("5");
        // A copy is needed because the right button on Bau overwrites the vertices of slot 1
        // itself.
        const Ep vorher = b.Slot(1).Stein.Ecken;
        BauMouseDown(b.p, Maustaste::Rechts, f.u, 10, 10);
        Ep soll = vorher;
        TrafoListe(soll, Drehmatrix(2, std::sin(Grad(f.grad)), std::cos(Grad(f.grad))), soll);
        ErwarteEcken(b.Slot(1).Stein.Ecken, soll);
    }
}

TEST(Maus, AltLeftOnBauTurnsTheMarkedGroupEvenWithCtrl) {
    for (bool ctrl : {false, true}) {
        Baustelle b;
        b.Stein("4");
        b.Slot(1).Zustand = Markiert;
        BauMouseDown(b.p, Maustaste::Links, Mit(true, ctrl, false), 10, 10);
        ASSERT_EQ(b.p.AnzSteine, 2) << "ctrl " << ctrl;
        // Unlike the right button, this turns a copy into slot 2, so slot 1 still has the vertices
        // from before.
        Ep soll = b.Slot(1).Stein.Ecken;
        TrafoListe(soll, Drehmatrix(2, std::sin(Grad(11.25)), std::cos(Grad(11.25))), soll);
        ErwarteEcken(b.Slot(2).Stein.Ecken, soll);
        // The press is finished at once: no click is pending and no timer runs that could later
        // mark or delete the stone.
        EXPECT_EQ(b.p.Editieren.KlickZustand, KlickRuhe);
        EXPECT_FALSE(b.zeitgeber.an);
    }
}

TEST(Maus, ClickOnModelPicksTheNearestVertexAndTheLowerIndexOnTies) {
    Baustelle b;
    BSteineClick(b.p, "1");
    ModellZeigen(b.p);
    b.p.AutoRefEcke = true;
    const Ep& e = b.p.Bauwerk[0].Stein.Ecken;
    const Matrix& M = b.p.Sicht.SzModel.Matrix;
    for (size_t i = 0; i < e.size(); ++i) {
        const Punkt q = Trafo(M, e[i]);
        // One pixel beside the vertex's image, so the choice must go by distance and not by an
        // exact hit.
        ModelMouseDown(b.p, Maustaste::Links, {}, RundeGeradeInt(q.x) + 1, RundeGeradeInt(q.y));
        // The release ends the press before any tick, which would otherwise toggle AutoRefEcke;
        // its position plays no part.
        ModelMouseUp(b.p, Maustaste::Links, {}, 0, 0);
        EXPECT_EQ(b.p.RefEcke, static_cast<int>(i));
    }
    EXPECT_FALSE(b.p.AutoRefEcke) << "a left click on Model clears AutoRefEcke";
    // Vertices 0 and 1 differ in z only: with the plain matrix their images
    // coincide, and the lower index wins.
    ASSERT_EQ(e[0], (Punkt{12.5, 12.5, -12.5}));
    ASSERT_EQ(e[1], (Punkt{12.5, 12.5, 12.5}));
    b.p.Sicht.SzModel.Matrix = Einheit;
    // Both images lie at (12.5, 12.5), equally far from (20, 12), and the cube's other corners are
    // farther away.
    RefEckeWaehlen(b.p, 20, 12);
    EXPECT_EQ(b.p.RefEcke, 0);
}

TEST(Maus, ShiftOrCtrlLeftOnBauSetsTheReferencePoint) {
    for (Umschalt u : {Mit(false, false, true), Mit(false, true, false)}) {
        Baustelle b;
        b.ErsterStein("1");
        const Bildpunkt k = b.AufDerOberseite(1, 12.5, 12.5);
        BauMouseDown(b.p, Maustaste::Links, u, k.x, k.y);
        BauMouseUp(b.p, Maustaste::Links, u, k.x, k.y);
        EXPECT_TRUE(b.p.RefPktGesetzt);
        // Exact equality holds although the click is a rounded pixel, because the vertex itself is
        // taken.
        EXPECT_EQ(b.p.RefPkt, (Punkt{12.5, 12.5, 12.5}));
        EXPECT_EQ(b.p.AnzSteine, 1) << "releasing it places nothing";
        // A press on empty space takes the reference point away again.
        BauMouseDown(b.p, Maustaste::Links, u, 3, 3);
        EXPECT_FALSE(b.p.RefPktGesetzt);
    }
}

TEST(Timer, AShortClickPlacesAHoldMarksALongerHoldDeletes) {
    // The hold lengths lie on either side of the marking and deleting limits: 0 ms adds a second
    // stone, 300 ms marks and 800 ms deletes the first one without placing anything.
    for (int ms : {0, 300, 800}) {
        SCOPED_TRACE(ms);
        Baustelle b;
        b.ErsterStein("1");
        const Bildpunkt k = b.AufDerOberseite(1, 0, 0);
        b.Halten(k.x, k.y, ms);
        EXPECT_EQ(b.p.AnzSteine, ms == 0 ? 2 : 1);
        EXPECT_EQ(b.Slot(1).Zustand, ms == 0 ? Normal : ms == 300 ? Markiert : Geloescht);
        EXPECT_FALSE(b.zeitgeber.an);
        EXPECT_EQ(b.p.Editieren.KlickZustand, KlickRuhe);
    }
}

TEST(Timer, AHoldOnEmptySpaceClearsAllMarks) {
    Baustelle b;
    b.ErsterStein("1");
    b.Slot(1).Zustand = Markiert;
    b.Halten(3, 3, 300);
    EXPECT_EQ(b.Slot(1).Zustand, Normal);
}

TEST(Timer, AHoldOnModelTogglesAutoRefEcke) {
    Baustelle b;
    BSteineClick(b.p, "1");
    ModellZeigen(b.p);
    ModelMouseDown(b.p, Maustaste::Links, {}, 100, 100);
    EXPECT_TRUE(b.zeitgeber.an);
    // The tick is called by hand. The press has just cleared AutoRefEcke, so toggling leaves it
    // set.
    Timer1Timer(b.p);
    EXPECT_TRUE(b.p.AutoRefEcke);
    EXPECT_FALSE(b.zeitgeber.an);
    ModelMouseUp(b.p, Maustaste::Links, {}, 100, 100);
    // A short click (released before the tick) leaves it cleared.
    ModelMouseDown(b.p, Maustaste::Links, {}, 100, 100);
    // Releasing stops the timer, so no tick toggles back what the press cleared.
    ModelMouseUp(b.p, Maustaste::Links, {}, 100, 100);
    EXPECT_FALSE(b.zeitgeber.an);
    EXPECT_FALSE(b.p.AutoRefEcke);
}

TEST(Rad, ZoomsByOnePointOneOrTwoWithCtrlAndRecentres) {
    Baustelle b;
    b.ErsterStein("1", 100, 100);
    const double z = b.p.Sicht.SzBau.Matrix(0, 0);
    FormMouseWheel(b.p, 120, {});
    EXPECT_NEAR(b.p.Sicht.SzBau.Matrix(0, 0), z * 1.1, 1e-12);
    // One notch back with Ctrl divides by 2, where a notch without it changes the scale by the
    // factor 1.1.
    FormMouseWheel(b.p, -120, Mit(false, true, false));
    EXPECT_NEAR(b.p.Sicht.SzBau.Matrix(0, 0), z * 1.1 / 2, 1e-12);
    // Recentred: the cube's box is in the middle of Bau.
    const Bildpunkt a = b.Bild({12.5, 12.5, 12.5}), c = b.Bild({-12.5, -12.5, -12.5});
    // The images of two opposite corners average to the box's centre; the tolerance of 1 absorbs
    // their rounding to whole pixels.
    EXPECT_NEAR((a.x + c.x) / 2.0, BauBreite / 2.0, 1);
    EXPECT_NEAR((a.y + c.y) / 2.0, BauHoehe / 2.0, 1);
}

TEST(Tasten, CCentresAndBackspaceAndDeleteEdit) {
    Baustelle b;
    b.ErsterStein("1", 100, 100);
    FormKeyDown(b.p, 'C', {});
    const Bildpunkt a = b.Bild({12.5, 12.5, 12.5}), c = b.Bild({-12.5, -12.5, -12.5});
    EXPECT_NEAR((a.x + c.x) / 2.0, BauBreite / 2.0, 1);
    b.Slot(1).Zustand = Markiert;
    FormKeyDown(b.p, TasteEntf, {});
    EXPECT_EQ(b.Slot(1).Zustand, Geloescht);
    FormKeyDown(b.p, TasteRueck, {});
    // Undoing the deletion brings the cube back unmarked, although it was marked when deleted.
    EXPECT_EQ(b.Slot(1).Zustand, Normal);
    FormKeyDown(b.p, TasteRueck, {});
    // The second undo takes back the placing itself: the slot stays but counts as deleted, and the
    // history is empty.
    EXPECT_EQ(b.Slot(1).Zustand, Geloescht);
    EXPECT_EQ(b.p.AnzHist, 0);
}
