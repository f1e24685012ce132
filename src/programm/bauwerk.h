// The building: placed stones in slots 1..AnzSteine, the current stone in
// slot 0. Deleted stones keep their slot (Zustand 1); slots are never reused.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/katalog.h"

namespace q3d {

inline constexpr int MaxSlots = 10000;  // slot 0 plus 9999 placed stones
inline constexpr int HistorieKapazitaet = 1000;

enum Zustaende : std::int32_t { Normal = 0, Geloescht = 1, Markiert = 2 };

// Extremes of a point list in the order yMax, yMin, xMin, xMax, zMin, zMax.
struct Grenzen6 {
    double yMax = 0, yMin = 0, xMin = 0, xMax = 0, zMin = 0, zMax = 0;
    friend bool operator==(const Grenzen6&, const Grenzen6&) = default;
};

struct SBw {
    std::int32_t Zustand = Normal;
    Stn Stein;
    Grenzen6 Grenzen;
};

using BWT = std::vector<SBw>;
using HistT = std::vector<std::int32_t>;

inline const std::array<std::string, 4> FarbNamen = {"gelb", "rot", "blau", "schw"};
inline const std::array<std::string, 4> FarbKuerzel = {"g", "r", "b", "s"};

inline const std::string StandardTitel = "Bauwerk aus Quirlosteinen";

Grenzen6 GrenzenBerechnen(const Ep& punkte);

}  // namespace q3d
