// The dialog Form4 ("Bauanleitung") that comes before the instructions go
// to a file or a printer: how many new stones a step takes at most, and
// the paper.
#pragma once

#include "programm/programm.h"

namespace q3d {

namespace anleitung_feld {
inline constexpr const char* Schrittgroesse = "Schrittgroesse";
inline constexpr const char* Letter = "Letter";
inline constexpr const char* Standfestigkeit = "Standfestigkeit";
inline constexpr const char* Weiter = "Weiter";
inline constexpr const char* Abbrechen = "Abbrechen";
}  // namespace anleitung_feld

// Builds the controls of P.Form4.
void AnleitungDialogAufbauen(Programm& P);
// Shows the dialog with P.Anleitung; true when the user went on with
// "Weiter", with P.Anleitung then as chosen.
bool AnleitungDialog(Programm& P);

// "„0“ ist keine ganze Zahl von 1 bis 10000."
std::string SchrittgroesseFehlerText(const std::string& eingabe);

}  // namespace q3d
