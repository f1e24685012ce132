// What the statics of the building is set to: the friction between two
// stones (and a stone and the ground).
#pragma once

namespace q3d {

struct StatikZustand {
    double Reibung = 0.6;  // coefficient of friction, wood on wood
};

}  // namespace q3d
