// Box selection, stock and use counts per stone type and colour.
#pragma once

#include <array>
#include <cstdint>

#include "catalog/katalog.h"

namespace q3d {

struct MaterialZustand {
    // Stones of each type and colour in the building (deleted ones excluded).
    std::array<std::array<std::int32_t, 4>, KatalogGroesse> VerbautTab{};
};

}  // namespace q3d
