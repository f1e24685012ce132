// Projection and scene construction of the building view and the preview.
#include <gtest/gtest.h>

#include <set>

#include "sicht_hilfe.h"

using namespace q3d;
using namespace q3d::test;

namespace {

// Image box of the current stone under the preview's matrix.
struct Bildbox {
    // All in pixels of the preview image.
    double breite, hoehe, mitteX, mitteY;
};
Bildbox VorschauBox(const Programm& P) {
    // The corner with the largest x, y and z is the top right of the image, because depth shifts
    // to the right and upwards; the opposite corner is the bottom left. These two bound the whole
    // stone. Image y grows downwards, hence p1.y - p0.y for the height.
    const Grenzen6 g = GrenzenBerechnen(P.Bauwerk[0].Stein.Ecken);
    const Punkt p0 = Trafo(P.Sicht.SzModel.Matrix, {g.xMax, g.yMax, g.zMax});
    const Punkt p1 = Trafo(P.Sicht.SzModel.Matrix, {g.xMin, g.yMin, g.zMin});
    return {p0.x - p1.x, p1.y - p0.y, (p0.x + p1.x) / 2, (p0.y + p1.y) / 2};
}

Punkt BauMitte(const Programm& P) {
    // Slot 1 starts the box without a look at its Zustand, so callers need at least one stone and
    // an undeleted first slot.
    Grenzen6 box = P.Bauwerk[1].Grenzen;
    for (int i = 2; i <= P.AnzSteine; ++i) {
        if (P.Bauwerk[static_cast<size_t>(i)].Zustand == Geloescht) continue;
        const Grenzen6& g = P.Bauwerk[static_cast<size_t>(i)].Grenzen;
        // The values follow the field order of Grenzen6, which is yMax, yMin, xMin, xMax, zMin,
        // zMax; sorting them by axis would mix up the bounds.
        box = {std::max(box.yMax, g.yMax), std::min(box.yMin, g.yMin), std::min(box.xMin, g.xMin),
               std::max(box.xMax, g.xMax), std::min(box.zMin, g.zMin), std::max(box.zMax, g.zMax)};
    }
    const Punkt p0 = Trafo(P.Sicht.SzBau.Matrix, {box.xMax, box.yMax, box.zMax});
    const Punkt p1 = Trafo(P.Sicht.SzBau.Matrix, {box.xMin, box.yMin, box.zMin});
    return {(p0.x + p1.x) / 2, (p0.y + p1.y) / 2, 0};
}

}  // namespace

TEST(Projektion, ObliqueFromFiftyDegreesHalfDepthAndScale) {
    SichtUmgebung s;
    const SichtZustand& v = s.P.Sicht;
    const Punkt o = Trafo(v.Projektion, {0, 0, 0});
    EXPECT_DOUBLE_EQ(o.x, 0);
    EXPECT_DOUBLE_EQ(o.y, 0);
    const Punkt p = Trafo(v.Projektion, {0, 0, 100});
    // A depth of 100 becomes 170 pixels, half of 100 * 3.4, at 50 degrees: 170 * cos 50 = 109.27
    // to the right and 170 * sin 50 = 130.23 upwards, negative because image y grows downwards.
    EXPECT_NEAR(p.x, 109.27, 0.005);
    EXPECT_NEAR(p.y, -130.23, 0.005);
    EXPECT_DOUBLE_EQ(p.z, 0);
    const Punkt x = Trafo(v.Projektion, {10, 20, 0});
    // Without depth the scale of 3.4 acts alone: 10 gives 34 and 20 gives -68.
    EXPECT_DOUBLE_EQ(x.x, 34);
    EXPECT_DOUBLE_EQ(x.y, -68);
    // Every point on a line along Blickrichtung has the same image.
    const Punkt weit = Trafo(v.Projektion, Skaliert(v.Blickrichtung, 250));
    EXPECT_NEAR(weit.x, 0, 1e-9);
    EXPECT_NEAR(weit.y, 0, 1e-9);
    EXPECT_NEAR(v.Blickrichtung.x, 0.287463, 1e-6);
    EXPECT_NEAR(v.Blickrichtung.y, 0.342585, 1e-6);
    EXPECT_NEAR(v.Blickrichtung.z, -0.894427, 1e-6);
    EXPECT_DOUBLE_EQ(v.LageplanSkala, 1.36);
    EXPECT_EQ(v.Raster.RasterSpalten, 70);
    EXPECT_EQ(v.Raster.RasterZeilen, 52);
    EXPECT_EQ(v.Raster.ZellKapazitaet, 549);
}

TEST(SteinInSzene, CubeShowsTopFrontAndRight) {
    SichtUmgebung s;
    s.P.Form1["B1"].BeiKlick(s.P);
    const Bfl& m = s.P.Sicht.SzModel;
    ASSERT_EQ(m.AnzFl, 3);
    // A set makes the test independent of the order in which the faces enter the scene. The
    // visible normals are those with a positive product with Blickrichtung, which points right, up
    // and towards the front.
    std::set<std::tuple<double, double, double>> normalen;
    for (int i = 0; i < 3; ++i) {
        const Area& a = m.Fl[static_cast<size_t>(i)];
        normalen.insert({a.Ebene[0], a.Ebene[1], a.Ebene[2]});
        EXPECT_EQ(a.AnzEcken, 4);
        EXPECT_EQ(a.SteinNr, 0);
        // The plane passes through every corner.
        for (const Punkt& w : a.Welt) EXPECT_NEAR(Skalar(Normale(a), w) + a.Ebene[3], 0, 1e-9);
        for (size_t j = 0; j < 4; ++j) {
            // Punkte are the Schirm corners rounded to whole pixels, and both lists keep the same
            // corner order.
            EXPECT_EQ(a.Punkte[j].x, RundeGeradeInt(a.Schirm[j].x));
            EXPECT_EQ(a.Punkte[j].y, RundeGeradeInt(a.Schirm[j].y));
        }
    }
    EXPECT_EQ(normalen, (std::set<std::tuple<double, double, double>>{{0, 1, 0}, {0, 0, -1}, {1, 0, 0}}));
}

TEST(SteinInSzene, FacesOffTheImageAreDroppedAndEdgeFacesClamped) {
    SichtUmgebung s;
    Programm& P = s.P;
    Setzen(P, "1", {0, 0, 0});
    // At half scale this lies 3400 pixels to the left, so the whole stone is off the image.
    Setzen(P, "1", {-2000, 0, 0});  // far to the left of Bau
    AnsichtSetzen(P);
    // Shift so that the first cube straddles the left edge of Bau.
    P.Sicht.SzBau.Matrix(0, 3) = 5;
    // The shift must be in the matrix before the rebuild, which projects with it. The front face
    // of the first cube then spans about -23 to 19 in x.
    BauNeuAufbauen(P);
    const Bfl& b = P.Sicht.SzBau;
    EXPECT_TRUE(FlaechenVon(b, 2).empty());
    ASSERT_EQ(FlaechenVon(b, 1).size(), 3u);
    const Area& vorne = b.Fl[static_cast<size_t>(FlaecheMitNormale(b, 1, {0, 0, -1}))];
    // Pixel corners keep their negative values; clamping applies to the raster cells alone.
    EXPECT_LT(vorne.Punkte[0].x < vorne.Punkte[1].x ? vorne.Punkte[0].x : vorne.Punkte[1].x, 0);
    EXPECT_EQ(vorne.Zellen[2], 0) << "first column clamped";
    for (int i = 0; i < b.AnzFl; ++i) {
        // Zellen holds first and last row, then first and last column, all inclusive.
        const auto& z = b.Fl[static_cast<size_t>(i)].Zellen;
        EXPECT_LE(z[0], z[1]);
        EXPECT_LE(z[2], z[3]);
        EXPECT_GE(z[0], 0);
        EXPECT_LT(z[3], P.Sicht.Raster.RasterSpalten);
    }
}

TEST(SteinInSzene, DeletedFirstSlotStillEmptiesTheRaster) {
    SichtUmgebung s;
    Programm& P = s.P;
    for (int i = 0; i < 4; ++i) Setzen(P, "1", {25.0 * i, 0, 0});
    AnsichtSetzen(P);
    BauNeuAufbauen(P);
    ASSERT_EQ(P.Sicht.SzBau.AnzFl, 12);
    // Slot 1 is the one that resets scene and raster. As a deleted stone it adds no faces, but the
    // reset must happen all the same, or the 12 faces of the rebuild would remain.
    P.Bauwerk[1].Zustand = Geloescht;
    // The placement path: slot 1 first, then the others one by one.
    for (int slot = 1; slot <= P.AnzSteine; ++slot) SteinInSzene(P, slot);
    const Bfl& b = P.Sicht.SzBau;
    EXPECT_EQ(b.AnzFl, 9);
    // A multiset, because a face is entered once in each cell of its range. Leftovers of the
    // rebuild would show up as surplus entries.
    std::multiset<int> imRaster;
    for (const auto& zelle : P.Sicht.Raster.Zellen)
        for (const Zellbelegung& e : zelle) imRaster.insert(e.Flaeche);
    std::multiset<int> erwartet;
    for (int i = 0; i < b.AnzFl; ++i) {
        const auto& z = b.Fl[static_cast<size_t>(i)].Zellen;
        // Rows 2 to 4 and columns 5 to 6, for example, make 3 * 2 = 6 entries.
        for (int n = 0; n < (z[1] - z[0] + 1) * (z[3] - z[2] + 1); ++n) erwartet.insert(i);
    }
    EXPECT_EQ(imRaster, erwartet);
    EXPECT_TRUE(FlaechenVon(b, 1).empty());
}

TEST(SteinInSzene, FullSceneRefusesFurtherFacesAndSaysSoOnce) {
    SichtUmgebung s;
    Programm& P = s.P;
    for (int i = 0; i < 3; ++i) Setzen(P, "1", {25.0 * i, 0, 0});
    AnsichtSetzen(P);
    // Three cubes offer nine faces, so the limit falls in the middle of the second cube and four
    // faces are refused, with a single message for all of them.
    P.Sicht.SzBau.Kapazitaet.Flaechen = 5;
    BauNeuAufbauen(P);
    EXPECT_EQ(P.Sicht.SzBau.AnzFl, 5);
    EXPECT_EQ(s.u.meldungen.gezeigt, std::vector<std::string>{SzeneVollMeldung});
    BauNeuAufbauen(P);
    EXPECT_EQ(s.u.meldungen.gezeigt.size(), 2u) << "once per rebuild";
}

TEST(BauNeuAufbauen, EmptyBuildingShowsWhiteImageAndTitle) {
    SichtUmgebung s;
    BauNeuAufbauen(s.P);
    EXPECT_EQ(s.P.Sicht.SzBau.AnzFl, 0);
    // The order counts: the white rectangle has to come before the title, or it would paint over
    // it.
    EXPECT_EQ(s.bau.aufrufe,
              (std::vector<std::string>{"Rechteck 0 0 1105 817", "TextAus 10 5 Bauwerk aus Quirlosteinen"}));
}

TEST(BauNeuAufbauen, WhileTheLayerPlanIsShownTheBuildingViewIsNotDrawn) {
    SichtUmgebung s;
    Setzen(s.P, "1", {0, 0, 0});
    AnsichtSetzen(s.P);
    s.P.Lagen.LageplanAktiv = true;
    BauNeuAufbauen(s.P);
    // The scene is still built in full, just not painted.
    EXPECT_EQ(s.P.Sicht.SzBau.AnzFl, 3);
    EXPECT_TRUE(s.bau.aufrufe.empty());
    EXPECT_FALSE(s.model.aufrufe.empty()) << "the preview captions are redrawn";
}

TEST(ModellZeigen, FitsTheStoneIntoThePreview) {
    // regel names the measure that limits the scale: Voll keeps the full 3.4, Breite and Hoehe
    // shrink the stone until that measure fills 95 percent of the image.
    struct Fall {
        const char* name;
        Punkt skala;  // applied to the stone's vertices
        enum { Voll, Breite, Hoehe } regel;
    };
    // At full scale a length of 100 takes 340 pixels, more than the 326 available. Where both
    // measures are too large, the one that exceeds its image side by the larger factor binds.
    const Fall faelle[] = {
        {"1", {1, 1, 1}, Fall::Voll},
        {"6", {1, 1, 1}, Fall::Breite},       // 100 mm long
        {"1", {1, 6, 1}, Fall::Hoehe},        // a pillar
        {"1", {6, 4, 1}, Fall::Breite},       // too wide and too tall, the width binds
        {"1", {4, 6, 1}, Fall::Hoehe},        // too wide and too tall, the height binds
        {"K10x7", {1, 1, 1}, Fall::Breite},   // base plates are both, too
        {"K16x12", {1, 1, 1}, Fall::Breite},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.name) + " " + std::to_string(f.skala.x) + "x" + std::to_string(f.skala.y));
        SichtUmgebung s;
        Programm& P = s.P;
        // The buttons of the base plates carry no K, so K10x7 is chosen with B10x7.
        P.Form1[std::string("B") + (f.name[0] == 'K' ? f.name + 1 : f.name)].BeiKlick(P);
        Matrix m = Einheit;
        m(0, 0) = f.skala.x;
        m(1, 1) = f.skala.y;
        m(2, 2) = f.skala.z;
        // The click has already shown the unscaled stone, so the vertices are stretched afterwards
        // and ModellZeigen is called again to fit the new size.
        TrafoListe(P.Bauwerk[0].Stein.Ecken, m, P.Bauwerk[0].Stein.Ecken);
        ModellZeigen(P);
        const Bildbox b = VorschauBox(P);
        const double massstab = P.Sicht.SzModel.Matrix(0, 0);
        switch (f.regel) {
            case Fall::Voll:
                EXPECT_DOUBLE_EQ(massstab, 3.4);
                break;
            case Fall::Breite:
                EXPECT_NEAR(b.breite, 0.95 * 326, 1e-9);
                EXPECT_LT(massstab, 3.4);
                break;
            case Fall::Hoehe:
                EXPECT_NEAR(b.hoehe, 0.95 * 309, 1e-9);
                EXPECT_LT(massstab, 3.4);
                break;
        }
        // Checked for all rules, since fitting one measure must not let the other run out of the
        // image.
        EXPECT_LE(b.breite, 326);
        EXPECT_LE(b.hoehe, 309);
        // Stones centred on the origin are centred in the image.
        EXPECT_NEAR(b.mitteX, 163, 1e-9);
        EXPECT_NEAR(b.mitteY, 154.5, 1e-9);
        EXPECT_EQ(P.Sicht.AktSzene, &P.Sicht.SzModel);
        EXPECT_EQ(P.Bauwerk[0].Stein.Farbe, P.AktFarbe);
    }
}

TEST(ModellZeigen, NoStoneChosenDrawsNothing) {
    SichtUmgebung s;
    ModellZeigen(s.P);
    // Not even the background is painted while slot 0 has no stone.
    EXPECT_TRUE(s.model.aufrufe.empty());
    EXPECT_EQ(s.P.Sicht.SzModel.AnzFl, 0);
}

TEST(ModellZeigen, ColourClickRecoloursTheCurrentStone) {
    SichtUmgebung s;
    s.P.Form1["B1"].BeiKlick(s.P);
    s.P.Form1["Bblau"].BeiKlick(s.P);
    EXPECT_EQ(s.P.Bauwerk[0].Stein.Farbe, 2);
    EXPECT_EQ(s.P.Sicht.SzModel.AnzFl, 3);
    const auto polygone = s.model.Nur(Zeichnung::Polygon);
    // The recording is not cleared between the clicks, so it holds three faces for each of the two
    // drawings, and the last polygon belongs to the second.
    ASSERT_EQ(polygone.size(), 6u);  // yellow, then blue
    EXPECT_GT(BlauVon(polygone.back().pinsel), RotVon(polygone.back().pinsel));
}

TEST(BauZentrieren, CentresTheBuildingsBoxAndIgnoresDeletedStones) {
    SichtUmgebung s;
    Programm& P = s.P;
    Setzen(P, "1", {0, 0, 0});
    Setzen(P, "6", {100, 25, 50});
    Setzen(P, "1", {-3000, 0, 0});
    P.Bauwerk[3].Zustand = Geloescht;
    // Hiding slot 3 through the count yields the matrix to expect; with the count restored, the
    // Zustand check alone has to keep the far stone out of the box.
    P.AnzSteine = 2;  // the box without the far stone
    AnsichtSetzen(P);
    const Matrix erwartet = P.Sicht.SzBau.Matrix;
    P.AnzSteine = 3;
    // Moves the view away first, so that a BauZentrieren that did nothing would be noticed.
    P.Sicht.SzBau.Matrix(0, 3) += 77;
    P.Sicht.SzBau.Matrix(1, 3) -= 33;
    BauZentrieren(P);
    const Punkt m = BauMitte(P);
    // Half of 1105 and of 817, the middle of the building image.
    EXPECT_NEAR(m.x, 552.5, 1e-9);
    EXPECT_NEAR(m.y, 408.5, 1e-9);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(P.Sicht.SzBau.Matrix.m[static_cast<size_t>(i)], erwartet.m[static_cast<size_t>(i)], 1e-9);
}

TEST(BauZentrieren, WithoutStonesTheMatrixStays) {
    SichtUmgebung s;
    // A value that centring would hardly produce; without stones there is no box to centre on.
    s.P.Sicht.SzBau.Matrix(0, 3) = 12;
    const Matrix vorher = s.P.Sicht.SzBau.Matrix;
    BauZentrieren(s.P);
    EXPECT_EQ(s.P.Sicht.SzBau.Matrix, vorher);
}

TEST(BauZoomen, ZoomAndBackRestoresTheScaleAndRecentres) {
    SichtUmgebung s;
    Programm& P = s.P;
    Setzen(P, "1", {0, 0, 0});
    Setzen(P, "4", {40, 0, 30});
    AnsichtSetzen(P);
    const Matrix vorher = P.Sicht.SzBau.Matrix;
    BauZoomen(P, 2.0);
    EXPECT_DOUBLE_EQ(P.Sicht.SzBau.Matrix(0, 0), 2 * vorher(0, 0));
    EXPECT_NEAR(BauMitte(P).x, 552.5, 1e-9);
    EXPECT_NEAR(BauMitte(P).y, 408.5, 1e-9);
    EXPECT_EQ(P.Sicht.SzBau.AnzFl, 6) << "the zoom rebuilds the scene";
    // The factor multiplies the current scale, so 2 and then 1/2 cancel out. Comparing all 16
    // entries also covers the shift, which is computed anew from the box each time.
    BauZoomen(P, 1 / 2.0);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(P.Sicht.SzBau.Matrix.m[static_cast<size_t>(i)], vorher.m[static_cast<size_t>(i)], 1e-9);
}
