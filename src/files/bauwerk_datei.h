// The construction file (q3d): the view matrix, the layers with their alias
// names, the box selection and every stone of the building; menu "Datei"
// items "Öffnen", "Speichern unter" and "Speichern".
#pragma once

#include <string>
#include <vector>

#include "programm/programm.h"

namespace q3d {

inline constexpr const char* VerwerfenFrage = "Das aktuelle Bauwerk wird verworfen.";
inline constexpr int MaxTitelLaenge = 100;

// The file name out of a path (split at '/' and at '\'), up to its first
// dot; a name without a dot gives an empty name.
std::string NameAusPfad(const std::string& pfad);

// The lines of the construction file of the building as it stands.
std::vector<std::string> BauwerkZeilen(const Programm& P);

// Writes the building to the shared text file, which the caller has
// created, and closes it; after a successful save the undo history is
// emptied. False (after the error box) when the save failed.
bool BauwerkSchreiben(Programm& P, const std::string& pfad);

// Discards the building and reads the file at pfad into it, without asking.
// False (after the error box) when opening or reading failed; what was read
// before the failure stays.
bool BauwerkLesen(Programm& P, const std::string& pfad);

// Saves under Titel + ".q3d" in the working directory, without asking.
bool BauwerkSpeichern(Programm& P);

// "Speichern unter" once the file is chosen: the file's name becomes Titel.
bool BauwerkSpeichernUnter(Programm& P, const std::string& pfad);

// Menu handlers.
void Eingabe1Click(Programm& P);   // "Öffnen"
void Ausgabe1Click(Programm& P);   // "Speichern unter"
void SpeichernClick(Programm& P);  // "Speichern"

}  // namespace q3d
