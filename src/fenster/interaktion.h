// Mouse, wheel, key and timer input of the main window. The front end only
// translates toolkit events into these calls.
#pragma once

#include "programm/programm.h"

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

// The values the modifier keys give the key table: a counts the modifiers
// (1, 2, 4, 8), d divides the quarter turns (1, 8 Alt, 2 Ctrl, negated by
// Shift), t is the tilt base, phi = arctan(1/t) in degrees, s the step in mm.
struct Tastenwerte {
    int a = 1;
    int d = 1;
    int t = 24;
    double phi = 0;
    double s = 0;
};
Tastenwerte TastenwerteVon(Umschalt u);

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
