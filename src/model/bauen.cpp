#include "model/bauen.h"

#include "files/wiederherstellung.h"
#include "material/vorrat.h"
#include "model/vorgang.h"
#include "view/sicht.h"

#include <algorithm>
#include <utility>

namespace q3d {

bool PlatzFuer(Programm& P, int n) {
    if (P.AnzSteine + n < MaxSlots) return true;
    P.io.meldungen->Meldung(BauwerkVollMeldung);
    return false;
}

void HistorieEintragen(Programm& P, std::int32_t eintrag) {
    // The history grows as needed, so no step is ever lost.
    const size_t k = static_cast<size_t>(P.AnzHist);
    if (k < P.Historie.size())
        P.Historie[k] = eintrag;
    else
        P.Historie.push_back(eintrag);
    auto& nummern = P.Vorgaenge.Nummern;
    if (nummern.size() <= k) nummern.resize(k + 1);
    nummern[k] = VorgangNummer(P);
    // A new change: what was taken back can no longer be done again.
    P.Vorgaenge.Wiederholen.clear();
    ++P.AnzHist;
}

bool SteinAnfuegen(Programm& P, const Stn& s) {
    if (P.AnzSteine + 1 >= MaxSlots) return false;
    // The source is often a stone of the building itself (slot 0 when
    // placing, a marked stone when copying a group): copy it before the
    // building grows and moves its stones.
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
    if (Element* box = P.Form1.Suchen(Elementname::LageplanBox)) box->Sichtbar = false;
    P.Lagen.LageplanAktiv = false;
    P.Sicht.AktSzene = &P.Sicht.SzBau;
    P.Bauwerk.resize(1);  // releases the stones; slot 0 stays
    P.Titel = StandardTitel;
    P.Sicht.SzBau.AnzFl = 0;
    P.RefPktGesetzt = false;
    BildLoeschen(P.Sicht.SzBau);
    P.AnzSteine = 0;
    HistorieLeeren(P);
    VerbautLoeschen(P);
    for (Lgg& l : P.Lagen.Lagentabelle) l = Lgg{};
    P.Lagen.Lagenzahl = 1;
    VorgabeLoeschen(P);
    VorschauZeichnen(P);
    BauwerkUnveraendert(P);
}

void alleslschen1Click(Programm& P) { BauwerkVerwerfen(P); }

}  // namespace q3d
