// The material lists as text files, written through the shared text file.
#pragma once

#include <string>

#include "model/programm.h"

namespace q3d {

// Name of the stock file: the building's title and ".vor", at most 104
// characters.
std::string VorratsdateiName(const Programm& P);

// Writes the stock list in MatTab (as VorratListe left it) without its
// header row: three cells a line, each right-aligned in 5 characters. A
// failure is shown in the standard error box; the file that stood under the
// name before stays as it was. Returns false on failure.
bool VorratsdateiSchreiben(Programm& P);
// The same under another name (the command line's --stock).
bool VorratsdateiSchreiben(Programm& P, const std::string& name);

}  // namespace q3d
