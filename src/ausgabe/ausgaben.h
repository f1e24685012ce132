// The two items of the menu "Datei" that take a plan to the table: the
// building instructions as PDF and the picture shown as PNG. They do what the
// command line's --instructions and --image do, with a file chooser.
#pragma once

#include <string>

#include "programm/programm.h"

namespace q3d {

// Writes the picture of a canvas through P.io.bildausgabe; false (after the
// error box) on failure.
bool BildSchreiben(Programm& P, const Leinwand& bild, const std::string& pfad,
                   Bildformat format = Bildformat::Png);

// The picture the window shows: the layer plan while its box covers the
// building view, else the building view.
const Leinwand& GezeigtesBild(const Programm& P);

void BauanleitungalsPDF1Click(Programm& P);  // "Bauanleitung als PDF …"
void Bildexportieren1Click(Programm& P);     // "Bild exportieren …"

}  // namespace q3d
