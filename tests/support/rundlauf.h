// What a file keeps of a building: read, written and read again, a building
// must come back the same, as far as three stored vertices per stone and
// four decimals per number can keep it. Shared by the fuzz target and the
// core tests.
#pragma once

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "programm/programm.h"

namespace q3d::test {

// How far vertex j of a stone may move when the stone is rebuilt from its
// first three vertices as a file stores them: placing rounds each vertex by
// itself, and the rebuilt stone is turned so that the two rounded edges
// point as stored, so a vertex may move by the rounding plus its distance
// from vertex 0 times the angle those edges can be off.
inline double EckenToleranz(const Ep& e, size_t j) {
    const double eps = 0.00055 * std::sqrt(3.0);  // 0.001 grid and 4 decimals
    const double l1 = Laenge(Differenz(e[0], e[1])), l2 = Laenge(Differenz(e[2], e[1]));
    const double c = CosWinkel(Differenz(e[0], e[1]), Differenz(e[2], e[1]));
    const double sinus = std::sqrt(std::max(0.0, 1 - c * c));
    const double winkel = 2 * eps / l1 + 2 * eps / (l2 * std::max(sinus, 1e-3));
    const double r = Laenge(Differenz(e[j], e[0]));
    // Far from the origin a double holds the 0.001 grid less finely.
    const double gitter = 4e-16 * std::max({std::abs(e[j].x), std::abs(e[j].y), std::abs(e[j].z)});
    // Vertex 0 is kept as stored, however the stone is turned.
    return 0.0006 + eps + (r == 0 ? 0 : 2 * winkel * r) + gitter;
}

// Empty when stone b is stone a as a file gives it back; else what differs.
inline std::string SteinAbweichung(const Stn& a, const Stn& b) {
    std::ostringstream o;
    if (a.Name != b.Name || a.Farbe != b.Farbe)
        o << b.Name << "/" << int(b.Farbe) << " instead of " << a.Name << "/" << int(a.Farbe);
    else if (a.Ecken.size() != b.Ecken.size() || a.Ecken.size() < 3)
        o << b.Ecken.size() << " vertices instead of " << a.Ecken.size();
    else
        for (size_t j = 0; j < a.Ecken.size(); ++j) {
            const Punkt d = Differenz(a.Ecken[j], b.Ecken[j]);
            const double m = std::max({std::abs(d.x), std::abs(d.y), std::abs(d.z)});
            // NaN fails this test, as it should.
            if (!(m <= EckenToleranz(a.Ecken, j))) {
                o.precision(17);
                o << "vertex " << j << " at " << b.Ecken[j].x << " " << b.Ecken[j].y << " " << b.Ecken[j].z
                  << " instead of " << a.Ecken[j].x << " " << a.Ecken[j].y << " " << a.Ecken[j].z;
                break;
            }
        }
    return o.str();
}

// A number as four decimals keep it.
inline bool ZahlGleich(double a, double b) { return std::abs(a - b) <= 0.00005 + 4e-16 * std::abs(a); }

// Empty when the stones ab..ab+n-1 of b are the stones 1..n of a as a file
// gives them back (the building itself only when `ganz`: layers, boxes,
// view); else what differs.
inline std::string BauwerkAbweichung(const Programm& a, const Programm& b, int ab, bool ganz) {
    std::ostringstream o;
    if (b.AnzSteine - ab + 1 != a.AnzSteine) {
        o << b.AnzSteine - ab + 1 << " stones instead of " << a.AnzSteine;
        return o.str();
    }
    for (int i = 1; i <= a.AnzSteine; ++i) {
        const std::string s = SteinAbweichung(a.Bauwerk[static_cast<size_t>(i)].Stein,
                                              b.Bauwerk[static_cast<size_t>(i + ab - 1)].Stein);
        if (!s.empty()) return "stone " + std::to_string(i) + ": " + s;
    }
    if (!ganz) return "";
    if (a.Lagen.Lagenzahl != b.Lagen.Lagenzahl) return "another number of layers";
    for (int k = 0; k + 1 < a.Lagen.Lagenzahl; ++k) {
        const Lgg& x = a.Lagen.Lagentabelle[static_cast<size_t>(k)];
        const Lgg& y = b.Lagen.Lagentabelle[static_cast<size_t>(k)];
        if (!ZahlGleich(x.Hoehe, y.Hoehe) || x.Alias != y.Alias) return "layer " + std::to_string(k + 1) + " differs";
    }
    if (a.Material.VorgabeAktiv != b.Material.VorgabeAktiv || a.Material.KastenAnz != b.Material.KastenAnz)
        return "another box selection";
    for (size_t i = 0; i < 16; ++i)
        if (!ZahlGleich(a.Sicht.SzBau.Matrix.m[i], b.Sicht.SzBau.Matrix.m[i]))
            return "view matrix entry " + std::to_string(i) + " differs";
    if (a.Material.VerbautTab != b.Material.VerbautTab) return "other use counts";
    return "";
}

}  // namespace q3d::test
