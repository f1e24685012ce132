// The list windows of the menu "Material": group boxes of the main window,
// each with a bold caption, a close button "X" and a string grid into which
// the list's MatTab is copied.
#pragma once

#include "model/programm.h"

namespace q3d {

inline constexpr int ListenZeilenhoehe = 18;

// One list window: its group box, caption, grid and close button.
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

// Needed height h: the box is h + m high unless the building view is less
// than h + t high, then the view's height less d; the grid is the box less g.
struct Hoehenregel {
    int t, m, d, g;
};

// Adds a list window to the form, hidden.
void FensterAufbauen(Formular& f, const Fensterplan& p);

// Sizes the box to the list, copies MatTab into the grid and shows the box;
// `linksOben` moves it to the window's top left corner first.
void ListeZeigen(Programm& P, const char* box, const char* gitter, int h, Hoehenregel r, bool linksOben);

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
