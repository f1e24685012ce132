// Whole files of UTF-8 text (the OBJ, MTL and CSV exports), written beside
// the target and renamed over it, so that a failed write never destroys the
// file that stood there.
#pragma once

#include <string>

namespace q3d {

// False on failure, with the reason in German in fehler, naming the file.
bool GanzeDateiSchreiben(const std::string& pfad, const std::string& inhalt, std::string& fehler);

}  // namespace q3d
