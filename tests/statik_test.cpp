// Will it stand: rigid blocks under their weight with contact forces that
// push and rub within friction, against answers known from mechanics; the
// contacts and masses it rests on; the building step by step; the menu
// item.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "koerper_hilfe.h"
#include "layers/lagen.h"
#include "modell_hilfen.h"
#include "statik/gleichgewicht.h"
#include "statik/lp.h"
#include "statik/standfestigkeit.h"

using namespace q3d;
using q3d::test::Baustelle;
using q3d::test::P2;
using q3d::test::Prisma;

namespace {

int Anfuegen(Baustelle& b, const Stn& s) {
    EXPECT_TRUE(SteinAnfuegen(b.p, s));
    b.Slot(b.p.AnzSteine).Grenzen = GrenzenBerechnen(s.Ecken);
    VerbautPlus(b.p, s);
    return b.p.AnzSteine;
}

// A stone of a semicircular arch about (0, 0): between the angles a0 and
// a1 (degrees from the right), radii r and R, 25 deep.
Stn Bogenstein(double a0, double a1, double r, double R) {
    auto p = [](double rad, double grad) {
        const double w = grad * std::numbers::pi / 180;
        return P2{rad * std::cos(w), rad * std::sin(w)};
    };
    // The springing stones stand with a level bottom on the ground.
    P2 i0 = p(r, a0), o0 = p(R, a0), i1 = p(r, a1), o1 = p(R, a1);
    if (a0 == 0) i0.y = o0.y = 0;
    if (a1 == 180) i1.y = o1.y = 0;
    return Prisma({i0, o0, o1, i1}, 0, 25);
}

// The arch of n stones on the ground; `ohne`: the index of a stone left out.
std::vector<int> Bogen(Baustelle& b, int n, int ohne = -1) {
    std::vector<int> slots;
    for (int i = 0; i < n; ++i)
        if (i != ohne) slots.push_back(Anfuegen(b, Bogenstein(180.0 * i / n, 180.0 * (i + 1) / n, 70, 100)));
    return slots;
}

// A cube turned by `grad` about z with its bottom on the slope of a wedge
// that rises by `grad` to the left.
void Hang(Baustelle& b, double grad) {
    const double w = grad * std::numbers::pi / 180;
    const double lang = 200;
    Anfuegen(b, Prisma({{0, 0}, {lang, 0}, {0, lang * std::tan(w)}}, 0, 25));
    // Along the slope from its foot, then out of it.
    const P2 entlang{-std::cos(w), std::sin(w)}, hinaus{std::sin(w), std::cos(w)};
    const P2 fuss{lang - 120 * std::cos(w), 120 * std::sin(w)};
    auto ecke = [&](double s, double t) {
        return P2{fuss.x + entlang.x * s + hinaus.x * t, fuss.y + entlang.y * s + hinaus.y * t};
    };
    Anfuegen(b, Prisma({ecke(0, 0), ecke(0, 25), ecke(25, 25), ecke(25, 0)}, 0, 25, false));
}

std::vector<int> Fallende(const Standbefund& b) {
    std::vector<int> r;
    for (const FallenderStein& f : b.Fallend) r.push_back(f.Slot);
    std::sort(r.begin(), r.end());
    return r;
}

}  // namespace

TEST(Statik, MassesOfClosedSolids) {
    const Masse w = MasseVon(SteinErzeugen(KatalogIndex("1"), 0));
    EXPECT_NEAR(w.Volumen, 15625, 1e-9);
    q3d::test::ErwartePunkt(w.Schwerpunkt, {0, 0, 0});
    // An L of three cubes: its centroid is the mean of theirs.
    const Masse l = MasseVon(Prisma({{0, 0}, {50, 0}, {50, 25}, {25, 25}, {25, 50}, {0, 50}}, 0, 25));
    EXPECT_NEAR(l.Volumen, 3 * 15625.0, 1e-6);
    q3d::test::ErwartePunkt(l.Schwerpunkt, {(12.5 + 37.5 + 12.5) / 3, (12.5 + 12.5 + 37.5) / 3, 12.5}, 1e-9);
    // The roof stone "208" (a right-angled prism 25 x 25): a third in from
    // its right angle.
    const Masse d = MasseVon(SteinErzeugen(KatalogIndex("208"), 0));
    EXPECT_NEAR(d.Volumen, 25.0 * 25 / 2 * 25, 1e-6);
    q3d::test::ErwartePunkt(d.Schwerpunkt, {25.0 / 3, 25.0 / 3, 0}, 1e-9);
    for (int i = 0; i < KatalogGroesse; ++i) EXPECT_GT(MasseVon(SteinErzeugen(i, 0)).Volumen, 0) << i;
}

TEST(Statik, ContactsOfFacesThatMeet) {
    const Stn unten = SteinErzeugen(KatalogIndex("1"), 0);
    Stn oben = unten;
    for (Punkt& p : oben.Ecken) p = {p.x + 10, p.y + 25.04, p.z};
    const std::vector<Kontakt> k = KontakteZwischen(oben, unten);
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].A, 0) << "the stone above";
    EXPECT_NEAR(k[0].Normale.y, 1, 1e-12);
    EXPECT_NEAR(k[0].Flaeche, 15 * 25, 1e-6);
    EXPECT_EQ(k[0].Ecken.size(), 4u);
    for (Punkt& p : oben.Ecken) p.y += 0.02;
    EXPECT_TRUE(KontakteZwischen(oben, unten).empty()) << "0.06 apart";
    // Side by side, and an edge only.
    Stn daneben = unten, kante = unten;
    for (Punkt& p : daneben.Ecken) p.x += 25;
    for (Punkt& p : kante.Ecken) p = {p.x + 25, p.y + 25, p.z};
    ASSERT_EQ(KontakteZwischen(daneben, unten).size(), 1u);
    EXPECT_NEAR(KontakteZwischen(daneben, unten)[0].Normale.y, 0, 1e-12);
    EXPECT_TRUE(KontakteZwischen(kante, unten).empty());
}

TEST(Statik, NearPairsByTheGridAreThePairsOfBoxesThatMeet) {
    std::vector<Grenzen6> boxen;
    for (int i = 0; i < 300; ++i) {
        const double x = (i * 37) % 200, y = (i * 53) % 120, z = (i * 71) % 90, g = 5 + (i * 13) % 60;
        boxen.push_back({y + g / 2, y, x, x + g, z, z + g / 3});
    }
    std::vector<std::pair<int, int>> soll;
    for (int i = 0; i < 300; ++i)
        for (int j = i + 1; j < 300; ++j) {
            const Grenzen6 &a = boxen[static_cast<size_t>(i)], &b = boxen[static_cast<size_t>(j)];
            if (a.xMin <= b.xMax + 1 && b.xMin <= a.xMax + 1 && a.yMin <= b.yMax + 1 && b.yMin <= a.yMax + 1 &&
                a.zMin <= b.zMax + 1 && b.zMin <= a.zMax + 1)
                soll.push_back({i, j});
        }
    EXPECT_EQ(NahePaare(boxen, 0.5), soll);
}

// Answers known from mechanics: which stones fall (none: it stands).
TEST(Statik, AnswersKnownFromMechanics) {
    struct Fall {
        const char* was;
        std::function<std::vector<int>(Baustelle&)> bauen;  // returns the slots that must fall
    };
    // A beam "5" on a cube with its centre of mass dx beside the cube's.
    auto balkenAufWuerfel = [](double dx) {
        return [dx](Baustelle& b) {
            b.Stein("1");
            const int balken = b.Stein("5", {dx, 25, 0});
            return std::abs(dx) < 12.5 ? std::vector<int>{} : std::vector<int>{balken};
        };
    };
    // Two beams "5" (75 long) on a plate "58" whose right edge is at x 25:
    // the lower over the edge by a quarter of its length plus du, the
    // upper over the lower by half its length plus do.
    auto tisch = [](double du, double dob, std::vector<int> fallen) {
        return [=](Baustelle& b) {
            b.Stein("58");
            const int unten = b.Stein("5", {25 + 18.75 + du - 37.5, 15.625, 0});
            const int oben = b.Stein("5", {25 + 18.75 + du + 37.5 + dob - 37.5, 40.625, 0});
            std::vector<int> r;
            for (int i : fallen) r.push_back(i == 0 ? unten : oben);
            return r;
        };
    };
    // Five cubes, each `s` further right than the one below.
    auto turm = [](double s) {
        return [s](Baustelle& b) {
            std::vector<int> alle;
            for (int i = 0; i < 5; ++i) alle.push_back(b.Stein("1", {i * s, 25.0 * i, 0}));
            // The four above the base lean 2.5 s beyond its centre.
            return 2.5 * s < 12.5 ? std::vector<int>{} : std::vector<int>(alle.begin() + 1, alle.end());
        };
    };
    const std::vector<Fall> faelle = {
        {"one cube on the ground", [](Baustelle& b) { b.Stein("1"); return std::vector<int>{}; }},
        {"a beam across two cubes",
         [](Baustelle& b) {
             b.Stein("1", {-25, 0, 0});
             b.Stein("1", {25, 0, 0});
             b.Stein("5", {0, 25, 0});
             return std::vector<int>{};
         }},
        {"a beam on a cube, its centre over the cube", balkenAufWuerfel(0)},
        {"a beam on a cube, its centre 0.4 inside the edge", balkenAufWuerfel(12.1)},
        {"a beam on a cube, its centre 0.4 beyond the edge", balkenAufWuerfel(12.9)},
        {"a beam on a cube, its centre beyond the left edge", balkenAufWuerfel(-20)},
        {"two beams over a table's edge, 1 mm short of the limit", tisch(-1, -1, {})},
        {"the lower beam 1 mm beyond the limit", tisch(1, -1, {0, 1})},
        {"the upper beam 1 mm beyond its limit", tisch(-1, 1, {1})},
        {"a semicircular arch of 9 stones", [](Baustelle& b) { Bogen(b, 9); return std::vector<int>{}; }},
        // The stones beside the gap slide off their joints, steeper than
        // the friction angle; held there, the rest holds.
        {"the arch without its keystone",
         [](Baustelle& b) {
             const std::vector<int> s = Bogen(b, 9, 4);
             return std::vector<int>{s[3], s[4]};
         }},
        {"a tower leaning by 4.5 mm a step", turm(4.5)},
        {"a tower leaning by 5.5 mm a step", turm(5.5)},
        {"a cube on a slope of 28 degrees", [](Baustelle& b) { Hang(b, 28); return std::vector<int>{}; }},
        {"a cube on a slope of 34 degrees",
         [](Baustelle& b) {
             Hang(b, 34);
             return std::vector<int>{b.p.AnzSteine};
         }},
        {"a stone in the air", [](Baustelle& b) { b.Stein("1"); return std::vector<int>{b.Stein("1", {0, 40, 0})}; }},
    };
    for (const Fall& f : faelle) {
        Baustelle b;
        const std::vector<int> soll = f.bauen(b);
        const Standbefund befund = StandfestigkeitBerechnen(b.p);
        EXPECT_TRUE(befund.Ueberschneidend.empty()) << f.was;
        EXPECT_EQ(Fallende(befund), soll) << f.was;
        EXPECT_EQ(befund.Steht(), soll.empty()) << f.was;
    }
}

TEST(Statik, AnArchWithoutFrictionSlidesApart) {
    // The arch holds by the thrust of its stones, not by friction at the
    // ground alone: without friction its springings slide away.
    Baustelle b;
    Bogen(b, 9);
    EXPECT_TRUE(StandfestigkeitBerechnen(b.p, 0.6).Steht());
    EXPECT_FALSE(StandfestigkeitBerechnen(b.p, 0.01).Steht());
}

TEST(Statik, TheWorstLoadedFirst) {
    // Two beams on cubes of their own, one far beyond its cube's edge, one
    // just beyond it; a cube on the far one falls with it.
    Baustelle b;
    b.Stein("1");
    const int knapp = b.Stein("5", {14, 25, 0});
    b.Stein("1", {200, 0, 0});
    const int weit = b.Stein("5", {200 + 30, 25, 0});
    const int drauf = b.Stein("1", {200 + 50, 50, 0});
    const Standbefund befund = StandfestigkeitBerechnen(b.p);
    ASSERT_EQ(befund.Fallend.size(), 3u);
    EXPECT_EQ(befund.Fallend[0].Slot, weit);
    EXPECT_EQ(befund.Fallend[1].Slot, knapp);
    EXPECT_EQ(befund.Fallend[2].Slot, drauf);
    EXPECT_GT(befund.Fallend[0].Last, befund.Fallend[1].Last);
    EXPECT_EQ(befund.Fallend[0].Gegenueber, weit - 1) << "it fails where it lies on its cube";
    EXPECT_EQ(befund.Fallend[2].Last, 0) << "it only falls with the beam under it";
}

TEST(Statik, TwoStonesInOnePlaceAreRefusedWithTheMessageOfTheCheck) {
    Baustelle b;
    b.Stein("5", {30, 0, 0});
    const int x = b.Stein("1", {30, 25, 0});
    const int y = b.Stein("1", {30, 25, 0});
    const Standbefund befund = StandfestigkeitBerechnen(b.p);
    EXPECT_EQ(befund.Ueberschneidend, (std::vector<int>{x, y}));
    EXPECT_FALSE(befund.Steht());
    b.meldungen.gezeigt.clear();
    Standfestigkeit1Click(b.p);
    EXPECT_EQ(b.meldungen.gezeigt,
              std::vector<std::string>{"Kein Stein schwebt, 2 Steine überschneiden sich mit anderen. Sie sind markiert."});
    EXPECT_EQ(b.Slot(x).Zustand, Markiert);
}

TEST(Statik, AnArchStandsOnlyOnceItsKeystoneIsIn) {
    // Built from both springings towards the middle, the stones placed so
    // far fall at every step until the keystone closes it.
    Baustelle b;
    const std::vector<int> s = Bogen(b, 7);
    const std::vector<int> folge = {s[0], s[6], s[1], s[5], s[2], s[4], s[3]};
    Standmodell m(b.p, GebauteSteine(b.p));
    std::vector<int> gesetzt;
    for (size_t k = 0; k < folge.size(); ++k) {
        gesetzt.push_back(folge[k]);
        const Standbefund befund = m.Pruefen(gesetzt);
        // Two springing stones stand on their own, so does each pair on its
        // springing of a steep arch's first courses; the last open step
        // does not.
        if (k + 1 == folge.size()) EXPECT_TRUE(befund.Steht()) << k;
        if (k + 2 == folge.size()) EXPECT_FALSE(befund.Steht()) << k;
        for (const FallenderStein& f : befund.Fallend)
            EXPECT_NE(std::find(gesetzt.begin(), gesetzt.end(), f.Slot), gesetzt.end()) << "only stones that are there";
    }
    // The same steps anew give the same answers (the solver starts from
    // the last solution, which must not change them).
    Standmodell frisch(b.p, GebauteSteine(b.p));
    const std::vector<int> teil(folge.begin(), folge.begin() + 5);
    EXPECT_EQ(Fallende(m.Pruefen(teil)), Fallende(frisch.Pruefen(teil)));
}

TEST(Statik, TheInstructionsNameTheStonesToHoldAfterAStep) {
    // The steps of the instructions: after each, the stones placed so far.
    Baustelle b;
    b.Stein("1");
    const int balken = b.Stein("5", {15, 25, 0}, 1);
    const int gegen = b.Stein("4", {7.5, 50, 0}, 2);
    const int zweiter = b.Stein("5", {200, 25, 0});
    Standmodell m(b.p, GebauteSteine(b.p));
    const auto hinweis = [&](const std::vector<int>& gesetzt) { return StuetzHinweis(b.p, FallendeSteine(m.Pruefen(gesetzt))); };
    EXPECT_EQ(hinweis({1}), "");
    EXPECT_EQ(hinweis({1, balken}), "Achtung: ohne Stütze fällt 5r (Nr. 2).");
    EXPECT_EQ(hinweis({1, balken, gegen}), "");
    EXPECT_EQ(hinweis({1, balken, zweiter}), "Achtung: ohne Stütze fallen 5g (Nr. " + std::to_string(zweiter) + ") und 5r (Nr. 2).")
        << "the beam in the air first: it lacks all its weight";
}

TEST(Statik, ACantileverHoldsOnceTheStonesAtItsBackWeighItDown) {
    Baustelle b;
    b.Stein("1");
    const int balken = b.Stein("5", {15, 25, 0});
    b.Stein("4", {7.5, 50, 0});
    BauNeuAufbauen(b.p);
    LageneinteilungErneuern(b.p);
    const std::vector<Standbefund> lagen = LagenschritteBerechnen(b.p);
    ASSERT_EQ(lagen.size(), 3u);
    EXPECT_TRUE(lagen[0].Steht());
    EXPECT_EQ(Fallende(lagen[1]), std::vector<int>{balken});
    EXPECT_TRUE(lagen[2].Steht());
}

TEST(Statik, TheMenuItemMarksTheStonesThatFallAndSaysHowMany) {
    Baustelle b;
    b.Stein("1");
    const int balken = b.Stein("5", {30, 25, 0});
    const int drauf = b.Stein("1", {50, 50, 0});
    const int fest = b.Stein("1", {-100, 0, 0});
    b.Slot(fest).Zustand = Markiert;  // an old mark goes
    b.meldungen.gezeigt.clear();
    const Menueintrag* punkt = nullptr;
    for (const Menueintrag& m : b.p.Menue)
        if (m.Menue == "Bearbeiten" && m.Punkt == "Standfestigkeit …") punkt = &m;
    ASSERT_TRUE(punkt && punkt->Aktion);
    punkt->Aktion(b.p);
    EXPECT_EQ(b.meldungen.gezeigt,
              std::vector<std::string>{"2 Steine würden fallen oder rutschen; sie sind markiert."});
    for (int i = 1; i <= b.p.AnzSteine; ++i)
        EXPECT_EQ(b.Slot(i).Zustand, i == balken || i == drauf ? Markiert : Normal) << i;
    EXPECT_FALSE(b.fortschritt.sanduhr);
    EXPECT_FALSE(b.fortschritt.sichtbar);

    b.Slot(drauf).Zustand = Geloescht;
    b.Slot(balken).Zustand = Geloescht;
    punkt->Aktion(b.p);
    EXPECT_EQ(b.meldungen.gezeigt.back(), "Das Bauwerk steht.");
    EXPECT_EQ(b.Slot(fest).Zustand, Normal);
}

TEST(Statik, TheUserCanStopTheCheck) {
    Baustelle b;
    for (int i = 0; i < 40; ++i) b.Stein("1", {0, 25.0 * i, 0});
    b.Slot(3).Zustand = Markiert;
    b.fortschritt.abbruchNach = 0;
    b.meldungen.gezeigt.clear();
    Standfestigkeit1Click(b.p);
    EXPECT_EQ(b.meldungen.gezeigt, std::vector<std::string>{"Die Prüfung der Standfestigkeit wurde abgebrochen."});
    EXPECT_EQ(b.Slot(3).Zustand, Markiert) << "the marks stay as they were";
    EXPECT_FALSE(b.fortschritt.sanduhr);
}

TEST(Statik, TheLinearProgramOnClp) {
    // min x + 2y with x + y = 3, x <= 2: x = 2, y = 1.
    auto lp = ClpProgramm();
    const int z = lp->Zeile(3, 3);
    const int x = lp->Spalte(1, 0, 2, {{z, 1}});
    const int y = lp->Spalte(2, 0, LpUnendlich, {{z, 1}});
    ASSERT_EQ(lp->Loesen({}), LpErgebnis::Optimal);
    EXPECT_NEAR(lp->Wert(x), 2, 1e-9);
    EXPECT_NEAR(lp->Wert(y), 1, 1e-9);
    EXPECT_NEAR(lp->Zielwert(), 4, 1e-9);
    lp->SpalteGrenzen(y, 0, 0.5);
    EXPECT_EQ(lp->Loesen({}), LpErgebnis::Unloesbar);
    lp->ZeileGrenzen(z, 2.5, 2.5);
    ASSERT_EQ(lp->Loesen({}), LpErgebnis::Optimal);
    EXPECT_NEAR(lp->Zielwert(), 3, 1e-9);
}
