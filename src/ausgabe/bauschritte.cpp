/*
 * Turns the layers of a building into an ordered list of building steps and tells for a given step
 * how each stone is drawn. BauschritteBilden sorts the stones into layers, orders each layer by
 * plan part, row and position, and cuts it into steps. Planteile decides which part a stone
 * belongs to, and SchrittRollen reads the finished list. Steps refer to stones by slot number, so
 * they fit only the building they were made from.
 */
#include "ausgabe/bauschritte.h"

#include <algorithm>
#include <cmath>

#include "layers/lagen.h"

namespace q3d {

namespace {

// Rows of four stone modules from the back to the front; within a row from
// left to right. Cut into steps in this order, each step is a patch of
// neighbouring stones.
constexpr double Reihentiefe = 100;

}  // namespace

bool Planteile::Haelt(size_t t, const Grenzen6& g) const {
    if (Mitten.size() <= 1) return true;
    return std::abs((g.xMin + g.xMax) / 2 - Mitten[t].first) <= Breite / 2 &&
           std::abs((g.zMin + g.zMax) / 2 - Mitten[t].second) <= Tiefe / 2;
}

size_t Planteile::TeilVon(const Grenzen6& g) const {
    for (size_t t = 0; t < Mitten.size(); ++t)
        if (Haelt(t, g)) return t;
    // A stone whose middle lies in no part goes to the first one, so it still gets a step.
    return 0;
}

std::vector<Bauschritt> BauschritteBilden(const Programm& P, int schrittgroesse, const Planteile& teile) {
    // Without layers this is 0 and the result is an empty list.
    const int lagen = std::max(0, P.Lagen.Lagenzahl - 1);
    const size_t groesse = static_cast<size_t>(std::max(1, schrittgroesse));
    std::vector<std::vector<int>> jeLage(static_cast<size_t>(lagen));
    double hinten = -1e300;
    for (int i = 1; i <= P.AnzSteine; ++i) {
        const SBw& s = P.Bauwerk[static_cast<size_t>(i)];
        if (s.Zustand == Geloescht || lagen == 0) continue;
        // Heights outside the layers go to the nearest one, which also keeps the index into jeLage
        // in range.
        const int k = std::clamp(LageVonHoehe(P, SteinBoden(P, i)), 1, lagen);
        jeLage[static_cast<size_t>(k - 1)].push_back(i);
        hinten = std::max(hinten, s.Grenzen.zMax);
    }
    std::vector<Bauschritt> schritte;
    for (int k = 1; k <= lagen; ++k) {
        std::vector<int>& steine = jeLage[static_cast<size_t>(k - 1)];
        if (steine.empty()) continue;
        auto reihe = [&](int i) {
            const Grenzen6& g = P.Bauwerk[static_cast<size_t>(i)].Grenzen;
            // Rows count from the rearmost edge of the whole building, where z is largest. With
            // hinten 400, a middle at z 350 gives row 0 and one at 250 gives row 1.
            return std::floor((hinten - (g.zMin + g.zMax) / 2) / Reihentiefe);
        };
        auto links = [&](int i) {
            const Grenzen6& g = P.Bauwerk[static_cast<size_t>(i)].Grenzen;
            return (g.xMin + g.xMax) / 2;
        };
        auto tiefe = [&](int i) { return P.Bauwerk[static_cast<size_t>(i)].Grenzen.zMax; };
        auto teil = [&](int i) { return teile.TeilVon(P.Bauwerk[static_cast<size_t>(i)].Grenzen); };
        std::stable_sort(steine.begin(), steine.end(), [&](int a, int b) {
            const size_t ta = teil(a), tb = teil(b);
            const double ra = reihe(a), rb = reihe(b), la = links(a), lb = links(b);
            // The part has to be the first key, because the loop below takes each part as one
            // unbroken run. Stones equal in all keys keep their slot order.
            return ta != tb ? ta < tb : ra != rb ? ra < rb : la != lb ? la < lb : tiefe(a) > tiefe(b);
        });
        // Each part's stones in as many steps as needed, of nearly equal size.
        const size_t ersterSchritt = schritte.size();
        for (auto anfang = steine.begin(); anfang != steine.end();) {
            const size_t t = teil(*anfang);
            const auto ende = std::find_if(anfang, steine.end(), [&](int i) { return teil(i) != t; });
            // Rounded up, so no step exceeds groesse: 10 stones at 4 a step give (10 + 3) / 4 = 3
            // steps, cut at 0, 3, 6 and 10 into 3, 3 and 4 stones.
            const size_t n = static_cast<size_t>(ende - anfang), anzahl = (n + groesse - 1) / groesse;
            for (size_t j = 0; j < anzahl; ++j) {
                Bauschritt s;
                s.Lage = k;
                s.Slots.assign(anfang + static_cast<std::ptrdiff_t>(j * n / anzahl),
                               anfang + static_cast<std::ptrdiff_t>((j + 1) * n / anzahl));
                schritte.push_back(std::move(s));
            }
            anfang = ende;
        }
        // Numbers are given only now, since the total for the layer is known once all its parts
        // are cut; they run on across the parts.
        const int anzahl = static_cast<int>(schritte.size() - ersterSchritt);
        for (int j = 0; j < anzahl; ++j) {
            Bauschritt& s = schritte[ersterSchritt + static_cast<size_t>(j)];
            s.Nummer = j + 1;
            s.Anzahl = anzahl;
        }
    }
    return schritte;
}

std::vector<Steinrolle> SchrittRollen(const Programm& P, const std::vector<Bauschritt>& schritte, size_t k) {
    // One entry per slot including slot 0, so slot numbers index directly. Deleted stones are in
    // no step and stay Weg.
    std::vector<Steinrolle> r(static_cast<size_t>(P.AnzSteine) + 1, Steinrolle::Weg);
    for (size_t t = 0; t <= k && t < schritte.size(); ++t)
        for (int i : schritte[t].Slots) r[static_cast<size_t>(i)] = t == k ? Steinrolle::Voll : Steinrolle::Blass;
    return r;
}

}  // namespace q3d
