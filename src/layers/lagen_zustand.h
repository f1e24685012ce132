// The layers of the building and the layer plan.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace q3d {

inline constexpr int MaxLagen = 150;

struct Lgg {
    double Hoehe = 0;   // lower height of the layer
    std::string Alias;  // alias name
};

struct LagenZustand {
    std::int32_t Lagenzahl = 1;  // layers plus one
    std::vector<Lgg> Lagentabelle = std::vector<Lgg>(MaxLagen);
    bool LageplanAktiv = false;
    std::int32_t AktuelleLage = 1;
};

}  // namespace q3d
