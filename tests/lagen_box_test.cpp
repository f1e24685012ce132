/*
 * Drives the box that lists a building's layers through its click handlers and reads the outcome
 * from the grid, the layer table and the recorded messages. Wuerfel places cubes and rebuilds the
 * scene, which sets the base; a menu handler then fills the grid, and LagenSelectCell(column, row)
 * acts on what the rows show. Layer k stands in row k + 1, below two heading rows, and at index k
 * - 1 of Lagentabelle; Lagenzahl is one more than the number of layers. Some handlers read their
 * numbers back out of the cells, so overwriting a cell steers them.
 */
#include "lagen_hilfe.h"

using namespace q3d;
using namespace q3d::test;

namespace {

using Zeilen = std::vector<std::string>;

// Four layers at 0, 25, 50 and 75 mm, one cube each, and a second cube in
// layer 3.
Programm& VierLagen(Umgebung& u) {
    Programm& P = Start(u);
    // The cubes take slots 1 to 5 in this order, so layer 3 holds stones 3 and 5, and Lagenzahl
    // becomes 5 for the four layers.
    Wuerfel(P, {0, 25, 50, 75, 50});
    LagUebersiClick(P);
    return P;
}

}  // namespace

TEST(LagenBox, OverviewHasAHeaderALineALayerAndTheTotal) {
    Umgebung u;
    Programm& P = Start(u);
    // Three different bottoms make three layers, the middle one with stones 2 and 4. A cube is 25
    // mm high, so the building ends at 37.5 + 25 = 62.5 mm, the 6,250 cm of the total row.
    Wuerfel(P, {0, 12.5, 37.5, 12.5});
    LagUebersiClick(P);
    const Gitterdaten& g = P.Form1["Lagen"].Gitter;
    EXPECT_EQ(g.Zeilen, 6);
    EXPECT_EQ(g.FesteZeilen, 2);
    EXPECT_EQ(g.Spaltenbreiten, (std::vector<int>{28, 46, 44, 42, 64, 26, 25, 24}));
    EXPECT_EQ(P.Form1["LagKopf"].Text, "Lagen-Übersicht");
    EXPECT_EQ(Spalte(P, 0), (Zeilen{"Lage", " Nr.", "1", "2", "3", "Ges."}));
    EXPECT_EQ(Spalte(P, 1), (Zeilen{"Bauhöhe", "  [cm]", "  0,000", "  1,250", "  3,750", "  6,250"}));
    EXPECT_EQ(Spalte(P, 2), (Zeilen{"Bauhöhe", "[Steine]", "0", "0  1/2", "1  1/2", ""}));
    EXPECT_EQ(Spalte(P, 3), (Zeilen{"Anzahl", "Steine", "1", "2", "1", "4"}));
    EXPECT_EQ(Spalte(P, 4), (Zeilen{"Alias-Name", "der Lage", "", "", "", ""}));
    EXPECT_EQ(Spalte(P, 5), (Zeilen{"Mark.", "Lage", "Klck", "Klck", "Klck", ""}));
    // Layer 1 gets no "Klck" here because it cannot be removed.
    EXPECT_EQ(Spalte(P, 6), (Zeilen{"Entf.", "Lage", "", "Klck", "Klck", ""}));
    EXPECT_EQ(Spalte(P, 7), (Zeilen{"Zeig", "Lage", "Klck", "Klck", "Klck", ""}));
}

TEST(LagenBox, OverviewWithoutStonesIsRefused) {
    Umgebung u;
    Programm& P = Start(u);
    LagUebersiClick(P);
    EXPECT_EQ(u.meldungen.gezeigt, std::vector<std::string>{"Es gibt noch keine gebauten Steine."});
    EXPECT_FALSE(P.Form1["LagenBox"].Sichtbar);
}

TEST(LagenBox, HeightsInStoneUnits) {
    // One stone is 25 mm, and the rest is cut down to sixteenths of 1.5625 mm and then reduced.
    // 24.9 mm is 15.9 sixteenths and gives 15/16, not a full stone; 31.25 mm leaves 4/16, shown as
    // 1/4; 0.5 mm is less than one sixteenth and gives 0.
    const std::pair<double, const char*> faelle[] = {
        {0.5, "0"},      {37.5, "1  1/2"}, {26.5625, "1  1/16"}, {50, "2"},
        {31.25, "1  1/4"}, {28.125, "1  1/8"}, {24.9, "0  15/16"}, {1.5625, "0  1/16"}};
    for (const auto& [h, text] : faelle) EXPECT_EQ(HoeheInSteinen(h), text) << h;
}

TEST(LagenBox, BoxIsAsTallAsItsRowsOrTheBuildingViewLessTen) {
    Umgebung u;
    Programm& P = VierLagen(u);
    const Element& box = P.Form1["LagenBox"];
    EXPECT_EQ(box.x, 0);
    EXPECT_EQ(box.y, 0);
    // Seven rows (two headings, four layers, the total) give 208, which still fits into the
    // building view.
    EXPECT_EQ(box.Hoehe, (7 + 2) * 18 + 5 + 41);
    EXPECT_EQ(P.Form1["Lagen"].Hoehe, box.Hoehe - 44);
    EXPECT_EQ(P.Form1["SchliessLagen"].x, P.Form1["Lagen"].Breite - P.Form1["SchliessLagen"].Breite);

    // 208 no longer fits under 200 - 10, so the box takes 190 and the grid 190 - 44 = 146. The
    // reference box sees the new height without being fetched again.
    P.Form1["Bau"].Hoehe = 200;
    LagenuebersichtZeigen(P);
    EXPECT_EQ(box.Hoehe, 190);
    EXPECT_EQ(P.Form1["Lagen"].Hoehe, 146);
}

TEST(LagenBox, RemovingLayerThreeOfFourAsksAndGivesItsStonesToLayerTwo) {
    Umgebung u;
    Programm& P = VierLagen(u);
    u.meldungen.antworten = {false};
    // Row 4 is layer 3. The refused question must leave the four layers as they are.
    LagenSelectCell(P, 6, 4);
    EXPECT_EQ(u.meldungen.gefragt,
              std::vector<std::string>{"Sollen die Steine der Lage 3 der Lage 2 zugeordnet werden?"});
    EXPECT_EQ(P.Lagen.Lagenzahl, 5);

    u.meldungen.antworten = {true};
    LagenSelectCell(P, 6, 4);
    // With the layer at 50 gone, layer 2 reaches from 25 up to 75 and counts stone 2 together with
    // stones 3 and 5.
    EXPECT_EQ(Hoehen(P), (std::vector<double>{0, 25, 75}));
    EXPECT_EQ(Spalte(P, 3), (Zeilen{"Anzahl", "Steine", "1", "3", "1", "5"}));
}

TEST(LagenBox, LayerOneCannotBeRemoved) {
    Umgebung u;
    Programm& P = VierLagen(u);
    P.Form1["Lagen"].Gitter.Zelle(6, 2) = "Klck";  // whatever the cell shows
    // Row 2 is layer 1. The refusal must come before the question, so no question may be recorded.
    LagenSelectCell(P, 6, 2);
    EXPECT_EQ(u.meldungen.gezeigt, std::vector<std::string>{"Die Lage 1 kann nicht entfernt werden."});
    EXPECT_TRUE(u.meldungen.gefragt.empty());
    EXPECT_EQ(P.Lagen.Lagenzahl, 5);
}

TEST(LagenBox, HeaderAndTotalRowsIgnoreClicks) {
    Umgebung u;
    Programm& P = VierLagen(u);
    // Rows 0 and 1 are the headings and row 6 is the total below the four layers; no column may
    // ask, mark or remove there.
    for (int spalte = 0; spalte < 8; ++spalte)
        for (int zeile : {0, 1, 6}) LagenSelectCell(P, spalte, zeile);
    EXPECT_TRUE(u.meldungen.gefragt.empty());
    EXPECT_TRUE(Markierte(P).empty());
    EXPECT_EQ(P.Lagen.Lagenzahl, 5);
}

TEST(LagenBox, MarkTakesTheHeightsAsShown) {
    Umgebung u;
    Programm& P = VierLagen(u);
    // A mark from before, to show that marking a layer replaces the old marks instead of adding to
    // them.
    P.Bauwerk[1].Zustand = Markiert;
    LagenSelectCell(P, 5, 4);  // layer 3, from 5,000 cm to 7,500 cm
    EXPECT_EQ(Markierte(P), (std::vector<int>{3, 5}));
    LagenSelectCell(P, 5, 5);  // the top layer reaches to the row "Ges."
    EXPECT_EQ(Markierte(P), (std::vector<int>{4}));

    // A stone exactly at a shown lower height is marked in that layer only.
    LagenSelectCell(P, 5, 2);
    // Stone 2 at 25 mm sits on layer 1's upper bound and layer 2's lower one: the lower bound
    // counts as inside, the upper one does not.
    EXPECT_EQ(Markierte(P), (std::vector<int>{1}));
    LagenSelectCell(P, 5, 3);
    EXPECT_EQ(Markierte(P), (std::vector<int>{2}));
    // The bounds are read from the cells, and an empty cell below stands for
    // 10000 mm.
    Gitterdaten& g = P.Form1["Lagen"].Gitter;
    // An upper bound of 70 mm lies below the layer's own 75 mm, so no stone fits, and the earlier
    // marks are cleared all the same.
    g.Zelle(1, 6) = "  7,000";
    LagenSelectCell(P, 5, 5);
    EXPECT_TRUE(Markierte(P).empty());
    g.Zelle(1, 6) = "";
    LagenSelectCell(P, 5, 5);
    EXPECT_EQ(Markierte(P), (std::vector<int>{4}));
}

TEST(LagenBox, ACellThatHoldsNoNumberIsReportedAndChangesNothing) {
    Umgebung u;
    Programm& P = VierLagen(u);
    P.Bauwerk[1].Zustand = Markiert;
    Gitterdaten& g = P.Form1["Lagen"].Gitter;
    g.Zelle(1, 3) = "zwei";
    LagenSelectCell(P, 5, 3);
    ASSERT_EQ(u.meldungen.gezeigt.size(), 1u);
    EXPECT_NE(u.meldungen.gezeigt[0].find("zwei"), std::string::npos);
    // The old mark is still there, so the cells must be read before the marks are cleared.
    EXPECT_EQ(Markierte(P), (std::vector<int>{1}));

    g.Zelle(0, 4) = "3a";
    // The question would be answered with yes, so it is the unreadable number in column 0 that
    // keeps the layer.
    u.meldungen.antworten = {true};
    LagenSelectCell(P, 6, 4);
    EXPECT_EQ(u.meldungen.gezeigt.size(), 2u);
    EXPECT_EQ(P.Lagen.Lagenzahl, 5);
}

TEST(LagenBox, InsertViewMatchesCandidatesWithinOneMillimetre) {
    Umgebung u;
    Programm& P = Start(u);
    Wuerfel(P, {0, 25, 50});
    LageneinteilungErneuern(P);
    P.Lagen.Lagentabelle[1] = {25.9, "Mitte"};  // within 1.0 mm of the stone at 25
    P.Lagen.Lagentabelle[2].Hoehe = 51.2;       // farther than that from the one at 50
    Lageneinfgen1Click(P);
    EXPECT_EQ(P.Form1["LagKopf"].Text, "Lagen einfügen");
    // The rows are the stones' bottoms, not the table's heights. 25 is 0.9 from layer 2 and takes
    // its number and alias name; 50 is 1.2 from layer 3, so its row has no number and offers
    // "Einf" instead of "Zeig".
    EXPECT_EQ(Spalte(P, 0), (Zeilen{"Lage", " Nr.", "1", "2", "", "Ges."}));
    EXPECT_EQ(Spalte(P, 1), (Zeilen{"Bauhöhe", "  [cm]", "  0,000", "  2,500", "  5,000", "  7,500"}));
    EXPECT_EQ(Spalte(P, 3), (Zeilen{"Anzahl", "Steine", "1", "1", "1", "3"}));
    EXPECT_EQ(Spalte(P, 4), (Zeilen{"Alias-Name", "der Lage", "", "Mitte", "", ""}));
    EXPECT_EQ(Spalte(P, 5), (Zeilen{"Mark.", "Lage", "Klck", "Klck", "Klck", ""}));
    EXPECT_EQ(Spalte(P, 6), (Zeilen{"Einf", "Lage", "", "", "Klck", ""}));
    EXPECT_EQ(Spalte(P, 7), (Zeilen{"Zeig", "Lage", "Klck", "Klck", "", ""}));

    LagenSelectCell(P, 6, 3);  // an existing layer: nothing
    EXPECT_EQ(P.Lagen.Lagenzahl, 4);
    LagenSelectCell(P, 6, 4);
    // The candidate enters with its own height, between 25.9 and 51.2. The layer at 51.2 moves up
    // to number 4 and has no row, since no stone lies within 1 mm of it.
    EXPECT_EQ(Hoehen(P), (std::vector<double>{0, 25.9, 50, 51.2}));
    EXPECT_EQ(Spalte(P, 0), (Zeilen{"Lage", " Nr.", "1", "2", "3", "Ges."}));
}

TEST(LagenBox, ACandidateBelowAllLayersBecomesLayerOne) {
    Umgebung u;
    Programm& P = Start(u);
    Wuerfel(P, {0, 25});
    LageneinteilungErneuern(P);
    // Called directly, this removes layer 1, which the box refuses, and leaves the layer at 25 as
    // the lowest with a stone below it.
    LageEntfernen(P, 1);
    P.Lagen.Lagentabelle[0].Alias = "oben";
    Lageneinfgen1Click(P);
    LagenSelectCell(P, 6, 2);
    EXPECT_EQ(Hoehen(P), (std::vector<double>{0, 25}));
    // The alias name must move up with its layer.
    EXPECT_EQ(P.Lagen.Lagentabelle[1].Alias, "oben");
}

TEST(LagenBox, ClosingTakesTheTypedAliasNamesOverButNotFromTheInsertView) {
    Umgebung u;
    Programm& P = VierLagen(u);
    Gitterdaten& g = P.Form1["Lagen"].Gitter;
    // Row 3 is layer 2, so the name belongs at index 1 of the table.
    g.Zelle(4, 3) = "Erdgeschoss";
    SchliessLagenClick(P);
    EXPECT_FALSE(P.Form1["LagenBox"].Sichtbar);
    EXPECT_EQ(P.Lagen.Lagentabelle[1].Alias, "Erdgeschoss");
    EXPECT_EQ(P.Lagen.Lagentabelle[0].Alias, "");

    // The insert view's rows are candidates, not layers: what stands in
    // them is no alias name to take over.
    Lageneinfgen1Click(P);
    g.Zelle(4, 2) = "verschoben";
    SchliessLagenClick(P);
    EXPECT_EQ(P.Lagen.Lagentabelle[0].Alias, "");
    EXPECT_EQ(P.Lagen.Lagentabelle[1].Alias, "Erdgeschoss");
}

TEST(LagenBox, ShowingALayerOpensItsPlan) {
    Umgebung u;
    Programm& P = VierLagen(u);
    LagenSelectCell(P, 7, 4);
    EXPECT_EQ(P.Lagen.AktuelleLage, 3);
    EXPECT_TRUE(P.Lagen.LageplanAktiv);
    EXPECT_TRUE(P.Form1["LageplanBox"].Sichtbar);
}

TEST(LagenBox, MenuItemsOfLagenHaveTheirActions) {
    Umgebung u;
    for (const Menueintrag& m : u.P->Menue) {
        if (m.Menue == "Lagen") {
            EXPECT_TRUE(static_cast<bool>(m.Aktion)) << m.Punkt;
        }
    }
}

TEST(LagenBox, LayerAtTheReferencePointNeedsIt) {
    Umgebung u;
    Programm& P = VierLagen(u);
    LageamRefPkt1Click(P);
    EXPECT_EQ(u.meldungen.gezeigt, std::vector<std::string>{"Referenzpunkt fehlt!"});
    EXPECT_FALSE(P.Lagen.LageplanAktiv);
    P.RefPktGesetzt = true;
    // 60 mm lies between the layers at 50 and 75, so layer 3 is meant.
    P.RefPkt = {0, 60, 0};
    LageamRefPkt1Click(P);
    EXPECT_EQ(P.Lagen.AktuelleLage, 3);
    EXPECT_TRUE(P.Lagen.LageplanAktiv);
}

TEST(LagenBox, LayerOfTheLastStoneCreatesTheDivisionFirst) {
    Umgebung u;
    Programm& P = Start(u);
    Wuerfel(P, {0, 25, 50, 25});
    // No division exists yet. The handler has to make the three layers before it can find stone 4,
    // at 25 mm, in layer 2.
    LageamletztenStn1Click(P);
    EXPECT_EQ(P.Lagen.Lagenzahl, 4);
    EXPECT_EQ(P.Lagen.AktuelleLage, 2);
    EXPECT_TRUE(P.Form1["LageplanBox"].Sichtbar);
}

TEST(LagenBox, BackToTheLayerBringsALayerNumberOutsideTheDivisionIntoRange) {
    Umgebung u;
    Programm& P = VierLagen(u);
    zurLage1Click(P);  // no layer chosen yet
    EXPECT_EQ(P.Lagen.AktuelleLage, 1);
    P.Lagen.AktuelleLage = 4;
    // Layer 4 was the current one and the top one; afterwards three layers remain, and the number
    // has to come down to 3.
    LageEntfernen(P, 4);
    zurLage1Click(P);
    EXPECT_EQ(P.Lagen.AktuelleLage, 3);
    const auto& texte = u.lageplan.texte;
    EXPECT_TRUE(std::any_of(texte.begin(), texte.end(), [](const auto& t) { return t.text == "Lage 3"; }));
}

TEST(LagenBox, TotalRowShowsTheHeightAboveTheBaseAsTheLayerRowsDo) {
    Umgebung u;
    Programm& P = Start(u);
    Wuerfel(P, {-12.5, 12.5, 35.5});  // the base 12.5 mm below the origin
    LagUebersiClick(P);
    // Heights count from the base at -12.5: the bottoms become 0, 25 and 48 mm, and the top at
    // 60.5 becomes 73 mm.
    EXPECT_EQ(Spalte(P, 1), (Zeilen{"Bauhöhe", "  [cm]", "  0,000", "  2,500", "  4,800", "  7,300"}));
    // "Mark." of the top layer reaches up to that height and so takes its stone.
    LagenSelectCell(P, 5, 4);
    EXPECT_EQ(Markierte(P), (std::vector<int>{3}));
}
