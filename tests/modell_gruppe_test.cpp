#include <gtest/gtest.h>

#include <array>

#include "model/distanz.h"
#include "model/drehwinkel.h"
#include "model/gruppe.h"
#include "model/loeschen.h"
#include "modell_hilfen.h"

using namespace q3d;
using q3d::test::Baustelle;
using q3d::test::ErwartePunkt;

namespace {

const int Eins = KatalogIndex("1");

// The user of the dialog: writes the three fields and presses a button.
void Eintragen(Formular& f, const std::string& x, const std::string& y, const std::string& z) {
    f["XAchse"].Text = x;
    f["YAchse"].Text = y;
    f["ZAchse"].Text = z;
}

void Druecken(Programm& P, Formular& f, const std::string& knopf) { f[knopf].BeiKlick(P); }

}  // namespace

TEST(Gruppe, CopyByTheDistanceDialog) {
    Baustelle b;
    b.Stein("1");
    b.Stein("1", {0, 25, 0});
    b.Slot(1).Zustand = b.Slot(2).Zustand = Markiert;
    b.formulare.benutzer = [&](const std::string& name) {
        ASSERT_EQ(name, "Form3");
        EXPECT_EQ(b.p.Form3.Caption, "Kopieren Baugruppe (markierte Steine)");
        EXPECT_EQ(b.p.Form3.Fokus, "XAchse");
        Eintragen(b.p.Form3, "25,000", "0,000", "0,000");
        Druecken(b.p, b.p.Form3, "Ausfuehren");
        EXPECT_FALSE(b.p.Form3.Offen);
    };
    Kopieren1Click(b.p);
    ASSERT_EQ(b.p.AnzSteine, 4);
    EXPECT_EQ(b.Slot(1).Zustand, Normal);
    EXPECT_EQ(b.Slot(2).Zustand, Normal);
    EXPECT_EQ(b.Slot(3).Zustand, Markiert);
    EXPECT_EQ(b.Slot(4).Zustand, Markiert);
    ErwartePunkt(b.Slot(3).Stein.Ecken[0], Summe(b.Slot(1).Stein.Ecken[0], {25, 0, 0}));
    ErwartePunkt(b.Slot(4).Stein.Ecken[0], Summe(b.Slot(2).Stein.Ecken[0], {25, 0, 0}));
    EXPECT_EQ(VerbautVon(b.p, Eins, 0), 4);
    EXPECT_EQ(b.p.Editieren.DistX[DistKopieren], 25);
    EXPECT_EQ(b.p.Editieren.DistX[DistVerschieben], 0);
    EXPECT_EQ(b.p.AnzHist, 4);
}

TEST(Gruppe, MoveAlongTwoAxesMovesTwiceCopyAlongTwoAxesCopiesTwice) {
    for (const std::string titel : {VerschiebenTitel, KopierenTitel}) {
        SCOPED_TRACE(titel);
        Baustelle b;
        b.Stein("1");
        b.Slot(1).Zustand = Markiert;
        b.formulare.benutzer = [&](const std::string&) {
            Eintragen(b.p.Form3, "25", "25,0", "0");
            Druecken(b.p, b.p.Form3, "Ausfuehren");
        };
        VersetzenDialog(b.p, titel);
        const bool kopie = titel == KopierenTitel;
        ASSERT_EQ(b.p.AnzSteine, 3);
        EXPECT_EQ(b.Sichtbare(), kopie ? 3 : 1);
        EXPECT_EQ(b.Slot(3).Zustand, Markiert);
        ErwartePunkt(b.Slot(3).Stein.Ecken[0], Summe(b.Slot(1).Stein.Ecken[0], {25, 25, 0}));
        ErwartePunkt(b.Slot(2).Stein.Ecken[0], Summe(b.Slot(1).Stein.Ecken[0], {25, 0, 0}));
        EXPECT_EQ(b.Slot(2).Zustand, kopie ? Normal : Geloescht);
        EXPECT_EQ(VerbautVon(b.p, Eins, 0), kopie ? 3 : 1);
        EXPECT_EQ(b.p.AnzHist, kopie ? 3 : 5);
        EXPECT_EQ(b.Nachgezaehlt(), b.p.Material.VerbautTab);
    }
}

TEST(Gruppe, TwoQuarterTurnsEqualOneHalfTurn) {
    auto gedreht = [](std::initializer_list<double> winkel) {
        Baustelle b;
        b.Stein("4");
        b.Stein("1", {37.5, 25, 12.5});
        b.Slot(1).Zustand = b.Slot(2).Zustand = Markiert;
        for (double w : winkel) GruppeDrehen(b.p, 2, w);
        std::vector<Ep> steine;
        for (int i = 1; i <= b.p.AnzSteine; ++i)
            if (b.Slot(i).Zustand == Markiert) steine.push_back(b.Slot(i).Stein.Ecken);
        EXPECT_EQ(b.Sichtbare(), 2);
        EXPECT_EQ(VerbautVon(b.p, Eins, 0), 1) << "turning changes no use count";
        return steine;
    };
    const auto zweimal = gedreht({90, 90});
    const auto einmal = gedreht({180});
    ASSERT_EQ(zweimal.size(), 2u);
    ASSERT_EQ(einmal.size(), 2u);
    for (size_t s = 0; s < 2; ++s)
        for (size_t i = 0; i < einmal[s].size(); ++i) ErwartePunkt(zweimal[s][i], einmal[s][i], 1e-9);
    // The half turn is about the vertical line through the middle of the
    // box (x -25..50, z -12.5..25): the cube goes from x 25..50 to -25..0
    // and from z 0..25 to -12.5..12.5, at its height.
    const Grenzen6 g = GrenzenBerechnen(einmal[1]);
    EXPECT_NEAR(g.xMin, -25, 1e-9);
    EXPECT_NEAR(g.zMin, -12.5, 1e-9);
    EXPECT_NEAR(g.yMin, 12.5, 1e-9);
}

TEST(Gruppe, RotationDialogTurnsTheGroupOrTheStoneAndRemembersEachMode) {
    Baustelle b;
    b.Stein("4");
    b.Slot(1).Zustand = Markiert;
    BSteineClick(b.p, "5");
    const Ep stein = b.p.Bauwerk[0].Stein.Ecken;
    b.formulare.benutzer = [&](const std::string& name) {
        ASSERT_EQ(name, "Form2");
        EXPECT_EQ(b.p.Form2.Caption, DrehenGruppeTitel);
        EXPECT_EQ(b.p.Form2["XAchse"].Text, "0,000");
        Druecken(b.p, b.p.Form2, "y90");
        EXPECT_EQ(b.p.Form2["YAchse"].Text, "90,000");
        EXPECT_EQ(b.p.Form2.Fokus, "YAchse");
        Druecken(b.p, b.p.Form2, "Ausfuehren");
    };
    Baugruppe1Click(b.p);
    ASSERT_EQ(b.p.AnzSteine, 2);
    EXPECT_NEAR(b.Slot(2).Grenzen.xMax - b.Slot(2).Grenzen.xMin, 25, 1e-9) << "the long side now along z";
    EXPECT_EQ(b.p.Bauwerk[0].Stein.Ecken, stein) << "the current stone stays";

    b.formulare.benutzer = [&](const std::string&) {
        EXPECT_EQ(b.p.Form2.Caption, DrehenSteinTitel);
        EXPECT_EQ(b.p.Form2["YAchse"].Text, "0,000") << "the stone's own angles";
        Druecken(b.p, b.p.Form2, "z45");
        Druecken(b.p, b.p.Form2, "Ausfuehren");
    };
    Stein1Click(b.p);
    EXPECT_EQ(b.p.AnzSteine, 2);
    EXPECT_NE(b.p.Bauwerk[0].Stein.Ecken, stein);

    b.formulare.benutzer = [&](const std::string&) {
        EXPECT_EQ(b.p.Form2["YAchse"].Text, "90,000") << "the group's angles again";
        EXPECT_EQ(b.p.Form2["ZAchse"].Text, "0,000");
        Druecken(b.p, b.p.Form2, "Ende");
    };
    Baugruppe1Click(b.p);
    EXPECT_EQ(b.p.AnzSteine, 2) << "cancel carries nothing out";
    EXPECT_EQ(b.p.Editieren.WinkelZ[DrehenStein], 45);
}

TEST(Gruppe, PresetOneTo64ShowsGermanDecimalsAndFlipsItsSign) {
    Baustelle b;
    b.formulare.benutzer = [&](const std::string&) {
        Formular& f = b.p.Form2;
        EXPECT_EQ(f["x60stel"].Text, "1:64 (0,895°) ");
        Druecken(b.p, f, "x60stel");
        EXPECT_EQ(f["XAchse"].Text, "0,895");
        Druecken(b.p, f, "Vzux");
        EXPECT_EQ(f["XAchse"].Text, "-0,895");
        Druecken(b.p, f, "xaufNull");
        EXPECT_EQ(f["XAchse"].Text, "0,000");
        Druecken(b.p, f, "Vzux");
        EXPECT_EQ(f["XAchse"].Text, "0,000") << "no negative zero";
        Druecken(b.p, f, "yHalbe");
        EXPECT_EQ(f["YAchse"].Text, "26,565");
        Druecken(b.p, f, "z225");
        Druecken(b.p, f, "Ende");
    };
    Stein1Click(b.p);
    EXPECT_EQ(b.p.Editieren.WinkelY[DrehenStein], 26.565) << "the value as shown is carried";
    EXPECT_EQ(b.p.Editieren.WinkelZ[DrehenStein], 22.5);
}

TEST(Gruppe, DistancePresetsAndTheRegionalSeparator) {
    Baustelle b;
    b.p.Region.Dezimaltrenner = '.';
    b.Stein("1");
    b.Slot(1).Zustand = Markiert;
    b.formulare.benutzer = [&](const std::string&) {
        Formular& f = b.p.Form3;
        EXPECT_EQ(f.Caption, VerschiebenTitel);
        Druecken(b.p, f, "x64l");
        EXPECT_EQ(f["XAchse"].Text, "-0.391");
        Druecken(b.p, f, "y2o");
        EXPECT_EQ(f["YAchse"].Text, "50.000");
        Druecken(b.p, f, "z1v");
        Druecken(b.p, f, "zVzw");
        EXPECT_EQ(f["ZAchse"].Text, "25.000");
        EXPECT_EQ(f.Fokus, "ZAchse");
        Druecken(b.p, f, "y0");
        Druecken(b.p, f, "Ausfuehren");
    };
    Verschieben1Click(b.p);
    ASSERT_EQ(b.p.AnzSteine, 3);
    ErwartePunkt(b.Slot(3).Stein.Ecken[0], Summe(b.Slot(1).Stein.Ecken[0], {-0.391, 0, 25}));
}

TEST(Gruppe, AFieldWithoutANumberKeepsTheDialogOpenAndDoesNothing) {
    Baustelle b;
    b.Stein("1");
    b.Slot(1).Zustand = Markiert;
    b.formulare.benutzer = [&](const std::string&) {
        Eintragen(b.p.Form3, "25,000", "zehn", "0,000");
        Druecken(b.p, b.p.Form3, "Ausfuehren");
        EXPECT_TRUE(b.p.Form3.Offen);
        EXPECT_EQ(b.p.AnzSteine, 1);
        ASSERT_EQ(b.meldungen.gezeigt.size(), 1u);
        EXPECT_NE(b.meldungen.gezeigt[0].find("„zehn“ ist keine gültige Zahl"), std::string::npos);
        EXPECT_EQ(b.p.Form3.Fokus, "YAchse");
        // "1.5" is no number where the comma separates decimals.
        Eintragen(b.p.Form3, "1.5", "0", "0");
        Druecken(b.p, b.p.Form3, "Ausfuehren");
        EXPECT_EQ(b.p.AnzSteine, 1);
        EXPECT_TRUE(b.p.Form3.Offen);
        Druecken(b.p, b.p.Form3, "Ende");  // closing still works
        EXPECT_FALSE(b.p.Form3.Offen);
    };
    Verschieben1Click(b.p);
    EXPECT_EQ(b.p.AnzSteine, 1);
    EXPECT_EQ(b.meldungen.gezeigt.size(), 2u);
}

TEST(Gruppe, AllZeroOnlyStoresAndCloses) {
    Baustelle b;
    b.Stein("1");
    b.Slot(1).Zustand = Markiert;
    // Distances remembered from an earlier copy: the zeros must replace
    // them, and the other mode's must stay.
    EditierZustand& E = b.p.Editieren;
    E.DistX = {7, 25};
    E.DistY = {8, -12.5};
    E.DistZ = {9, 3.125};
    b.formulare.benutzer = [&](const std::string&) {
        EXPECT_EQ(b.p.Form3["XAchse"].Text, "25,000") << "the dialog shows what was remembered";
        Eintragen(b.p.Form3, "0", "0,000", "-0");
        Druecken(b.p, b.p.Form3, "Ausfuehren");
        EXPECT_FALSE(b.p.Form3.Offen);
    };
    Kopieren1Click(b.p);
    EXPECT_EQ(b.formulare.gezeigt, std::vector<std::string>{"Form3"});
    EXPECT_EQ(b.p.AnzSteine, 1);
    EXPECT_EQ(b.p.AnzHist, 1);
    EXPECT_EQ(b.Slot(1).Zustand, Markiert);
    EXPECT_EQ(E.DistX, (std::array<double, 2>{7, 0}));
    EXPECT_EQ(E.DistY, (std::array<double, 2>{8, 0}));
    EXPECT_EQ(E.DistZ, (std::array<double, 2>{9, 0}));
}

TEST(Gruppe, TheMarkAllQuestion) {
    Baustelle b;
    b.Stein("1");
    b.Stein("1", {25, 0, 0});
    b.Slot(2).Zustand = Geloescht;
    Kopieren1Click(b.p);  // answered No
    EXPECT_TRUE(b.formulare.gezeigt.empty());
    Baugruppe1Click(b.p);
    EXPECT_TRUE(b.formulare.gezeigt.empty());
    EXPECT_EQ(b.meldungen.gefragt.size(), 2u);
    EXPECT_EQ(b.Slot(1).Zustand, Normal);

    b.meldungen.antworten = {true};
    Verschieben1Click(b.p);
    EXPECT_EQ(b.formulare.gezeigt, std::vector<std::string>{"Form3"});
    EXPECT_EQ(b.Slot(1).Zustand, Markiert);
    EXPECT_EQ(b.Slot(2).Zustand, Geloescht);
    Stein1Click(b.p);  // no question for the current stone
    EXPECT_EQ(b.meldungen.gefragt.size(), 3u);
}

TEST(Gruppe, KeyStepWithoutMarksShiftsEverythingEightStepsAndIsNotRecorded) {
    Baustelle b;
    b.ErsterStein("1");
    b.p.RefPkt = {1, 2, 3};
    b.p.RefPktGesetzt = true;
    const Ep vorher = b.Slot(1).Stein.Ecken;
    FormKeyDown(b.p, 'R', {});
    ErwartePunkt(b.Slot(1).Stein.Ecken[0], Summe(vorher[0], {25, 0, 0}));
    ErwartePunkt(b.p.RefPkt, {26, 2, 3});
    EXPECT_EQ(b.p.AnzSteine, 1);
    EXPECT_EQ(b.p.AnzHist, 1);
    Zuruecknehmen(b.p);  // takes back the placement, not the shift
    EXPECT_EQ(b.Slot(1).Zustand, Geloescht);
    ErwartePunkt(b.Slot(1).Stein.Ecken[0], Summe(vorher[0], {25, 0, 0}));
}

TEST(Gruppe, ToAPickedCornerWithTheMiddleButton) {
    Baustelle b;
    b.ErsterStein("1");
    const Bildpunkt k = b.AufDerOberseite(1, 12.5, -12.5);
    BauMouseDown(b.p, Maustaste::Mitte, {}, k.x, k.y);
    EXPECT_EQ(b.meldungen.gezeigt, std::vector<std::string>{"Referenzpunkt fehlt!"});
    b.p.RefPkt = {-12.5, -12.5, -12.5};
    b.p.RefPktGesetzt = true;
    BauMouseDown(b.p, Maustaste::Mitte, {}, k.x, k.y);
    EXPECT_EQ(b.meldungen.gezeigt.back(), "Es gibt keine markierten Steine!");
    b.Slot(1).Zustand = Markiert;
    BauMouseDown(b.p, Maustaste::Mitte, {}, 3, 3);  // no face: nothing, silently
    EXPECT_EQ(b.meldungen.gezeigt.size(), 2u);
    EXPECT_EQ(b.p.AnzSteine, 1);

    BauMouseDown(b.p, Maustaste::Mitte, {}, k.x, k.y);  // copy
    ASSERT_EQ(b.p.AnzSteine, 2);
    EXPECT_EQ(b.Slot(2).Grenzen.xMin, 12.5);
    EXPECT_EQ(b.Slot(2).Grenzen.yMin, 12.5);
    EXPECT_EQ(b.p.RefPkt, (Punkt{12.5, 12.5, -12.5})) << "the point travels with the group";
    EXPECT_EQ(b.Slot(1).Zustand, Normal);

    const Bildpunkt m = b.AufDerOberseite(1, -12.5, -12.5);
    Umschalt shift;
    shift.Shift = true;
    BauMouseDown(b.p, Maustaste::Mitte, shift, m.x, m.y);  // move
    ASSERT_EQ(b.p.AnzSteine, 3);
    EXPECT_EQ(b.Slot(2).Zustand, Geloescht);
    EXPECT_EQ(b.Slot(3).Grenzen.xMin, -12.5);
    EXPECT_EQ(b.Slot(3).Grenzen.yMin, 12.5);
}

TEST(Gruppe, AnOperationThatDoesNotFitIsRefusedBeforeItChangesAnything) {
    Baustelle b;
    const Stn wuerfel = SteinErzeugen(KatalogIndex("1"), 0);
    while (b.p.AnzSteine < MaxSlots - 2) ASSERT_TRUE(SteinAnfuegen(b.p, wuerfel));
    b.Slot(1).Zustand = b.Slot(2).Zustand = Markiert;
    const int hist = b.p.AnzHist;
    const Matrix vorher = b.p.Editieren.GruppenMatrix;
    b.formulare.benutzer = [&](const std::string&) {
        Eintragen(b.p.Form3, "25", "0", "0");
        Druecken(b.p, b.p.Form3, "Ausfuehren");
    };
    Kopieren1Click(b.p);  // two copies, one slot left
    GruppeDrehen(b.p, 2, 90);
    b.p.RefPkt = {};
    b.p.RefPktGesetzt = true;
    GruppeVersetzen(b.p, ModusVerschieben);
    EXPECT_EQ(b.p.AnzSteine, MaxSlots - 2);
    EXPECT_EQ(b.p.AnzHist, hist);
    EXPECT_EQ(b.Slot(1).Zustand, Markiert);
    EXPECT_EQ(b.p.Editieren.GruppenMatrix, vorher);
    EXPECT_EQ(b.meldungen.gezeigt, std::vector<std::string>(3, BauwerkVollMeldung));

    // One marked stone still fits (carrying it out would rebuild a view of
    // 9999 stones, which the benchmarks measure, not this test).
    b.Slot(2).Zustand = Normal;
    EXPECT_TRUE(GruppePasst(b.p, 1));
    EXPECT_EQ(b.meldungen.gezeigt.size(), 3u);
}
