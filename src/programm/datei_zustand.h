// What the file dialogs remember between uses: the open dialogs propose the
// file chosen last; the save dialogs get their name anew before every use.
#pragma once

#include <string>
#include <vector>

namespace q3d {

// How many buildings "Zuletzt geöffnet" offers.
inline constexpr int ZuletztAnzahl = 8;

struct DateiZustand {
    std::string OpenDialog1 = "Quirlo";
    std::string OpenDialog2 = "Baugruppe";
    // The buildings opened or saved last, newest first, as absolute paths;
    // the front end keeps them from one run to the next.
    std::vector<std::string> Zuletzt;
};

}  // namespace q3d
