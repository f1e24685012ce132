// Whole files of UTF-8 text (the OBJ, MTL and CSV exports), written the
// program's one safe way (platform/sicheres_schreiben.h), so that a failed
// write never destroys the file that stood there.
#pragma once

#include <string>
#include <vector>

#include "platform/sicheres_schreiben.h"

namespace q3d {

// False on failure, with the reason in German in fehler, naming the file.
bool GanzeDateiSchreiben(const std::string& pfad, const std::string& inhalt, std::string& fehler);

// Several files that belong together: all of them or none. The message of
// a failure names the file that failed.
bool GanzeDateienSchreiben(const std::vector<Dateiinhalt>& dateien, std::string& fehler);

}  // namespace q3d
