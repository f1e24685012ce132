// Saving the way the file system asks for it: a write-protected file, a
// device, a pipe or a folder is refused, a link is written through, the
// mode and owner stay, parallel saves never mix, a failed write is reported
// and keeps the old file, an export of several files is all or nothing, and
// a name as long as the folder allows can be saved.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>

#include "files/baugruppe_datei.h"
#include "files/bauwerk_datei.h"
#include "files/steinzeilen.h"
#include "ausgabe/obj_export.h"
#include "ausgabe/utf8_datei.h"
#include "material/textexport.h"
#include "platform/sicheres_schreiben.h"
#include "support/dateien_hilfe.h"
#include "support/dateigrenze.h"
#include "support/standardausgabe.h"

using namespace q3d;
using q3d::test::Arbeitsordner;
using q3d::test::DateiAnlegen;
using q3d::test::DateiInhalt;
using q3d::test::Drehung;
using q3d::test::SteinHinzu;
using Umgebung = q3d::test::Bauumgebung;
namespace fs = std::filesystem;

namespace {

const std::string Alt = "gute alte Datei\r\n";

std::vector<std::string> Namen(const fs::path& ordner = ".") {
    std::vector<std::string> n;
    for (const auto& e : fs::directory_iterator(ordner)) n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
}

std::string Text(const std::vector<std::string>& zeilen) {
    std::string t;
    for (const std::string& z : zeilen) t += z + "\r\n";
    return t;
}

void Bauen(Programm& P, const char* art = "4") {
    SteinHinzu(P, "1", 0);
    SteinHinzu(P, art, 1, Drehung(1, 90, {0, 25, 0}));
    SteinHinzu(P, "19", 2, Drehung(2, 90, {50, 0, 12.5}));
}

unsigned Modus(const std::string& pfad) {
    struct stat st {};
    EXPECT_EQ(stat(pfad.c_str(), &st), 0) << pfad;
    return st.st_mode & 07777;
}

// Makes every write of this test fail as on a full disk once a file holds
// `grenze` bytes.
struct VolleFestplatte {
    explicit VolleFestplatte(std::uint64_t grenze, int nummer = ENOSPC) { SchreibstoerungSetzen(grenze, nummer); }
    ~VolleFestplatte() { SchreibstoerungSetzen(0, 0); }
};

}  // namespace

// Each target is refused before anything is written: the target stays what
// it was, the building keeps its name and history, and no file is left.
TEST(Speichern, RefusesTargetsItMustNotReplace) {
    struct Fall {
        const char* was;
        std::function<void()> anlegen;
        std::function<void()> pruefen;
        const char* grund;
    };
    const Fall faelle[] = {
        {"a write-protected file",
         [] {
             DateiAnlegen("haus.q3d", Alt);
             fs::permissions("haus.q3d", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         [] {
             EXPECT_EQ(DateiInhalt("haus.q3d"), Alt);
             EXPECT_EQ(Modus("haus.q3d"), 0444u);
         },
         "Dateizugriff verweigert"},
        {"a link to a device",
         [] { fs::create_symlink("/dev/null", "haus.q3d"); },
         [] {
             EXPECT_TRUE(fs::is_symlink("haus.q3d"));
             EXPECT_TRUE(fs::is_character_file("/dev/null"));
         },
         "Keine gewöhnliche Datei"},
        {"a FIFO",
         [] { ASSERT_EQ(mkfifo("haus.q3d", 0644), 0); },
         [] { EXPECT_TRUE(fs::is_fifo(fs::symlink_status("haus.q3d"))); },
         "Keine gewöhnliche Datei"},
        {"a folder",
         [] {
             fs::create_directory("haus.q3d");
             DateiAnlegen("haus.q3d/drin.q3d", Alt);
         },
         [] {
             EXPECT_TRUE(fs::is_directory("haus.q3d"));
             EXPECT_EQ(DateiInhalt("haus.q3d/drin.q3d"), Alt);
         },
         "Keine gewöhnliche Datei"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Arbeitsordner ordner;
        Umgebung u;
        Programm& P = *u.P;
        Bauen(P);
        P.Titel = "Turm";
        f.anlegen();
        u.dateiwahl.antworten.push_back("haus.q3d");
        Ausgabe1Click(P);
        EXPECT_EQ(u.meldungen.gezeigt, std::vector<std::string>{std::string(f.grund) + " (Datei haus.q3d)"});
        EXPECT_EQ(P.Titel, "Turm") << "a failed \"Speichern unter\" keeps the name";
        EXPECT_EQ(P.AnzHist, 3) << "and the history";
        f.pruefen();
        EXPECT_EQ(Namen(), std::vector<std::string>{"haus.q3d"}) << "no temporary file left";
    }
}

TEST(Speichern, TheDeviceItselfIsRefusedToo) {
    std::string grund;
    EXPECT_FALSE(DateiSchreiben("/dev/null", "x", grund));
    EXPECT_EQ(grund, "Keine gewöhnliche Datei");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// The link stays a link with the same text; the file it names, also
// through a chain of links and into another folder, gets the building, and
// a link to a file not there yet creates that file.
TEST(Speichern, WritesThroughALinkToTheFileItNames) {
    struct Fall {
        const char* was;
        std::vector<std::pair<std::string, std::string>> links;  // name, text
        bool gibtZiel;
    };
    const Fall faelle[] = {
        {"one link", {{"haus.q3d", "echt/ziel.q3d"}}, true},
        {"a chain", {{"haus.q3d", "zwischen.q3d"}, {"zwischen.q3d", "echt/ziel.q3d"}}, true},
        {"a link to a new file", {{"haus.q3d", "echt/ziel.q3d"}}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Arbeitsordner ordner;
        Umgebung u;
        Programm& P = *u.P;
        Bauen(P);
        fs::create_directory("echt");
        if (f.gibtZiel) DateiAnlegen("echt/ziel.q3d", Alt);
        for (const auto& [name, text] : f.links) fs::create_symlink(text, name);
        ASSERT_TRUE(BauwerkSpeichernUnter(P, "haus.q3d")) << u.meldungen.gezeigt.front();
        EXPECT_EQ(DateiInhalt("echt/ziel.q3d"), Text(BauwerkZeilen(P)));
        for (const auto& [name, text] : f.links) {
            EXPECT_TRUE(fs::is_symlink(name)) << name;
            EXPECT_EQ(fs::read_symlink(name), text);
        }
        EXPECT_EQ(Namen("echt"), std::vector<std::string>{"ziel.q3d"});
        EXPECT_EQ(P.Titel, "haus") << "the name the user chose";
    }
}

TEST(Speichern, KeepsTheModeAndOwnerOfTheFileItReplaces) {
    for (unsigned modus : {0600u, 0640u, 0664u, 0751u, 0604u}) {
        SCOPED_TRACE(modus);
        Arbeitsordner ordner;
        Umgebung u;
        Programm& P = *u.P;
        Bauen(P);
        DateiAnlegen("haus.q3d", Alt);
        ASSERT_EQ(chmod("haus.q3d", modus), 0);
        // The superuser may give the file to somebody else; the save must
        // not take it back.
        if (geteuid() == 0) {
            ASSERT_EQ(chown("haus.q3d", 4321, 4322), 0);
        }
        struct stat vorher {}, nachher{};
        ASSERT_EQ(stat("haus.q3d", &vorher), 0);
        ASSERT_TRUE(BauwerkSpeichernUnter(P, "haus.q3d"));
        ASSERT_EQ(stat("haus.q3d", &nachher), 0);
        EXPECT_EQ(nachher.st_mode & 07777, modus);
        EXPECT_EQ(nachher.st_uid, vorher.st_uid);
        EXPECT_EQ(nachher.st_gid, vorher.st_gid);
        EXPECT_EQ(DateiInhalt("haus.q3d"), Text(BauwerkZeilen(P)));
    }
    // A new file gets the mode the user's umask gives every new file.
    Arbeitsordner ordner;
    Umgebung u;
    Bauen(*u.P);
    const mode_t maske = umask(027);
    ASSERT_TRUE(BauwerkSpeichernUnter(*u.P, "neu.q3d"));
    umask(maske);
    EXPECT_EQ(Modus("neu.q3d"), 0640u);
}

// Two programs save the same file 50 times each while a third reads it:
// every read and the end give exactly one of the two buildings, and no save
// fails.
TEST(Speichern, ParallelSavesOfOneFileNeverMix) {
    Arbeitsordner ordner;
    Umgebung a, b;
    Bauen(*a.P, "4");
    Bauen(*b.P, "5");
    const std::string textA = Text(BauwerkZeilen(*a.P)), textB = Text(BauwerkZeilen(*b.P));
    ASSERT_NE(textA, textB);
    DateiAnlegen("haus.q3d", textA);

    std::vector<pid_t> kinder;
    for (Umgebung* u : {&a, &b}) {
        const pid_t kind = fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            int fehler = 0;
            for (int i = 0; i < 50; ++i) fehler += !BauwerkSpeichernUnter(*u->P, "haus.q3d");
            _exit(fehler == 0 && u->meldungen.gezeigt.empty() ? 0 : 1);
        }
        kinder.push_back(kind);
    }
    int gelesen = 0, fremd = 0;
    std::vector<bool> fertig(kinder.size(), false);
    while (std::find(fertig.begin(), fertig.end(), false) != fertig.end()) {
        const std::string t = DateiInhalt("haus.q3d");
        ++gelesen;
        fremd += t != textA && t != textB;
        for (size_t i = 0; i < kinder.size(); ++i) {
            int stand = 0;
            if (fertig[i] || waitpid(kinder[i], &stand, WNOHANG) != kinder[i]) continue;
            fertig[i] = true;
            EXPECT_TRUE(WIFEXITED(stand) && WEXITSTATUS(stand) == 0) << "a save failed in process " << i;
        }
    }
    EXPECT_EQ(fremd, 0) << "of " << gelesen << " reads";
    const std::string ende = DateiInhalt("haus.q3d");
    EXPECT_TRUE(ende == textA || ende == textB);
    EXPECT_EQ(Namen(), std::vector<std::string>{"haus.q3d"}) << "no temporary file left";
}

// Every kind of output, with the disk full in the middle of the file: the
// failure is reported with its reason and names the file, the old file
// stays, and nothing is left beside it.
TEST(Speichern, AFullDiskIsReportedByEveryOutputAndKeepsTheOldFile) {
    struct Fall {
        const char* datei;
        std::function<bool(Programm&, std::string&)> schreiben;  // the message, where it is not a box
    };
    const std::vector<std::vector<std::string>> liste = {{"Stein", "Lage"}, {"1g", "2"}, {"4r", "1"}, {"Ges.", "3"}};
    const Fall faelle[] = {
        {"haus.q3d", [](Programm& P, std::string&) { return BauwerkSpeichernUnter(P, "haus.q3d"); }},
        {"Baugruppe.b3d",
         [](Programm& P, std::string&) {
             P.RefPktGesetzt = true;
             P.Bauwerk[1].Zustand = Markiert;
             BaugruppeDateiSpeichern(P);
             return false;
         }},
        {"haus.vor",
         [&](Programm& P, std::string&) {
             P.Material.MatTab = liste;
             return VorratsdateiSchreiben(P, "haus.vor");
         }},
        {"Bausteinliste haus.txt",
         [&](Programm& P, std::string&) { return BausteinlisteSchreiben(P, liste, "Bausteinliste haus.txt"); }},
        {"haus.csv",
         [](Programm&, std::string& m) { return GanzeDateiSchreiben("haus.csv", std::string(500, 'x'), m); }},
        {"haus.mtl",  // the first of the two files fails, so neither is written
         [](Programm& P, std::string& m) { return ObjSchreiben("haus.obj", BauwerkObjekte(P), "haus", m); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        Arbeitsordner ordner;
        Umgebung u;
        Programm& P = *u.P;
        Bauen(P);
        DateiAnlegen(f.datei, Alt);
        std::string meldung;
        {
            VolleFestplatte voll(40);
            EXPECT_FALSE(f.schreiben(P, meldung));
        }
        if (meldung.empty() && !u.meldungen.gezeigt.empty()) meldung = u.meldungen.gezeigt.back();
        EXPECT_EQ(meldung, "Zu wenig Speicherplatz (Datei " + std::string(f.datei) + ")");
        EXPECT_EQ(DateiInhalt(f.datei), Alt);
        EXPECT_EQ(Namen(), std::vector<std::string>{f.datei}) << "no temporary file left";
    }
}

// The same with the kernel's own limit instead of the test disturbance: the
// largest file this process may write is smaller than the building.
TEST(Speichern, AFileLargerThanTheSystemAllowsIsReported) {
    Arbeitsordner ordner;
    Umgebung u;
    Programm& P = *u.P;
    for (int i = 0; i < 20; ++i) Bauen(P);
    DateiAnlegen("haus.q3d", Alt);
    bool ok = true;
    {
        q3d::test::Dateigrenze grenze(1000);
        ASSERT_TRUE(grenze.Gesetzt());
        ok = BauwerkSpeichernUnter(P, "haus.q3d");
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(u.meldungen.gezeigt, std::vector<std::string>{"Zu wenig Speicherplatz (Datei haus.q3d)"});
    EXPECT_EQ(DateiInhalt("haus.q3d"), Alt);
    EXPECT_EQ(Namen(), std::vector<std::string>{"haus.q3d"});
}

// The model and its materials: when one of the two cannot be written,
// neither file changes.
TEST(Speichern, AnObjExportIsAllOrNothing) {
    struct Fall {
        const char* was;
        std::function<void()> stoeren;
        const char* meldung;
    };
    const size_t mtl = MtlText().size();
    const Fall faelle[] = {
        {"the model is write-protected",
         [] { fs::permissions("haus.obj", fs::perms::owner_read); }, "Dateizugriff verweigert (Datei haus.obj)"},
        {"a folder holds the model's name",
         [] {
             fs::remove("haus.obj");
             fs::create_directory("haus.obj");
         },
         "Keine gewöhnliche Datei (Datei haus.obj)"},
        {"the disk is full after the materials", [] {}, "Zu wenig Speicherplatz (Datei haus.obj)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Arbeitsordner ordner;
        Umgebung u;
        Bauen(*u.P);
        DateiAnlegen("haus.obj", Alt);
        DateiAnlegen("haus.mtl", "alte Farben\n");
        f.stoeren();
        const std::string objVorher = fs::is_regular_file("haus.obj") ? DateiInhalt("haus.obj") : "";
        std::string meldung;
        {
            VolleFestplatte voll(std::string(f.was).find("disk") != std::string::npos ? mtl : ~0ull);
            EXPECT_FALSE(ObjSchreiben("haus.obj", BauwerkObjekte(*u.P), "haus", meldung));
        }
        EXPECT_EQ(meldung, f.meldung);
        EXPECT_EQ(DateiInhalt("haus.mtl"), "alte Farben\n") << "the materials stay with their model";
        if (!objVorher.empty()) {
            EXPECT_EQ(DateiInhalt("haus.obj"), objVorher);
        }
        EXPECT_EQ(Namen(), (std::vector<std::string>{"haus.mtl", "haus.obj"}));
    }
    // Written, both are there and belong together.
    Arbeitsordner ordner;
    Umgebung u;
    Bauen(*u.P);
    std::string meldung;
    ASSERT_TRUE(ObjSchreiben("haus.obj", BauwerkObjekte(*u.P), "haus", meldung)) << meldung;
    EXPECT_EQ(DateiInhalt("haus.mtl"), MtlText());
    EXPECT_NE(DateiInhalt("haus.obj").find("mtllib haus.mtl"), std::string::npos);
}

// A name of 253 bytes, two short of the usual limit of a folder: the
// temporary name must fit as well.
TEST(Speichern, ANameAsLongAsTheFolderAllows) {
    for (const std::string& name : {std::string(249, 'x') + ".q3d", std::string(120, 'x') + "Äußere" + std::string(121, 'y') + ".q3d"}) {
        SCOPED_TRACE(name.size());
        Arbeitsordner ordner;
        Umgebung u;
        Bauen(*u.P);
        ASSERT_TRUE(BauwerkSpeichernUnter(*u.P, name)) << u.meldungen.gezeigt.front();
        EXPECT_EQ(DateiInhalt(name), Text(BauwerkZeilen(*u.P)));
        EXPECT_EQ(Namen(), std::vector<std::string>{name});
        ASSERT_TRUE(BauwerkSpeichernUnter(*u.P, name)) << "and replaced";
        EXPECT_EQ(Namen(), std::vector<std::string>{name});
    }
}

// A folder that takes no new files (the write bits are off, also for the
// superuser) but holds a file the user may write: the file is written in
// place. A new file there, or a protected one, is refused.
TEST(Speichern, AFolderWithoutRoomForNewFilesIsWrittenInPlace) {
    struct Fall {
        const char* was;
        bool gibtDatei;
        unsigned modus;
        bool geht;
    };
    const Fall faelle[] = {
        {"a writable file", true, 0644, true},
        {"a new file", false, 0, false},
        {"a write-protected file", true, 0444, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Arbeitsordner ordner;
        Umgebung u;
        Bauen(*u.P);
        fs::create_directory("zu");
        if (f.gibtDatei) {
            DateiAnlegen("zu/haus.q3d", Alt);
            ASSERT_EQ(chmod("zu/haus.q3d", f.modus), 0);
        }
        ASSERT_EQ(chmod("zu", 0555), 0);
        EXPECT_EQ(BauwerkSpeichernUnter(*u.P, "zu/haus.q3d"), f.geht);
        ASSERT_EQ(chmod("zu", 0755), 0);
        if (f.geht) {
            EXPECT_TRUE(u.meldungen.gezeigt.empty());
            EXPECT_EQ(DateiInhalt("zu/haus.q3d"), Text(BauwerkZeilen(*u.P)));
            EXPECT_EQ(Modus("zu/haus.q3d"), f.modus);
        } else {
            EXPECT_EQ(u.meldungen.gezeigt, std::vector<std::string>{"Dateizugriff verweigert (Datei zu/haus.q3d)"});
            if (f.gibtDatei) {
                EXPECT_EQ(DateiInhalt("zu/haus.q3d"), Alt);
            }
        }
        EXPECT_EQ(Namen("zu"), f.gibtDatei ? std::vector<std::string>{"haus.q3d"} : std::vector<std::string>{});
    }
}

// A temporary file that a crashed save left is removed by the next save of
// that file; a fresh one may belong to a save still running and stays.
TEST(Speichern, RemovesWhatACrashedSaveLeftBehind) {
    Arbeitsordner ordner;
    Umgebung u;
    Bauen(*u.P);
    DateiAnlegen("haus.q3d", Alt);
    DateiAnlegen(".haus.q3d.~Abc123", "halb");
    DateiAnlegen(".haus.q3d.~Xyz789", "halb");
    DateiAnlegen(".andere.q3d.~Abc123", "halb");
    const auto alt = fs::file_time_type::clock::now() - std::chrono::hours(2);
    fs::last_write_time(".haus.q3d.~Abc123", alt);
    fs::last_write_time(".andere.q3d.~Abc123", alt);
    ASSERT_TRUE(BauwerkSpeichernUnter(*u.P, "haus.q3d"));
    EXPECT_EQ(Namen(), (std::vector<std::string>{".andere.q3d.~Abc123", ".haus.q3d.~Xyz789", "haus.q3d"}));
}

// A failed write keeps the whole previous state of the file: its content,
// its mode and the links to it.
TEST(Speichern, AFailedWriteThroughALinkKeepsTheFileItNames) {
    Arbeitsordner ordner;
    Umgebung u;
    Bauen(*u.P);
    DateiAnlegen("ziel.q3d", Alt);
    ASSERT_EQ(chmod("ziel.q3d", 0640), 0);
    fs::create_symlink("ziel.q3d", "haus.q3d");
    {
        VolleFestplatte voll(100);
        EXPECT_FALSE(BauwerkSpeichernUnter(*u.P, "haus.q3d"));
    }
    EXPECT_EQ(DateiInhalt("ziel.q3d"), Alt);
    EXPECT_EQ(Modus("ziel.q3d"), 0640u);
    EXPECT_TRUE(fs::is_symlink("haus.q3d"));
    EXPECT_EQ(Namen(), (std::vector<std::string>{"haus.q3d", "ziel.q3d"}));
}

// "-" is standard output on every path a file takes: the whole content
// reaches it, byte for byte what a file of that name would hold, and no
// file named "-" appears; a write that fails on the way (a full disk
// behind the pipe) is reported as it is for a file.
TEST(Speichern, StandardOutputTakesTheWholeContentOrNothing) {
    const std::vector<std::vector<std::string>> liste = {{"Stein", "Lage"}, {"1g", "2"}, {"Ges.", "2"}};
    struct Fall {
        const char* name;
        std::function<bool(Programm&, const std::string&, std::string&)> schreiben;
    };
    const Fall faelle[] = {
        {"building", [](Programm& P, const std::string& pfad, std::string&) {
             return DateiErzeugen(P, pfad) && BauwerkSchreiben(P, pfad);
         }},
        {"stock", [&](Programm& P, const std::string& pfad, std::string&) {
             P.Material.MatTab = liste;
             return VorratsdateiSchreiben(P, pfad);
         }},
        {"stone list", [&](Programm& P, const std::string& pfad, std::string&) {
             return BausteinlisteSchreiben(P, liste, pfad);
         }},
        {"csv", [](Programm&, const std::string& pfad, std::string& m) {
             return GanzeDateiSchreiben(pfad, "Stein,Farbe\r\n1,gelb\r\n", m);
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Arbeitsordner ordner;
        Umgebung u;
        Programm& P = *u.P;
        Bauen(P);
        std::string meldung;
        ASSERT_TRUE(f.schreiben(P, "datei", meldung)) << meldung;
        const std::string datei = DateiInhalt("datei");
        ASSERT_FALSE(datei.empty());
        {
            q3d::test::Standardausgabe aus;
            const bool ok = f.schreiben(P, StandardausgabePfad, meldung);
            const std::string gesendet = aus.Text();
            EXPECT_TRUE(ok) << meldung;
            EXPECT_EQ(gesendet, datei);
        }
        {
            q3d::test::Standardausgabe aus;
            bool ok;
            {
                VolleFestplatte voll(10);
                ok = f.schreiben(P, StandardausgabePfad, meldung);
            }
            const std::string gesendet = aus.Text();
            EXPECT_FALSE(ok);
            EXPECT_EQ(gesendet, datei.substr(0, 10));  // as far as the disk took it
        }
        if (meldung.empty() && !u.meldungen.gezeigt.empty()) meldung = u.meldungen.gezeigt.back();
        EXPECT_EQ(meldung, "Zu wenig Speicherplatz (Standardausgabe)");
        EXPECT_EQ(Namen(), std::vector<std::string>{"datei"}) << "no file named -";
    }
    // Files that belong together cannot share it: nothing is sent, no file written.
    Arbeitsordner ordner;
    q3d::test::Standardausgabe aus;
    std::string grund;
    size_t bei = 9;
    EXPECT_FALSE(DateienSchreiben({{"a.obj", "o\n"}, {StandardausgabePfad, "m\n"}}, grund, bei));
    EXPECT_EQ(aus.Text(), "");
    EXPECT_EQ(bei, 1u);
    EXPECT_EQ(grund, "Dateien, die zusammengehören, können nicht auf die Standardausgabe gehen");
    EXPECT_TRUE(Namen().empty());
}
