// The building as glTF 2.0 binary (.glb), the format that 3D programs, game
// engines and web viewers share: one node per stone named as in the OBJ file
// ("95a_3"), under one node per layer ("Lage 1", or its alias name); one mesh
// per stone type and colour, shared by its stones, each stone placed by its
// node's matrix; one material per colour (the program's colours, a plastic
// look); flat normals; metres, y up, right-handed (the building's z is
// negated, as in OBJ).
#pragma once

#include <array>
#include <string>

#include "ausgabe/bauteile.h"
#include "programm/programm.h"

namespace q3d {

// The program's colour as glTF's base colour: linear, not sRGB.
std::array<double, 3> LineareFarbe(int farbe);

// The whole .glb file.
std::string GlbDaten(const Bauteile& teile, const std::string& titel);

// Writes the building's .glb; false (with the reason in fehler) on failure.
bool GlbSchreiben(Programm& P, const std::string& pfad, std::string& fehler);

}  // namespace q3d
