// Small buildings for the material tests: stones put at a bottom height and
// counted as used, a box selection taken over, and the grids read back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lagen_hilfe.h"
#include "material/vorgabe.h"
#include "material/vorrat.h"

namespace q3d::test {

using Tabelle = std::vector<std::vector<std::string>>;

// Stone `name` in colour `farbe` with its bottom at y, counted as used as
// placing it would. Returns its slot.
inline int Stein(Programm& P, const std::string& name, double y, int farbe, double x = 0) {
    const int slot = Setzen(P, name, x, y, 0, farbe);
    VerbautPlus(P, P.Bauwerk[static_cast<size_t>(slot)].Stein);
    return slot;
}

inline void Auswaehlen(Programm& P, std::initializer_list<const char*> kreuze) {
    for (const char* n : kreuze) P.Form1[n].Angekreuzt = true;
    UebernehmenClick(P);
}

inline const Gitterdaten& Gitter(const Programm& P, const char* name) { return P.Form1.Suchen(name)->Gitter; }

// The row of the grid whose first cell is `label`, or -1.
inline int Zeile(const Programm& P, const char* gitter, const std::string& label) {
    const auto& z = Gitter(P, gitter).Zellen;
    for (size_t r = 0; r < z.size(); ++r)
        if (!z[r].empty() && z[r][0] == label) return static_cast<int>(r);
    return -1;
}

}  // namespace q3d::test
