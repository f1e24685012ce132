// The building and the catalog as Wavefront OBJ with an MTL file: one object
// per stone, the colours as materials, millimetres. Every vertex of a stone
// is written in its stored order and every face as the stored polygon in its
// corner order, not split into triangles, but with the vertices that lie on
// its edges (netz.h), so that every stone is a closed mesh. The building's z axis points away
// from the viewer, OBJ's towards him, so z is written negated: the model is
// not mirrored and the faces keep facing outwards.
#pragma once

#include <string>
#include <vector>

#include "programm/programm.h"

namespace q3d {

struct ObjObjekt {
    std::string Name;
    Stn Stein;
};

// The stones of the building that are not deleted, named type and slot ("95a_3").
std::vector<ObjObjekt> BauwerkObjekte(const Programm& P);

// Every catalog entry with a plan, in catalog order, named by its catalog
// name. They stand in rows on the ground, 25 mm apart, left to right and
// row behind row, so that none hides another.
std::vector<ObjObjekt> KatalogObjekte();

// The MTL file's name beside the OBJ file: its extension .obj becomes .mtl.
std::string MtlPfad(const std::string& objPfad);

std::string ObjText(const std::vector<ObjObjekt>& objekte, const std::string& mtlName, const std::string& titel);
std::string MtlText();

// Writes both files; false (with the reason in fehler) on failure.
bool ObjSchreiben(const std::string& pfad, const std::vector<ObjObjekt>& objekte, const std::string& titel,
                  std::string& fehler);

}  // namespace q3d
