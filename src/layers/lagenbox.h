// The layer box LagenBox with its grid Lagen: the overview of the layers
// ("Lagen-Übersicht") and the view that offers missing layers for insertion
// ("Lagen einfügen"), and the menu items that jump to a layer's plan.
#pragma once

#include <string>

#include "programm/programm.h"

namespace q3d {

inline constexpr const char* UebersichtKopf = "Lagen-Übersicht";
inline constexpr const char* EinfuegenKopf = "Lagen einfügen";
inline constexpr int LagenZeilenhoehe = 18;

// Adds LagenBox with LagKopf, SchliessLagen and the grid Lagen to Form1.
void LagenBoxAufbauen(Formular& f);
// Both layer boxes, the items of the menu "Lagen" and the plan's lists.
void LagenAufbauen(Programm& P);

// The lower height h in stone units: "1", "1  1/2", "2  3/16", ...
std::string HoeheInSteinen(double h);

void LagenuebersichtZeigen(Programm& P);
void LageneinfuegenZeigen(Programm& P);
void LagenSelectCell(Programm& P, int spalte, int zeile);
void SchliessLagenClick(Programm& P);
void LageplanAmRefPkt(Programm& P);

// Menu "Lagen".
void LagUebersiClick(Programm& P);
void Lageneinfgen1Click(Programm& P);
void LageamRefPkt1Click(Programm& P);
void zurLage1Click(Programm& P);
void LageamletztenStn1Click(Programm& P);

}  // namespace q3d
