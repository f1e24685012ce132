// The list windows of the menu "Material": group boxes of the main window,
// each with a bold caption, a close button "X" and a string grid into which
// the list's MatTab is copied.
#pragma once

#include "model/programm.h"

namespace q3d {

inline constexpr int ListenZeilenhoehe = 18;

// Adds the material group boxes to the main window (hidden) and gives the
// menu "Material" its actions.
void MaterialAufbauen(Programm& P);

// Menu items.
void Vorrat1Click(Programm& P);
void brigeSteine1Click(Programm& P);
void fehlendeSteine1Click(Programm& P);
void Verbrauch1Click(Programm& P);

// Close buttons: each hides its group box.
void SchliessMatClick(Programm& P);
void SchliessUebrigClick(Programm& P);
void SchliessFehltClick(Programm& P);
void SchliessVerbrauchClick(Programm& P);

}  // namespace q3d
