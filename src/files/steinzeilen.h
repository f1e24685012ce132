// What the construction file and the subassembly file share: the stone line,
// reading stones into the building, the messages of a failed file operation.
#pragma once

#include <array>
#include <string>

#include "programm/programm.h"

namespace q3d {

// Name right-aligned in 5 characters, colour word in 5, then x, y, z of the
// first three vertices (109 characters for ordinary coordinates).
std::string SteinZeile(const Stn& s);

// Colour of a trimmed colour field: its first letter, or `bisher` when the
// letter is none of g, r, b, s.
std::uint8_t FarbeAusFeld(const std::string& feld, std::uint8_t bisher);

// How reading the stone lines ended.
enum class Lesestand {
    Fertig,     // every line read
    Fehler,     // a read failed (the error is not shown yet)
    Voll,       // a stone line more than the building has room for
    Abgelehnt,  // a line the program must not take (the reason is not shown yet)
};

// Reads stone lines to the end of the file and appends each stone, moved by
// `verschiebung` beyond its stored place. The construction file has read the
// first name field already (`ersterName`) and tests for the end after each
// name field; the subassembly file (`ersterName` null) tests before each
// line. Lines of blanks only (a file edited by hand) are passed over. Stops
// at the first stone that does not fit, saying nothing, so that the caller
// can take back the whole file; likewise at a name the catalog does not
// hold and at a stone whose vertices leave the range a file can hold, with
// the reason and the line in `grund`. "innen" is shown at most once per
// file.
Lesestand SteineLesen(Programm& P, const Punkt& verschiebung, const std::string* ersterName,
                      std::string& grund);

// The message of a read that ended with `stand` (not Fertig): the reason
// with the line it stands in, and the file.
std::string LeseMeldung(Programm& P, Lesestand stand, const std::string& grund, const std::string& pfad);

// The shared text file.
Textdatei& Datei(Programm& P);

// The error box for a failure of the shared text file, naming the file.
void DateiFehler(Programm& P, const std::string& pfad);

// Writes the lines to the shared text file, which the caller has created,
// and closes it; on the first failure reports it and gives up the file, so
// that the previous file of that name stays as it was.
bool ZeilenSchreiben(Programm& P, const std::vector<std::string>& zeilen, const std::string& pfad);

// Opening and creating the shared text file, with the error box on failure.
bool DateiOeffnen(Programm& P, const std::string& pfad);
bool DateiErzeugen(Programm& P, const std::string& pfad);

// Standard names without a folder: they land in the working directory.
inline constexpr const char* BaugruppeDatei = "Baugruppe.b3d";

}  // namespace q3d
