// The two scenes of faces (building view and preview), the raster of the
// building view and the fixed projection.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "catalog/vektor.h"
#include "model/bauwerk.h"
#include "platform/ports.h"

namespace q3d {


inline constexpr int BauBreite = 1105;
inline constexpr int BauHoehe = 817;
inline constexpr int ModelBreite = 326;
inline constexpr int ModelHoehe = 309;

using Bildrahmen = std::array<double, 4>;  // x min, x max, y min, y max

struct Randlinie {
    double nx = 0, ny = 0, c = 0;
};

// One face prepared for ordering and drawing.
struct Area {
    std::int32_t SteinNr = 0;
    std::int32_t FlaecheNr = 0;
    std::int32_t AnzEcken = 0;
    Ep Welt;
    Ep Schirm;
    std::vector<Bildpunkt> Punkte;
    Ex Kanten;
    std::vector<Randlinie> Randlinien;
    std::array<double, 4> Ebene{};
    Grenzen6 Grenzen;
    double Tiefe = 0;
    std::array<std::int32_t, 4> Zellen{};  // first row, last row, first column, last column
    Bildrahmen Rahmen{};                   // image box of Schirm
};

struct FolgeEintrag {
    std::int32_t Flaeche = 0;
    std::int32_t Eingang = 0;  // in-count
};

// Capacities of one scene; the containers grow up to them as needed.
struct SzenenKapazitaet {
    int Flaechen;
    int VerdecktListen;
    int VerdecktEintraege;
};
inline constexpr SzenenKapazitaet BauKapazitaet{60000, 60000, 2500};
inline constexpr SzenenKapazitaet ModelKapazitaet{150, 750, 300};

// Verdeckt[f] lists the faces that face f covers (its size is the count);
// Folge is the drawing order, position 0 the front-most face. Area objects
// beyond AnzFl are kept for reuse, so rebuilding does not reallocate.
struct Bfl {
    std::vector<Area> Fl;
    std::vector<Ex> Verdeckt;
    std::vector<FolgeEintrag> Folge;
    Ex Platz;
    // The faces' image boxes once more, packed: the candidate search reads
    // them for every face in a raster cell.
    std::vector<Bildrahmen> Rahmen;
    Ex Marke;  // candidate marks of the covering search, stamped per search
    int MarkenStand = 0;  // the stamp of the last search
    Ex Kandidaten;        // working list of the covering search
    std::int32_t AnzFl = 0;
    Leinwand* Bild = nullptr;
    Grenzen6 Grenzen;
    q3d::Matrix Matrix = Einheit;  // world to image
    SzenenKapazitaet Kapazitaet = BauKapazitaet;
    // Set once a face was refused because the scene was full; cleared when
    // the scene starts afresh, so the user is told once, not per face.
    bool VollGemeldet = false;
    // Set once per ordering run when a covering relation did not fit.
    bool TopologieGemeldet = false;
};

// Cells of 16 x 16 pixels over Bau; each cell lists the faces of SzBau whose
// image rectangle touches it.
struct Rast {
    int RasterSpalten = 0;
    int RasterZeilen = 0;
    int ZellKapazitaet = 0;  // 2000000 div (columns x rows), count included
    // Column-major: Zellen[spalte * RasterZeilen + zeile]; the size of a
    // cell's list is its count. Cells grow past ZellKapazitaet instead of
    // losing faces: a face missing from a cell would miss its covering
    // relations there and be drawn in the wrong order.
    std::vector<Ex> Zellen;
    Ex& Zelle(int spalte, int zeile) { return Zellen[static_cast<size_t>(spalte * RasterZeilen + zeile)]; }
};

struct SichtZustand {
    Bfl SzBau;
    Bfl SzModel;
    Bfl* AktSzene = &SzModel;
    Rast Raster;
    Matrix Projektion = Einheit;
    Punkt Blickrichtung;
    double LageplanSkala = 0;  // initial scale of the layer plan
};

}  // namespace q3d
