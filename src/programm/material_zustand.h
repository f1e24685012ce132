// Box selection, stock and use counts per stone type and colour.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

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

    // The table every material list is built into: rows of text cells, all
    // rows of one list equally long.
    std::vector<std::vector<std::string>> MatTab;
    // The stone list as its window shows it, for its text file: MatTab may
    // hold another list by the time the file is asked for.
    std::vector<std::vector<std::string>> BsTab;
    std::string SuchName;        // stone type and colour the stone search looks for
    std::uint8_t SuchFarbe = 0;

    // The addition of boxes that the list "Ergänzung" shows, for its button.
    std::array<std::int32_t, KastenZahl> ErgaenzungAnz{};
};

}  // namespace q3d
