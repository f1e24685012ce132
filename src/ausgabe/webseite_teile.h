// The parts of the exported web page that the build takes from elsewhere
// (tools/webseite-teile.py writes their definitions): three.js and its
// OrbitControls from Debian's libjs-three, their licence, and the page
// template src/ausgabe/webseite.html.
#pragma once

#include <string_view>

namespace q3d {

std::string_view DreiJs();
std::string_view OrbitJs();
std::string_view DreiLizenz();
// With the places @TITEL@, @LIZENZ@, @DREI@, @STEUERUNG@ and @DATEN@.
std::string_view SeitenVorlage();

}  // namespace q3d
