// Menu "Bearbeiten" / "Prüfen": finds the stones that float (rest on no
// other stone and not on the building's lowest level) and the stones that
// overlap another, marks them and says how many of each there are.
#pragma once

#include <string>
#include <vector>

#include "programm/programm.h"

namespace q3d {

// Faces closer than this (mm) touch; a shared volume above this (mm³) is
// an overlap.
inline constexpr double PruefToleranz = 0.05;

struct Pruefbefund {
    std::vector<int> Schwebend;        // slots, ascending
    std::vector<int> Ueberschneidend;  // slots, ascending
};

// The stones of the building that are not deleted, checked against each
// other.
Pruefbefund BauwerkPruefen(const Programm& P);

// The message about a finding ("2 Steine schweben, kein Stein überschneidet
// sich mit einem anderen. ...").
std::string PruefMeldung(const Pruefbefund& b);

void Pruefen1Click(Programm& P);

}  // namespace q3d
