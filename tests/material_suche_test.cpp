// The stone search "Lagen mit Stein" and the clicks of the consumption and
// search grids that mark stones or open the search and the layer plan.
#include "material/steinsuche.h"

#include <functional>

#include "material/bausteinliste.h"
#include "material/listenfenster.h"
#include "material_hilfe.h"

using namespace q3d;
using namespace q3d::test;

namespace {

// Yellow cubes in the layers at 0, 25 and 50 mm, a red one beside the
// first; the layers come from the search itself.
struct Turm {
    // The order of the members matters: P is initialised from Start(u), so u has to be declared,
    // and thereby constructed, before it.
    Umgebung u;
    Programm& P = Start(u);
    int gelbUnten, gelbMitte, rotUnten, gelbOben;
    Turm() {
        // The slots are kept because the marking tests compare slot numbers. They are handed out
        // in the order of placing, so lists of marked stones are expected in that same order.
        gelbUnten = Stein(P, "1", 0, 0);
        gelbMitte = Stein(P, "1", 25, 0);
        rotUnten = Stein(P, "1", 0, 1, 25);
        gelbOben = Stein(P, "1", 50, 0);
        // Comes after the last stone. The division into layers is not made here, which lets a test
        // see the search make it.
        BauNeuAufbauen(P);
    }
    // The current stone, as a palette button and a colour field choose it.
    void Waehlen(const char* knopf, const char* farbe) {
        P.Form1[knopf].BeiKlick(P);
        P.Form1[farbe].BeiKlick(P);
    }
};

}  // namespace

TEST(Steinsuche, RefusesWithoutStonesOrWithoutACurrentStone) {
    Umgebung u;
    Programm& P = Start(u);
    // A stone is chosen but nothing is built, so the message can only come from the missing
    // building.
    P.Form1["B1"].BeiKlick(P);
    Steinsuche1Click(P);
    EXPECT_EQ(u.meldungen.gezeigt, std::vector<std::string>{"Es gibt keine gebauten Steine."});

    Turm t;
    // Slot 0 stands for the current stone, not for one of the tower: emptying it leaves the four
    // cubes in place and still brings the second message.
    t.P.Bauwerk[0].Stein = Stn{};
    Steinsuche1Click(t.P);
    EXPECT_EQ(t.u.meldungen.gezeigt, std::vector<std::string>{"Es ist kein Stein gewählt."});
    EXPECT_FALSE(t.P.Form1["Suchen"].Sichtbar);
}

TEST(Steinsuche, ListsTheLayersOfTheCurrentStoneBesideTheBuildingView) {
    Turm t;
    Programm& P = t.P;
    P.Form1["Suchen"].y = 40;
    t.Waehlen("B1", "Bgelb");
    Steinsuche1Click(P);
    EXPECT_TRUE(t.u.meldungen.gezeigt.empty());
    // Three layers hold stones and are listed below, yet Lagenzahl reads 4, one more than the
    // highest layer number in the list.
    EXPECT_EQ(P.Lagen.Lagenzahl, 4) << "the search makes the division";
    EXPECT_EQ(P.Material.SuchName, "1");
    EXPECT_EQ(P.Form1["SuchenKpf"].Text, "1g");
    // One row per layer that holds the type in the right colour. Layer 1 counts 1 although two
    // cubes lie there, because the red one is another colour. The second column is empty as long
    // as the layer has no alias.
    EXPECT_EQ(Gitter(P, "Steinort").Zellen, (Tabelle{{"Lage Nr", "Lage", "Anzahl", "Mark", "Zeige"},
                                                     {"1", "", "1", "Stne", "Lage"},
                                                     {"2", "", "1", "Stne", "Lage"},
                                                     {"3", "", "1", "Stne", "Lage"},
                                                     {"Summe", "", "3", "", ""}}));
    const Element& box = P.Form1["Suchen"];
    EXPECT_TRUE(box.Sichtbar);
    EXPECT_EQ(box.Text, "Lagen mit Stein");
    EXPECT_EQ(box.x, P.Form1["Bau"].x);
    EXPECT_EQ(box.y, 40) << "its top stays";
    // Three layer rows plus 3, at 18 each, plus 5 make 113; the box is then 177 high and the grid
    // 111.
    const int h = (3 + 3) * 18 + 5;
    EXPECT_EQ(box.Hoehe, h + 64);
    EXPECT_EQ(P.Form1["Steinort"].Hoehe, h + 64 - 66);
    EXPECT_EQ(Gitter(P, "Steinort").Spaltenbreiten, (std::vector<int>{38, 47, 33, 29, 27}));

    // Another colour, named layers, a shorter list: nothing of the longer
    // one shows through.
    P.Lagen.Lagentabelle[0].Alias = "Sockel";
    t.Waehlen("B1", "Brot");
    // The red cube lies in layer 1 alone, so the table shrinks from five rows to three.
    Steinsuche1Click(P);
    EXPECT_EQ(P.Form1["SuchenKpf"].Text, "1r");
    EXPECT_EQ(Gitter(P, "Steinort").Zellen, (Tabelle{{"Lage Nr", "Lage", "Anzahl", "Mark", "Zeige"},
                                                     {"1", "Sockel", "1", "Stne", "Lage"},
                                                     {"Summe", "", "1", "", ""}}));
}

TEST(Steinsuche, FitsALowBuildingView) {
    Turm t;
    Programm& P = t.P;
    // With h = 113 the box would need 113 + 96 = 209, so the height of the view decides: 150 - 46
    // = 104 for the box and 38 for the grid.
    P.Form1["Bau"].Hoehe = 150;  // below h + 96 for three layers
    t.Waehlen("B1", "Bgelb");
    Steinsuche1Click(P);
    EXPECT_EQ(P.Form1["Suchen"].Hoehe, 150 - 46);
    EXPECT_EQ(P.Form1["Steinort"].Hoehe, 150 - 46 - 66);
}

TEST(Steinsuche, ClicksMarkTheLayersStonesOrShowTheLayer) {
    Turm t;
    Programm& P = t.P;
    t.Waehlen("B1", "Bgelb");
    Steinsuche1Click(P);
    // The red cube, which the search did not ask for, serves as a tracer: cells that do nothing
    // must leave its mark, and "Stne" must clear it.
    P.Bauwerk[static_cast<size_t>(t.rotUnten)].Zustand = Markiert;

    struct Fall {
        int spalte, zeile;
        std::vector<int> markiert;
    };
    // The cases build on each other. Those without effect come first, while the red mark still
    // exists; the last one also shows that a new click takes back the mark of the click before.
    const std::vector<Fall> faelle = {
        {3, 0, {t.rotUnten}},  // the header row
        {3, 4, {t.rotUnten}},  // the "Summe" row
        {0, 2, {t.rotUnten}}, {1, 2, {t.rotUnten}}, {2, 2, {t.rotUnten}},
        {3, 2, {t.gelbMitte}},  // "Stne" of layer 2: only its yellow cube, the red one unmarked
        {3, 3, {t.gelbOben}}};
    for (const Fall& f : faelle) {
        // The number of drawing calls so far; the click must add some in the column "Stne" for
        // layer rows 1 to 3 and none elsewhere.
        const size_t gezeichnet = t.u.bau.aufrufe.size();
        SteinortSelectCell(P, f.spalte, f.zeile);
        EXPECT_EQ(Markierte(P), f.markiert) << f.spalte << "/" << f.zeile;
        EXPECT_EQ(t.u.bau.aufrufe.size() > gezeichnet, f.spalte == 3 && f.zeile > 0 && f.zeile < 4);
        EXPECT_FALSE(P.Lagen.LageplanAktiv);
    }

    // The layer comes from the number in the first cell of the clicked row, here 2.
    SteinortSelectCell(P, 4, 2);  // "Lage" of layer 2
    EXPECT_TRUE(P.Lagen.LageplanAktiv);
    EXPECT_EQ(P.Lagen.AktuelleLage, 2);
    EXPECT_TRUE(P.Form1["LageplanBox"].Sichtbar);
    EXPECT_TRUE(t.u.meldungen.gezeigt.empty());
}

// While the layer plan is shown, every click that marks stones draws it
// anew at once, so that the marks show there as in the building view.
TEST(Steinsuche, MarksShowAtOnceInTheLayerPlanShown) {
    struct Fall {
        const char* name;
        void (*liste)(Programm&);  // the list whose grid is clicked
        std::function<void(Programm&)> klick;
        // Pointers to members instead of slot numbers, because each case builds its own Turm later
        // and the slots are known only then.
        std::vector<int Turm::*> markiert;
    };
    // Each case marks the cube of layer 2, the layer shown in the plan; otherwise the colours
    // there could not change. The consumption list has no selection, so its column 2 is "Mark". In
    // the stone list the layers start right after the fixed columns, so layer 2 is at FesteSpalten
    // + 1.
    const std::vector<Fall> faelle = {
        {"Stne of layer 2 in the search", Steinsuche1Click, [](Programm& P) { SteinortSelectCell(P, 3, 2); },
         {&Turm::gelbMitte}},
        {"the use of 1g in the consumption list", Verbrauch1Click,
         [](Programm& P) { VerbrauchSelectCell(P, 2, Zeile(P, "Verbrauch", "1g")); },
         {&Turm::gelbUnten, &Turm::gelbMitte, &Turm::gelbOben}},
        {"1g in layer 2 of the stone list", Bausteinliste1Click,
         [](Programm& P) { BsListeSelectCell(P, Gitter(P, "BsListe").FesteSpalten + 1, Zeile(P, "BsListe", "1g")); },
         {&Turm::gelbMitte}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Turm t;
        Programm& P = t.P;
        t.Waehlen("B1", "Bgelb");
        // The division is made here because two of the three cases do not run the search, and
        // layer 2 has to exist before the plan is shown.
        LageneinteilungErneuern(P);
        P.Lagen.AktuelleLage = 2;
        f.liste(P);
        t.u.lageplan.polygonFarben.clear();
        LageplanZeigen(P);
        // The colours of the plan without marks, kept as a copy because the record is emptied
        // before the click.
        const std::vector<Farbwert> ohneMarken = t.u.lageplan.polygonFarben;
        t.u.lageplan.aufrufe.clear();
        t.u.lageplan.polygonFarben.clear();

        f.klick(P);
        std::vector<int> markiert;
        // Turns the member pointer into the slot number of this case's tower.
        for (int Turm::*m : f.markiert) markiert.push_back(t.*m);
        ASSERT_EQ(Markierte(P), markiert);
        ASSERT_TRUE(P.Lagen.LageplanAktiv);
        // Copies what the click itself has drawn, before the record is emptied for the comparison
        // drawing.
        const std::vector<std::string> aufrufe = t.u.lageplan.aufrufe;
        const std::vector<Farbwert> farben = t.u.lageplan.polygonFarben;
        ASSERT_FALSE(aufrufe.empty()) << "the plan is drawn anew";
        // A difference proves that the marks reached the plan, but not that the plan is right; the
        // comparison with a fresh drawing below settles that.
        EXPECT_NE(farben, ohneMarken) << "the marked cube of layer 2 is drawn darker";

        // What a plan drawn afresh shows.
        t.u.lageplan.aufrufe.clear();
        t.u.lageplan.polygonFarben.clear();
        LageplanZeigen(P);
        EXPECT_EQ(aufrufe, t.u.lageplan.aufrufe);
        EXPECT_EQ(farben, t.u.lageplan.polygonFarben);
    }
}

TEST(Steinsuche, DeletedStonesStayDeleted) {
    Turm t;
    Programm& P = t.P;
    t.Waehlen("B1", "Bgelb");
    Steinsuche1Click(P);
    // Deleted after the search, so the list still has a row for layer 1 that can be clicked.
    // Deleted and marked share the one field Zustand: marking this stone would overwrite its
    // deletion and bring it back.
    P.Bauwerk[static_cast<size_t>(t.gelbUnten)].Zustand = Geloescht;
    SteinortSelectCell(P, 3, 1);
    EXPECT_EQ(P.Bauwerk[static_cast<size_t>(t.gelbUnten)].Zustand, Geloescht);
    EXPECT_TRUE(Markierte(P).empty());
}

TEST(Steinsuche, ALayerNumberTypedOverIsRefused) {
    Turm t;
    Programm& P = t.P;
    t.Waehlen("B1", "Bgelb");
    Steinsuche1Click(P);
    // Zelle takes the column first, so this is the layer number in row 1, whereas Zellen is
    // indexed by row first. Both kinds of click read the number back from the cell text, hence one
    // message for each of them.
    P.Form1["Steinort"].Gitter.Zelle(0, 1) = "x";
    SteinortSelectCell(P, 3, 1);
    SteinortSelectCell(P, 4, 1);
    EXPECT_EQ(t.u.meldungen.gezeigt, (std::vector<std::string>{"„x“ ist keine gültige ganze Zahl.",
                                                               "„x“ ist keine gültige ganze Zahl."}));
    EXPECT_TRUE(Markierte(P).empty());
    EXPECT_FALSE(P.Lagen.LageplanAktiv);
}

TEST(Verbrauchsklick, ColumnTwoMarksTheTypeAndColourColumnFourSearches) {
    Turm t;
    Programm& P = t.P;
    // A selection gives the list five columns, with "Vorrat" in column 2 and "Mark" in column 4;
    // without one there would be no column 4 to click.
    Auswaehlen(P, {"C62"});
    Verbrauch1Click(P);
    const int gelb = Zeile(P, "Verbrauch", "1g");
    // Rules out the -1 of a missing row as well as the header.
    ASSERT_GT(gelb, 0);
    P.Bauwerk[static_cast<size_t>(t.rotUnten)].Zustand = Markiert;

    const int gesamt = Gitter(P, "Verbrauch").Zeilen - 1;
    // Three columns without a function and the "Ges." row in the marking column: the mark of the
    // red cube must outlast them all.
    for (const auto& [spalte, zeile] : std::vector<std::pair<int, int>>{{0, gelb}, {1, gelb}, {3, gelb}, {2, gesamt}}) {
        VerbrauchSelectCell(P, spalte, zeile);
        EXPECT_EQ(Markierte(P), std::vector<int>{t.rotUnten}) << spalte << "/" << zeile;
    }
    VerbrauchSelectCell(P, 4, gesamt);
    EXPECT_FALSE(P.Form1["Suchen"].Sichtbar);

    VerbrauchSelectCell(P, 2, gelb);  // "Vorrat" of 1g
    EXPECT_EQ(Markierte(P), (std::vector<int>{t.gelbUnten, t.gelbMitte, t.gelbOben}));
    EXPECT_EQ(P.Material.SuchName, "1");
    EXPECT_EQ(P.Material.SuchFarbe, 0);

    // No stone was chosen in the palette; name and colour come from the label of the row. The
    // heading "1r" shows that this search replaces the yellow one set by the click before.
    VerbrauchSelectCell(P, 4, Zeile(P, "Verbrauch", "1r"));
    EXPECT_EQ(P.Material.SuchFarbe, 1);
    EXPECT_TRUE(P.Form1["Suchen"].Sichtbar);
    EXPECT_EQ(P.Form1["Suchen"].x, P.Form1["VerbrauchBox"].Breite) << "beside the consumption list";
    EXPECT_EQ(P.Form1["SuchenKpf"].Text, "1r");
    EXPECT_EQ(Gitter(P, "Steinort").Zellen[1], (std::vector<std::string>{"1", "", "1", "Stne", "Lage"}));
}

// Column 2 marks in both layouts, although its heading is "Mark" with three columns and "Vorrat"
// with five.
TEST(Verbrauchsklick, WithoutSelectionColumnTwoIsMark) {
    Turm t;
    Programm& P = t.P;
    Verbrauch1Click(P);
    ASSERT_EQ(Gitter(P, "Verbrauch").Spalten, 3);
    VerbrauchSelectCell(P, 2, Zeile(P, "Verbrauch", "1r"));
    EXPECT_EQ(Markierte(P), std::vector<int>{t.rotUnten});
}

TEST(Verbrauchsklick, LabelsLeadToTheStonesNames) {
    struct Fall {
        std::string label, name;
        int farbe;
    };
    // The colour before each case is 2; a last letter that is no colour
    // letter leaves it.
    const std::vector<Fall> faelle = {{"98ar", "98a", 1},    {"680s", "680", 3},     {"1g", "1", 0},
                                      {"16x12b", "K16x1", 2}, {"15x11g", "K15x1", 0}, {"13x9r", "K13x9", 1},
                                      {"10x7s", "K10x7", 3},  {"1437b", "1437", 2},   {"1x", "1", 2},
                                      {"Wandx", "Wand", 2}};
    // The last letter is taken off in any case, as "1x" and "Wandx" show, and sets the colour when
    // it is g, r, b or s. "98ar" loses just the r and keeps its a. A box plate gets its "K" back
    // and is cut to five characters: "16x12b" becomes "K16x1".
    for (const Fall& f : faelle) {
        Umgebung u;
        Programm& P = *u.P;
        P.Material.SuchFarbe = 2;
        ASSERT_TRUE(SucheAusLabel(P, f.label));
        EXPECT_EQ(P.Material.SuchName, f.name) << f.label;
        EXPECT_EQ(P.Material.SuchFarbe, f.farbe) << f.label;
    }
    Umgebung u;
    u.P->Material.SuchName = "1";
    // An empty label has no last letter to take off; it is turned down and the search name set
    // before stays.
    EXPECT_FALSE(SucheAusLabel(*u.P, ""));
    EXPECT_EQ(u.P->Material.SuchName, "1");
}

// The four box plates are listed without the "K" of their catalog names
// (and "K16x12", "K15x11" are cut to five characters in the building): a
// click on their rows must still find them, not another type's stones.
TEST(Verbrauchsklick, BoxPlatesAreFoundThroughTheirListNames) {
    Umgebung u;
    Programm& P = Start(u);
    // As the building names them, and their labels.
    const std::vector<std::pair<std::string, std::string>> platten = {
        {"K16x1", "16x12b"}, {"K15x1", "15x11b"}, {"K13x9", "13x9b"}, {"K10x7", "10x7b"}};
    std::vector<int> slots;
    // Plate i lies at 25 * i mm and so gets a layer of its own, number i + 1, which the search
    // results below rely on.
    for (size_t i = 0; i < platten.size(); ++i) slots.push_back(Stein(P, platten[i].first, 25.0 * i, 2));
    BauNeuAufbauen(P);
    Verbrauch1Click(P);
    for (size_t i = 0; i < platten.size(); ++i) {
        const int zeile = Zeile(P, "Verbrauch", platten[i].second);
        ASSERT_GT(zeile, 0) << platten[i].second;
        VerbrauchSelectCell(P, 2, zeile);
        EXPECT_EQ(Markierte(P), std::vector<int>{slots[i]}) << platten[i].second;
        VerbrauchSelectCell(P, 4, zeile);  // the three-column list has no column 4
        EXPECT_FALSE(P.Form1["Suchen"].Sichtbar);
    }

    // The anniversary box holds none of these plates, so their rows come from their use; it is
    // selected to get the fifth column that starts the search.
    Auswaehlen(P, {"CQFK"});
    Verbrauch1Click(P);
    for (size_t i = 0; i < platten.size(); ++i) {
        VerbrauchSelectCell(P, 4, Zeile(P, "Verbrauch", platten[i].second));
        // The heading uses the name from the building, "K16x1b", and not the label of the clicked
        // row, "16x12b".
        EXPECT_EQ(P.Form1["SuchenKpf"].Text, platten[i].first + "b");
        EXPECT_EQ(Gitter(P, "Steinort").Zellen, (Tabelle{{"Lage Nr", "Lage", "Anzahl", "Mark", "Zeige"},
                                                         {std::to_string(i + 1), "", "1", "Stne", "Lage"},
                                                         {"Summe", "", "1", "", ""}}))
            << platten[i].second;
    }
}

TEST(Steinsuche, MenuItemAndCloseButton) {
    Turm t;
    Programm& P = t.P;
    t.Waehlen("B1", "Bgelb");
    for (const Menueintrag& m : P.Menue)
        if (m.Punkt == "Steinsuche") {
            ASSERT_TRUE(m.Aktion);
            m.Aktion(P);
        }
    // Also fails when the menu has no entry "Steinsuche", since the loop would then have run
    // nothing.
    ASSERT_TRUE(P.Form1["Suchen"].Sichtbar);
    EXPECT_EQ(P.Form1["SchliessSuchen"].Text, "X");
    P.Form1["SchliessSuchen"].BeiKlick(P);
    EXPECT_FALSE(P.Form1["Suchen"].Sichtbar);
}
