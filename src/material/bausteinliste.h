// The stone list window BsBox: the use of every stone type and colour per
// layer, and its export as a text file.
#pragma once

#include "programm/programm.h"

namespace q3d {

// Adds BsBox with BsKopf, BslDatei, SchliessBs and the grid BsListe to the
// main window, hidden.
void BausteinlisteAufbauen(Formular& f);

// Menu "Material" / "Bausteinliste".
void Bausteinliste1Click(Programm& P);
// Button "Textdatei erzeugen".
void BslDateiClick(Programm& P);
// A click in the stone list: on a layer column of a stone row it marks the
// stones of that row's type and colour in that layer.
void BsListeSelectCell(Programm& P, int spalte, int zeile);
void SchliessBsClick(Programm& P);

}  // namespace q3d
