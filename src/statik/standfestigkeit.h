// Menu "Bearbeiten" / "Standfestigkeit …": whether the building stands by
// its weight and friction alone; the stones that would fall or slide are
// marked.
#pragma once

#include <string>

#include "programm/programm.h"
#include "statik/gleichgewicht.h"

namespace q3d {

inline constexpr const char* StehtMeldung = "Das Bauwerk steht.";
inline constexpr const char* StandAbgebrochenMeldung = "Die Prüfung der Standfestigkeit wurde abgebrochen.";

// "Das Bauwerk steht." or "12 Steine würden fallen oder rutschen; sie sind
// markiert."; for overlapping stones the message of "Prüfen".
std::string StandMeldung(const Standbefund& b);

void Standfestigkeit1Click(Programm& P);

}  // namespace q3d
