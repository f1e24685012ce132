// The box selection group, the stock it yields and the selection text.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fenster/hauptfenster.h"
#include "material/vorgabe.h"
#include "material/vorrat.h"
#include "material/vorratsanzeige.h"
#include "support/doubles.h"
#include "view/sicht.h"

using namespace q3d;
using q3d::test::Umgebung;

namespace {

int Kasten(const std::string& key) {
    for (int b = 0; b < KastenZahl; ++b)
        if (KastenNamen()[static_cast<size_t>(b)] == key) return b;
    ADD_FAILURE() << "no box " << key;
    return 0;
}

bool IstBasiskasten(const std::string& key) {
    if (key == "K32B" || key.back() == 'A' || key == "KGB") return false;
    return key[0] == 'K' || key.rfind("NS", 0) == 0;
}

// The check boxes of a box, derived from its key: C plus the key without
// the "K" of the first series, base boxes with 1 and 2 behind it.
std::vector<std::string> Kreuze(const std::string& key) {
    const std::string stamm = "C" + (key[0] == 'K' ? key.substr(1) : key);
    if (IstBasiskasten(key)) return {stamm + "1", stamm + "2"};
    return {stamm};
}

void Ankreuzen(Programm& P, std::initializer_list<const char*> namen) {
    for (const char* n : namen) P.Form1[n].Angekreuzt = true;
}

int VorratSumme(const Programm& P) {
    int n = 0;
    for (const auto& zeile : P.Material.VorratTab)
        for (int v : zeile) n += v;
    return n;
}

}  // namespace

TEST(Vorgabe, GroupLayoutAndCaptions) {
    Umgebung u;
    const Formular& f = u.P->Form1;
    const Element& g = *f.Suchen("Vorgabe");
    EXPECT_EQ(g.Art, Elementart::Gruppe);
    EXPECT_EQ(g.Text, "Materialvorgabe");
    EXPECT_TRUE(g.Fett);
    EXPECT_FALSE(g.Sichtbar);
    EXPECT_EQ(g.x, 948);
    EXPECT_EQ(g.y, 0);
    EXPECT_EQ(g.Breite, 237);
    EXPECT_EQ(g.Hoehe, 641);

    const Element& x = *f.Suchen("Uebernehmen");
    EXPECT_EQ(x.Text, "X");
    EXPECT_EQ(x.Eltern, "Vorgabe");
    EXPECT_GT(x.x + x.Breite, 237 - 20) << "at the top right";
    EXPECT_LT(x.y, 20);

    std::set<std::string> koepfe;
    for (const Element& e : f.Elemente)
        if (e.Eltern == "Vorgabe" && e.Art == Elementart::Beschriftung) koepfe.insert(e.Text);
    EXPECT_EQ(koepfe, (std::set<std::string>{"Grundkästen", "Ergänzungskästen ", "GKNF", "GKNS", "Sonderkästen"}));

    const std::vector<std::pair<std::string, std::string>> beschriftungen = {
        {"C61", ""},           {"C62", "Kasten 6"},         {"C6A", "Kasten 6A"},
        {"C321", ""},          {"C322", "Kasten 32"},       {"C32B", "Kasten 32A+B"},
        {"C341", ""},          {"C342", "Kasten 34"},       {"CGB", "Große Burg"},
        {"CQFK", "25 J. QFK"}, {"CMOS", "Mosaik"},          {"CNS61", ""},
        {"CNS62", "Neue Serie 6"}, {"CNS18A", "Neue Serie 18A"}, {"CNS182", "Neue Serie 18"}};
    for (const auto& [name, text] : beschriftungen) {
        const Element* e = f.Suchen(name);
        ASSERT_NE(e, nullptr) << name;
        EXPECT_EQ(e->Art, Elementart::Ankreuzfeld) << name;
        EXPECT_EQ(e->Text, text) << name;
        EXPECT_EQ(e->Eltern, "Vorgabe") << name;
        EXPECT_LE(e->x + e->Breite, 237) << name;
        EXPECT_LE(e->y + e->Hoehe, 641) << name;
    }
    EXPECT_EQ(f.Suchen("C34A"), nullptr) << "Kasten 34 has no supplement";
    EXPECT_EQ(f.Suchen("CStrt"), nullptr);

    // One row per base box, 20 pixels apart, the supplement beside its base.
    EXPECT_EQ(f.Suchen("C81")->y - f.Suchen("C61")->y, 20);
    EXPECT_EQ(f.Suchen("C62")->y, f.Suchen("C61")->y);
    EXPECT_EQ(f.Suchen("C6A")->y, f.Suchen("C61")->y);
    EXPECT_EQ(f.Suchen("C32B")->y, f.Suchen("C321")->y);
    EXPECT_EQ(f.Suchen("CNS81")->y - f.Suchen("CNS61")->y, 20);
    EXPECT_LT(f.Suchen("C61")->x, f.Suchen("C62")->x);
    EXPECT_LT(f.Suchen("C62")->x, f.Suchen("C6A")->x);
    EXPECT_EQ(f.Suchen("CGB")->y - f.Suchen("CQFK")->y, 20) << "QFK, Burg, Mosaik in this order";
    EXPECT_EQ(f.Suchen("CMOS")->y - f.Suchen("CGB")->y, 20);
}

TEST(Vorgabe, EveryCheckBoxCountsItsOwnBox) {
    Umgebung u;
    Programm& P = *u.P;
    int kreuze = 0;
    for (const Element& e : P.Form1.Elemente) kreuze += e.Eltern == "Vorgabe" && e.Art == Elementart::Ankreuzfeld;
    int erwartet = 0;
    for (int b = 1; b < KastenZahl; ++b) {
        const std::string key = KastenNamen()[static_cast<size_t>(b)];
        for (const std::string& name : Kreuze(key)) {
            ++erwartet;
            for (Element& e : P.Form1.Elemente) e.Angekreuzt = false;
            ASSERT_NE(P.Form1.Suchen(name), nullptr) << name;
            P.Form1[name].Angekreuzt = true;
            UebernehmenClick(P);
            for (int k = 0; k < KastenZahl; ++k)
                EXPECT_EQ(P.Material.KastenAnz[static_cast<size_t>(k)], k == b ? 1 : 0) << name << " box " << k;
        }
    }
    EXPECT_EQ(kreuze, erwartet);
    EXPECT_EQ(kreuze, 68);
}

TEST(Vorgabe, MenuItemShowsTheGroupAndXTakesItOver) {
    Umgebung u;
    Programm& P = *u.P;
    const Menueintrag* vorgabe = nullptr;
    for (const Menueintrag& m : P.Menue)
        if (m.Menue == "Material" && m.Punkt == "Vorgabe") vorgabe = &m;
    ASSERT_NE(vorgabe, nullptr);
    ASSERT_TRUE(vorgabe->Aktion);
    vorgabe->Aktion(P);
    EXPECT_TRUE(P.Form1["Vorgabe"].Sichtbar);
    Ankreuzen(P, {"C62"});
    P.Form1["Uebernehmen"].BeiKlick(P);
    EXPECT_FALSE(P.Form1["Vorgabe"].Sichtbar);
    EXPECT_EQ(P.Material.KastenAnz[static_cast<size_t>(Kasten("K6"))], 1);
    EXPECT_EQ(P.Material.VorgabeAktiv, 1);
    EXPECT_EQ(VorratVon(P, KatalogIndex("19"), 0), 8);
}

TEST(Vorgabe, CaptionedBoxAloneShowsAsTheFirstOnReopening) {
    Umgebung u;
    Programm& P = *u.P;
    Vorgabe1Click(P);
    Ankreuzen(P, {"C62"});
    UebernehmenClick(P);
    EXPECT_EQ(P.Material.KastenAnz[1], 1);
    Vorgabe1Click(P);
    EXPECT_TRUE(P.Form1["C61"].Angekreuzt);
    EXPECT_FALSE(P.Form1["C62"].Angekreuzt);
}

TEST(Vorgabe, BothCheckBoxesDoubleTheStock) {
    Umgebung u;
    Programm& P = *u.P;
    Ankreuzen(P, {"C61", "C62"});
    UebernehmenClick(P);
    EXPECT_EQ(P.Material.KastenAnz[1], 2);
    EXPECT_EQ(VorgabeText(P), "2x GKNF 6");
    for (int s = 0; s < KatalogGroesse; ++s)
        for (int c = 0; c < FarbZahl; ++c) ASSERT_EQ(VorratVon(P, s, c), 2 * KastenInhalt(s, c, 1)) << s << "/" << c;
    EXPECT_EQ(VorratSumme(P), 210);
}

TEST(Vorgabe, BaseAndSupplementGiveTheStockOfTheNextBase) {
    Umgebung a, b;
    Ankreuzen(*a.P, {"C62", "C6A"});
    UebernehmenClick(*a.P);
    Ankreuzen(*b.P, {"C82"});
    UebernehmenClick(*b.P);
    EXPECT_EQ(a.P->Material.VorratTab, b.P->Material.VorratTab);
    EXPECT_EQ(VorratSumme(*a.P), 218);
    EXPECT_EQ(VorgabeText(*a.P), "GKNF 6 + GKNF 6A");
    EXPECT_EQ(VorgabeText(*b.P), "GKNF 8");
}

// What a set of ticks yields when it is taken over: whether a selection is
// active, its text and the stock. `vorher` is a selection taken over first
// and then unticked.
TEST(Vorgabe, TicksTakenOverGiveSelectionTextAndStock) {
    struct Bestand {
        const char* stein;
        int farbe, anzahl;
    };
    struct Fall {
        const char* name;
        std::vector<const char*> vorher, kreuze;
        int aktiv;
        std::string text;
        int summe;
        std::vector<Bestand> bestand;
    };
    const std::vector<Fall> faelle = {
        {"nothing ticked means no selection", {"C62"}, {}, 0, "", 0, {{"19", 0, 0}}},  // 8 before
        {"the mosaic alone is a selection with an empty text", {}, {"CMOS"}, 1, "", 547, {{"680", 3, 61}}},
        // The 8 yellow 19 of Kasten 6 and the 2 yellow 100a of QFK: both
        // boxes count, only the base box is named.
        {"special boxes add no separator", {}, {"C62", "CQFK"}, 1, "GKNF 6", 105 + 13, {{"19", 0, 8}, {"100a", 0, 2}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Umgebung u;
        Programm& P = *u.P;
        if (!f.vorher.empty()) {
            for (const char* n : f.vorher) P.Form1[n].Angekreuzt = true;
            UebernehmenClick(P);
            ASSERT_EQ(P.Material.VorgabeAktiv, 1);
            for (const char* n : f.vorher) P.Form1[n].Angekreuzt = false;
        }
        for (const char* n : f.kreuze) P.Form1[n].Angekreuzt = true;
        UebernehmenClick(P);
        EXPECT_EQ(P.Material.VorgabeAktiv, f.aktiv);
        EXPECT_EQ(VorgabeText(P), f.text);
        EXPECT_EQ(VorratSumme(P), f.summe);
        for (const Bestand& b : f.bestand) EXPECT_EQ(VorratVon(P, KatalogIndex(b.stein), b.farbe), b.anzahl) << b.stein;
    }
}

TEST(Vorgabe, SelectionTextNamesTheBoxesInBoxOrder) {
    Umgebung u;
    Programm& P = *u.P;
    auto& anz = P.Material.KastenAnz;
    anz[static_cast<size_t>(Kasten("NS8"))] = 1;
    anz[static_cast<size_t>(Kasten("K6A"))] = 2;
    anz[static_cast<size_t>(Kasten("K6"))] = 1;
    EXPECT_EQ(VorgabeText(P), "GKNF 6 + 2x GKNF 6A + GKNS 8");
    anz = {};
    anz[static_cast<size_t>(Kasten("K32B"))] = 1;
    anz[static_cast<size_t>(Kasten("KGB"))] = 1;
    anz[static_cast<size_t>(Kasten("NS18A"))] = 2;
    EXPECT_EQ(VorgabeText(P), "GKNF 32B + GKNF GB + 2x GKNS 18A");
}

TEST(Vorgabe, CountOfThreeFromAFile) {
    Umgebung u;
    Programm& P = *u.P;
    // As a construction file brings it.
    P.Material.KastenAnz[1] = 3;
    P.Material.VorgabeAktiv = 1;
    VorratBerechnen(P);
    EXPECT_EQ(VorratSumme(P), 315);
    EXPECT_EQ(VorratVon(P, KatalogIndex("19"), 1), 24);
    EXPECT_EQ(VorgabeText(P), "");

    Vorgabe1Click(P);
    EXPECT_TRUE(P.Form1["C61"].Angekreuzt);
    EXPECT_TRUE(P.Form1["C62"].Angekreuzt);
    EXPECT_FALSE(P.Form1["C6A"].Angekreuzt);
    UebernehmenClick(P);
    EXPECT_EQ(P.Material.KastenAnz[1], 2);
    EXPECT_EQ(VorratSumme(P), 210);
}

TEST(Vorgabe, StartBoxFromAFileIsDroppedByTakingOver) {
    Umgebung u;
    Programm& P = *u.P;
    P.Material.KastenAnz[0] = 1;
    P.Material.KastenAnz[1] = 1;
    P.Material.VorgabeAktiv = 1;
    VorratBerechnen(P);
    EXPECT_EQ(VorratSumme(P), 42 + 105);
    EXPECT_EQ(VorratVon(P, KatalogIndex("21"), 1), 4) << "only Strt holds red 21";

    Vorgabe1Click(P);
    UebernehmenClick(P);
    EXPECT_EQ(P.Material.KastenAnz[0], 0);
    EXPECT_EQ(P.Material.KastenAnz[1], 1);
    EXPECT_EQ(VorratSumme(P), 105);
    EXPECT_EQ(VorratVon(P, KatalogIndex("21"), 1), 0);
}

TEST(Vorgabe, WithoutSelectionReopeningKeepsTheTicks) {
    Umgebung u;
    Programm& P = *u.P;
    Ankreuzen(P, {"C6A"});
    Vorgabe1Click(P);
    EXPECT_TRUE(P.Form1["C6A"].Angekreuzt) << "VorgabeAktiv 0 leaves the check boxes alone";
}

TEST(Vorgabe, StockAddsToWhatIsThere) {
    Umgebung u;
    Programm& P = *u.P;
    KastenZaehlen(P, 31);  // QFK
    VorratBerechnen(P);
    VorratBerechnen(P);
    EXPECT_EQ(VorratSumme(P), 26) << "VorratBerechnen does not clear first";
    VorgabeLoeschen(P);
    EXPECT_EQ(VorratSumme(P), 0);
    EXPECT_EQ(P.Material.VorgabeAktiv, 0);
}

// What the builder sees of a selection: the title line of the building view
// and the stock figure of the preview, drawn anew as soon as it is taken
// over, and again at every later drawing.
TEST(Vorgabe, TitleLineAndPreviewShowTheSelectionAtOnce) {
    struct Fall {
        std::vector<const char*> kreuze;
        std::string titel;
        std::string vorrat;  // the stock figure of the yellow cube; empty: not checked
    };
    const std::vector<Fall> faelle = {{{"C61", "C62", "CQFK"}, "Turm  (2x GKNF 6)", "4"},
                                      {{"CMOS"}, "Turm  ()", "0"},
                                      {{"C6A", "CNS81"}, "Turm  (GKNF 6A + GKNS 8)", ""},
                                      {{}, "Turm", ""}};
    for (const Fall& f : faelle) {
        Umgebung u;
        Programm& P = *u.P;
        FormActivate(P);
        P.Titel = "Turm";
        P.Form1["B1"].BeiKlick(P);  // a yellow cube, two in a "Kasten 6"
        for (const char* n : f.kreuze) P.Form1[n].Angekreuzt = true;
        u.bau.texte.clear();
        u.model.texte.clear();
        UebernehmenClick(P);
        ASSERT_FALSE(u.bau.texte.empty()) << "taking over draws the title line";
        EXPECT_EQ(u.bau.texte.back().text, f.titel);
        ASSERT_EQ(P.Material.VorgabeAktiv, f.kreuze.empty() ? 0 : 1);
        // The preview was drawn anew with the captions below; the colour
        // click draws them once more.
        const size_t gleich = u.model.texte.size();
        P.Form1["Bgelb"].BeiKlick(P);
        ASSERT_GE(u.model.texte.size(), 2 * gleich);
        for (size_t i = 0; i < gleich; ++i) EXPECT_EQ(u.model.texte[i].text, u.model.texte[gleich + i].text) << i;
        std::vector<std::string> vorschau;
        for (const auto& t : u.model.texte) vorschau.push_back(t.text);
        std::vector<std::string> erwartet = {"1", "Verbrauch:", "0"};
        if (P.Material.VorgabeAktiv) erwartet.insert(erwartet.end(), {"Vorrat:", std::to_string(VorratVon(P, 0, 0))});
        // With no stock left, the note that the next cube is beyond it.
        if (VorratErschoepft(P, 0, 0)) erwartet.push_back(UeberVorratText);
        // The last drawing's captions.
        ASSERT_GE(vorschau.size(), erwartet.size());
        vorschau.erase(vorschau.begin(), vorschau.end() - static_cast<long>(erwartet.size()));
        EXPECT_EQ(vorschau, erwartet) << f.titel;
        if (!f.vorrat.empty()) {
            EXPECT_EQ(erwartet[4], f.vorrat) << f.titel;
        }

        SzeneZeichnen(P, P.Sicht.SzBau);
        ASSERT_FALSE(u.bau.texte.empty());
        EXPECT_EQ(u.bau.texte.back().text, f.titel);
    }
}
