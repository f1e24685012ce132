// The stone list as CSV: one header row, the type and its colour in columns
// of their own, a number in every cell. Two dialects: for scripts (UTF-8
// without byte-order mark, commas, a point in numbers), and for a German
// spreadsheet opened by a double click, which takes a file without a
// byte-order mark as Windows-1252 and splits at semicolons (byte-order
// mark, semicolons, a decimal comma).
#pragma once

#include <string>

#include "programm/programm.h"

namespace q3d {

enum class CsvArt { Skript, Tabellenkalkulation };

inline constexpr const char* Bytereihenfolgemarke = "\xEF\xBB\xBF";

// The CSV text of the stone list in MatTab (as BausteinListe left it).
std::string CsvText(const Programm& P, CsvArt art = CsvArt::Skript);

// A field quoted where its separator, a quote or a line break would split
// it; for the spreadsheet a number's decimal point becomes a comma.
std::string CsvFeld(const std::string& text, CsvArt art = CsvArt::Skript);

}  // namespace q3d
