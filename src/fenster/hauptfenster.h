// The main window Form1: palette, colour fields, images, the menu table, and
// the handlers of start-up, closing and the "Info" menu.
#pragma once

#include <string>
#include <vector>

#include "model/programm.h"

namespace q3d {

struct Palettengruppe {
    std::string Beschriftung;
    int Plaetze;  // button places the label takes at the left of its first row
    std::vector<std::string> Knoepfe;
};

// The 14 groups of the palette in reading order (272 buttons).
const std::vector<Palettengruppe>& Palette();

// Catalog index of a palette button's caption ("10x7" selects "K10x7").
int IndexVonKnopf(const std::string& caption);

// Element names: stone buttons are "B" + caption; the second buttons of 487
// and 488 (in "8Eck") get the suffix "_2".
std::string KnopfName(const std::string& caption, bool zweiter);

inline constexpr const char* VersionsDatum = "20.01.2012";
std::string VersionText();

void HauptfensterAufbauen(Programm& P);

// Handlers.
void FormActivate(Programm& P);
// Returns true when the window may close (the user answered Yes).
bool FormClose(Programm& P);
void Beenden1Click(Programm& P);
void Version1Click(Programm& P);
void BSteineClick(Programm& P, const std::string& caption);
void FarbClick(Programm& P, const std::string& feld);

}  // namespace q3d
