#include "model/pruefen.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "material/listenfenster.h"
#include "model/koerper.h"
#include "statik/kontakte.h"
#include "view/sicht.h"

namespace q3d {

namespace {

// A contact whose normal rises by more than this carries the stone above:
// a side face keeps a little of its rounding in its normal, and must not
// count as lying on the side face of a neighbour.
constexpr double Aufwaerts = 0.01;

std::string Anzahl(size_t n, const char* eins, const char* mehrere) {
    if (n == 0) return std::string("kein Stein ") + eins;
    return std::to_string(n) + " " + (n == 1 ? std::string("Stein ") + eins : std::string("Steine ") + mehrere);
}

// The largest face of the box that two boxes share: a shared volume over
// it is the least depth by which the two boxes' solids can reach into
// each other without touching face to face.
double GroessteSchnittseite(const Grenzen6& a, const Grenzen6& b, double& kleinste) {
    const double x = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
    const double y = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
    const double z = std::min(a.zMax, b.zMax) - std::max(a.zMin, b.zMin);
    kleinste = std::min({x, y, z});
    return std::max({x * y, y * z, x * z});
}

}  // namespace

Pruefbefund BauwerkPruefen(const Programm& P) {
    std::vector<int> slots;
    std::vector<const Stn*> steine;
    std::vector<Grenzen6> boxen;
    for (int i = 1; i <= P.AnzSteine && static_cast<size_t>(i) < P.Bauwerk.size(); ++i) {
        const SBw& s = P.Bauwerk[static_cast<size_t>(i)];
        if (s.Zustand == Geloescht || s.Stein.Ecken.empty()) continue;
        slots.push_back(i);
        steine.push_back(&s.Stein);
        boxen.push_back(GrenzenBerechnen(s.Stein.Ecken));
    }
    Pruefbefund b;
    if (steine.empty()) return b;
    double boden = boxen.front().yMin;
    for (const Grenzen6& g : boxen) boden = std::min(boden, g.yMin);

    // A stone is carried when a chain of resting faces leads from it down
    // to the ground; a stone on a floating stone floats with it.
    const std::vector<Kontakt> kontakte = KontakteSuchen(steine, boden);
    std::vector<std::vector<int>> traegt(steine.size());
    std::vector<char> getragen(steine.size(), 0);
    std::vector<int> stapel;
    std::map<std::pair<int, int>, double> beruehrung;
    for (const Kontakt& k : kontakte) {
        if (k.B == Boden) {
            if (!getragen[static_cast<size_t>(k.A)]) stapel.push_back(k.A);
            getragen[static_cast<size_t>(k.A)] = 1;
            continue;
        }
        beruehrung[{std::min(k.A, k.B), std::max(k.A, k.B)}] += k.Flaeche;
        if (k.Normale.y > Aufwaerts) traegt[static_cast<size_t>(k.B)].push_back(k.A);
    }
    while (!stapel.empty()) {
        const int s = stapel.back();
        stapel.pop_back();
        for (int o : traegt[static_cast<size_t>(s)])
            if (!getragen[static_cast<size_t>(o)]) getragen[static_cast<size_t>(o)] = 1, stapel.push_back(o);
    }

    // Two stones overlap when they reach into each other deeper than the
    // tolerance of touching: the shared volume over the area they touch
    // with, or over the largest face of their shared box, whichever is
    // larger. Stones turned by odd angles that touch face to face share a
    // trace of volume from the rounding of their corners.
    std::vector<char> ueberschneidet(steine.size(), 0);
    for (const auto& [i, j] : NahePaare(boxen, 0)) {
        // A pair of stones both known to overlap tells nothing new; many
        // stones in one place would otherwise cost a volume per pair.
        if (ueberschneidet[static_cast<size_t>(i)] && ueberschneidet[static_cast<size_t>(j)]) continue;
        double kleinste = 0;
        const double seite = GroessteSchnittseite(boxen[static_cast<size_t>(i)], boxen[static_cast<size_t>(j)], kleinste);
        if (kleinste <= PruefToleranz) continue;
        const auto it = beruehrung.find({i, j});
        const double flaeche = std::max(seite, it == beruehrung.end() ? 0.0 : it->second);
        if (Schnittvolumen(*steine[static_cast<size_t>(i)], *steine[static_cast<size_t>(j)]) / flaeche > PruefToleranz)
            ueberschneidet[static_cast<size_t>(i)] = ueberschneidet[static_cast<size_t>(j)] = 1;
    }
    for (size_t i = 0; i < steine.size(); ++i) {
        if (!getragen[i]) b.Schwebend.push_back(slots[i]);
        if (ueberschneidet[i]) b.Ueberschneidend.push_back(slots[i]);
    }
    return b;
}

std::string PruefMeldung(const Pruefbefund& b) {
    std::string text = Anzahl(b.Schwebend.size(), "schwebt", "schweben") + ", " +
                       Anzahl(b.Ueberschneidend.size(), "überschneidet sich mit einem anderen",
                              "überschneiden sich mit anderen") +
                       ".";
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (!b.Schwebend.empty() || !b.Ueberschneidend.empty()) text += " Sie sind markiert.";
    if (!b.Schwebend.empty()) text += " " + std::string(SchwebtErklaerung);
    return text;
}

void MarkierungSetzen(Programm& P, const std::vector<int>& slots) {
    for (int i = 1; i <= P.AnzSteine; ++i) {
        SBw& s = P.Bauwerk[static_cast<size_t>(i)];
        if (s.Zustand != Geloescht) s.Zustand = Normal;
    }
    for (int slot : slots) P.Bauwerk[static_cast<size_t>(slot)].Zustand = Markiert;
}

void Pruefen1Click(Programm& P) {
    if (P.AnzSteine < 1) {
        P.io.meldungen->Meldung(KeineGebautenSteine);
        return;
    }
    const Pruefbefund b = BauwerkPruefen(P);
    std::vector<int> markiert = b.Schwebend;
    markiert.insert(markiert.end(), b.Ueberschneidend.begin(), b.Ueberschneidend.end());
    MarkierungSetzen(P, markiert);
    SzeneZeichnen(P, P.Sicht.SzBau);
    P.io.meldungen->Meldung(PruefMeldung(b));
}

}  // namespace q3d
