/*
 * Checks the slot list of a building and the operations that change it: activating the main form,
 * appending stones and discarding everything. Placed stones lie in Bauwerk[1] to
 * Bauwerk[AnzSteine], while slot 0 holds the current stone and is not counted. Each test builds
 * its own Umgebung and calls FormActivate before anything else. Answers to questions are queued in
 * u.meldungen before the click that asks them, and the texts asked or shown are read back from the
 * same double.
 */
#include <gtest/gtest.h>

#include "fenster/hauptfenster.h"
#include "model/bauen.h"
#include "support/doubles.h"

using namespace q3d;
using q3d::test::Umgebung;

namespace {
// Adds the plan's group element by hand. Callers try Suchen first, so that Form1 does not get a
// second element of this name.
void LageplanBoxAnlegen(Programm& P) {
    Element box;
    box.Name = "LageplanBox";
    box.Art = Elementart::Gruppe;
    P.Form1.Hinzufuegen(box);
}

// Appends a catalog stone in the current colour, then fills in its bounds. A failing ASSERT_TRUE
// leaves only this helper, not the calling test, so after a refused append the bounds of the last
// stone are not touched.
void SteinHinzu(Programm& P, const std::string& name) {
    ASSERT_TRUE(SteinAnfuegen(P, SteinErzeugen(KatalogIndex(name), P.AktFarbe)));
    SBw& s = P.Bauwerk[static_cast<size_t>(P.AnzSteine)];
    s.Grenzen = GrenzenBerechnen(s.Stein.Ecken);
}
}  // namespace

TEST(Bauwerk, StartValues) {
    Umgebung u;
    Programm& P = *u.P;
    FormActivate(P);
    EXPECT_EQ(P.AnzSteine, 0);
    EXPECT_EQ(P.AnzHist, 0);
    EXPECT_EQ(P.AktFarbe, 0);
    EXPECT_EQ(P.RefEcke, -1);
    EXPECT_EQ(P.Titel, "Bauwerk aus Quirlosteinen");
    EXPECT_EQ(P.Lagen.Lagenzahl, 1);
    EXPECT_EQ(P.Lagen.Lagentabelle.size(), 150u);
    EXPECT_FALSE(P.Lagen.LageplanAktiv);
    EXPECT_FALSE(P.RefPktGesetzt);
    // These three lines compare addresses, not contents: the scenes have to draw into the very
    // doubles of this Umgebung.
    EXPECT_EQ(P.Sicht.AktSzene, &P.Sicht.SzModel);
    EXPECT_EQ(P.Sicht.SzBau.Bild, &u.bau);
    EXPECT_EQ(P.Sicht.SzModel.Bild, &u.model);
    EXPECT_TRUE(P.Form1["Bgelb"].Rahmen);
    EXPECT_FALSE(P.Form1["Brot"].Rahmen);
    EXPECT_FALSE(P.Form1["Bblau"].Rahmen);
    EXPECT_FALSE(P.Form1["Bschwarz"].Rahmen);
    // Capacities grow as needed: nothing large is reserved at start.
    EXPECT_LE(P.Bauwerk.capacity(), 16u);
    EXPECT_EQ(FarbNamen[3], "schw");
    EXPECT_EQ(FarbKuerzel[2], "b");
}

TEST(Bauwerk, ActivationAfterAPlacementChangesNothing) {
    Umgebung u;
    Programm& P = *u.P;
    FormActivate(P);
    SteinHinzu(P, "1");
    // The values set here differ from the start values (6 against -1, 3 against 1), so a second
    // activation that reset them would be noticed.
    P.RefEcke = 6;
    P.Lagen.Lagenzahl = 3;
    FarbClick(P, "Brot");
    FormActivate(P);
    EXPECT_EQ(P.RefEcke, 6);
    EXPECT_EQ(P.AnzHist, 1);
    EXPECT_EQ(P.Lagen.Lagenzahl, 3);
    EXPECT_TRUE(P.Form1["Brot"].Rahmen);
    EXPECT_FALSE(P.Form1["Bgelb"].Rahmen);
}

TEST(Bauwerk, LaterActivationOfAnEmptyBuildingChangesNothing) {
    Umgebung u;
    Programm& P = *u.P;
    FormActivate(P);
    FarbClick(P, "Bblau");
    P.RefEcke = 3;
    // AnzSteine is still 0 here, so an empty building must not be taken as the sign of a first
    // activation.
    FormActivate(P);
    EXPECT_EQ(P.AktFarbe, 2);
    EXPECT_TRUE(P.Form1["Bblau"].Rahmen);
    EXPECT_FALSE(P.Form1["Bgelb"].Rahmen);
    EXPECT_EQ(P.RefEcke, 3);
}

TEST(Bauwerk, SteinAnfuegenCopiesAndRecords) {
    Umgebung u;
    Programm& P = *u.P;
    FormActivate(P);
    Stn s = SteinErzeugen(KatalogIndex("K16x1"), 1);
    s.Flaechen[0][1] += 3 * KantenFaktor;  // an edge code survives the copy
    ASSERT_TRUE(SteinAnfuegen(P, s));
    ASSERT_TRUE(SteinAnfuegen(P, s));
    EXPECT_EQ(P.AnzSteine, 2);
    EXPECT_EQ(P.AnzHist, 2);
    // The history records the slot number of each appended stone, in order.
    EXPECT_EQ(P.Historie[0], 1);
    EXPECT_EQ(P.Historie[1], 2);
    EXPECT_EQ(P.Bauwerk[2].Stein, s);
    EXPECT_EQ(P.Bauwerk[2].Zustand, Normal);
}

TEST(Bauwerk, SteinAnfuegenTakesAStoneOfTheBuildingItself) {
    // Placing copies slot 0 and copying a group copies placed stones: the
    // source lives in the building that grows under it.
    Umgebung u;
    Programm& P = *u.P;
    FormActivate(P);
    P.Bauwerk[0].Stein = SteinErzeugen(KatalogIndex("1"), 2);
    // A copy, not a reference, because the slots move in memory when the vector grows.
    const Stn erwartet = P.Bauwerk[0].Stein;
    // Forty stones and slot 0 need 41 places, more than the 16 StartValues allows at the start, so
    // the vector reallocates on the way. Slot 1 is first used as the source at i = 2, when it has
    // long been filled.
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(SteinAnfuegen(P, P.Bauwerk[static_cast<size_t>(i % 3 == 2 ? 1 : 0)].Stein));
    ASSERT_EQ(P.AnzSteine, 40);
    for (int k = 1; k <= 40; ++k) EXPECT_EQ(P.Bauwerk[static_cast<size_t>(k)].Stein, erwartet) << k;
}

TEST(Bauwerk, DeletedSlotIsNotReused) {
    Umgebung u;
    Programm& P = *u.P;
    FormActivate(P);
    SteinHinzu(P, "1");
    SteinHinzu(P, "2");
    // Deleting only marks the slot. AnzSteine goes on counting it, so the next stone goes to slot
    // 3 and the slot numbers in the history stay valid.
    P.Bauwerk[1].Zustand = Geloescht;
    SteinHinzu(P, "3");
    EXPECT_EQ(P.AnzSteine, 3);
    EXPECT_EQ(P.Bauwerk[3].Stein.Name, "3");
    EXPECT_EQ(P.Bauwerk[1].Stein.Name, "1");
}

TEST(Bauwerk, FullBuildingRefusesFurtherStones) {
    Umgebung u;
    Programm& P = *u.P;
    FormActivate(P);
    const Stn s = SteinErzeugen(0, 0);
    // Slot 0 takes one of the MaxSlots places, so the loop starts at 1 and places MaxSlots - 1
    // stones.
    for (int i = 1; i < MaxSlots; ++i) ASSERT_TRUE(SteinAnfuegen(P, s));
    EXPECT_EQ(P.AnzSteine, 9999);
    EXPECT_FALSE(SteinAnfuegen(P, s));
    EXPECT_EQ(P.AnzSteine, 9999);
    EXPECT_EQ(P.AnzHist, 9999) << "the history grows beyond its design size without losing entries";
    EXPECT_FALSE(PlatzFuer(P, 1));
    // The two refused calls above show the message once between them.
    ASSERT_EQ(u.meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(u.meldungen.gezeigt[0], BauwerkVollMeldung);
}

TEST(Bauwerk, AllesLoeschenYesDiscardsTheBuilding) {
    Umgebung u;
    Programm& P = *u.P;
    FormActivate(P);
    BSteineClick(P, "1");
    SteinHinzu(P, "1");
    SteinHinzu(P, "4");
    P.Titel = "Turm";
    P.RefPktGesetzt = true;
    P.Lagen.Lagenzahl = 3;
    P.Lagen.Lagentabelle[1] = {12.5, "Erdgeschoss"};
    if (!P.Form1.Suchen("LageplanBox")) LageplanBoxAnlegen(P);
    P.Lagen.LageplanAktiv = true;
    // Set by hand, since the SteinHinzu of this test does not call VerbautPlus.
    P.Material.VerbautTab[0][0] = 1;
    u.meldungen.antworten = {true};
    alleslschen1Click(P);
    EXPECT_EQ(u.meldungen.gefragt, std::vector<std::string>{"Das Bauwerk wird verworfen."});
    EXPECT_EQ(P.AnzSteine, 0);
    EXPECT_EQ(P.AnzHist, 0);
    EXPECT_EQ(P.Lagen.Lagenzahl, 1);
    EXPECT_EQ(P.Lagen.Lagentabelle[1].Alias, "");
    EXPECT_EQ(P.Lagen.Lagentabelle[1].Hoehe, 0);
    EXPECT_EQ(P.Titel, "Bauwerk aus Quirlosteinen");
    EXPECT_FALSE(P.RefPktGesetzt);
    EXPECT_FALSE(P.Lagen.LageplanAktiv);
    EXPECT_FALSE(P.Form1["LageplanBox"].Sichtbar);
    EXPECT_EQ(P.Material.VerbautTab[0][0], 0);
    EXPECT_EQ(P.Sicht.SzBau.AnzFl, 0);
    // The current stone survives.
    EXPECT_EQ(P.Bauwerk[0].Stein.Name, "1");
    EXPECT_EQ(P.Bauwerk[0].Stein.Ecken.size(), 8u);
}

TEST(Bauwerk, AllesLoeschenNoKeepsEverything) {
    Umgebung u;
    Programm& P = *u.P;
    FormActivate(P);
    SteinHinzu(P, "1");
    if (!P.Form1.Suchen("LageplanBox")) LageplanBoxAnlegen(P);
    P.Form1["LageplanBox"].Sichtbar = true;  // the plan is shown
    P.Lagen.LageplanAktiv = true;
    u.meldungen.antworten = {false};
    alleslschen1Click(P);
    EXPECT_EQ(P.AnzSteine, 1);
    EXPECT_EQ(P.AnzHist, 1);
    EXPECT_TRUE(P.Lagen.LageplanAktiv);
    EXPECT_TRUE(P.Form1["LageplanBox"].Sichtbar);
}
