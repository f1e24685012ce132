#include "model/bauen.h"

#include <algorithm>
#include <utility>

#include "material/vorrat.h"

namespace q3d {

bool PlatzFuer(Programm& P, int n) {
    if (P.AnzSteine + n < MaxSlots) return true;
    P.io.meldungen->Meldung(BauwerkVollMeldung);
    return false;
}

void HistorieEintragen(Programm& P, std::int32_t eintrag) {
    // The history grows as needed, so no step is ever lost.
    if (static_cast<size_t>(P.AnzHist) < P.Historie.size())
        P.Historie[static_cast<size_t>(P.AnzHist)] = eintrag;
    else
        P.Historie.push_back(eintrag);
    ++P.AnzHist;
}

bool SteinAnfuegen(Programm& P, const Stn& s) {
    if (P.AnzSteine + 1 >= MaxSlots) return false;
    // s is often the current stone in slot 0, which growing the building
    // would move away under it.
    Stn kopie = s;
    kopie.Name.resize(std::min(kopie.Name.size(), static_cast<size_t>(MaxNamenLaenge)));
    ++P.AnzSteine;
    if (P.Bauwerk.size() <= static_cast<size_t>(P.AnzSteine)) P.Bauwerk.resize(static_cast<size_t>(P.AnzSteine) + 1);
    SBw& neu = P.Bauwerk[static_cast<size_t>(P.AnzSteine)];
    neu.Stein = std::move(kopie);
    neu.Zustand = Normal;
    HistorieEintragen(P, P.AnzSteine);
    return true;
}

void BauwerkVerwerfen(Programm& P) {
    if (!P.io.meldungen->Frage("Das Bauwerk wird verworfen.")) return;
    if (Element* box = P.Form1.Suchen("LageplanBox")) box->Sichtbar = false;
    P.Lagen.LageplanAktiv = false;
    P.Sicht.AktSzene = &P.Sicht.SzBau;
    P.Bauwerk.resize(1);  // releases the stones; slot 0 stays
    P.Titel = StandardTitel;
    P.Sicht.SzBau.AnzFl = 0;
    P.RefPktGesetzt = false;
    P.AnzSteine = 0;
    P.AnzHist = 0;
    VerbautLoeschen(P);
    for (Lgg& l : P.Lagen.Lagentabelle) l = Lgg{};
    P.Lagen.Lagenzahl = 1;
    VorgabeLoeschen(P);
}

void alleslschen1Click(Programm& P) { BauwerkVerwerfen(P); }

}  // namespace q3d
