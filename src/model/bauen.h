// Adding stones to the building and discarding it.
#pragma once

#include "programm/programm.h"

namespace q3d {

// Message shown when an operation would need more than the building's slots.
inline constexpr const char* BauwerkVollMeldung =
    "Das Bauwerk ist voll: es kann höchstens 9999 Steine aufnehmen.";

// True when n more stones fit into the building; otherwise tells the user
// and returns false. Operations that add several stones ask first, so that
// they never stop half-way.
bool PlatzFuer(Programm& P, int n);

// Appends a copy of s as a new placed stone and records it in the history.
// Grenzen are left to the caller. Returns false (and adds nothing) when the
// building is full.
bool SteinAnfuegen(Programm& P, const Stn& s);

// Appends an entry to the undo history.
void HistorieEintragen(Programm& P, std::int32_t eintrag);

// Menu "alles löschen": asks, then discards the building.
void BauwerkVerwerfen(Programm& P);
void alleslschen1Click(Programm& P);

}  // namespace q3d
