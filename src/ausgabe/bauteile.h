// The building as the 3D exports (glTF, STL, the web page) see it: every
// stone that is not deleted with its name, type, colour and layer, and where
// it is a moved and turned copy of its type, that motion, so that the
// exports can share one mesh per type among its stones.
#pragma once

#include <string>
#include <vector>

#include "ausgabe/netz.h"
#include "programm/programm.h"

namespace q3d {

struct Bauteil {
    std::string Name;  // "95a_3", as in the OBJ file
    int Typ = 0;       // catalog index
    int Farbe = 0;
    int Lage = 1;      // 1 .. the number of layers
    bool Kopie = false;  // a copy of its type: Bewegung takes the type there
    Lage3 Bewegung;
    const Stn* Stein = nullptr;  // the solid in the building
};

struct Bauteile {
    std::vector<Bauteil> Steine;
    std::vector<std::string> Lagennamen;  // per layer its alias name, or "Lage k"
};

// The layers are made as "Übersicht" makes them when the building has none
// (as for the building instructions), and counted anew.
Bauteile BauteileSammeln(Programm& P, Netzvorrat& netze);

// The building's millimetres, left-handed (z away from the viewer), to the
// right-handed axes of the 3D formats with y up: z points to the viewer.
inline Punkt Rechtshaendig(const Punkt& p) { return {p.x, p.y, -p.z}; }

// The same motion in the right-handed axes: S R S with S = diag(1, 1, -1).
Lage3 RechtshaendigeLage(const Lage3& l);

}  // namespace q3d
