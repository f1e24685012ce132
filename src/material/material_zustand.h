// Box selection, stock and use counts per stone type and colour.
#pragma once

#include <array>
#include <cstdint>

#include "catalog/katalog.h"

namespace q3d {

inline constexpr int KastenZahl = 47;
inline constexpr int FarbZahl = 4;

using SteinFarbTabelle = std::array<std::array<std::int32_t, FarbZahl>, KatalogGroesse>;

struct MaterialZustand {
    std::array<std::int32_t, KastenZahl> KastenAnz{};  // boxes of each kind in the selection
    std::int32_t VorgabeAktiv = 0;                      // 1 while a selection is in force
    SteinFarbTabelle VorratTab{};                       // stock, [stone][colour]
    SteinFarbTabelle VerbautTab{};                      // stones in the building, not deleted
};

}  // namespace q3d
