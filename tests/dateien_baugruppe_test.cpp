/*
 * Checks that groups of stones are saved to and attached from b3d files, and that the file entries
 * of the menu and the closing of the form work. A test fills the building, queues the answers for
 * dialogs and questions, triggers the action by menu handler or key, and then looks at the file,
 * the building and the recorded messages. The menu asks for a file name, whereas the keys B and A
 * use Baugruppe.b3d in the working directory, so an Arbeitsordner has to exist before a key
 * writes. Group files start with their reference point, which ties the saved stones to the one set
 * in the receiving building.
 */
#include <gtest/gtest.h>

#include <optional>

#include "fenster/hauptfenster.h"
#include "fenster/interaktion.h"
#include "files/baugruppe_datei.h"
#include "files/bauwerk_datei.h"
#include "support/dateien_hilfe.h"

using namespace q3d;
using q3d::test::Arbeitsordner;
using q3d::test::DateiAnlegen;
using q3d::test::DateiInhalt;
using q3d::test::SteinHinzu;
using q3d::test::Testdatei;
using Umgebung = q3d::test::Bauumgebung;

namespace {

// Counts line ends, so a last line without one would not be counted. A group file gives one for
// the reference point and one for each stone.
int Zeilen(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

// Ten cubes in a row along x, the reference point set.
void Reihe(Programm& P, const Punkt& ref = {100, 0, 50}) {
    // Cube i goes to slot i + 1 with its centre at x = 25 * i and colour i % 4. Slot 2 is
    // therefore red and reaches from x = 12.5 to 37.5.
    for (int i = 0; i < 10; ++i) SteinHinzu(P, "1", static_cast<std::uint8_t>(i % 4), Verschiebung({25.0 * i, 0, 0}));
    P.RefPkt = ref;
    P.RefPktGesetzt = true;
}

}  // namespace

TEST(Baugruppe, SavesTheMarkedStonesOrAllWithAWord) {
    Arbeitsordner ordner;
    Umgebung u;
    Programm& P = *u.P;
    Reihe(P);
    P.Bauwerk[2].Zustand = Markiert;
    P.Bauwerk[5].Zustand = Markiert;
    P.Bauwerk[9].Zustand = Markiert;
    const int hist = P.AnzHist;
    // The answer has to be queued before the click, because the dialog is asked while the handler
    // runs.
    u.dateiwahl.antworten.push_back(ordner / "drei.b3d");
    SpeichernBaugruppe1Click(P);
    ASSERT_EQ(u.dateiwahl.gefragt.size(), 1u);
    EXPECT_EQ(u.dateiwahl.gefragt[0].Erweiterung, "b3d");
    EXPECT_EQ(u.dateiwahl.gefragt[0].Dateiname, "Baugruppe");
    EXPECT_EQ(u.dateiwahl.gefragt[0].Filter, "*.b3d|*.b3d");
    EXPECT_TRUE(u.meldungen.gezeigt.empty());
    const std::string drei = DateiInhalt(ordner / "drei.b3d");
    // Three marked stones and the line of the reference point.
    EXPECT_EQ(Zeilen(drei), 4);
    // Each number takes 11 characters, so the three coordinates and the line end make 3 * 11 + 2 =
    // 35.
    EXPECT_EQ(drei.substr(0, 35), "   100.0000     0.0000    50.0000\r\n");
    EXPECT_NE(drei.find("\r\n    1  rot    37.5000    12.5000"), std::string::npos) << drei;  // slot 2, absolute coordinates
    EXPECT_EQ(P.AnzHist, hist) << "saving a group leaves the history alone";
    EXPECT_EQ(P.Bauwerk[5].Zustand, Markiert);

    // Without any mark the whole building is saved, but the deleted slot 4 still has to be left
    // out: nine stones and the reference line give ten line ends.
    for (int i = 1; i <= 10; ++i) P.Bauwerk[static_cast<size_t>(i)].Zustand = Normal;
    P.Bauwerk[4].Zustand = Geloescht;
    u.dateiwahl.antworten.push_back(ordner / "alle.b3d");
    SpeichernBaugruppe1Click(P);
    // The message only informs; the save goes on after it.
    EXPECT_EQ(u.meldungen.gezeigt, std::vector<std::string>{"Keine Markierung, alle Steine sind Baugruppe"});
    EXPECT_EQ(Zeilen(DateiInhalt(ordner / "alle.b3d")), 10) << "nine stones that are not deleted";
    EXPECT_EQ(u.dateiwahl.gefragt.back().Dateiname, "Baugruppe") << "the name is set anew before every use";
}

// Once the group's file is written and closed, the title line of the
// building view is written anew, by the menu as by the key; a save that
// fails or is cancelled draws nothing.
TEST(Baugruppe, ASavedGroupWritesTheTitleLineAnew) {
    struct Fall {
        const char* name;
        bool ordnerImWeg;  // a folder named Baugruppe.b3d makes the key's save fail
        bool menue;
        // For the key rows the empty value means that no dialog is involved, and the check below
        // falls back to Baugruppe.b3d.
        std::optional<std::string> datei;  // the menu's answer; empty: cancelled
        bool geschrieben;
    };
    const std::vector<Fall> faelle = {
        {"menu", false, true, "erker.b3d", true},
        {"key B", false, false, std::nullopt, true},
        {"key B, folder in the way", true, false, std::nullopt, false},
        {"menu cancelled", false, true, std::nullopt, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Arbeitsordner ordner;
        Umgebung u;
        Programm& P = *u.P;
        Reihe(P);
        // One mark keeps the message about a missing marking away, which would upset the count of
        // messages below.
        P.Bauwerk[2].Zustand = Markiert;
        P.Titel = "Erker";
        // A file cannot take the place of a folder, so the save fails whatever rights the user
        // running the test has.
        if (f.ordnerImWeg) std::filesystem::create_directory(ordner / "Baugruppe.b3d");
        // With nothing queued, the dialog double answers as if it had been cancelled.
        if (f.datei) u.dateiwahl.antworten.push_back(ordner / *f.datei);
        // Whatever was drawn during the preparation is dropped, so that the lists hold only what
        // the save itself draws.
        u.bau.aufrufe.clear();
        u.bau.texte.clear();
        if (f.menue)
            SpeichernBaugruppe1Click(P);
        else
            FormKeyDown(P, 'B', {});
        // A failed save is reported, a cancelled one is silent.
        EXPECT_EQ(u.meldungen.gezeigt.size(), f.ordnerImWeg ? 1u : 0u);
        if (!f.geschrieben) {
            EXPECT_TRUE(u.bau.aufrufe.empty());
            continue;
        }
        // The reference line and the one marked stone.
        EXPECT_EQ(Zeilen(DateiInhalt(ordner / f.datei.value_or("Baugruppe.b3d"))), 2);
        // The whole list is compared, so a redraw of the building in addition to the title line
        // would fail here.
        EXPECT_EQ(u.bau.aufrufe, std::vector<std::string>{"TextAus 10 5 Erker"});
        ASSERT_EQ(u.bau.texte.size(), 1u);
        EXPECT_EQ(u.bau.texte[0].groesse, 12);
        EXPECT_TRUE(u.bau.texte[0].fett);
        EXPECT_EQ(u.bau.texte[0].hintergrund, Fensterfarbe);
    }
}

TEST(Baugruppe, WithoutAReferencePointNothingHappens) {
    Arbeitsordner ordner;
    Umgebung u;
    Programm& P = *u.P;
    Reihe(P);
    // Reihe has set the point. Only the flag is taken back, and the coordinates in RefPkt stay, so
    // the handlers have to go by the flag.
    P.RefPktGesetzt = false;
    SpeichernBaugruppe1Click(P);
    FormKeyDown(P, 'B', {});
    AnbauBaugruppe1Click(P);
    FormKeyDown(P, 'A', {});
    EXPECT_EQ(u.meldungen.gezeigt,
              (std::vector<std::string>{"Kein Referenzpunkt!", "Kein Referenzpunkt!", "Der Referenzpunkt für den Anbau fehlt!",
                                        "Der Referenzpunkt für den Anbau fehlt!"}));
    // The reference point is checked before the dialog opens, so the user is not asked for a file
    // that could not be used.
    EXPECT_TRUE(u.dateiwahl.gefragt.empty());
    EXPECT_TRUE(std::filesystem::is_empty(ordner.Pfad()));
    EXPECT_EQ(P.AnzSteine, 10);
}

TEST(Baugruppe, AttachesShiftedByTheDifferenceOfTheReferencePoints) {
    Umgebung u;
    Programm& P = *u.P;
    SteinHinzu(P, "1", 0);
    P.RefPkt = {150, 0, 50};
    P.RefPktGesetzt = true;
    const int hist = P.AnzHist;
    u.dateiwahl.antworten.push_back(Testdatei("gruppe.b3d"));
    AnbauBaugruppe1Click(P);
    ASSERT_EQ(u.dateiwahl.gefragt.size(), 1u);
    EXPECT_EQ(u.dateiwahl.gefragt[0].Dateiname, "Baugruppe");
    EXPECT_EQ(u.dateiwahl.gefragt[0].Filter, "*.b3d|*.b3d");
    EXPECT_TRUE(u.meldungen.gezeigt.empty());
    ASSERT_EQ(P.AnzSteine, 3);
    EXPECT_EQ(P.AnzHist, hist + 2) << "each attached stone is one step of the history";
    // The file was saved with its reference point at x = 100 and the building has it at 150, so
    // 12.5 becomes 62.5.
    EXPECT_EQ(P.Bauwerk[2].Stein.Ecken[0], (Punkt{62.5, 12.5, -12.5})) << "50 further along x than saved";
    EXPECT_EQ(P.Bauwerk[2].Stein.Farbe, 1);
    EXPECT_EQ(P.Bauwerk[3].Stein.Name, "4");
    EXPECT_EQ(P.Bauwerk[3].Stein.Ecken[2], (Punkt{175, 12.5, 12.5}));
    EXPECT_EQ(P.Bauwerk[3].Zustand, Normal);
    EXPECT_EQ(P.RefPkt, (Punkt{150, 0, 50})) << "the reference point stays";
    EXPECT_EQ(P.Bauwerk[1].Stein.Ecken[0], (Punkt{12.5, 12.5, -12.5}));

    // The same reference point puts the stones exactly on their saved places.
    P.RefPkt = {100, 0, 50};
    u.dateiwahl.antworten.push_back(Testdatei("gruppe.b3d"));
    AnbauBaugruppe1Click(P);
    // Unlike the save dialog, which goes back to "Baugruppe" before every use.
    EXPECT_EQ(u.dateiwahl.gefragt.back().Dateiname, Testdatei("gruppe.b3d")) << "the open dialog proposes the last file";
    ASSERT_EQ(P.AnzSteine, 5);
    EXPECT_EQ(P.Bauwerk[4].Stein.Ecken[0], (Punkt{12.5, 12.5, -12.5}));
    EXPECT_EQ(P.Bauwerk[5].Stein.Ecken[0], (Punkt{75, 12.5, 12.5}));
}

TEST(Baugruppe, RoundTripThroughTheKeysInTheWorkingDirectory) {
    Arbeitsordner ordner;
    Umgebung a;
    // The reference point is vertex 0 of the first cube, a place that is easy to find again in the
    // other building.
    Reihe(*a.P, {12.5, 12.5, -12.5});
    a.P->Bauwerk[3].Zustand = Markiert;
    a.P->Bauwerk[4].Zustand = Markiert;
    DateiAnlegen(ordner / "Baugruppe.b3d", "alt");
    FormKeyDown(*a.P, 'B', {});  // overwrites without asking
    EXPECT_TRUE(a.meldungen.gefragt.empty());
    // The reference line and two stones, with nothing left of the old content.
    EXPECT_EQ(Zeilen(DateiInhalt(ordner / "Baugruppe.b3d")), 3);

    // A second Umgebung makes sure that the file alone carries the group over.
    Umgebung b;
    // This stone takes slot 1, so the group saved from slots 3 and 4 arrives in slots 2 and 3.
    SteinHinzu(*b.P, "1", 0, Verschiebung({0, 0, 500}));
    // The height differs by 37.5 - 12.5 = 25, which is the shift expected of every vertex below.
    b.P->RefPkt = {12.5, 37.5, -12.5};  // one cube higher
    b.P->RefPktGesetzt = true;
    FormKeyDown(*b.P, 'A', {});
    EXPECT_TRUE(b.meldungen.gezeigt.empty());
    ASSERT_EQ(b.P->AnzSteine, 3);
    for (int i = 0; i < 2; ++i) {
        const Stn& neu = b.P->Bauwerk[static_cast<size_t>(2 + i)].Stein;
        const Stn& alt = a.P->Bauwerk[static_cast<size_t>(3 + i)].Stein;
        EXPECT_EQ(neu.Farbe, alt.Farbe);
        // The file holds three points per stone, yet all vertices are compared, including those
        // worked out from the catalog.
        for (size_t e = 0; e < neu.Ecken.size(); ++e)
            EXPECT_EQ(neu.Ecken[e], Summe(alt.Ecken[e], {0, 25, 0})) << i << "/" << e;
    }
    EXPECT_TRUE(b.dateiwahl.gefragt.empty());
}

TEST(Baugruppe, OnlyTheReferenceLineAttachesNothingAndBadColoursFallBack) {
    Arbeitsordner ordner;
    Umgebung u;
    Programm& P = *u.P;
    // The stone already placed is blue (2), so yellow for the first attached line shows that the
    // fallback does not come from the last stone of the building.
    SteinHinzu(P, "1", 2);
    P.RefPkt = {0, 0, 0};
    P.RefPktGesetzt = true;
    // A file with the reference point alone is valid: no stone is added and no error shown.
    DateiAnlegen(ordner / "Baugruppe.b3d", "     0.0000     0.0000     0.0000\r\n");
    BaugruppeDateiAnbauen(P);
    EXPECT_EQ(P.AnzSteine, 1);
    EXPECT_TRUE(u.meldungen.gezeigt.empty());

    // Nine numbers of 11 characters each: the three points that fix the place and turn of a stone.
    const std::string punkte = "    12.5000    12.5000   -12.5000    12.5000    12.5000    12.5000   -12.5000    12.5000   -12.5000\r\n";
    DateiAnlegen(ordner / "Baugruppe.b3d",
                 "     0.0000     0.0000     0.0000\r\n    1 wei\xDF" + punkte + "    1 blau" + punkte + "    1   ??" + punkte);
    BaugruppeDateiAnbauen(P);
    ASSERT_EQ(P.AnzSteine, 4);
    EXPECT_EQ(P.Bauwerk[2].Stein.Farbe, 0) << "yellow for the first line";
    EXPECT_EQ(P.Bauwerk[3].Stein.Farbe, 2);
    EXPECT_EQ(P.Bauwerk[4].Stein.Farbe, 2) << "the colour of the line before";
}

TEST(Baugruppe, FailedAttachTakesBackTheStonesBeforeTheFailingLine) {
    Arbeitsordner ordner;
    Umgebung u;
    Programm& P = *u.P;
    P.RefPkt = {0, 0, 0};
    P.RefPktGesetzt = true;
    std::string inhalt = DateiInhalt(Testdatei("gruppe.b3d"));
    // Name and colour take ten characters and the first number the next eleven, so offset 20 puts
    // the x in front of that number's last digit. This is the third line of the file, after the
    // reference point and the first stone, and the message has to name it.
    inhalt.insert(inhalt.rfind("    4 blau") + 20, "x");
    DateiAnlegen(ordner / "kaputt.b3d", inhalt);
    u.dateiwahl.antworten.push_back(ordner / "kaputt.b3d");
    AnbauBaugruppe1Click(P);
    EXPECT_EQ(P.AnzSteine, 0) << "the stone of the line before the failing one is taken back";
    // The history entry of the stone taken back goes as well; otherwise it would point to a slot
    // that is no longer in use.
    EXPECT_EQ(P.AnzHist, 0);
    ASSERT_EQ(u.meldungen.gezeigt.size(), 1u);
    EXPECT_NE(u.meldungen.gezeigt[0].find("Ungültige numerische Eingabe in Zeile 3"), std::string::npos)
        << u.meldungen.gezeigt[0];
    EXPECT_NE(u.meldungen.gezeigt[0].find("kaputt.b3d"), std::string::npos);

    u.meldungen.gezeigt.clear();
    BaugruppeDateiAnbauen(P);  // no Baugruppe.b3d in this folder
    ASSERT_EQ(u.meldungen.gezeigt.size(), 1u);
    EXPECT_NE(u.meldungen.gezeigt[0].find("Datei nicht gefunden"), std::string::npos) << u.meldungen.gezeigt[0];
    EXPECT_EQ(P.AnzSteine, 0);
}

TEST(Baugruppe, AGroupThatDoesNotFitIsRefusedWhole) {
    Arbeitsordner ordner;
    Umgebung u;
    Programm& P = *u.P;
    // Fills slots 1 to MaxSlots - 2, so that only the last slot stays free.
    for (int i = 0; i < MaxSlots - 2; ++i) SteinHinzu(P, "1", 0);
    // Puts a chosen stone into slot 0, where a refused attach has to leave it.
    BSteineClick(P, "2");
    // Copies of the state before the attempt, since the comparison below needs values that the
    // attach cannot change.
    const SBw aktuell = P.Bauwerk[0];
    const SteinFarbTabelle verbaut = P.Material.VerbautTab;
    const int hist = P.AnzHist;
    P.RefPkt = {100, 0, 50};
    P.RefPktGesetzt = true;
    u.dateiwahl.antworten.push_back(Testdatei("gruppe.b3d"));  // more stones than the one slot left
    AnbauBaugruppe1Click(P);
    EXPECT_EQ(P.AnzSteine, MaxSlots - 2);
    EXPECT_EQ(P.AnzHist, hist);
    EXPECT_EQ(P.Material.VerbautTab, verbaut);
    EXPECT_EQ(P.Bauwerk[0].Stein, aktuell.Stein) << "the current stone stays";
    EXPECT_EQ(u.meldungen.gezeigt, std::vector<std::string>{BauwerkVollMeldung});
    // The file was closed: the next one opens.
    u.meldungen.gezeigt.clear();
    // Keeps slot 0 and the first stone. AnzSteine is a count of its own and has to be set along
    // with the size of the vector.
    P.Bauwerk.resize(2);
    P.AnzSteine = 1;
    u.dateiwahl.antworten.push_back(Testdatei("gruppe.b3d"));
    AnbauBaugruppe1Click(P);
    EXPECT_GT(P.AnzSteine, 1);
    EXPECT_TRUE(u.meldungen.gezeigt.empty());
}

TEST(Dateimenue, ItemsAndTheSaveKeyAreWired) {
    Arbeitsordner ordner;
    Umgebung u;
    Programm& P = *u.P;
    for (const char* punkt : {"Öffnen", "Speichern unter", "Speichern", "Speichern Baugruppe", "Anbau Baugruppe"}) {
        const auto it = std::find_if(P.Menue.begin(), P.Menue.end(), [&](const Menueintrag& m) { return m.Punkt == punkt; });
        // Stops the test when the entry is missing, because the next line would otherwise
        // dereference the end iterator.
        ASSERT_NE(it, P.Menue.end());
        // Only looks whether an action is attached; it is not run.
        EXPECT_TRUE(static_cast<bool>(it->Aktion)) << punkt;
    }
    SteinHinzu(P, "1", 0);
    FormKeyDown(P, 'S', {});
    EXPECT_TRUE(std::filesystem::exists(ordner / "Bauwerk aus Quirlosteinen.q3d"));
    EXPECT_EQ(P.AnzHist, 0);
}

TEST(Dateimenue, ClosingSavesUnderTheTitleAndStaysOpenWhenThatFails) {
    Arbeitsordner ordner;
    Umgebung u;
    Programm& P = *u.P;
    SteinHinzu(P, "1", 0);
    SteinHinzu(P, "1", 1, Verschiebung({25, 0, 0}));
    P.Titel = "Turm";
    // Closing asks two questions, and the second one is about saving.
    u.meldungen.antworten = {true, true};
    EXPECT_TRUE(FormClose(P));
    EXPECT_EQ(u.meldungen.gefragt.back(), "Turm speichern?");
    // The line of the view and one line for each of the two stones.
    EXPECT_EQ(Zeilen(DateiInhalt(ordner / "Turm.q3d")), 3);

    u.meldungen.antworten = {true, false};
    // Removed first, so that a file found afterwards could only come from this closing.
    std::filesystem::remove(ordner / "Turm.q3d");
    EXPECT_TRUE(FormClose(P));
    EXPECT_FALSE(std::filesystem::exists(ordner / "Turm.q3d")) << "No: closes without writing";

    // A folder under the target name makes the save fail.
    std::filesystem::create_directory(ordner / "Turm.q3d");  // the save must fail
    u.meldungen.antworten = {true, true};
    EXPECT_FALSE(FormClose(P)) << "the building would be lost";
    EXPECT_EQ(u.meldungen.gezeigt.size(), 1u);
}
