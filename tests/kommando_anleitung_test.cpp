// The building instructions laid out against a recording document, the two
// menu items of "Datei", and a whole command-line run with doubles.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "ausgabe/anleitung.h"
#include "ausgabe/ausgaben.h"
#include "fenster/hauptfenster.h"
#include "files/baugruppe_datei.h"
#include "files/bauwerk_datei.h"
#include "files/steinzeilen.h"
#include "kommando/ausfuehren.h"
#include "lagen_hilfe.h"
#include "material/listenfenster.h"
#include "material/steinsuche.h"
#include "material/vorrat.h"
#include "support/arbeitsordner.h"
#include "support/ausgabe_doubles.h"
#include "support/standardausgabe.h"

namespace q3d::test {
namespace {

// The doubles with the two output ports as well.
struct Ausgabeumgebung : Umgebung {
    BildausgabeDouble bilder;
    DokumentDouble dokument;
    Ausgabeumgebung() {
        Ports p = P->io;
        p.bildausgabe = &bilder;
        p.dokument = &dokument;
        P = NeuesProgramm(p);
    }
};

bool Enthaelt(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// Yellow and red cubes on the ground, a yellow cube on the yellow one.
Programm& Turm(Ausgabeumgebung& u, bool lagenBenennen = true) {
    Programm& P = Start(u);
    Setzen(P, "1", 0, 0, 0, 0);
    Setzen(P, "1", 25, 0, 0, 1);
    Setzen(P, "1", 0, 25, 0, 0);
    for (int i = 1; i <= P.AnzSteine; ++i) VerbautPlus(P, P.Bauwerk[static_cast<size_t>(i)].Stein);
    BauNeuAufbauen(P);
    if (lagenBenennen) {
        LageneinteilungErneuern(P);
        P.Lagen.Lagentabelle[1].Alias = "Oben";
    }
    P.Titel = "Turm";
    return P;
}

TEST(Anleitung, OnePagePerLayerAfterTheFirst) {
    Ausgabeumgebung u;
    Programm& P = Turm(u);
    const Rasterbild ansicht = u.bau.Abbild();
    ASSERT_TRUE(AnleitungSchreiben(P, "turm.pdf"));
    const DokumentDouble& d = u.dokument;
    EXPECT_TRUE(d.beendet);
    EXPECT_EQ(d.pfad, "turm.pdf");
    EXPECT_EQ(d.titel, "Turm");
    ASSERT_EQ(d.seiten.size(), 3u);

    const auto erste = d.Texte(0);
    EXPECT_EQ(erste[0], "Turm");
    EXPECT_TRUE(Enthaelt(erste, "Bauanleitung: 3 Steine in 2 Lagen"));
    for (const char* t : {"Steineliste", "Stein", "Anzahl", "1g", "2", "1r", "Ges.", "3", "Seite 1 von 3"})
        EXPECT_TRUE(Enthaelt(erste, t)) << t;
    EXPECT_FALSE(Enthaelt(erste, "fehlt"));  // no selection, no stock columns
    ASSERT_EQ(d.seiten[0].bilder.size(), 1u);
    EXPECT_EQ(d.seiten[0].bilder[0].bild.Pixel, ansicht.Pixel);  // the building view as drawn

    const auto lage1 = d.Texte(1), lage2 = d.Texte(2);
    EXPECT_EQ(lage1[0], "Lage 1 von 2");
    EXPECT_EQ(lage2[0], "Lage 2 von 2");
    EXPECT_EQ(lage2[1], "Oben");
    EXPECT_TRUE(Enthaelt(lage2, "Seite 3 von 3"));
    EXPECT_TRUE(Enthaelt(lage1, "Mit dieser Lage sind 2 von 3 Steinen verbaut."));
    EXPECT_TRUE(Enthaelt(lage2, "Mit dieser Lage sind 3 von 3 Steinen verbaut."));
    EXPECT_TRUE(Enthaelt(lage1, "1r"));
    EXPECT_FALSE(Enthaelt(lage2, "1r"));
    // The plan, then the building as it stands after the layer.
    ASSERT_EQ(d.seiten[1].bilder.size(), 2u);
    EXPECT_EQ(d.seiten[1].bilder[0].bild.Breite, u.lageplan.Breite());
    EXPECT_EQ(d.seiten[1].bilder[1].bild.Breite, u.bau.Breite());
    EXPECT_TRUE(Enthaelt(lage1, "Danach"));
}

TEST(Anleitung, BuildingAfterALayerLeavesOutTheStonesAbove) {
    Ausgabeumgebung u;
    Programm& P = Turm(u);
    P.Bauwerk[2].Zustand = Markiert;
    auto steine = [&] {
        std::set<int> s;
        for (int f = 0; f < P.Sicht.SzBau.AnzFl; ++f) s.insert(P.Sicht.SzBau.Fl[static_cast<size_t>(f)].SteinNr);
        return s;
    };
    BauBisLage(P, 1);
    EXPECT_EQ(steine(), (std::set<int>{1, 2}));
    EXPECT_EQ(P.Bauwerk[3].Zustand, Normal);  // back in the building
    EXPECT_EQ(P.Bauwerk[2].Zustand, Markiert);
    BauBisLage(P, 2);
    EXPECT_EQ(steine(), (std::set<int>{1, 2, 3}));
}

TEST(Anleitung, OnlyTheStonesNewInTheLayerAreOutlined) {
    Ausgabeumgebung u;
    Programm& P = Turm(u);
    ASSERT_TRUE(AnleitungSchreiben(P, "turm.pdf"));
    // The legend's sample, then the four edges of every new cube's top: two
    // cubes in layer 1; in layer 2 one, while the cube below that reaches
    // up to it is drawn but not outlined.
    EXPECT_EQ(u.dokument.Linien(1, NeuFarbe), 1u + 2 * 4);
    EXPECT_EQ(u.dokument.Linien(2, NeuFarbe), 1u + 4);
    EXPECT_EQ(u.dokument.Linien(0, NeuFarbe), 0u);
}

TEST(Anleitung, SelectionShowsStockAndMissingStones) {
    Ausgabeumgebung u;
    Programm& P = Turm(u);
    Steintabelle ohne = Gesamtliste(P);
    EXPECT_EQ(ohne.Kopf, (std::vector<std::string>{"Stein", "Anzahl"}));
    // "Mosaik" holds no cube "1": all three are missing.
    for (int b = 0; b < KastenZahl; ++b)
        if (KastenNamen()[static_cast<size_t>(b)] == "MOS") KastenZaehlen(P, b);
    VorratBerechnen(P);
    ASSERT_EQ(VorratVon(P, 0, 0), 0);
    const Steintabelle t = Gesamtliste(P);
    EXPECT_EQ(t.Kopf, (std::vector<std::string>{"Stein", "Anzahl", "Vorrat", "fehlt"}));
    ASSERT_EQ(t.Zeilen.size(), 2u);  // only stones in the building, not the whole stock
    EXPECT_EQ(t.Zeilen[0].Stein, "1g");
    EXPECT_EQ(t.Zeilen[0].Zahlen, (std::vector<std::string>{"2", "0", "2"}));
    EXPECT_TRUE(t.Zeilen[0].Fehlt);
    EXPECT_EQ(t.Summe, (std::vector<std::string>{"Ges.", "3", "", "3"}));

    ASSERT_TRUE(AnleitungSchreiben(P, "turm.pdf"));
    const auto erste = u.dokument.Texte(0);
    EXPECT_TRUE(Enthaelt(erste, "fehlt"));
    EXPECT_TRUE(Enthaelt(erste, "Es fehlen 3 Steine (rot in der Spalte „fehlt“)."));
}

TEST(Anleitung, LayersAreMadeWhenTheBuildingHasNone) {
    Ausgabeumgebung u;
    Programm& P = Turm(u, false);
    ASSERT_EQ(P.Lagen.Lagenzahl, 1);
    ASSERT_TRUE(AnleitungSchreiben(P, "turm.pdf"));
    EXPECT_EQ(P.Lagen.Lagenzahl, 3);
    EXPECT_EQ(u.dokument.seiten.size(), 3u);
}

TEST(Anleitung, AnEmptyBuildingGivesTheFirstPageOnly) {
    Ausgabeumgebung u;
    Programm& P = Start(u);
    ASSERT_TRUE(AnleitungSchreiben(P, "leer.pdf"));
    ASSERT_EQ(u.dokument.seiten.size(), 1u);
    EXPECT_TRUE(Enthaelt(u.dokument.Texte(0), "Bauanleitung: 0 Steine in 0 Lagen"));
}

// Every type in n colours, all at the origin.
Programm& Vielfalt(Ausgabeumgebung& u, int farben) {
    Programm& P = Start(u);
    for (int i = 0; i < KatalogGroesse; ++i)
        for (int c = 0; c < farben && PlanVorhanden(i); ++c) {
            Stn s = SteinErzeugen(i, static_cast<std::uint8_t>(c));
            EXPECT_TRUE(SteinAnfuegen(P, s));
            P.Bauwerk[static_cast<size_t>(P.AnzSteine)].Grenzen = GrenzenBerechnen(s.Ecken);
            VerbautPlus(P, s);
        }
    BauNeuAufbauen(P);
    return P;
}

bool Fuss(const std::string& text) { return text.rfind("Seite ", 0) == 0 || text.rfind("Quirlo3D · ", 0) == 0; }

// Rows of the first page's list shown, and the count the note gives of
// those left out (0 without a note).
std::pair<size_t, size_t> Gezeigt(const DokumentDouble& d, const Steintabelle& t) {
    const auto texte = d.Texte(0);
    size_t gezeigt = 0, weitere = 0;
    for (const Listenzeile& z : t.Zeilen) gezeigt += Enthaelt(texte, z.Stein);
    for (const std::string& s : texte)
        if (s.rfind("… und ", 0) == 0) weitere = std::stoul(s.substr(std::string("… und ").size()));
    return {gezeigt, weitere};
}

TEST(Anleitung, LongListsShrinkToFitTheirPage) {
    Ausgabeumgebung u;
    Programm& P = Vielfalt(u, 1);
    ASSERT_TRUE(AnleitungSchreiben(P, "viele.pdf"));
    const Steintabelle t = Gesamtliste(P);
    ASSERT_GT(t.Zeilen.size(), 200u);
    const auto [gezeigt, weitere] = Gezeigt(u.dokument, t);
    EXPECT_EQ(weitere, 0u);
    EXPECT_EQ(gezeigt, t.Zeilen.size());
    EXPECT_TRUE(Enthaelt(u.dokument.Texte(0), "Ges."));
    for (const auto& text : u.dokument.seiten[0].texte) {
        EXPECT_GE(text.x, 0);
        EXPECT_LE(text.x, Dokument::SeitenBreite);
        EXPECT_GT(text.y, 0);
        EXPECT_TRUE(Fuss(text.text) || text.y < 282) << text.text;  // the list ends above the foot
        EXPECT_GE(text.art.Punkt, 5);
    }
}

TEST(Anleitung, RowsThatFitAtNoSizeAreCountedAndTheTotalStays) {
    Ausgabeumgebung u;
    Programm& P = Vielfalt(u, 3);
    ASSERT_TRUE(AnleitungSchreiben(P, "viele.pdf"));
    const Steintabelle t = Gesamtliste(P);
    const auto [gezeigt, weitere] = Gezeigt(u.dokument, t);
    EXPECT_GT(weitere, 0u);
    EXPECT_EQ(gezeigt + weitere, t.Zeilen.size());
    EXPECT_TRUE(Enthaelt(u.dokument.Texte(0), "Ges."));
    EXPECT_TRUE(Enthaelt(u.dokument.Texte(0), std::to_string(P.AnzSteine)));
    for (const auto& text : u.dokument.seiten[0].texte) EXPECT_TRUE(Fuss(text.text) || text.y < 282) << text.text;
}

TEST(Anleitung, TheWindowKeepsWhatItShowed) {
    Ausgabeumgebung u;
    Programm& P = Turm(u);
    P.Lagen.AktuelleLage = 2;
    P.Lagen.LpMassstab = 2.5;
    P.Lagen.LpVersatzX = 7;
    LageplanZeigen(P);
    ASSERT_TRUE(AnleitungSchreiben(P, "turm.pdf"));
    EXPECT_EQ(P.Lagen.AktuelleLage, 2);
    EXPECT_TRUE(P.Lagen.LageplanAktiv);
    EXPECT_TRUE(P.Form1["LageplanBox"].Sichtbar);
    EXPECT_EQ(P.Lagen.LpMassstab, 2.5);
    EXPECT_EQ(P.Lagen.LpVersatzX, 7);

    SchliessLpClick(P);
    ASSERT_TRUE(AnleitungSchreiben(P, "turm.pdf"));
    EXPECT_FALSE(P.Lagen.LageplanAktiv);
    EXPECT_FALSE(P.Form1["LageplanBox"].Sichtbar);
}

TEST(Anleitung, AFailedDocumentIsReported) {
    Ausgabeumgebung u;
    Programm& P = Turm(u);
    u.dokument.scheitern = true;
    EXPECT_FALSE(AnleitungSchreiben(P, "voll.pdf"));
    ASSERT_EQ(u.meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(u.meldungen.gezeigt[0], "Zu wenig Speicherplatz (Datei voll.pdf)");
}

TEST(Ausgabemenue, PictureOfWhatIsShown) {
    Ausgabeumgebung u;
    Programm& P = Turm(u);
    u.dateiwahl.antworten = {std::string("bild.png")};
    Bildexportieren1Click(P);
    ASSERT_EQ(u.dateiwahl.gefragt.size(), 1u);
    EXPECT_EQ(u.dateiwahl.gefragt[0].Erweiterung, "png");
    EXPECT_EQ(u.dateiwahl.gefragt[0].Dateiname, "Turm");
    ASSERT_EQ(u.bilder.geschrieben.size(), 1u);
    EXPECT_EQ(u.bilder.geschrieben[0].pfad, "bild.png");
    EXPECT_EQ(u.bilder.geschrieben[0].bild.Pixel, u.bau.Abbild().Pixel);

    P.Lagen.AktuelleLage = 1;
    LageplanZeigen(P);
    u.dateiwahl.antworten = {std::string("plan.png")};
    Bildexportieren1Click(P);
    ASSERT_EQ(u.bilder.geschrieben.size(), 2u);
    EXPECT_EQ(u.bilder.geschrieben[1].bild.Pixel, u.lageplan.Abbild().Pixel);

    Bildexportieren1Click(P);  // cancelled
    EXPECT_EQ(u.bilder.geschrieben.size(), 2u);
    u.bilder.scheitern = true;
    u.dateiwahl.antworten = {std::string("/schreibgeschuetzt/bild.png")};
    Bildexportieren1Click(P);
    ASSERT_EQ(u.meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(u.meldungen.gezeigt[0], "Dateizugriff verweigert (Datei /schreibgeschuetzt/bild.png)");
}

TEST(Ausgabemenue, InstructionsUnderAChosenName) {
    Ausgabeumgebung u;
    Programm& P = Turm(u);
    BauanleitungalsPDF1Click(P);  // cancelled
    EXPECT_TRUE(u.dokument.seiten.empty());
    ASSERT_EQ(u.dateiwahl.gefragt.size(), 1u);
    EXPECT_EQ(u.dateiwahl.gefragt[0].Erweiterung, "pdf");
    EXPECT_EQ(u.dateiwahl.gefragt[0].Dateiname, "Bauanleitung Turm");
    EXPECT_EQ(u.dateiwahl.gefragt[0].Filter, "*.pdf|*.pdf");
    u.dateiwahl.antworten = {std::string("a.pdf")};
    BauanleitungalsPDF1Click(P);
    EXPECT_EQ(u.dokument.pfad, "a.pdf");
    EXPECT_EQ(u.dokument.seiten.size(), 3u);
}

TEST(Ausgabemenue, ItemsHaveTheirActions) {
    Umgebung u;
    for (const char* punkt : {"Bauanleitung als PDF …", "Bild exportieren …"}) {
        const auto m = std::find_if(u.P->Menue.begin(), u.P->Menue.end(),
                                    [&](const Menueintrag& e) { return e.Punkt == punkt; });
        ASSERT_NE(m, u.P->Menue.end()) << punkt;
        EXPECT_EQ(m->Menue, "&Datei");
        EXPECT_TRUE(m->Aktion) << punkt;
    }
}

// A whole run as the command line makes it, on a file of the building.
struct Lauf : ::testing::Test {
    Arbeitsordner ordner;
    std::unique_ptr<Ausgabeumgebung> u = std::make_unique<Ausgabeumgebung>();
    void SetUp() override {
        Ausgabeumgebung bauen;
        Programm& P = Turm(bauen);
        ASSERT_TRUE(BauwerkSpeichernUnter(P, "Turm.q3d"));
    }
    // A fresh program for every run, as every call of the command line is.
    int Ausfuehren(std::vector<std::string> argumente) {
        u = std::make_unique<Ausgabeumgebung>();
        const Aufrufoptionen o = KommandozeileLesen(argumente);
        EXPECT_EQ(o.Art, Startart::Ausgeben) << o.Fehler;
        return AusgabenSchreiben(*u->P, o);
    }
    const std::string& Meldung() const { return u->meldungen.gezeigt.back(); }
};

TEST_F(Lauf, PictureOfTheViewAtItsSizeKeepingTheMiddle) {
    ASSERT_EQ(Ausfuehren({"--image", "a.png", "Turm.q3d"}), 0);
    const Matrix m = u->P->Sicht.SzBau.Matrix;
    ASSERT_EQ(u->bilder.geschrieben.size(), 1u);
    EXPECT_EQ(u->bilder.geschrieben[0].bild.Breite, 1105);
    EXPECT_EQ(u->bilder.geschrieben[0].bild.Hoehe, 817);

    ASSERT_EQ(Ausfuehren({"--image", "b.png", "--width", "505", "--height", "417", "Turm.q3d"}), 0);
    EXPECT_EQ(u->bau.Breite(), 505);
    EXPECT_EQ(u->bau.Hoehe(), 417);
    EXPECT_EQ(u->bilder.geschrieben[0].bild.Breite, 505);
    EXPECT_DOUBLE_EQ(u->P->Sicht.SzBau.Matrix(0, 3), m(0, 3) - 300);
    EXPECT_DOUBLE_EQ(u->P->Sicht.SzBau.Matrix(1, 3), m(1, 3) - 200);
    EXPECT_EQ(u->P->Sicht.SzBau.Matrix(0, 0), m(0, 0));  // the scale stays
    EXPECT_EQ(u->P->Sicht.Raster.RasterSpalten, 505 / 16 + 1);  // faces off the small picture are left out
}

TEST_F(Lauf, LayerPlanOrAWrongLayer) {
    ASSERT_EQ(Ausfuehren({"--image", "p.png", "--layer", "2", "Turm.q3d"}), 0);
    EXPECT_EQ(u->P->Lagen.AktuelleLage, 2);
    ASSERT_EQ(u->bilder.geschrieben.size(), 1u);
    EXPECT_EQ(u->bilder.geschrieben[0].bild.Pixel, u->lageplan.Abbild().Pixel);
    EXPECT_EQ(u->lageplan.Breite(), 1105);
    EXPECT_EQ(u->lageplan.Hoehe(), 817 - 32);

    EXPECT_EQ(Ausfuehren({"--image", "p.png", "--layer", "3", "Turm.q3d"}), 2);
    EXPECT_EQ(Meldung(), "Die Lage 3 gibt es nicht: das Bauwerk hat 2 Lagen.");
    EXPECT_TRUE(u->bilder.geschrieben.empty());
}

// Exit status 1: a file could not be read or written, or a list has
// nothing to list. The message names the cause, nothing is written.
TEST_F(Lauf, RunsThatEndWithExitStatusOne) {
    Ausgabeumgebung leer;
    ASSERT_TRUE(BauwerkSpeichernUnter(Start(leer), "Leer.q3d"));
    struct Fall {
        std::vector<std::string> argumente;
        std::string meldung;
        std::string ausgabe;  // the file the run must not leave behind
    };
    const std::vector<Fall> faelle = {
        {{"--image", "a.png", "Fehlt.q3d"}, "Datei nicht gefunden (Datei Fehlt.q3d)", "a.png"},
        {{"--csv", "fehlt/a.csv", "Turm.q3d"}, "Ordner nicht gefunden (Datei fehlt/a.csv)", "fehlt"},
        {{"--stock", "v.vor", "Turm.q3d"}, "Für die Auflistung des Steineevorrats ist eine Materialvorgabe notwendig.",
         "v.vor"},
        {{"--stone-list", "l.txt", "Leer.q3d"}, "Es gibt keine gebauten Steine.", "l.txt"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::PrintToString(f.argumente));
        EXPECT_EQ(Ausfuehren(f.argumente), 1);
        ASSERT_EQ(u->meldungen.gezeigt.size(), 1u);
        EXPECT_EQ(Meldung(), f.meldung);
        EXPECT_TRUE(u->bilder.geschrieben.empty());
        EXPECT_TRUE(u->dokument.seiten.empty());
        EXPECT_FALSE(std::filesystem::exists(f.ausgabe));
    }
}

TEST_F(Lauf, StockIsWhatTheMenuWritesWithTheBoxesAskedFor) {
    ASSERT_EQ(Ausfuehren({"--boxes", "K6,2xK6A", "--stock", "v.vor", "Turm.q3d"}), 0);
    EXPECT_EQ(u->P->Material.KastenAnz[1], 1);
    EXPECT_EQ(u->P->Material.KastenAnz[2], 2);

    // The same building and boxes in the window, "Vorrat" from the menu.
    Ausgabeumgebung fenster;
    Programm& P = Start(fenster);
    ASSERT_TRUE(BauwerkLesen(P, "Turm.q3d"));
    KastenZaehlen(P, 1);
    KastenZaehlen(P, 2);
    KastenZaehlen(P, 2);
    VorratBerechnen(P);
    Vorrat1Click(P);
    const std::string menue = DateiBytes("Turm.vor");
    ASSERT_FALSE(menue.empty());
    EXPECT_EQ(DateiBytes("v.vor"), menue);
}

TEST_F(Lauf, SaveComesFirstAndTheOthersShowTheNewName) {
    ASSERT_EQ(Ausfuehren({"--instructions", "a.pdf", "--save", "Neu.q3d", "Turm.q3d"}), 0);
    EXPECT_EQ(u->P->Titel, "Neu");
    EXPECT_EQ(u->dokument.titel, "Neu");
    EXPECT_EQ(DateiBytes("Neu.q3d"), DateiBytes("Turm.q3d"));
}

TEST_F(Lauf, AttachedAtTheReferencePoint) {
    {
        Ausgabeumgebung teil;
        Programm& P = Start(teil);
        Setzen(P, "1", 0, 0, 0, 2);
        P.RefPkt = {0, 0, 0};
        P.RefPktGesetzt = true;
        ASSERT_TRUE(DateiErzeugen(P, "Teil.b3d") && BaugruppeSchreiben(P, "Teil.b3d"));
    }
    ASSERT_EQ(Ausfuehren({"--attach", "Teil.b3d", "--refpoint", "100,0,50", "--save", "Neu.q3d", "Turm.q3d"}), 0);
    Programm& P = *u->P;
    ASSERT_EQ(P.AnzSteine, 4);
    const Grenzen6 g = GrenzenBerechnen(P.Bauwerk[4].Stein.Ecken);
    EXPECT_DOUBLE_EQ(g.xMin, 100);
    EXPECT_DOUBLE_EQ(g.zMin, 50);
    EXPECT_EQ(P.Bauwerk[4].Stein.Farbe, 2);
    EXPECT_FALSE(P.RefPktGesetzt);  // the pictures show no reference mark
    EXPECT_NE(DateiBytes("Neu.q3d").find(" blau   125.0000"), std::string::npos);
}

// The picture's format goes to the port as the name's extension says; a
// format the port cannot write is a wrong call that writes nothing at all.
TEST_F(Lauf, PictureFormatsAndAFormatThePortLacks) {
    const std::pair<const char*, Bildformat> faelle[] = {
        {"a.png", Bildformat::Png}, {"a.JPG", Bildformat::Jpeg}, {"a.jpeg", Bildformat::Jpeg}, {"a.webp", Bildformat::Webp}};
    for (const auto& [name, format] : faelle) {
        ASSERT_EQ(Ausfuehren({"--image", name, "Turm.q3d"}), 0) << name;
        ASSERT_EQ(u->bilder.geschrieben.size(), 1u);
        EXPECT_EQ(u->bilder.geschrieben[0].format, format) << name;
        EXPECT_EQ(u->bilder.geschrieben[0].pfad, name);
    }
    u = std::make_unique<Ausgabeumgebung>();
    u->bilder.ohneWebp = true;
    const Aufrufoptionen o = KommandozeileLesen({"--save", "Neu.q3d", "--image", "a.webp", "Turm.q3d"});
    EXPECT_EQ(AusgabenSchreiben(*u->P, o), 2);
    EXPECT_EQ(Meldung(), "Das Bildformat WebP kann diese Qt-Installation nicht schreiben; dafür fehlt ihr ein Modul "
                         "(Debian-Paket qt6-image-formats-plugins).");
    EXPECT_TRUE(u->bilder.geschrieben.empty());
    EXPECT_FALSE(std::filesystem::exists("Neu.q3d"));  // refused before the first output
}

// --save to standard output writes the file there and leaves the building
// its name, which the other outputs show.
TEST_F(Lauf, SaveToStandardOutputKeepsTheName) {
    Standardausgabe aus;
    const int code = Ausfuehren({"--save", "-", "--instructions", "a.pdf", "Turm.q3d"});
    const std::string gesendet = aus.Text();
    ASSERT_EQ(code, 0);
    EXPECT_EQ(gesendet, DateiBytes("Turm.q3d"));
    EXPECT_EQ(u->P->Titel, "Turm");
    EXPECT_EQ(u->dokument.titel, "Turm");
    EXPECT_FALSE(std::filesystem::exists("-"));
}

// Each list to standard output is byte for byte the file it would write.
TEST_F(Lauf, ListsToStandardOutputAreTheirFiles) {
    for (const char* option : {"--stone-list", "--csv", "--csv-excel", "--stock"}) {
        SCOPED_TRACE(option);
        ASSERT_EQ(Ausfuehren({"--boxes", "K6", option, "liste", "Turm.q3d"}), 0);
        Standardausgabe aus;
        const int code = Ausfuehren({"--boxes", "K6", option, "-", "Turm.q3d"});
        const std::string gesendet = aus.Text();
        EXPECT_EQ(code, 0);
        EXPECT_FALSE(gesendet.empty());
        EXPECT_EQ(gesendet, DateiBytes("liste"));
        std::filesystem::remove("liste");
    }
}

}  // namespace
}  // namespace q3d::test
