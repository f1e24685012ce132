// Texts are UTF-8 inside the program and Windows-1252 in its files. These
// convert between the two and count characters the way the files do (one
// byte per character).
#pragma once

#include <string>

namespace q3d {

// Characters that Windows-1252 cannot hold, and broken UTF-8, become '?'.
std::string Utf8NachAnsi(const std::string& utf8);
std::string AnsiNachUtf8(const std::string& ansi);

// Number of characters (code points) of a UTF-8 text.
int ZeichenZahl(const std::string& utf8);
// The first n characters of a UTF-8 text.
std::string ZeichenKuerzen(const std::string& utf8, int n);

}  // namespace q3d
