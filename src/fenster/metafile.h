// A small reader of the header of a metafile picture as the clipboard holds
// it: an enhanced metafile, a placeable Windows metafile, or the clipboard's
// METAFILEPICT record followed by a Windows metafile.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace q3d {

struct MetafileKopf {
    std::string CreatedBy;
    std::string Description;
    int Hoehe = 0;   // pixels
    int Breite = 0;  // pixels
    bool Empty = true;
    bool Enhanced = false;
};

// nullopt when the bytes are no metafile picture at all.
std::optional<MetafileKopf> MetafileKopfLesen(const std::vector<std::uint8_t>& daten);

}  // namespace q3d
