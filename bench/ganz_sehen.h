// The building seen whole in the building view, as after zooming out and
// centring: the view both benchmarks of the building view start from.
#pragma once

#include <algorithm>

#include "programm/programm.h"
#include "view/sicht.h"

namespace q3d::bench {

inline void GanzSehen(Programm& P) {
    Grenzen6 g = P.Bauwerk[1].Grenzen;
    for (int i = 2; i <= P.AnzSteine; ++i) {
        const Grenzen6& h = P.Bauwerk[static_cast<size_t>(i)].Grenzen;
        g = {std::max(g.yMax, h.yMax), std::min(g.yMin, h.yMin), std::min(g.xMin, h.xMin),
             std::max(g.xMax, h.xMax), std::min(g.zMin, h.zMin), std::max(g.zMax, h.zMax)};
    }
    const Punkt p0 = Trafo(P.Sicht.Projektion, {g.xMax, g.yMax, g.zMax});
    const Punkt p1 = Trafo(P.Sicht.Projektion, {g.xMin, g.yMin, g.zMin});
    const double zoom = 0.95 * std::min(BauBreite / (p0.x - p1.x), BauHoehe / (p1.y - p0.y));
    Matrix z = Einheit;
    z(0, 0) = z(1, 1) = z(2, 2) = zoom;
    P.Sicht.SzBau.Matrix = MatMal(z, P.Sicht.Projektion);
    BauZentrieren(P);
}

}  // namespace q3d::bench
