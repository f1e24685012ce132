// Picking on the layer plan and what the mouse, the wheel, the keys and the
// box's buttons do there.
#include <algorithm>
#include <cstdlib>

#include "layers/lageplan.h"
#include "material/vorrat.h"
#include "model/bauen.h"
#include "model/loeschen.h"
#include "model/setzen.h"
#include "view/sicht.h"

namespace q3d {

namespace {

bool Enthaelt(const std::vector<Bildpunkt>& p, int x, int y) {
    const size_t n = p.size();
    if (n == 0) return false;
    for (size_t j = 0; j < n; ++j) {
        const Bildpunkt& a = p[j];
        const Bildpunkt& b = p[(j + 1) % n];
        const long long nx = a.y - b.y, ny = b.x - a.x;
        if (nx * x + ny * y > nx * a.x + ny * a.y) return false;
    }
    return true;
}

// AktuelleLage within 1 ... N, as the plan shows it.
int GezeigteLage(const LagenZustand& L) { return std::clamp(L.AktuelleLage, 1, std::max(1, L.Lagenzahl - 1)); }

}  // namespace

int LpFlaecheAnPunkt(const Programm& P, int x, int y) {
    const LagenZustand& L = P.Lagen;
    for (auto i = L.LpFolge.rbegin(); i != L.LpFolge.rend(); ++i) {
        const LpFl& f = L.LpFlaechen[static_cast<size_t>(*i)];
        // The plan is drawn anew only while it is shown: a stone deleted
        // since (in the building view) is not picked, as in the building
        // view, or a toggle would bring it back marked and uncounted.
        if (f.Slot > P.AnzSteine || P.Bauwerk[static_cast<size_t>(f.Slot)].Zustand == Geloescht) continue;
        if (Enthaelt(f.Punkte, x, y)) return *i;
    }
    return -1;
}

int LpNaechsteEcke(const Programm& P, int f, int x, int y) {
    const auto& punkte = P.Lagen.LpFlaechen[static_cast<size_t>(f)].Punkte;
    int beste = 0, abstand = 100000;
    for (size_t j = 0; j < punkte.size(); ++j) {
        const int d = std::abs(punkte[j].x - x) + std::abs(punkte[j].y - y);
        if (d < abstand) {
            abstand = d;
            beste = static_cast<int>(j);
        }
    }
    return beste;
}

void prevLpClick(Programm& P) {
    LagenZustand& L = P.Lagen;
    const int k = GezeigteLage(L);
    if (k <= 1) return;
    L.AktuelleLage = k - 1;
    LageplanZeigen(P);
}

void NextLpClick(Programm& P) {
    LagenZustand& L = P.Lagen;
    const int k = GezeigteLage(L);
    if (k >= L.Lagenzahl - 1) return;
    L.AktuelleLage = k + 1;
    LageplanZeigen(P);
}

void SchliessLpClick(Programm& P) {
    P.Form1[Elementname::LageplanBox].Sichtbar = false;
    P.Lagen.LageplanAktiv = false;
    BauNeuAufbauen(P);
}

void LpRefPktSetzen(Programm& P, int x, int y) {
    const int f = LpFlaecheAnPunkt(P, x, y);
    P.RefPktGesetzt = false;
    if (f >= 0) {
        P.RefPktGesetzt = true;
        P.RefPkt = P.Lagen.LpFlaechen[static_cast<size_t>(f)].Ecken[static_cast<size_t>(LpNaechsteEcke(P, f, x, y))];
    }
    LageplanZeigen(P);
}

void LpSteinSetzen(Programm& P, int x, int y) {
    const int f = P.RefEcke == -1 ? -1 : LpFlaecheAnPunkt(P, x, y);
    if (f >= 0 && PlatzFuer(P, 1)) {
        const Punkt ziel = P.Lagen.LpFlaechen[static_cast<size_t>(f)].Ecken[static_cast<size_t>(LpNaechsteEcke(P, f, x, y))];
        const Punkt ref = P.Bauwerk[0].Stein.Ecken[static_cast<size_t>(P.RefEcke)];
        if (SteinAnfuegen(P, P.Bauwerk[0].Stein)) {
            SteinVersetzen(P, DiffGlatt(ref, ziel));
            VerbautPlus(P, P.Bauwerk[static_cast<size_t>(P.AnzSteine)].Stein);
            BauNeuAufbauen(P);
        }
    }
    AutoRefEckeWeiter(P);
}

void LpMarkeUmschalten(Programm& P, int x, int y) {
    const int f = LpFlaecheAnPunkt(P, x, y);
    if (f < 0) {
        for (int i = 1; i <= P.AnzSteine; ++i)
            if (P.Bauwerk[static_cast<size_t>(i)].Zustand == Markiert) P.Bauwerk[static_cast<size_t>(i)].Zustand = Normal;
    } else {
        SBw& s = P.Bauwerk[static_cast<size_t>(P.Lagen.LpFlaechen[static_cast<size_t>(f)].Slot)];
        s.Zustand = s.Zustand == Markiert ? Normal : Markiert;
    }
    LageplanZeigen(P);
}

void LpMarkierteLoeschen(Programm& P) {
    // The rebuild after deleting draws the plan, which is shown.
    P.Lagen.LageplanAktiv = true;
    MarkierteLoeschen(P);
}

void LpZoomen(Programm& P, double f) {
    P.Lagen.LpMassstab *= f;
    LageplanZeigen(P);
}

void LpZentrieren(Programm& P) {
    P.Lagen.LpVersatzX = 0;
    P.Lagen.LpVersatzZ = 0;
    LageplanZeigen(P);
}

}  // namespace q3d
