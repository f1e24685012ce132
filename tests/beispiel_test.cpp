// The example building docs/Gartenhaus.q3d: made here stone by stone, so
// that the file in docs/ is what this plan gives (Q3D_BEISPIEL_SCHREIBEN=1
// writes it anew, `make beispiel`), and checked as the program's own
// "Prüfen" checks a building: nothing floats, nothing overlaps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "catalog/katalog.h"
#include "files/bauwerk_datei.h"
#include "layers/lagen.h"
#include "material/vorgabe.h"
#include "material/vorrat.h"
#include "model/bauen.h"
#include "model/pruefen.h"
#include "support/doubles.h"
#include "support/dateien_hilfe.h"
#include "view/sicht.h"

using namespace q3d;
using q3d::test::Bauumgebung;

namespace {

const std::string Beispiel = Q3D_TESTDATEN "/../../docs/Gartenhaus.q3d";

constexpr int gelb = 0, rot = 1, blau = 2;

// Stone `name` with the lowest, left, front corner of its box at (x, y, z),
// turned by `viertel` quarter turns about the vertical (one: its x along
// the depth, its right side to the front).
void Setzen(Programm& P, const std::string& name, double x, double y, double z, int farbe, int viertel = 0) {
    Stn s = SteinErzeugen(KatalogIndex(name), static_cast<std::uint8_t>(farbe));
    for (int k = 0; k < (viertel % 4 + 4) % 4; ++k)
        for (Punkt& p : s.Ecken) p = {p.z, p.y, -p.x};
    const Grenzen6 g = GrenzenBerechnen(s.Ecken);
    for (Punkt& p : s.Ecken) p = {p.x - g.xMin + x, p.y - g.yMin + y, p.z - g.zMin + z};
    ASSERT_TRUE(SteinAnfuegen(P, s)) << name;
    P.Bauwerk[static_cast<size_t>(P.AnzSteine)].Grenzen = GrenzenBerechnen(s.Ecken);
    VerbautPlus(P, s);
}

// A garden house of 8 x 6 stones: a red base course with the door, two
// yellow courses with red corners, a red bridge over the door and windows
// left open in the back and the sides, yellow beams across, and a gable
// roof of blue roof stones with its ridge from left to right.
void GartenhausBauen(Programm& P) {
    // Course 1: the base, the door 25 wide at x 75..100.
    Setzen(P, "5", 0, 0, 0, rot);
    Setzen(P, "4", 100, 0, 0, rot);
    Setzen(P, "4", 150, 0, 0, rot);
    Setzen(P, "6", 0, 0, 125, rot);
    Setzen(P, "6", 100, 0, 125, rot);
    for (int i = 0; i < 4; ++i) {
        Setzen(P, "1", 0, 0, 25 + 25 * i, rot);
        Setzen(P, "1", 175, 0, 25 + 25 * i, rot);
    }
    // Course 2, in bond with the first.
    Setzen(P, "1", 0, 25, 0, rot);
    Setzen(P, "4", 25, 25, 0, gelb);
    Setzen(P, "4", 100, 25, 0, gelb);
    Setzen(P, "1", 150, 25, 0, gelb);
    Setzen(P, "1", 175, 25, 0, rot);
    Setzen(P, "1", 0, 25, 125, rot);
    Setzen(P, "6", 25, 25, 125, gelb);
    Setzen(P, "4", 125, 25, 125, gelb);
    Setzen(P, "1", 175, 25, 125, rot);
    Setzen(P, "5", 0, 25, 25, gelb, 1);
    Setzen(P, "1", 0, 25, 100, gelb);
    Setzen(P, "1", 175, 25, 25, gelb);
    Setzen(P, "5", 175, 25, 50, gelb, 1);
    // Course 3: the bridge over the door, its opening over the door and its
    // piers on the wall; a window in the back wall and in either side.
    Setzen(P, "1", 0, 50, 0, rot);
    Setzen(P, "3", 25, 50, 0, gelb);
    Setzen(P, "95", 62.5, 50, 0, rot);
    Setzen(P, "3", 112.5, 50, 0, gelb);
    Setzen(P, "1", 150, 50, 0, gelb);
    Setzen(P, "1", 175, 50, 0, rot);
    Setzen(P, "1", 0, 50, 125, rot);
    Setzen(P, "4", 25, 50, 125, gelb);
    Setzen(P, "4", 100, 50, 125, gelb);
    Setzen(P, "1", 150, 50, 125, gelb);
    Setzen(P, "1", 175, 50, 125, rot);
    Setzen(P, "1", 0, 50, 25, gelb);
    Setzen(P, "4", 0, 50, 75, gelb, 1);
    Setzen(P, "4", 175, 50, 25, gelb, 1);
    Setzen(P, "1", 175, 50, 100, gelb);
    // Course 4: beams from the front wall to the back wall.
    for (int i = 0; i < 8; ++i) Setzen(P, "24", 25 * i, 75, 0, gelb);
    // Courses 5 to 7: the roof, sloping to the front and to the back.
    for (int i = 0; i < 8; ++i) {
        const double x = 25 * i;
        Setzen(P, "208", x, 87.5, 0, blau, 1);
        Setzen(P, "6", x, 87.5, 25, gelb, 1);
        Setzen(P, "208", x, 87.5, 125, blau, 3);
        Setzen(P, "208", x, 112.5, 25, blau, 1);
        Setzen(P, "4", x, 112.5, 50, gelb, 1);
        Setzen(P, "208", x, 112.5, 100, blau, 3);
        Setzen(P, "208", x, 137.5, 50, blau, 1);
        Setzen(P, "208", x, 137.5, 75, blau, 3);
    }

    LageneinteilungErneuern(P);
    const char* namen[] = {"Sockel mit Tür", "Erdgeschoss", "Brücke und Fenster", "Dachbalken",
                           "Traufe", "Dach", "First"};
    for (size_t k = 0; k < std::size(namen) && k + 1 < static_cast<size_t>(P.Lagen.Lagenzahl); ++k)
        P.Lagen.Lagentabelle[k].Alias = namen[k];
    // One "Kasten 12" and its supplement.
    P.Material.KastenAnz[7] = 1;
    P.Material.KastenAnz[8] = 1;
    P.Material.VorgabeAktiv = 1;
    VorratBerechnen(P);
    P.Titel = "Gartenhaus";
    // The view the program starts with, the house in the middle of it.
    Matrix kleiner = Einheit;
    kleiner(0, 0) = kleiner(1, 1) = kleiner(2, 2) = 0.8;
    P.Sicht.SzBau.Matrix = MatMal(kleiner, P.Sicht.Projektion);
    BauZentrieren(P);
    BauNeuAufbauen(P);
}

}  // namespace

TEST(Example, TheFileInDocsIsWhatThePlanGives) {
    Bauumgebung plan;
    GartenhausBauen(*plan.P);
    if (std::getenv("Q3D_BEISPIEL_SCHREIBEN")) ASSERT_TRUE(BauwerkSpeichernUnter(*plan.P, Beispiel));
    Bauumgebung datei;
    ASSERT_TRUE(BauwerkLesen(*datei.P, Beispiel));
    EXPECT_EQ(BauwerkZeilen(*datei.P), BauwerkZeilen(*plan.P)) << "make beispiel writes the file anew";
}

TEST(Example, PassesTheCheckAndShowsTheProgram) {
    Bauumgebung u;
    Programm& P = *u.P;
    ASSERT_TRUE(BauwerkLesen(P, Beispiel));
    const Pruefbefund b = BauwerkPruefen(P);
    EXPECT_TRUE(b.Schwebend.empty()) << b.Schwebend.size() << " float";
    EXPECT_TRUE(b.Ueberschneidend.empty()) << b.Ueberschneidend.size() << " overlap";
    EXPECT_EQ(PruefMeldung(b), "Kein Stein schwebt, kein Stein überschneidet sich mit einem anderen.");

    ASSERT_GE(P.Lagen.Lagenzahl - 1, 5);
    for (int k = 0; k < P.Lagen.Lagenzahl - 1; ++k)
        EXPECT_FALSE(P.Lagen.Lagentabelle[static_cast<size_t>(k)].Alias.empty()) << "layer " << k + 1;
    std::set<int> farben;
    bool bruecke = false, dach = false;
    for (int i = 1; i <= P.AnzSteine; ++i) {
        const Stn& s = P.Bauwerk[static_cast<size_t>(i)].Stein;
        farben.insert(s.Farbe);
        bruecke = bruecke || s.Name == "95";
        dach = dach || s.Name == "208";
    }
    EXPECT_GE(farben.size(), 3u);
    EXPECT_TRUE(bruecke);
    EXPECT_TRUE(dach);
    EXPECT_EQ(P.Material.VorgabeAktiv, 1);
    EXPECT_EQ(P.Titel, "Gartenhaus");
}
