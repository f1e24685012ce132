// Faults the soak test (tests/soak/) found, each in the smallest building
// that shows it.
#include <gtest/gtest.h>

#include <random>

#include "fenster/hauptfenster.h"
#include "fenster/interaktion.h"
#include "files/baugruppe_datei.h"
#include "files/steinzeilen.h"
#include "lagen_hilfe.h"
#include "material/vorrat.h"
#include "model/loeschen.h"
#include "model/setzen.h"

using namespace q3d;
using namespace q3d::test;

// The plan is drawn anew only while it is shown; a stone deleted in the
// building view meanwhile must not come back through the plan's old picture.
TEST(SoakFunde, AHoldOnTheLayerPlanDoesNotBringBackAStoneDeletedSince) {
    Umgebung u;
    Programm& P = Start(u);
    Setzen(P, "1", 0, 0, 0);
    VerbautPlus(P, P.Bauwerk[1].Stein);
    BauNeuAufbauen(P);
    LageneinteilungErneuern(P);
    P.Lagen.AktuelleLage = 1;
    LageplanZeigen(P);
    ASSERT_FALSE(P.Lagen.LpFlaechen.empty());
    const Bildpunkt m = Mitte(P.Lagen.LpFlaechen[0].Punkte);

    P.Lagen.LageplanAktiv = false;  // a press on the building view
    P.Bauwerk[1].Zustand = Markiert;
    MarkierteLoeschen(P);

    LageplanMouseDown(P, Maustaste::Links, {}, m.x, m.y);
    Timer1Timer(P);
    LageplanMouseUp(P, Maustaste::Links, {}, m.x, m.y);
    EXPECT_EQ(P.Bauwerk[1].Zustand, Geloescht);
    EXPECT_EQ(VerbautVon(P, KatalogIndex("1"), 0), 0);
}

// A key step without marked stones moves every stone and the current stone
// with it; the preview must show the current stone where it now is, since a
// click on the preview picks among its vertices as they now are.
TEST(SoakFunde, AfterTheWholePictureMovedTheVertexClickedInThePreviewIsTheOneDrawnThere) {
    Umgebung u;
    Programm& P = Start(u);
    BSteineClick(P, "1");
    BauMouseDown(P, Maustaste::Links, {}, 500, 400);
    BauMouseUp(P, Maustaste::Links, {}, 500, 400);
    FormKeyDown(P, 'R', {.Ctrl = true});  // 50 mm to the right
    const Bfl& vorschau = P.Sicht.SzModel;
    ASSERT_GT(vorschau.AnzFl, 0);
    const Bildpunkt q = vorschau.Fl[0].Punkte[0];
    const Matrix gezeigt = vorschau.Matrix;
    ModelMouseDown(P, Maustaste::Links, {}, q.x, q.y);
    ModelMouseUp(P, Maustaste::Links, {}, q.x, q.y);
    const Punkt b = Trafo(gezeigt, P.Bauwerk[0].Stein.Ecken[static_cast<size_t>(P.RefEcke)]);
    EXPECT_EQ((Bildpunkt{RundeGeradeInt(b.x), RundeGeradeInt(b.y)}), q);
}

// Reading rebuilds a stone from three stored vertices. A stone turned just
// short of a half turn has its first edge nearly opposite to the catalog's:
// it must keep the axis between the two, not take the one of an exact half
// turn, which left it tilted by what the half turn lacked (0.5 degrees gave
// 0.1 mm on a 12.5 mm edge).
TEST(SoakFunde, AStoneTurnedJustShortOfAHalfTurnComesBackFromItsThreeVertices) {
    struct Fall {
        int achse;
        double grad;
    };
    for (const Fall f : {Fall{2, 180}, Fall{2, 179.5}, Fall{1, 179.6}, Fall{3, -179.7}, Fall{2, 179.9}, Fall{1, 90.3}}) {
        Umgebung u;
        Programm& P = Start(u);
        const double w = f.grad * 3.14159265358979323846 / 180;
        const Matrix M = MatMal(Verschiebung({40, 80, 10}), Drehmatrix(f.achse, std::sin(w), std::cos(w)));
        Stn soll = SteinErzeugen(KatalogIndex("51"), 0);
        TrafoListe(soll.Ecken, M, soll.Ecken);
        P.Bauwerk[0].Stein = SteinErzeugen(KatalogIndex("51"), 0);
        SteinEinpassen(P, soll.Ecken[0], soll.Ecken[1], soll.Ecken[2]);
        SteinVersetzen(P, DiffGlatt(P.Bauwerk[0].Stein.Ecken[0], soll.Ecken[0]));
        const Ep& ist = P.Bauwerk[static_cast<size_t>(P.AnzSteine)].Stein.Ecken;
        for (size_t j = 0; j < ist.size(); ++j) {
            EXPECT_NEAR(ist[j].x, soll.Ecken[j].x, 0.001) << f.achse << " " << f.grad << " vertex " << j;
            EXPECT_NEAR(ist[j].y, soll.Ecken[j].y, 0.001) << f.achse << " " << f.grad << " vertex " << j;
            EXPECT_NEAR(ist[j].z, soll.Ecken[j].z, 0.001) << f.achse << " " << f.grad << " vertex " << j;
        }
        EXPECT_TRUE(u.meldungen.gezeigt.empty()) << f.grad;
    }
}

// The second turn of the rebuild rolls the stone about its first edge. A roll
// just short of a half turn was taken as a whole one whenever the second
// edge came within 0.02 of its place, which left a roof stone rolled by
// 179.4 degrees 0.14 mm off at its third vertex.
TEST(SoakFunde, AStoneRolledJustShortOfAHalfTurnAboutItsFirstEdgeComesBackFromItsThreeVertices) {
    for (const double grad : {180.0, 179.4, -179.0, 178.9, 90.5}) {
        Umgebung u;
        Programm& P = Start(u);
        Stn soll = SteinErzeugen(KatalogIndex("231"), 0);
        const Punkt kante = Differenz(soll.Ecken[0], soll.Ecken[1]);
        const double w = grad * 3.14159265358979323846 / 180;
        const Matrix M = MatMal(Verschiebung({30, 60, -20}), Achsdrehung(kante, std::sin(w), std::cos(w)));
        TrafoListe(soll.Ecken, M, soll.Ecken);
        P.Bauwerk[0].Stein = SteinErzeugen(KatalogIndex("231"), 0);
        SteinEinpassen(P, soll.Ecken[0], soll.Ecken[1], soll.Ecken[2]);
        SteinVersetzen(P, DiffGlatt(P.Bauwerk[0].Stein.Ecken[0], soll.Ecken[0]));
        const Ep& ist = P.Bauwerk[static_cast<size_t>(P.AnzSteine)].Stein.Ecken;
        for (size_t j = 0; j < ist.size(); ++j) {
            EXPECT_NEAR(ist[j].x, soll.Ecken[j].x, 0.001) << grad << " vertex " << j;
            EXPECT_NEAR(ist[j].y, soll.Ecken[j].y, 0.001) << grad << " vertex " << j;
            EXPECT_NEAR(ist[j].z, soll.Ecken[j].z, 0.001) << grad << " vertex " << j;
        }
        EXPECT_TRUE(u.meldungen.gezeigt.empty()) << grad;
    }
}

// The same for every stone of the catalog: turned nearly round about a
// nearly level axis across its first edge (the axis of the rebuild's first
// turn is short then, and cleaning it of small components tilted it),
// rolled nearly round about that edge, and turned at random.
TEST(SoakFunde, EveryStoneComesBackFromItsThreeVerticesWhateverItsTurn) {
    std::mt19937 zufall(7);
    std::uniform_real_distribution<double> eins(-1, 1), winkel(5, 175);
    auto drehung = [](const Punkt& achse, double grad) {
        const double w = grad * 3.14159265358979323846 / 180;
        return Achsdrehung(achse, std::sin(w), std::cos(w));
    };
    for (int i = 0; i < KatalogGroesse; ++i) {
        if (!PlanVorhanden(i)) continue;
        const Stn katalog = SteinErzeugen(i, 0);
        const Punkt kante = Differenz(katalog.Ecken[0], katalog.Ecken[1]);
        // Across the edge and nearly level: a component of the rebuild's
        // axis then falls below the cleaning threshold.
        Punkt quer = Normiert(Kreuz(kante, {0, 1, 0}));
        if (quer == Nullvektor) quer = {1, 0, 0};
        quer = Normiert(Summe(quer, {0, 0.0015, 0}));
        const Matrix faelle[] = {drehung(quer, 176.6), drehung(quer, -178.2), drehung(kante, 179.3),
                                 drehung({eins(zufall), eins(zufall), eins(zufall)}, winkel(zufall)),
                                 drehung({eins(zufall), eins(zufall), eins(zufall)}, -winkel(zufall))};
        for (const Matrix& M : faelle) {
            Umgebung u;
            Programm& P = Start(u);
            Stn soll = katalog;
            TrafoListe(soll.Ecken, MatMal(Verschiebung({30, 60, -20}), M), soll.Ecken);
            P.Bauwerk[0].Stein = katalog;
            SteinEinpassen(P, soll.Ecken[0], soll.Ecken[1], soll.Ecken[2]);
            SteinVersetzen(P, DiffGlatt(P.Bauwerk[0].Stein.Ecken[0], soll.Ecken[0]));
            const Ep& ist = P.Bauwerk[1].Stein.Ecken;
            double abstand = 0;
            for (size_t j = 0; j < ist.size(); ++j) abstand = std::max(abstand, Laenge(Differenz(ist[j], soll.Ecken[j])));
            EXPECT_LT(abstand, 0.0011) << katalog.Name << " case " << (&M - faelle);
            EXPECT_TRUE(u.meldungen.gezeigt.empty()) << katalog.Name;
        }
    }
}

// The readers build every stone in slot 0 on its way in. After attaching a
// subassembly the current stone is the one the builder chose, so that the
// next click places what the preview shows, not the group's last stone.
TEST(SoakFunde, AttachingASubassemblyKeepsTheCurrentStone) {
    Umgebung u;
    Programm& P = Start(u);
    BSteineClick(P, "2");
    BauMouseDown(P, Maustaste::Links, {}, 500, 400);
    BauMouseUp(P, Maustaste::Links, {}, 500, 400);
    const Stn aktuell = P.Bauwerk[0].Stein;
    const int refEcke = P.RefEcke;
    P.RefPkt = {0, 0, 0};
    P.RefPktGesetzt = true;
    ASSERT_TRUE(DateiOeffnen(P, std::string(Q3D_TESTDATEN) + "/dateien/gruppe.b3d"));
    ASSERT_TRUE(BaugruppeLesen(P, std::string(Q3D_TESTDATEN) + "/dateien/gruppe.b3d"));
    ASSERT_EQ(P.AnzSteine, 3);
    EXPECT_EQ(P.Bauwerk[0].Stein, aktuell);
    EXPECT_EQ(P.RefEcke, refEcke);
}
