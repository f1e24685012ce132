// The capacities of the program, each reached: 9999 stones on every way a
// stone comes in (refused whole, with the message, nothing changed half-way),
// 150 layers in the insert view, 60000 faces in the building scene and 150
// in the preview, the history and the raster cells beyond their design size.
#include <gtest/gtest.h>

#include <functional>

#include "fenster/interaktion.h"
#include "files/baugruppe_datei.h"
#include "files/bauwerk_datei.h"
#include "files/steinzeilen.h"
#include "lagen_hilfe.h"
#include "material/vorrat.h"
#include "model/gruppe.h"
#include "model/loeschen.h"
#include "support/dateien_hilfe.h"

using namespace q3d;
using namespace q3d::test;

namespace {

// A pixel inside the first face of `slot` in the building view.
Bildpunkt AufStein(const Programm& P, int slot) {
    // Only the first AnzFl entries of Fl are searched, in list order, so the pixel belongs to the
    // lowest-numbered face of the stone. The caller needs an up-to-date scene, because a stone set
    // after the last rebuild has no face here.
    const Bfl& b = P.Sicht.SzBau;
    for (int i = 0; i < b.AnzFl; ++i)
        if (b.Fl[static_cast<size_t>(i)].SteinNr == slot) return Mitte(b.Fl[static_cast<size_t>(i)].Punkte);
    // ADD_FAILURE marks the test as failed but does not stop it, so the caller goes on with a
    // default pixel.
    ADD_FAILURE() << "stone " << slot << " not in the scene";
    return {};
}

// A full building: two cubes side by side placed by mouse, the second one
// marked, the reference point on the first, and deleted cubes up to the
// last slot (so that the scene stays small).
struct VollesBauwerk : Umgebung {
    Programm& p;
    // The base Umgebung is complete before the member p is initialised, so Start can work on it
    // and p can stay a reference for the life of the object.
    VollesBauwerk() : p(Start(*this)) {
        BSteineClick(p, "1");
        BauMouseDown(p, Maustaste::Links, {}, 500, 400);
        BauMouseUp(p, Maustaste::Links, {}, 500, 400);
        Setzen(p, "1", 12.5, -12.5, -12.5);
        VerbautPlus(p, p.Bauwerk[2].Stein);
        const Stn wuerfel = SteinErzeugen(KatalogIndex("1"), 0);
        // Slot 0 holds the current stone, so slots 1 to MaxSlots - 1 are for the building. With
        // room for 9999 stones the loop starts at AnzSteine 2 and appends 9997 cubes.
        while (p.AnzSteine < MaxSlots - 1) {
            SteinAnfuegen(p, wuerfel);
            // After SteinAnfuegen, AnzSteine is the slot of the stone just added. A deleted slot
            // still counts towards the limit, which is how the building is full with only two
            // stones to be seen.
            p.Bauwerk[static_cast<size_t>(p.AnzSteine)].Zustand = Geloescht;
        }
        p.Bauwerk[2].Zustand = Markiert;
        p.RefPkt = {12.5, 12.5, -12.5};
        p.RefPktGesetzt = true;
        // The states were set directly in the slots, so scene and layers are rebuilt afterwards;
        // AufStein and the layer plan would otherwise look at an old picture.
        BauNeuAufbauen(p);
        LageneinteilungErneuern(p);
        // Whatever was shown during the setup is dropped, because the test compares the whole list
        // of messages with a single expected one.
        meldungen.gezeigt.clear();
    }
};

// One way for a stone to come in: tun carries it out on a full building, and name becomes the end
// of the test's name.
struct Weg {
    const char* name;
    std::function<void(VollesBauwerk&)> tun;
};

// GoogleTest finds this overload by the argument's type and prints the name in failure reports
// instead of the raw bytes of the struct.
void PrintTo(const Weg& w, std::ostream* os) { *os << w.name; }

class VollesBauwerkWeg : public ::testing::TestWithParam<Weg> {};

const Weg Wege[] = {
    {"KlickAufBau",
     [](VollesBauwerk& b) {
         const Bildpunkt q = AufStein(b.p, 1);
         BauMouseDown(b.p, Maustaste::Links, {}, q.x, q.y);
         BauMouseUp(b.p, Maustaste::Links, {}, q.x, q.y);
     }},
    {"KlickAufDenLageplan",
     [](VollesBauwerk& b) {
         // The layer has to be chosen and the plan shown before the pixel is looked up, so that
         // the click meets stone 1 in the plan as it then stands.
         b.p.Lagen.AktuelleLage = 1;
         LageplanZeigen(b.p);
         const Bildpunkt q = MitteVon(b.p, 1);
         LageplanMouseDown(b.p, Maustaste::Links, {}, q.x, q.y);
         LageplanMouseUp(b.p, Maustaste::Links, {}, q.x, q.y);
     }},
    {"KopieZumPunkt",
     [](VollesBauwerk& b) {
         const Bildpunkt q = AufStein(b.p, 1);
         // The middle button is only pressed and not released: the refusal is expected on the
         // press already.
         BauMouseDown(b.p, Maustaste::Mitte, {}, q.x, q.y);
     }},
    {"KopieZumLageplanPunkt",
     [](VollesBauwerk& b) {
         b.p.Lagen.AktuelleLage = 1;
         LageplanZeigen(b.p);
         const Bildpunkt q = MitteVon(b.p, 1);
         LageplanMouseDown(b.p, Maustaste::Mitte, {}, q.x, q.y);
     }},
    {"Tastenschritt", [](VollesBauwerk& b) { FormKeyDown(b.p, 'R', {}); }},
    {"DrehungMitAlt", [](VollesBauwerk& b) { BauMouseDown(b.p, Maustaste::Links, {.Alt = true}, 500, 400); }},
    {"Anbau",
     [](VollesBauwerk& b) {
         // The folder object lives until the lambda ends, so the file is in place while the key is
         // handled.
         Arbeitsordner ordner;
         DateiAnlegen(ordner / "Baugruppe.b3d", DateiInhalt(Testdatei("gruppe.b3d")));
         FormKeyDown(b.p, 'A', {});
     }},
};

// The names must be unique and made of letters, digits and underscores, as GoogleTest demands of
// test name suffixes.
INSTANTIATE_TEST_SUITE_P(Kapazitaet, VollesBauwerkWeg, ::testing::ValuesIn(Wege),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST_P(VollesBauwerkWeg, RefusesTheStoneWithTheMessageAndChangesNothing) {
    VollesBauwerk b;
    // The state is copied before the action, by value and not by reference; a reference would
    // follow a wrong change and the comparison would pass.
    const int hist = b.p.AnzHist;
    const SteinFarbTabelle verbaut = b.p.Material.VerbautTab;
    const Punkt refPkt = b.p.RefPkt;
    const Stn aktuell = b.p.Bauwerk[0].Stein;
    GetParam().tun(b);
    EXPECT_EQ(b.p.AnzSteine, MaxSlots - 1);
    EXPECT_EQ(b.p.AnzHist, hist);
    EXPECT_EQ(b.p.Material.VerbautTab, verbaut);
    EXPECT_EQ(b.p.Bauwerk[1].Zustand, Normal);
    EXPECT_EQ(b.p.Bauwerk[2].Zustand, Markiert) << "the group is neither moved nor unmarked";
    EXPECT_EQ(b.p.RefPkt, refPkt);
    EXPECT_EQ(b.p.Bauwerk[0].Stein, aktuell);
    // Comparing the whole vector demands exactly one message: silence fails, and so does a message
    // shown twice.
    EXPECT_EQ(b.meldungen.gezeigt, std::vector<std::string>{BauwerkVollMeldung});
}

namespace {

// A construction file of n cubes, seen from so far away that no face lies
// on the picture (the rebuild after opening stays cheap).
std::string Wuerfeldatei(int n) {
    std::string s;
    const double sicht[16] = {1, 0, 0, -90000, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // std::to_string writes six decimals, so 1 becomes " 1.000000"; the blank in front separates
    // the sixteen numbers on the first line.
    for (double m : sicht) s += " " + std::to_string(m);
    s += "\r\n";
    // The line is formatted once and repeated, so all n cubes lie at the same place and the file
    // grows by one line per stone.
    const std::string zeile = SteinZeile(SteinErzeugen(KatalogIndex("1"), 0)) + "\r\n";
    for (int i = 0; i < n; ++i) s += zeile;
    return s;
}

}  // namespace

TEST(Kapazitaet, OpeningAFileOfMoreStonesThanTheBuildingHoldsKeepsTheBuildingAsItWas) {
    Arbeitsordner ordner;
    Bauumgebung u;
    Programm& P = *u.P;
    SteinHinzu(P, "1", 1);
    SteinHinzu(P, "2", 2, Verschiebung({50, 0, 0}));
    P.Titel = "Turm";
    P.Lagen.Lagenzahl = 2;
    P.Lagen.Lagentabelle[0] = {0, "Keller"};
    // An unusual view value is put in before the lines are taken, so that a view reset or replaced
    // by the refused file shows up in the comparison with vorher.
    P.Sicht.SzBau.Matrix(0, 3) = 123;
    BauNeuAufbauen(P);
    const std::vector<std::string> vorher = BauwerkZeilen(P);
    const int hist = P.AnzHist;
    const SteinFarbTabelle verbaut = P.Material.VerbautTab;

    DateiAnlegen(ordner / "gross.q3d", Wuerfeldatei(MaxSlots));  // one too many
    // Both answers are queued before the click, since Eingabe1Click runs through question and file
    // choice in one call.
    u.meldungen.antworten = {true};
    u.dateiwahl.antworten.push_back(ordner / "gross.q3d");
    Eingabe1Click(P);
    EXPECT_EQ(u.meldungen.gezeigt, std::vector<std::string>{BauwerkVollMeldung});
    EXPECT_EQ(BauwerkZeilen(P), vorher) << "stones, view and layers as they were";
    EXPECT_EQ(P.Titel, "Turm");
    EXPECT_EQ(P.AnzHist, hist);
    EXPECT_EQ(P.Material.VerbautTab, verbaut);
    // Each of the two boxes turns at most three faces to the viewer, so 2 x 3 = 6 means that both
    // are back in the scene in full.
    EXPECT_EQ(P.Sicht.SzBau.AnzFl, 6) << "the view shows the building again";

    // A file that just fits opens whole.
    u.meldungen.gezeigt.clear();
    DateiAnlegen(ordner / "passt.q3d", Wuerfeldatei(MaxSlots - 1));
    ASSERT_TRUE(BauwerkLesen(P, ordner / "passt.q3d"));
    EXPECT_EQ(P.AnzSteine, MaxSlots - 1);
    EXPECT_EQ(P.AnzHist, MaxSlots - 1) << "the history grows to one entry per stone read";
    EXPECT_TRUE(u.meldungen.gezeigt.empty());
}

TEST(Kapazitaet, ASubassemblyThatJustFitsIsAttachedWhole) {
    Arbeitsordner ordner;
    Bauumgebung u;
    Programm& P = *u.P;
    const Stn wuerfel = SteinErzeugen(KatalogIndex("1"), 0);
    // The loop leaves room for exactly two stones: with 9999 places it stops at 9997, and the two
    // stones of the subassembly bring it to the limit without passing it.
    while (P.AnzSteine < MaxSlots - 3) {
        SteinAnfuegen(P, wuerfel);
        P.Bauwerk[static_cast<size_t>(P.AnzSteine)].Zustand = Geloescht;
    }
    P.RefPkt = {100, 0, 50};
    P.RefPktGesetzt = true;
    ASSERT_TRUE(DateiOeffnen(P, Testdatei("gruppe.b3d")));
    EXPECT_TRUE(BaugruppeLesen(P, Testdatei("gruppe.b3d")));  // two stones
    EXPECT_EQ(P.AnzSteine, MaxSlots - 1);
    EXPECT_TRUE(u.meldungen.gezeigt.empty());
}

TEST(Kapazitaet, TheInsertViewRefusesALayerBeyondOneHundredFifty) {
    Umgebung u;
    Programm& P = Start(u);
    Setzen(P, "1", 0, 0, 0);
    BauNeuAufbauen(P);
    // The table is filled with heights from 1000 mm upwards, far from the cube at 0, so that no
    // entry covers the cube's own layer.
    for (int k = 0; k < MaxLagen; ++k) P.Lagen.Lagentabelle[static_cast<size_t>(k)] = {1000.0 + k, ""};
    // Lagenzahl is one more than the number of entries, as in the file test above, where one layer
    // goes with a Lagenzahl of 2.
    P.Lagen.Lagenzahl = MaxLagen + 1;
    LageneinfuegenZeigen(P);
    Gitterdaten& g = P.Form1["Lagen"].Gitter;
    ASSERT_EQ(g.Zelle(6, 2), "Klck") << "the stone's layer at 0 is missing";
    LagenSelectCell(P, 6, 2);
    EXPECT_EQ(P.Lagen.Lagenzahl, MaxLagen + 1);
    // A layer at 0 lies below all others, so if it had been put in at the front, the first height
    // would no longer be 1000.
    EXPECT_DOUBLE_EQ(P.Lagen.Lagentabelle[0].Hoehe, 1000);
    EXPECT_EQ(u.meldungen.gezeigt, std::vector<std::string>{LagenVollMeldung});
}

namespace {

// A fan of n triangles, all facing the viewer, 50 mm round.
Stn Faecher(int n) {
    // Corner 0 is the centre, followed by n + 1 rim points 0.015 rad apart; triangle i joins the
    // centre with rim points i and i + 1. With n = 200 the fan spans 3 rad, just under half a
    // turn, so it does not overlap itself. The highest index is n + 1, which must stay below 300,
    // where the edge codes begin.
    Stn f;
    f.Name = "1";
    f.Ecken.push_back({0, 0, 0});
    for (int i = 0; i <= n; ++i) f.Ecken.push_back({std::cos(i * 0.015) * 50, std::sin(i * 0.015) * 50, 0});
    for (int i = 1; i <= n; ++i) f.Flaechen.push_back({0, i, i + 1});
    return f;
}

// The stone of the catalog with the most faces.
int MeisteFlaechen() {
    // The index is returned and not the count, so that the caller can also print the name. On
    // equal counts the first stone wins, and places without a plan are skipped.
    int beste = 0;
    size_t meiste = 0;
    for (int i = 0; i < KatalogGroesse; ++i) {
        if (!PlanVorhanden(i)) continue;
        const size_t n = SteinErzeugen(i, 0).Flaechen.size();
        if (n > meiste) {
            meiste = n;
            beste = i;
        }
    }
    return beste;
}

}  // namespace

TEST(Kapazitaet, TheBuildingSceneStopsAtSixtyThousandFacesAndSaysSoOnce) {
    Umgebung u;
    Programm& P = Start(u);
    const Stn s = Faecher(100);
    // m refers to the live matrix of the scene. It is reset to the identity first and shifted
    // afterwards, which puts the fans in the picture facing the viewer.
    Matrix& m = P.Sicht.SzBau.Matrix;
    m = Einheit;
    m(0, 3) = 500;
    m(1, 3) = 400;
    // Each fan adds 100 faces, so 600 stones reach 60000 exactly. The loop ends only because every
    // stone adds faces; with the fan out of view or turned away it would run on.
    while (P.Sicht.SzBau.AnzFl < BauKapazitaet.Flaechen) {
        SteinAnfuegen(P, s);
        SteinInSzene(P, P.AnzSteine);
    }
    // Two more stones are built, but their faces find no room; the user
    // hears of it once.
    for (int i = 0; i < 2; ++i) {
        SteinAnfuegen(P, s);
        SteinInSzene(P, P.AnzSteine);
    }
    EXPECT_EQ(P.Sicht.SzBau.AnzFl, BauKapazitaet.Flaechen);
    EXPECT_EQ(u.meldungen.gezeigt, std::vector<std::string>{SzeneVollMeldung});
    // No face may belong to the last two stones, whose slots are AnzSteine - 1 and AnzSteine.
    for (int i = 0; i < P.Sicht.SzBau.AnzFl; ++i)
        ASSERT_LE(P.Sicht.SzBau.Fl[static_cast<size_t>(i)].SteinNr, P.AnzSteine - 2);
}

TEST(Kapazitaet, EveryStoneOfTheCatalogFitsThePreviewAndALargerOneIsCutOffThere) {
    const size_t meiste = SteinErzeugen(MeisteFlaechen(), 0).Flaechen.size();
    EXPECT_LE(meiste, static_cast<size_t>(ModelKapazitaet.Flaechen)) << Katalog()[static_cast<size_t>(MeisteFlaechen())].Name;

    Umgebung u;
    Programm& P = Start(u);
    P.Bauwerk[0].Stein = Faecher(200);
    ModellZeigen(P);
    // Of the 200 faces of the fan 150 are kept and 50 dropped, with one message for all of them.
    EXPECT_EQ(P.Sicht.SzModel.AnzFl, ModelKapazitaet.Flaechen);
    EXPECT_EQ(u.meldungen.gezeigt, std::vector<std::string>{VorschauVollMeldung});
}

TEST(Kapazitaet, TheHistoryGrowsBeyondAThousandAndUndoGoesBackThroughAllOfIt) {
    Umgebung u;
    Programm& P = Start(u);
    BSteineClick(P, "1");
    BauMouseDown(P, Maustaste::Links, {}, 500, 400);
    BauMouseUp(P, Maustaste::Links, {}, 500, 400);
    // The corners are copied at their starting place, since the 600 steps and their undoing work
    // on the building itself.
    const Ep anfang = P.Bauwerk[1].Stein.Ecken;
    P.Bauwerk[1].Zustand = Markiert;
    for (int i = 0; i < 600; ++i) FormKeyDown(P, i % 2 ? 'L' : 'O', {});  // each step two entries
    ASSERT_EQ(P.AnzHist, 1201);
    // Placing the cube made one entry and the steps 600 x 2 = 1200, so 1200 undo keys leave just
    // the entry of the placement.
    for (int i = 0; i < 1200; ++i) FormKeyDown(P, TasteRueck, {});
    EXPECT_EQ(P.AnzHist, 1);
    // The slots the steps added may stay counted in AnzSteine after the undo, but each of them
    // must be marked as deleted.
    for (int i = 2; i <= P.AnzSteine; ++i) ASSERT_EQ(P.Bauwerk[static_cast<size_t>(i)].Zustand, Geloescht) << i;
    EXPECT_EQ(P.Bauwerk[1].Zustand, Normal);
    EXPECT_EQ(P.Bauwerk[1].Stein.Ecken, anfang);
    EXPECT_EQ(VerbautVon(P, KatalogIndex("1"), 0), 1);
}

TEST(Kapazitaet, ARasterCellTakesMoreFacesThanItsDesignSize) {
    Umgebung u;
    Programm& P = Start(u);
    P.Sicht.SzBau.Matrix = Einheit;
    P.Sicht.SzBau.Matrix(0, 3) = 500;
    P.Sicht.SzBau.Matrix(1, 3) = 400;
    const int n = P.Sicht.Raster.ZellKapazitaet;  // 549 with the count: 548 faces
    // All plates lie at the same place, so their faces pile up in the same cells: 549 plates with
    // three faces each give 1647 faces.
    for (int i = 0; i < n; ++i) {
        Setzen(P, "84", 0, 0, 0);  // a small plate: three faces in the same few cells
        SteinInSzene(P, P.AnzSteine);
    }
    const Bfl& b = P.Sicht.SzBau;
    ASSERT_EQ(b.AnzFl, 3 * n);
    const Area& a = b.Fl[0];
    // The cell is taken from the first face's own cell range, so it is certain to be one that this
    // face covers.
    const auto& zelle = P.Sicht.Raster.Zelle(a.Zellen[2], a.Zellen[0]);
    EXPECT_GT(zelle.size(), static_cast<size_t>(n - 1)) << "no face is lost from a full cell";
    std::vector<bool> drin(static_cast<size_t>(b.AnzFl));
    for (const Zellbelegung& z : zelle) drin[static_cast<size_t>(z.Flaeche)] = true;
    // Every third face is the first of its plate and lies exactly where face 0 lies, so all of
    // them must be found in the cell of face 0.
    for (int f = 0; f < b.AnzFl; f += 3) EXPECT_TRUE(drin[static_cast<size_t>(f)]) << f;
}

namespace {

// Where the per-face tables of the building scene keep their elements: a
// table that moved was allocated anew.
std::vector<const void*> Tabellen(const Programm& P) {
    // Only addresses are compared, not contents. A per-face table added to Bfl has to be listed
    // here too, or its moving goes unnoticed.
    const Bfl& b = P.Sicht.SzBau;
    return {b.Fl.data(),        b.Verdeckt.data(),   b.Folge.data(),      b.Platz.data(),
            b.Rahmen.data(),    b.Pixelbox.data(),   b.Ausdehnung.data(), b.EckenAnfang.data(),
            b.Bildecken.data(), b.Bildkanten.data(), b.Runde.data()};
}

}  // namespace

TEST(Kapazitaet, PlacingAfterOpeningAFileMovesNoPerFaceTable) {
    Arbeitsordner ordner;
    Bauumgebung u;
    Programm& P = *u.P;
    // A wall of 300 cubes in rows, saved and opened again.
    for (int i = 0; i < 300; ++i) SteinHinzu(P, "1", 0, Verschiebung({(i % 30) * 25.0, (i / 30) * 25.0, 0}));
    // At a scale of 0.3 a row of 30 x 25 = 750 mm shrinks to 225, so that the wall goes into the
    // picture.
    Matrix zoom = Einheit;
    zoom(0, 0) = zoom(1, 1) = zoom(2, 2) = 0.3;
    P.Sicht.SzBau.Matrix = MatMal(zoom, P.Sicht.Projektion);
    BauZentrieren(P);
    ASSERT_TRUE(BauwerkSpeichernUnter(P, ordner / "wand.q3d"));
    u.meldungen.antworten = {true};
    u.dateiwahl.antworten.push_back(ordner / "wand.q3d");
    Eingabe1Click(P);
    ASSERT_EQ(P.AnzSteine, 300);
    const int flaechen = P.Sicht.SzBau.AnzFl;
    ASSERT_GT(flaechen, 600);

    // The addresses are taken after opening and before the first placement, so the room for
    // further stones has to be there already at this point.
    const std::vector<const void*> vorher = Tabellen(P);
    BSteineClick(P, "1");
    for (int k = 0; k < 3; ++k) {  // the first placement and later ones
        // Each click aims at the stone placed last, so the new cubes build on each other, and the
        // lookup fails if the last one never reached the scene.
        const Bildpunkt q = AufStein(P, P.AnzSteine);
        BauMouseDown(P, Maustaste::Links, {}, q.x, q.y);
        BauMouseUp(P, Maustaste::Links, {}, q.x, q.y);
        ASSERT_EQ(P.AnzSteine, 301 + k);
        EXPECT_EQ(Tabellen(P), vorher) << "placement " << k + 1;
    }
    // The faces must have grown in number; without this, unchanged addresses would prove nothing.
    EXPECT_GT(P.Sicht.SzBau.AnzFl, flaechen);
}
