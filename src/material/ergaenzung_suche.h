// The smallest addition of boxes that covers a list of missing stones:
// first the fewest stones in the added boxes, among those the fewest boxes,
// each box kind at most as often as it may still be added. An exact branch
// and bound; it knows nothing of the program, so that it can be run on
// hand-made boxes as well as on the real box table.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace q3d {

struct ErgaenzungsKasten {
    std::int64_t Steine = 0;  // all stones of the box, needed or not
    int Hoechstens = 0;       // how many of it may still be added
    struct Posten {
        int Bedarf;           // index into ErgaenzungsAufgabe::Bedarf
        std::int32_t Anzahl;  // how many of that stone the box holds
    };
    std::vector<Posten> Inhalt;
};

struct ErgaenzungsAufgabe {
    std::vector<std::int32_t> Bedarf;  // missing count per stone type and colour
    std::vector<ErgaenzungsKasten> Kaesten;
    // Asked every few hundred search nodes; false stops the search, which
    // then answers with the best addition found so far.
    std::function<bool()> Weiter = {};
};

struct ErgaenzungsLoesung {
    bool Moeglich = false;
    std::vector<int> Anzahl;         // per box: how many to add
    std::int64_t Steine = 0;         // stones in the added boxes
    int Kaesten = 0;                 // boxes added
    std::vector<std::int32_t> Manko;  // per stone: what no combination covers (0 when Moeglich)
    std::int64_t Knoten = 0;         // search nodes visited, for the benchmark
    bool Abgebrochen = false;        // stopped by Weiter: perhaps not the smallest
};

// Boxes that bring the same of what is missing (cut to the missing
// counts) and hold as many stones are one kind to the search, however
// many rows of the table they have: equal boxes never replace each other,
// and a search that told them apart would try every way to share a count
// among them.
ErgaenzungsLoesung ErgaenzungSuchen(const ErgaenzungsAufgabe& a);

}  // namespace q3d
