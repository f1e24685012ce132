// Hand-made solids for the tests of solids, contacts and statics: prisms
// swept from any outline, with their faces in the catalog's order or the
// other way round.
#pragma once

#include <algorithm>
#include <vector>

#include "catalog/katalog.h"

namespace q3d::test {

struct P2 {
    double x, y;
};

// The solid swept by a simple outline (counter-clockwise in x and y, any
// shape) from z0 to z1. Its faces turn counter-clockwise seen from outside
// with z pointing away from the viewer, as the catalog's do, or the other
// way round.
inline Stn Prisma(const std::vector<P2>& umriss, double z0, double z1, bool katalogsinn = true) {
    Stn s;
    s.Name = "293";
    const int n = static_cast<int>(umriss.size());
    for (double z : {z0, z1})
        for (const P2& p : umriss) s.Ecken.push_back({p.x, p.y, z});
    Ex vorn, hinten;
    for (int i = 0; i < n; ++i) hinten.push_back(n + i);
    for (int i = n - 1; i >= 0; --i) vorn.push_back(i);
    s.Flaechen = {vorn, hinten};
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        s.Flaechen.push_back({i, j, n + j, n + i});
    }
    // Built with the right-hand rule outward; the catalog's order is the
    // reverse of that.
    if (katalogsinn)
        for (Ex& f : s.Flaechen) std::reverse(f.begin(), f.end());
    return s;
}

}  // namespace q3d::test
