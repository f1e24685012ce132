// The list windows of the menu "Material": group boxes of the main window,
// each with a bold caption, a close button "X" and a string grid into which
// the list's MatTab is copied.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "programm/programm.h"

namespace q3d {

inline constexpr int ListenZeilenhoehe = 18;
inline constexpr int StandardSpaltenbreite = 64;
inline constexpr const char* KeineGebautenSteine = "Es gibt keine gebauten Steine.";

// One list window as it is laid out at start: the group box, its close
// button at the top right and its grid with one fixed row.
struct Fensterplan {
    const char* Box;
    const char* Caption;
    const char* Gitter;
    const char* Schliess;
    int x, y, Breite, Hoehe;
    int Spalten;
    int Spaltenbreite;
    bool Editierbar;
    Handler Schliessen;
};
void FensterAufbauen(Formular& f, const Fensterplan& p);

// Needed height h: the box is h + m high unless the building view is less
// than h + t high, then the view's height less d; the grid is the box less g
// and ends 8 pixels above the box's bottom.
struct Hoehenregel {
    int t, m, d, g;
};
void FensterHoehe(Programm& P, const char* box, const char* gitter, int h, Hoehenregel r);

// Sizes the grid to MatTab, the box by the rule, copies MatTab into the
// grid and shows the box; `linksOben` moves it to the top left corner first.
void ListeZeigen(Programm& P, const char* box, const char* gitter, int h, Hoehenregel r, bool linksOben);

// Fits a list window to the texts its grid shows, in the window's font:
// every column at least as wide as its widest cell (the design widths
// `spalten` where they suffice), the grid and its box `boxBreite` wider by
// what the columns gained, the buttons named in `rechts` (those at the
// box's right edge) moved along, and the box wide enough that its caption
// ends before them. The box stays inside the main window; a grid wider
// than that scrolls. Where nothing is measured the design layout stays.
void FensterEinpassen(Programm& P, const char* box, const char* gitter, int boxBreite, const std::vector<int>& spalten,
                      std::initializer_list<const char*> rechts);

// Adds the material group boxes to the main window (hidden) and gives the
// menu "Material" its actions.
void MaterialAufbauen(Programm& P);

// Menu items.
void Vorrat1Click(Programm& P);
void brigeSteine1Click(Programm& P);
void fehlendeSteine1Click(Programm& P);
void Verbrauch1Click(Programm& P);

// Close buttons: each hides its group box.
void SchliessMatClick(Programm& P);
void SchliessUebrigClick(Programm& P);
void SchliessFehltClick(Programm& P);
void SchliessVerbrauchClick(Programm& P);

}  // namespace q3d
