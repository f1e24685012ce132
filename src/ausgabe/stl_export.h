// STL for 3D printing: binary STL of the building or of one stone type, in
// millimetres, every stone a closed manifold solid of its own (netz.h). The
// printer's z axis points up: the building's y becomes z and its z (away
// from the viewer) becomes y, so the model is not mirrored and its
// triangles run counter-clockwise seen from outside. The model stands on
// z = 0 with its smallest x and y at 0.
#pragma once

#include <string>
#include <vector>

#include "catalog/katalog.h"
#include "programm/programm.h"

namespace q3d {

// The whole file of the solids.
std::string StlDaten(const std::vector<const Stn*>& steine, const std::string& titel);

// The building's stones that are not deleted.
bool StlSchreiben(Programm& P, const std::string& pfad, std::string& fehler);
// One stone type as the catalog builds it, by its catalog name ("95a");
// false with a message for a name the catalog lacks.
bool StlSteinSchreiben(const std::string& name, const std::string& pfad, std::string& fehler);
// The catalog has a type of that whole name whose plan is designed.
bool SteinartVorhanden(const std::string& name);
// The text of a stone name the catalog lacks.
std::string SteinFehltText(const std::string& name);

}  // namespace q3d
