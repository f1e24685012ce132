#include "model/vorgang.h"

#include <utility>

#include "material/vorrat.h"
#include "view/sicht.h"

namespace q3d {

Vorgang::Vorgang(Programm& P) : P_(P) {
    if (P_.Vorgaenge.Tiefe++ == 0) ++P_.Vorgaenge.Zaehler;
}

Vorgang::~Vorgang() { --P_.Vorgaenge.Tiefe; }

std::int32_t VorgangNummer(Programm& P) {
    VorgangZustand& V = P.Vorgaenge;
    if (V.Tiefe == 0) ++V.Zaehler;  // alone: an operation of its own
    return V.Zaehler;
}

void HistorieLeeren(Programm& P) {
    P.AnzHist = 0;
    P.Vorgaenge.Nummern.clear();
    P.Vorgaenge.Wiederholen.clear();
}

namespace {

std::int32_t NummerVon(const Programm& P, std::int32_t k) {
    const auto& n = P.Vorgaenge.Nummern;
    return static_cast<size_t>(k) < n.size() ? n[static_cast<size_t>(k)] : 0;
}

SBw* SlotVon(Programm& P, std::int32_t eintrag) {
    const std::int32_t slot = eintrag >= 0 ? eintrag : -eintrag;
    if (slot < 1 || slot > P.AnzSteine || static_cast<size_t>(slot) >= P.Bauwerk.size()) return nullptr;
    return &P.Bauwerk[static_cast<size_t>(slot)];
}

// Appends an entry that is done again, keeping its operation number and
// leaving the steps still to do again in place.
void WiederEintragen(Programm& P, std::int32_t eintrag, std::int32_t nummer) {
    const size_t k = static_cast<size_t>(P.AnzHist);
    if (k < P.Historie.size())
        P.Historie[k] = eintrag;
    else
        P.Historie.push_back(eintrag);
    auto& n = P.Vorgaenge.Nummern;
    if (n.size() <= k) n.resize(k + 1);
    n[k] = nummer;
    ++P.AnzHist;
}

}  // namespace

bool EintragZuruecknehmen(Programm& P, bool einzeln) {
    if (P.AnzHist == 0) return false;
    const std::int32_t e = P.Historie[static_cast<size_t>(P.AnzHist - 1)];
    const std::int32_t nummer = NummerVon(P, P.AnzHist - 1);
    --P.AnzHist;
    std::int32_t vorher = Normal;
    if (SBw* s = SlotVon(P, e)) {
        vorher = s->Zustand;
        // Counted only when the state really changes, so that the use counts
        // stay equal to the stones that are there.
        if (e >= 0 && s->Zustand != Geloescht) {
            s->Zustand = Geloescht;
            VerbautMinus(P, s->Stein);
        } else if (e < 0 && s->Zustand == Geloescht) {
            s->Zustand = Normal;
            VerbautPlus(P, s->Stein);
        }
    }
    auto& stufen = P.Vorgaenge.Wiederholen;
    if (einzeln || stufen.empty()) stufen.emplace_back();
    Rueckschritt& r = stufen.back();
    // Taken back newest first; kept oldest first, the order to do it again.
    r.Eintraege.insert(r.Eintraege.begin(), e);
    r.Vorgaenge.insert(r.Vorgaenge.begin(), nummer);
    r.Zustaende.insert(r.Zustaende.begin(), vorher);
    return true;
}

void VorgangZuruecknehmen(Programm& P) {
    if (P.AnzHist == 0) return;
    const std::int32_t nummer = NummerVon(P, P.AnzHist - 1);
    P.Vorgaenge.Wiederholen.emplace_back();
    while (P.AnzHist > 0 && NummerVon(P, P.AnzHist - 1) == nummer) EintragZuruecknehmen(P, false);
    BauNeuAufbauen(P);
}

bool WiederholenMoeglich(const Programm& P) { return !P.Vorgaenge.Wiederholen.empty(); }

void Wiederholen(Programm& P) {
    auto& stufen = P.Vorgaenge.Wiederholen;
    if (stufen.empty()) return;
    const Rueckschritt r = std::move(stufen.back());
    stufen.pop_back();
    for (size_t i = 0; i < r.Eintraege.size(); ++i) {
        const std::int32_t e = r.Eintraege[i];
        if (SBw* s = SlotVon(P, e)) {
            if (e >= 0 && s->Zustand == Geloescht) {
                // Back as it was when taken back: a copy comes back marked.
                s->Zustand = r.Zustaende[i] == Geloescht ? Normal : r.Zustaende[i];
                VerbautPlus(P, s->Stein);
            } else if (e < 0 && s->Zustand != Geloescht) {
                s->Zustand = Geloescht;
                VerbautMinus(P, s->Stein);
            }
        }
        WiederEintragen(P, e, r.Vorgaenge[i]);
    }
    BauNeuAufbauen(P);
}

void VorgangZurueck1Click(Programm& P) { VorgangZuruecknehmen(P); }
void Wiederholen1Click(Programm& P) { Wiederholen(P); }

}  // namespace q3d
