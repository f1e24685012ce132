// A stone as a closed 2-manifold mesh, as slicers, mesh checkers and 3D
// programs want it. The catalog keeps its faces as they are (the file format
// and the face counts depend on them), but some of its faces run an edge past
// a vertex of the neighbouring face (a T-junction): there every export splits
// the edge, so that the face gains that vertex and each edge of the mesh is
// shared by exactly two faces, once in each direction. Vertices that
// coincide are taken as one.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "catalog/katalog.h"

namespace q3d {

// The mesh of one stone by the positions of its vertices, so that it holds
// for every placed copy of the stone (a placed stone keeps the vertex order
// of its type, only moved and turned).
struct Steinnetz {
    int AnzEcken = 0;  // the stone's vertices; the face centres follow them
    // Each face as a closed polygon of vertex indices, split at T-junctions.
    std::vector<std::vector<int>> Flaechen;
    // Per face its triangles. Where a face has three corners in a row no fan
    // from a corner avoids a triangle without area; such a face is fanned
    // from its centre, the vertex AnzEcken + m for the m-th of them.
    std::vector<std::vector<std::array<int, 3>>> Dreiecke;
    std::vector<int> Mitten;  // the faces that have a centre vertex, in order
};

// The mesh of a solid (its vertices and its stored faces).
Steinnetz NetzBilden(const Ep& ecken, const std::vector<Ex>& flaechen);

// The vertices the triangles refer to: the stone's own, then the centres.
Ep NetzEcken(const Steinnetz& netz, const Ep& ecken);

// Empty when every directed edge of the polygons occurs exactly once and its
// reverse exactly once (a closed, consistently oriented 2-manifold), else
// the first edge that does not, in words.
std::string KantenFehler(const std::vector<std::vector<int>>& flaechen);

// The meshes of the catalog types an export meets, each built once.
class Netzvorrat {
public:
    // The mesh of the stone; that of its catalog type when the stone is a
    // copy of it, else its own.
    const Steinnetz& Netz(const Stn& stein);

    struct Typ {
        Stn Stein;  // as the catalog builds it
        Steinnetz Netz;
    };
    // The type the stone names (a name not in the catalog names "K10x7").
    const Typ& TypVon(const Stn& stein);
    // The stone has the vertex and face lists of its type (they may differ
    // only in a stone read from a damaged file).
    bool IstKopie(const Stn& stein);

private:
    std::map<int, Typ> typen_;
    Steinnetz eigenes_;
};

// A rigid motion that takes the type's vertices to those of a placed stone:
// placed = Drehung * type + Versatz (rows of Drehung).
struct Lage3 {
    std::array<double, 9> Drehung{1, 0, 0, 0, 1, 0, 0, 0, 1};
    Punkt Versatz;
};

// The motion of a placed stone from the vertices of its type; none when
// the stone is no moved and turned copy of the type (within 0.01 mm).
bool LageFinden(const Ep& typ, const Ep& gesetzt, Lage3& lage);

}  // namespace q3d
