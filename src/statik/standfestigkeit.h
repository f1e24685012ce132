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

// The report of --stability: "steht", or "fällt: N" and a line per stone
// "Stein <slot> <Name><Farbe>", the worst first; for overlapping stones the
// message of "Prüfen".
std::string StandBericht(const Programm& P, const Standbefund& b);
// With --layer-steps: one such block per layer, "Lage 3: steht".
std::string LagenBericht(const Programm& P, const std::vector<Standbefund>& lagen);

// The stones of a finding that would fall, the worst first.
std::vector<int> FallendeSteine(const Standbefund& b);

// For a page of the instructions, after a step whose partial building does
// not stand (the stones of Standmodell::Pruefen with the slots placed so
// far): "Achtung: ohne Stütze fällt 5r (Nr. 2)." or "Achtung: ohne Stütze
// fallen 5g (Nr. 4) und 5r (Nr. 2)."; empty when none falls.
std::string StuetzHinweis(const Programm& P, const std::vector<int>& steine);

void Standfestigkeit1Click(Programm& P);

}  // namespace q3d
