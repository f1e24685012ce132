// The main window Form1: palette, colour fields, images, the menu table, and
// the handlers of start-up, closing and the "Info" menu.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "programm/palette.h"
#include "programm/programm.h"

namespace q3d {

inline constexpr const char* VersionsDatum = "20.01.2012";
std::string VersionText();

// Builds Form1-3, the panels and the menu of a program that was just made.
void HauptfensterAufbauen(Programm& P);
// A program on these ports with its windows built: how the Qt front end, the
// run without a window, the tests and the benchmarks all start one.
std::unique_ptr<Programm> NeuesProgramm(const Ports& ports);

// The main window's title as desktop programs show it: the building's
// name, a star while it has unsaved changes, then the program
// ("Gartenhaus* – Quirlo3D"); a new building without changes shows the
// program's name alone.
std::string Fenstertitel(const Programm& P);

// Handlers.
void FormActivate(Programm& P);
// Returns true when the window may close (the user answered Yes).
bool FormClose(Programm& P);
void Beenden1Click(Programm& P);
void Version1Click(Programm& P);
void BSteineClick(Programm& P, const std::string& caption);
void FarbClick(Programm& P, const std::string& feld);

}  // namespace q3d
