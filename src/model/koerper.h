// Geometry of closed solids given as vertices and faces whose corners run
// counter-clockwise seen from outside (the stones of the catalog, but
// nothing here relies on their shapes): the volume two solids share and
// whether a solid rests on another. Exact on the solids, not on their
// boxes, and valid for solids that are not convex (an arch, a bridge).
#pragma once

#include "catalog/katalog.h"

namespace q3d {

// The solid's volume in mm³.
double Volumen(const Stn& s);

// The volume that solids a and b share, in mm³. Each solid is split into
// signed cones from one point of it over its faces: the signs make the
// cones add up to the solid, however it is shaped, so the shared volume is
// the signed sum of what the cones of a share with the cones of b, each
// an intersection of two tetrahedra.
double Schnittvolumen(const Stn& a, const Stn& b);

// True when a face of `oben` that faces down lies, within `toleranz` mm,
// in the plane of a face of `unten` that faces up, and the two touch over
// an area (not only along an edge or at a corner).
bool LiegtAuf(const Stn& oben, const Stn& unten, double toleranz);

// True when a face of s that faces down lies, within `toleranz` mm, at the
// height `boden` with all its corners.
bool StehtAufBoden(const Stn& s, double boden, double toleranz);

}  // namespace q3d
