// The lists of the menu "Material": their rows, their windows and the stock
// file.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "material/listen.h"
#include "material/listenfenster.h"
#include "material/vorgabe.h"
#include "material/vorrat.h"
#include "support/arbeitsordner.h"
#include "support/doubles.h"

using namespace q3d;
using q3d::test::Arbeitsordner;
using q3d::test::DateiBytes;
using q3d::test::Umgebung;

namespace {

using Tabelle = std::vector<std::vector<std::string>>;

// Ticks the named boxes and takes the selection over at once. Ticks are set here but not cleared,
// so a test that wants no selection must not call this before.
void Auswaehlen(Programm& P, std::initializer_list<const char*> kreuze) {
    for (const char* n : kreuze) P.Form1[n].Angekreuzt = true;
    UebernehmenClick(P);
}

// Stones of the building as the use counts see them.
void Bauen(Programm& P, const std::string& name, int farbe, int anzahl) {
    // Raises the use counts and AnzSteine side by side but puts nothing into P.Bauwerk. Tests
    // built on this cover the lists' counting, not the marking of stones.
    for (int i = 0; i < anzahl; ++i) VerbautPlus(P, KatalogIndex(name), farbe);
    P.AnzSteine += anzahl;
}

// The anniversary box, three red 98a (one more than it holds), a yellow 1
// and a blue box plate 16x12, neither of which it holds.
void HausBauen(Programm& P) {
    // The title decides the name of the stock file: "Haus" becomes "Haus.vor" when the stock list
    // is opened.
    P.Titel = "Haus";
    Auswaehlen(P, {"CQFK"});
    Bauen(P, "98a", 1, 3);
    Bauen(P, "1", 0, 1);
    Bauen(P, "K16x1", 2, 1);  // a stone keeps five characters of "K16x12"
}

// Returns a copy of the cells, so a table fetched before a click does not follow later changes.
Tabelle Gitter(const Programm& P, const char* name) { return P.Form1.Suchen(name)->Gitter.Zellen; }

// Returns the live element, so a reference taken once shows what later clicks do to it. The name
// must exist, since the result of Suchen is dereferenced without a check.
const Element& E(const Programm& P, const char* name) { return *P.Form1.Suchen(name); }

}  // namespace

TEST(Listen, LabelsAreTheTrimmedListNameAndTheColourLetter) {
    // The name "K16x1" is the cut form of a box plate, yet its label shows the full size without
    // the "K": "16x12b". The colours 0 to 3 give the letters g, r, b and s.
    const std::vector<std::tuple<std::string, int, std::string>> faelle = {
        {"1", 0, "1g"}, {"95a", 1, "95ar"}, {"208", 2, "208b"}, {"1437", 1, "1437r"},
        {"680", 3, "680s"}, {"K16x1", 2, "16x12b"}, {"K10x7", 0, "10x7g"}};
    for (const auto& [name, farbe, label] : faelle) EXPECT_EQ(Steinlabel(KatalogIndex(name), farbe), label);
}

TEST(Listen, StockLeftoverAndMissingRows) {
    Umgebung u;
    Programm& P = *u.P;
    HausBauen(P);

    // The result counts the stone rows without the header and "Ges.", so 12 goes with 14 table
    // rows. A row appears when stock or use is above 0: the box fills 10 cells, and 1g and 16x12b
    // come in through their use alone.
    EXPECT_EQ(VorratListe(P), 12);
    EXPECT_EQ(P.Material.MatTab, (Tabelle{{"Stein", "Vorrat", "verbaut"},
                                          {"1g", "0", "1"},
                                          {"98ag", "1", "0"},
                                          {"98ar", "2", "3"},
                                          {"100ag", "2", "0"},
                                          {"100ar", "2", "0"},
                                          {"101ag", "1", "0"},
                                          {"101ar", "1", "0"},
                                          {"102ag", "1", "0"},
                                          {"102ar", "1", "0"},
                                          {"103ag", "1", "0"},
                                          {"104ag", "1", "0"},
                                          {"16x12b", "0", "1"},
                                          {"Ges.", "13", "5"}}));

    // Rows need stock minus use above 0, so 98ar with 2 - 3 drops out and 9 of the 10 box cells
    // remain. The total 11 is the sum of the rows shown; it is not 13 - 5, because shortfalls are
    // not set off against leftovers.
    EXPECT_EQ(RestListe(P), 9);
    EXPECT_EQ(P.Material.MatTab, (Tabelle{{"Stein", "Rest", "Vorrat"},
                                          {"98ag", "1", "1"},
                                          {"100ag", "2", "2"},
                                          {"100ar", "2", "2"},
                                          {"101ag", "1", "1"},
                                          {"101ar", "1", "1"},
                                          {"102ag", "1", "1"},
                                          {"102ar", "1", "1"},
                                          {"103ag", "1", "1"},
                                          {"104ag", "1", "1"},
                                          {"Ges.", "11", ""}}));

    // The reverse of the leftover list: use minus stock, where above 0. Three rows lack one stone
    // each, and 11 left over less 3 missing gives the 13 - 5 = 8 of the stock list.
    EXPECT_EQ(FehlListe(P), 3);
    EXPECT_EQ(P.Material.MatTab, (Tabelle{{"Stein", "Manko", "Vorrat"},
                                          {"1g", "1", "0"},
                                          {"98ar", "1", "2"},
                                          {"16x12b", "1", "0"},
                                          {"Ges.", "3", ""}}));
}

TEST(Listen, StockEqualToUseIsNeitherLeftOverNorMissing) {
    Umgebung u;
    Programm& P = *u.P;
    Auswaehlen(P, {"CQFK"});
    // Uses up box 31, the one "CQFK" selects, cell by cell: 98a for example once in yellow and
    // twice in red. All differences are then 0, the border case that both lists must leave out.
    for (int s = 0; s < KatalogGroesse; ++s)
        for (int c = 0; c < FarbZahl; ++c)
            for (int i = 0; i < KastenInhalt(s, c, 31); ++i) VerbautPlus(P, s, c);
    EXPECT_EQ(RestListe(P), 0);
    EXPECT_EQ(P.Material.MatTab, (Tabelle{{"Stein", "Rest", "Vorrat"}, {"Ges.", "0", ""}}));
    EXPECT_EQ(FehlListe(P), 0);
    EXPECT_EQ(P.Material.MatTab, (Tabelle{{"Stein", "Manko", "Vorrat"}, {"Ges.", "0", ""}}));
}

TEST(Listen, ConsumptionWithAndWithoutSelection) {
    Umgebung u;
    Programm& P = *u.P;
    Bauen(P, "98a", 1, 3);
    Bauen(P, "208", 2, 2);
    // Unlike VorratListe, this result includes the "Ges." row: two stone rows give 3.
    EXPECT_EQ(VerbrauchListe(P), 3);
    EXPECT_EQ(P.Material.MatTab, (Tabelle{{"Stein", "Anzahl", "Mark"},
                                          {"98ar", "3", "Klck"},
                                          {"208b", "2", "Klck"},
                                          {"Ges.", "5", ""}}));

    Auswaehlen(P, {"CQFK"});
    // The 10 filled cells of the box, 98ar being one of them, plus 208b and the "Ges." row make
    // 12; the header brings the table to 13 rows.
    EXPECT_EQ(VerbrauchListe(P), 12);
    const Tabelle& t = P.Material.MatTab;
    ASSERT_EQ(t.size(), 13u);
    EXPECT_EQ(t[0], (std::vector<std::string>{"Stein", "Anzahl", "Vorrat", "Rest", "Mark"}));
    EXPECT_EQ(t[1], (std::vector<std::string>{"98ag", "0", "1", "1", "Klck"})) << "in stock, not built";
    // The rest is signed here: 2 - 3 = -1. This list shows shortfall and leftover in one column,
    // and for that reason its total row leaves the rest empty beside 5 used and 13 in stock.
    EXPECT_EQ(t[2], (std::vector<std::string>{"98ar", "3", "2", "-1", "Klck"}));
    EXPECT_EQ(t[11], (std::vector<std::string>{"208b", "2", "0", "-2", "Klck"}));
    EXPECT_EQ(t[12], (std::vector<std::string>{"Ges.", "5", "13", "", ""}));
}

TEST(Listen, WithoutSelectionTheStockListsRefuse) {
    struct Fall {
        const char* punkt;
        const char* box;
        const char* meldung;
    };
    const std::vector<Fall> faelle = {
        {"Vorrat", "MatBox", "Für die Auflistung des Steineevorrats ist eine Materialvorgabe notwendig."},
        {"übrige Steine", "Uebrig", "Für die Auflistung der übrigen Steine ist eine Materialvorgabe notwendig."},
        {"fehlende Steine", "Fehlt", "Für die Auflistung der fehlenden Steine ist eine Materialvorgabe notwendig."},
        {"Verbrauch", "VerbrauchBox", "Es gibt keine gebauten Steine."}};
    for (const Fall& f : faelle) {
        // A fresh program for each case, so that messages and visible boxes of the case before
        // cannot count.
        Umgebung u;
        Programm& P = *u.P;
        // The action is reached through the menu, which tests the wiring too. If no entry matched,
        // no message would appear and the comparison below would fail.
        for (const Menueintrag& m : P.Menue)
            if (m.Menue == "Material" && m.Punkt == f.punkt) {
                ASSERT_TRUE(m.Aktion) << f.punkt;
                m.Aktion(P);
            }
        EXPECT_EQ(u.meldungen.gezeigt, std::vector<std::string>{f.meldung}) << f.punkt;
        EXPECT_FALSE(E(P, f.box).Sichtbar) << f.punkt;
        // The refusal must come before the stock file is touched; this test therefore runs without
        // a working folder of its own.
        EXPECT_TRUE(u.textdatei.aufrufe.empty()) << f.punkt;
    }
}

TEST(Listen, ConsumptionWithoutSelectionShowsThreeColumns) {
    Umgebung u;
    Programm& P = *u.P;
    Bauen(P, "1", 0, 2);
    Verbrauch1Click(P);
    EXPECT_TRUE(u.meldungen.gezeigt.empty());
    // A live reference: after the second click below it shows the new layout of the same grid.
    const Element& g = E(P, "Verbrauch");
    EXPECT_TRUE(E(P, "VerbrauchBox").Sichtbar);
    EXPECT_EQ(g.Gitter.Spalten, 3);
    // Header, 1g and "Ges.".
    EXPECT_EQ(g.Gitter.Zeilen, 3);
    EXPECT_EQ(g.Gitter.Spaltenbreiten, (std::vector<int>{34, 34, 34}));
    EXPECT_EQ(g.Gitter.Zellen[0], (std::vector<std::string>{"Stein", "Anzahl", "Mark"}));

    Auswaehlen(P, {"CQFK"});
    Verbrauch1Click(P);
    EXPECT_EQ(g.Gitter.Spalten, 5);
    // With a selection the stock and rest columns are added and the last of the five columns is
    // narrower.
    EXPECT_EQ(g.Gitter.Spaltenbreiten, (std::vector<int>{34, 34, 34, 34, 27}));
}

TEST(Listen, AllStonesDeletedStillCountsAsBuilt) {
    Umgebung u;
    Programm& P = *u.P;
    Bauen(P, "1", 0, 2);
    // Takes both stones out of the use counts while AnzSteine stays at 2. The list then opens with
    // a total of 0 instead of the message that nothing is built, so that message does not depend
    // on the use counts.
    VerbautMinus(P, 0, 0);
    VerbautMinus(P, 0, 0);
    Verbrauch1Click(P);
    EXPECT_TRUE(u.meldungen.gezeigt.empty());
    EXPECT_EQ(Gitter(P, "Verbrauch"), (Tabelle{{"Stein", "Anzahl", "Mark"}, {"Ges.", "0", ""}}));
}

TEST(Listen, WindowsTakeTheListsSizeAndPlace) {
    Arbeitsordner ordner;
    Umgebung u;
    Programm& P = *u.P;
    HausBauen(P);
    // Moved before the click to show that opening the list leaves the place of this box alone.
    P.Form1["Uebrig"].x = 100;
    P.Form1["Uebrig"].y = 50;

    Vorrat1Click(P);
    const Element& mat = E(P, "MatBox");
    EXPECT_TRUE(mat.Sichtbar);
    EXPECT_EQ(mat.Text, "Steinevorrat");
    EXPECT_EQ(mat.x, 0);
    EXPECT_EQ(mat.y, 0);
    // 14 grid rows of 18 (header, 12 stones, "Ges.") with the margins give 313, and the grid
    // inside gets 269.
    EXPECT_EQ(mat.Hoehe, 14 * 18 + 20 + 41);
    EXPECT_EQ(E(P, "Mat").Hoehe, mat.Hoehe - 44);
    EXPECT_EQ(E(P, "Mat").Gitter.Zellen[13], (std::vector<std::string>{"Ges.", "13", "5"}));

    brigeSteine1Click(P);
    const Element& uebrig = E(P, "Uebrig");
    EXPECT_EQ(uebrig.Text, "Übrige Steine");
    EXPECT_EQ(uebrig.x, 100) << "stays where it stands";
    EXPECT_EQ(uebrig.y, 50);
    // The margin is 64 here, not the 41 of the stock box: 11 rows give 282.
    EXPECT_EQ(uebrig.Hoehe, 11 * 18 + 20 + 64);
    EXPECT_EQ(E(P, "Rest").Gitter.Zeilen, 11);

    fehlendeSteine1Click(P);
    const Element& fehlt = E(P, "Fehlt");
    EXPECT_EQ(fehlt.Text, "Fehlende Steine");
    EXPECT_EQ(fehlt.x, 329);
    EXPECT_EQ(fehlt.y, 35);
    EXPECT_EQ(fehlt.Hoehe, 5 * 18 + 20 + 41);
    EXPECT_EQ(E(P, "Fehl").Gitter.Zellen[1], (std::vector<std::string>{"1g", "1", "0"}));

    Verbrauch1Click(P);
    const Element& verbrauch = E(P, "VerbrauchBox");
    EXPECT_EQ(verbrauch.x, 0);
    // Reckoned from the 12 stone rows plus 3, not from the 14 rows of the grid: 270 + 46 = 316,
    // which leaves 275 for the grid.
    EXPECT_EQ(verbrauch.Hoehe, (12 + 3) * 18 + 5 + 41);
    EXPECT_EQ(E(P, "Verbrauch").Hoehe, verbrauch.Hoehe - 41);

    // The grids keep their copies when the next list is built.
    EXPECT_EQ(E(P, "Mat").Gitter.Zellen[0][1], "Vorrat");
    // Both lists were built in P.Material.MatTab, which by now holds the consumption list; a grid
    // that merely pointed there would show the wrong headings.
    EXPECT_EQ(E(P, "Rest").Gitter.Zellen[0][1], "Rest");
}

TEST(Listen, ALongListFitsTheBuildingView) {
    Arbeitsordner ordner;
    Umgebung u;
    Programm& P = *u.P;
    Auswaehlen(P, {"C341"});
    Bauen(P, "1", 0, 1);
    Vorrat1Click(P);
    const Element& mat = E(P, "MatBox");
    // Makes sure the limit is really reached: it takes at least 43 rows, since 42 * 18 + 61 is
    // exactly 817. With a shorter list the expectations below would not test the limit.
    ASSERT_GT(E(P, "Mat").Gitter.Zeilen * 18 + 20 + 41, 817);
    // The box is cut to 807 and the grid follows with its usual margin of 44, to 763. The
    // consumption list gets the same box height but keeps its own margin of 41.
    EXPECT_EQ(mat.Hoehe, 817 - 10);
    EXPECT_EQ(E(P, "Mat").Hoehe, 817 - 10 - 44);
    Verbrauch1Click(P);
    EXPECT_EQ(E(P, "VerbrauchBox").Hoehe, 817 - 10);
    EXPECT_EQ(E(P, "Verbrauch").Hoehe, 817 - 10 - 41);
}

TEST(Listen, CloseButtonsHideTheirBoxes) {
    Arbeitsordner ordner;
    Umgebung u;
    Programm& P = *u.P;
    HausBauen(P);
    const std::vector<std::pair<const char*, const char*>> faelle = {
        {"MatBox", "SchliessMat"}, {"Uebrig", "SchliessUebrig"}, {"Fehlt", "SchliessFehlt"},
        {"VerbrauchBox", "SchliessVerbrauch"}};
    // All four boxes are opened before the first is closed. The visibility check at the start of
    // each round thus also shows that the earlier buttons did not close a box that is not theirs.
    Vorrat1Click(P);
    brigeSteine1Click(P);
    fehlendeSteine1Click(P);
    Verbrauch1Click(P);
    for (const auto& [box, knopf] : faelle) {
        ASSERT_TRUE(E(P, box).Sichtbar) << box;
        EXPECT_EQ(E(P, knopf).Text, "X");
        EXPECT_EQ(E(P, knopf).Eltern, box);
        P.Form1[knopf].BeiKlick(P);
        EXPECT_FALSE(E(P, box).Sichtbar) << box;
    }
}

// The stock file byte for byte as Windows text with CR LF, whether it is
// new or replaces an older one; a long title is cut in the file's name.
TEST(Vorratsdatei, BytesAsWindowsTextWithCrLfNewOrReplacingAnOlderFile) {
    struct Fall {
        std::string titel, datei;
        std::optional<std::string> alt;  // an older file under that name
    };
    // The long title has 98 + 3 characters and ".vor" makes 105, so the cut at 104 takes the "r".
    // An umlaut counts as one character here although UTF-8 stores it in two bytes; a cut by bytes
    // would give another name.
    const std::vector<Fall> faelle = {
        {"Haus", "Haus.vor", std::nullopt},
        {"Haus", "Haus.vor", "alt"},
        // 101 characters, the name cut to 104.
        {std::string(98, 'x') + "ÄÖÜ", std::string(98, 'x') + "ÄÖÜ.vo", "alt"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei + (f.alt ? " over an older file" : ""));
        Arbeitsordner ordner;
        Umgebung u;
        Programm& P = *u.P;
        HausBauen(P);
        // Replaces the title that HausBauen has set. The stones stay the same and the title is not
        // part of the contents, so one reference file serves all cases.
        P.Titel = f.titel;
        if (f.alt) q3d::test::DateiAnlegen(f.datei, *f.alt);
        Vorrat1Click(P);
        EXPECT_TRUE(u.meldungen.gezeigt.empty());
        EXPECT_EQ(DateiBytes(f.datei), DateiBytes(std::string(Q3D_TESTDATEN) + "/material/Haus.vor"));
        // Compares the whole folder, so a second file under the uncut name would be noticed as
        // well.
        EXPECT_EQ(q3d::test::OrdnerInhalt(), std::vector<std::string>{f.datei}) << "no temporary file left";
    }
}

TEST(Vorratsdatei, AFailedWriteKeepsTheOldFileAndTheWindow) {
    Arbeitsordner ordner;
    Umgebung u;
    Programm& P = *u.P;
    HausBauen(P);
    q3d::test::DateiAnlegen("Haus.vor", "gute alte Datei\r\n");
    // Calls are counted from 1: the first creates the file, the second writes "1g" and the sixth
    // "98ag". That sixth call is aufrufe[5] below.
    u.textdatei.fehlerBeiAufruf = 6;  // the first cell of the second line
    Vorrat1Click(P);
    EXPECT_EQ(u.meldungen.gezeigt, std::vector<std::string>{"Zu wenig Speicherplatz (Datei Haus.vor)"});
    // The failure concerns the file alone; the list is still shown.
    EXPECT_TRUE(E(P, "MatBox").Sichtbar);
    ASSERT_EQ(u.textdatei.aufrufe.size(), 7u) << "nothing is written after the failure";
    EXPECT_EQ(u.textdatei.aufrufe[0], "Erzeugen Haus.vor");
    // The contents start with the first stone row; the header row of the grid is not written.
    EXPECT_EQ(u.textdatei.aufrufe[1], "Schreiben 1g 5");
    EXPECT_EQ(u.textdatei.aufrufe[5], "Schreiben 98ag 5");
    // The file is closed even after a failed write, and that is the last call.
    EXPECT_EQ(u.textdatei.aufrufe[6], "Schliessen");
    // The old contents survive although the new file was already begun, which holds only if the
    // old file is not written over directly.
    EXPECT_EQ(DateiBytes("Haus.vor"), "gute alte Datei\r\n");
    EXPECT_EQ(q3d::test::OrdnerInhalt(), std::vector<std::string>{"Haus.vor"}) << "no temporary file left";
}
