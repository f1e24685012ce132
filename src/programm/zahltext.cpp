/*
 * Turns numbers into text and typed text back into numbers, with the decimal separator passed in
 * by the caller. GanzzahlLesen builds on ZahlLesen, so whole numbers obey the same syntax.
 * Unusable input yields nullopt, and the two Meldung functions word the complaint.
 */
#include "programm/zahltext.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace q3d {

std::string ZahlText(double x, int stellen, char trenner) {
    const double faktor = std::pow(10.0, stellen);
    // Halves go to the even neighbour under the default rounding mode: 0.125 with two places
    // becomes 12.5, then 12, then 0.12.
    double r = std::nearbyint(x * faktor) / faktor;
    if (r == 0) r = 0;  // no negative zero
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.*f", stellen, r);
    std::string s = puffer;
    for (char& c : s)
        if (c == '.') c = trenner;
    return s;
}

std::optional<double> ZahlLesen(const std::string& text, char trenner) {
    const auto anfang = text.find_first_not_of(" \t");
    if (anfang == std::string::npos) return std::nullopt;
    const auto ende = text.find_last_not_of(" \t");
    std::string s = text.substr(anfang, ende - anfang + 1);

    // Only digits, one separator, a leading sign and an exponent are allowed;
    // the other separator character is not, so "1.000" is no number under
    // German settings (it would be read as one thousand elsewhere).
    size_t i = 0;
    if (s[i] == '+' || s[i] == '-') ++i;
    bool ziffern = false, trennerGesehen = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            ziffern = true;
        } else if (c == trenner && !trennerGesehen) {
            trennerGesehen = true;
            // from_chars knows only the point, so "-1,5" becomes "-1.5" in the copy s.
            s[i] = '.';
        } else {
            break;
        }
    }
    if (!ziffern) return std::nullopt;
    // What stopped the loop must be a complete exponent: "2e3" passes, "2e" and "2 3" do not.
    if (i < s.size()) {
        if (s[i] != 'e' && s[i] != 'E') return std::nullopt;
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j == s.size()) return std::nullopt;
        for (; j < s.size(); ++j)
            if (s[j] < '0' || s[j] > '9') return std::nullopt;
    }
    // from_chars rejects a leading plus but takes a minus.
    const char* von = s.data() + (s[0] == '+' ? 1 : 0);
    double wert = 0;
    const auto [p, fehler] = std::from_chars(von, s.data() + s.size(), wert);
    if (fehler != std::errc{} || p != s.data() + s.size() || !std::isfinite(wert)) return std::nullopt;
    return wert;
}

std::string KeineZahlMeldung(const std::string& text, char trenner) {
    return "„" + text + "“ ist keine gültige Zahl (Beispiel: 22" + std::string(1, trenner) + "5).";
}

std::optional<int> GanzzahlLesen(const std::string& text, char trenner) {
    const std::optional<double> z = ZahlLesen(text, trenner);
    // The bound keeps the cast within int; "2e3" gives 2000, while "2,5" with a comma separator
    // gives nullopt.
    if (!z || *z != std::floor(*z) || std::abs(*z) > 1e9) return std::nullopt;
    return static_cast<int>(*z);
}

std::string KeineGanzzahlMeldung(const std::string& text) { return "„" + text + "“ ist keine gültige ganze Zahl."; }

}  // namespace q3d
