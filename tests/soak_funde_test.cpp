// Faults the soak test (tests/soak/) found, each in the smallest building
// that shows it.
#include <gtest/gtest.h>

#include "lagen_hilfe.h"
#include "material/vorrat.h"
#include "model/loeschen.h"
#include "view/interaktion.h"
#include "fenster/hauptfenster.h"

using namespace q3d;
using namespace q3d::test;

namespace {

Bildpunkt Mitte(const LpFl& f) {
    int x = 0, y = 0;
    for (const Bildpunkt& p : f.Punkte) {
        x += p.x;
        y += p.y;
    }
    const int n = static_cast<int>(f.Punkte.size());
    return {x / n, y / n};
}

}  // namespace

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
    const Bildpunkt m = Mitte(P.Lagen.LpFlaechen[0]);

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
