// The two scenes of faces (building view and preview), the raster of the
// building view and the fixed projection.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "catalog/vektor.h"
#include "platform/parallel.h"
#include "platform/ports.h"
#include "programm/bauwerk.h"

namespace q3d {


inline constexpr int BauBreite = 1105;
inline constexpr int BauHoehe = 817;
inline constexpr int ModelBreite = 326;
inline constexpr int ModelHoehe = 309;

using Bildrahmen = std::array<double, 4>;  // x min, x max, y min, y max

// The box of a face's polygon in whole pixels, corners included.
struct Pixelrahmen {
    int x0 = 0, x1 = -1, y0 = 0, y1 = -1;
};

// An image point as the ordering reads it.
struct Bildecke {
    double x = 0, y = 0;
};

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
    friend bool operator==(const FolgeEintrag&, const FolgeEintrag&) = default;
};

// What the last drawing of the building view put on its image: enough to
// tell, after a placement, which cells of the image can change.
struct Zeichenstand {
    bool Gueltig = false;  // the image shows exactly this drawing
    std::int32_t AnzFl = 0;
    Ex Position;  // per face: its position in Folge
    // Per slot of Bauwerk: what the colour of its faces depends on (slot 0,
    // the current stone, has no faces on Bau).
    std::vector<std::pair<std::int32_t, std::uint8_t>> Steine;  // Zustand, Farbe
    q3d::Matrix Matrix;
    double zMin = 0;  // front of the building: the depth cue
    std::string Titel;
    bool Marke = false;
    Bildpunkt MarkenPunkt;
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
    // What the covering search and the redraw read of every face, once
    // more and packed, so that going through many faces touches little
    // memory: the image boxes, the extremes, and the image corners and edge
    // lines of face f at Bildecken and Bildkanten [EckenAnfang[f]] up to
    // EckenAnfang[f + 1].
    std::vector<Bildrahmen> Rahmen;
    std::vector<Pixelrahmen> Pixelbox;  // the box of Punkte, for redrawing
    std::vector<Grenzen6> Ausdehnung;
    std::vector<Bildecke> Bildecken;
    std::vector<Randlinie> Bildkanten;
    Ex EckenAnfang{0};
    Ex Kandidaten;  // working list of the covering search
    // The round of every face in the last sort, valid for the faces
    // 0..RundenStand-1 when that sort met no cycle (else RundenStand is -1):
    // then the next sort after a placement only revisits what the new faces
    // cover. While RelationenMerken is set, every relation recorded also
    // goes to NeueRelationen.
    Ex Runde;
    std::int32_t RundenStand = -1;
    std::vector<std::pair<std::int32_t, std::int32_t>> NeueRelationen;  // (hinten, vorn)
    bool RelationenMerken = false;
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
    Zeichenstand Gezeichnet;  // the building view only
};

// A face listed in a raster cell, with what the covering search needs of
// it, so that the search reads a cell front to back instead of jumping
// through the scene.
struct Zellbelegung {
    std::int32_t Flaeche;
    std::int16_t ErsteSpalte, ErsteZeile;  // the face's first cell
    Bildrahmen Rahmen;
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
    std::vector<std::vector<Zellbelegung>> Zellen;
    std::vector<Zellbelegung>& Zelle(int spalte, int zeile) { return Zellen[Nummer(spalte, zeile)]; }
    const std::vector<Zellbelegung>& Zelle(int spalte, int zeile) const { return Zellen[Nummer(spalte, zeile)]; }
    size_t Nummer(int spalte, int zeile) const { return static_cast<size_t>(spalte * RasterZeilen + zeile); }
};

struct SichtZustand {
    Bfl SzBau;
    Bfl SzModel;
    Bfl* AktSzene = &SzModel;  // the view the last mouse event went to
    Rast Raster;
    Matrix Projektion = Einheit;
    Punkt Blickrichtung;
    double LageplanSkala = 0;  // initial scale of the layer plan
    Helfer Faeden;             // threads for the rebuild of large buildings
};

}  // namespace q3d
