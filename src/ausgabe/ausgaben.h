// The items of the menu "Datei" that take a building elsewhere: the building
// instructions as PDF, the picture shown as PNG, and in "Exportieren" the
// building as glTF, as STL and as a web page and the current stone as STL.
// They do what the command line's --instructions, --image, --export-gltf,
// --export-stl and --export-html do, with a file chooser.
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

void BauanleitungalsPDF1Click(Programm& P);  // "Bauanleitung als PDF …": the dialog, then the file
void Bauanleitungdrucken1Click(Programm& P); // "Bauanleitung drucken …": the dialog, then the printer
void Bildexportieren1Click(Programm& P);     // "Bild exportieren …"
void GltfExportieren1Click(Programm& P);     // "glTF (.glb) …"
void StlExportieren1Click(Programm& P);      // "STL …": the building
void StlSteinExportieren1Click(Programm& P); // "STL des aktuellen Steins …"
void WebseiteExportieren1Click(Programm& P); // "Als Webseite …"

inline constexpr const char* KeinSteinGewaehlt = "Es ist kein Stein gewählt.";

}  // namespace q3d
