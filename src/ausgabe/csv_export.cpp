#include "ausgabe/csv_export.h"

#include <algorithm>

#include "programm/bauwerk.h"

namespace q3d {

namespace {

void Zeile(std::string& t, const std::vector<std::string>& felder) {
    for (size_t i = 0; i < felder.size(); ++i) t += (i ? "," : "") + CsvFeld(felder[i]);
    t += "\r\n";
}

// "95ar" -> "95a", "rot".
std::pair<std::string, std::string> TypUndFarbe(const std::string& label) {
    if (label.empty()) return {"", ""};
    const auto k = std::find(FarbKuerzel.begin(), FarbKuerzel.end(), label.substr(label.size() - 1));
    if (k == FarbKuerzel.end()) return {label, ""};
    return {label.substr(0, label.size() - 1), FarbNamen[static_cast<size_t>(k - FarbKuerzel.begin())]};
}

}  // namespace

std::string CsvFeld(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string r = "\"";
    for (char c : text) r += c == '"' ? std::string("\"\"") : std::string(1, c);
    return r + "\"";
}

std::string CsvText(const Programm& P) {
    const auto& tab = P.Material.MatTab;
    if (tab.size() < 3) return "";
    // The list's two header rows (layer names over "Stein", "Anzahl", ...,
    // layer numbers) become one: "Lage 2 (Erdgeschoss)".
    const size_t vorne = P.Material.VorgabeAktiv != 0 ? 4 : 2;
    std::vector<std::string> kopf{"Stein", "Farbe"};
    kopf.insert(kopf.end(), tab[1].begin() + 1, tab[1].begin() + static_cast<long>(vorne));
    for (size_t j = vorne; j < tab[1].size(); ++j) {
        const std::string nummer = tab[1][j].substr(tab[1][j].find_first_not_of(' '));
        const std::string& alias = P.Lagen.Lagentabelle[j - vorne].Alias;
        kopf.push_back("Lage " + nummer + (alias.empty() ? "" : " (" + alias + ")"));
    }
    std::string t;
    Zeile(t, kopf);
    for (size_t r = 2; r < tab.size(); ++r) {
        const bool summe = r + 1 == tab.size();
        const auto [typ, farbe] = summe ? std::pair<std::string, std::string>{tab[r][0], ""} : TypUndFarbe(tab[r][0]);
        std::vector<std::string> felder{typ, farbe};
        for (size_t j = 1; j < tab[r].size(); ++j) felder.push_back(tab[r][j].empty() ? "0" : tab[r][j]);
        Zeile(t, felder);
    }
    return t;
}

}  // namespace q3d
