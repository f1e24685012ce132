// What the file dialogs remember between uses: the open dialogs propose the
// file chosen last; the save dialogs get their name anew before every use.
#pragma once

#include <string>

namespace q3d {

struct DateiZustand {
    std::string OpenDialog1 = "Quirlo";
    std::string OpenDialog2 = "Baugruppe";
};

}  // namespace q3d
