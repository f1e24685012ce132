// Damaged construction files: each gives its specified result or a clear
// message naming the file, and none brings the program down.
#include <gtest/gtest.h>

#include <random>

#include "files/bauwerk_datei.h"
#include "model/bauen.h"
#include "support/dateien_hilfe.h"
#include "support/doubles.h"

using namespace q3d;
using q3d::test::Arbeitsordner;
using q3d::test::DateiAnlegen;
using q3d::test::DateiInhalt;
using q3d::test::Testdatei;
using Umgebung = q3d::test::Bauumgebung;

namespace {

const std::string Sicht = DateiInhalt(Testdatei("leer.q3d"));  // the view line with CR LF
// A stone line has fixed columns: five for the name, five for the colour, then nine numbers of
// eleven each for x, y and z of three vertices. That is 10 + 99 = 109 characters and the line end.
// The cuts below rely on it: substr(10) starts at the numbers, substr(21) after the first of them.
const std::string Wuerfel =
    "    1 gelb    12.5000    12.5000   -12.5000    12.5000    12.5000    12.5000   -12.5000    12.5000   -12.5000\r\n";
const std::string Oben =
    "    1  rot    12.5000    37.5000   -12.5000    12.5000    37.5000    12.5000   -12.5000    37.5000   -12.5000\r\n";

// The seed is fixed and the output of mt19937 is laid down by the standard, so each run reads the
// same bytes and a failure can be repeated.
std::string Zufallsbytes(size_t n) {
    std::mt19937 g(4711);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(g() & 0xff);
    return s;
}

// The n cubes all lie in the same place; it is their number that matters here, not the shape of
// the building.
std::string VieleSteine(int n) {
    std::string s = Sicht;
    for (int i = 0; i < n; ++i) s += Wuerfel;
    return s;
}

// One damaged file and what opening it must lead to. The name also serves as file name and test
// name, so it must be unique and hold letters and digits alone.
struct Fall {
    const char* name;
    std::string inhalt;
    const char* fehler;     // text the error box must hold; null: no error
    int steine;             // stones in the building afterwards
    const char* meldung;    // a further message expected; null: none
};

// Damage is made by cutting and splicing at column borders. Oben.substr(0, 60) ends six characters
// into the fifth number (10 + 4 * 11 = 54), so "    37" is left of it and the file ends there. "
// 1 gelb    12.5x00" is 21 characters long and replaces exactly name, colour and first number; the
// rest of the line stays in its columns.
std::vector<Fall> Faelle() {
    return {
        {"vollstaendig", Sicht + Wuerfel + Oben, nullptr, 2, nullptr},
        {"ohneLetztesZeilenende", Sicht + Wuerfel + Oben.substr(0, Oben.size() - 2), nullptr, 2, nullptr},
        // A file that fails leaves the building as it was: empty here.
        {"abgeschnitteneLetzteZeile", Sicht + Wuerfel + Oben.substr(0, 60), "Lesen über das Dateiende hinaus in Zeile 3", 0,
         nullptr},
        // The numbers of a cut line run on into the next line's name field.
        {"abgeschnitteneZeileMitten", Sicht + Wuerfel.substr(0, 60) + "\r\n" + Oben, "Ungültige numerische Eingabe", 0,
         nullptr},
        {"fehlendeZahlenInDerSicht", Sicht.substr(0, 100) + "\r\n" + Wuerfel, "Ungültige numerische Eingabe", 0, nullptr},
        {"buchstabeInZahl", Sicht + Wuerfel + "    1 gelb    12.5x00" + Oben.substr(21),
         "Ungültige numerische Eingabe in Zeile 3", 0, nullptr},
        {"kommaStattPunkt", Sicht + "    1 gelb    12,5000" + Wuerfel.substr(21), "Ungültige numerische Eingabe", 0,
         nullptr},
        {"nanAlsKoordinate", Sicht + "    1 gelb        nan" + Wuerfel.substr(21), "Ungültige numerische Eingabe", 0,
         nullptr},
        {"negativeLagenzahl", Sicht + "L     -5\r\n" + Wuerfel, nullptr, 1, nullptr},
        {"riesigeKastenzahl", Sicht + "M   2147483647" + [] {
             std::string s;
             // With the number after the M this makes 47 values of 2147483647, the largest 32-bit
             // integer. They must neither raise an error nor keep the stone after them from being
             // read.
             for (int i = 0; i < 46; ++i) s += " 2147483647";
             return s;
         }() + "\r\n" + Wuerfel,
         nullptr, 1, nullptr},
        {"leereDatei", "", "Lesen über das Dateiende hinaus", 0, nullptr},
        {"binaer", Zufallsbytes(4096), "", 0, nullptr},
        {"nullbytes", std::string(300, '\0'), "Ungültige numerische Eingabe", 0, nullptr},
        {"zeileEinesMegabytes", Sicht + Wuerfel + std::string(1 << 20, '7') + "\r\n", "Unbekannter Stein „77777“ in Zeile 3",
         0, nullptr},
        {"lagenNachMaterial",
         Sicht + "M    1" + std::string(46 * 2, ' ') + "\r\nL      1\r\n     0.0000 Keller\r\n" + Wuerfel,
         "Ungültige numerische Eingabe", 0, nullptr},
        {"zuVieleLagen", Sicht + "L    152\r\n" + [] {
             std::string s;
             // Heights run from 10.0000 to 161.0000. The two layers beyond the 150 taken must
             // still be read past; otherwise the cube behind them would not arrive as the one
             // stone expected.
             for (int i = 0; i < 152; ++i) s += "    " + std::to_string(10 + i) + ".0000 L\r\n";
             return s;
         }() + Wuerfel,
         nullptr, 1, "Die Datei hat 152 Lagen; übernommen sind die ersten 150."},
        // Refused whole: the building stays as it was (empty here).
        {"zwanzigtausendSteine", VieleSteine(20000), nullptr, 0, BauwerkVollMeldung},
    };
}

// GoogleTest finds this by the argument's namespace, so it has to stay beside Fall. Without it a
// failing case would be printed as raw bytes.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class Defekt : public ::testing::TestWithParam<Fall> {};

}  // namespace

// Takes the path a user takes: the file dialog's answer is queued first, then the click opens the
// file. Folder and program are new for each case, so the building is empty before the read.
TEST_P(Defekt, GivesItsResultOrAClearMessage) {
    const Fall& f = GetParam();
    Arbeitsordner ordner;
    const std::string pfad = ordner / (std::string(f.name) + ".q3d");
    DateiAnlegen(pfad, f.inhalt);
    Umgebung u;
    u.dateiwahl.antworten.push_back(pfad);
    Eingabe1Click(*u.P);
    const auto& gezeigt = u.meldungen.gezeigt;
    std::vector<std::string> fehler, sonst;
    // Error boxes are told from other messages by "(Datei ", which precedes the path. The notice
    // "Die Datei hat 152 Lagen" lacks the bracket and so goes to sonst.
    for (const std::string& m : gezeigt) (m.find("(Datei ") != std::string::npos ? fehler : sonst).push_back(m);
    if (f.fehler) {
        // Stops the test here if the count is off, since fehler[0] is used next.
        ASSERT_EQ(fehler.size(), 1u) << "exactly one error box";
        EXPECT_NE(fehler[0].find(f.fehler), std::string::npos) << fehler[0];
        EXPECT_NE(fehler[0].find(pfad), std::string::npos) << "the message names the file";
    } else {
        // The text after << is evaluated only when the check fails, that is when the list has a
        // first element.
        EXPECT_TRUE(fehler.empty()) << fehler.front();
    }
    if (f.meldung) {
        ASSERT_EQ(sonst.size(), 1u);
        EXPECT_EQ(sonst[0], f.meldung);
    } else {
        EXPECT_TRUE(sonst.empty()) << sonst.front();
    }
    // For the random bytes the number of stones is left open; the history must match it all the
    // same.
    if (std::string(f.name) != "binaer") {
        EXPECT_EQ(u.P->AnzSteine, f.steine);
    }
    EXPECT_EQ(u.P->AnzHist, u.P->AnzSteine) << "the history grows with the stones read";
}

INSTANTIATE_TEST_SUITE_P(Dateien, Defekt, ::testing::ValuesIn(Faelle()),
                         [](const auto& info) { return std::string(info.param.name); });

// "  Xyz lila" fills the ten columns of name and colour, so the numbers behind it stay valid and
// the name alone causes the refusal. Comparing the whole list also shows that no second message
// follows.
TEST(DefekteDatei, UnknownNameIsRefusedWithItsLine) {
    Arbeitsordner ordner;
    DateiAnlegen(ordner / "x.q3d", Sicht + Wuerfel + "  Xyz lila" + Wuerfel.substr(10));
    Umgebung u;
    u.dateiwahl.antworten.push_back(ordner / "x.q3d");
    Eingabe1Click(*u.P);
    EXPECT_EQ(u.meldungen.gezeigt,
              std::vector<std::string>{"Unbekannter Stein „Xyz“ in Zeile 3 (Datei " + ordner / "x.q3d" + ")"});
    EXPECT_EQ(u.P->AnzSteine, 0) << "not even the cube before it: the building is as it was";
}

// Four stones with the colours lila, rot, pink, grau must come out as 0, 1, 1, 0: an unknown
// letter takes over the colour last recognised, and no message is shown.
TEST(DefekteDatei, UnknownColourKeepsThePrevious) {
    Arbeitsordner ordner;
    DateiAnlegen(ordner / "x.q3d", Sicht + "    1 lila" + Wuerfel.substr(10) + "    1  rot" + Wuerfel.substr(10) +
                                       "    1 pink" + Wuerfel.substr(10) + "    1 grau" + Wuerfel.substr(10));
    Umgebung u;
    u.dateiwahl.antworten.push_back(ordner / "x.q3d");
    Eingabe1Click(*u.P);
    EXPECT_EQ(u.meldungen.gezeigt, std::vector<std::string>{});
    ASSERT_EQ(u.P->AnzSteine, 4);
    EXPECT_EQ(u.P->Bauwerk[1].Stein.Farbe, 0) << "yellow before any recognised colour";
    EXPECT_EQ(u.P->Bauwerk[2].Stein.Farbe, 1);
    EXPECT_EQ(u.P->Bauwerk[3].Stein.Farbe, 1) << "p is no colour letter: the colour of the line before";
    EXPECT_EQ(u.P->Bauwerk[4].Stein.Farbe, 0) << "only the first letter counts: grau is g";
}

TEST(DefekteDatei, FailedReadLeavesTheBuildingAsItWas) {
    Arbeitsordner ordner;
    DateiAnlegen(ordner / "halb.q3d", Sicht + Wuerfel + Oben.substr(0, 40) + "?\r\n" + Wuerfel);
    Umgebung u;
    u.P->RefEcke = 3;
    u.dateiwahl.antworten.push_back(ordner / "halb.q3d");
    Eingabe1Click(*u.P);
    EXPECT_EQ(u.P->AnzSteine, 0);
    EXPECT_EQ(u.P->Titel, StandardTitel) << "the broken file's name is not taken";
    EXPECT_EQ(u.P->RefEcke, 3);
}

TEST(DefekteDatei, InnenIsShownOncePerFile) {
    // A right angle at the second point where the cube's first three
    // vertices make 45 degrees: no turn fits.
    const std::string schief =
        "    1 gelb    12.5000    12.5000   -12.5000    12.5000    12.5000    12.5000   -12.5000    12.5000    12.5000\r\n";
    std::string inhalt = Sicht;
    // Each of the 40 stones fails to fit, so a message per stone would show up as 40 entries.
    for (int i = 0; i < 40; ++i) inhalt += schief;
    Arbeitsordner ordner;
    DateiAnlegen(ordner / "schief.q3d", inhalt);
    Umgebung u;
    u.dateiwahl.antworten.push_back(ordner / "schief.q3d");
    Eingabe1Click(*u.P);
    EXPECT_EQ(u.P->AnzSteine, 40) << "each stone is placed with the last turn tried";
    EXPECT_EQ(u.meldungen.gezeigt, std::vector<std::string>{"innen"});
    // Emptied so that the second comparison sees the messages of the second file alone.
    u.meldungen.gezeigt.clear();
    // Now 40 stones are there to lose, so the question whether to discard the building is answered
    // with yes.
    u.meldungen.antworten.push_back(true);
    u.dateiwahl.antworten.push_back(ordner / "schief.q3d");
    Eingabe1Click(*u.P);
    EXPECT_EQ(u.meldungen.gezeigt, std::vector<std::string>{"innen"}) << "once again for the next file";
}
