// The fields of the program's files: numbers in fixed point with a point as
// decimal separator, right-aligned in fields of a fixed width. No locale is
// consulted, so a file is written the same on every machine.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace q3d {

inline constexpr int ZahlBreite = 11;   // width of a number field
inline constexpr int ZahlStellen = 4;   // decimals written

// s right-aligned with blanks in a field of the given width; a longer text
// is returned whole.
std::string FeldRechts(std::string_view s, int breite);

// A number in fixed point with the given decimals, right-aligned in its
// field. A text that fills the field or is longer gets one blank before it,
// so that it never joins the field before it and every file reads back.
// A value that rounds to zero is written without a minus sign.
std::string ZahlFeld(double x, int breite = ZahlBreite, int stellen = ZahlStellen);
std::string GanzzahlFeld(std::int64_t n, int breite);

// Removes blanks and control characters from both ends.
std::string Getrimmt(std::string_view s);

}  // namespace q3d
