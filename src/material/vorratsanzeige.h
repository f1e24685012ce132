// The stock while building: with a selection in force, the palette shows
// which stone types have no stock left in the current colour, and the
// preview tells when the stone about to be placed is beyond the stock.
// Placing is never refused for it: the builder may plan beyond his boxes.
#pragma once

#include <string>

#include "programm/programm.h"

namespace q3d {

// Marks of an exhausted palette button.
inline constexpr Farbwert ErschoepftText = Rgb(176, 0, 0);
inline constexpr Farbwert ErschoepftGrund = Rgb(255, 196, 196);

// Text beside the preview's stock figure while the next stone of the
// current type and colour would be beyond the stock.
inline constexpr const char* UeberVorratText = "aufgebraucht";

// True while a selection is in force and the building uses at least as
// many stones of this type and colour as the stock holds, so that the next
// one is beyond it.
bool VorratErschoepft(const Programm& P, int stein, int farbe);

// Gives every stone button of the palette the marks of an exhausted stock
// or takes them away, for the current colour. Called wherever the stock,
// the use counts or the colour change (the preview captions among them).
void PaletteMarkieren(Programm& P);

// The tooltip of a palette button: the stone's group and its size in
// stones ("Balken, 1 × 4 × 1 Steine": width, height, depth); with a box
// selection in force also its stock and use in the current colour
// ("Vorrat 12, verbaut 9").
std::string PalettenTipp(const Programm& P, const std::string& caption);

// The note for the preview's stock figure about the current stone (slot 0)
// in the current colour: UeberVorratText or empty.
std::string VorratsHinweis(const Programm& P);

}  // namespace q3d
