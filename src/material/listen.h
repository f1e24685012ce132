// The material lists: each builder clears MatTab and fills it with a header
// row, one row per stone type and colour that passes its test, in catalog
// and colour order, and a total row "Ges.".
#pragma once

#include <string>

#include "programm/programm.h"

namespace q3d {

// "1g", "95ar", "16x12b": the trimmed list name and the colour letter.
std::string Steinlabel(int stein, int farbe);

// The stone type whose trimmed list name is `listenname` (a label without
// its colour letter), or -1. The box plates are listed without the "K" of
// their catalog names, so their labels must be looked up here and not by
// catalog name.
int SteinVonListenname(const std::string& listenname);

// Stock and use: returns the number of stone rows.
int VorratListe(Programm& P);
// What the stock keeps beyond the building: returns the number of stone rows.
int RestListe(Programm& P);
// What the building needs beyond the stock: returns the number of stone rows.
int FehlListe(Programm& P);
// Use, with stock and rest while a selection is in force: returns the index
// of the total row.
int VerbrauchListe(Programm& P);
// Use per layer: two header rows (layer names, "Stein" ... and the layer
// numbers), one row per stone type and colour in use or in stock with its
// count in every layer, and the total row. Reads Lagenstatistik as it
// stands. Returns the index of the total row less one (n + 1).
int BausteinListe(Programm& P);
// The stones of layer j by Lagenstatistik as it stands (the layer plan's
// table).
void LagenSteinListe(Programm& P, int j);

}  // namespace q3d
