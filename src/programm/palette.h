// The palette of the main window: its groups of stone buttons and their
// names. The windows are built from it, and the stock marks of the core find
// the buttons of a stone type by it.
#pragma once

#include <string>
#include <vector>

namespace q3d {

struct Palettengruppe {
    std::string Beschriftung;
    int Plaetze;  // button places the label takes at the left of its first row
    std::vector<std::string> Knoepfe;
};

// The 14 groups of the palette in reading order (272 buttons).
const std::vector<Palettengruppe>& Palette();

// Catalog index of a palette button's caption ("10x7" selects "K10x7").
int IndexVonKnopf(const std::string& caption);

// Element names: stone buttons are "B" + caption; the second buttons of 487
// and 488 (in "8Eck") get the suffix "_2".
std::string KnopfName(const std::string& caption, bool zweiter);

}  // namespace q3d
