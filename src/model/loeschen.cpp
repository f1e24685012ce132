#include "model/loeschen.h"

#include "material/vorrat.h"
#include "model/bauen.h"
#include "view/sicht.h"

namespace q3d {

void MarkierteLoeschen(Programm& P) {
    for (int k = 1; k <= P.AnzSteine; ++k) {
        SBw& s = P.Bauwerk[static_cast<size_t>(k)];
        if (s.Zustand != Markiert) continue;
        s.Zustand = Geloescht;
        VerbautMinus(P, s.Stein);
        HistorieEintragen(P, -k);
    }
    BauNeuAufbauen(P);
}

void Zuruecknehmen(Programm& P) {
    if (P.AnzHist == 0) return;
    const std::int32_t e = P.Historie[static_cast<size_t>(P.AnzHist - 1)];
    --P.AnzHist;
    const std::int32_t slot = e >= 0 ? e : -e;
    if (slot >= 1 && slot <= P.AnzSteine) {
        SBw& s = P.Bauwerk[static_cast<size_t>(slot)];
        // Counted only when the state really changes, so that the use counts
        // stay equal to the stones that are there.
        if (e >= 0 && s.Zustand != Geloescht) {
            s.Zustand = Geloescht;
            VerbautMinus(P, s.Stein);
        } else if (e < 0 && s.Zustand == Geloescht) {
            s.Zustand = Normal;
            VerbautPlus(P, s.Stein);
        }
    }
    BauNeuAufbauen(P);
}

void lschen1Click(Programm& P) { MarkierteLoeschen(P); }
void undo1Click(Programm& P) { Zuruecknehmen(P); }

}  // namespace q3d
