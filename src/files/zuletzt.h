// "Zuletzt geöffnet": the buildings opened or saved last, and opening one
// of them (or a file dropped on the window) as "Öffnen" opens a chosen file.
#pragma once

#include <string>

#include "programm/programm.h"

namespace q3d {

// Puts the file first in the list (once, at most ZuletztAnzahl entries).
void ZuletztMerken(Programm& P, const std::string& pfad);

// Reads the file as the building, as after choosing it in "Öffnen" (the
// dialog then remembers it); a success puts it first in the list.
bool BauwerkOeffnen(Programm& P, const std::string& pfad);

// A building named without a dialog (the list, a drop): asks as "Öffnen"
// does when the building has stones, makes the file's folder the working
// directory as choosing it in the dialog would, and opens it.
void ZuletztOeffnen(Programm& P, const std::string& pfad);

// The row of the submenu in the menu table: opens the newest building of
// the list (the window shows the list itself as the submenu).
void Zuletzt1Click(Programm& P);

}  // namespace q3d
