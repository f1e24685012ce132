/*
 * Finds the bounding box of a point list in one pass. It starts from the first point, not zero, so
 * boxes away from the origin come out right; an empty list returns the initial Grenzen6.
 */
#include "programm/bauwerk.h"

namespace q3d {

Grenzen6 GrenzenBerechnen(const Ep& punkte) {
    Grenzen6 g;
    if (punkte.empty()) return g;
    const Punkt& p0 = punkte.front();
    g = {p0.y, p0.y, p0.x, p0.x, p0.z, p0.z};
    for (size_t i = 1; i < punkte.size(); ++i) {
        const Punkt& p = punkte[i];
        if (p.y >= g.yMax) g.yMax = p.y;
        if (p.y < g.yMin) g.yMin = p.y;
        if (p.x < g.xMin) g.xMin = p.x;
        if (p.x >= g.xMax) g.xMax = p.x;
        if (p.z < g.zMin) g.zMin = p.z;
        if (p.z >= g.zMax) g.zMax = p.z;
    }
    return g;
}

}  // namespace q3d
