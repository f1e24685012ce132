// Small vector arithmetic of the geometry of solids, without the cleaning
// of the user-level vector operations: contacts and masses need the
// coordinates as they are.
#pragma once

#include <cmath>

#include "catalog/vektor.h"

namespace q3d::raum {

inline Punkt Minus(const Punkt& a, const Punkt& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Punkt Plus(const Punkt& a, const Punkt& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Punkt Mal(const Punkt& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline double Punktprodukt(const Punkt& a, const Punkt& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Punkt Kreuzprodukt(const Punkt& a, const Punkt& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Betrag(const Punkt& a) { return std::sqrt(Punktprodukt(a, a)); }
inline Punkt Einheitsvektor(const Punkt& a) {
    const double l = Betrag(a);
    return l > 0 ? Mal(a, 1 / l) : a;
}

}  // namespace q3d::raum
