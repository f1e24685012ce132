// The box selection "Materialvorgabe": the group box Vorgabe with one check
// box per box (two for a base box), and its two handlers.
#pragma once

#include <string>

#include "programm/programm.h"

namespace q3d {

// Caption of a box as its check box shows it ("Kasten 6", "Neue Serie 8A",
// "Große Burg"); the box Strt has none and gives its key.
std::string KastenBeschriftung(int kasten);

// How many of a box the selection group can count: the number of its check
// boxes (2 for a base box, 1 for a supplement or special box, 0 for Strt).
int KreuzeVon(int kasten);

// Adds the group box and its controls to the main window, hidden.
void VorgabeAufbauen(Formular& f);

// Menu "Material" / "Vorgabe": shows the group, ticked as KastenAnz says.
void Vorgabe1Click(Programm& P);
// Button "X": the ticks become the selection, the group hides, the stock
// is computed.
void UebernehmenClick(Programm& P);

}  // namespace q3d
