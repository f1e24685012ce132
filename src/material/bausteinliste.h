// The stone list "Bausteinliste": every stone type and colour of the
// building with its use, its stock while a selection is in force, and its
// count in each layer; and the text file "Textdatei erzeugen" writes of it.
#pragma once

#include <string>

#include "model/programm.h"

namespace q3d {

// Brings the layers up to date as the stone list needs them: the division
// as "Übersicht" makes it when there is none yet, then a fresh count.
void BausteinlisteLagen(Programm& P);

// Fills MatTab: two header rows, one row per pair with use or stock, the
// total row. Returns the index of the total row less one (n + 1).
int BausteinListe(Programm& P);

// "Bausteinliste " + Titel (cut to 114 characters) + ".txt" (118 in all).
std::string BausteinlisteDateiName(const Programm& P);

// Writes MatTab as BausteinListe left it: each cell with a comma behind it,
// right-aligned in 8 characters; CR LF after every row. A failure is shown
// in the standard error box and leaves the file that stood there. Returns
// false on failure.
bool BausteinlisteSchreiben(Programm& P, const std::string& name);

}  // namespace q3d
