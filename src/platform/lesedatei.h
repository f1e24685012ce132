// Reading a whole file into memory, refusing what no file of the program
// can be: a folder, a device, a pipe, or something far too large.
#pragma once

#include <string>

namespace q3d {

// No building file comes near this size (9999 stones take about 1.1 MB).
inline constexpr long long GroessteLesedatei = 64LL * 1024 * 1024;
inline constexpr const char* KeineDateiText = "Keine gewöhnliche Datei";
inline constexpr const char* ZuGrossText = "Datei zu groß (mehr als 64 MB)";

// Reads the regular file `name` (links followed) of at most
// GroessteLesedatei bytes into `inhalt`. Anything else gives false and the
// reason as the user reads it; it never waits for a writer or a device.
bool DateiEinlesen(const std::string& name, std::string& inhalt, std::string& grund);

}  // namespace q3d
