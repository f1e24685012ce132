// Shading and drawing of the building view and the preview.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "material/vorrat.h"
#include "sicht_hilfe.h"

using namespace q3d;
using namespace q3d::test;

namespace {

using RGB = std::array<int, 3>;
// Widens the channels to int, so that expected colours can be written as plain number triples and
// a failed comparison prints numbers.
RGB Kanaele(Farbwert c) { return {RotVon(c), GruenVon(c), BlauVon(c)}; }

// The brush a face of the scene was filled with.
RGB FarbeVon(const AufzeichnendeLeinwand& bild, const Area& a) {
    // A face is recognised by its picture points alone and the first match wins. A canvas that
    // still holds an earlier picture of the same stone would therefore return the old brush, so
    // tests that draw repeatedly call Vergessen in between.
    for (const Zeichnung& z : bild.Nur(Zeichnung::Polygon))
        if (z.punkte == a.Punkte) return Kanaele(z.pinsel);
    // The failure is recorded without ending the test. The caller then goes on with {0, 0, 0}.
    ADD_FAILURE() << "face not drawn";
    return {};
}

// The order is that of the colour numbers 0 to 3, which also index the farben columns below.
const char* const Farbfelder[4] = {"Bgelb", "Brot", "Bblau", "Bschwarz"};

}  // namespace

TEST(FarbeBerechnen, TheThreeVisibleFacesOfACubeInEveryColour) {
    struct Fall {
        Punkt normale;
        std::array<RGB, 4> farben;  // gelb, rot, blau, schw
    };
    // In each colour the front is brightest, then the top, then the right side: the red channel of
    // yellow goes 231, 201, 170.
    const Fall faelle[] = {
        {{0, 1, 0}, {{{201, 187, 130}, {201, 105, 80}, {162, 162, 193}, {46, 46, 46}}}},
        {{0, 0, -1}, {{{231, 215, 149}, {231, 121, 92}, {192, 192, 227}, {54, 54, 54}}}},
        {{1, 0, 0}, {{{170, 158, 110}, {171, 89, 68}, {133, 133, 157}, {38, 38, 38}}}},
    };
    SichtUmgebung s;
    s.P.Form1["B1"].BeiKlick(s.P);
    for (int farbe = 0; farbe < 4; ++farbe) {
        // The cube's faces have the same points in every colour. Without forgetting the previous
        // picture, FarbeVon would find the first colour again.
        s.model.Vergessen();
        s.P.Form1[Farbfelder[farbe]].BeiKlick(s.P);
        const Bfl& m = s.P.Sicht.SzModel;
        for (const Fall& f : faelle) {
            // Slot 0 is the stone shown in the preview. A negative result means that no visible
            // face has this normal, so it is checked before it serves as an index.
            const int i = FlaecheMitNormale(m, 0, f.normale);
            ASSERT_GE(i, 0);
            EXPECT_EQ(FarbeVon(s.model, m.Fl[static_cast<size_t>(i)]), f.farben[static_cast<size_t>(farbe)])
                << Farbfelder[farbe] << " normal " << f.normale.x << "," << f.normale.y << "," << f.normale.z;
        }
    }
}

// Only the part above the dark value is halved. The yellow front has red 231 when unmarked and 102
// at its darkest, and 102 + (231 - 102) / 2 = 166.5 is drawn as 166. Slot 2 stays unmarked and
// keeps the full 231, so the mark must not spread to the neighbour.
TEST(FarbeBerechnen, AMarkedStoneIsDrawnAtHalfBrightness) {
    SichtUmgebung s;
    Setzen(s.P, "1", {0, 0, 0});
    Setzen(s.P, "1", {25, 0, 0});
    s.P.Bauwerk[1].Zustand = Markiert;
    AnsichtSetzen(s.P);
    BauNeuAufbauen(s.P);
    const Bfl& b = s.P.Sicht.SzBau;
    EXPECT_EQ(FarbeVon(s.bau, b.Fl[static_cast<size_t>(FlaecheMitNormale(b, 1, {0, 0, -1}))]), (RGB{166, 155, 108}));
    EXPECT_EQ(FarbeVon(s.bau, b.Fl[static_cast<size_t>(FlaecheMitNormale(b, 1, {0, 1, 0}))]), (RGB{151, 141, 98}));
    EXPECT_EQ(FarbeVon(s.bau, b.Fl[static_cast<size_t>(FlaecheMitNormale(b, 2, {0, 0, -1}))]), (RGB{231, 215, 149}));
}

// The result runs from dunkel to hell, channel by channel: the span between them is multiplied by
// the second argument and by one minus the third, then rounded and added to dunkel. With a second
// argument of 0 the third no longer matters, which the loop over w checks.
TEST(FarbeBerechnen, LimitsAndHalvesToEven) {
    const RGB hell[4] = {{255, 237, 165}, {255, 133, 101}, {215, 215, 255}, {60, 60, 60}};
    const RGB dunkel[4] = {{102, 95, 66}, {104, 54, 41}, {67, 67, 79}, {20, 20, 20}};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(Kanaele(FarbeBerechnen(c, 1, 0)), hell[c]);
        for (double w : {0.0, 0.3, 1.0}) EXPECT_EQ(Kanaele(FarbeBerechnen(c, 0, w)), dunkel[c]);
        EXPECT_EQ(Kanaele(FarbeBerechnen(c, 1, 1)), dunkel[c]) << "turned away from the light";
    }
    // 153 * 0.5 = 76.5 and 40 * 0.25 * 0.25 = 2.5 go to the even neighbour.
    EXPECT_EQ(Kanaele(FarbeBerechnen(0, 0.5, 0)), (RGB{178, 166, 116}));
    // 0.25 * (1 - 0.75) leaves a sixteenth of the span of 40, so 2.5 is rounded to 2 and added to
    // 20. In the yellow case above, blue shows the other direction: 99 * 0.5 = 49.5 goes up to 50,
    // giving 116.
    EXPECT_EQ(Kanaele(FarbeBerechnen(3, 0.25, 0.75)), (RGB{22, 22, 22}));
    EXPECT_EQ(FarbeBerechnen(1, 1, 0), Rgb(255, 133, 101));
    EXPECT_EQ(FarbeBerechnen(1, 1, 0) & 0xff, 255u) << "red in the lowest byte";
}

TEST(SzeneZeichnen, FacesFarBehindTheFrontGetTheDarkValuesWithoutWrapping) {
    SichtUmgebung s;
    Setzen(s.P, "1", {0, 0, 0}, 1);
    Setzen(s.P, "1", {100, 0, 1000}, 1);  // 1000 mm behind the front
    Setzen(s.P, "1", {200, 0, 2000}, 1);  // twice as far
    AnsichtSetzen(s.P, 0.2);
    BauNeuAufbauen(s.P);
    const Bfl& b = s.P.Sicht.SzBau;
    // Three visible faces for each cube. This also makes sure that the loop below has faces to
    // look at, since an empty list would pass unnoticed.
    ASSERT_EQ(b.AnzFl, 9);
    // At full depth only the dark red is left, so front, top and side all have the same colour
    // whatever their normal.
    for (int slot : {2, 3})
        for (int i : FlaechenVon(b, slot)) EXPECT_EQ(FarbeVon(s.bau, b.Fl[static_cast<size_t>(i)]), (RGB{104, 54, 41}));
}

TEST(SzeneZeichnen, AFaceTurnedStraightToTheLightGetsTheBrightValues) {
    SichtUmgebung s;
    // Two directions across the light (-2, 5, -10); the corners run so that
    // the face's normal points along it.
    const Punkt u{5, 2, 0}, v{20, -50, -29};
    // Both directions have a zero product with the light: -10 + 10 + 0 for u and -40 - 250 + 290
    // for v. Their cross product u x v is (-58, 145, -290), which is 29 times the light's
    // direction. Changing one component tilts the face and loses the exact bright values.
    Stn st;
    st.Name = "1";
    st.Ecken = {{0, 0, 0}, v, Summe(v, u), u};
    st.Flaechen = {{0, 1, 2, 3}};
    s.P.Bauwerk[0].Stein = st;
    ModellZeigen(s.P);
    ASSERT_EQ(s.P.Sicht.SzModel.AnzFl, 1);
    EXPECT_EQ(FarbeVon(s.model, s.P.Sicht.SzModel.Fl[0]), (RGB{255, 237, 165}));
}

// Without a code 3 the polygon call draws fill and outline together. As soon as one edge has code
// 3, the fill is made without a solid pen and the outline is walked separately: start at corner 0,
// then for edge i go to corner i + 1, with LinieZu normally and BewegeZu for code 3. The last edge
// leads back to corner 0. So {0, 3, 2, 3} draws the first and third edges and skips the other two.
TEST(FlaecheZeichnen, EdgeCodeThreeIsNotOutlined) {
    const std::vector<Bildpunkt> p = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
    struct Fall {
        Ex kanten;
        std::vector<std::string> aufrufe;
        bool fuellungSolide;
    };
    const Fall faelle[] = {
        {{0, 2, 0, 0}, {"Polygon 4: 10,10 30,10 30,30 10,30"}, true},
        {{3, 3, 3, 3},
         {"Polygon 4: 10,10 30,10 30,30 10,30", "BewegeZu 10 10", "BewegeZu 30 10", "BewegeZu 30 30", "BewegeZu 10 30",
          "BewegeZu 10 10"},
         false},
        {{0, 3, 2, 3},
         {"Polygon 4: 10,10 30,10 30,30 10,30", "BewegeZu 10 10", "LinieZu 30 10", "BewegeZu 30 30", "LinieZu 10 30",
          "BewegeZu 10 10"},
         false},
    };
    for (const Fall& f : faelle) {
        AufzeichnendeLeinwand bild(100, 100);
        FlaecheZeichnen(bild, p, f.kanten, Rgb(1, 2, 3));
        EXPECT_EQ(bild.aufrufe, f.aufrufe);
        ASSERT_EQ(bild.Nur(Zeichnung::Polygon).size(), 1u);
        EXPECT_EQ(bild.Nur(Zeichnung::Polygon)[0].solide, f.fuellungSolide);
        EXPECT_EQ(bild.Nur(Zeichnung::Polygon)[0].pinsel, Rgb(1, 2, 3));
        // The pen belongs to the canvas, not to the face. Left unsolid, it would carry over to
        // whatever is drawn next.
        EXPECT_TRUE(bild.solide) << "the pen is left solid";
        for (const Zeichnung& z : bild.Nur(Zeichnung::LinieZu)) EXPECT_TRUE(z.solide);
    }
}

TEST(SzeneZeichnen, ColumnStonesShowTheirSeams) {
    struct Fall {
        const char* name;
        int linien;
    };
    // The name decides, and it has to match as a whole: "181" has seams, "181a" does not.
    for (const Fall& f : {Fall{"181", 3}, Fall{"179", 3}, Fall{"202", 3}, Fall{"178", 1}, Fall{"203", 1},
                          Fall{"181a", 1}, Fall{"1", 1}}) {
        SCOPED_TRACE(f.name);
        SichtUmgebung s;
        Programm& P = s.P;
        P.Form1["B1"].BeiKlick(P);
        // A strip on the front of the cube whose left side lies on the left
        // seam line; only its right side is a drawn edge.
        const Matrix& m = P.Sicht.SzModel.Matrix;
        const double xl = Trafo(m, {-12.5, -12.5, -12.5}).x, xr = Trafo(m, {12.5, 12.5, 12.5}).x;
        // The seam is placed as a fraction of the cube's width in the picture, measured from the
        // front left corner to the back right one.
        const double saum = xl + 0.1025 * (xr - xl);
        // Solves the matrix's x row for the model x that lands on the seam at depth -12.5. The y
        // term is left out, so both upright sides of the strip are taken to be vertical in the
        // picture.
        const double x = (saum - m(0, 3) - m(0, 2) * -12.5) / m(0, 0);
        Stn st = P.Bauwerk[0].Stein;
        st.Name = f.name;
        // Number of the first appended corner. The cube's own corners stay in the list, although
        // no face uses them any more.
        const int e = static_cast<int>(st.Ecken.size());
        for (Punkt q : {Punkt{x, -12.5, -12.5}, {x + 5, -12.5, -12.5}, {x + 5, 12.5, -12.5}, {x, 12.5, -12.5}})
            st.Ecken.push_back(q);
        // An entry raised by 900 still names its corner, but gives code 3 to the edge that starts
        // there. Only the edge from e + 1 to e + 2, the right side, is left to be drawn.
        st.Flaechen = {{e + 900, e + 1, e + 2 + 900, e + 3 + 900}};
        P.Bauwerk[0].Stein = st;
        s.model.Vergessen();
        ModellZeigen(P);
        ASSERT_EQ(P.Sicht.SzModel.AnzFl, 1);
        EXPECT_EQ(s.model.Nur(Zeichnung::LinieZu).size(), static_cast<size_t>(f.linien));
        // On a stone with seams the lower and left edges change from 3 to 0 and the upper one
        // stays 3, which makes three lines instead of one.
        const Ex erwartet = f.linien == 3 ? Ex{0, 0, 3, 0} : Ex{3, 0, 3, 3};
        EXPECT_EQ(P.Sicht.SzModel.Fl[0].Kanten, erwartet);
    }
}

TEST(SzeneZeichnen, BuildingViewBackgroundFacesBackToFrontTitleAndMark) {
    SichtUmgebung s;
    Programm& P = s.P;
    Setzen(P, "1", {0, 0, 0});
    Setzen(P, "1", {0, 25, 0});
    AnsichtSetzen(P);
    P.RefPkt = {12.5, 37.5, -12.5};
    P.RefPktGesetzt = true;
    BauNeuAufbauen(P);
    const auto& z = s.bau.z;
    // Background, three faces for each of the two cubes, title and mark. The fixed indices 7 and 8
    // below rely on this count.
    ASSERT_EQ(z.size(), 1u + 6 + 1 + 1);
    EXPECT_EQ(z.front().art, Zeichnung::Rechteck);
    EXPECT_EQ(z.front().pinsel, Weiss);
    EXPECT_EQ(z.front().punkte, (std::vector<Bildpunkt>{{0, 0}, {1105, 817}}));
    const Bfl& b = P.Sicht.SzBau;
    // Folge begins with the frontmost face, so drawing runs through it backwards: the first
    // polygon is Folge[5], the last is Folge[0].
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(z[static_cast<size_t>(1 + k)].punkte, b.Fl[static_cast<size_t>(b.Folge[static_cast<size_t>(5 - k)].Flaeche)].Punkte);
    EXPECT_EQ(z[7].art, Zeichnung::Text);
    EXPECT_EQ(z[7].text, "Bauwerk aus Quirlosteinen");
    EXPECT_EQ(z[7].punkte[0], (Bildpunkt{10, 5}));
    EXPECT_EQ(z[7].schrift, 12);
    EXPECT_TRUE(z[7].fett);
    EXPECT_EQ(z[7].pinsel, Fensterfarbe);
    const Punkt r = Trafo(b.Matrix, P.RefPkt);
    const int rx = RundeGeradeInt(r.x), ry = RundeGeradeInt(r.y);
    EXPECT_EQ(z[8].art, Zeichnung::Ellipse);
    EXPECT_EQ(z[8].punkte, (std::vector<Bildpunkt>{{rx - 3, ry - 3}, {rx + 3, ry + 3}}));
    EXPECT_EQ(z[8].pinsel, Fensterfarbe) << "filled with the title's brush";
    EXPECT_TRUE(z[8].solide);
}

TEST(SzeneZeichnen, PreviewMarksTheReferenceVertex) {
    for (bool automatisch : {false, true}) {
        SichtUmgebung s;
        Programm& P = s.P;
        P.Form1["B1"].BeiKlick(P);
        P.RefEcke = 6;
        P.AutoRefEcke = automatisch;
        s.model.Vergessen();
        SzeneZeichnen(P, P.Sicht.SzModel);
        const auto ellipsen = s.model.Nur(Zeichnung::Ellipse);
        ASSERT_EQ(ellipsen.size(), 1u);
        const Punkt r = Trafo(P.Sicht.SzModel.Matrix, P.Bauwerk[0].Stein.Ecken[6]);
        EXPECT_EQ(ellipsen[0].punkte[0], (Bildpunkt{RundeGeradeInt(r.x) - 3, RundeGeradeInt(r.y) - 3}));
        const auto polygone = s.model.Nur(Zeichnung::Polygon);
        // A corner chosen automatically is marked in black. Otherwise no brush is set for the
        // mark, and it takes the one left by the last face drawn.
        EXPECT_EQ(ellipsen[0].pinsel, automatisch ? Schwarz : polygone.back().pinsel);
    }
}

TEST(TitelZeichnen, WithBoxesChosenTheSelectionFollowsTheTitle) {
    SichtUmgebung s;
    Programm& P = s.P;
    P.Titel = "Turm";
    TitelZeichnen(P);
    P.Material.KastenAnz[1] = 2;
    P.Material.VorgabeAktiv = 1;
    TitelZeichnen(P);
    const auto texte = s.bau.Nur(Zeichnung::Text);
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[0].text, "Turm");
    // With an empty selection text the next expectation would still hold for a bare pair of
    // brackets, so it is ruled out first.
    ASSERT_FALSE(VorgabeText(P).empty());
    EXPECT_EQ(texte[1].text, "Turm  (" + VorgabeText(P) + ")");
}

TEST(ModellText, NameCountsAndStock) {
    for (bool vorgabe : {false, true}) {
        SichtUmgebung s;
        Programm& P = s.P;
        P.Form1["B1"].BeiKlick(P);
        P.Form1["Brot"].BeiKlick(P);
        // Use is counted by stone and colour. Only the seven red ones belong to the stone and
        // colour now chosen.
        for (int i = 0; i < 7; ++i) VerbautPlus(P, 0, 1);
        VerbautPlus(P, 0, 0);  // another colour does not count
        P.Material.VorratTab[0][1] = 12;
        P.Material.VorgabeAktiv = vorgabe ? 1 : 0;
        s.model.Vergessen();
        ModellText(P);
        std::vector<std::string> erwartet = {"TextAus 310 2 1", "TextAus 5 2 Verbrauch:", "TextAus 73 2 7"};
        if (vorgabe) erwartet.insert(erwartet.end(), {"TextAus 5 15 Vorrat:", "TextAus 73 15 12"});
        // The complete list of calls is compared, so the stock lines must be absent, not merely
        // empty, when no selection is active.
        EXPECT_EQ(s.model.aufrufe, erwartet);
        const auto texte = s.model.Nur(Zeichnung::Text);
        EXPECT_EQ(texte[0].schrift, 16);
        for (size_t k = 1; k < texte.size(); ++k) EXPECT_EQ(texte[k].schrift, 10);
        for (const auto& t : texte) EXPECT_EQ(t.pinsel, Fensterfarbe);
    }
}

TEST(Fensterbilder, ActivationClearsBauThenModel) {
    Umgebung u;
    FormActivate(*u.P);
    EXPECT_EQ(u.bau.aufrufe, std::vector<std::string>{"Rechteck 0 0 1105 817"});
    EXPECT_EQ(u.model.aufrufe, std::vector<std::string>{"Rechteck 0 0 326 309"});
    // Each canvas records only its own calls, so the order of the two clearings shows only in the
    // scene that is current at the end.
    EXPECT_EQ(u.P->Sicht.AktSzene, &u.P->Sicht.SzModel);
}

TEST(Fensterbilder, ChoosingAStoneShowsItInThePreview) {
    SichtUmgebung s;
    s.P.Form1["B4"].BeiKlick(s.P);
    EXPECT_EQ(s.model.Nur(Zeichnung::Polygon).size(), 3u);
    const auto texte = s.model.Nur(Zeichnung::Text);
    ASSERT_GE(texte.size(), 3u);
    EXPECT_EQ(texte[0].text, "4");
    EXPECT_EQ(texte[1].text, "Verbrauch:");
}

TEST(Fensterbilder, DiscardingTheBuildingClearsBauAndKeepsThePreview) {
    SichtUmgebung s;
    Programm& P = s.P;
    P.Form1["B1"].BeiKlick(P);
    Setzen(P, "1", {0, 0, 0});
    VerbautPlus(P, 0, 0);
    AnsichtSetzen(P);
    BauNeuAufbauen(P);
    s.model.Vergessen();
    // Recorded after forgetting the earlier drawings, so that the list holds exactly one preview
    // to compare with.
    VorschauZeichnen(P);  // the preview as it stands, with its use figure 1
    const std::vector<std::string> vorschau = s.model.aufrufe;
    s.bau.Vergessen();
    s.model.Vergessen();
    // The answer to the question about discarding has to be ready before the call that asks it.
    s.u.meldungen.antworten = {true};
    BauwerkVerwerfen(P);
    EXPECT_EQ(s.bau.aufrufe, std::vector<std::string>{"Rechteck 0 0 1105 817"});
    // The preview is drawn anew: the same stone, and its use figure of 0 on
    // a clean ground, not over the 1 it showed.
    ASSERT_FALSE(vorschau.empty());
    std::vector<std::string> erwartet = vorschau;
    // No selection is active, so there are no stock lines and the use figure is the last call. The
    // check below confirms that the entry replaced here really was that figure.
    erwartet.back() = "TextAus 73 2 0";
    EXPECT_EQ(vorschau.back(), "TextAus 73 2 1");
    EXPECT_EQ(s.model.aufrufe, erwartet);
    EXPECT_EQ(P.Sicht.SzBau.AnzFl, 0);
}
