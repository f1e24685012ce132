// Which history entries belong to one operation, and what was taken back so
// that it can be done again.
#pragma once

#include <cstdint>
#include <vector>

namespace q3d {

// One step that "Wiederholen" does again: the history entries as they stood
// in the history (oldest first), each with its operation number and the
// state its stone had just before it was taken back.
struct Rueckschritt {
    std::vector<std::int32_t> Eintraege;
    std::vector<std::int32_t> Vorgaenge;
    std::vector<std::int32_t> Zustaende;
};

struct VorgangZustand {
    // Operation number of every history entry, parallel to Historie.
    std::vector<std::int32_t> Nummern;
    std::int32_t Zaehler = 0;  // the last number given out
    int Tiefe = 0;             // operations in progress (nested ones join the outer)
    // What was taken back since the last change, the last step at the end.
    std::vector<Rueckschritt> Wiederholen;
};

}  // namespace q3d
