// Menu "Bearbeiten" / "Prüfen": finds the stones that float (no chain of
// resting faces leads from them down to the building's lowest level) and
// the stones that overlap another, marks them and says how many of each
// there are.
#pragma once

#include <string>
#include <vector>

#include "programm/programm.h"
#include "statik/kontakte.h"

namespace q3d {

// Faces closer than this (mm) touch; stones that reach deeper into each
// other (their shared volume over the area they touch with) overlap.
inline constexpr double PruefToleranz = KontaktToleranz;

// Said after the counts when stones float.
inline constexpr const char* SchwebtErklaerung =
    "Ein Stein schwebt, wenn keine Kette aufliegender Flächen von ihm zum Boden führt.";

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

// Marks exactly the given slots; every other mark goes.
void MarkierungSetzen(Programm& P, const std::vector<int>& slots);

void Pruefen1Click(Programm& P);

}  // namespace q3d
