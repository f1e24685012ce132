// Files dropped on the main window: a construction file is opened as
// "Öffnen" opens it, a subassembly attached as "Anbau Baugruppe" attaches it.
#pragma once

#include <string>

#include "programm/programm.h"

namespace q3d {

enum class Ablageart { Keine, Bauwerk, Baugruppe };

// By the name's extension, whatever its case.
Ablageart AblageartVon(const std::string& pfad);

// Handles one dropped file; a file of any other kind is left alone.
void DateiAbgelegt(Programm& P, const std::string& pfad);

}  // namespace q3d
