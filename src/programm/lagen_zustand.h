// The layers of the building and the layer plan.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalog/katalog.h"
#include "catalog/vektor.h"
#include "platform/ports.h"

namespace q3d {

inline constexpr int MaxLagen = 150;
inline constexpr double LagenToleranz = 1.5625;  // a sixteenth of the 25 mm stone unit

// Start capacities of the plan's working lists; they grow beyond these.
inline constexpr int LpSteinKapazitaet = 1000;
inline constexpr int LpFlKapazitaet = 5000;
inline constexpr int LpTextKapazitaet = 1000;

struct Lgg {
    double Hoehe = 0;   // lower height above the base, millimetres
    std::string Alias;  // alias name
};

// One stone of the plan; the plan draws its stones by ascending top height.
struct LpStein {
    double Oben = 0;  // top height above the base
    std::int32_t ErsteFl = 0;               // index of its first plan face
    std::string Name;
    std::int32_t Slot = 0;
    std::uint8_t EigeneLage = 0;  // 1: bottom in the layer; 0: reaches up from below
};

// One upward face of a plan stone.
struct LpFl {
    double Oben = 0, Unten = 0;  // highest and lowest y of its vertices, above the base
    std::uint8_t Farbe = 0;
    std::int32_t Slot = 0;
    Ep Ecken;                        // building coordinates
    std::vector<Bildpunkt> Punkte;   // projected
    Ex Kanten;                       // edge codes, edge from corner j to j+1
    double Flaeche = 0;              // pixel units
    double SummeX = 0, SummeY = 0;   // area-weighted sums of the pixel coordinates
};

// One label of the plan. The three links serve both arrangement trees:
// same pixel and same text / same pixel, other text / elsewhere, and then
// left / right / next row.
struct LpText {
    int x = 0, y = 0;
    std::string Text;
    std::int32_t Link1 = -1, Link2 = -1, Link3 = -1;
};

struct LpGrenzen {
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0, zMin = 0, zMax = 0;
};

// What a picture of part of the building (a step of the instructions)
// makes of each stone, by slot: left out, drawn pale, or drawn in its colour.
enum class Steinrolle : std::uint8_t { Weg, Blass, Voll };

struct LagenZustand {
    std::int32_t Lagenzahl = 1;  // layers plus one
    std::vector<Lgg> Lagentabelle = std::vector<Lgg>(MaxLagen);
    // [catalog index][colour][layer - 1]
    std::vector<std::int32_t> Lagenstatistik =
        std::vector<std::int32_t>(static_cast<size_t>(KatalogGroesse) * 4 * MaxLagen);

    // The layer plan: state that lasts between drawings.
    bool LageplanAktiv = false;
    std::int32_t AktuelleLage = 0;  // 0 until a layer is chosen
    double LpMassstab = 3.4 / 2.5;  // pixels per millimetre
    double LpVersatzX = 0, LpVersatzZ = 0;  // pan offsets, millimetres

    // Working lists, rebuilt by every drawing.
    std::vector<LpStein> LpSteine;
    std::vector<LpFl> LpFlaechen;
    std::vector<LpText> LpTexte;
    std::vector<std::int32_t> LpFolge;  // face indices in drawing order
    LpGrenzen LpBereich;                // bounds of the plan stones' vertices
    // Empty in the window. The instructions' plan of one step: per slot
    // whether a stone is shown pale (below or built before), in its colour
    // with its name (this step) or not at all (built later).
    std::vector<Steinrolle> LpRollen;
};

// What the building instructions are made with, chosen in their dialog or
// on the command line.
inline constexpr int StandardSchrittgroesse = 24;
inline constexpr int MaxSchrittgroesse = 10000;
struct AnleitungWahl {
    int Schrittgroesse = StandardSchrittgroesse;  // new stones of one step at most
    bool Letter = false;                          // US Letter instead of A4
    // After each step, whether the building as it then stands would hold,
    // with a warning on the step's page when not. Off unless asked for: on
    // large buildings it costs far more than the pages themselves.
    bool Standfestigkeit = false;
};

inline std::int32_t& StatistikZelle(LagenZustand& L, int stein, int farbe, int lage) {
    return L.Lagenstatistik[(static_cast<size_t>(stein) * 4 + static_cast<size_t>(farbe)) * MaxLagen +
                            static_cast<size_t>(lage - 1)];
}
inline std::int32_t StatistikZelle(const LagenZustand& L, int stein, int farbe, int lage) {
    return L.Lagenstatistik[(static_cast<size_t>(stein) * 4 + static_cast<size_t>(farbe)) * MaxLagen +
                            static_cast<size_t>(lage - 1)];
}

}  // namespace q3d
