// What the two dialogs (rotation angle, distance) share: number fields in
// the user's decimal form, and showing a dialog modally.
#pragma once

#include <optional>
#include <string>

#include "programm/programm.h"

namespace q3d {

// Writes x with three decimals into the edit field.
void FeldSchreiben(Programm& P, Formular& f, const std::string& feld, double x);

// Reads the edit field; a field that holds no number shows the conversion
// message and gives nothing.
std::optional<double> FeldLesen(Programm& P, Formular& f, const std::string& feld);

// Opens the dialog, runs its activation and waits until it is closed.
void DialogZeigen(Programm& P, Formular& f, void (*aktivierung)(Programm&));

// Small builders for the dialogs' controls.
Element& Beschriftung(Formular& f, const std::string& name, const std::string& text, int x, int y, int breite);
Element& Knopf(Formular& f, const std::string& name, const std::string& text, int x, int y, int breite, Handler h);
Element& Eingabefeld(Formular& f, const std::string& name, int x, int y, int breite);
Element& Ankreuzfeld(Formular& f, const std::string& name, const std::string& text, int x, int y, int breite);

}  // namespace q3d
