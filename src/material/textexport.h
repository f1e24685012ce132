// The material lists as text files, written through the shared text file.
// A failed write is shown in the standard error box naming the file; the
// file that stood under the name before stays as it was.
#pragma once

#include <string>
#include <vector>

#include "programm/programm.h"

namespace q3d {

// The status line under the building view: where the menu's text files went.
inline constexpr const char* StatuszeileName = "Statuszeile";
inline constexpr const char* GeschriebenText = "Geschrieben: ";

// The text of the status line (where the main window has one): the full
// path of a file written, or nothing after a failed write.
void DateiGemeldet(Programm& P, const std::string& name, bool geschrieben);

// Name of the stock file: the building's title and ".vor", at most 104
// characters.
std::string VorratsdateiName(const Programm& P);

// Writes the stock list in MatTab (as VorratListe left it) without its
// header row: three cells a line, each right-aligned in 5 characters, into
// the working directory; the status line names the file. Returns false on
// failure.
bool VorratsdateiSchreiben(Programm& P);
// The same under another name (the command line's --stock).
bool VorratsdateiSchreiben(Programm& P, const std::string& name);

// Name of the stone-list file: "Bausteinliste " and the title cut to 114
// characters, then ".txt".
std::string BausteinlisteDateiName(const Programm& P);

// Writes a stone list, every row with both header rows and the total row:
// each cell with a comma behind it, right-aligned in 8 characters, into the
// working directory; the status line names the file. Returns false on
// failure.
bool BausteinlisteSchreiben(Programm& P, const std::vector<std::vector<std::string>>& liste);
// The same under another name (the command line's --stone-list).
bool BausteinlisteSchreiben(Programm& P, const std::vector<std::vector<std::string>>& liste,
                            const std::string& name);

}  // namespace q3d
