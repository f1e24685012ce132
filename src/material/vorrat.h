// The accounting of stock and use: every operation that adds a stone to the
// building or takes one away keeps VerbautTab right through these.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "programm/programm.h"

namespace q3d {

// The 47 box keys in box order ("Strt", "K6", ..., "NS18A").
const std::array<std::string, KastenZahl>& KastenNamen();

// Count of stone s, colour c in box b (the constant contents table).
std::int32_t KastenInhalt(int s, int c, int b);

void VorgabeLoeschen(Programm& P);
void KastenZaehlen(Programm& P, int kasten);
void VorratBerechnen(Programm& P);
std::string VorgabeText(const Programm& P);
std::int32_t VorratVon(const Programm& P, int stein, int farbe);
std::int32_t VerbautVon(const Programm& P, int stein, int farbe);
void VerbautPlus(Programm& P, int stein, int farbe);
void VerbautMinus(Programm& P, int stein, int farbe);
void VerbautLoeschen(Programm& P);

// The same for a stone of the building: its type by name, its colour.
void VerbautPlus(Programm& P, const Stn& s);
void VerbautMinus(Programm& P, const Stn& s);

}  // namespace q3d
