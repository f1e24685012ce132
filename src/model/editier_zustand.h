// Editing state beyond the building itself: the group transform, the
// remembered values of the two dialogs and the click machine of the views.
#pragma once

#include "catalog/vektor.h"

namespace q3d {

struct EditierZustand {
    Matrix GruppenMatrix = Einheit;
};

}  // namespace q3d
