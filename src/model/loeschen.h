// Deleting the marked stones and taking steps back.
#pragma once

#include "programm/programm.h"

namespace q3d {

// Deletes every marked stone (its slot stays, Zustand 1) and records each.
void MarkierteLoeschen(Programm& P);

// Takes back the last step of the history: an addition is deleted again, a
// deletion brought back (unmarked).
void Zuruecknehmen(Programm& P);

// Menu "Bearbeiten".
void lschen1Click(Programm& P);
void undo1Click(Programm& P);

}  // namespace q3d
