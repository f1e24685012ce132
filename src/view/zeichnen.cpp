// Shading and drawing of a scene: a white image, the faces from the back of
// Folge to its front in flat colours with their visible edges, then the
// reference mark and the captions.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "material/vorrat.h"
#include "material/vorratsanzeige.h"
#include "view/sicht.h"

namespace q3d {

namespace {

// Bright and dark value per colour index and channel (red, green, blue).
struct Kanal {
    int hell, dunkel;
};
constexpr std::array<std::array<Kanal, 3>, 4> FarbTabelle = {{
    {{{255, 102}, {237, 95}, {165, 66}}},   // gelb
    {{{255, 104}, {133, 54}, {101, 41}}},   // rot
    {{{215, 67}, {215, 67}, {255, 79}}},    // blau
    {{{60, 20}, {60, 20}, {60, 20}}},       // schw
}};

// The fixed light from the upper left front; only its direction matters.
constexpr Punkt Licht{-2, 5, -10};

constexpr double Tiefenweg = 1000;  // mm from full brightness to the dark values

// The column stones carry two vertical seams that their facets' hidden
// edges would otherwise leave out.
constexpr int ErsteSaeule = 179;
constexpr int LetzteSaeule = 202;
constexpr double SaumAnteil = 0.1025;

int NameAlsZahl(const std::string& name) {
    if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    return std::stoi(name);
}

void SaeulenSaeume(const Bfl& sz, const Stn& s, Area& a) {
    const int nummer = NameAlsZahl(s.Name);
    if (nummer < ErsteSaeule || nummer > LetzteSaeule || a.AnzEcken != 4) return;
    const Grenzen6 g = GrenzenBerechnen(s.Ecken);
    const double xr = Trafo(sz.Matrix, {g.xMax, g.yMax, g.zMax}).x;
    const double xl = Trafo(sz.Matrix, {g.xMin, g.yMin, g.zMin}).x;
    const double d = xr - xl;
    for (const double saum : {xl + SaumAnteil * d, xr - SaumAnteil * d})
        for (size_t j = 0; j < 4; ++j)
            if (std::abs(a.Punkte[j].x - saum) < 0.5 && a.Kanten[j] == KanteUnsichtbar) a.Kanten[j] = 0;
}

}  // namespace

Farbwert FarbeBerechnen(int farbe, double h, double w) {
    const auto& t = FarbTabelle[static_cast<size_t>(std::clamp(farbe, 0, 3))];
    std::array<int, 3> wert{};
    for (size_t k = 0; k < 3; ++k)
        wert[k] = t[k].dunkel + static_cast<int>(RundeGerade((t[k].hell - t[k].dunkel) * h * (1 - w)));
    return Rgb(wert[0], wert[1], wert[2]);
}

void FlaecheZeichnen(Leinwand& bild, const std::vector<Bildpunkt>& punkte, const Ex& kanten, Farbwert farbe) {
    bild.PinselFarbe(farbe);
    const size_t n = punkte.size();
    if (std::find(kanten.begin(), kanten.end(), KanteUnsichtbar) == kanten.end()) {
        bild.StiftSolide(true);
        bild.Polygon(punkte);
        return;
    }
    bild.StiftSolide(false);
    bild.Polygon(punkte);
    bild.StiftSolide(true);
    bild.BewegeZu(punkte[0].x, punkte[0].y);
    for (size_t j = 0; j < n; ++j) {
        const Bildpunkt& q = punkte[(j + 1) % n];
        if (kanten[j] == KanteUnsichtbar)
            bild.BewegeZu(q.x, q.y);
        else
            bild.LinieZu(q.x, q.y);
    }
}

void BildLoeschen(Programm& P) {
    Leinwand& bild = *P.Sicht.AktSzene->Bild;
    bild.PinselFarbe(Weiss);
    bild.Rechteck(0, 0, bild.Breite(), bild.Hoehe());
}

void RefMarke(Programm& P, const Punkt& p) {
    const Bfl& sz = *P.Sicht.AktSzene;
    Leinwand& bild = *sz.Bild;
    const Punkt q = Trafo(sz.Matrix, p);
    const int x = RundeGeradeInt(q.x), y = RundeGeradeInt(q.y);
    bild.StiftSolide(true);
    // Otherwise the mark is filled with the brush colour last used.
    if (&sz == &P.Sicht.SzModel && P.AutoRefEcke) bild.PinselFarbe(Schwarz);
    bild.Ellipse(x - 3, y - 3, x + 3, y + 3);
}

void TitelZeichnen(Programm& P) {
    Leinwand& bau = *P.Sicht.SzBau.Bild;
    bau.PinselFarbe(Fensterfarbe);
    bau.Schrift(12, true);
    std::string text = P.Titel;
    if (P.Material.VorgabeAktiv > 0) text += "  (" + VorgabeText(P) + ")";
    bau.TextAus(10, 5, text);
}

void ModellText(Programm& P) {
    Leinwand& model = *P.Sicht.SzModel.Bild;
    const std::string& name = P.Bauwerk[0].Stein.Name;
    const int stein = KatalogIndex(name);
    model.PinselFarbe(Fensterfarbe);
    model.Schrift(16, false);
    model.TextAus(model.Breite() - model.TextBreite(name) - 5, 2, name);
    model.Schrift(10, false);
    model.TextAus(5, 2, "Verbrauch:");
    model.TextAus(73, 2, std::to_string(VerbautVon(P, stein, P.AktFarbe)));
    if (P.Material.VorgabeAktiv > 0) {
        model.TextAus(5, 15, "Vorrat:");
        const std::string vorrat = std::to_string(VorratVon(P, stein, P.AktFarbe));
        model.TextAus(73, 15, vorrat);
        if (const std::string hinweis = VorratsHinweis(P); !hinweis.empty()) {
            model.Schriftfarbe(ErschoepftText);
            model.TextAus(73 + model.TextBreite(vorrat) + 6, 15, hinweis);
            model.Schriftfarbe(Schwarz);
        }
    }
    // Every change of stock, use or colour ends here, so the palette's
    // stock marks are brought up to date with the captions.
    PaletteMarkieren(P);
}

void SzeneZeichnen(Programm& P) {
    Bfl& sz = *P.Sicht.AktSzene;
    Leinwand& bild = *sz.Bild;
    BildLoeschen(P);
    for (int p = sz.AnzFl - 1; p >= 0; --p) {
        Area& a = sz.Fl[static_cast<size_t>(sz.Folge[static_cast<size_t>(p)].Flaeche)];
        if (static_cast<size_t>(a.SteinNr) >= P.Bauwerk.size()) continue;  // a stone taken away without a rebuild
        const SBw& s = P.Bauwerk[static_cast<size_t>(a.SteinNr)];
        // Depth cue: full brightness at the front of the building, the dark
        // values 1000 mm behind it and beyond (no wrapped channels).
        double h = std::max(0.0, 1 - std::abs(a.Grenzen.zMin - sz.Grenzen.zMin) / Tiefenweg);
        if (s.Zustand == Markiert) h /= 2;
        const Punkt normale{a.Ebene[0], a.Ebene[1], a.Ebene[2]};
        const double w = std::acos(std::clamp(CosWinkel(normale, Licht), -1.0, 1.0)) / std::numbers::pi;
        const Farbwert farbe = FarbeBerechnen(s.Stein.Farbe, h, w);
        SaeulenSaeume(sz, s.Stein, a);
        FlaecheZeichnen(bild, a.Punkte, a.Kanten, farbe);
    }
    if (&sz == &P.Sicht.SzBau) {
        TitelZeichnen(P);
        if (P.RefPktGesetzt) RefMarke(P, P.RefPkt);
    } else {
        const Ep& ecken = P.Bauwerk[0].Stein.Ecken;
        if (P.RefEcke >= 0 && static_cast<size_t>(P.RefEcke) < ecken.size())
            RefMarke(P, ecken[static_cast<size_t>(P.RefEcke)]);
    }
    ModellText(P);
}

}  // namespace q3d
