// The command line parser: start modes, values, and every wrong call.
#include <gtest/gtest.h>

#include "kommando/kommandozeile.h"
#include "kommando/version.h"
#include "material/vorrat.h"

namespace q3d {
namespace {

// The arguments come without the program's name, so the first one is already an option or a file.
Aufrufoptionen Lesen(std::vector<std::string> a) { return KommandozeileLesen(a); }

// Finds the index of a box by its key, in exactly the spelling of KastenNamen(). The tests use the
// result as an index straight away, so ask only for keys that exist; -1 is no valid index.
int Kasten(const std::string& key) {
    for (int b = 0; b < KastenZahl; ++b)
        if (KastenNamen()[static_cast<size_t>(b)] == key) return b;
    return -1;
}

TEST(Kommandozeile, StartModes) {
    struct Fall {
        std::vector<std::string> argumente;
        Startart art;
    };
    // With no output asked for, the call opens the window, with or without a file. Help wins even
    // when a wrong option follows it. The building may stand before or after the options, and a
    // value may follow "=" or be the next argument. The catalog, like a single stone, can be put
    // out without a building.
    const std::vector<Fall> faelle = {
        {{}, Startart::Fenster},
        {{"Haus.q3d"}, Startart::Fenster},
        {{"--help"}, Startart::Hilfe},
        {{"-h", "--bogus"}, Startart::Hilfe},
        {{"--version"}, Startart::Version},
        {{"--image", "a.png", "Haus.q3d"}, Startart::Ausgeben},
        {{"Haus.q3d", "--image=a.png"}, Startart::Ausgeben},
        {{"--export-catalog", "k.obj"}, Startart::Ausgeben},
        {{"--export-stl", "s.stl", "--stone", "95a"}, Startart::Ausgeben},  // one stone needs no building
        {{"--export-gltf", "b.glb", "Haus.q3d"}, Startart::Ausgeben},
        {{"--export-html", "b.html", "Haus.q3d"}, Startart::Ausgeben},
        {{"--bogus"}, Startart::Falsch},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Lesen(f.argumente).Art, f.art) << ::testing::PrintToString(f.argumente);
}

TEST(Kommandozeile, TakesEveryValue) {
    // One call with many options at once, to show that each value lands in its own field and that
    // they do not get in each other's way. The values of --refpoint start with a minus and hold a
    // plus, so a leading "-" alone must not make an argument an option. The box list mixes upper
    // and lower case and has spaces around its commas.
    const Aufrufoptionen o =
        Lesen({"--image", "b.png", "--width", "640", "--height=480", "--layer", "2", "--instructions", "a.pdf",
               "--stone-list", "l.txt", "--stock", "v.vor", "--csv", "l.csv", "--export-obj", "m.obj",
               "--export-catalog", "k.obj", "--save", "n.q3d", "--boxes", "k6, 2xK6A ,NS8,K6", "--attach", "t.b3d",
               "--refpoint", "-12.5,0,+3", "--export-gltf", "g.glb", "--export-stl", "s.stl", "--stone", "K16x12",
               "--export-html", "h.html", "Haus.q3d"});
    ASSERT_EQ(o.Art, Startart::Ausgeben) << o.Fehler;
    EXPECT_EQ(o.Datei, "Haus.q3d");
    EXPECT_EQ(o.Bild, "b.png");
    EXPECT_EQ(o.Breite, 640);
    EXPECT_EQ(o.Hoehe, 480);
    EXPECT_EQ(o.Lage, 2);
    EXPECT_EQ(o.Anleitung, "a.pdf");
    EXPECT_EQ(o.Steinliste, "l.txt");
    EXPECT_EQ(o.Vorrat, "v.vor");
    EXPECT_EQ(o.Csv, "l.csv");
    EXPECT_EQ(o.Obj, "m.obj");
    EXPECT_EQ(o.Katalog, "k.obj");
    EXPECT_EQ(o.Speichern, "n.q3d");
    EXPECT_EQ(o.Anbau, "t.b3d");
    EXPECT_EQ(o.Gltf, "g.glb");
    EXPECT_EQ(o.Stl, "s.stl");
    EXPECT_EQ(o.Stein, "K16x12");
    EXPECT_EQ(o.Html, "h.html");
    // Stops the test here if the point is missing, as the lines below read through the optional.
    ASSERT_TRUE(o.Referenzpunkt);
    EXPECT_EQ(o.Referenzpunkt->x, -12.5);
    EXPECT_EQ(o.Referenzpunkt->z, 3);
    ASSERT_TRUE(o.Kaesten);
    EXPECT_EQ((*o.Kaesten)[static_cast<size_t>(Kasten("K6"))], 2);  // repeated keys add up
    EXPECT_EQ((*o.Kaesten)[static_cast<size_t>(Kasten("K6A"))], 2);
    EXPECT_EQ((*o.Kaesten)[static_cast<size_t>(Kasten("NS8"))], 1);
    // The sum over all boxes is 2 + 2 + 1 = 5, so no other box was counted by mistake.
    int summe = 0;
    for (int n : *o.Kaesten) summe += n;
    EXPECT_EQ(summe, 5);
}

TEST(Kommandozeile, DefaultsOfAnExport) {
    const Aufrufoptionen o = Lesen({"--stock", "v.vor", "Haus.q3d"});
    // The picture size is filled in even when no picture is asked for, whereas layer and boxes
    // stay unset, so that "not given" can be told from a value.
    EXPECT_EQ(o.Breite, 1105);
    EXPECT_EQ(o.Hoehe, 817);
    EXPECT_FALSE(o.Lage);
    EXPECT_FALSE(o.Kaesten);  // the file's selection stays
}

TEST(Kommandozeile, EmptyBoxesClearTheSelection) {
    // An empty value is allowed here, while --image refuses one. It gives a selection that is set
    // but all zero, which is not the same as no selection at all.
    const Aufrufoptionen o = Lesen({"--boxes", "", "--stock", "v.vor", "Haus.q3d"});
    ASSERT_EQ(o.Art, Startart::Ausgeben) << o.Fehler;
    ASSERT_TRUE(o.Kaesten);
    for (int n : *o.Kaesten) EXPECT_EQ(n, 0);
}

TEST(Kommandozeile, DoubleDashEndsTheOptions) {
    // After "--" an argument is taken as the file even if it begins with dashes; without it this
    // name would be read as an option.
    const Aufrufoptionen o = Lesen({"--image", "a.png", "--", "--seltsam.q3d"});
    EXPECT_EQ(o.Art, Startart::Ausgeben);
    EXPECT_EQ(o.Datei, "--seltsam.q3d");
}

TEST(Kommandozeile, WrongCallsSayWhatIsWrong) {
    struct Fall {
        std::vector<std::string> argumente;
        std::string meldung;
    };
    // A following option is not swallowed as a value: "--image --layer" reports the missing value
    // of --image. Limits are inclusive and the whole text must be a number, so "12px" fails. Some
    // options need a partner: --layer needs --image, and --instructions will not do; --attach and
    // --refpoint need each other. --boxes makes the building necessary even for the catalog, which
    // otherwise goes without. Stones are looked up by their exact full name, so neither "95A" nor
    // the shortened "K16x1" is found.
    const std::vector<Fall> faelle = {
        {{"--bogus"}, "Unbekannte Option „--bogus“."},
        {{"--image"}, "Der Option „--image“ fehlt ihr Wert."},
        {{"--image", "--layer", "2", "H.q3d"}, "Der Option „--image“ fehlt ihr Wert."},
        {{"--image", "", "H.q3d"}, "Der Option „--image“ fehlt ihr Wert."},
        {{"--image", "a.png", "--image", "b.png", "H.q3d"}, "„--image“ ist mehrfach angegeben."},
        {{"--image", "a.png"}, "Es fehlt die Bauwerksdatei DATEI.q3d."},
        {{"--image", "a.png", "a.q3d", "b.q3d"}, "Nur eine Bauwerksdatei geht, nicht „a.q3d“ und „b.q3d“."},
        {{"--image", "a.png", "--width", "0", "H.q3d"}, "„--width“ braucht eine ganze Zahl von 1 bis 10000, nicht „0“."},
        {{"--image", "a.png", "--height", "12px", "H.q3d"},
         "„--height“ braucht eine ganze Zahl von 1 bis 10000, nicht „12px“."},
        {{"--image", "a.png", "--layer", "0", "H.q3d"}, "„--layer“ braucht eine ganze Zahl von 1 bis 150, nicht „0“."},
        {{"--layer", "2", "H.q3d"}, "„--layer“ gilt nur zusammen mit „--image“."},
        {{"--instructions", "a.pdf", "--layer", "2", "H.q3d"}, "„--layer“ gilt nur zusammen mit „--image“."},
        {{"--stock", "v.vor", "--width", "20", "H.q3d"}, "„--width“ gilt nur für Bilder („--image“, „--instructions“, „--render“ oder „--export-pov“)."},
        {{"--boxes", "K6", "H.q3d"}, "„--boxes“ wirkt nur zusammen mit einer Ausgabe wie „--image“ oder „--save“."},
        {{"--save", "n.q3d", "--attach", "t.b3d", "H.q3d"}, "„--attach“ braucht den Referenzpunkt „--refpoint X,Y,Z“."},
        {{"--save", "n.q3d", "--refpoint", "1,2,3", "H.q3d"}, "„--refpoint“ gilt nur zusammen mit „--attach“."},
        {{"--save", "n.q3d", "--attach", "t.b3d", "--refpoint", "1,2", "H.q3d"},
         "„--refpoint“ braucht drei Zahlen X,Y,Z in Millimetern mit Punkt als Dezimalzeichen, nicht „1,2“."},
        {{"--save", "n.q3d", "--attach", "t.b3d", "--refpoint", "1,5;2,3", "H.q3d"},
         "„--refpoint“ braucht drei Zahlen X,Y,Z in Millimetern mit Punkt als Dezimalzeichen, nicht „1,5;2,3“."},
        {{"--save", "n.q3d", "--attach", "t.b3d", "--refpoint", "1,2,3,4", "H.q3d"},
         "„--refpoint“ braucht drei Zahlen X,Y,Z in Millimetern mit Punkt als Dezimalzeichen, nicht „1,2,3,4“."},
        {{"--save", "n.q3d", "--attach", "t.b3d", "--refpoint", "inf,0,0", "H.q3d"},
         "„--refpoint“ braucht drei Zahlen X,Y,Z in Millimetern mit Punkt als Dezimalzeichen, nicht „inf,0,0“."},
        {{"--export-catalog", "k.obj", "--boxes", "K6"}, "Es fehlt die Bauwerksdatei DATEI.q3d."},
        {{"--export-stl", "s.stl"}, "Es fehlt die Bauwerksdatei DATEI.q3d."},
        {{"--export-gltf", "b.glb"}, "Es fehlt die Bauwerksdatei DATEI.q3d."},
        {{"--export-html", "b.html"}, "Es fehlt die Bauwerksdatei DATEI.q3d."},
        {{"--stone", "95a", "--export-obj", "m.obj", "H.q3d"}, "„--stone“ gilt nur zusammen mit „--export-stl“."},
        {{"--export-stl", "s.stl", "--stone", "95A"}, "Einen Stein „95A“ gibt es im Katalog nicht."},
        {{"--export-stl", "s.stl", "--stone", "K16x1"}, "Einen Stein „K16x1“ gibt es im Katalog nicht."},
    };
    // The messages are compared in full, so a change of wording in the parser has to be made in
    // the table too.
    for (const Fall& f : faelle) {
        const Aufrufoptionen o = Lesen(f.argumente);
        EXPECT_EQ(o.Art, Startart::Falsch) << ::testing::PrintToString(f.argumente);
        EXPECT_EQ(o.Fehler, f.meldung) << ::testing::PrintToString(f.argumente);
    }
}

TEST(Kastenwahl, ReadsKeysCountsAndRefusesTheRest) {
    struct Fall {
        std::string text;
        bool gueltig;
        std::string fehler;
    };
    // Keys are read in upper or lower case, and empty entries between commas are skipped, so ",,"
    // is a valid empty choice. The limit of 9 holds for the sum per box: in "5xK6,5xK6" the first
    // 5 pass, the second would make 10, and the message quotes that second entry. An unknown box
    // is named without its count, "K66" for "2xK66".
    const std::vector<Fall> faelle = {
        {"K6", true, ""},
        {"mos,qfk,kgb,Strt", true, ""},
        {"9xNS18A", true, ""},
        {",,", true, ""},
        {"K7", false, "Einen Kasten „K7“ gibt es nicht"},
        {"2xK66", false, "Einen Kasten „K66“ gibt es nicht"},
        {"0xK6", false, "Von einem Kasten gehen 1 bis 9 Stück, nicht „0xK6“."},
        {"5xK6,5xK6", false, "Von einem Kasten gehen 1 bis 9 Stück, nicht „5xK6“."},
        {"10xK6", false, "Von einem Kasten gehen 1 bis 9 Stück, nicht „10xK6“."},
    };
    // The table holds only the beginning of each message.
    for (const Fall& f : faelle) {
        std::string fehler;
        const auto k = KastenwahlLesen(f.text, fehler);
        EXPECT_EQ(k.has_value(), f.gueltig) << f.text;
        if (!f.gueltig) {
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix.
            EXPECT_EQ(fehler.rfind(f.fehler, 0), 0u) << fehler;
        }
    }
    std::string fehler;
    const auto k = KastenwahlLesen("mos,qfk,kgb,Strt", fehler);
    // Whatever the case in the input, the count lands on the box with the stored spelling.
    for (const char* key : {"MOS", "QFK", "KGB", "Strt"}) EXPECT_EQ((*k)[static_cast<size_t>(Kasten(key))], 1) << key;
}

TEST(Kommandozeile, HelpNamesEveryOption) {
    const std::string hilfe = Hilfetext();
    // A lower bound, so that the loop below cannot pass on an empty or cut-down list, while new
    // options may be added freely. The space after each name in the search keeps "--csv" from
    // being found in "--csv-excel".
    ASSERT_GE(LangeOptionen().size(), 21u);
    // Each option stands at the head of a line of the list, alone or after another.
    for (const Langoption& option : LangeOptionen())
        EXPECT_TRUE(hilfe.find(std::string("\n  ") + option.Name + " ") != std::string::npos ||
                    hilfe.find(std::string(", ") + option.Name + " ") != std::string::npos)
            << option.Name;
    // Grouped: outputs, then options, then examples.
    const size_t ausgaben = hilfe.find("\nAusgaben"), optionen = hilfe.find("\nOptionen:"),
                 beispiele = hilfe.find("\nBeispiele:");
    // Checking the last heading is enough for all three: npos is the largest value, so a missing
    // heading could not be smaller than the next one.
    ASSERT_NE(beispiele, std::string::npos);
    EXPECT_LT(ausgaben, optionen);
    EXPECT_LT(optionen, beispiele);
    EXPECT_LT(hilfe.find("  --csv-excel"), optionen);
    EXPECT_GT(hilfe.find("  --layer"), optionen);
}

TEST(Kommandozeile, VersionNamesProgramCommitAndQt) {
    // The first version is the Qt the program runs with, the second the one it was built with.
    // When they are equal only one is shown.
    const std::string v = Versionstext("6.4.2", "6.4.2");
    EXPECT_EQ(v.rfind(std::string("quirlo3d (Quirlo3D) ") + ProgrammVersion + "\nCommit ", 0), 0u) << v;
    EXPECT_NE(v.find(std::string("Commit ") + BauCommit + "\n"), std::string::npos) << v;
    // With an empty commit the search above would still succeed on "Commit " and a line break, so
    // this is checked apart.
    EXPECT_NE(std::string(BauCommit), "");
    // Takes everything from the Qt line to the end, so this line must also be the last.
    EXPECT_EQ(v.substr(v.find("\nQt ")), "\nQt 6.4.2\n");
    const std::string anders = Versionstext("6.4.3", "6.4.2");
    EXPECT_EQ(anders.substr(anders.find("\nQt ")), "\nQt 6.4.3 (gebaut mit Qt 6.4.2)\n");
}

// Long options as getopt_long takes them: an unambiguous prefix stands for
// its option, an exact name wins over longer ones, an ambiguous prefix is
// refused with the options it could be.
TEST(Kommandozeile, PrefixesOfLongOptions) {
    struct Fall {
        std::vector<std::string> argumente;
        Startart art;
        std::string fehler;
    };
    // "--h" fits two options and is refused, although "-h" is help. Messages give the full name
    // even when a prefix was typed, and a prefix counts as its option when repeats are looked for:
    // --image and --ima together are one too many. A name longer than the option, such as
    // "--imagex", is no prefix of it. An option without a value refuses one given with "=".
    const std::vector<Fall> faelle = {
        {{"--hel"}, Startart::Hilfe, ""},
        {{"--vers"}, Startart::Version, ""},
        {{"--h"}, Startart::Falsch, "Die Option „--h“ ist mehrdeutig; sie kann „--height“ oder „--help“ sein."},
        {{"--ex", "k.obj"}, Startart::Falsch,
         "Die Option „--ex“ ist mehrdeutig; sie kann „--export-obj“, „--export-catalog“, „--export-gltf“, "
         "„--export-stl“, „--export-html“ oder „--export-pov“ sein."},
        {{"--s", "x", "H.q3d"}, Startart::Falsch,
         "Die Option „--s“ ist mehrdeutig; sie kann „--stone-list“, „--stock“, „--stone“, „--save“, "
         "„--step-size“, „--stability-steps“ oder „--stability“ sein."},
        {{"--ima", "-", "H.q3d"}, Startart::Ausgeben, ""},
        {{"--ima"}, Startart::Falsch, "Der Option „--image“ fehlt ihr Wert."},
        {{"--image", "a.png", "--ima", "b.png", "H.q3d"}, Startart::Falsch, "„--image“ ist mehrfach angegeben."},
        {{"--help=ja"}, Startart::Falsch, "Die Option „--help“ nimmt keinen Wert."},
        {{"--imagex", "a.png", "H.q3d"}, Startart::Falsch, "Unbekannte Option „--imagex“."},
        {{"-i", "a.png", "H.q3d"}, Startart::Falsch, "Unbekannte Option „-i“."},
    };
    for (const Fall& f : faelle) {
        const Aufrufoptionen o = Lesen(f.argumente);
        EXPECT_EQ(o.Art, f.art) << ::testing::PrintToString(f.argumente) << " " << o.Fehler;
        EXPECT_EQ(o.Fehler, f.fehler) << ::testing::PrintToString(f.argumente);
    }
    // The prefix fills the option it names; "--csv" is itself, not "--csv-excel".
    Aufrufoptionen o = Lesen({"--instr=a.pdf", "--stone-l", "l.txt", "--csv", "a.csv", "--csv-e", "b.csv", "H.q3d"});
    ASSERT_EQ(o.Art, Startart::Ausgeben) << o.Fehler;
    EXPECT_EQ(o.Anleitung, "a.pdf");
    EXPECT_EQ(o.Steinliste, "l.txt");
    EXPECT_EQ(o.Csv, "a.csv");
    EXPECT_EQ(o.CsvExcel, "b.csv");
}

// "-" is standard output for every output of one file, for one output of
// a run; outputs of several files refuse it.
TEST(Kommandozeile, MinusIsStandardOutput) {
    // Runs over the parser's own list, so a new output option is tested without a change here.
    // Such an option has to work with nothing but its value and a building, or this test fails.
    for (const Langoption& option : LangeOptionen()) {
        // Options that write no output are passed over; for them "-" has no such meaning.
        if (option.Art != Optionsart::Ausgabe && option.Art != Optionsart::MehrereDateien) continue;
        const Aufrufoptionen o = Lesen({option.Name, "-", "H.q3d"});
        if (option.Art == Optionsart::Ausgabe) {
            EXPECT_EQ(o.Art, Startart::Ausgeben) << option.Name << " " << o.Fehler;
            // An output sent to standard output still counts as an output of the run.
            EXPECT_TRUE(o.HatAusgabe()) << option.Name;
        } else {
            EXPECT_EQ(o.Art, Startart::Falsch) << option.Name;
            EXPECT_EQ(o.Fehler, "„" + std::string(option.Name) +
                                    "“ schreibt mehr als eine Datei und kann daher nicht auf die Standardausgabe „-“ gehen.");
        }
    }
    // Two outputs to "-" would run into one another. The message names --image first although
    // --csv comes first in the call, so its order does not follow the arguments. The stone list
    // goes to a file and is not named.
    const Aufrufoptionen zwei = Lesen({"--csv", "-", "--stone-list", "l.txt", "--image", "-", "H.q3d"});
    EXPECT_EQ(zwei.Art, Startart::Falsch);
    EXPECT_EQ(zwei.Fehler, "Nur eine Ausgabe kann auf die Standardausgabe „-“ gehen, nicht „--image“ und „--csv“.");
    EXPECT_EQ(Lesen({"--csv", "-", "--stone-list", "./-", "H.q3d"}).Art, Startart::Ausgeben);  // a file named "-"
    // Here the "-" stands where the building belongs. Standard input is refused even though the
    // output goes to an ordinary file.
    const Aufrufoptionen eingabe = Lesen({"--csv", "l.csv", "-"});
    EXPECT_EQ(eingabe.Art, Startart::Falsch);
    EXPECT_EQ(eingabe.Fehler, "Das Bauwerk kann nicht von der Standardeingabe „-“ kommen; es braucht eine Datei DATEI.q3d.");
}

TEST(Kommandozeile, PictureFormatFromTheExtension) {
    struct Fall {
        std::string name;
        std::optional<Bildformat> format;
    };
    // Only what follows the last point counts, in upper or lower case: "a.b.JPEG" is JPEG,
    // "a.png.txt" is unknown. "png" has no point and so no extension. "-" has none either, but
    // standard output gets PNG.
    const std::vector<Fall> faelle = {
        {"a.png", Bildformat::Png},   {"A.PNG", Bildformat::Png},    {"-", Bildformat::Png},
        {"a.jpg", Bildformat::Jpeg},  {"a.b.JPEG", Bildformat::Jpeg}, {"a.webp", Bildformat::Webp},
        {"a.gif", std::nullopt},      {"bild", std::nullopt},         {"png", std::nullopt},
        {"a.png.txt", std::nullopt},
    };
    for (const Fall& f : faelle) {
        // The function is asked directly first, then the same name goes through the parser, so
        // that both must agree.
        EXPECT_EQ(BildformatAusName(f.name), f.format) << f.name;
        const Aufrufoptionen o = Lesen({"--image", f.name, "H.q3d"});
        // A format that cannot be told makes the whole call wrong; it does not fall back to PNG.
        if (f.format) {
            EXPECT_EQ(o.Art, Startart::Ausgeben) << f.name;
            EXPECT_EQ(o.BildFormat, *f.format) << f.name;
        } else {
            EXPECT_EQ(o.Art, Startart::Falsch) << f.name;
            EXPECT_EQ(o.Fehler, "Das Bildformat von „" + f.name + "“ ist unbekannt: „--image“ schreibt nach der Endung "
                                "PNG (.png), JPEG (.jpg, .jpeg) oder WebP (.webp).");
        }
    }
}

// A subassembly file is no building: the run refuses it saying how it is
// attached, the window opens without it and says the same.
TEST(Kommandozeile, SubassemblyGivenAsTheBuilding) {
    // The ending is recognised in upper case too, and the message repeats the name as it was
    // typed, also inside the command it suggests.
    const Aufrufoptionen lauf = Lesen({"--image", "a.png", "Erker.B3D"});
    EXPECT_EQ(lauf.Art, Startart::Falsch);
    EXPECT_EQ(lauf.Fehler, "„Erker.B3D“ ist eine Baugruppendatei, kein Bauwerk. Eine Baugruppe wird an ein Bauwerk "
                           "angebaut: quirlo3d --attach Erker.B3D --refpoint X,Y,Z --save NEU.q3d BAUWERK.q3d");
    // The same mistake without an output is not an error. The file name is dropped so that the
    // window starts empty, and the text goes into Hinweis instead of Fehler, pointing to the menu
    // rather than to the command line.
    const Aufrufoptionen fenster = Lesen({"Erker.b3d"});
    EXPECT_EQ(fenster.Art, Startart::Fenster);
    EXPECT_EQ(fenster.Datei, "");
    EXPECT_EQ(fenster.Hinweis, "„Erker.b3d“ ist eine Baugruppendatei, kein Bauwerk. Eine Baugruppe wird mit "
                               "„Datei“ → „Anbau Baugruppe“ an ein Bauwerk angebaut.");
    // A proper building file leaves no hint behind.
    EXPECT_EQ(Lesen({"Haus.q3d"}).Hinweis, "");
    // As the subassembly to attach it is what it should be.
    EXPECT_EQ(Lesen({"--attach", "Erker.b3d", "--refpoint", "0,0,0", "--save", "n.q3d", "H.q3d"}).Art,
              Startart::Ausgeben);
}

}  // namespace
}  // namespace q3d
