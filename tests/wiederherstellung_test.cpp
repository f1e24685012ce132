// Recovery after a crash: the copy of a building with unsaved changes, when
// it is written and removed, its note, the copies of several programs, and
// the question on the next start with both answers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>

#include "files/bauwerk_datei.h"
#include "files/wiederherstellung.h"
#include "model/bauen.h"
#include "model/loeschen.h"
#include "platform/zeichensatz.h"
#include "support/dateien_hilfe.h"
#include "support/doubles.h"

using namespace q3d;
using q3d::test::Arbeitsordner;
using q3d::test::DateiInhalt;
using q3d::test::Drehung;
using q3d::test::SteinHinzu;
using Umgebung = q3d::test::Bauumgebung;
namespace fs = std::filesystem;

namespace {

constexpr std::int64_t Minute = 60000;
// 3 May 2024, 14:07:30 UTC.
constexpr std::int64_t Maizeit = 1714745250;

// The bytes of a file of these lines, as the shared text file writes them.
std::string Inhalt(const std::vector<std::string>& zeilen) {
    std::string s;
    for (const std::string& z : zeilen) s += Utf8NachAnsi(z) + "\r\n";
    return s;
}

// The state folder beside the working directory of the test.
struct Rettung {
    Arbeitsordner arbeit;
    std::string ordner = arbeit / "state/quirlo3d";

    void Einschalten(Programm& P, const std::string& kennung) { WiederherstellungEinschalten(P, ordner, kennung); }
    // A copy written after a change: the change is seen, the delay passes.
    void Sichern(Programm& P, std::int64_t jetzt = 0) {
        ASSERT_TRUE(WiederherstellungNachEreignis(P, jetzt));
        ASSERT_TRUE(WiederherstellungFaellig(P, jetzt + P.Wiederherstellung.VerzoegerungMs, Maizeit));
    }
    std::vector<Wiederherstellungskopie> Verwaist() const {
        return Wiederherstellungskopien(ordner, [](const std::string&) { return false; });
    }
};

// A few stones of two colours and a layer, turned and moved.
void Bauen(Programm& P) {
    SteinHinzu(P, "1", 0);
    SteinHinzu(P, "4", 1, Drehung(1, 90, {0, 25, 0}));
    SteinHinzu(P, "19", 2, Drehung(2, 90, {50, 0, 12.5}));
}

struct TZUtc {
    TZUtc() {
        const char* alt = std::getenv("TZ");
        if (alt) alt_ = alt;
        hatte_ = alt != nullptr;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    ~TZUtc() {
        if (hatte_) setenv("TZ", alt_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    std::string alt_;
    bool hatte_ = false;
};

}  // namespace

TEST(Wiederherstellung, FolderFollowsXdgStateHomeElseHome) {
    EXPECT_EQ(WiederherstellungsOrdner("/var/zustand", "/home/anna"), "/var/zustand/quirlo3d");
    // A relative value is no valid XDG folder and is ignored.
    EXPECT_EQ(WiederherstellungsOrdner("zustand", "/home/anna"), "/home/anna/.local/state/quirlo3d");
    EXPECT_EQ(WiederherstellungsOrdner(nullptr, "/home/anna"), "/home/anna/.local/state/quirlo3d");
    EXPECT_EQ(WiederherstellungsOrdner("", nullptr), "");
}

// What counts as an unsaved change: what the file would hold differently.
TEST(Wiederherstellung, UnsavedChangesAreWhatTheFileWouldHold) {
    struct Fall {
        const char* name;
        std::function<void(Programm&)> tun;
        bool geaendert;
    };
    const std::vector<Fall> faelle = {
        {"a stone placed", [](Programm& P) { SteinHinzu(P, "1", 0); }, true},
        {"a stone placed and taken back", [](Programm& P) { SteinHinzu(P, "1", 0); Zuruecknehmen(P); }, false},
        {"a stone deleted", [](Programm& P) { P.Bauwerk[1].Zustand = Markiert; MarkierteLoeschen(P); }, true},
        {"a stone deleted and brought back",
         [](Programm& P) { P.Bauwerk[1].Zustand = Markiert; MarkierteLoeschen(P); Zuruecknehmen(P); }, false},
        {"a stone marked", [](Programm& P) { P.Bauwerk[2].Zustand = Markiert; }, false},
        {"a layer alias typed", [](Programm& P) { P.Lagen.Lagenzahl = 2; P.Lagen.Lagentabelle[0].Alias = "EG"; }, true},
        {"a box chosen", [](Programm& P) { P.Material.VorgabeAktiv = 1; P.Material.KastenAnz[3] = 1; }, true},
        {"the view turned", [](Programm& P) { P.Sicht.SzBau.Matrix.m[0] = 0.5; }, false},
        {"a stone turned in place", [](Programm& P) { P.Bauwerk[3].Stein.Ecken[0].x += 0.001; }, true},
        {"a stone recoloured", [](Programm& P) { P.Bauwerk[3].Stein.Farbe = 0; }, true},
    };
    for (const Fall& f : faelle) {
        Arbeitsordner ordner;
        Umgebung u;
        Programm& P = *u.P;
        EXPECT_FALSE(UngespeicherteAenderungen(P)) << "fresh program";
        Bauen(P);
        ASSERT_TRUE(UngespeicherteAenderungen(P));
        ASSERT_TRUE(BauwerkSpeichern(P));
        ASSERT_FALSE(UngespeicherteAenderungen(P)) << "after saving";
        f.tun(P);
        EXPECT_EQ(UngespeicherteAenderungen(P), f.geaendert) << f.name;
    }
}

TEST(Wiederherstellung, OpeningAndDiscardingLeaveNoUnsavedChange) {
    Arbeitsordner ordner;
    Umgebung u;
    Bauen(*u.P);
    ASSERT_TRUE(BauwerkSpeichernUnter(*u.P, ordner / "Haus.q3d"));
    SteinHinzu(*u.P, "2", 1);
    ASSERT_TRUE(UngespeicherteAenderungen(*u.P));
    ASSERT_TRUE(BauwerkLesen(*u.P, ordner / "Haus.q3d"));
    EXPECT_FALSE(UngespeicherteAenderungen(*u.P)) << "just opened";
    SteinHinzu(*u.P, "2", 1);
    u.meldungen.antworten = {true};
    alleslschen1Click(*u.P);
    EXPECT_FALSE(UngespeicherteAenderungen(*u.P)) << "discarded";
}

TEST(Wiederherstellung, CopyIsWrittenWhenTheDelayHasPassedAndNotBefore) {
    Rettung r;
    Umgebung u;
    Programm& P = *u.P;
    r.Einschalten(P, "4711");
    EXPECT_FALSE(WiederherstellungNachEreignis(P, 0)) << "nothing changed yet";

    Bauen(P);
    EXPECT_EQ(WiederherstellungNachEreignis(P, 1000), Minute);
    // Further changes do not put the copy off: it is due a minute after the
    // first change that it does not hold.
    SteinHinzu(P, "2", 1);
    EXPECT_EQ(WiederherstellungNachEreignis(P, 41000), 20000);
    EXPECT_FALSE(WiederherstellungFaellig(P, 60999, Maizeit));
    EXPECT_FALSE(fs::exists(KopiePfad(P)));
    EXPECT_FALSE(fs::exists(NotizPfad(P)));

    EXPECT_TRUE(WiederherstellungFaellig(P, 61000, Maizeit));
    EXPECT_EQ(DateiInhalt(KopiePfad(P)), Inhalt(BauwerkZeilen(P)));
    EXPECT_TRUE(u.meldungen.gezeigt.empty());
    // Writing the copy changes nothing of the building: the undo history,
    // the title and the unsaved state stay.
    EXPECT_EQ(P.AnzHist, 4);
    EXPECT_EQ(P.Titel, StandardTitel);
    EXPECT_TRUE(UngespeicherteAenderungen(P));
    EXPECT_FALSE(WiederherstellungNachEreignis(P, 62000)) << "the copy holds the building";

    SteinHinzu(P, "3", 2);
    EXPECT_EQ(WiederherstellungNachEreignis(P, 90000), Minute);
    EXPECT_TRUE(WiederherstellungFaellig(P, 150000, Maizeit));
    EXPECT_EQ(DateiInhalt(KopiePfad(P)), Inhalt(BauwerkZeilen(P)));
    EXPECT_FALSE(WiederherstellungFaellig(P, 300000, Maizeit)) << "nothing due";
}

TEST(Wiederherstellung, DelayIsSettable) {
    Rettung r;
    Umgebung u;
    r.Einschalten(*u.P, "1");
    u.P->Wiederherstellung.VerzoegerungMs = 250;
    Bauen(*u.P);
    EXPECT_EQ(WiederherstellungNachEreignis(*u.P, 1000), 250);
    EXPECT_FALSE(WiederherstellungFaellig(*u.P, 1249, Maizeit));
    EXPECT_TRUE(WiederherstellungFaellig(*u.P, 1250, Maizeit));
}

TEST(Wiederherstellung, OffUnlessTurnedOn) {
    Rettung r;
    Umgebung u;
    Bauen(*u.P);
    EXPECT_FALSE(WiederherstellungNachEreignis(*u.P, 0));
    EXPECT_FALSE(WiederherstellungFaellig(*u.P, 10 * Minute, Maizeit));
    EXPECT_FALSE(fs::exists(r.ordner));
}

// Each of these ends the need for the copy, and the copy goes.
TEST(Wiederherstellung, CopyIsRemovedWhenSavedDiscardedUndoneOrClosed) {
    struct Fall {
        const char* name;
        std::vector<bool> antworten;
        std::function<void(Programm&)> tun;
    };
    const std::vector<Fall> faelle = {
        {"Speichern", {}, [](Programm& P) { ASSERT_TRUE(BauwerkSpeichern(P)); }},
        {"Speichern unter", {}, [](Programm& P) { ASSERT_TRUE(BauwerkSpeichernUnter(P, "Turm.q3d")); }},
        {"alles löschen", {true}, alleslschen1Click},
        {"closing, saved", {true, true}, [](Programm& P) { ASSERT_TRUE(FormClose(P)); }},
        {"closing, not saved", {true, false}, [](Programm& P) { ASSERT_TRUE(FormClose(P)); }},
        {"undone to the file's state",
         {},
         [](Programm& P) {
             for (int i = 0; i < 3; ++i) Zuruecknehmen(P);
             EXPECT_FALSE(WiederherstellungNachEreignis(P, 5 * Minute));
         }},
    };
    for (const Fall& f : faelle) {
        Rettung r;
        Umgebung u;
        Programm& P = *u.P;
        r.Einschalten(P, "77");
        Bauen(P);
        r.Sichern(P);
        ASSERT_TRUE(fs::exists(KopiePfad(P))) << f.name;
        u.meldungen.antworten.assign(f.antworten.begin(), f.antworten.end());
        f.tun(P);
        EXPECT_FALSE(fs::exists(KopiePfad(P))) << f.name;
        EXPECT_FALSE(fs::exists(NotizPfad(P))) << f.name;
        EXPECT_TRUE(r.Verwaist().empty()) << f.name;
    }
}

TEST(Wiederherstellung, ClosingAnsweredNoOrFailingToSaveKeepsTheCopy) {
    Rettung r;
    Umgebung u;
    Programm& P = *u.P;
    r.Einschalten(P, "77");
    Bauen(P);
    r.Sichern(P);
    u.meldungen.antworten = {false};
    EXPECT_FALSE(FormClose(P));
    EXPECT_TRUE(fs::exists(KopiePfad(P)));
    // The save on closing fails: the window stays, and so does the copy.
    P.Titel = "kein/Ordner/Haus";
    u.meldungen.antworten = {true, true};
    EXPECT_FALSE(FormClose(P));
    EXPECT_TRUE(fs::exists(KopiePfad(P)));
    EXPECT_TRUE(P.Wiederherstellung.Aktiv);
}

TEST(Wiederherstellung, NoteHoldsTitleOriginalPathAndTime) {
    Rettung r;
    const std::string haus = r.arbeit / "Mein Ordner/Häuschen.q3d";
    fs::create_directories(r.arbeit / "Mein Ordner");
    {
        Umgebung a;
        Bauen(*a.P);
        ASSERT_TRUE(BauwerkSpeichernUnter(*a.P, haus));
    }
    Umgebung u;
    Programm& P = *u.P;
    r.Einschalten(P, "300");
    ASSERT_TRUE(BauwerkLesen(P, haus));
    fs::current_path(r.arbeit / "Mein Ordner");  // as the open dialog leaves it
    SteinHinzu(P, "2", 3);
    r.Sichern(P);

    const std::vector<Wiederherstellungskopie> kopien = r.Verwaist();
    ASSERT_EQ(kopien.size(), 1u);
    EXPECT_EQ(kopien[0].Kennung, "300");
    EXPECT_EQ(kopien[0].Titel, "Häuschen");
    EXPECT_EQ(kopien[0].Pfad, haus);
    EXPECT_EQ(kopien[0].Zeit, Maizeit);
    EXPECT_EQ(kopien[0].Kopie, KopiePfad(P));
    // Plain ASCII whatever the title and the path hold.
    for (unsigned char c : DateiInhalt(NotizPfad(P))) EXPECT_LT(c, 0x80);
}

TEST(Wiederherstellung, TwoProgramsKeepSeparateCopies) {
    Rettung r;
    Umgebung a, b;
    r.Einschalten(*a.P, "100");
    r.Einschalten(*b.P, "200");
    Bauen(*a.P);
    SteinHinzu(*b.P, "95a", 2);
    r.Sichern(*a.P);
    r.Sichern(*b.P);
    ASSERT_NE(KopiePfad(*a.P), KopiePfad(*b.P));
    EXPECT_EQ(DateiInhalt(KopiePfad(*a.P)), Inhalt(BauwerkZeilen(*a.P)));
    EXPECT_EQ(DateiInhalt(KopiePfad(*b.P)), Inhalt(BauwerkZeilen(*b.P)));

    // A start while 200 still runs offers only the copy of 100.
    const auto kopien = Wiederherstellungskopien(r.ordner, [](const std::string& k) { return k == "200"; });
    ASSERT_EQ(kopien.size(), 1u);
    EXPECT_EQ(kopien[0].Kennung, "100");

    // Saving in one program leaves the other's copy alone.
    ASSERT_TRUE(BauwerkSpeichern(*a.P));
    EXPECT_FALSE(fs::exists(KopiePfad(*a.P)));
    EXPECT_EQ(DateiInhalt(KopiePfad(*b.P)), Inhalt(BauwerkZeilen(*b.P)));
}

TEST(Wiederherstellung, FailedCopyIsReportedOnceAndKeepsThePreviousCopy) {
    Rettung r;
    Umgebung u;
    Programm& P = *u.P;
    r.Einschalten(P, "5");
    Bauen(P);
    r.Sichern(P);
    const std::string vorher = DateiInhalt(KopiePfad(P));
    for (int versuch = 1; versuch <= 3; ++versuch) {
        SteinHinzu(P, "1", 1);
        // The next write of a line fails as on a full disk.
        u.textdatei.fehlerBeiAufruf = static_cast<int>(u.textdatei.aufrufe.size()) + 2;
        ASSERT_TRUE(WiederherstellungNachEreignis(P, versuch * 10 * Minute));
        EXPECT_FALSE(WiederherstellungFaellig(P, versuch * 10 * Minute + Minute, Maizeit));
    }
    ASSERT_EQ(u.meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(u.meldungen.gezeigt[0], "Die Wiederherstellungskopie kann nicht geschrieben werden: "
                                      "Zu wenig Speicherplatz (Datei " + KopiePfad(P) + ")");
    EXPECT_EQ(DateiInhalt(KopiePfad(P)), vorher);
    // Nothing half-written is left beside the copy and its note.
    EXPECT_EQ(std::distance(fs::directory_iterator(r.ordner), fs::directory_iterator()), 2);
    // Once the disk has room again the copy catches up, and a later failure
    // is reported anew.
    u.textdatei.fehlerBeiAufruf = 0;
    ASSERT_TRUE(WiederherstellungNachEreignis(P, 50 * Minute));
    EXPECT_TRUE(WiederherstellungFaellig(P, 51 * Minute, Maizeit));
    EXPECT_EQ(DateiInhalt(KopiePfad(P)), Inhalt(BauwerkZeilen(P)));
    SteinHinzu(P, "1", 1);
    u.textdatei.fehlerBeiAufruf = static_cast<int>(u.textdatei.aufrufe.size()) + 2;
    ASSERT_TRUE(WiederherstellungNachEreignis(P, 60 * Minute));
    EXPECT_FALSE(WiederherstellungFaellig(P, 61 * Minute, Maizeit));
    EXPECT_EQ(u.meldungen.gezeigt.size(), 2u);
}

// A program that ended without closing (a crash) leaves its copy; the next
// start asks about it.
class NachDemAbsturz : public ::testing::Test {
protected:
    Rettung r;
    TZUtc utc;
    std::string haus = r.arbeit / "Garten/Haus.q3d";
    std::string original;
    std::vector<std::string> zeilen;  // the building as it was when the copy was written

    void SetUp() override {
        fs::create_directories(r.arbeit / "Garten");
        Umgebung alt;
        Programm& P = *alt.P;
        r.Einschalten(P, "900");
        Bauen(P);
        fs::current_path(r.arbeit / "Garten");  // as the save dialog leaves it
        ASSERT_TRUE(BauwerkSpeichernUnter(P, haus));
        original = DateiInhalt(haus);
        SteinHinzu(P, "95a", 2, Drehung(2, 90, {25, 25, 0}));
        P.Lagen.Lagenzahl = 2;
        P.Lagen.Lagentabelle[0] = {0, "Erdgeschoß"};
        r.Sichern(P);
        zeilen = BauwerkZeilen(P);
        fs::current_path(r.arbeit.Pfad());
    }
};

TEST_F(NachDemAbsturz, QuestionNamesTitleAndTime) {
    const auto kopien = r.Verwaist();
    ASSERT_EQ(kopien.size(), 1u);
    EXPECT_EQ(WiederherstellungsFrage(kopien[0]),
              "Es gibt eine nicht gespeicherte Fassung von \u201EHaus\u201C vom 03.05.2024 14:07. Wiederherstellen?");
}

TEST_F(NachDemAbsturz, YesBringsTheBuildingBackUnsavedUnderItsOriginalTitle) {
    Umgebung neu;
    Programm& P = *neu.P;
    r.Einschalten(P, "901");
    neu.meldungen.antworten = {true};
    ASSERT_TRUE(WiederherstellungAnbieten(P, r.Verwaist(), Maizeit + 100));
    ASSERT_EQ(neu.meldungen.gefragt.size(), 1u);
    EXPECT_TRUE(neu.meldungen.gezeigt.empty());
    EXPECT_EQ(BauwerkZeilen(P), zeilen);
    EXPECT_EQ(P.Titel, "Haus");
    EXPECT_TRUE(UngespeicherteAenderungen(P));
    // The original file is untouched until the user saves, and "Speichern"
    // then goes to it.
    EXPECT_EQ(DateiInhalt(haus), original);
    EXPECT_EQ(fs::current_path(), fs::path(r.arbeit / "Garten"));
    // The new program's copy holds the building; the crashed one's is gone.
    const auto kopien = Wiederherstellungskopien(r.ordner, [](const std::string& k) { return k == "901"; });
    EXPECT_TRUE(kopien.empty());
    EXPECT_EQ(DateiInhalt(KopiePfad(P)), Inhalt(zeilen));

    ASSERT_TRUE(BauwerkSpeichern(P));
    EXPECT_EQ(DateiInhalt(haus), Inhalt(zeilen));
    EXPECT_FALSE(UngespeicherteAenderungen(P));
    EXPECT_FALSE(fs::exists(KopiePfad(P)));
}

TEST_F(NachDemAbsturz, NoRemovesTheCopy) {
    Umgebung neu;
    Programm& P = *neu.P;
    r.Einschalten(P, "901");
    neu.meldungen.antworten = {false};
    EXPECT_FALSE(WiederherstellungAnbieten(P, r.Verwaist(), Maizeit + 100));
    EXPECT_EQ(neu.meldungen.gefragt.size(), 1u);
    EXPECT_EQ(P.AnzSteine, 0);
    EXPECT_EQ(P.Titel, StandardTitel);
    EXPECT_FALSE(UngespeicherteAenderungen(P));
    EXPECT_TRUE(r.Verwaist().empty());
    EXPECT_TRUE(fs::is_empty(r.ordner));
    EXPECT_EQ(DateiInhalt(haus), original);
}

TEST_F(NachDemAbsturz, SeveralCopiesAreOfferedNewestFirstUntilOneIsTaken) {
    {
        Umgebung zweiter;
        r.Einschalten(*zweiter.P, "902");
        SteinHinzu(*zweiter.P, "1", 3);
        ASSERT_TRUE(WiederherstellungNachEreignis(*zweiter.P, 0));
        ASSERT_TRUE(WiederherstellungFaellig(*zweiter.P, Minute, Maizeit + 3600));
    }
    Umgebung neu;
    r.Einschalten(*neu.P, "903");
    neu.meldungen.antworten = {false, true};
    ASSERT_TRUE(WiederherstellungAnbieten(*neu.P, r.Verwaist(), Maizeit + 7200));
    ASSERT_EQ(neu.meldungen.gefragt.size(), 2u);
    EXPECT_NE(neu.meldungen.gefragt[0].find("vom 03.05.2024 15:07"), std::string::npos) << neu.meldungen.gefragt[0];
    EXPECT_NE(neu.meldungen.gefragt[1].find("\u201EHaus\u201C vom 03.05.2024 14:07"), std::string::npos);
    EXPECT_EQ(BauwerkZeilen(*neu.P), zeilen);
}

TEST_F(NachDemAbsturz, DamagedNoteIsNotOffered) {
    const std::string notiz = r.Verwaist().at(0).Notiz;
    test::DateiAnlegen(notiz, "Titel Haus\r\nZeit gestern\r\n");
    EXPECT_TRUE(r.Verwaist().empty());
    test::DateiAnlegen(notiz, "Titel Haus%G1\r\nPfad /x\r\nZeit 5\r\n");
    EXPECT_TRUE(r.Verwaist().empty());
}
