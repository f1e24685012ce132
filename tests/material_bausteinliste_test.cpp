// The stone list "Bausteinliste": the use per layer, its window, its clicks
// and its text file.
#include "material/bausteinliste.h"

#include <filesystem>
#include <optional>

#include "material/listen.h"
#include "material/listenfenster.h"
#include "material/textexport.h"
#include "material_hilfe.h"
#include "support/arbeitsordner.h"

using namespace q3d;
using namespace q3d::test;

namespace {

const std::string Fixture = std::string(Q3D_TESTDATEN) + "/material/Bausteinliste Haus.txt";
constexpr const char* Dateiname = "Bausteinliste Haus.txt";

// Three layers: two yellow cubes and a red beam at the bottom, a yellow
// cube in the middle, a red beam and a red cube on top. The bottom layer
// is named, the middle one is not, the top one has a name that Windows-1252
// writes in one byte a character.
struct Haus {
    Umgebung u;
    Programm& P = Start(u);
    int gelb1, gelb2, balkenUnten, gelbMitte, balkenOben, rotOben;
    Haus() {
        P.Titel = "Haus";
        gelb1 = Stein(P, "1", 0, 0);
        gelb2 = Stein(P, "1", 0, 0, 25);
        balkenUnten = Stein(P, "4", 0, 1, 50);
        gelbMitte = Stein(P, "1", 25, 0);
        balkenOben = Stein(P, "4", 50, 1);
        rotOben = Stein(P, "1", 50, 1, 50);
        BauNeuAufbauen(P);
        LageneinteilungErneuern(P);
        P.Lagen.Lagentabelle[0].Alias = "Erdgeschoss";
        P.Lagen.Lagentabelle[2].Alias = "Tür";
    }
};

}  // namespace

TEST(Bausteinliste, RowsPerLayerWithSelection) {
    Umgebung u;
    Programm& P = Start(u);
    Auswaehlen(P, {"CQFK"});
    Stein(P, "98a", 0, 1);
    Stein(P, "98a", 0, 1, 50);  // as many as the box holds
    Stein(P, "1", 25, 0);
    BauNeuAufbauen(P);
    LageneinteilungErneuern(P);
    ASSERT_TRUE(LageEinfuegen(P, 3, 100));  // a layer without stones
    P.Lagen.Lagentabelle[1].Alias = "Mitte";
    LagenstatistikNeu(P);

    EXPECT_EQ(BausteinListe(P), 12);
    EXPECT_EQ(P.Material.MatTab, (Tabelle{{"", "", "", "", "Lage", "Mitte", "Lage"},
                                          {"Stein", "Anzahl", "Vorrat", "Rest", "  1", "  2", "  3"},
                                          {"1g", "1", "0", "-1", "", "1", ""},
                                          {"98ag", "0", "1", "1", "", "", ""},
                                          {"98ar", "2", "2", "0", "2", "", ""},
                                          {"100ag", "0", "2", "2", "", "", ""},
                                          {"100ar", "0", "2", "2", "", "", ""},
                                          {"101ag", "0", "1", "1", "", "", ""},
                                          {"101ar", "0", "1", "1", "", "", ""},
                                          {"102ag", "0", "1", "1", "", "", ""},
                                          {"102ar", "0", "1", "1", "", "", ""},
                                          {"103ag", "0", "1", "1", "", "", ""},
                                          {"104ag", "0", "1", "1", "", "", ""},
                                          {"Ges.", "3", "13", "10", "2", "1", "0"}}));
}

TEST(Bausteinliste, WithoutLayersOrStonesInThemOnlyTheLeadingColumns) {
    Umgebung u;
    Programm& P = Start(u);
    const int slot = Stein(P, "1", 0, 0);
    P.Bauwerk[static_cast<size_t>(slot)].Zustand = Geloescht;
    VerbautMinus(P, P.Bauwerk[static_cast<size_t>(slot)].Stein);
    Bausteinliste1Click(P);
    EXPECT_TRUE(u.meldungen.gezeigt.empty()) << "a deleted stone still counts as built";
    EXPECT_EQ(P.Lagen.Lagenzahl, 1) << "deleted stones make no layer";
    EXPECT_EQ(Gitter(P, "BsListe").Zellen, (Tabelle{{"", ""}, {"Stein", "Anzahl"}, {"Ges.", "0"}}));
}

TEST(Bausteinliste, RefusesWithoutStones) {
    Umgebung u;
    Programm& P = Start(u);
    for (const Menueintrag& m : P.Menue)
        if (m.Punkt == "Bausteinliste") {
            ASSERT_TRUE(m.Aktion);
            m.Aktion(P);
        }
    EXPECT_EQ(u.meldungen.gezeigt, std::vector<std::string>{"Es gibt keine gebauten Steine."});
    EXPECT_FALSE(P.Form1["BsBox"].Sichtbar);
}

TEST(Bausteinliste, WindowTakesTheListsSizeAndMakesTheLayers) {
    Umgebung u;
    Programm& P = Start(u);
    P.Titel = "Haus";
    Stein(P, "1", 0, 0);
    Stein(P, "1", 25, 2);
    BauNeuAufbauen(P);
    P.Form1["BsBox"].x = 200;
    P.Form1["BsBox"].y = 100;
    ASSERT_EQ(P.Lagen.Lagenzahl, 1);
    Bausteinliste1Click(P);
    EXPECT_EQ(P.Lagen.Lagenzahl, 3) << "the list makes the division";

    const Element& box = P.Form1["BsBox"];
    const Element& g = P.Form1["BsListe"];
    EXPECT_TRUE(box.Sichtbar);
    EXPECT_EQ(box.x, 0);
    EXPECT_EQ(box.y, 0);
    EXPECT_EQ(P.Form1["BsKopf"].Text, "Bausteinliste Haus");
    EXPECT_EQ(g.Gitter.Zeilen, 2 + 3);
    EXPECT_EQ(g.Gitter.Spalten, 2 + 2);
    EXPECT_EQ(g.Gitter.FesteZeilen, 2);
    EXPECT_EQ(g.Gitter.FesteSpalten, 2);
    EXPECT_TRUE(g.Gitter.Editierbar);
    EXPECT_EQ(g.Gitter.Spaltenbreiten, (std::vector<int>{64, 64, 64, 64}));
    EXPECT_EQ(g.Gitter.Zellen[2], (std::vector<std::string>{"1g", "1", "1", ""}));
    EXPECT_EQ(box.Hoehe, (2 + 5) * 18 + 5 + 41);
    EXPECT_EQ(g.Hoehe, box.Hoehe - 41);
    EXPECT_EQ(box.Breite, 5 * 64 + 50);
    EXPECT_EQ(g.Breite, box.Breite - 6);
    const Element& x = P.Form1["SchliessBs"];
    const Element& datei = P.Form1["BslDatei"];
    EXPECT_EQ(x.Text, "X");
    EXPECT_EQ(x.x, g.Breite - x.Breite);
    EXPECT_EQ(datei.Text, "Textdatei erzeugen");
    EXPECT_EQ(datei.x + datei.Breite, x.x - 3);

    // With a selection four leading columns are fixed; a narrow window
    // takes the box to its own width less 30.
    Auswaehlen(P, {"C62"});
    P.Form1.Breite = 500;
    Bausteinliste1Click(P);
    EXPECT_EQ(g.Gitter.FesteSpalten, 4);
    EXPECT_EQ(g.Gitter.Spalten, 4 + 2);
    ASSERT_GT(7 * 64 + 50 + 60, 500);
    EXPECT_EQ(box.Breite, 500 - 30);
    EXPECT_EQ(x.x, box.Breite - 6 - x.Breite);

    P.Form1["SchliessBs"].BeiKlick(P);
    EXPECT_FALSE(box.Sichtbar);
}

TEST(Bausteinliste, ALongListFitsTheBuildingView) {
    Umgebung u;
    Programm& P = Start(u);
    Auswaehlen(P, {"C341"});
    Stein(P, "1", 0, 0);
    Bausteinliste1Click(P);
    ASSERT_GT(Gitter(P, "BsListe").Zeilen * 18 + 2 * 18 + 5 + 41, 817);
    EXPECT_EQ(P.Form1["BsBox"].Hoehe, 817 - 10);
    EXPECT_EQ(P.Form1["BsListe"].Hoehe, 817 - 10 - 41);
}

TEST(Bausteinliste, HeadingAndFileNameAreCut) {
    Umgebung u;
    Programm& P = Start(u);
    P.Titel = std::string(96, 'x') + "äöüÄÖÜß";  // 103 characters
    const std::string kopf = "Bausteinliste " + std::string(96, 'x') + "äöüÄ";  // 114 characters
    Stein(P, "1", 0, 0);
    Bausteinliste1Click(P);
    EXPECT_EQ(P.Form1["BsKopf"].Text, kopf);
    EXPECT_EQ(BausteinlisteDateiName(P), kopf + ".txt");
}

TEST(Bausteinliste, ClickMarksTheRowsStonesInTheLayerOfItsColumn) {
    Haus h;
    Programm& P = h.P;
    Bausteinliste1Click(P);
    ASSERT_EQ(Gitter(P, "BsListe").Zellen[4][0], "4r");
    P.Bauwerk[static_cast<size_t>(h.rotOben)].Zustand = Markiert;
    const std::vector<int> vorher = {h.rotOben};

    struct Fall {
        int spalte, zeile;
        std::vector<int> markiert;
    };
    // The consumption grid was never shown: the click reads the stone
    // list's own rows.
    const std::vector<Fall> faelle = {
        {0, 2, vorher}, {1, 2, vorher},  // label and use
        {2, 0, vorher}, {2, 1, vorher},  // the two header rows
        {2, 5, vorher},                  // the total row
        {2, 2, {h.gelb1, h.gelb2}},      // 1g in layer 1
        {4, 4, {h.balkenOben}},          // 4r in layer 3
        {3, 4, {}}};                     // 4r in layer 2: none, and the others unmarked
    for (const Fall& f : faelle) {
        BsListeSelectCell(P, f.spalte, f.zeile);
        EXPECT_EQ(Markierte(P), f.markiert) << f.spalte << "/" << f.zeile;
    }

    // With a selection the layers start at column 4.
    Auswaehlen(P, {"C62"});
    Bausteinliste1Click(P);
    BsListeSelectCell(P, 3, Zeile(P, "BsListe", "1g"));
    EXPECT_TRUE(Markierte(P).empty()) << "the rest column";
    BsListeSelectCell(P, 5, Zeile(P, "BsListe", "1g"));
    EXPECT_EQ(Markierte(P), std::vector<int>{h.gelbMitte});
}

// Written byte for byte as Windows text with CR LF by the button, whether
// the file is new or replaces an older one.
TEST(Bausteinlistendatei, BytesAsWindowsTextWithCrLfNewOrReplacingAnOlderFile) {
    for (const std::optional<std::string>& alt : {std::optional<std::string>{}, std::optional<std::string>{"alt\r\n"}}) {
        SCOPED_TRACE(alt ? "over an older file" : "new");
        Arbeitsordner ordner;
        Haus h;
        if (alt) DateiAnlegen(Dateiname, *alt);
        Bausteinliste1Click(h.P);
        EXPECT_TRUE(h.u.textdatei.aufrufe.empty()) << "written only on request";
        // The list alone leaves the file as it is.
        if (alt)
            EXPECT_EQ(DateiBytes(Dateiname), *alt);
        else
            EXPECT_FALSE(std::filesystem::exists(Dateiname));
        h.P.Form1["BslDatei"].BeiKlick(h.P);
        EXPECT_TRUE(h.u.meldungen.gezeigt.empty());
        EXPECT_EQ(DateiBytes(Dateiname), DateiBytes(Fixture));
        EXPECT_EQ(q3d::test::OrdnerInhalt(), std::vector<std::string>{Dateiname}) << "no temporary file left";
    }
}

// The layer plan builds its own table into MatTab; the file still holds the
// stone list that the window shows.
TEST(Bausteinlistendatei, HoldsTheListShownAfterAnotherListWasBuilt) {
    Arbeitsordner ordner;
    Haus h;
    Programm& P = h.P;
    Bausteinliste1Click(P);
    P.Lagen.AktuelleLage = 1;
    LageplanZeigen(P);
    Verbrauch1Click(P);
    ASSERT_NE(P.Material.MatTab, Gitter(P, "BsListe").Zellen);
    BslDateiClick(P);
    EXPECT_EQ(DateiBytes(Dateiname), DateiBytes(Fixture));
}

TEST(Bausteinlistendatei, AFailedWriteKeepsTheOldFileAndTheWindow) {
    for (int aufruf : {1, 8, 19}) {  // creating, a cell of the second row, the third line end
        Arbeitsordner ordner;
        Haus h;
        DateiAnlegen(Dateiname, "gute alte Datei\r\n");
        Bausteinliste1Click(h.P);
        h.u.textdatei.fehlerBeiAufruf = aufruf;
        BslDateiClick(h.P);
        EXPECT_EQ(h.u.meldungen.gezeigt,
                  std::vector<std::string>{"Zu wenig Speicherplatz (Datei Bausteinliste Haus.txt)"});
        EXPECT_TRUE(h.P.Form1["BsBox"].Sichtbar);
        ASSERT_EQ(h.u.textdatei.aufrufe.size(), static_cast<size_t>(aufruf + 1)) << "nothing after the failure";
        EXPECT_EQ(h.u.textdatei.aufrufe.back(), "Schliessen");
        EXPECT_EQ(DateiBytes(Dateiname), "gute alte Datei\r\n");
        EXPECT_EQ(q3d::test::OrdnerInhalt(), std::vector<std::string>{Dateiname}) << "no temporary file left";
    }
}

TEST(Bausteinlistendatei, AFolderInTheWayIsReported) {
    Arbeitsordner ordner;
    Haus h;
    std::filesystem::create_directory(Dateiname);
    Bausteinliste1Click(h.P);
    BslDateiClick(h.P);
    ASSERT_EQ(h.u.meldungen.gezeigt.size(), 1u);
    EXPECT_NE(h.u.meldungen.gezeigt[0].find("(Datei Bausteinliste Haus.txt)"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(Dateiname));
    EXPECT_EQ(q3d::test::OrdnerInhalt(), std::vector<std::string>{Dateiname}) << "no temporary file left";
}
