// Numbers in dialog fields and grids: written and read with the decimal
// separator of the user's regional settings (the front end sets it; German
// settings show 22,500).
#pragma once

#include <optional>
#include <string>

namespace q3d {

struct Regionales {
    char Dezimaltrenner = ',';
};

// x with the given number of decimals ("%.3f" style), never "-0,000".
std::string ZahlText(double x, int stellen, char trenner);

// The number in text, or nothing when text is not a plain decimal number
// written with this separator (surrounding blanks allowed).
std::optional<double> ZahlLesen(const std::string& text, char trenner);

// The conversion error shown for a field that holds no number.
std::string KeineZahlMeldung(const std::string& text, char trenner);

// A whole number of at most nine digits in text, read as ZahlLesen reads.
std::optional<int> GanzzahlLesen(const std::string& text, char trenner);
// The conversion error shown for a cell that holds no whole number.
std::string KeineGanzzahlMeldung(const std::string& text);

}  // namespace q3d
