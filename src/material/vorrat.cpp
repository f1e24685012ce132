/*
 * Keeps two tables by stone type and colour: the stock, worked out from the counted boxes, and the
 * stones used in the building. A new selection runs in a fixed order: VorgabeLoeschen empties
 * counts and stock, KastenZaehlen is called once per chosen box, and VorratBerechnen turns the
 * counts into stock. The use counts are separate from this and survive a change of selection.
 */
#include "material/vorrat.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace q3d {

// The position of a key is the box number that indexes KastenAnz and is passed to KastenInhalt, so
// reordering the keys would assign counts to other boxes.
const std::array<std::string, KastenZahl>& KastenNamen() {
    static const std::array<std::string, KastenZahl> namen = {
        "Strt", "K6",  "K6A",  "K8",   "K8A",  "K10",  "K10A", "K12",  "K12A", "K14",   "K14A", "K16",
        "K16A", "K18", "K18A", "K20",  "K20A", "K22",  "K22A", "K24",  "K24A", "K26",   "K26A", "K28",
        "K28A", "K30", "K30A", "K32",  "K32B", "K34",  "KGB",  "QFK",  "MOS",  "NS6",   "NS6A", "NS8",
        "NS8A", "NS10", "NS10A", "NS12", "NS12A", "NS14", "NS14A", "NS16", "NS16A", "NS18", "NS18A"};
    return namen;
}

void VorgabeLoeschen(Programm& P) {
    P.Material.KastenAnz = {};
    P.Material.VorgabeAktiv = 0;
    P.Material.VorratTab = {};
}

void KastenZaehlen(Programm& P, int kasten) {
    ++P.Material.KastenAnz[static_cast<size_t>(kasten)];
    P.Material.VorgabeAktiv = 1;
}

// Adds to what VorratTab already holds. A second run without VorgabeLoeschen in between would
// count every box again.
void VorratBerechnen(Programm& P) {
    for (int b = 0; b < KastenZahl; ++b) {
        const std::int32_t n = P.Material.KastenAnz[static_cast<size_t>(b)];
        if (n <= 0) continue;
        for (int s = 0; s < KatalogGroesse; ++s)
            for (int c = 0; c < FarbZahl; ++c) {
                // A file may bring any box count; the stock stops at the
                // largest count instead of overflowing.
                std::int32_t& v = P.Material.VorratTab[static_cast<size_t>(s)][static_cast<size_t>(c)];
                // Summed in 64 bits before the cut: 2147483600 in stock plus 2 boxes of 30 gives
                // 2147483660, stored as 2147483647.
                const std::int64_t summe = std::int64_t{v} + std::int64_t{n} * KastenInhalt(s, c, b);
                v = static_cast<std::int32_t>(std::min<std::int64_t>(summe, INT32_MAX));
            }
    }
}

// Joins the chosen boxes in box order: K6 counted twice and NS8A once give "2x GKNF 6 + GKNS 8A".
// Keys starting with neither K nor N are passed over.
std::string VorgabeText(const Programm& P) {
    std::string text;
    for (int b = 0; b < KastenZahl; ++b) {
        const std::string& key = KastenNamen()[static_cast<size_t>(b)];
        std::string name;
        if (key[0] == 'K')
            name = "GKNF " + key.substr(1, 10);
        else if (key[0] == 'N')
            name = "GKNS " + key.substr(2, 10);
        else
            continue;
        const int n = P.Material.KastenAnz[static_cast<size_t>(b)];
        if (n != 1 && n != 2) continue;
        if (!text.empty()) text += " + ";
        text += (n == 2 ? "2x " : "") + name;
    }
    return text;
}

std::int32_t VorratVon(const Programm& P, int stein, int farbe) {
    return P.Material.VorratTab[static_cast<size_t>(stein)][static_cast<size_t>(farbe)];
}

std::int32_t VerbautVon(const Programm& P, int stein, int farbe) {
    return P.Material.VerbautTab[static_cast<size_t>(stein)][static_cast<size_t>(farbe)];
}

void VerbautPlus(Programm& P, int stein, int farbe) {
    ++P.Material.VerbautTab[static_cast<size_t>(stein)][static_cast<size_t>(farbe)];
}

// There is no stop at zero, so each call has to match an earlier VerbautPlus for the same type and
// colour.
void VerbautMinus(Programm& P, int stein, int farbe) {
    --P.Material.VerbautTab[static_cast<size_t>(stein)][static_cast<size_t>(farbe)];
}

void VerbautLoeschen(Programm& P) { P.Material.VerbautTab = {}; }

// The index found by name goes into the table unchecked, so the stone must carry a name from the
// catalog.
void VerbautPlus(Programm& P, const Stn& s) { VerbautPlus(P, KatalogIndex(s.Name), s.Farbe); }

void VerbautMinus(Programm& P, const Stn& s) { VerbautMinus(P, KatalogIndex(s.Name), s.Farbe); }

}  // namespace q3d
