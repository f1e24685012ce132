// A read that fails, in whatever way, leaves the program exactly as it was
// and says why, naming the line and the file; what is no regular file, or
// far too large, is refused before it is read; a name the catalog does not
// hold and a number beyond any building are refused like a bad number; a
// byte-order mark and blank lines at the end are taken silently.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "files/baugruppe_datei.h"
#include "files/bauwerk_datei.h"
#include "files/felder.h"
#include "files/steinzeilen.h"
#include "model/bauen.h"
#include "platform/lesedatei.h"
#include "support/dateien_hilfe.h"
#include "support/doubles.h"
#include "support/rundlauf.h"
#include "view/sicht.h"

using namespace q3d;
using q3d::test::Arbeitsordner;
using q3d::test::DateiAnlegen;
using q3d::test::DateiInhalt;
using q3d::test::Testdatei;
using Umgebung = q3d::test::Bauumgebung;

namespace {

const std::string Sicht = DateiInhalt(Testdatei("leer.q3d"));  // the view line with CR LF

std::string SteinPunkte(const std::string& name, const Punkt& a, const Punkt& b, const Punkt& c) {
    std::string z = FeldRechts(name, 5) + " gelb";
    for (const Punkt& p : {a, b, c}) z += ZahlFeld(p.x) + ZahlFeld(p.y) + ZahlFeld(p.z);
    return z + "\r\n";
}

// The cube's first three vertices, the first at x along x.
std::string Stein(const std::string& name, double x) {
    return SteinPunkte(name, {x, 12.5, -12.5}, {x, 12.5, 12.5}, {x - 25, 12.5, -12.5});
}

// n cubes in a row, each on a line of its own (lines 2 .. n + 1).
std::string Mauer(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += Stein("1", 12.5 + 25 * i);
    return s;
}

// Everything a failed read must leave as it was, in a form that compares.
struct Stand {
    std::vector<std::int32_t> zustaende;
    std::vector<Stn> steine;  // slot 0 (the current stone) first
    std::int32_t anzSteine, anzHist, refEcke;
    std::vector<std::int32_t> historie;
    std::string titel;
    std::array<double, 16> sicht;
    std::int32_t lagenzahl;
    std::vector<std::pair<double, std::string>> lagen;
    bool planAktiv, planBox;
    std::int32_t vorgabe;
    std::array<std::int32_t, KastenZahl> kaesten;
    SteinFarbTabelle verbaut, vorrat;
    Punkt refPkt;
    bool refPktGesetzt;
    std::vector<std::array<std::int32_t, 2>> flaechen;  // the faces the building view shows, in order
    std::int32_t modellFlaechen;

    explicit Stand(Programm& P)
        : anzSteine(P.AnzSteine), anzHist(P.AnzHist), refEcke(P.RefEcke),
          historie(P.Historie.begin(), P.Historie.begin() + P.AnzHist), titel(P.Titel),
          sicht(P.Sicht.SzBau.Matrix.m), lagenzahl(P.Lagen.Lagenzahl), planAktiv(P.Lagen.LageplanAktiv),
          planBox(P.Form1["LageplanBox"].Sichtbar), vorgabe(P.Material.VorgabeAktiv),
          kaesten(P.Material.KastenAnz), verbaut(P.Material.VerbautTab), vorrat(P.Material.VorratTab),
          refPkt(P.RefPkt), refPktGesetzt(P.RefPktGesetzt), modellFlaechen(P.Sicht.SzModel.AnzFl) {
        for (int i = 0; i <= P.AnzSteine; ++i) {
            zustaende.push_back(P.Bauwerk[static_cast<size_t>(i)].Zustand);
            steine.push_back(P.Bauwerk[static_cast<size_t>(i)].Stein);
        }
        for (const Lgg& l : P.Lagen.Lagentabelle) lagen.emplace_back(l.Hoehe, l.Alias);
        for (int f = 0; f < P.Sicht.SzBau.AnzFl; ++f)
            flaechen.push_back({P.Sicht.SzBau.Fl[static_cast<size_t>(f)].SteinNr,
                                P.Sicht.SzBau.Fl[static_cast<size_t>(f)].FlaecheNr});
    }
    bool operator==(const Stand&) const = default;
};

// Names the first part of two states that differs.
std::string Unterschied(const Stand& a, const Stand& b) {
    if (a.anzSteine != b.anzSteine) return "AnzSteine " + std::to_string(b.anzSteine);
    if (a.zustaende != b.zustaende) return "marks (Zustand)";
    if (a.steine != b.steine) return "stones";
    if (a.anzHist != b.anzHist || a.historie != b.historie) return "history";
    if (a.titel != b.titel) return "Titel " + b.titel;
    if (a.sicht != b.sicht) return "view matrix";
    if (a.lagenzahl != b.lagenzahl || a.lagen != b.lagen) return "layers";
    if (a.planAktiv != b.planAktiv || a.planBox != b.planBox) return "layer plan";
    if (a.vorgabe != b.vorgabe || a.kaesten != b.kaesten) return "box selection";
    if (a.verbaut != b.verbaut || a.vorrat != b.vorrat) return "use counts or stock";
    if (a.refEcke != b.refEcke || !(a.refPkt == b.refPkt) || a.refPktGesetzt != b.refPktGesetzt)
        return "reference vertex or point";
    if (a.flaechen != b.flaechen) return "faces of the building view";
    if (a.modellFlaechen != b.modellFlaechen) return "preview";
    return a == b ? "" : "something";
}

// A building worth keeping: the house of the test data (layers, boxes),
// one stone marked, one placed after opening (a step to undo), the view
// turned, the reference point set, a current stone chosen.
void Ausgangslage(Umgebung& u, Arbeitsordner& ordner) {
    Programm& P = *u.P;
    const std::string haus = ordner / "haus.q3d";
    DateiAnlegen(haus, DateiInhalt(Testdatei("haus.q3d")));
    ASSERT_TRUE(BauwerkLesen(P, haus));
    ASSERT_EQ(P.Material.VorgabeAktiv, 1);
    ASSERT_GT(P.Lagen.Lagenzahl, 1);
    P.Bauwerk[2].Zustand = Markiert;
    test::SteinHinzu(P, "2", 2, Verschiebung({0, 200, 0}));
    P.Sicht.SzBau.Matrix(0, 3) += 40;
    P.RefPkt = {12.5, 12.5, -12.5};
    P.RefPktGesetzt = true;
    BSteineClick(P, "3");
    BauNeuAufbauen(P);
    u.meldungen.gezeigt.clear();
}

struct Oeffnen {
    const char* name;
    // Makes the file in the folder and gives its path.
    std::string (*anlegen)(Arbeitsordner&);
    const char* meldung;  // the whole message, %s standing for the path
    int fehlerBeiAufruf = 0;  // a text-file call made to fail (0: none)
};

std::string Anlegen(Arbeitsordner& o, const char* name, const std::string& inhalt) {
    const std::string p = o / name;
    DateiAnlegen(p, inhalt);
    return p;
}

std::vector<Oeffnen> OeffnenFaelle() {
    return {
        {"fehlt", [](Arbeitsordner& o) { return o / "fehlt.q3d"; }, "Datei nicht gefunden (Datei %s)"},
        {"unlesbar",
         [](Arbeitsordner& o) {
             const std::string p = Anlegen(o, "gesperrt.q3d", Sicht + Mauer(3));
             ::chmod(p.c_str(), 0);
             return p;
         },
         "Dateizugriff verweigert (Datei %s)"},
        // The same refusal as the system gives it, for a run as root, to
        // which no permission is denied.
        {"oeffnenVerweigert", [](Arbeitsordner& o) { return Anlegen(o, "gesperrt.q3d", Sicht + Mauer(3)); },
         "Dateizugriff verweigert (Datei %s)", 1},
        {"ungueltigeZahlInZeile51",
         [](Arbeitsordner& o) {
             std::string s = Stein("1", 12.5 + 25 * 49);
             s.replace(s.find("1237.5000"), 9, "   12a.5");
             return Anlegen(o, "mauer.q3d", Sicht + Mauer(49) + s + Mauer(3));
         },
         "Ungültige numerische Eingabe in Zeile 51 (Datei %s)"},
        {"dateiendeMittenInDerZeile",
         [](Arbeitsordner& o) { return Anlegen(o, "kurz.q3d", Sicht + Mauer(4) + Stein("1", 200).substr(0, 60)); },
         "Lesen über das Dateiende hinaus in Zeile 6 (Datei %s)"},
        {"leereDatei", [](Arbeitsordner& o) { return Anlegen(o, "leer.q3d", ""); },
         "Lesen über das Dateiende hinaus in Zeile 1 (Datei %s)"},
        {"fehlerInDerSicht", [](Arbeitsordner& o) { return Anlegen(o, "sicht.q3d", "     1.0000 x\r\n" + Mauer(2)); },
         "Ungültige numerische Eingabe in Zeile 1 (Datei %s)"},
        {"fehlerInDenLagen",
         [](Arbeitsordner& o) { return Anlegen(o, "lagen.q3d", Sicht + "L      2\r\n     0.0000 a\r\n  zwei b\r\n"); },
         "Ungültige numerische Eingabe in Zeile 4 (Datei %s)"},
        {"ordner",
         [](Arbeitsordner& o) {
             std::filesystem::create_directory(o / "ordner.q3d");
             return o / "ordner.q3d";
         },
         "Keine gewöhnliche Datei (Datei %s)"},
        // Opened as files are opened, a pipe without a writer would wait
        // for ever.
        {"fifo",
         [](Arbeitsordner& o) {
             const std::string p = o / "rohr.q3d";
             ::mkfifo(p.c_str(), 0600);
             return p;
         },
         "Keine gewöhnliche Datei (Datei %s)"},
        {"devZero", [](Arbeitsordner&) { return std::string("/dev/zero"); }, "Keine gewöhnliche Datei (Datei %s)"},
        {"groesserAls64MB",
         [](Arbeitsordner& o) {
             const std::string p = Anlegen(o, "riesig.q3d", Sicht + Mauer(2));
             std::filesystem::resize_file(p, GroessteLesedatei + 1);  // sparse: takes no room
             return p;
         },
         "Datei zu groß (mehr als 64 MB) (Datei %s)"},
        {"unbekannterSteinInZeile12",
         [](Arbeitsordner& o) { return Anlegen(o, "haus.q3d", Sicht + Mauer(10) + Stein("zzz", 300) + Mauer(2)); },
         "Unbekannter Stein „zzz“ in Zeile 12 (Datei %s)"},
        {"leererNameMitZahlen", [](Arbeitsordner& o) { return Anlegen(o, "ohne.q3d", Sicht + Mauer(1) + Stein("", 300)); },
         "Unbekannter Stein „“ in Zeile 3 (Datei %s)"},
        // Read as numbers, 1e308 and its like overflow placing.
        {"1e308",
         [](Arbeitsordner& o) {
             std::string s = Stein("1", 12.5);
             s.replace(10, 11, "     1e308");
             return Anlegen(o, "gross.q3d", Sicht + Mauer(2) + s);
         },
         "Ungültige numerische Eingabe in Zeile 4 (Datei %s)"},
        {"jenseitsDerMilliarde",
         [](Arbeitsordner& o) { return Anlegen(o, "weit.q3d", Sicht + Mauer(2) + Stein("1", 1000000000.5)); },
         "Ungültige numerische Eingabe in Zeile 4 (Datei %s)"},
        {"unendlich",
         [](Arbeitsordner& o) {
             std::string s = Stein("1", 12.5);
             s.replace(10, 11, "        inf");
             return Anlegen(o, "inf.q3d", Sicht + s);
         },
         "Ungültige numerische Eingabe in Zeile 2 (Datei %s)"},
        {"nan",
         [](Arbeitsordner& o) {
             std::string s = Stein("1", 12.5);
             s.replace(43, 11, "       -nan");
             return Anlegen(o, "nan.q3d", Sicht + s);
         },
         "Ungültige numerische Eingabe in Zeile 2 (Datei %s)"},
        // Each number holds, but the stone reaches beyond: its vertices
        // are computed, not read.
        {"steinJenseitsDesBereichs",
         [](Arbeitsordner& o) {
             const double x = -999999990;
             return Anlegen(o, "rand.q3d",
                            Sicht + Mauer(1) + SteinPunkte("1", {x, 12.5, -12.5}, {x, 12.5, 12.5}, {x - 1, 12.5, -12.5}));
         },
         "Stein außerhalb des darstellbaren Bereichs in Zeile 3 (Datei %s)"},
        // A file of more stones than a building holds is refused as before.
        {"zehntausendSteine", [](Arbeitsordner& o) { return Anlegen(o, "voll.q3d", Sicht + Mauer(10000)); },
         nullptr},
    };
}

void PrintTo(const Oeffnen& f, std::ostream* os) { *os << f.name; }

std::string Erwartet(const char* muster, const std::string& pfad) {
    std::string m = muster;
    m.replace(m.find("%s"), 2, pfad);
    return m;
}

class FehlgeschlagenesOeffnen : public ::testing::TestWithParam<Oeffnen> {};

}  // namespace

TEST_P(FehlgeschlagenesOeffnen, LeavesTheProgramExactlyAsItWasAndSaysWhy) {
    const Oeffnen& f = GetParam();
    if (std::string(f.name) == "unlesbar" && ::geteuid() == 0)
        GTEST_SKIP() << "root reads any file; the row oeffnenVerweigert gives the same refusal";
    Arbeitsordner ordner;
    Umgebung u;
    Ausgangslage(u, ordner);
    const Stand vorher(*u.P);
    const std::string pfad = f.anlegen(ordner);
    u.meldungen.antworten.push_back(true);  // "Das aktuelle Bauwerk wird verworfen."
    u.dateiwahl.antworten.push_back(pfad);
    u.textdatei.aufrufe.clear();
    u.textdatei.fehlerBeiAufruf = f.fehlerBeiAufruf;
    u.textdatei.fehlertext = "Dateizugriff verweigert";
    Eingabe1Click(*u.P);

    EXPECT_EQ(Unterschied(vorher, Stand(*u.P)), "");
    ASSERT_EQ(u.meldungen.gezeigt.size(), 1u) << "one message, saying why: " << ::testing::PrintToString(u.meldungen.gezeigt);
    EXPECT_EQ(u.meldungen.gezeigt[0], f.meldung ? Erwartet(f.meldung, pfad) : std::string(BauwerkVollMeldung));
    EXPECT_EQ(u.meldungen.fehler.size(), f.meldung ? 1u : 0u) << "a failure shows the error box";

    // "Speichern" afterwards writes the building the user still sees.
    ASSERT_TRUE(BauwerkSpeichern(*u.P));
    Umgebung w;
    ASSERT_TRUE(BauwerkLesen(*w.P, ordner / "haus.q3d"));
    EXPECT_EQ(w.P->AnzSteine, vorher.anzSteine);
    EXPECT_EQ(w.P->Lagen.Lagenzahl, vorher.lagenzahl);
}

INSTANTIATE_TEST_SUITE_P(Dateien, FehlgeschlagenesOeffnen, ::testing::ValuesIn(OeffnenFaelle()),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

struct Anbau {
    const char* name;
    std::string inhalt;
    const char* meldung;  // %s: the path
};

const std::string Bezug = "    12.5000    12.5000   -12.5000\r\n";

std::vector<Anbau> AnbauFaelle() {
    std::string zahl = Stein("1", 62.5);
    zahl.replace(zahl.find("37.5000"), 7, "37.5x00");
    return {
        {"ungueltigeZahlInZeile4", Bezug + Mauer(2) + zahl + Mauer(2), "Ungültige numerische Eingabe in Zeile 4 (Datei %s)"},
        {"dateiende", Bezug + Mauer(2) + Stein("1", 62.5).substr(0, 50), "Lesen über das Dateiende hinaus in Zeile 4 (Datei %s)"},
        {"ohneBezugspunkt", "", "Lesen über das Dateiende hinaus in Zeile 1 (Datei %s)"},
        {"unbekannterStein", Bezug + Mauer(1) + Stein("zzz", 62.5), "Unbekannter Stein „zzz“ in Zeile 3 (Datei %s)"},
        // The saved reference point far from the current one shifts the
        // stones beyond what a file can hold.
        {"verschobenUeberDenBereich", "  -999999000.0000    12.5000   -12.5000\r\n" + Mauer(1) + Stein("1", 1000.5),
         "Stein außerhalb des darstellbaren Bereichs in Zeile 3 (Datei %s)"},
    };
}

void PrintTo(const Anbau& f, std::ostream* os) { *os << f.name; }

class FehlgeschlagenerAnbau : public ::testing::TestWithParam<Anbau> {};

}  // namespace

TEST_P(FehlgeschlagenerAnbau, RollsBackToTheBuildingBeforeIt) {
    const Anbau& f = GetParam();
    Arbeitsordner ordner;
    Umgebung u;
    Ausgangslage(u, ordner);
    const Stand vorher(*u.P);
    const std::string pfad = ordner / "teil.b3d";
    DateiAnlegen(pfad, f.inhalt);
    u.dateiwahl.antworten.push_back(pfad);
    AnbauBaugruppe1Click(*u.P);
    EXPECT_EQ(Unterschied(vorher, Stand(*u.P)), "") << "no stone read before the failing line stays";
    ASSERT_EQ(u.meldungen.fehler.size(), 1u);
    EXPECT_EQ(u.meldungen.fehler[0], Erwartet(f.meldung, pfad));
}

INSTANTIATE_TEST_SUITE_P(Dateien, FehlgeschlagenerAnbau, ::testing::ValuesIn(AnbauFaelle()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FehlgeschlagenerAnbau, OfAMissingFileChangesNothing) {
    Arbeitsordner ordner;
    Umgebung u;
    Ausgangslage(u, ordner);
    const Stand vorher(*u.P);
    BaugruppeDateiAnbauen(*u.P);  // key A: Baugruppe.b3d, which is not there
    EXPECT_EQ(Unterschied(vorher, Stand(*u.P)), "");
    ASSERT_EQ(u.meldungen.fehler.size(), 1u);
    EXPECT_EQ(u.meldungen.fehler[0], "Datei nicht gefunden (Datei Baugruppe.b3d)");
}

namespace {

struct Nachsicht {
    const char* name;
    std::string inhalt;
    int steine;
};

std::vector<Nachsicht> NachsichtFaelle() {
    const std::string bom = "\xEF\xBB\xBF";
    return {
        {"leereZeilenAmEnde", Sicht + Mauer(3) + "\r\n\r\n\r\n", 3},
        {"leerzeichenZeilenAmEnde", Sicht + Mauer(3) + "   \r\n\t \r\n     \r\n", 3},
        {"leerzeichenOhneZeilenendeAmEnde", Sicht + Mauer(3) + "        ", 3},
        {"nurZeilenvorschuebe", Sicht + Mauer(2) + "\n\n", 2},
        {"bomAmAnfang", bom + Sicht + Mauer(3), 3},
        {"bomUndLeereZeilen", bom + Sicht + Mauer(2) + "\r\n  \r\n", 2},
    };
}

void PrintTo(const Nachsicht& f, std::ostream* os) { *os << f.name; }

class VonHandBearbeitet : public ::testing::TestWithParam<Nachsicht> {};

}  // namespace

TEST_P(VonHandBearbeitet, IsTakenWithoutAMessage) {
    const Nachsicht& f = GetParam();
    Arbeitsordner ordner;
    const std::string pfad = ordner / "hand.q3d";
    DateiAnlegen(pfad, f.inhalt);
    Umgebung u;
    EXPECT_TRUE(BauwerkLesen(*u.P, pfad));
    EXPECT_EQ(u.meldungen.gezeigt, std::vector<std::string>{});
    EXPECT_EQ(u.P->AnzSteine, f.steine);
    EXPECT_EQ(u.P->Titel, "hand");
}

INSTANTIATE_TEST_SUITE_P(Dateien, VonHandBearbeitet, ::testing::ValuesIn(NachsichtFaelle()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VonHandBearbeitet, AUtf8FileKeepsItsUmlautsAndLosesWhatNoFileCanHold) {
    Arbeitsordner ordner;
    const std::string pfad = ordner / "utf8.q3d";
    DateiAnlegen(pfad, "\xEF\xBB\xBF" + Sicht + "L      2\r\n     0.0000 Küche\r\n    25.0000 Ω\r\n" + Mauer(1));
    Umgebung u;
    ASSERT_TRUE(BauwerkLesen(*u.P, pfad));
    EXPECT_EQ(u.P->Lagen.Lagentabelle[0].Alias, "Küche");
    // Windows-1252 has no omega: it would be saved as '?', so it is read so.
    EXPECT_EQ(u.P->Lagen.Lagentabelle[1].Alias, "?");
}

TEST(VonHandBearbeitet, ABlankLineBetweenStonesIsPassedOverInBothReaders) {
    Arbeitsordner ordner;
    DateiAnlegen(ordner / "luecke.q3d", Sicht + Mauer(1) + "\r\n" + Stein("1", 37.5));
    DateiAnlegen(ordner / "luecke.b3d", Bezug + Mauer(1) + "    \r\n" + Stein("1", 37.5) + "\r\n");
    Umgebung u;
    ASSERT_TRUE(BauwerkLesen(*u.P, ordner / "luecke.q3d"));
    EXPECT_EQ(u.P->AnzSteine, 2);
    u.P->RefPkt = {12.5, 12.5, -12.5};
    u.P->RefPktGesetzt = true;
    ASSERT_TRUE(DateiOeffnen(*u.P, ordner / "luecke.b3d") && BaugruppeLesen(*u.P, ordner / "luecke.b3d"));
    EXPECT_EQ(u.P->AnzSteine, 4);
    EXPECT_EQ(u.meldungen.gezeigt, std::vector<std::string>{});
}

TEST(Katalog, KatalogIndexKeepsItsAnswerForAnUnknownName) {
    // Only the readers refuse the name; the catalog still answers with its
    // last entry for every other caller.
    EXPECT_EQ(KatalogIndex("zzz"), KatalogGroesse - 1);
    EXPECT_EQ(KatalogIndex(""), KatalogGroesse - 1);
}

// Read, written, read again: the building that comes back is the building
// read, for files of every kind the readers take.
TEST(Rundlauf, WhatIsReadIsWrittenAndReadBackTheSame) {
    Arbeitsordner ordner;
    for (const std::string& datei : {Testdatei("haus.q3d"), Testdatei("leer.q3d")}) {
        Umgebung u, v;
        ASSERT_TRUE(BauwerkLesen(*u.P, datei));
        ASSERT_TRUE(DateiErzeugen(*u.P, ordner / "wieder.q3d") && BauwerkSchreiben(*u.P, ordner / "wieder.q3d"));
        ASSERT_TRUE(BauwerkLesen(*v.P, ordner / "wieder.q3d"));
        EXPECT_EQ(test::BauwerkAbweichung(*u.P, *v.P, 1, true), "") << datei;
    }
    // A stone near the edge of the range, turned off the round angles.
    const std::string rand = Sicht + "    2  rot 999990000.1234    12.5000   -12.5000 999990000.1234    12.5000    12.5000 999989950.1234    12.5000    12.5000\r\n";
    DateiAnlegen(ordner / "rand.q3d", rand);
    Umgebung u, v;
    ASSERT_TRUE(BauwerkLesen(*u.P, ordner / "rand.q3d"));
    ASSERT_TRUE(DateiErzeugen(*u.P, ordner / "wieder.q3d") && BauwerkSchreiben(*u.P, ordner / "wieder.q3d"));
    ASSERT_TRUE(BauwerkLesen(*v.P, ordner / "wieder.q3d"));
    EXPECT_EQ(test::BauwerkAbweichung(*u.P, *v.P, 1, true), "");
}
