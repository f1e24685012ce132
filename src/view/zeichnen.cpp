// Shading and drawing of a scene: a white image, the faces from the back of
// Folge to its front in flat colours with their visible edges, then the
// reference mark and the captions.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "layers/lageplan.h"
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


std::string TitelText(const Programm& P) {
    std::string text = P.Titel;
    if (P.Material.VorgabeAktiv > 0) text += "  (" + VorgabeText(P) + ")";
    return text;
}

// The pixel of the reference mark on Bau, if it is shown.
bool MarkeAufBau(const Programm& P, Bildpunkt& punkt) {
    if (!P.RefPktGesetzt) return false;
    const Punkt q = Trafo(P.Sicht.SzBau.Matrix, P.RefPkt);
    punkt = {RundeGeradeInt(q.x), RundeGeradeInt(q.y)};
    return true;
}

// Records what the drawing just finished put on Bau.
void StandMerken(const Programm& P, Bfl& sz) {
    Zeichenstand& z = sz.Gezeichnet;
    z.AnzFl = sz.AnzFl;
    z.Position.resize(static_cast<size_t>(sz.AnzFl));
    for (int p = 0; p < sz.AnzFl; ++p) z.Position[static_cast<size_t>(sz.Folge[static_cast<size_t>(p)].Flaeche)] = p;
    z.Steine.resize(P.Bauwerk.size());
    for (size_t i = 0; i < P.Bauwerk.size(); ++i) z.Steine[i] = {P.Bauwerk[i].Zustand, P.Bauwerk[i].Stein.Farbe};
    z.Matrix = sz.Matrix;
    z.zMin = sz.Grenzen.zMin;
    z.Titel = TitelText(P);
    z.Marke = MarkeAufBau(P, z.MarkenPunkt);
    z.Gueltig = true;
}

// Does Bau show the scene as it was before faces erste.. were added, with
// every old face in the colour it would get now, the same title and mark?
bool StandPasst(const Programm& P, const Bfl& sz, int erste) {
    const Zeichenstand& z = sz.Gezeichnet;
    if (!z.Gueltig || erste <= 0 || erste != z.AnzFl || erste > sz.AnzFl) return false;
    if (!(z.Matrix == sz.Matrix) || z.zMin != sz.Grenzen.zMin || z.Titel != TitelText(P)) return false;
    Bildpunkt marke;
    const bool gezeigt = MarkeAufBau(P, marke);
    if (gezeigt != z.Marke || (gezeigt && !(marke == z.MarkenPunkt))) return false;
    if (P.Bauwerk.size() < z.Steine.size()) return false;
    // Slot 0, the current stone, has no face on Bau.
    for (size_t i = 1; i < z.Steine.size(); ++i)
        if (z.Steine[i] != std::pair{P.Bauwerk[i].Zustand, P.Bauwerk[i].Stein.Farbe}) return false;
    return true;
}

// First and last column and row of redraw cells; empty when s0 > s1.
struct Zellbereich {
    std::int16_t s0 = 0, s1 = -1, z0 = 0, z1 = -1;
};

// Cells of 16 x 16 pixels (or of the size given) over an image, marked
// for redrawing.
class Zellbild {
public:
    Zellbild(int breite, int hoehe, int groesse = 16)
        : groesse_(groesse), breite_(breite), hoehe_(hoehe), spalten_((breite + groesse_ - 1) / groesse_),
          zeilen_((hoehe + groesse_ - 1) / groesse_), markiert_(static_cast<size_t>(spalten_ * zeilen_), 0) {}

    // The cells that face a can colour: its polygon's box, one pixel more
    // on every side (an outline may reach one pixel right of and below the
    // corners), within the image.
    Zellbereich Spur(const Pixelrahmen& r) const {
        const int x0 = std::max(r.x0 - 1, 0), y0 = std::max(r.y0 - 1, 0);
        const int x1 = std::min(r.x1 + 1, breite_ - 1), y1 = std::min(r.y1 + 1, hoehe_ - 1);
        if (x0 > x1 || y0 > y1) return {};
        return {static_cast<std::int16_t>(x0 / groesse_), static_cast<std::int16_t>(x1 / groesse_),
                static_cast<std::int16_t>(y0 / groesse_), static_cast<std::int16_t>(y1 / groesse_)};
    }
    void Markieren(const Zellbereich& b) {
        for (int s = b.s0; s <= b.s1; ++s)
            for (int z = b.z0; z <= b.z1; ++z) Markieren(s, z);
    }
    void Markieren(int s, int z) {
        markiert_[Nummer(s, z)] = 1;
        if (huelle_.s0 > huelle_.s1) {
            huelle_ = {static_cast<std::int16_t>(s), static_cast<std::int16_t>(s), static_cast<std::int16_t>(z),
                       static_cast<std::int16_t>(z)};
            return;
        }
        huelle_.s0 = std::min<std::int16_t>(huelle_.s0, static_cast<std::int16_t>(s));
        huelle_.s1 = std::max<std::int16_t>(huelle_.s1, static_cast<std::int16_t>(s));
        huelle_.z0 = std::min<std::int16_t>(huelle_.z0, static_cast<std::int16_t>(z));
        huelle_.z1 = std::max<std::int16_t>(huelle_.z1, static_cast<std::int16_t>(z));
    }
    bool Beruehrt(const Zellbereich& b) const {
        // Most faces lie wholly outside the box of the marked cells.
        if (b.s1 < huelle_.s0 || b.s0 > huelle_.s1 || b.z1 < huelle_.z0 || b.z0 > huelle_.z1) return false;
        for (int s = b.s0; s <= b.s1; ++s)
            for (int z = b.z0; z <= b.z1; ++z)
                if (markiert_[Nummer(s, z)]) return true;
        return false;
    }
    size_t Nummer(int s, int z) const { return static_cast<size_t>(z * spalten_ + s); }
    size_t Anzahl() const { return markiert_.size(); }

    // The marked cells as few rectangles: runs along each row, runs of the
    // same columns in following rows joined.
    // The box of the marked cells in pixels, within the image; empty while
    // none is marked.
    Bildrechteck Kasten() const {
        if (huelle_.s0 > huelle_.s1) return {};
        return {huelle_.s0 * groesse_, huelle_.z0 * groesse_, std::min((huelle_.s1 + 1) * groesse_, breite_),
                std::min((huelle_.z1 + 1) * groesse_, hoehe_)};
    }
    std::vector<Bildrechteck> Rechtecke() const {
        std::vector<Bildrechteck> r;
        std::vector<size_t> offen, weiter;  // rectangles that end at the row above
        for (int z = 0; z < zeilen_; ++z) {
            weiter.clear();
            for (int s = 0; s < spalten_;) {
                if (!markiert_[Nummer(s, z)]) {
                    ++s;
                    continue;
                }
                int e = s;
                while (e + 1 < spalten_ && markiert_[Nummer(e + 1, z)]) ++e;
                const Bildrechteck neu{s * groesse_, z * groesse_, std::min((e + 1) * groesse_, breite_),
                                       std::min((z + 1) * groesse_, hoehe_)};
                const auto alt = std::find_if(offen.begin(), offen.end(),
                                              [&](size_t k) { return r[k].x1 == neu.x1 && r[k].x2 == neu.x2; });
                if (alt != offen.end()) {
                    r[*alt].y2 = neu.y2;
                    weiter.push_back(*alt);
                } else {
                    weiter.push_back(r.size());
                    r.push_back(neu);
                }
                s = e + 1;
            }
            offen.swap(weiter);
        }
        return r;
    }

private:
    int groesse_;
    int breite_, hoehe_, spalten_, zeilen_;
    std::vector<char> markiert_;
    Zellbereich huelle_;  // the box of the marked cells; empty while none is
};

// Marks every cell in which two old faces that both reach into it are
// drawn in the other order than last time. Walking the old faces in the new
// order, a face comes too early in a cell when a face before it in this
// walk had a later old position.
void UmgestellteZellen(const Bfl& sz, int erste, const std::vector<Zellbereich>& spuren, Zellbild& zellen) {
    const Ex& vorher = sz.Gezeichnet.Position;
    bool gleich = true;
    for (int p = 0, letzte = -1; p < sz.AnzFl && gleich; ++p) {
        const int f = sz.Folge[static_cast<size_t>(p)].Flaeche;
        if (f >= erste) continue;
        gleich = vorher[static_cast<size_t>(f)] > letzte;
        letzte = vorher[static_cast<size_t>(f)];
    }
    if (gleich) return;
    Ex spaeteste(zellen.Anzahl(), -1);  // per cell: the latest old position seen
    for (int p = 0; p < sz.AnzFl; ++p) {
        const int f = sz.Folge[static_cast<size_t>(p)].Flaeche;
        if (f >= erste) continue;
        const int v = vorher[static_cast<size_t>(f)];
        const Zellbereich& b = spuren[static_cast<size_t>(f)];
        for (int s = b.s0; s <= b.s1; ++s)
            for (int z = b.z0; z <= b.z1; ++z) {
                int& m = spaeteste[zellen.Nummer(s, z)];
                if (m > v) zellen.Markieren(s, z);
                m = std::max(m, v);
            }
    }
}

// One face in its colour with its visible edges.
void FlaecheMalen(Programm& P, Bfl& sz, Area& a, bool marken = true, bool blass = false) {
    if (static_cast<size_t>(a.SteinNr) >= P.Bauwerk.size()) return;  // a stone taken away without a rebuild
    const SBw& s = P.Bauwerk[static_cast<size_t>(a.SteinNr)];
    // Depth cue: full brightness at the front of the building, the dark
    // values 1000 mm behind it and beyond (no wrapped channels).
    double h = std::max(0.0, 1 - std::abs(a.Grenzen.zMin - sz.Grenzen.zMin) / Tiefenweg);
    if (marken && s.Zustand == Markiert) h /= 2;
    const Punkt normale{a.Ebene[0], a.Ebene[1], a.Ebene[2]};
    const double w = std::acos(std::clamp(CosWinkel(normale, Licht), -1.0, 1.0)) / std::numbers::pi;
    const Farbwert farbe = blass ? Blass(FarbeBerechnen(s.Stein.Farbe, h, w)) : FarbeBerechnen(s.Stein.Farbe, h, w);
    SaeulenSaeume(sz, s.Stein, a);
    FlaecheZeichnen(*sz.Bild, a.Punkte, a.Kanten, farbe);
}

// After the faces: the building's title and reference mark, or the
// preview's reference vertex.
void MarkenUndTitel(Programm& P, const Bfl& sz) {
    if (&sz == &P.Sicht.SzBau) {
        TitelZeichnen(P);
        if (P.RefPktGesetzt) RefMarke(P, P.Sicht.SzBau, P.RefPkt);
    } else {
        const Ep& ecken = P.Bauwerk[0].Stein.Ecken;
        if (P.RefEcke >= 0 && static_cast<size_t>(P.RefEcke) < ecken.size())
            RefMarke(P, P.Sicht.SzModel, ecken[static_cast<size_t>(P.RefEcke)]);
    }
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

void BildLoeschen(Bfl& sz) {
    sz.Gezeichnet.Gueltig = false;
    Leinwand& bild = *sz.Bild;
    bild.PinselFarbe(Weiss);
    bild.Rechteck(0, 0, bild.Breite(), bild.Hoehe());
}

void RefMarke(Programm& P, Bfl& sz, const Punkt& p) {
    sz.Gezeichnet.Gueltig = false;
    Leinwand& bild = *sz.Bild;
    const Punkt q = Trafo(sz.Matrix, p);
    const int x = RundeGeradeInt(q.x), y = RundeGeradeInt(q.y);
    bild.StiftSolide(true);
    // Otherwise the mark is filled with the brush colour last used.
    if (&sz == &P.Sicht.SzModel && P.AutoRefEcke) bild.PinselFarbe(Schwarz);
    bild.Ellipse(x - 3, y - 3, x + 3, y + 3);
}

void TitelZeichnen(Programm& P) {
    P.Sicht.SzBau.Gezeichnet.Gueltig = false;
    Leinwand& bau = *P.Sicht.SzBau.Bild;
    bau.PinselFarbe(Fensterfarbe);
    bau.Schrift(12, true);
    bau.TextAus(10, 5, TitelText(P));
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

void SzeneZeichnen(Programm& P, Bfl& sz) {
    BildLoeschen(sz);
    for (int p = sz.AnzFl - 1; p >= 0; --p) FlaecheMalen(P, sz, sz.Fl[static_cast<size_t>(sz.Folge[static_cast<size_t>(p)].Flaeche)]);
    MarkenUndTitel(P, sz);
    ModellText(P);
    if (&sz == &P.Sicht.SzBau) StandMerken(P, sz);
}

void FlaechenTeilZeichnen(Programm& P, Bfl& sz, const std::vector<Steinrolle>& rollen) {
    sz.Gezeichnet.Gueltig = false;
    for (int p = sz.AnzFl - 1; p >= 0; --p) {
        Area& a = sz.Fl[static_cast<size_t>(sz.Folge[static_cast<size_t>(p)].Flaeche)];
        const size_t slot = static_cast<size_t>(a.SteinNr);
        const Steinrolle r = slot < rollen.size() ? rollen[slot] : Steinrolle::Voll;
        if (r != Steinrolle::Weg) FlaecheMalen(P, sz, a, false, r == Steinrolle::Blass);
    }
}

Teilbilder::Teilbilder(const Bfl& sz) {
    const size_t n = static_cast<size_t>(sz.AnzFl);
    flaeche_.resize(n);
    stein_.resize(n);
    std::int32_t steine = 0;
    for (size_t q = 0; q < n; ++q) {
        flaeche_[q] = sz.Folge[n - 1 - q].Flaeche;
        stein_[q] = sz.Fl[static_cast<size_t>(flaeche_[q])].SteinNr;
        steine = std::max(steine, stein_[q] + 1);
    }
    anfang_.assign(static_cast<size_t>(steine) + 1, 0);
    for (std::int32_t slot : stein_)
        if (slot >= 0) ++anfang_[static_cast<size_t>(slot) + 1];
    for (size_t i = 1; i < anfang_.size(); ++i) anfang_[i] += anfang_[i - 1];
    plaetze_.resize(static_cast<size_t>(anfang_.back()));
    std::vector<std::int32_t> frei(anfang_.begin(), anfang_.end() - 1);
    for (size_t q = 0; q < n; ++q)
        if (stein_[q] >= 0) plaetze_[static_cast<size_t>(frei[static_cast<size_t>(stein_[q])]++)] = static_cast<std::int32_t>(q);
}

Bildrechteck Teilbilder::Nachtragen(Programm& P, Bfl& sz, const std::vector<Steinrolle>& rollen,
                                    const std::vector<int>& steine) const {
    Leinwand& bild = *sz.Bild;
    auto rolle = [&](std::int32_t slot) {
        return slot >= 0 && static_cast<size_t>(slot) < rollen.size() ? rollen[static_cast<size_t>(slot)] : Steinrolle::Voll;
    };
    std::vector<char> geaendert(anfang_.size(), 0);
    // Finer cells than a placement's: the parts painted again are stored as
    // pictures of their own, and a step's stones are small in its picture.
    Zellbild zellen(bild.Breite(), bild.Hoehe(), 8);
    bool weg = false;
    size_t erster = flaeche_.size();  // the first changed face in the drawing
    for (int i : steine) {
        if (i < 0 || static_cast<size_t>(i) + 1 >= anfang_.size()) continue;
        geaendert[static_cast<size_t>(i)] = 1;
        weg = weg || rolle(i) == Steinrolle::Weg;
        for (auto k = static_cast<size_t>(anfang_[static_cast<size_t>(i)]); k < static_cast<size_t>(anfang_[static_cast<size_t>(i) + 1]); ++k) {
            const auto q = static_cast<size_t>(plaetze_[k]);
            erster = std::min(erster, q);
            zellen.Markieren(zellen.Spur(sz.Pixelbox[static_cast<size_t>(flaeche_[q])]));
        }
    }
    if (const Bildrechteck k = zellen.Kasten(); k.x2 <= k.x1) return {};  // no face of them in the picture
    auto malen = [&](size_t q, Steinrolle r) {
        FlaecheMalen(P, sz, sz.Fl[static_cast<size_t>(flaeche_[q])], false, r == Steinrolle::Blass);
    };
    if (!weg) {
        // Stones that come in or change colour cover their own pixels,
        // whatever lay below them: from the first changed face on, they are
        // painted over the picture as it stands, and every later face that
        // reaches the cells of a face painted again, each of them whole.
        // A face that stays lies over no face painted after it, so no
        // clip is needed.
        for (size_t q = erster; q < flaeche_.size(); ++q) {
            const std::int32_t slot = stein_[q];
            const Steinrolle r = rolle(slot);
            if (r == Steinrolle::Weg) continue;
            const Zellbereich spur = zellen.Spur(sz.Pixelbox[static_cast<size_t>(flaeche_[q])]);
            const bool selbst = slot >= 0 && geaendert[static_cast<size_t>(slot)];
            // The packed boxes first: most faces reach none of the cells,
            // and then the face itself is not read.
            if (!selbst && !zellen.Beruehrt(spur)) continue;
            zellen.Markieren(spur);
            malen(q, r);
        }
        return zellen.Kasten();
    }
    // A stone taken away leaves a hole that only the faces behind it can
    // fill: its cells are painted anew from the background, with every face
    // that reaches them.
    const bool begrenzt = bild.Ausschnitt(zellen.Rechtecke());
    BildLoeschen(sz);
    for (size_t q = 0; q < flaeche_.size(); ++q) {
        const Steinrolle r = rolle(stein_[q]);
        if (r == Steinrolle::Weg) continue;
        if (begrenzt && !zellen.Beruehrt(zellen.Spur(sz.Pixelbox[static_cast<size_t>(flaeche_[q])]))) continue;
        malen(q, r);
    }
    if (!begrenzt) return {0, 0, bild.Breite(), bild.Hoehe()};
    bild.AusschnittAufheben();
    return zellen.Kasten();
}

Farbwert Blass(Farbwert c) {
    // Three parts white to one of the colour: still its hue, clearly behind.
    auto kanal = [](int v) { return (v + 3 * 255) / 4; };
    return Rgb(kanal(RotVon(c)), kanal(GruenVon(c)), kanal(BlauVon(c)));
}

void VorschauZeichnen(Programm& P) {
    if (!P.Sicht.SzModel.Bild) return;  // before the first activation
    SzeneZeichnen(P, P.Sicht.SzModel);
}

void VorratNeuZeichnen(Programm& P) {
    // The layer plan leaves the building scene unordered; its picture comes
    // with the next redraw.
    if (!P.Lagen.LageplanAktiv && P.Sicht.SzBau.Bild) SzeneZeichnen(P, P.Sicht.SzBau);
    VorschauZeichnen(P);
}

void BilderNeuZeichnen(Programm& P) {
    Bfl& bau = P.Sicht.SzBau;
    if (!bau.Bild) return;  // before the first activation
    // While the plan is shown the building scene stands unordered; Bau is
    // drawn whole when the plan closes, never in part over the empty picture.
    if (P.Lagen.LageplanAktiv)
        bau.Gezeichnet.Gueltig = false;
    else
        SzeneZeichnen(P, bau);
    VorschauZeichnen(P);
    const Element* box = P.Form1.Suchen(Elementname::LageplanBox);
    if (box && box->Sichtbar) {
        const bool aktiv = P.Lagen.LageplanAktiv;
        LageplanZeigen(P);
        P.Lagen.LageplanAktiv = aktiv;
    }
}

void SzeneTeilweiseZeichnen(Programm& P, int ersteNeueFlaeche) {
    Bfl& sz = P.Sicht.SzBau;
    if (!StandPasst(P, sz, ersteNeueFlaeche)) {
        SzeneZeichnen(P, sz);
        return;
    }
    Leinwand& bild = *sz.Bild;
    Zellbild zellen(bild.Breite(), bild.Hoehe());
    std::vector<Zellbereich> spuren(static_cast<size_t>(sz.AnzFl));
    for (int f = 0; f < sz.AnzFl; ++f) spuren[static_cast<size_t>(f)] = zellen.Spur(sz.Pixelbox[static_cast<size_t>(f)]);
    // The new faces' cells, and every cell where two old faces that reach
    // into it are now drawn the other way round.
    for (int f = ersteNeueFlaeche; f < sz.AnzFl; ++f) zellen.Markieren(spuren[static_cast<size_t>(f)]);
    UmgestellteZellen(sz, ersteNeueFlaeche, spuren, zellen);
    const std::vector<Bildrechteck> rechtecke = zellen.Rechtecke();
    if (!rechtecke.empty()) {
        if (!bild.Ausschnitt(rechtecke)) {
            SzeneZeichnen(P, sz);
            return;
        }
        // The same drawing as SzeneZeichnen, leaving out the faces that
        // reach into none of the cells.
        BildLoeschen(sz);
        for (int p = sz.AnzFl - 1; p >= 0; --p) {
            const int f = sz.Folge[static_cast<size_t>(p)].Flaeche;
            if (zellen.Beruehrt(spuren[static_cast<size_t>(f)])) FlaecheMalen(P, sz, sz.Fl[static_cast<size_t>(f)]);
        }
        MarkenUndTitel(P, sz);
        bild.AusschnittAufheben();
    }
    ModellText(P);
    StandMerken(P, sz);
}

}  // namespace q3d
