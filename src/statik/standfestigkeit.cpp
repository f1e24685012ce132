/*
 * Turns a stability finding into the texts for the user and the reports, and runs the check from
 * the menu. The click handler hands a callback to the computation, marks the stones it found,
 * redraws, and then shows the message built from the same finding. Both reports share one block
 * builder, which falls back on the message text when stones overlap. Falling stones keep the order
 * of the finding throughout.
 */
#include "statik/standfestigkeit.h"

#include "material/listen.h"
#include "material/listenfenster.h"
#include "model/pruefen.h"
#include "view/ordnung.h"
#include "view/sicht.h"

namespace q3d {

std::string StandMeldung(const Standbefund& b) {
    // Cancellation is tested first, since an empty list of falling stones in an unfinished finding
    // would otherwise read as a building that stands.
    if (b.Abgebrochen) return StandAbgebrochenMeldung;
    if (!b.Ueberschneidend.empty()) return PruefMeldung({{}, b.Ueberschneidend});
    const size_t n = b.Fallend.size();
    if (n == 0) return StehtMeldung;
    if (n == 1) return "1 Stein würde fallen oder rutschen; er ist markiert.";
    return std::to_string(n) + " Steine würden fallen oder rutschen; sie sind markiert.";
}

namespace {

std::string SteinText(const Programm& P, int slot) {
    const Stn& s = P.Bauwerk[static_cast<size_t>(slot)].Stein;
    return s.Name + FarbKuerzel[s.Farbe % FarbKuerzel.size()];
}

std::string Block(const Programm& P, const Standbefund& b) {
    if (!b.Ueberschneidend.empty()) return StandMeldung(b) + "\n";
    if (b.Fallend.empty()) return "steht\n";
    std::string text = "fällt: " + std::to_string(b.Fallend.size()) + "\n";
    for (const FallenderStein& f : b.Fallend) {
        text += "Stein " + std::to_string(f.Slot) + " " + SteinText(P, f.Slot) + "\n";
    }
    return text;
}

}  // namespace

std::string StandBericht(const Programm& P, const Standbefund& b) { return Block(P, b); }

std::vector<int> FallendeSteine(const Standbefund& b) {
    std::vector<int> steine;
    for (const FallenderStein& f : b.Fallend) steine.push_back(f.Slot);
    return steine;
}

std::string StuetzHinweis(const Programm& P, const std::vector<int>& steine) {
    if (steine.empty()) return {};
    std::string t = steine.size() == 1 ? "Achtung: ohne Stütze fällt " : "Achtung: ohne Stütze fallen ";
    for (size_t i = 0; i < steine.size(); ++i) {
        const Stn& s = P.Bauwerk[static_cast<size_t>(steine[i])].Stein;
        // The separator depends on the position: with three stones, i = 1 gets a comma and i = 2,
        // the last, gets " und ", which gives "a, b und c".
        t += (i == 0 ? "" : i + 1 == steine.size() ? " und " : ", ") + Steinlabel(KatalogIndex(s.Name), s.Farbe % FarbZahl) +
             " (Nr. " + std::to_string(steine[i]) + ")";
    }
    return t + ".";
}

std::string LagenBericht(const Programm& P, const std::vector<Standbefund>& lagen) {
    std::string text;
    for (size_t j = 0; j < lagen.size(); ++j) text += "Lage " + std::to_string(j + 1) + ": " + Block(P, lagen[j]);
    return text;
}

void Standfestigkeit1Click(Programm& P) {
    if (P.AnzSteine < 1) {
        P.io.meldungen->Meldung(KeineGebautenSteine);
        return;
    }
    // The bar counts the questions whether to go on; its end starts over.
    BalkenZeigen(P, 100);
    // Each question advances the bar by one step and answers false once the user has cancelled.
    const Standbefund b = StandfestigkeitBerechnen(P, P.Statik.Reibung, [&P] {
        P.io.fortschritt->Schritt();
        return !P.io.fortschritt->Abbruch();
    });
    BalkenVerbergen(P);
    // A cancelled check leaves the previous marking and picture as they are.
    if (!b.Abgebrochen) {
        std::vector<int> markiert = b.Ueberschneidend;
        for (const FallenderStein& f : b.Fallend) markiert.push_back(f.Slot);
        MarkierungSetzen(P, markiert);
        SzeneZeichnen(P, P.Sicht.SzBau);
    }
    P.io.meldungen->Meldung(StandMeldung(b));
}

}  // namespace q3d
