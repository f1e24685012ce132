/*
 * Turns the stone list's table into CSV text in one of two dialects. CsvText builds the header
 * from the second table row, then splits the stone labels into type and colour and fills empty
 * cells with zeros. Its rows go through Zeile, which hands the fields to CsvFeld for the decimal
 * comma and the quoting.
 */
#include "ausgabe/csv_export.h"

#include <algorithm>
#include <cctype>

#include "programm/bauwerk.h"

namespace q3d {

namespace {

char Trenner(CsvArt art) { return art == CsvArt::Skript ? ',' : ';'; }

void Zeile(std::string& t, const std::vector<std::string>& felder, CsvArt art) {
    for (size_t i = 0; i < felder.size(); ++i) {
        if (i) t += Trenner(art);
        t += CsvFeld(felder[i], art);
    }
    t += "\r\n";
}

// "-12.5", "3.0": digits with one point between them, an optional minus.
bool IstDezimalzahl(const std::string& s) {
    const size_t anfang = !s.empty() && s[0] == '-' ? 1 : 0;
    const size_t punkt = s.find('.');
    // Digits are needed on both sides of the point: ".5" and "5." fail here, and the loop below
    // fails at the second point of "1.2.3".
    if (punkt == std::string::npos || punkt == anfang || punkt + 1 == s.size()) return false;
    for (size_t i = anfang; i < s.size(); ++i)
        if (i != punkt && !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

// "95ar" -> "95a", "rot".
std::pair<std::string, std::string> TypUndFarbe(const std::string& label) {
    if (label.empty()) return {"", ""};
    const auto k = std::find(FarbKuerzel.begin(), FarbKuerzel.end(), label.substr(label.size() - 1));
    // A last letter that is no colour code leaves the label whole, with an empty colour.
    if (k == FarbKuerzel.end()) return {label, ""};
    return {label.substr(0, label.size() - 1), FarbNamen[static_cast<size_t>(k - FarbKuerzel.begin())]};
}

}  // namespace

std::string CsvFeld(const std::string& text, CsvArt art) {
    if (art == CsvArt::Tabellenkalkulation && IstDezimalzahl(text)) {
        std::string komma = text;
        // The comma needs no quotes, as this dialect separates at semicolons: "3.0" becomes 3,0.
        komma[komma.find('.')] = ',';
        return komma;
    }
    const std::string trennend = std::string(1, Trenner(art)) + "\"\r\n";
    if (text.find_first_of(trennend) == std::string::npos) return text;
    std::string r = "\"";
    for (char c : text) r += c == '"' ? std::string("\"\"") : std::string(1, c);
    return r + "\"";
}

std::string CsvText(const Programm& P, CsvArt art) {
    const auto& tab = P.Material.MatTab;
    if (tab.size() < 3) return "";
    // The list's two header rows (layer names over "Stein", "Anzahl", ...,
    // layer numbers) become one: "Lage 2 (Erdgeschoss)".
    const size_t vorne = P.Material.VorgabeAktiv != 0 ? 4 : 2;
    std::vector<std::string> kopf{"Stein", "Farbe"};
    kopf.insert(kopf.end(), tab[1].begin() + 1, tab[1].begin() + static_cast<long>(vorne));
    for (size_t j = vorne; j < tab[1].size(); ++j) {
        const std::string nummer = tab[1][j].substr(tab[1][j].find_first_not_of(' '));
        // The layer columns start at vorne: with vorne 2, column 3 takes the alias in
        // Lagentabelle[1], the second layer.
        const std::string& alias = P.Lagen.Lagentabelle[j - vorne].Alias;
        kopf.push_back("Lage " + nummer + (alias.empty() ? "" : " (" + alias + ")"));
    }
    std::string t = art == CsvArt::Tabellenkalkulation ? Bytereihenfolgemarke : "";
    Zeile(t, kopf, art);
    for (size_t r = 2; r < tab.size(); ++r) {
        // The last row is the sum. Its label must not be split, since its final letter could
        // happen to be a colour code.
        const bool summe = r + 1 == tab.size();
        const auto [typ, farbe] = summe ? std::pair<std::string, std::string>{tab[r][0], ""} : TypUndFarbe(tab[r][0]);
        std::vector<std::string> felder{typ, farbe};
        for (size_t j = 1; j < tab[r].size(); ++j) felder.push_back(tab[r][j].empty() ? "0" : tab[r][j]);
        Zeile(t, felder, art);
    }
    return t;
}

}  // namespace q3d
