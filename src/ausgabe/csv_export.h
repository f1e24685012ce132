// The stone list as CSV for spreadsheets: UTF-8, commas, one header row,
// the type and its colour in columns of their own, a number in every cell.
#pragma once

#include <string>

#include "programm/programm.h"

namespace q3d {

// The CSV text of the stone list in MatTab (as BausteinListe left it).
std::string CsvText(const Programm& P);

// A field quoted where a comma, a quote or a line break would split it.
std::string CsvFeld(const std::string& text);

}  // namespace q3d
