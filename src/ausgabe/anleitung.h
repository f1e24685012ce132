// The building instructions: a cover with the whole building and the
// whole parts list with pictures (grouped as the palette groups the stones,
// with the selection's stock and the missing stones in red), continued on
// as many pages as it needs; then one page per step from the bottom layer
// up: the step's parts with their pictures, the layer plan as vector
// graphics with the step's stones in their colours and the stones below in
// grey, and the building after the step with its new stones picked out.
// The pages are laid out here and painted through the Dokument port.
#pragma once

#include <string>
#include <vector>

#include "ausgabe/bauschritte.h"
#include "programm/programm.h"

namespace q3d {

// Missing stones in the parts list.
inline constexpr Farbwert FehltFarbe = Rgb(200, 0, 0);

// One type and colour of the parts list or of a step's callout.
struct Teilposten {
    int Typ = 0;  // catalog index
    int Farbe = 0;
    int Anzahl = 0;
    int Vorrat = -1;  // -1: no selection in force
    int Fehlt = 0;
    std::string Gruppe;  // the palette group's caption
};

// Every stone type and colour in the building with its count, in the
// order of the palette, and with a selection its stock and how many are
// missing.
std::vector<Teilposten> Gesamtliste(const Programm& P);
// The types and colours of a step's stones with their counts, in the same order.
std::vector<Teilposten> Schrittliste(const Programm& P, const Bauschritt& s);
// "95ar": the name the lists give a type in a colour.
std::string PostenName(const Teilposten& t);

// Writes the instructions through P.io.dokument with the step size and
// paper of P.Anleitung. Layers are made as "Übersicht" makes them when the
// building has none. The window keeps what it showed. False (after the
// error box) when the file could not be written, and false without a box
// when the user cancelled: nothing is written then.
bool AnleitungSchreiben(Programm& P, const std::string& pfad);
// The same with the steps given instead of those BauschritteBilden makes
// of the layers as they stand (null: those), each step with its warnings.
bool AnleitungSchreiben(Programm& P, const std::string& pfad, const std::vector<Bauschritt>* schritte);
// The same pages to the printer after the print dialog; false when the
// dialog was cancelled or the run was.
bool AnleitungDrucken(Programm& P);

}  // namespace q3d
