#include "material/vorratsanzeige.h"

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

}  // namespace

bool VorratErschoepft(const Programm& P, int stein, int farbe) {
    return P.Material.VorgabeAktiv != 0 && VerbautVon(P, stein, farbe) >= VorratVon(P, stein, farbe);
}

void PaletteMarkieren(Programm& P) {
    for (Element& e : P.Form1.Elemente) {
        if (!IstSteinknopf(e)) continue;
        if (VorratErschoepft(P, IndexVonKnopf(e.Text), P.AktFarbe)) {
            e.Textfarbe = ErschoepftText;
            e.Hintergrund = ErschoepftGrund;
        } else {
            e.Textfarbe.reset();
            e.Hintergrund.reset();
        }
    }
}

std::string VorratsHinweis(const Programm& P) {
    const std::string& name = P.Bauwerk[0].Stein.Name;
    if (name.empty()) return "";
    return VorratErschoepft(P, KatalogIndex(name), P.AktFarbe) ? UeberVorratText : "";
}

}  // namespace q3d
