/*
 * Takes building files of type q3d through writing and reading: full round trips, samples compared
 * to the byte, the questions and dialogs around opening and saving, and saves that fail. The
 * helpers queue the answers first and then call the menu handler, since the doubles are asked
 * during the click. Where a saved building is read back, a fresh Umgebung receives it, so that
 * only the file connects the two. A successful save empties the history but keeps the stones,
 * while a failed one must leave the history and any earlier file as they were.
 */
#include <gtest/gtest.h>

#include "fenster/interaktion.h"
#include "files/bauwerk_datei.h"
#include "material/vorrat.h"
#include "support/dateien_hilfe.h"
#include "support/doubles.h"

using namespace q3d;
using q3d::test::Arbeitsordner;
using q3d::test::DateiAnlegen;
using q3d::test::DateiInhalt;
using q3d::test::Drehung;
using q3d::test::SteinHinzu;
using q3d::test::Testdatei;
using Umgebung = q3d::test::Bauumgebung;

namespace {

// A building with everything a file can carry: layers with alias names
// (umlauts, blanks at the ends, an empty one), a box selection, stones of
// every colour turned about each axis, a deleted and a marked stone.
void VollesBauwerk(Programm& P) {
    // Sixteen different values of both signs, from -2.125 to 3.425, so that swapped or missing
    // entries of the matrix show up.
    for (int i = 0; i < 16; ++i) P.Sicht.SzBau.Matrix.m[static_cast<size_t>(i)] = 0.37 * i - 2.125;
    // Lagenzahl is one more than the number of layers: 4 goes with the three records 0 to 2, and 1
    // means that there are none.
    P.Lagen.Lagenzahl = 4;
    P.Lagen.Lagentabelle[0] = {0, "Erdgeschoß"};
    P.Lagen.Lagentabelle[1] = {12.5, "  Über der Tür  "};
    P.Lagen.Lagentabelle[2] = {37.5, ""};
    P.Material.VorgabeAktiv = 1;
    P.Material.KastenAnz[1] = 2;
    P.Material.KastenAnz[2] = 1;
    P.Material.KastenAnz[32] = 1;
    SteinHinzu(P, "1", 0);
    SteinHinzu(P, "4", 1, Drehung(1, 90, {0, 25, 0}));
    SteinHinzu(P, "19", 2, Drehung(2, 90, {50, 0, 12.5}));
    SteinHinzu(P, "21", 3, Drehung(3, 90, {-100, 12.5, 0}));
    // This catalog name has six characters, but the name field of the file has only five. It comes
    // back as K16x1 and still has to lead to the same catalog entry.
    SteinHinzu(P, "K16x12", 1, Drehung(2, -90, {0, -200, 0}));
    SteinHinzu(P, "K10x7", 0, Drehung(1, -45, {300, 0, 0}));
    SteinHinzu(P, "1326", 2, Drehung(3, 180, {0, 100, 0}));
    // Slot 8 is deleted and the marked stone follows in slot 9, so reading the file back moves
    // that stone up to slot 8.
    SteinHinzu(P, "5", 0).Zustand = Geloescht;
    SteinHinzu(P, "1", 3, Drehung(2, 180, {0, 50, 0})).Zustand = Markiert;
}

// Slots of the stones that are not deleted, in building order.
std::vector<const SBw*> Lebende(const Programm& P) {
    std::vector<const SBw*> r;
    for (int i = 1; i <= P.AnzSteine; ++i)
        if (P.Bauwerk[static_cast<size_t>(i)].Zustand != Geloescht) r.push_back(&P.Bauwerk[static_cast<size_t>(i)]);
    return r;
}

// Saves through the menu handler under the given path. A failure appears only in
// u.meldungen.gezeigt, so callers have to look there.
void SpeichernUnter(Umgebung& u, const std::string& pfad) {
    u.dateiwahl.antworten.push_back(pfad);
    Ausgabe1Click(*u.P);
}

// Opens a file through the menu handler and agrees in advance to discarding the building. An empty
// building is not asked about and leaves this yes unused.
void Oeffnen(Umgebung& u, const std::string& pfad) {
    u.meldungen.antworten.push_back(true);
    u.dateiwahl.antworten.push_back(pfad);
    Eingabe1Click(*u.P);
}

}  // namespace

TEST(Bauwerksdatei, RoundTripKeepsEveryStoneLayerAndBox) {
    Arbeitsordner ordner;
    Umgebung a;
    VollesBauwerk(*a.P);
    SpeichernUnter(a, ordner / "Haus.q3d");
    // The streamed text is evaluated only when the assertion fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(a.meldungen.gezeigt.empty()) << a.meldungen.gezeigt.front();

    Umgebung b;
    SteinHinzu(*b.P, "1", 0);  // something to discard
    Oeffnen(b, ordner / "Haus.q3d");
    ASSERT_TRUE(b.meldungen.gezeigt.empty()) << b.meldungen.gezeigt.front();
    const Programm& A = *a.P;
    const Programm& B = *b.P;

    EXPECT_EQ(B.Titel, "Haus");
    EXPECT_EQ(B.Lagen.Lagenzahl, 4);
    EXPECT_EQ(B.Lagen.Lagentabelle[0].Alias, "Erdgeschoß");
    EXPECT_EQ(B.Lagen.Lagentabelle[1].Alias, "Über der Tür") << "blanks at the ends go, inner ones stay";
    EXPECT_EQ(B.Lagen.Lagentabelle[2].Alias, "");
    EXPECT_DOUBLE_EQ(B.Lagen.Lagentabelle[2].Hoehe, 37.5);
    EXPECT_EQ(B.Material.VorgabeAktiv, 1);
    EXPECT_EQ(B.Material.KastenAnz, A.Material.KastenAnz);
    // Half a unit of the fourth decimal place, the most that rounding to four places can change.
    for (size_t i = 0; i < 16; ++i) EXPECT_NEAR(B.Sicht.SzBau.Matrix.m[i], A.Sicht.SzBau.Matrix.m[i], 0.00005);

    const auto alt = Lebende(A);
    ASSERT_EQ(B.AnzSteine, static_cast<int>(alt.size())) << "the deleted stone is left out, the gap closes";
    EXPECT_EQ(B.AnzHist, B.AnzSteine) << "one history entry per stone read";
    EXPECT_EQ(B.RefEcke, -1);
    for (int i = 1; i <= B.AnzSteine; ++i) {
        const SBw& neu = B.Bauwerk[static_cast<size_t>(i)];
        // Slots count from 1, the list of remaining stones from 0.
        const SBw& vorher = *alt[static_cast<size_t>(i - 1)];
        EXPECT_EQ(neu.Zustand, Normal) << "marked stones come back unmarked";
        EXPECT_EQ(neu.Stein.Name, vorher.Stein.Name);
        EXPECT_EQ(neu.Stein.Farbe, vorher.Stein.Farbe);
        // Must stop the test on a difference, because the loop uses one size to index both lists.
        ASSERT_EQ(neu.Stein.Ecken.size(), vorher.Stein.Ecken.size());
        for (size_t e = 0; e < neu.Stein.Ecken.size(); ++e) {
            // Wider than the rounding of a single number: the file has only three rounded points
            // per stone, and the other vertices are worked out from them, which can enlarge the
            // error.
            EXPECT_NEAR(neu.Stein.Ecken[e].x, vorher.Stein.Ecken[e].x, 0.001) << i << "/" << e;
            EXPECT_NEAR(neu.Stein.Ecken[e].y, vorher.Stein.Ecken[e].y, 0.001) << i << "/" << e;
            EXPECT_NEAR(neu.Stein.Ecken[e].z, vorher.Stein.Ecken[e].z, 0.001) << i << "/" << e;
        }
    }
    EXPECT_EQ(KatalogIndex(B.Bauwerk[5].Stein.Name), KatalogIndex("K16x1"));
    EXPECT_EQ(Katalog()[static_cast<size_t>(KatalogIndex(B.Bauwerk[5].Stein.Name))].Name, "K16x12");
    // Compares the count of used stones for every catalog entry and colour. VollesBauwerk marks
    // the yellow stone "5" as deleted by setting its state directly, so building A still counts
    // it, whereas B never read it. That one entry has to be lower by 1.
    for (int s = 0; s < KatalogGroesse; ++s)
        for (int f = 0; f < 4; ++f)
            EXPECT_EQ(VerbautVon(B, s, f), VerbautVon(A, s, f) - (s == KatalogIndex("5") && f == 0 ? 1 : 0));

    // Written again, the file is the same to the byte; only the alias
    // blanks, which reading drops, differ from the first file.
    SpeichernUnter(b, ordner / "Haus2.q3d");
    // A third building reads the second file and writes it again. Equal bytes show that after one
    // reading nothing changes any more, neither by rounding nor in the order of the lines.
    Umgebung c;
    Oeffnen(c, ordner / "Haus2.q3d");
    SpeichernUnter(c, ordner / "Haus3.q3d");
    const std::string zweite = DateiInhalt(ordner / "Haus2.q3d");
    EXPECT_EQ(DateiInhalt(ordner / "Haus3.q3d"), zweite);
    std::string erste = DateiInhalt(ordner / "Haus.q3d");
    // The literal is split after \xDC because a hex escape takes in all hex digits that follow,
    // and the b and e of "ber" would count as such. After \xFC the r ends the escape by itself.
    const std::string mitBlanks = "  \xDC" "ber der T\xFCr  ";
    // Has to stop the test when the text is missing, since replace throws an exception for the
    // position npos.
    ASSERT_NE(erste.find(mitBlanks), std::string::npos) << "the alias is written as stored, in Windows-1252";
    erste.replace(erste.find(mitBlanks), mitBlanks.size(), "\xDC" "ber der T\xFCr");
    // With the blanks taken out of the first file, everything else has to agree, including stones,
    // layers and boxes.
    EXPECT_EQ(erste, zweite);
}

TEST(Bauwerksdatei, HandWrittenFileReadsAndWritesBackToTheByte) {
    Arbeitsordner ordner;
    Umgebung u;
    Oeffnen(u, Testdatei("haus.q3d"));
    ASSERT_TRUE(u.meldungen.gezeigt.empty()) << u.meldungen.gezeigt.front();
    const Programm& P = *u.P;
    EXPECT_EQ(P.Titel, "haus");
    EXPECT_DOUBLE_EQ(P.Sicht.SzBau.Matrix(0, 3), 552.5);
    EXPECT_DOUBLE_EQ(P.Sicht.SzBau.Matrix(1, 2), 0.425);
    EXPECT_EQ(P.Lagen.Lagenzahl, 4);
    EXPECT_EQ(P.Lagen.Lagentabelle[0].Alias, "Erdgeschoß");
    EXPECT_EQ(P.Lagen.Lagentabelle[1].Alias, "");
    EXPECT_DOUBLE_EQ(P.Lagen.Lagentabelle[2].Hoehe, 287.5);
    EXPECT_EQ(P.Lagen.Lagentabelle[2].Alias, "Dach über Küche");
    EXPECT_EQ(P.Material.VorgabeAktiv, 1);
    EXPECT_EQ(P.Material.KastenAnz[1], 1);
    EXPECT_EQ(P.Material.KastenAnz[2], 2);
    EXPECT_EQ(P.Material.KastenAnz[32], 1);
    ASSERT_EQ(P.AnzSteine, 6);

    // Every vertex where the catalog stone, turned and moved as the file
    // says, has it (worked out by hand from the catalog plans).
    const struct {
        // One row per stone in file order: catalog name, colour number, and the matrix that takes
        // the catalog stone to its place.
        const char* name;
        std::uint8_t farbe;
        Matrix lage;
    } erwartet[] = {
        {"1", 0, Einheit},
        {"1", 1, Verschiebung({0, 25, 0})},
        {"4", 2, Drehung(2, 180, {100, 0, 0})},
        {"K16x12", 3, Drehung(1, 180)},
        {"19", 1, Drehung(3, 180, {0, 300, 0})},
        {"K10x7", 0, Verschiebung({0, -200, 0})},
    };
    for (int i = 1; i <= 6; ++i) {
        const auto& e = erwartet[i - 1];
        const Stn& s = P.Bauwerk[static_cast<size_t>(i)].Stein;
        // The name is cut to five characters as in the file, so K16x12 is looked up as K16x1.
        Stn soll = SteinErzeugen(KatalogIndex(std::string(e.name).substr(0, 5)), e.farbe);
        TrafoListe(soll.Ecken, e.lage, soll.Ecken);
        EXPECT_EQ(s.Name, soll.Name);
        EXPECT_EQ(s.Farbe, e.farbe) << i;
        ASSERT_EQ(s.Ecken.size(), soll.Ecken.size());
        for (size_t k = 0; k < s.Ecken.size(); ++k) {
            // Leaves room only for errors of calculation, far less than the 0.001 of the round
            // trip above.
            EXPECT_NEAR(s.Ecken[k].x, soll.Ecken[k].x, 1e-9) << i << "/" << k;
            EXPECT_NEAR(s.Ecken[k].y, soll.Ecken[k].y, 1e-9) << i << "/" << k;
            EXPECT_NEAR(s.Ecken[k].z, soll.Ecken[k].z, 1e-9) << i << "/" << k;
        }
    }

    // Written to the test's own folder under the same name, so the sample itself is not
    // overwritten.
    SpeichernUnter(u, ordner / "haus.q3d");
    EXPECT_EQ(DateiInhalt(ordner / "haus.q3d"), DateiInhalt(Testdatei("haus.q3d")));
}

TEST(Bauwerksdatei, EmptyBuildingWritesTheViewLineOnly) {
    Arbeitsordner ordner;
    Umgebung u;
    Programm& P = *u.P;
    // The sample holds the identity as its view, so the bytes can agree only if the building has
    // it too.
    P.Sicht.SzBau.Matrix = Einheit;
    SteinHinzu(P, "1", 0).Zustand = Geloescht;  // deleted stones only
    SpeichernUnter(u, ordner / "leer.q3d");
    EXPECT_EQ(DateiInhalt(ordner / "leer.q3d"), DateiInhalt(Testdatei("leer.q3d")));

    // The second building gets layers, an alias and box counts beforehand. The file mentions none
    // of them, and reading it has to put them back to their start values instead of leaving the
    // old ones.
    Umgebung v;
    v.P->Lagen.Lagenzahl = 3;
    v.P->Lagen.Lagentabelle[0].Alias = "alt";
    v.P->Material.VorgabeAktiv = 1;
    v.P->Material.KastenAnz[5] = 2;
    Oeffnen(v, Testdatei("leer.q3d"));
    EXPECT_TRUE(v.meldungen.gezeigt.empty());
    EXPECT_EQ(v.P->AnzSteine, 0);
    EXPECT_EQ(v.P->Lagen.Lagenzahl, 1);
    EXPECT_EQ(v.P->Lagen.Lagentabelle[0].Alias, "") << "all layer records are cleared";
    EXPECT_EQ(v.P->Material.VorgabeAktiv, 0);
    EXPECT_EQ(v.P->Material.KastenAnz[5], 0);
    EXPECT_EQ(v.P->Sicht.SzBau.Matrix, Einheit);
}

TEST(Bauwerksdatei, FiveCharacterNamesFillTheirFieldAndLinesAre109Long) {
    Arbeitsordner ordner;
    Umgebung u;
    // Values such as 100000.0000 and -10000.0000 take up all 11 characters of a number, so no
    // padding is left to separate them from the number before.
    SteinHinzu(*u.P, "K10x7", 2, Verschiebung({-0.0004, 100000, -10000}));
    SteinHinzu(*u.P, "1", 1);
    SpeichernUnter(u, ordner / "weit.q3d");
    const std::string inhalt = DateiInhalt(ordner / "weit.q3d");
    // The first line is the view; adding 2 skips its CR and LF.
    const size_t zweite = inhalt.find("\r\n") + 2;
    EXPECT_EQ(inhalt.substr(zweite, 10), "K10x7 blau");
    const size_t dritte = inhalt.find("\r\n", zweite) + 2;
    // Five characters for the name, a blank, four for the colour and nine numbers of 11 give 10 +
    // 99 = 109. The second stone is measured because its small coordinates need no extra blank.
    EXPECT_EQ(inhalt.find("\r\n", dritte) - dritte, 109u);
    // Coordinates of 100000 and -10000 would join their neighbours without
    // the separating blank; this file reads back.
    Umgebung v;
    Oeffnen(v, ordner / "weit.q3d");
    ASSERT_EQ(v.P->AnzSteine, 2) << (v.meldungen.gezeigt.empty() ? "" : v.meldungen.gezeigt.front());
    EXPECT_EQ(v.P->Bauwerk[1].Stein.Ecken, u.P->Bauwerk[1].Stein.Ecken);
}

TEST(Bauwerksdatei, BoxCountsAboveNineReadBack) {
    Arbeitsordner ordner;
    Umgebung u;
    u.P->Material.VorgabeAktiv = 1;
    // Counts of two digits, one of them at the front of the table. Comparing the whole table below
    // also catches a digit that ends up in a neighbouring entry.
    u.P->Material.KastenAnz[0] = 12;
    u.P->Material.KastenAnz[46] = 10;
    SpeichernUnter(u, ordner / "viel.q3d");
    Umgebung v;
    Oeffnen(v, ordner / "viel.q3d");
    EXPECT_TRUE(v.meldungen.gezeigt.empty());
    EXPECT_EQ(v.P->Material.KastenAnz, u.P->Material.KastenAnz);
}

TEST(Bauwerksdatei, OpeningAsksOnlyWhenThereAreStonesAndNoOrCancelChangeNothing) {
    Arbeitsordner ordner;
    Umgebung u;
    Programm& P = *u.P;
    u.dateiwahl.antworten.push_back(std::nullopt);
    Eingabe1Click(P);
    EXPECT_TRUE(u.meldungen.gefragt.empty()) << "an empty building is not asked about";
    ASSERT_EQ(u.dateiwahl.gefragt.size(), 1u);
    EXPECT_EQ(u.dateiwahl.gefragt[0].Erweiterung, "q3d");
    EXPECT_EQ(u.dateiwahl.gefragt[0].Dateiname, "Quirlo");
    EXPECT_EQ(u.dateiwahl.gefragt[0].Filter, "*.q3d|*.q3d|*.*|*.*");

    SteinHinzu(P, "1", 0).Zustand = Geloescht;  // deleted stones count for the question
    // The layers and the box setting get values other than the start values, so that a reset done
    // too early would be seen.
    P.Lagen.Lagenzahl = 2;
    P.Material.VorgabeAktiv = 1;
    const Matrix sicht = P.Sicht.SzBau.Matrix;
    u.meldungen.antworten = {false};
    Eingabe1Click(P);
    EXPECT_EQ(u.meldungen.gefragt.back(), "Das aktuelle Bauwerk wird verworfen.");
    // Still the one dialog from the beginning of the test.
    EXPECT_EQ(u.dateiwahl.gefragt.size(), 1u) << "No stops before the dialog";

    // Yes to the question is not enough to discard anything: the building may be cleared only once
    // a file has been chosen.
    u.meldungen.antworten = {true};
    Eingabe1Click(P);  // cancelled dialog
    EXPECT_EQ(P.AnzSteine, 1);
    EXPECT_EQ(P.Lagen.Lagenzahl, 2);
    EXPECT_EQ(P.Material.VorgabeAktiv, 1);
    EXPECT_EQ(P.Sicht.SzBau.Matrix, sicht);
    EXPECT_EQ(P.Titel, StandardTitel);

    // The open dialog proposes the file chosen last.
    u.meldungen.antworten = {true};
    u.dateiwahl.antworten.push_back(Testdatei("leer.q3d"));
    Eingabe1Click(P);
    // The file just opened has no stones, so the next click goes to the dialog without a question.
    u.dateiwahl.antworten.push_back(std::nullopt);
    Eingabe1Click(P);
    EXPECT_EQ(u.dateiwahl.gefragt.back().Dateiname, Testdatei("leer.q3d"));
}

TEST(Bauwerksdatei, OpeningKeepsReferencePointColourAndHidesThePlan) {
    Umgebung u;
    Programm& P = *u.P;
    P.RefPkt = {1, 2, 3};
    P.RefPktGesetzt = true;
    P.AktFarbe = 2;
    P.RefEcke = 4;
    P.Lagen.LageplanAktiv = true;
    Oeffnen(u, Testdatei("haus.q3d"));
    EXPECT_EQ(P.RefPkt, (Punkt{1, 2, 3}));
    EXPECT_TRUE(P.RefPktGesetzt);
    EXPECT_EQ(P.AktFarbe, 2);
    // The file replaces the stones, so RefEcke goes back to -1 although the reference point itself
    // is kept.
    EXPECT_EQ(P.RefEcke, -1);
    EXPECT_FALSE(P.Lagen.LageplanAktiv);
    EXPECT_EQ(P.AnzHist, 6);
    // Slot 0 holds the last stone read, turned to its place but not moved.
    EXPECT_EQ(P.Bauwerk[0].Stein.Name, "K10x7");
    // The last stone of the file is placed with a shift of -200 in y. Applying that shift to slot
    // 0 has to give slot 6 exactly, which shows that only the placed copy was moved.
    Ep verschoben;
    TrafoListe(P.Bauwerk[0].Stein.Ecken, Verschiebung({0, -200, 0}), verschoben);
    EXPECT_EQ(verschoben, P.Bauwerk[6].Stein.Ecken);
}

TEST(Bauwerksdatei, TitleComesFromTheFileNameUpToItsFirstDot) {
    Arbeitsordner ordner;
    Umgebung u;
    // Several dots in the name: the title has to be "Burg", not "Burg.v2.alt".
    DateiAnlegen(ordner / "Burg.v2.alt.q3d", DateiInhalt(Testdatei("leer.q3d")));
    Oeffnen(u, ordner / "Burg.v2.alt.q3d");
    EXPECT_EQ(u.P->Titel, "Burg");

    // With its extension the name has 124 characters, which common file systems accept, while the
    // title is cut to 100.
    const std::string lang(120, 'x');
    SpeichernUnter(u, ordner / (lang + ".q3d"));
    EXPECT_EQ(u.P->Titel, std::string(100, 'x'));
}

TEST(Bauwerksdatei, SaveAsProposesTheTitleAndEmptiesTheHistory) {
    Arbeitsordner ordner;
    Umgebung u;
    Programm& P = *u.P;
    SteinHinzu(P, "1", 0);
    u.dateiwahl.antworten.push_back(std::nullopt);
    Ausgabe1Click(P);
    ASSERT_EQ(u.dateiwahl.gefragt.size(), 1u);
    EXPECT_EQ(u.dateiwahl.gefragt[0].Dateiname, StandardTitel);
    EXPECT_EQ(u.dateiwahl.gefragt[0].Erweiterung, "q3d");
    EXPECT_EQ(u.dateiwahl.gefragt[0].Filter, "*.q3d|*.q3d");
    EXPECT_EQ(P.AnzHist, 1) << "cancelled: nothing happens";

    SpeichernUnter(u, ordner / "Turm.q3d");
    EXPECT_EQ(P.Titel, "Turm");
    // Emptying the history takes away the steps, not the stones.
    EXPECT_EQ(P.AnzHist, 0);
    EXPECT_EQ(P.AnzSteine, 1);
    u.dateiwahl.antworten.push_back(std::nullopt);
    Ausgabe1Click(P);
    // The save dialog proposes the title without folder or extension, unlike the open dialog with
    // its full path.
    EXPECT_EQ(u.dateiwahl.gefragt.back().Dateiname, "Turm");
}

TEST(Bauwerksdatei, SaveWritesTitleDotQ3dInTheWorkingDirectory) {
    Arbeitsordner ordner;
    Umgebung u;
    Programm& P = *u.P;
    SteinHinzu(P, "1", 0);
    SpeichernClick(P);
    EXPECT_TRUE(u.meldungen.gefragt.empty()) << "nothing is asked";
    // The view line has 16 numbers of 11 characters and a line end, 178 bytes; a stone line has
    // 109 characters and a line end, 111 bytes.
    EXPECT_EQ(DateiInhalt(ordner / "Bauwerk aus Quirlosteinen.q3d").size(), 178u + 111u);
    EXPECT_EQ(P.AnzHist, 0);

    SteinHinzu(P, "1", 1);
    EXPECT_TRUE(BauwerkSpeichern(P));  // overwrites without asking
    EXPECT_EQ(DateiInhalt(ordner / "Bauwerk aus Quirlosteinen.q3d").size(), 178u + 2 * 111u);
    // Both saves went to the same name, so the folder holds exactly one entry.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.Pfad()), {}), 1)
        << "no temporary file is left beside it";
}

TEST(Bauwerksdatei, FailedSaveKeepsHistoryTitleAndThePreviousFile) {
    Arbeitsordner ordner;
    Umgebung u;
    Programm& P = *u.P;
    SteinHinzu(P, "1", 0);
    std::filesystem::create_directory(ordner / "Verzeichnis.q3d");  // a target that cannot be replaced
    SpeichernUnter(u, ordner / "Verzeichnis.q3d");
    SpeichernUnter(u, ordner / "fehlt/Haus.q3d");  // a folder that does not exist
    // Neither failed attempt may touch the history, so the entry of the one stone is still there.
    EXPECT_EQ(P.AnzHist, 1) << "the history is emptied only after a save succeeded";
    ASSERT_EQ(u.meldungen.gezeigt.size(), 2u);
    EXPECT_NE(u.meldungen.gezeigt[0].find("Verzeichnis.q3d"), std::string::npos) << u.meldungen.gezeigt[0];
    EXPECT_NE(u.meldungen.gezeigt[1].find("fehlt/Haus.q3d"), std::string::npos) << u.meldungen.gezeigt[1];
    EXPECT_TRUE(std::filesystem::is_directory(ordner / "Verzeichnis.q3d"));
    // Only the folder made above is left: the failed saves leave nothing behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.Pfad()), {}), 1);
}

TEST(Bauwerksdatei, AWriteFailingHalfWayLeavesThePreviousFileWhole) {
    Arbeitsordner ordner;
    Umgebung u;
    Programm& P = *u.P;
    SteinHinzu(P, "1", 0);
    SteinHinzu(P, "1", 1, Verschiebung({25, 0, 0}));
    P.Titel = "Haus";
    DateiAnlegen(ordner / "Haus.q3d", "die alte Fassung");
    // The double fails at a given call number. Counting from the calls made so far keeps the
    // preparation from shifting that point. The 4 depends on how many calls the writer makes per
    // line and has to follow when that changes.
    u.textdatei.fehlerBeiAufruf = static_cast<int>(u.textdatei.aufrufe.size()) + 4;  // the second line
    FormKeyDown(P, 'S', {});
    EXPECT_EQ(DateiInhalt(ordner / "Haus.q3d"), "die alte Fassung");
    // One entry per placed stone, both kept because the save did not succeed.
    EXPECT_EQ(P.AnzHist, 2);
    ASSERT_EQ(u.meldungen.gezeigt.size(), 1u);
    // The message names the file the user knows, not a temporary one.
    EXPECT_EQ(u.meldungen.gezeigt[0], "Zu wenig Speicherplatz (Datei Haus.q3d)");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.Pfad()), {}), 1) << "no temporary file is left";
}

TEST(Bauwerksdatei, MissingFileIsReportedByName) {
    Arbeitsordner ordner;
    Umgebung u;
    // Nothing is created beforehand, so opening has to fail and report both the reason and the
    // file name.
    Oeffnen(u, ordner / "gibtsnicht.q3d");
    ASSERT_EQ(u.meldungen.gezeigt.size(), 1u);
    EXPECT_NE(u.meldungen.gezeigt[0].find("Datei nicht gefunden"), std::string::npos) << u.meldungen.gezeigt[0];
    EXPECT_NE(u.meldungen.gezeigt[0].find("gibtsnicht.q3d"), std::string::npos);
}
