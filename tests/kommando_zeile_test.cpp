// The command line parser: start modes, values, and every wrong call.
#include <gtest/gtest.h>

#include "kommando/kommandozeile.h"
#include "material/vorrat.h"

namespace q3d {
namespace {

Aufrufoptionen Lesen(std::vector<std::string> a) { return KommandozeileLesen(a); }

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
    ASSERT_TRUE(o.Referenzpunkt);
    EXPECT_EQ(o.Referenzpunkt->x, -12.5);
    EXPECT_EQ(o.Referenzpunkt->z, 3);
    ASSERT_TRUE(o.Kaesten);
    EXPECT_EQ((*o.Kaesten)[static_cast<size_t>(Kasten("K6"))], 2);  // repeated keys add up
    EXPECT_EQ((*o.Kaesten)[static_cast<size_t>(Kasten("K6A"))], 2);
    EXPECT_EQ((*o.Kaesten)[static_cast<size_t>(Kasten("NS8"))], 1);
    int summe = 0;
    for (int n : *o.Kaesten) summe += n;
    EXPECT_EQ(summe, 5);
}

TEST(Kommandozeile, DefaultsOfAnExport) {
    const Aufrufoptionen o = Lesen({"--stock", "v.vor", "Haus.q3d"});
    EXPECT_EQ(o.Breite, 1105);
    EXPECT_EQ(o.Hoehe, 817);
    EXPECT_FALSE(o.Lage);
    EXPECT_FALSE(o.Kaesten);  // the file's selection stays
}

TEST(Kommandozeile, EmptyBoxesClearTheSelection) {
    const Aufrufoptionen o = Lesen({"--boxes", "", "--stock", "v.vor", "Haus.q3d"});
    ASSERT_EQ(o.Art, Startart::Ausgeben) << o.Fehler;
    ASSERT_TRUE(o.Kaesten);
    for (int n : *o.Kaesten) EXPECT_EQ(n, 0);
}

TEST(Kommandozeile, DoubleDashEndsTheOptions) {
    const Aufrufoptionen o = Lesen({"--image", "a.png", "--", "--seltsam.q3d"});
    EXPECT_EQ(o.Art, Startart::Ausgeben);
    EXPECT_EQ(o.Datei, "--seltsam.q3d");
}

TEST(Kommandozeile, WrongCallsSayWhatIsWrong) {
    struct Fall {
        std::vector<std::string> argumente;
        std::string meldung;
    };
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
        {{"--stock", "v.vor", "--width", "20", "H.q3d"}, "„--width“ gilt nur für Bilder („--image“ oder „--instructions“)."},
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
    for (const Fall& f : faelle) {
        std::string fehler;
        const auto k = KastenwahlLesen(f.text, fehler);
        EXPECT_EQ(k.has_value(), f.gueltig) << f.text;
        if (!f.gueltig) {
            EXPECT_EQ(fehler.rfind(f.fehler, 0), 0u) << fehler;
        }
    }
    std::string fehler;
    const auto k = KastenwahlLesen("mos,qfk,kgb,Strt", fehler);
    for (const char* key : {"MOS", "QFK", "KGB", "Strt"}) EXPECT_EQ((*k)[static_cast<size_t>(Kasten(key))], 1) << key;
}

TEST(Kommandozeile, HelpNamesEveryOption) {
    const std::string hilfe = Hilfetext();
    for (const char* option : {"--image", "--layer", "--width", "--height", "--instructions", "--stone-list",
                               "--stock", "--csv", "--boxes", "--export-obj", "--export-catalog", "--save",
                               "--attach", "--refpoint", "--help", "--version", "--export-gltf", "--export-stl",
                               "--stone", "--export-html"})
        EXPECT_NE(hilfe.find(option), std::string::npos) << option;
    EXPECT_EQ(Versionstext(), "Quirlo3D 20.01.2012\n");
}

}  // namespace
}  // namespace q3d
