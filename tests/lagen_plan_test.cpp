/*
 * Checks the plan of one layer seen from above: which stones it takes, how it paints and names
 * them, and how the mouse and keys work on it. LageplanZeigen fills the lists LpSteine,
 * LpFlaechen, LpFolge and LpTexte for AktuelleLage and draws them on a recording canvas; the tests
 * compare both the lists and the recorded calls. Picking and clicking rely on those lists, so a
 * plan has to be shown before the mouse is used on it. Holding the mouse is played by calling
 * Timer1Timer between press and release.
 */
#include "lagen_hilfe.h"

#include "fenster/interaktion.h"
#include "material/vorrat.h"

using namespace q3d;
using namespace q3d::test;

namespace {

// The names as the plan writes them (the black text over its white rim),
// with the pixel of their middle.
struct Name {
    std::string text;
    int x, y;
    friend bool operator==(const Name&, const Name&) = default;
};

std::vector<Name> Namen(LeinwandDouble& c) {
    // TextBreite and TextHoehe measure with the canvas's current size, so it must be set before
    // the middles are worked out.
    c.schriftGroesse = 7;  // the metrics of the labels' font
    std::vector<Name> n;
    for (const auto& t : c.texte)
        if (t.groesse == 7 && t.farbe == Schwarz) {
            EXPECT_FALSE(t.deckend) << t.text;
            n.push_back({t.text, t.x + c.TextBreite(t.text) / 2, t.y + c.TextHoehe(t.text) / 2});
        }
    return n;
}

std::vector<std::string> Texte(const std::vector<Name>& n) {
    std::vector<std::string> t;
    for (const Name& x : n) t.push_back(x.text);
    return t;
}

std::vector<int> Slots(const Programm& P) {
    std::vector<int> s;
    // Packs slot and ownership into one number: 21 is stone 2 belonging to the layer, 10 is stone
    // 1 merely reaching into it from below.
    for (const LpStein& st : P.Lagen.LpSteine) s.push_back(st.Slot * 10 + st.EigeneLage);
    return s;
}

// Shows layer k afresh on an empty record of the canvas.
void Zeigen(Umgebung& u, int k) {
    // The records would otherwise grow from one showing to the next, and the tests compare them by
    // index and by size.
    u.lageplan.aufrufe.clear();
    u.lageplan.texte.clear();
    u.lageplan.polygonFarben.clear();
    u.P->Lagen.AktuelleLage = k;
    LageplanZeigen(*u.P);
}

// A stone of one sloped face rising from y0 to y0 + 10 towards the back.
int Rampe(Programm& P, double x, double y0, double z) {
    // Built by hand, since a single sloped face makes the slices easy to count. The height rises
    // 10 over a depth of 20, so y = y0 + half the way back.
    Stn s;
    s.Name = "R";
    s.Farbe = 1;
    s.Ecken = {{x, y0, z}, {x + 20, y0, z}, {x + 20, y0 + 10, z + 20}, {x, y0 + 10, z + 20}};
    s.Flaechen = {{0, 1, 2, 3}};
    EXPECT_TRUE(SteinAnfuegen(P, s));
    SBw& neu = P.Bauwerk[static_cast<size_t>(P.AnzSteine)];
    // Set here as in Setzen, because the layers and the plan go by the stone's bounds.
    neu.Grenzen = GrenzenBerechnen(neu.Stein.Ecken);
    return P.AnzSteine;
}

}  // namespace

TEST(LagenPlan, TakesTheStonesOfTheLayerAndThoseReachingUpIntoIt) {
    Umgebung u;
    Programm& P = Start(u);
    Setzen(P, "1", 0, 0, 0);      // 1: layer 1, its top flush with layer 2
    Setzen(P, "1", 0, 25, 0);     // 2: layer 2
    Setzen(P, "84", 30, 0, 0);    // 3: a plate of layer 1, below layer 2
    Setzen(P, "35", 60, 0, 0);    // 4: 50 high, reaching through layer 2
    Setzen(P, "1", 90, 50, 0);    // 5: bottom on layer 3's lower height
    BauNeuAufbauen(P);
    LageneinteilungErneuern(P);
    ASSERT_EQ(Hoehen(P), (std::vector<double>{0, 25, 50}));

    Zeigen(u, 2);
    // A top flush with the layer's lower height still counts as reaching in, so stone 1 is there;
    // the plate ends far below, and stone 5 starts at the next layer's height.
    EXPECT_EQ(Slots(P), (std::vector<int>{10, 21, 40}));
    // Stones 1 and 4 are drawn but not named: a name is written in the stone's own layer.
    EXPECT_EQ(Texte(Namen(u.lageplan)), std::vector<std::string>{"1"});

    // Drawn by ascending top: the flush top of stone 1 white, the tops at 50
    // shaded by their height above the layer.
    ASSERT_EQ(P.Lagen.LpFolge.size(), 3u);
    ASSERT_EQ(u.lageplan.polygonFarben.size(), 3u);
    EXPECT_EQ(P.Lagen.LpFlaechen[static_cast<size_t>(P.Lagen.LpFolge[0])].Slot, 1);
    EXPECT_EQ(u.lageplan.polygonFarben[0], Weiss);
    // The tops at 50 are 25 above the layer, which gives a shade of 0.46875.
    const double k = 25.0 * 15 / 800;
    EXPECT_EQ(u.lageplan.polygonFarben[1], FarbeBerechnen(0, 1.0, k));
    EXPECT_EQ(u.lageplan.polygonFarben[2], FarbeBerechnen(0, 1.0, k));

    // Stone 5 belongs to layer 3 only.
    Zeigen(u, 1);
    EXPECT_EQ(Slots(P), (std::vector<int>{11, 31, 41}));
    Zeigen(u, 3);
    // Stones 2 and 4 both end at exactly 50 and so show as the ground under stone 5.
    EXPECT_EQ(Slots(P), (std::vector<int>{20, 40, 51}));
}

// The top layer of a tower taller than a metre: its stones are its own,
// named in its plan, as in every layer below it.
TEST(LagenPlan, TheTopLayerOfATallBuildingHoldsItsStones) {
    Umgebung u;
    Programm& P = Start(u);
    // Bottoms from 0 to 1175 mm in steps of 25, one layer for each cube; the next stone stands
    // beside the top one at the same height.
    for (int k = 0; k < 48; ++k) Setzen(P, "1", 0, 25.0 * k, 0);
    Setzen(P, "1", 30, 25.0 * 47, 0);
    BauNeuAufbauen(P);
    LageneinteilungErneuern(P);
    ASSERT_EQ(P.Lagen.Lagenzahl - 1, 48);
    ASSERT_GT(P.Lagen.Lagentabelle[47].Hoehe, 1000);

    Zeigen(u, 48);
    EXPECT_EQ(Slots(P), (std::vector<int>{470, 481, 491})) << "the cube below and the two on top";
    EXPECT_EQ(Texte(Namen(u.lageplan)), (std::vector<std::string>{"1", "1"}));
}

TEST(LagenPlan, MarkedStonesAreShadedAtHalfRange) {
    Umgebung u;
    Programm& P = Start(u);
    Wuerfel(P, {0});
    P.Bauwerk[1].Zustand = Markiert;
    Zeigen(u, 1);
    ASSERT_EQ(u.lageplan.polygonFarben.size(), 1u);
    // The mark changes the second factor from 1.0 to 0.5; colour and height shade stay as for an
    // unmarked stone.
    EXPECT_EQ(u.lageplan.polygonFarben[0], FarbeBerechnen(0, 0.5, 25.0 * 15 / 800));
}

// The top layer has no upper bound: a stone a metre above the base is in it.
TEST(LagenPlan, TheTopLayerHasNoUpperBound) {
    Umgebung u;
    Programm& P = Start(u);
    Setzen(P, "1", 0, 0, 0);
    Setzen(P, "1", 30, 999, 0);
    Setzen(P, "1", 60, 1000, 0);
    BauNeuAufbauen(P);
    // Written by hand instead of renewing the division, which would give the stones at 999 and
    // 1000 a layer of their own.
    P.Lagen.Lagenzahl = 2;  // one layer from 0
    Zeigen(u, 1);
    EXPECT_EQ(Slots(P), (std::vector<int>{11, 21, 31}));
}

TEST(LagenPlan, SlopedFacesAreDrawnInSlicesAndWhiteBelowTheLayer) {
    Umgebung u;
    Programm& P = Start(u);
    Setzen(P, "1", 100, 0, 0);
    Rampe(P, 0, 0, 0);
    Setzen(P, "1", 100, 5, 100);
    BauNeuAufbauen(P);
    LageneinteilungErneuern(P);
    // The ramp starts at 0 and so belongs to layer 1; it appears in layer 2 because it rises
    // through 5 to 10.
    ASSERT_EQ(Hoehen(P), (std::vector<double>{0, 5}));

    Zeigen(u, 2);
    ASSERT_EQ(P.Lagen.LpSteine.size(), 3u);
    // The ramp (0 to 10) in the whole and cut at 3.125, 6.25 and 9.375: the
    // parts below the layer's 5 mm white, the others shaded by height.
    const auto& farben = u.lageplan.polygonFarben;
    // Four fills for the ramp, then one for each cube's flat top. The ramp comes first because its
    // top at 10 is the lowest.
    ASSERT_EQ(farben.size(), 4u + 2u);
    EXPECT_EQ(farben[0], Weiss);
    EXPECT_EQ(farben[1], Weiss);
    // A slice takes its shade from the height of its cut, here 1.25 above the layer, and paints
    // over the lower slices from there upwards.
    EXPECT_EQ(farben[2], FarbeBerechnen(1, 1.0, (6.25 - 5) * 15 / 800));
    EXPECT_EQ(farben[3], FarbeBerechnen(1, 1.0, (9.375 - 5) * 15 / 800));

    // The slice at 6.25 keeps the part behind z = 12.5, and its edge along the
    // cut is not drawn: filled without a pen, then three edges drawn.
    const Punkt x1{20, 6.25, 12.5}, x2{0, 6.25, 12.5};
    const Bildpunkt a = LpBildpunkt(P, x1), b = LpBildpunkt(P, {20, 10, 20}), c = LpBildpunkt(P, {0, 10, 20}),
                    d = LpBildpunkt(P, x2);
    auto text = [](const Bildpunkt& p) { return std::to_string(p.x) + "," + std::to_string(p.y); };
    const std::string polygon = "Polygon 4: " + text(a) + " " + text(b) + " " + text(c) + " " + text(d);
    const auto& z = u.lageplan.aufrufe;
    const auto i = std::find(z.begin(), z.end(), polygon);
    ASSERT_NE(i, z.end()) << polygon;
    // The five calls after the fill. The last one moves to a where a closed outline would draw the
    // line from d to a, which is the cut.
    const std::vector<std::string> kanten(i + 1, i + 6);
    EXPECT_EQ(kanten, (std::vector<std::string>{"BewegeZu " + std::to_string(a.x) + " " + std::to_string(a.y),
                                                "LinieZu " + std::to_string(b.x) + " " + std::to_string(b.y),
                                                "LinieZu " + std::to_string(c.x) + " " + std::to_string(c.y),
                                                "LinieZu " + std::to_string(d.x) + " " + std::to_string(d.y),
                                                "BewegeZu " + std::to_string(a.x) + " " + std::to_string(a.y)}));
}

TEST(LagenPlan, EqualNamesOnOnePixelBecomeOneCountedLabel) {
    struct Fall {
        const char* stein;
        int anzahl;
        const char* text;
    };
    // Two equal names get a D, more get their number and an x. The result is cut to five
    // characters, so DK10x7 becomes DK10x and 3xK10x7 becomes 3xK10.
    for (const Fall& f : {Fall{"1", 1, "1"}, Fall{"1", 2, "D1"}, Fall{"1", 3, "3x1"}, Fall{"1", 4, "4x1"},
                          Fall{"K10x7", 2, "DK10x"}, Fall{"K10x7", 3, "3xK10"}}) {
        Umgebung u;
        Programm& P = Start(u);
        for (int i = 0; i < f.anzahl; ++i) Setzen(P, f.stein, 0, 0, 0);
        BauNeuAufbauen(P);
        Zeigen(u, 1);
        const std::vector<Name> n = Namen(u.lageplan);
        // The label is written once for each stone, not once for the group, and all copies must
        // say the same on the same pixel.
        ASSERT_EQ(n.size(), static_cast<size_t>(f.anzahl)) << f.text;
        for (const Name& x : n) EXPECT_EQ(x, n[0]) << f.text;  // all on one pixel
        EXPECT_EQ(n[0].text, f.text);
    }
}

TEST(LagenPlan, DifferentNamesOnOnePixelAreMovedApart) {
    Umgebung u;
    Programm& P = Start(u);
    Setzen(P, "1", 0, 0, 0);
    Setzen(P, "19", 0, 0, 0);  // the same ground plan, half as high
    BauNeuAufbauen(P);
    Zeigen(u, 1);
    // Both stones have the same ground plan, so this is the middle of both names before they are
    // moved.
    const Bildpunkt m = MitteVon(P, 1);
    // The first label one step down, the other one step up (half the text
    // height of 11 pixels each).
    EXPECT_EQ(Namen(u.lageplan), (std::vector<Name>{{"1", m.x, m.y + 5}, {"19", m.x, m.y - 5}}));
    ASSERT_EQ(u.lageplan.TextHoehe("1") / 2, 5);
}

TEST(LagenPlan, OverlappingLabelsOfOneRowMoveApartVertically) {
    Umgebung u;
    Programm& P = Start(u);
    for (int i = 0; i < 3; ++i) Setzen(P, "KK26", i * 15, 0, 0);
    Setzen(P, "KK26", 0, 0, 100);  // a row of its own
    BauNeuAufbauen(P);
    P.Lagen.LpMassstab = 0.5;  // 7.5 pixels apart, the names are 19 wide
    Zeigen(u, 1);
    const std::vector<Name> n = Namen(u.lageplan);
    ASSERT_EQ(n.size(), 4u);
    // The first two apart by a text height, the third back up beside the
    // second; the name of the other row stays where it is.
    EXPECT_EQ(n[1].y - n[0].y, 10);
    EXPECT_EQ(n[2].y, n[0].y);
    EXPECT_LT(n[0].x, n[1].x);
    EXPECT_LT(n[1].x, n[2].x);
    // The fourth stone lies 100 mm further back, which is 50 pixels higher up at this scale, so it
    // does not take part in the row.
    EXPECT_LT(n[3].y, n[0].y - 20);
    // 15 mm are now 45 pixels, more than the 19 a name needs.
    P.Lagen.LpMassstab = 3;  // far enough apart: no name moves
    Zeigen(u, 1);
    const std::vector<Name> weit = Namen(u.lageplan);
    EXPECT_EQ(weit[0].y, weit[1].y);
    EXPECT_EQ(weit[1].y, weit[2].y);
}

TEST(LagenPlan, TheReferencePointIsADotOnlyAtAnUpwardVertexOfThePlan) {
    Umgebung u;
    Programm& P = Start(u);
    Wuerfel(P, {0});
    struct Fall {
        Punkt ref;
        bool punkt;
    };
    // The point may be 0.002 mm off a vertex in a coordinate, but not 0.004. The last case has the
    // right x and z but lies at the cube's bottom, and a match in the plan view alone must not
    // give a dot.
    for (const Fall& f : {Fall{{25, 25, 25}, true}, Fall{{25.002, 25, 24.998}, true}, Fall{{25.004, 25, 25}, false},
                          Fall{{25, 0, 25}, false}}) {
        P.RefPkt = f.ref;
        P.RefPktGesetzt = true;
        Zeigen(u, 1);
        const Bildpunkt p = LpBildpunkt(P, {25, 25, 25});
        const std::string ellipse = "Ellipse " + std::to_string(p.x - 3) + " " + std::to_string(p.y - 3) + " " +
                                    std::to_string(p.x + 3) + " " + std::to_string(p.y + 3);
        const auto& z = u.lageplan.aufrufe;
        EXPECT_EQ(std::count(z.begin(), z.end(), ellipse), f.punkt ? 1 : 0) << f.ref.x << " " << f.ref.y;
        // Counts ellipses at other places too, so a dot drawn beside the vertex would also fail.
        EXPECT_EQ(std::count_if(z.begin(), z.end(), [](const std::string& s) { return s.rfind("Ellipse", 0) == 0; }),
                  f.punkt ? 1 : 0);
    }
}

TEST(LagenPlan, HeadingAndStoneTableSitLeftOfTheStones) {
    Umgebung u;
    Programm& P = Start(u);
    Setzen(P, "1", 0, 0, 0, 2);
    Setzen(P, "1", 30, 0, 0, 2);
    Setzen(P, "4", 0, 0, 30, 0);
    BauNeuAufbauen(P);
    Zeigen(u, 1);
    // The back left corner of the stones as a whole: z is 30 plus the depth of 25 of the rear
    // stone. Heading and table hang 70 pixels left of it.
    const Bildpunkt ecke = LpBildpunkt(P, {0, 0, 55});
    const int links = ecke.x - 70, oben = ecke.y;
    std::vector<std::string> tabelle;
    for (const auto& t : u.lageplan.texte) {
        if (t.text == "Lage 1") {
            EXPECT_EQ(t.x, links);
            EXPECT_EQ(t.y, oben);
            EXPECT_TRUE(t.fett);
            EXPECT_EQ(t.groesse, 12);
        }
        if (t.groesse == 6) {
            EXPECT_EQ(t.hintergrund, Fensterfarbe);
            // Kept relative to the heading, so the expected list shows the layout: columns at 0
            // and 35, the first row 30 below the heading, then steps of 18.
            tabelle.push_back(std::to_string(t.x - links) + "," + std::to_string(t.y - oben) + " " + t.text);
        }
    }
    EXPECT_EQ(tabelle, (std::vector<std::string>{"0,30 Stein", "35,30 Anzahl", "0,48 1b", "35,48 2", "0,66 4g",
                                                  "35,66 1", "0,84 Ges.", "35,84 3"}));
}

TEST(LagenPlan, ATallTableMovesUpAndClosesItsRows) {
    Umgebung u;
    Programm& P = Start(u);
    P.Form1["Bau"].Hoehe = 132;  // a plan image 100 high
    // Four colours of one stone make four rows, so with the column heading the total row is the
    // sixth.
    for (int f = 0; f < 4; ++f) Setzen(P, "1", f * 30, 0, 0, f);
    BauNeuAufbauen(P);
    Zeigen(u, 1);
    const auto& t = u.lageplan.texte;
    const auto ges = std::find_if(t.begin(), t.end(), [](const auto& x) { return x.text == "Ges."; });
    ASSERT_NE(ges, t.end());
    // The heading moves up to y = 6, the table starts 30 below it, and its rows are 14 apart
    // instead of 18; the total row is five steps down.
    EXPECT_EQ(ges->y, 6 + 30 + 14 * 5);
}

TEST(LagenPlan, AnEmptyLayerShowsOnlyTheHeadingAndFindsNoFace) {
    Umgebung u;
    Programm& P = Start(u);
    Wuerfel(P, {0});
    LageneinteilungErneuern(P);
    // Layer 2 starts at 200, far above the cube's top at 25, so no stone belongs to it or reaches
    // it.
    ASSERT_TRUE(LageEinfuegen(P, 2, 200));
    Zeigen(u, 2);
    EXPECT_TRUE(P.Lagen.LpSteine.empty());
    EXPECT_TRUE(u.lageplan.polygonFarben.empty());
    const auto& t = u.lageplan.texte;
    EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const auto& x) { return x.text == "Lage 2"; }));
    EXPECT_EQ(P.Material.MatTab, (std::vector<std::vector<std::string>>{{"Stein", "Anzahl"}, {"Ges.", "0"}}));
    // A pixel near the middle of the image; with no faces listed the search must answer -1.
    EXPECT_EQ(LpFlaecheAnPunkt(P, 552, 400), -1);
}

TEST(LagenPlan, PickingFindsTheHighestFaceAndItsNearestCorner) {
    Umgebung u;
    Programm& P = Start(u);
    Setzen(P, "1", 0, 0, 0);
    Setzen(P, "4", 10, 0, 0);  // overlaps the cube, same top
    Setzen(P, "35", 0, 0, 10);  // 50 high: drawn last where it covers the others
    BauNeuAufbauen(P);
    Zeigen(u, 1);
    // Over this point lie the cube with its top at 25 and stone 3 with its top at 50; the higher
    // one has to win.
    const Bildpunkt hoch = LpBildpunkt(P, {5, 0, 15});
    const int f = LpFlaecheAnPunkt(P, hoch.x, hoch.y);
    ASSERT_GE(f, 0);
    EXPECT_EQ(P.Lagen.LpFlaechen[static_cast<size_t>(f)].Slot, 3);
    // z = 5 is in front of stone 3, so just the cube and stone 2 lie here, both with their top at
    // 25.
    const Bildpunkt beide = LpBildpunkt(P, {15, 0, 5});
    const int g = LpFlaecheAnPunkt(P, beide.x, beide.y);
    ASSERT_GE(g, 0);
    // Of equal tops the one inserted later is drawn first, so the cube wins.
    EXPECT_EQ(P.Lagen.LpFlaechen[static_cast<size_t>(g)].Slot, 1);
    // 20 pixels right and up from the picked point, the cube's back right corner is the nearest;
    // up in the image is towards the back.
    const Punkt& ecke = P.Lagen.LpFlaechen[static_cast<size_t>(g)].Ecken[static_cast<size_t>(
        LpNaechsteEcke(P, g, beide.x + 20, beide.y - 20))];
    EXPECT_EQ(ecke, (Punkt{25, 25, 25}));
    EXPECT_EQ(LpFlaecheAnPunkt(P, 5, 5), -1);
}

TEST(LagenPlan, StepsBetweenLayersStopAtTheEnds) {
    Umgebung u;
    Programm& P = Start(u);
    Wuerfel(P, {0, 25, 50});
    LageneinteilungErneuern(P);
    Zeigen(u, 1);
    u.lageplan.aufrufe.clear();
    prevLpClick(P);
    EXPECT_EQ(P.Lagen.AktuelleLage, 1);
    // At the lowest layer the step does nothing at all, not even a new drawing.
    EXPECT_TRUE(u.lageplan.aufrufe.empty());
    NextLpClick(P);
    NextLpClick(P);
    EXPECT_EQ(P.Lagen.AktuelleLage, 3);
    u.lageplan.aufrufe.clear();
    NextLpClick(P);
    EXPECT_EQ(P.Lagen.AktuelleLage, 3);
    EXPECT_TRUE(u.lageplan.aufrufe.empty());
    prevLpClick(P);
    EXPECT_EQ(P.Lagen.AktuelleLage, 2);
    // Stepping back draws layer 2 afresh: stone 1 below it with its flush top, and stone 2 as its
    // own.
    EXPECT_EQ(Slots(P), (std::vector<int>{10, 21}));
}

TEST(LagenPlan, ClosingReturnsToTheBuildingView) {
    Umgebung u;
    Programm& P = Start(u);
    Wuerfel(P, {0});
    Zeigen(u, 1);
    EXPECT_TRUE(P.Form1["LageplanBox"].Sichtbar);
    EXPECT_EQ(P.Form1["LageplanBox"].Breite, P.Form1["Bau"].Breite);
    // The image takes the building view's size less the box's heading.
    EXPECT_EQ(u.lageplan.Breite(), 1105);
    EXPECT_EQ(u.lageplan.Hoehe(), 817 - 32);
    EXPECT_EQ(P.Form1["KopfLp"].Text, "Lageplan Bauwerk aus Quirlosteinen");
    // Emptied here, so whatever is recorded afterwards comes from closing the plan.
    u.bau.aufrufe.clear();
    SchliessLpClick(P);
    EXPECT_FALSE(P.Form1["LageplanBox"].Sichtbar);
    EXPECT_FALSE(P.Lagen.LageplanAktiv);
    EXPECT_FALSE(u.bau.aufrufe.empty());  // the building view is drawn again
}

TEST(LagenPlan, WheelZoomsCentresAndKeysPanTheShownPlan) {
    Umgebung u;
    Programm& P = Start(u);
    Wuerfel(P, {0, 25});
    LageneinteilungErneuern(P);
    Zeigen(u, 1);
    // A copy of the corners, to show later that panning shifts the plan's offset and not the
    // stone.
    const Ep vorher = P.Bauwerk[1].Stein.Ecken;
    const double s = P.Lagen.LpMassstab;
    FormMouseWheel(P, 120, {});
    EXPECT_DOUBLE_EQ(P.Lagen.LpMassstab, s * 1.1);
    // With Ctrl the wheel works in finer steps: 5 percent instead of 10, and turning back divides
    // by the factor.
    FormMouseWheel(P, -120, {.Ctrl = true});
    EXPECT_DOUBLE_EQ(P.Lagen.LpMassstab, s * 1.1 / 1.05);

    FormKeyDown(P, 'H', {});  // nothing marked: eight steps of 3.125 mm
    EXPECT_DOUBLE_EQ(P.Lagen.LpVersatzZ, -25);
    // Shift doubles the way to sixteen steps of 3.125, which is 50 mm.
    FormKeyDown(P, 'R', {.Shift = true});
    EXPECT_DOUBLE_EQ(P.Lagen.LpVersatzX, -50);
    FormKeyDown(P, 'O', {});
    EXPECT_EQ(P.Lagen.AktuelleLage, 2);
    // Layer 2 is the top one, so a further step up must leave the number alone.
    FormKeyDown(P, 'O', {});
    EXPECT_EQ(P.Lagen.AktuelleLage, 2);
    EXPECT_EQ(P.Bauwerk[1].Stein.Ecken, vorher);  // the building itself stays

    FormKeyDown(P, 'C', {});
    EXPECT_EQ(P.Lagen.LpVersatzX, 0);
    EXPECT_EQ(P.Lagen.LpVersatzZ, 0);
    EXPECT_TRUE(P.Lagen.LageplanAktiv);
}

TEST(LagenPlan, AShortClickPlacesTheCurrentStoneOnTheCornerBelow) {
    Umgebung u;
    Programm& P = Start(u);
    Wuerfel(P, {0});
    LageneinteilungErneuern(P);
    // A stone has to be chosen before a click in the plan can place one.
    BSteineClick(P, "1");  // reference vertex: the lower left front corner
    Zeigen(u, 1);
    const Bildpunkt p = LpBildpunkt(P, {1, 25, 1});  // near the corner (0, 25, 0)
    // The press starts the timer, and the stone is placed on the release because no tick came
    // between.
    LageplanMouseDown(P, Maustaste::Links, {}, p.x, p.y);
    EXPECT_TRUE(u.zeitgeber.an);
    LageplanMouseUp(P, Maustaste::Links, {}, p.x, p.y);
    EXPECT_FALSE(u.zeitgeber.an);
    ASSERT_EQ(P.AnzSteine, 2);
    const Grenzen6& g = P.Bauwerk[2].Grenzen;
    // The new cube stands on the old one's top, moved from the clicked point (1, 1) onto the
    // corner at (0, 0).
    EXPECT_EQ(g.yMin, 25);
    EXPECT_EQ(g.xMin, 0);
    EXPECT_EQ(g.zMin, 0);
    // The cube from Wuerfel is not in this count; the 1 is the stone just placed.
    EXPECT_EQ(VerbautVon(P, 0, 0), 1);
    EXPECT_EQ(P.Historie[static_cast<size_t>(P.AnzHist - 1)], 2);
    EXPECT_TRUE(P.Lagen.LageplanAktiv);

    // Beside every stone there is nothing to place on.
    LageplanMouseDown(P, Maustaste::Links, {}, 5, 5);
    LageplanMouseUp(P, Maustaste::Links, {}, 5, 5);
    EXPECT_EQ(P.AnzSteine, 2);
}

TEST(LagenPlan, HoldingMarksAfterOneTickAndDeletesAfterThree) {
    Umgebung u;
    Programm& P = Start(u);
    Wuerfel(P, {0, 0, 25});
    LageneinteilungErneuern(P);
    BSteineClick(P, "1");
    // Its bottom at 25 keeps it out of the plan of layer 1; it shows that the deletion goes by the
    // mark and not by the layer shown.
    P.Bauwerk[3].Zustand = Markiert;  // marked, in layer 2
    Zeigen(u, 1);
    const Bildpunkt m = MitteVon(P, 1);

    // Released between the first and the third tick: only the mark.
    LageplanMouseDown(P, Maustaste::Links, {}, m.x, m.y);
    Timer1Timer(P);
    EXPECT_EQ(Markierte(P), (std::vector<int>{1, 3}));
    Timer1Timer(P);
    // A stone is chosen, so a release after the first tick must not be taken for a short click and
    // place it.
    LageplanMouseUp(P, Maustaste::Links, {}, m.x, m.y);
    EXPECT_EQ(P.AnzSteine, 3);
    EXPECT_FALSE(u.zeitgeber.an);
    EXPECT_EQ(Markierte(P), (std::vector<int>{1, 3}));

    // Held on: the mark of stone 2, then every marked stone is deleted.
    const Bildpunkt n = MitteVon(P, 2);
    LageplanMouseDown(P, Maustaste::Links, {}, n.x, n.y);
    Timer1Timer(P);
    Timer1Timer(P);
    EXPECT_EQ(Markierte(P), (std::vector<int>{1, 2, 3}));
    Timer1Timer(P);
    EXPECT_FALSE(u.zeitgeber.an);
    // Deleted stones keep their slots and change their state, which is why AnzSteine stays at 3.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(P.Bauwerk[static_cast<size_t>(i)].Zustand, Geloescht) << i;
    EXPECT_TRUE(P.Lagen.LpSteine.empty());  // the plan was drawn again
    LageplanMouseUp(P, Maustaste::Links, {}, n.x, n.y);
    EXPECT_EQ(P.AnzSteine, 3);

    // On empty space the first tick clears every mark.
    const int neu = Setzen(P, "1", 200, 0, 0);
    P.Bauwerk[static_cast<size_t>(neu)].Zustand = Markiert;
    BauNeuAufbauen(P);
    // Near the image's corner, away from the stones, so the first tick finds no face to mark.
    LageplanMouseDown(P, Maustaste::Links, {}, 5, 5);
    Timer1Timer(P);
    EXPECT_TRUE(Markierte(P).empty());
}

TEST(LagenPlan, ShiftClickSetsTheReferencePointOnThePlan) {
    Umgebung u;
    Programm& P = Start(u);
    Wuerfel(P, {0});
    Zeigen(u, 1);
    const Bildpunkt p = LpBildpunkt(P, {24, 25, 1});
    // The point is set on the press, without a release, and snaps from (24, 1) to the corner (25,
    // 0) at the height of the face.
    LageplanMouseDown(P, Maustaste::Links, {.Shift = true}, p.x, p.y);
    EXPECT_TRUE(P.RefPktGesetzt);
    EXPECT_EQ(P.RefPkt, (Punkt{25, 25, 0}));
    // A press with Ctrl takes the point away again, here on empty space.
    LageplanMouseDown(P, Maustaste::Links, {.Ctrl = true}, 5, 5);
    EXPECT_FALSE(P.RefPktGesetzt);
}

TEST(LagenPlan, MiddleClickCopiesTheMarkedStonesOntoACornerAndKeepsTheReferencePoint) {
    Umgebung u;
    Programm& P = Start(u);
    Wuerfel(P, {0});
    Zeigen(u, 1);
    const Bildpunkt p = LpBildpunkt(P, {24, 25, 24});
    // The reference point is asked for first: no stone is marked either, but that message comes on
    // the next click.
    LageplanMouseDown(P, Maustaste::Mitte, {}, p.x, p.y);
    EXPECT_EQ(u.meldungen.gezeigt, std::vector<std::string>{"Referenzpunkt fehlt!"});
    P.RefPkt = {0, 0, 0};
    P.RefPktGesetzt = true;
    LageplanMouseDown(P, Maustaste::Mitte, {}, p.x, p.y);
    EXPECT_EQ(u.meldungen.gezeigt.back(), "Es gibt keine markierten Steine!");
    P.Bauwerk[1].Zustand = Markiert;
    // The copy is shifted by the way from the reference point (0, 0, 0) to the clicked corner (25,
    // 25, 25), so its lowest left corner comes to lie there.
    LageplanMouseDown(P, Maustaste::Mitte, {}, p.x, p.y);
    ASSERT_EQ(P.AnzSteine, 2);
    EXPECT_EQ(P.Bauwerk[2].Grenzen.yMin, 25);
    EXPECT_EQ(P.Bauwerk[2].Grenzen.xMin, 25);
    // The mark has done its work and is taken off the copied stone.
    EXPECT_EQ(P.Bauwerk[1].Zustand, Normal);
    EXPECT_EQ(P.RefPkt, (Punkt{0, 0, 0}));
}

TEST(LagenPlan, CtrlMiddleClickOnTheBuildingViewShowsTheLayerAtTheReferencePoint) {
    Umgebung u;
    Programm& P = Start(u);
    Wuerfel(P, {0, 25});
    LageneinteilungErneuern(P);
    BauMouseDown(P, Maustaste::Mitte, {.Ctrl = true}, 10, 10);
    EXPECT_EQ(u.meldungen.gezeigt, std::vector<std::string>{"Referenzpunkt fehlt!"});
    // 30 mm lies above layer 2's height of 25. The layer follows from this point's height and not
    // from the pixel clicked.
    P.RefPkt = {0, 30, 0};
    P.RefPktGesetzt = true;
    BauMouseDown(P, Maustaste::Mitte, {.Ctrl = true}, 10, 10);
    EXPECT_EQ(P.Lagen.AktuelleLage, 2);
    EXPECT_TRUE(P.Lagen.LageplanAktiv);
}

TEST(LagenPlan, EditsRedrawThePlanWhileItIsShown) {
    Umgebung u;
    Programm& P = Start(u);
    Wuerfel(P, {0});
    Zeigen(u, 1);
    u.lageplan.aufrufe.clear();
    Setzen(P, "1", 30, 0, 0);
    // Setzen alone only adds the stone; the rebuild is what brings the open plan up to date.
    BauNeuAufbauen(P);
    EXPECT_EQ(Slots(P), (std::vector<int>{11, 21}));
    EXPECT_FALSE(u.lageplan.aufrufe.empty());
}

TEST(LagenPlan, TheWorkingListsGrowPastTheirStartCapacities) {
    Umgebung u;
    Programm& P = Start(u);
    constexpr int n = 5100;
    for (int i = 0; i < n; ++i) Setzen(P, "1", (i % 100) * 25, 0, (i / 100) * 25);
    // No rebuild is run here, so the base is written by hand.
    P.Sicht.SzBau.Grenzen.yMin = 0;
    P.Lagen.LpMassstab = 0.3;
    Zeigen(u, 1);
    EXPECT_EQ(P.Lagen.LpSteine.size(), static_cast<size_t>(n));
    EXPECT_EQ(P.Lagen.LpFlaechen.size(), static_cast<size_t>(n));
    EXPECT_EQ(P.Lagen.LpTexte.size(), static_cast<size_t>(n));
    EXPECT_EQ(u.lageplan.polygonFarben.size(), static_cast<size_t>(n));
    // The last stone put down: its face must be found even at the far end of the grown lists.
    const Bildpunkt m = MitteVon(P, n);
    const int f = LpFlaecheAnPunkt(P, m.x, m.y);
    ASSERT_GE(f, 0);
    EXPECT_EQ(P.Lagen.LpFlaechen[static_cast<size_t>(f)].Slot, n);
}

TEST(LagenPlan, EqualNamesAreCountedPerPixelWhenThePixelsTakeTurns) {
    Umgebung u;
    Programm& P = Start(u);
    for (int i = 0; i < 5; ++i) Setzen(P, "1", i % 2 ? 100 : 0, 0, 0);  // here, there, here, there, here
    BauNeuAufbauen(P);
    Zeigen(u, 1);
    // Three stones lie at x = 0 and two at x = 100. Counting runs of neighbours in the list would
    // find no pair; the count has to go by pixel.
    EXPECT_EQ(Texte(Namen(u.lageplan)), (std::vector<std::string>{"3x1", "D1", "3x1", "D1", "3x1"}));
}

TEST(LagenPlan, ARowOfLabelsMovesApartAlikeWhicheverWayItWasBuilt) {
    std::vector<Name> namen[2];
    for (int richtung = 0; richtung < 2; ++richtung) {
        Umgebung u;
        Programm& P = Start(u);
        // The same five places, filled from left to right in the first round and from right to
        // left in the second.
        for (int i = 0; i < 5; ++i) Setzen(P, "KK26", (richtung ? 4 - i : i) * 15, 0, 0);
        BauNeuAufbauen(P);
        P.Lagen.LpMassstab = 0.5;
        Zeigen(u, 1);
        namen[richtung] = Namen(u.lageplan);
        // The names come in the order the plan writes them, which depends on how the stones were
        // placed; sorted by x the two rounds can be compared.
        std::sort(namen[richtung].begin(), namen[richtung].end(), [](const Name& a, const Name& b) { return a.x < b.x; });
    }
    ASSERT_EQ(namen[0].size(), 5u);
    EXPECT_EQ(namen[1], namen[0]) << "the row is walked from left to right";
    // Without this, the comparison above would also hold if no name had moved.
    EXPECT_NE(namen[0][1].y, namen[0][0].y) << "the names overlap and move";
}

TEST(LagenPlan, StonesOfOneTopHeightAreDrawnLastPlacedFirst) {
    Umgebung u;
    Programm& P = Start(u);
    for (int i = 0; i < 4; ++i) Setzen(P, "1", i * 50, 0, 0);
    Setzen(P, "19", 300, 0, 0);  // lower: drawn before them all
    BauNeuAufbauen(P);
    Zeigen(u, 1);
    std::vector<int> slots;
    // LpFolge holds indices into LpFlaechen in drawing order, so the slot is looked up through the
    // face.
    for (int f : P.Lagen.LpFolge) slots.push_back(P.Lagen.LpFlaechen[static_cast<size_t>(f)].Slot);
    // Among equal tops stone 1 is painted last and lies on top, the same stone that picking
    // prefers.
    EXPECT_EQ(slots, (std::vector<int>{5, 4, 3, 2, 1}));
}
