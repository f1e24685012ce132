// The fields of the program's text files: numbers in fixed point with a
// point as decimal separator, right-aligned in fields of a fixed width, and
// the reading of such numbers back from their text. No locale is consulted
// anywhere, so a file reads the same on every machine.
#pragma once

#include <cstdint>
#include <optional>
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

// One token as the reader takes it: a decimal number with optional sign,
// point and exponent ("-12.5000", "3", "1e3"); nothing else, no "nan" or
// "inf". Empty when the token is no number or out of range.
std::optional<double> ZahlAusText(std::string_view token);
std::optional<std::int32_t> GanzzahlAusText(std::string_view token);

// Removes blanks and control characters from both ends.
std::string Getrimmt(std::string_view s);

}  // namespace q3d
