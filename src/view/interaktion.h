// Mouse, wheel, key and timer input of the main window. The front end only
// translates toolkit events into these calls.
#pragma once

#include "model/programm.h"

namespace q3d {

enum class Maustaste { Links, Rechts, Mitte };

struct Umschalt {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
};

// Key codes: the letter keys by their capital letter, and these two.
inline constexpr int TasteRueck = 8;   // Backspace
inline constexpr int TasteEntf = 46;   // Delete

void BauMouseDown(Programm& P, Maustaste t, Umschalt u, int x, int y);
void BauMouseUp(Programm& P, Maustaste t, Umschalt u, int x, int y);
void ModelMouseDown(Programm& P, Maustaste t, Umschalt u, int x, int y);
void ModelMouseUp(Programm& P, Maustaste t, Umschalt u, int x, int y);
void LageplanMouseDown(Programm& P, Maustaste t, Umschalt u, int x, int y);
void LageplanMouseUp(Programm& P, Maustaste t, Umschalt u, int x, int y);
void Timer1Timer(Programm& P);
void FormKeyDown(Programm& P, int taste, Umschalt u);
// delta > 0: one wheel step away from the user.
void FormMouseWheel(Programm& P, int delta, Umschalt u);

}  // namespace q3d
