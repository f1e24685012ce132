// The photo: the scene's camera sees every point where the building view
// draws it, one mesh per stone type, the renderer's progress, and the run
// of the renderer from start to cancel, failure and the saved photo.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "ausgabe/foto.h"
#include "ausgabe/pov_export.h"
#include "files/bauwerk_datei.h"
#include "kommando/kommandozeile.h"
#include "lagen_hilfe.h"
#include "material/listenfenster.h"
#include "support/arbeitsordner.h"
#include "support/prozess_double.h"
#include "view/sicht.h"

namespace q3d::test {
namespace {

const std::string Beispiel = std::string(Q3D_QUELLEN) + "/docs/Gartenhaus.q3d";

// The pattern takes the first line made of exactly two spaces, the word and three numbers in angle
// brackets, so "up" cannot match inside a longer word. The word goes into the pattern unescaped
// and must hold no regex signs. If nothing matches, the test is marked failed but runs on with a
// zero vector.
Punkt VektorIn(const std::string& szene, const std::string& wort) {
    const std::regex r("\\n  " + wort + " <([^,]+), ([^,]+), ([^>]+)>");
    std::smatch m;
    if (!std::regex_search(szene, m, r)) {
        ADD_FAILURE() << "no " << wort;
        return {};
    }
    return {std::stod(m[1]), std::stod(m[2]), std::stod(m[3])};
}

// The search resumes one character after the last hit, so overlapping hits count too: "aa" is
// found twice in "aaa".
size_t Zaehlen(const std::string& text, const std::string& wort) {
    size_t n = 0;
    for (size_t i = text.find(wort); i != std::string::npos; i = text.find(wort, i + 1)) ++n;
    return n;
}

// The building view zoomed in and moved, then taken at another size: the
// camera must follow the view's matrix, whatever it is.
TEST(PovSzene, TheCameraSeesEveryCornerWhereTheViewDrawsIt) {
    Umgebung u;
    Programm& P = Start(u);
    ASSERT_TRUE(BauwerkLesen(P, Beispiel));
    BauZoomen(P, 1.7);
    // Column 3 holds the shift, so this moves the picture 37.25 pixels to the right. It has to
    // happen before AktuellerRahmen, so that frame and matrix describe the same view.
    P.Sicht.SzBau.Matrix(0, 3) += 37.25;
    // The two sizes differ in aspect ratio as well, 1105/817 being about 1.353 and 400/300 about
    // 1.333, so a camera with a fixed ratio would fail one of the passes.
    for (const auto& [breite, hoehe] : {std::pair{1105, 817}, std::pair{400, 300}}) {
        Fotorahmen r = AktuellerRahmen(P);
        r.Breite = breite;
        r.Hoehe = hoehe;
        const std::string szene = PovSzene(P, r, Fotoguete::Entwurf);
        const Punkt ort = VektorIn(szene, "location"), rechts = VektorIn(szene, "right"),
                    auf = VektorIn(szene, "up"), richtung = VektorIn(szene, "direction");
        // Starting from the identity leaves the shift column and the last row neutral, so the
        // inverse undoes just the three camera axes. The camera's place is taken off separately by
        // the difference below.
        Matrix A = Einheit;  // columns: right, up, direction
        for (int i = 0; i < 3; ++i) {
            A(i, 0) = i == 0 ? rechts.x : i == 1 ? rechts.y : rechts.z;
            A(i, 1) = i == 0 ? auf.x : i == 1 ? auf.y : auf.z;
            A(i, 2) = i == 0 ? richtung.x : i == 1 ? richtung.y : richtung.z;
        }
        const Matrix Ai = Inverse(A);
        // A start value far above the building, lowered to the smallest corner height by the loop.
        // The check after the loop needs it complete.
        double boden = 1e9;
        for (int s = 1; s <= P.AnzSteine; ++s)
            for (const Punkt& p : P.Bauwerk[static_cast<size_t>(s)].Stein.Ecken) {
                boden = std::min(boden, p.y);
                // p = ort + x0 right + y0 up + t direction; POV-Ray's pixel
                // (i, j) samples x0 = (i + 0.5) / B - 0.5, y0 = 0.5 - (j + 0.5) / H.
                const Punkt k = Trafo(Ai, Differenz(p, ort));
                const Punkt bild = Trafo(P.Sicht.SzBau.Matrix, p);
                // Solving the sampling formula for i + 0.5 gives B * (x0 + 0.5), so the matrix
                // must yield pixel centres. With width 1105, k.x = -0.5 is the left edge at 0 and
                // k.x = 0 the middle at 552.5. In the next line the sign turns, because picture
                // rows count downwards while the camera's up points upwards.
                ASSERT_NEAR(breite * (k.x + 0.5), bild.x, 1e-6);
                ASSERT_NEAR(hoehe * (0.5 - k.y), bild.y, 1e-6);
                ASSERT_GT(k.z, 0) << "the stone lies behind the camera";
            }
        // Every ray starts above the ground, so the ground fills the picture.
        for (const double x0 : {-0.5, 0.5})
            for (const double y0 : {-0.5, 0.5})
                EXPECT_GT(ort.y + x0 * rechts.y + y0 * auf.y, boden) << breite;
        // Height changes linearly across the picture, so testing its four corners covers each
        // start point between them. Only with a falling direction do rays that start above the
        // ground also reach it.
        EXPECT_LT(richtung.y, 0) << "the camera looks down on the building";
    }
}

TEST(PovSzene, OneMeshPerStoneTypeAndOneObjectPerStone) {
    Umgebung u;
    Programm& P = Start(u);
    ASSERT_TRUE(BauwerkLesen(P, Beispiel));
    // A deleted stone keeps its place in the array and still counts in AnzSteine. The loop below
    // therefore has to skip it by its state, and the scene must leave it out in the same way.
    P.Bauwerk[3].Zustand = Geloescht;
    std::set<int> typen;
    std::set<int> farben;
    int steine = 0;
    for (int s = 1; s <= P.AnzSteine; ++s) {
        const SBw& b = P.Bauwerk[static_cast<size_t>(s)];
        if (b.Zustand == Geloescht) continue;
        // Sets keep each value once, so their sizes are the numbers of meshes and colours the
        // scene should declare, however many stones share them.
        typen.insert(KatalogIndex(b.Stein.Name));
        farben.insert(b.Stein.Farbe);
        ++steine;
    }
    const std::string szene = PovSzene(P, AktuellerRahmen(P), Fotoguete::Normal);
    EXPECT_EQ(Zaehlen(szene, "mesh2 {"), typen.size());
    // The leading line break counts only objects that open a line, one for each stone still
    // standing.
    EXPECT_EQ(Zaehlen(szene, "\nobject { Stein_"), static_cast<size_t>(steine));
    EXPECT_EQ(Zaehlen(szene, "#declare Farbe_"), farben.size());
    EXPECT_EQ(Zaehlen(szene, "area_light"), 1u);
    EXPECT_EQ(Zaehlen(szene, "plane { y, "), 1u);
    // The numbers keep their point under a German locale.
    EXPECT_EQ(szene.find("0,5"), std::string::npos);
}

TEST(PovSzene, TheRenderersProgressIsItsLastPercentage) {
    // No percentage at all is nullopt, which differs from a real 0. The carriage return separates
    // reports, and a last report cut off before its percentage leaves the one before it valid,
    // here 37.
    const std::vector<std::pair<std::string, std::optional<int>>> faelle = {
        {"", std::nullopt},
        {"Parser Statistics\n", std::nullopt},
        {"Rendered 1024 of 120000 pixels (0%)", 0},
        {"Rendered 1024 of 120000 pixels (0%)\rRendered 44400 of 120000 pixels (37%)", 37},
        {"Rendered 44400 of 120000 pixels (37%)\rRendered 46000 of 120000 pix", 37},
        {"Rendered 120000 of 120000 pixels (100%)\n", 100},
    };
    for (const auto& [text, erwartet] : faelle) EXPECT_EQ(PovFortschritt(text), erwartet) << text;
}

// The program keeps a pointer to the prozesse member, so a fixture must stay where it was built
// and not be copied or moved.
struct FotoUmgebung {
    Umgebung u;
    ProzesseDouble prozesse;
    Programm* P = nullptr;
    FotoUmgebung() {
        P = &Start(u);
        P->io.prozesse = &prozesse;
        // A fatal ASSERT returns from its function without a value and cannot stand in a
        // constructor, hence EXPECT.
        EXPECT_TRUE(BauwerkLesen(*P, Beispiel));
    }
    bool BoxSichtbar() { return P->Form1[Elementname::FotoBox].Sichtbar; }
    std::string Text() { return P->Form1[Elementname::FotoText].Text; }
};

TEST(Foto, WithoutPovrayTheMessageNamesThePackage) {
    FotoUmgebung f;
    // The double's vorhanden has no entry for povray here, so the search for the renderer comes up
    // empty.
    FotoRendern1Click(*f.P);
    ASSERT_EQ(f.u.meldungen.fehler, std::vector<std::string>{PovrayFehltText});
    EXPECT_NE(std::string(PovrayFehltText).find("„povray“"), std::string::npos);
    EXPECT_EQ(f.prozesse.gestartet, 0);
    EXPECT_FALSE(f.P->Foto.Laeuft());
    EXPECT_FALSE(f.BoxSichtbar());
    // No renderer port at all: the same.
    f.P->io.prozesse = nullptr;
    EXPECT_FALSE(FotoSchreiben(*f.P, "foto.png", Fotoguete::Entwurf));
    // One error from the click and one from FotoSchreiben, which reports the missing renderer
    // through the same messages besides returning false.
    EXPECT_EQ(f.u.meldungen.fehler.size(), 2u);
}

TEST(Foto, NoPhotoOfABuildingWithoutStones) {
    FotoUmgebung f;
    // The renderer is present, so the refusal below can only come from the empty building.
    f.prozesse.vorhanden["povray"] = "/usr/bin/povray";
    for (int s = 1; s <= f.P->AnzSteine; ++s) f.P->Bauwerk[static_cast<size_t>(s)].Zustand = Geloescht;
    FotoRendern1Click(*f.P);
    EXPECT_EQ(f.u.meldungen.gezeigt, std::vector<std::string>{KeineGebautenSteine});
    EXPECT_EQ(f.prozesse.gestartet, 0);
    EXPECT_FALSE(f.BoxSichtbar());
}

TEST(Foto, ProgressShowsAndCancelLeavesNothing) {
    // Relative file names end up in this folder, so finding it empty at the end shows that the
    // cancelled run left no file behind.
    Arbeitsordner arbeit;
    FotoUmgebung f;
    f.prozesse.vorhanden["povray"] = "/usr/bin/povray";
    FotoRendern1Click(*f.P);
    ASSERT_EQ(f.prozesse.gestartet, 1);
    EXPECT_EQ(f.prozesse.programm, "/usr/bin/povray");
    // The file names are relative because the renderer works inside its own folder. +FN asks for
    // PNG and -D turns off the preview window.
    for (const char* a : {"+Iszene.pov", "+Ofoto.png", "+W1105", "+H817", "+FN", "-D"})
        EXPECT_NE(std::find(f.prozesse.argumente.begin(), f.prozesse.argumente.end(), a), f.prozesse.argumente.end())
            << a;
    // A copy of the path, still needed after the run to check that the folder is gone.
    const std::string ordner = f.prozesse.ordner;
    EXPECT_TRUE(std::filesystem::is_regular_file(ordner + "/szene.pov"));
    EXPECT_TRUE(f.BoxSichtbar());
    EXPECT_EQ(f.Text(), "Foto wird gerechnet … 0 %");
    // The menu's quality first gathers the sky's light: the renderer counts
    // to 100 % twice, the box once over both, never back.
    f.prozesse.Drucken("Rendered 1024 of 120000 pixels (0%)\rRendered 44400 of 1200");
    f.prozesse.Drucken("00 pixels (37%)\r");
    EXPECT_EQ(f.Text(), "Foto wird gerechnet … 18 %");
    // 35 is lower than the 37 before it, yet must not pass for the start of the second count. The
    // text therefore stays in the lower half, with 99 / 2 = 49.
    f.prozesse.Drucken("Rendered 1 of 1 pixels (35%)\rRendered 1 of 1 pixels (99%)\r");
    EXPECT_EQ(f.Text(), "Foto wird gerechnet … 49 %");
    // Falling from 99 to 0 starts the second pass, which adds 50: 50 + 0 / 2 = 50, and later 50 +
    // 50 / 2 = 75.
    f.prozesse.Drucken("Rendered 1 of 1 pixels (0%)\r");
    EXPECT_EQ(f.Text(), "Foto wird gerechnet … 50 %");
    f.prozesse.Drucken("Rendered 1 of 1 pixels (50%)\r");
    EXPECT_EQ(f.Text(), "Foto wird gerechnet … 75 %");
    // One photo at a time.
    FotoRendern1Click(*f.P);
    EXPECT_EQ(f.prozesse.gestartet, 1);
    EXPECT_EQ(f.u.meldungen.gezeigt, std::vector<std::string>{FotoLaeuftText});

    // Calling the button's own handler also tests that the form connects it to the cancelling.
    f.P->Form1[Elementname::FotoAbbrechen].BeiKlick(*f.P);
    EXPECT_EQ(f.prozesse.abgebrochen, 1);
    EXPECT_FALSE(f.prozesse.laeuft);
    EXPECT_FALSE(std::filesystem::exists(ordner));
    EXPECT_FALSE(f.BoxSichtbar());
    EXPECT_TRUE(f.u.formulare.fotos.empty());
    EXPECT_TRUE(std::filesystem::is_empty(arbeit.Pfad()));
}

TEST(Foto, TheFinishedPhotoIsShownAndSavedAsItCame) {
    Arbeitsordner arbeit;
    FotoUmgebung f;
    f.prozesse.vorhanden["povray"] = "/usr/bin/povray";
    FotoRendern1Click(*f.P);
    const std::string ordner = f.prozesse.ordner;
    // Eight signature bytes and sixteen of text make 24. The signature holds both a CR LF pair and
    // a lone LF, so a conversion of line ends anywhere on the way would change the bytes.
    const std::string png("\x89PNG\r\n\x1a\n so tut ein Foto", 24);
    // The double draws nothing, so the test puts the picture where the renderer would. The
    // temporary stream closes at the end of this statement, so the file is complete before Enden
    // reports success.
    std::ofstream(ordner + "/foto.png", std::ios::binary) << png;
    f.prozesse.Enden(0);
    ASSERT_EQ(f.u.formulare.fotos, std::vector<std::string>{png});
    EXPECT_FALSE(std::filesystem::exists(ordner));
    EXPECT_FALSE(f.BoxSichtbar());
    EXPECT_TRUE(f.u.meldungen.gezeigt.empty());

    // The answer must be queued before the click asks for it. The renderer's folder is already
    // gone by now, so saving has to work from the bytes kept in memory.
    f.u.dateiwahl.antworten.push_back("Mein Foto.png");
    FotoSpeichernClick(*f.P);
    ASSERT_EQ(f.u.dateiwahl.gefragt.size(), 1u);
    EXPECT_EQ(f.u.dateiwahl.gefragt[0].Erweiterung, "png");
    std::ifstream gelesen(arbeit.Pfad() / "Mein Foto.png", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(gelesen), {}), png);
}

TEST(Foto, AFailedRenderSaysWhatTheRendererSaid) {
    FotoUmgebung f;
    f.prozesse.vorhanden["povray"] = "/usr/bin/povray";
    FotoRendern1Click(*f.P);
    f.prozesse.Drucken("Parsing...\nFile 'szene.pov' line 3: Parse Error: Expected 'object', } found instead\n");
    // An exit code other than 0 means failure, and the error must then quote the output printed
    // before it.
    f.prozesse.Enden(1);
    ASSERT_EQ(f.u.meldungen.fehler.size(), 1u);
    EXPECT_NE(f.u.meldungen.fehler[0].find("POV-Ray hat kein Foto gerechnet"), std::string::npos);
    EXPECT_NE(f.u.meldungen.fehler[0].find("Parse Error: Expected 'object'"), std::string::npos);
    EXPECT_TRUE(f.u.formulare.fotos.empty());
    EXPECT_FALSE(f.P->Foto.Laeuft());
}

TEST(Foto, TheCommandLineWaitsAndWritesThePhoto) {
    Arbeitsordner arbeit;
    FotoUmgebung f;
    f.prozesse.vorhanden["povray"] = "/usr/bin/povray";
    // FotoSchreiben returns only when the run is over, so the renderer's part is played from
    // inside the wait: first the file, then the successful end.
    f.prozesse.beimWarten = [](ProzesseDouble& p) {
        std::ofstream(p.ordner + "/foto.png", std::ios::binary) << "PNG";
        p.Enden(0);
    };
    // Blanks and umlauts test the target name, while the renderer still writes plain foto.png in
    // its own folder.
    ASSERT_TRUE(FotoSchreiben(*f.P, "Häuschen im Grünen.png", Fotoguete::Hoch));
    EXPECT_NE(std::find(f.prozesse.argumente.begin(), f.prozesse.argumente.end(), "+R3"), f.prozesse.argumente.end());
    std::ifstream gelesen(arbeit.Pfad() / "Häuschen im Grünen.png", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(gelesen), {}), "PNG");
}

TEST(Foto, CommandLineOptions) {
    // For a rejected call guete and breite are mere fillers, since the loop skips them.
    struct Fall {
        std::vector<std::string> argumente;
        bool richtig;
        Fotoguete guete;
        int breite;
    };
    // Accepted are both spellings of a quality, and BauBreite stands in when no width is given.
    // Rejected are a .jpg target, an unknown quality, a quality combined with --image, and a call
    // without a building file.
    const std::vector<Fall> faelle = {
        {{"--render", "a.png", "h.q3d"}, true, Fotoguete::Normal, BauBreite},
        {{"--render", "a.png", "--quality", "entwurf", "--width", "300", "h.q3d"}, true, Fotoguete::Entwurf, 300},
        {{"--export-pov", "s.pov", "--quality=hoch", "h.q3d"}, true, Fotoguete::Hoch, BauBreite},
        {{"--render", "a.jpg", "h.q3d"}, false, Fotoguete::Normal, 0},
        {{"--render", "a.png", "--quality", "fein", "h.q3d"}, false, Fotoguete::Normal, 0},
        {{"--image", "a.png", "--quality", "hoch", "h.q3d"}, false, Fotoguete::Normal, 0},
        {{"--render", "a.png"}, false, Fotoguete::Normal, 0},
    };
    for (const Fall& c : faelle) {
        const Aufrufoptionen o = KommandozeileLesen(c.argumente);
        EXPECT_EQ(o.Art == Startart::Ausgeben, c.richtig) << c.argumente[0] << " " << c.argumente[1] << " " << o.Fehler;
        if (!c.richtig) continue;
        EXPECT_EQ(o.Guete, c.guete);
        EXPECT_EQ(o.Breite, c.breite);
    }
}

}  // namespace
}  // namespace q3d::test
