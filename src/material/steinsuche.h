// The stone search: in which layers a stone type and colour lie (the window
// Suchen "Lagen mit Stein"), and the clicks of the consumption grid, the
// search grid and the stone list that mark those stones in the building or
// open the search and the layer plan.
#pragma once

#include <string>

#include "programm/programm.h"

namespace q3d {

// Adds the group box Suchen with SuchenKpf, SchliessSuchen and the grid
// Steinort to the main window, hidden.
void SteinsucheAufbauen(Formular& f);

// Menu "Material" / "Steinsuche": the layers of the current stone's type
// and colour.
void Steinsuche1Click(Programm& P);
// Fills and shows the search window for SuchName and SuchFarbe, its left
// edge at `links`.
void SteinortZeigen(Programm& P, int links);
void SteinortSelectCell(Programm& P, int spalte, int zeile);
void VerbrauchSelectCell(Programm& P, int spalte, int zeile);
void SchliessSuchenClick(Programm& P);

// The layers as the stone list and the search read them: a division made
// when there is none yet, and the statistics counted anew.
void LagenAuffrischen(Programm& P);

// Takes the stone type and colour of a list label ("98ar", "16x12b") into
// SuchName and SuchFarbe. SuchName becomes the name the stones of that type
// carry in the building. A last letter that is no colour letter leaves
// SuchFarbe as it was. False, and nothing changed, for an empty label.
bool SucheAusLabel(Programm& P, const std::string& label);

// Every stone that is not deleted becomes normal; then those of SuchName
// and SuchFarbe become marked, only those whose bottom lies in layer `lage`
// when it is above 0. The building view is drawn again (and the layer plan,
// which covers it while shown).
void SuchsteineMarkieren(Programm& P, int lage);

}  // namespace q3d
