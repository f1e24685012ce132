// The box selection "Materialvorgabe": the group box Vorgabe with one check
// box per box (two for a base box), and its two handlers.
#pragma once

#include "model/programm.h"

namespace q3d {

// Adds the group box and its controls to the main window, hidden.
void VorgabeAufbauen(Formular& f);

// Menu "Material" / "Vorgabe": shows the group, ticked as KastenAnz says.
void Vorgabe1Click(Programm& P);
// Button "X": the ticks become the selection, the group hides, the stock
// is computed.
void UebernehmenClick(Programm& P);

}  // namespace q3d
