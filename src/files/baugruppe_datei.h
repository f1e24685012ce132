// The subassembly file (b3d): the reference point and the stones of a
// group, saved from one building and attached to another at its reference
// point; menu items "Speichern Baugruppe", "Anbau Baugruppe", keys B and A.
#pragma once

#include <string>
#include <vector>

#include "programm/programm.h"

namespace q3d {

inline constexpr const char* KeinRefPktMeldung = "Kein Referenzpunkt!";
inline constexpr const char* AnbauOhneRefPktMeldung = "Der Referenzpunkt für den Anbau fehlt!";
inline constexpr const char* AlleSteineMeldung = "Keine Markierung, alle Steine sind Baugruppe";

// The lines of the subassembly file: the marked stones, or all when none is
// marked; deleted stones never.
std::vector<std::string> BaugruppeZeilen(const Programm& P);

// Writes the group to the shared text file, which the caller has created,
// and closes it. False (after the error box) when the save failed.
bool BaugruppeSchreiben(Programm& P, const std::string& pfad);

// Reads the shared text file, which the caller has opened, and attaches its
// stones shifted by the difference of the saved and the current reference
// point. False (after the error box) on a read failure.
bool BaugruppeLesen(Programm& P, const std::string& pfad);

void SpeichernBaugruppe1Click(Programm& P);  // "Speichern Baugruppe"
void AnbauBaugruppe1Click(Programm& P);      // "Anbau Baugruppe"
void BaugruppeDateiSpeichern(Programm& P);   // key B
void BaugruppeDateiAnbauen(Programm& P);     // key A
// Attaches the file as "Anbau Baugruppe" attaches the one chosen in its
// dialog (a file dropped on the window), with the same messages.
void BaugruppeAnbauen(Programm& P, const std::string& pfad);

}  // namespace q3d
