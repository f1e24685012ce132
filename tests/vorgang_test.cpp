// Taking back a whole operation and doing it again: every operation that
// records several history entries is taken back in one step and comes back
// as it was; saving, opening and "alles löschen" end both.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fenster/ablage.h"
#include "fenster/interaktion.h"
#include "fenster/menue.h"
#include "files/baugruppe_datei.h"
#include "files/bauwerk_datei.h"
#include "files/zuletzt.h"
#include "layers/lageplan.h"
#include "model/gruppe.h"
#include "model/loeschen.h"
#include "model/vorgang.h"
#include "support/dateien_hilfe.h"

using namespace q3d;
using q3d::test::Arbeitsordner;
using q3d::test::SteinHinzu;
using Umgebung = q3d::test::Bauumgebung;

namespace {

// What an operation changes: the state of every slot, the use counts and
// the history.
struct Stand {
    std::vector<std::int32_t> zustaende;
    SteinFarbTabelle verbaut;
    std::vector<std::int32_t> historie;
    bool operator==(const Stand&) const = default;
};

Stand StandVon(const Programm& P, int slots) {
    Stand s;
    for (int i = 1; i <= slots; ++i)
        s.zustaende.push_back(i <= P.AnzSteine ? P.Bauwerk[static_cast<size_t>(i)].Zustand : Geloescht);
    s.verbaut = P.Material.VerbautTab;
    s.historie.assign(P.Historie.begin(), P.Historie.begin() + P.AnzHist);
    return s;
}

// Ten cubes in a row, the last three marked, the reference point at the
// first one's corner.
void Reihe(Programm& P) {
    for (int i = 0; i < 10; ++i) SteinHinzu(P, "1", static_cast<std::uint8_t>(i % 3), Verschiebung({25.0 * i, 0, 0}));
    for (int i = 8; i <= 10; ++i) P.Bauwerk[static_cast<size_t>(i)].Zustand = Markiert;
    P.RefPkt = {-12.5, 12.5, -12.5};
    P.RefPktGesetzt = true;
}

// Taking back brings stones back unmarked: the states without the marks.
Stand OhneMarken(Stand s) {
    for (std::int32_t& z : s.zustaende)
        if (z == Markiert) z = Normal;
    return s;
}

struct Fall {
    const char* name;
    std::function<void(Programm&)> tun;
    int neueEintraege;
};

}  // namespace

TEST(Vorgang, EveryOperationIsTakenBackInOneStepAndComesBackAsItWas) {
    Arbeitsordner ordner;
    {
        Umgebung u;
        Reihe(*u.P);
        BaugruppeDateiSpeichern(*u.P);  // the three marked cubes
    }
    const std::vector<Fall> faelle = {
        {"Kopieren", [](Programm& P) { DistanzAusfuehren(P, ModusKopieren, 'o', 25); }, 3},
        {"Verschieben", [](Programm& P) { DistanzAusfuehren(P, ModusVerschieben, 'h', 25); }, 6},
        {"Drehen", [](Programm& P) { GruppeDrehen(P, 2, 90); }, 6},
        {"Löschen", [](Programm& P) { MarkierteLoeschen(P); }, 3},
        {"Taste H", [](Programm& P) { FormKeyDown(P, 'H', {}); }, 6},
        {"Anbau", [](Programm& P) { BaugruppeDateiAnbauen(P); }, 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Umgebung u;
        Programm& P = *u.P;
        Reihe(P);
        const int slots = 10 + f.neueEintraege;
        const Stand vorher = StandVon(P, slots);
        f.tun(P);
        ASSERT_EQ(P.AnzHist, 10 + f.neueEintraege);
        const Stand nachher = StandVon(P, slots);
        ASSERT_NE(nachher, vorher);

        VorgangZuruecknehmen(P);
        EXPECT_EQ(OhneMarken(StandVon(P, slots)), OhneMarken(vorher));
        EXPECT_TRUE(WiederholenMoeglich(P));
        Wiederholen(P);
        EXPECT_EQ(StandVon(P, slots), nachher);  // marks included
        EXPECT_FALSE(WiederholenMoeglich(P));
        Wiederholen(P);  // nothing left to do again
        EXPECT_EQ(StandVon(P, slots), nachher);

        // Taken back again: the entries done again are one operation still.
        VorgangZuruecknehmen(P);
        EXPECT_EQ(OhneMarken(StandVon(P, slots)), OhneMarken(vorher));
        // The stones before, placed one by one, go one per step.
        VorgangZuruecknehmen(P);
        EXPECT_EQ(P.AnzHist, 9);
    }
}

TEST(Vorgang, BackspaceStepsAreDoneAgainOneByOneInTheirOrder) {
    Umgebung u;
    Programm& P = *u.P;
    Reihe(P);
    DistanzAusfuehren(P, ModusKopieren, 'o', 25);  // three copies, marked
    const Stand kopiert = StandVon(P, 13);
    FormKeyDown(P, TasteRueck, {});
    const Stand einer = StandVon(P, 13);
    VorgangZuruecknehmen(P);  // the two entries left of the copy
    EXPECT_EQ(P.AnzHist, 10);
    Zuruecknehmen(P);  // and the tenth cube
    EXPECT_EQ(P.AnzHist, 9);

    Wiederholen(P);  // the cube
    EXPECT_EQ(P.AnzHist, 10);
    EXPECT_EQ(P.Bauwerk[10].Zustand, Normal);  // as it was when taken back
    Wiederholen(P);  // both entries at once, as they were taken back
    EXPECT_EQ(StandVon(P, 13), einer);
    Wiederholen(P);  // the single step
    EXPECT_EQ(StandVon(P, 13), kopiert);
    // A copy done again is still one operation.
    VorgangZuruecknehmen(P);
    EXPECT_EQ(P.AnzHist, 10);
}

TEST(Vorgang, ANewChangeSavingOpeningAndDiscardingEndWhatCouldBeDoneAgain) {
    Arbeitsordner ordner;
    const std::vector<std::pair<const char*, std::function<void(Programm&)>>> enden = {
        {"Stein", [](Programm& P) { SteinHinzu(P, "2", 0, Verschiebung({0, 100, 0})); }},
        {"Speichern", [](Programm& P) { ASSERT_TRUE(BauwerkSpeichern(P)); }},
        {"Öffnen", [](Programm& P) { ASSERT_TRUE(BauwerkOeffnen(P, "Bauwerk aus Quirlosteinen.q3d")); }},
        {"alles löschen", [](Programm& P) { alleslschen1Click(P); }},
    };
    {
        Umgebung u;
        SteinHinzu(*u.P, "1", 0);
        ASSERT_TRUE(BauwerkSpeichern(*u.P));
    }
    for (const auto& [name, ende] : enden) {
        SCOPED_TRACE(name);
        Umgebung u;
        Programm& P = *u.P;
        Reihe(P);
        MarkierteLoeschen(P);
        VorgangZuruecknehmen(P);
        ASSERT_TRUE(WiederholenMoeglich(P));
        u.meldungen.antworten = {true};  // "alles löschen" asks
        ende(P);
        EXPECT_FALSE(WiederholenMoeglich(P));
        const Stand danach = StandVon(P, 12);
        Wiederholen(P);
        EXPECT_EQ(StandVon(P, 12), danach);
        // Opening leaves one entry per stone read, the others none.
        if (std::string(name) != "Stein") EXPECT_EQ(P.AnzHist, std::string(name) == "Öffnen" ? P.AnzSteine : 0);
    }
}

TEST(Vorgang, AFailedAttachLeavesWhatCouldBeDoneAgain) {
    Arbeitsordner ordner;
    {
        Umgebung u;
        Reihe(*u.P);
        BaugruppeDateiSpeichern(*u.P);
    }
    // Two good stones, then a line that is none: the good ones were
    // appended (a change) before the read failed and was taken back.
    q3d::test::DateiAnlegen(ordner / "Baugruppe.b3d",
                            q3d::test::DateiInhalt(ordner / "Baugruppe.b3d") + "    1 gelb kaputt\r\n");
    Umgebung u;
    Programm& P = *u.P;
    Reihe(P);
    MarkierteLoeschen(P);
    VorgangZuruecknehmen(P);
    BaugruppeDateiAnbauen(P);
    EXPECT_EQ(u.meldungen.fehler.size(), 1u);
    EXPECT_EQ(P.AnzSteine, 10);
    EXPECT_EQ(P.AnzHist, 10);
    ASSERT_TRUE(WiederholenMoeglich(P));
    Wiederholen(P);
    EXPECT_EQ(P.AnzHist, 13);
    EXPECT_EQ(P.Bauwerk[9].Zustand, Geloescht);
}

TEST(Vorgang, MenuShortcutsLeaveTheKeysOfTheWindowAlone) {
    int mitKuerzel = 0;
    for (const Menueintrag& m : MenueTabelle()) {
        if (m.Kurzbefehl.empty()) continue;
        ++mitKuerzel;
        SCOPED_TRACE(m.Punkt);
        const std::string& k = m.Kurzbefehl;
        const std::string taste = k.substr(k.rfind('+') == std::string::npos ? 0 : k.rfind('+') + 1);
        ASSERT_FALSE(taste.empty());
        // The key table acts on its keys whatever the modifiers.
        for (const Tasteneintrag& t : TastenTabelle()) {
            if (taste.size() == 1) EXPECT_NE(t.Taste, taste[0]);
            EXPECT_NE(taste, "Backspace");
            EXPECT_NE(taste, "Del");
        }
    }
    EXPECT_EQ(mitKuerzel, 3);
}

TEST(Zuletzt, NewestFirstOnceAndAtMostEight) {
    Arbeitsordner ordner;
    Umgebung u;
    Programm& P = *u.P;
    for (int i = 0; i < 10; ++i) ZuletztMerken(P, "Haus" + std::to_string(i) + ".q3d");
    ZuletztMerken(P, ordner / "Haus5.q3d");
    ASSERT_EQ(P.Dateien.Zuletzt.size(), 8u);
    EXPECT_EQ(P.Dateien.Zuletzt[0], ordner / "Haus5.q3d");
    EXPECT_EQ(P.Dateien.Zuletzt[1], ordner / "Haus9.q3d");
    EXPECT_EQ(std::count(P.Dateien.Zuletzt.begin(), P.Dateien.Zuletzt.end(), ordner / "Haus5.q3d"), 1);
    EXPECT_EQ(P.Dateien.Zuletzt[7], ordner / "Haus2.q3d");
}

TEST(Zuletzt, OpenedAndSavedBuildingsGoFirstFailedOnesDoNot) {
    Arbeitsordner ordner;
    Umgebung u;
    Programm& P = *u.P;
    SteinHinzu(P, "1", 0);
    ASSERT_TRUE(BauwerkSpeichernUnter(P, ordner / "Eins.q3d"));
    ASSERT_TRUE(BauwerkSpeichern(P));  // Eins.q3d again, in the working directory
    ASSERT_TRUE(BauwerkSpeichernUnter(P, ordner / "Zwei.q3d"));
    EXPECT_EQ(P.Dateien.Zuletzt, (std::vector<std::string>{ordner / "Zwei.q3d", ordner / "Eins.q3d"}));
    EXPECT_FALSE(BauwerkOeffnen(P, ordner / "Fehlt.q3d"));
    EXPECT_EQ(P.Dateien.Zuletzt.size(), 2u);
    u.meldungen.antworten = {true};
    ZuletztOeffnen(P, ordner / "Eins.q3d");
    EXPECT_EQ(P.Titel, "Eins");
    EXPECT_EQ(P.Dateien.Zuletzt.front(), ordner / "Eins.q3d");
    // The menu row opens the newest one, with the question of "Öffnen";
    // No keeps the building.
    P.Titel = "Anders";
    const size_t fragen = u.meldungen.gefragt.size();
    Zuletzt1Click(P);
    ASSERT_EQ(u.meldungen.gefragt.size(), fragen + 1);
    EXPECT_EQ(u.meldungen.gefragt.back(), VerwerfenFrage);
    EXPECT_EQ(P.Titel, "Anders");
    u.meldungen.antworten = {true};
    Zuletzt1Click(P);
    EXPECT_EQ(P.Titel, "Eins");
}

TEST(Ablage, TheKindOfADroppedFileIsItsExtension) {
    const std::vector<std::pair<std::string, Ablageart>> faelle = {
        {"/a/Haus.q3d", Ablageart::Bauwerk},  {"Haus.Q3D", Ablageart::Bauwerk},
        {"/a/Erker.b3d", Ablageart::Baugruppe}, {"x.B3d", Ablageart::Baugruppe},
        {"/a/Haus.q3d.txt", Ablageart::Keine}, {"/a/q3d", Ablageart::Keine},
        {"/a/Liste.vor", Ablageart::Keine},  {"", Ablageart::Keine},
    };
    for (const auto& [pfad, art] : faelle) EXPECT_EQ(AblageartVon(pfad), art) << pfad;
}
