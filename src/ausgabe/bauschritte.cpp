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

std::vector<Bauschritt> BauschritteBilden(const Programm& P, int schrittgroesse) {
    const int lagen = std::max(0, P.Lagen.Lagenzahl - 1);
    const size_t groesse = static_cast<size_t>(std::max(1, schrittgroesse));
    std::vector<std::vector<int>> jeLage(static_cast<size_t>(lagen));
    double hinten = -1e300;
    for (int i = 1; i <= P.AnzSteine; ++i) {
        const SBw& s = P.Bauwerk[static_cast<size_t>(i)];
        if (s.Zustand == Geloescht || lagen == 0) continue;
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
            return std::floor((hinten - (g.zMin + g.zMax) / 2) / Reihentiefe);
        };
        auto links = [&](int i) {
            const Grenzen6& g = P.Bauwerk[static_cast<size_t>(i)].Grenzen;
            return (g.xMin + g.xMax) / 2;
        };
        auto tiefe = [&](int i) { return P.Bauwerk[static_cast<size_t>(i)].Grenzen.zMax; };
        std::stable_sort(steine.begin(), steine.end(), [&](int a, int b) {
            const double ra = reihe(a), rb = reihe(b), la = links(a), lb = links(b);
            return ra != rb ? ra < rb : la != lb ? la < lb : tiefe(a) > tiefe(b);
        });
        // As many steps as needed, of nearly equal size.
        const size_t n = steine.size(), anzahl = (n + groesse - 1) / groesse;
        for (size_t t = 0; t < anzahl; ++t) {
            Bauschritt s;
            s.Lage = k;
            s.Nummer = static_cast<int>(t + 1);
            s.Anzahl = static_cast<int>(anzahl);
            s.Slots.assign(steine.begin() + static_cast<std::ptrdiff_t>(t * n / anzahl),
                           steine.begin() + static_cast<std::ptrdiff_t>((t + 1) * n / anzahl));
            schritte.push_back(std::move(s));
        }
    }
    return schritte;
}

std::vector<Steinrolle> SchrittRollen(const Programm& P, const std::vector<Bauschritt>& schritte, size_t k) {
    std::vector<Steinrolle> r(static_cast<size_t>(P.AnzSteine) + 1, Steinrolle::Weg);
    for (size_t t = 0; t <= k && t < schritte.size(); ++t)
        for (int i : schritte[t].Slots) r[static_cast<size_t>(i)] = t == k ? Steinrolle::Voll : Steinrolle::Blass;
    return r;
}

}  // namespace q3d
