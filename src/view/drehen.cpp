/*
 * Rotates stored vertices by an angle in degrees and picks the reference vertex. Both turning
 * functions overwrite the corners, so successive turns add up, and each operation ends by
 * refreshing its view.
 */
#include "view/drehen.h"

#include <cmath>
#include <numbers>

#include "view/sicht.h"

namespace q3d {

namespace {

Matrix Drehung(int achse, double winkel) {
    const double theta = winkel * std::numbers::pi / 180;
    return Drehmatrix(achse, std::sin(theta), std::cos(theta));
}

}  // namespace

void ModellDrehen(Programm& P, int achse, double winkel) {
    Ep& ecken = P.Bauwerk[0].Stein.Ecken;
    TrafoListe(ecken, Drehung(achse, winkel), ecken);
    ModellZeigen(P);
}

void RefEckeWaehlen(Programm& P, int x, int y) {
    const Ep& ecken = P.Bauwerk[0].Stein.Ecken;
    const Matrix& M = P.Sicht.SzModel.Matrix;
    int beste = 0;
    double kleinste = 0;
    for (size_t i = 0; i < ecken.size(); ++i) {
        const Punkt b = Trafo(M, ecken[i]);
        const double d = std::abs(b.x - x) + std::abs(b.y - y);
        if (i == 0 || d < kleinste) {
            kleinste = d;
            beste = static_cast<int>(i);
        }
    }
    P.RefEcke = beste;
    ModellZeigen(P);
}

void BauDrehen(Programm& P, double winkel) {
    const Matrix R = Drehung(2, winkel);
    // Slot 0, the current stone, is left unturned.
    for (int i = 1; i <= P.AnzSteine; ++i) {
        Ep& ecken = P.Bauwerk[static_cast<size_t>(i)].Stein.Ecken;
        TrafoListe(ecken, R, ecken);
    }
    // Turned by the same matrix, the reference point keeps its place relative to the stones.
    P.RefPkt = Trafo(R, P.RefPkt);
    BauZentrieren(P);
    BauNeuAufbauen(P);
}

}  // namespace q3d
