/*
 * Checks the main window's palette, menu table, closing questions and version message through the
 * program's own handlers. Apart from the plain palette count, the tests work on a fresh Umgebung,
 * whose P is the program and whose meldungen supplies prepared answers and records what was asked
 * and shown. Stone buttons are found by name in Form1 and pressed through BeiKlick, after
 * FormActivate; the chosen stone is then read from Bauwerk[0].
 */
#include <gtest/gtest.h>

#include <set>

#include "fenster/hauptfenster.h"
#include "fenster/menue.h"
#include "model/bauen.h"
#include "support/doubles.h"

using namespace q3d;
using q3d::test::Umgebung;

TEST(Hauptfenster, PaletteHas272ButtonsAndEveryEntryOneAtLeast) {
    int knoepfe = 0;
    std::set<int> erreicht;
    for (const auto& g : Palette()) {
        knoepfe += static_cast<int>(g.Knoepfe.size());
        for (const auto& c : g.Knoepfe) erreicht.insert(IndexVonKnopf(c));
    }
    EXPECT_EQ(knoepfe, 272);
    // The set keeps each index once, so 272 buttons reaching 270 entries means that two presses
    // repeat an entry already reached.
    EXPECT_EQ(erreicht.size(), 270u);
    // Indices count from 0, so 269 is the last of the 270 entries.
    EXPECT_EQ(IndexVonKnopf("10x7"), 269);
    EXPECT_EQ(IndexVonKnopf("16x12"), 266);
    EXPECT_EQ(IndexVonKnopf("487"), KatalogIndex("487"));
}

TEST(Hauptfenster, PaletteLayoutFitsItsColumn) {
    Umgebung u;
    int letzteZeile = 0;
    for (const Element& e : u.P->Form1.Elemente) {
        // Stone buttons: "B" plus the caption, on the window itself (the
        // panels' buttons, such as BslDatei, lie in their group boxes).
        if (e.Art != Elementart::Knopf || e.Name.rfind("B", 0) != 0 || !e.Eltern.empty()) continue;
        EXPECT_GE(e.x, 6);
        // The column starts at 6 and is eleven steps of 29 wide, so no button may reach beyond
        // 325.
        EXPECT_LE(e.x + e.Breite, 6 + 11 * 29) << e.Name;
        letzteZeile = std::max(letzteZeile, e.y);
    }
    EXPECT_EQ(letzteZeile, 504) << "the palette ends above the preview";
}

TEST(Hauptfenster, BothButtonsOf487SelectTheSameStone) {
    Umgebung u;
    Programm& P = *u.P;
    FormActivate(P);
    P.Form1["B487"].BeiKlick(P);
    const Stn erster = P.Bauwerk[0].Stein;
    // Another stone is chosen in between, so the second 487 button has to bring the stone back
    // itself and cannot pass on what the first one left.
    P.Form1["B1"].BeiKlick(P);
    EXPECT_EQ(P.Bauwerk[0].Stein.Name, "1");
    P.Form1["B487_2"].BeiKlick(P);
    EXPECT_EQ(P.Bauwerk[0].Stein, erster);
    EXPECT_EQ(P.Bauwerk[0].Stein.Name, "487");
    EXPECT_DOUBLE_EQ(P.Bauwerk[0].Grenzen.zMax - P.Bauwerk[0].Grenzen.zMin, 200);
}

TEST(Hauptfenster, ChosenStoneTakesTheCurrentColour) {
    Umgebung u;
    Programm& P = *u.P;
    FormActivate(P);
    // The colour is picked before the stone, because the test is about a new choice taking over
    // the colour already set.
    FarbClick(P, "Bblau");
    EXPECT_EQ(P.AktFarbe, 2);
    P.Form1["B10x7"].BeiKlick(P);
    EXPECT_EQ(P.Bauwerk[0].Stein.Name, "K10x7");
    EXPECT_EQ(P.Bauwerk[0].Stein.Farbe, 2);
    EXPECT_EQ(P.Sicht.AktSzene, &P.Sicht.SzModel);
}

TEST(Hauptfenster, MenuItemsInOrder) {
    Umgebung u;
    const auto& m = u.P->Menue;
    // Asserted, because the fixed positions below would otherwise index past the end of a shorter
    // table.
    ASSERT_EQ(m.size(), 52u);
    EXPECT_EQ(m.front().Punkt, "Öffnen");
    EXPECT_EQ(m[1].Punkt, "Zuletzt geöffnet");
    // The exports stand after the program's own "Datei" items, before "Beenden".
    EXPECT_EQ(m[6].Punkt, "Anbau Baugruppe");
    EXPECT_EQ(m[7].Punkt, "Bauanleitung als PDF …");
    EXPECT_EQ(m[8].Punkt, "Bauanleitung drucken …");
    EXPECT_EQ(m[9].Punkt, "Bild exportieren …");
    EXPECT_EQ(m[10].Punkt, "Foto rendern …");
    EXPECT_EQ(m[10].Untermenue, "");
    // Then the 3D exports in the submenu "Exportieren".
    const std::vector<std::string> exporte = {"glTF (.glb) …", "STL …", "STL des aktuellen Steins …", "Als Webseite …"};
    // The four exports fill positions 11 to 14, which puts "Beenden" at 15.
    for (size_t i = 0; i < exporte.size(); ++i) {
        EXPECT_EQ(m[11 + i].Punkt, exporte[i]);
        EXPECT_EQ(m[11 + i].Menue, "&Datei");
        EXPECT_EQ(m[11 + i].Untermenue, "Exportieren");
    }
    EXPECT_EQ(m[15].Punkt, "Beenden");
    EXPECT_EQ(m[15].Untermenue, "");
    EXPECT_EQ(m[18].Punkt, "löschen");
    // Undo and redo of whole operations follow "undo".
    EXPECT_EQ(m[20].Punkt, "undo");
    EXPECT_EQ(m[21].Punkt, "Vorgang zurücknehmen");
    EXPECT_EQ(m[22].Punkt, "Wiederholen");
    // The builder's helpers stand after the program's own items of their menus.
    EXPECT_EQ(m[23].Punkt, "Prüfen");
    EXPECT_EQ(m[24].Punkt, "Standfestigkeit …");
    EXPECT_EQ(m[48].Punkt, "Ergänzung …");
    EXPECT_EQ(m[50].Punkt, "Handbuch");
    EXPECT_EQ(m.back().Punkt, "Version");
    EXPECT_EQ(m.back().Menue, "Info");
}

// Every command has its one row, in the order of the commands, with a
// handler, and is enabled from the start: nothing is patched in later.
TEST(Hauptfenster, EveryCommandHasOneCompleteRow) {
    Umgebung u;
    const auto& m = u.P->Menue;
    for (size_t i = 0; i < m.size(); ++i) {
        EXPECT_EQ(static_cast<size_t>(m[i].Id), i) << m[i].Punkt;
        EXPECT_TRUE(static_cast<bool>(m[i].Aktion)) << m[i].Punkt;
        EXPECT_TRUE(m[i].Aktiv) << m[i].Punkt;
        // Compares addresses: the lookup must give the row of the table itself, not a copy.
        EXPECT_EQ(&MenuePunkt(*u.P, m[i].Id), &m[i]);
    }
    // Each Id equals its position, so if Version, the last row, is also the last command, no
    // command lacks a row.
    EXPECT_EQ(static_cast<size_t>(Befehl::Version) + 1, m.size());
}

TEST(Hauptfenster, ClosingQuestions) {
    struct Fall {
        int steine;
        std::deque<bool> antworten;
        bool schliesst;
        std::vector<std::string> fragen;
    };
    // With no stone or one, only closing is asked; with two, saving is asked as well. Refusing the
    // first question ends the matter, so the second is not asked, while refusing to save still
    // closes.
    const std::vector<Fall> faelle = {
        {0, {true}, true, {"Quirlo3D schließen?"}},
        {1, {true}, true, {"Quirlo3D schließen?"}},
        {1, {false}, false, {"Quirlo3D schließen?"}},
        {2, {true, false}, true, {"Quirlo3D schließen?", "Bauwerk aus Quirlosteinen speichern?"}},
        {2, {false}, false, {"Quirlo3D schließen?"}},
    };
    for (const Fall& f : faelle) {
        Umgebung u;
        Programm& P = *u.P;
        FormActivate(P);
        for (int i = 0; i < f.steine; ++i) SteinAnfuegen(P, SteinErzeugen(0, 0));
        u.meldungen.antworten = f.antworten;
        EXPECT_EQ(FormClose(P), f.schliesst) << f.steine;
        EXPECT_EQ(u.meldungen.gefragt, f.fragen) << f.steine;
        // Closing must leave the building as it was, whatever the answers.
        EXPECT_EQ(P.AnzSteine, f.steine);
    }
}

TEST(Hauptfenster, VersionText) {
    Umgebung u;
    Version1Click(*u.P);
    ASSERT_EQ(u.meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(u.meldungen.gezeigt[0], "Diese Version von Quirlo3D wurde zuletzt am 20.01.2012 überarbeitet.");
}
