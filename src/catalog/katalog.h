// The built-in catalog of the 270 stone types and the two operations that
// every stone of the program goes through: SteinErzeugen builds a solid from
// its plan, KatalogIndex finds the type of a solid again by its name.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/vektor.h"

namespace q3d {

inline constexpr int KatalogGroesse = 270;
inline constexpr int MaxNamenLaenge = 5;  // a Stn keeps the first 5 characters

// Face entries: vertex index + 300 * Kantencode of the edge to the next corner.
inline constexpr int KantenFaktor = 300;
inline constexpr int KanteUnsichtbar = 3;  // split diagonal or seam of a curved surface

inline int EckeVon(int eintrag) { return eintrag % KantenFaktor; }
inline int KantencodeVon(int eintrag) { return eintrag / KantenFaktor; }

// One stone solid.
struct Stn {
    std::string Name;  // at most MaxNamenLaenge characters
    std::uint8_t Farbe = 0;
    Ep Ecken;
    std::vector<Ex> Flaechen;
    friend bool operator==(const Stn&, const Stn&) = default;
};

// One catalog entry. Achsen[0..2] are the axis codes of mirror steps 1..3;
// FlaechenJeEcken and EckListen are indexed by vertex count minus 3.
struct Baupln {
    std::string Name;
    Punkt Skala{1, 1, 1};
    int AnzPkt = 0;
    Ep Pkt;
    int AnzSpiegel = 0;
    std::array<int, 3> Achsen{0, 0, 0};
    int AnzFlaechen = 0;
    std::array<int, 9> FlaechenJeEcken{};
    std::array<Ex, 9> EckListen{};
};

// The table, indexed 0..269 in catalog order.
const std::vector<Baupln>& Katalog();

// Entries whose plan is not yet designed have no base points; the palette
// keeps their buttons disabled.
bool PlanVorhanden(int index);

// First entry whose name cut to 5 characters equals name exactly; 269 when
// none does (a damaged file becomes "K10x7").
int KatalogIndex(const std::string& name);

// Builds the solid of entry index with the colour farbe (AktFarbe).
Stn SteinErzeugen(int index, std::uint8_t farbe);

// The stone column of the material lists, parallel to Katalog.
const std::array<std::string, KatalogGroesse>& Listennamen();

// Used by the generated table: fills the plans of the shaped stones (every
// entry that is not a plain cuboid).
void FormenEintragen(std::vector<Baupln>& katalog);

}  // namespace q3d
