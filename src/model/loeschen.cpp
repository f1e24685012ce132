/*
 * Turns marks into deletions that keep their slots, and steps back through the history one entry
 * at a time; both call BauNeuAufbauen once, after the last change.
 */
#include "model/loeschen.h"

#include "material/vorrat.h"
#include "model/bauen.h"
#include "model/vorgang.h"
#include "view/sicht.h"

namespace q3d {

void MarkierteLoeschen(Programm& P) {
    Vorgang vorgang(P);
    for (int k = 1; k <= P.AnzSteine; ++k) {
        SBw& s = P.Bauwerk[static_cast<size_t>(k)];
        if (s.Zustand != Markiert) continue;
        s.Zustand = Geloescht;
        VerbautMinus(P, s.Stein);
        // The sign tells a deletion from an addition: deleting slot 3 records -3.
        HistorieEintragen(P, -k);
    }
    BauNeuAufbauen(P);
}

void Zuruecknehmen(Programm& P) {
    if (!EintragZuruecknehmen(P, true)) return;
    BauNeuAufbauen(P);
}

void lschen1Click(Programm& P) { MarkierteLoeschen(P); }
void undo1Click(Programm& P) { Zuruecknehmen(P); }

}  // namespace q3d
