// The rotation-angle dialog Form2 ("Drehwinkel"): turns the current stone or
// the marked group about the three axes.
#pragma once

#include "programm/programm.h"

namespace q3d {

inline constexpr const char* DrehenSteinTitel = "Modell-Baustein drehen";
inline constexpr const char* DrehenGruppeTitel = "Baugruppe (markierte Steine) drehen";

// Builds the controls of P.Form2.
void DrehwinkelAufbauen(Programm& P);

// Menu "Drehen".
void Stein1Click(Programm& P);
void Baugruppe1Click(Programm& P);

namespace drehwinkel {
void FormActivate(Programm& P);
void AusfuehrenClick(Programm& P);
void EndeClick(Programm& P);
}  // namespace drehwinkel

}  // namespace q3d
