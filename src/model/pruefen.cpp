#include "model/pruefen.h"

#include <algorithm>
#include <cctype>

#include "material/listenfenster.h"
#include "model/koerper.h"
#include "view/sicht.h"

namespace q3d {

namespace {

struct Kandidat {
    int Slot;
    Grenzen6 G;
};

// The boxes of a and b, each grown by the tolerance, meet.
bool Nahe(const Grenzen6& a, const Grenzen6& b) {
    const double t = PruefToleranz;
    return a.xMin <= b.xMax + t && b.xMin <= a.xMax + t && a.yMin <= b.yMax + t && b.yMin <= a.yMax + t &&
           a.zMin <= b.zMax + t && b.zMin <= a.zMax + t;
}

// The volume the two boxes share: the solids cannot share more.
double BoxSchnitt(const Grenzen6& a, const Grenzen6& b) {
    const double x = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
    const double y = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
    const double z = std::min(a.zMax, b.zMax) - std::max(a.zMin, b.zMin);
    return x > 0 && y > 0 && z > 0 ? x * y * z : 0;
}

std::string Anzahl(size_t n, const char* eins, const char* mehrere) {
    if (n == 0) return std::string("kein Stein ") + eins;
    return std::to_string(n) + " " + (n == 1 ? std::string("Stein ") + eins : std::string("Steine ") + mehrere);
}

}  // namespace

Pruefbefund BauwerkPruefen(const Programm& P) {
    std::vector<Kandidat> steine;
    for (int i = 1; i <= P.AnzSteine && static_cast<size_t>(i) < P.Bauwerk.size(); ++i) {
        const SBw& s = P.Bauwerk[static_cast<size_t>(i)];
        if (s.Zustand == Geloescht || s.Stein.Ecken.empty()) continue;
        steine.push_back({i, GrenzenBerechnen(s.Stein.Ecken)});
    }
    Pruefbefund b;
    if (steine.empty()) return b;
    double boden = steine.front().G.yMin;
    for (const Kandidat& k : steine) boden = std::min(boden, k.G.yMin);

    // Pairs whose boxes come near each other, found by a sweep along x.
    std::sort(steine.begin(), steine.end(), [](const Kandidat& a, const Kandidat& c) { return a.G.xMin < c.G.xMin; });
    std::vector<char> getragen(steine.size(), 0), ueberschneidet(steine.size(), 0);
    for (size_t i = 0; i < steine.size(); ++i) {
        const Stn& si = P.Bauwerk[static_cast<size_t>(steine[i].Slot)].Stein;
        if (!getragen[i]) getragen[i] = StehtAufBoden(si, boden, PruefToleranz);
        for (size_t j = i + 1; j < steine.size() && steine[j].G.xMin <= steine[i].G.xMax + PruefToleranz; ++j) {
            if (!Nahe(steine[i].G, steine[j].G)) continue;
            const Stn& sj = P.Bauwerk[static_cast<size_t>(steine[j].Slot)].Stein;
            if (!getragen[i]) getragen[i] = LiegtAuf(si, sj, PruefToleranz);
            if (!getragen[j]) getragen[j] = LiegtAuf(sj, si, PruefToleranz);
            if (BoxSchnitt(steine[i].G, steine[j].G) > PruefToleranz &&
                Schnittvolumen(si, sj) > PruefToleranz)
                ueberschneidet[i] = ueberschneidet[j] = 1;
        }
    }
    for (size_t i = 0; i < steine.size(); ++i) {
        if (!getragen[i]) b.Schwebend.push_back(steine[i].Slot);
        if (ueberschneidet[i]) b.Ueberschneidend.push_back(steine[i].Slot);
    }
    std::sort(b.Schwebend.begin(), b.Schwebend.end());
    std::sort(b.Ueberschneidend.begin(), b.Ueberschneidend.end());
    return b;
}

std::string PruefMeldung(const Pruefbefund& b) {
    std::string text = Anzahl(b.Schwebend.size(), "schwebt", "schweben") + ", " +
                       Anzahl(b.Ueberschneidend.size(), "überschneidet sich mit einem anderen",
                              "überschneiden sich mit anderen") +
                       ".";
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (!b.Schwebend.empty() || !b.Ueberschneidend.empty()) text += " Sie sind markiert.";
    return text;
}

void Pruefen1Click(Programm& P) {
    if (P.AnzSteine < 1) {
        P.io.meldungen->Meldung(KeineGebautenSteine);
        return;
    }
    const Pruefbefund b = BauwerkPruefen(P);
    for (int i = 1; i <= P.AnzSteine; ++i) {
        SBw& s = P.Bauwerk[static_cast<size_t>(i)];
        if (s.Zustand != Geloescht) s.Zustand = Normal;
    }
    for (const auto* liste : {&b.Schwebend, &b.Ueberschneidend})
        for (int slot : *liste) P.Bauwerk[static_cast<size_t>(slot)].Zustand = Markiert;
    SzeneZeichnen(P, P.Sicht.SzBau);
    P.io.meldungen->Meldung(PruefMeldung(b));
}

}  // namespace q3d
