// The distance dialog Form3 ("Distanz"): copies or moves the marked group
// along the three axes.
#pragma once

#include <string>

#include "programm/programm.h"

namespace q3d {

inline constexpr const char* KopierenTitel = "Kopieren Baugruppe (markierte Steine)";
inline constexpr const char* VerschiebenTitel = "Verschieben Baugruppe (markierte Steine)";

// Builds the controls of P.Form3.
void DistanzAufbauen(Programm& P);

// Asks to mark all if nothing is marked, then opens Form3 with the caption.
void VersetzenDialog(Programm& P, const std::string& titel);

// Menu "Bearbeiten".
void Kopieren1Click(Programm& P);
void Verschieben1Click(Programm& P);

namespace distanz {
void FormActivate(Programm& P);
void AusfuehrenClick(Programm& P);
void EndeClick(Programm& P);
}  // namespace distanz

}  // namespace q3d
