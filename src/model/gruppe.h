// Copying, moving and turning the marked group. No stone is changed in
// place: each marked stone gets a transformed copy (marked), and a move or a
// turn deletes the source, so undo takes every step back one stone at a time.
#pragma once

#include "programm/programm.h"

namespace q3d {

inline constexpr char ModusVerschieben = 'v';
inline constexpr char ModusKopieren = 'k';

// True when the marked group fits into the building `schritte` more times;
// otherwise the user is told and nothing may be done.
bool GruppePasst(Programm& P, int schritte);

// Copies every marked stone through GruppenMatrix ("k"), or moves it ("v").
void GruppeVersetzen(Programm& P, char modus);

// GruppenMatrix := the shift by s along the axis of the direction letter
// ("l"/"r" x, "o"/"u" y, "h"/"v" z).
void VerschiebeMatrix(Programm& P, char richtung, double s);

void DistanzAusfuehren(Programm& P, char modus, char richtung, double s);

// One keyboard step; without marked stones the whole picture moves by eight
// steps (not recorded for undo).
void TasteVerschieben(Programm& P, char richtung, double s);

// Moves or copies the group so that the reference point lands on the corner
// picked at (x, y) of Bau.
void GruppeZumPunkt(Programm& P, int x, int y, char modus);

// The same with the corner picked at (x, y) of the layer plan; the
// reference point stays where it is.
void GruppeZumLageplanPunkt(Programm& P, int x, int y, char modus);

// Turns the marked group by w degrees about the line parallel to axis
// (1 x, 2 y, 3 z) through the middle of its box.
void GruppeDrehen(Programm& P, int achse, double w);

}  // namespace q3d
