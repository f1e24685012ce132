/*
 * Turns the stock and use counts into what the user sees: tooltips and colours on the palette's
 * stone buttons, and the note beside the preview. VorratErschoepft decides for both the marks and
 * the note, so they agree. Nothing here changes a count; the display is right only if
 * PaletteMarkieren runs again after a change of stock, use or current colour.
 */
#include "material/vorratsanzeige.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "material/vorrat.h"
#include "programm/palette.h"

namespace q3d {

namespace {

// A stone button of the palette: a top-level button named after its caption
// ("B" + caption, the second ones of 487 and 488 with "_2").
bool IstSteinknopf(const Element& e) {
    return e.Art == Elementart::Knopf && e.Eltern.empty() && !e.Text.empty() &&
           (e.Name == KnopfName(e.Text, false) || e.Name == KnopfName(e.Text, true));
}

// A size in stones, with a decimal comma and no trailing zeros ("0,5").
std::string Steinmass(double mm) {
    char text[32];
    // 25 mm make one stone. 12.5 mm becomes "0.500", then "0.5", then "0,5"; 250 mm becomes
    // "10.000", and the stripping of zeros ends at the point, leaving "10".
    std::snprintf(text, sizeof text, "%.3f", mm / 25.0);
    std::string s = text;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    std::replace(s.begin(), s.end(), '.', ',');
    // A tiny negative length rounds to "-0.000", which would otherwise show as "-0".
    return s == "-0" ? "0" : s;
}

// Builds the stone in colour 0 just to measure it: the size is the box around its corners along
// the three axes. A stone without corners gives an empty text.
std::string Groesse(int index) {
    const Stn st = SteinErzeugen(index, 0);
    if (st.Ecken.empty()) return "";
    Punkt lo = st.Ecken[0], hi = st.Ecken[0];
    for (const Punkt& p : st.Ecken) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return Steinmass(hi.x - lo.x) + " × " + Steinmass(hi.y - lo.y) + " × " + Steinmass(hi.z - lo.z) + " Steine";
}

// Group and size of every catalog entry, made once: the catalog is constant,
// and the tooltips are renewed with every change of the stock.
const std::vector<std::string>& Beschreibungen() {
    static const std::vector<std::string> texte = [] {
        std::vector<std::string> t(Katalog().size());
        for (const Palettengruppe& g : Palette())
            for (const std::string& k : g.Knoepfe) {
                const int i = IndexVonKnopf(k);
                // A stone offered in several groups keeps the first group's caption; captions
                // without a catalog entry are skipped.
                if (i < 0 || static_cast<size_t>(i) >= t.size() || !t[static_cast<size_t>(i)].empty()) continue;
                const std::string masse = Groesse(i);
                t[static_cast<size_t>(i)] = masse.empty() ? g.Beschriftung : g.Beschriftung + ", " + masse;
            }
        return t;
    }();
    return texte;
}

}  // namespace

std::string PalettenTipp(const Programm& P, const std::string& caption) {
    const int i = IndexVonKnopf(caption);
    const auto& texte = Beschreibungen();
    if (i < 0 || static_cast<size_t>(i) >= texte.size()) return "";
    // A copy, because the stock line is added to it and the shared descriptions must stay
    // unchanged.
    std::string tipp = texte[static_cast<size_t>(i)];
    if (P.Material.VorgabeAktiv != 0)
        tipp += "\nVorrat " + std::to_string(VorratVon(P, i, P.AktFarbe)) + ", verbaut " +
                std::to_string(VerbautVon(P, i, P.AktFarbe));
    return tipp;
}

bool VorratErschoepft(const Programm& P, int stein, int farbe) {
    // Equality already counts, since the question is about the next stone: with 4 in stock, 3 used
    // is not exhausted but 4 used is. A type with no stock is exhausted before any is placed.
    return P.Material.VorgabeAktiv != 0 && VerbautVon(P, stein, farbe) >= VorratVon(P, stein, farbe);
}

void PaletteMarkieren(Programm& P) {
    for (Element& e : P.Form1.Elemente) {
        if (!IstSteinknopf(e)) continue;
        e.Tipp = PalettenTipp(P, e.Text);
        if (VorratErschoepft(P, IndexVonKnopf(e.Text), P.AktFarbe)) {
            e.Textfarbe = ErschoepftText;
            e.Hintergrund = ErschoepftGrund;
        } else {
            // Both marks are taken away again, or a button would stay red after a stone is removed
            // or the colour changes.
            e.Textfarbe.reset();
            e.Hintergrund.reset();
        }
    }
}

std::string VorratsHinweis(const Programm& P) {
    const std::string& name = P.Bauwerk[0].Stein.Name;
    // Without a current stone there is no name to look up in the catalog.
    if (name.empty()) return "";
    return VorratErschoepft(P, KatalogIndex(name), P.AktFarbe) ? UeberVorratText : "";
}

}  // namespace q3d
