#include "layers/lageplan.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "layers/lagen.h"
#include "view/sicht.h"

namespace q3d {

namespace {

constexpr int KopfHoehe = 32;  // top of the image Lageplan within its box

Leinwand& Bild(const Programm& P) { return *P.io.lageplan; }

// A colour as grey of the same brightness: the stones below a step.
Farbwert Grau(Farbwert c) {
    const int g = (RotVon(c) * 3 + GruenVon(c) * 6 + BlauVon(c)) / 10;
    return Rgb(g, g, g);
}

// The caption of KopfLp: at most 109 characters (not bytes) in all.
std::string KopfText(const std::string& titel) {
    std::string s = "Lageplan " + titel;
    size_t zeichen = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        if (zeichen++ == 109) return s.substr(0, i);
    }
    return s;
}

// Lower and upper height of the shown layer, above the base.
void LagenGrenzen(const Programm& P, double& lo, double& hi) {
    const LagenZustand& L = P.Lagen;
    const int N = L.Lagenzahl - 1;
    lo = L.Lagentabelle[static_cast<size_t>(L.AktuelleLage - 1)].Hoehe;
    // The top layer holds every stone from its lower height up, however tall
    // the building: a fixed bound left its stones out of its plan once the
    // layer began above it.
    hi = L.AktuelleLage >= N ? std::numeric_limits<double>::infinity()
                             : L.Lagentabelle[static_cast<size_t>(L.AktuelleLage)].Hoehe;
}

void BereichErweitern(LpGrenzen& g, const Ep& ecken, bool erster) {
    for (const Punkt& p : ecken) {
        if (erster) {
            g = {p.x, p.x, p.y, p.y, p.z, p.z};
            erster = false;
            continue;
        }
        g.xMin = std::min(g.xMin, p.x);
        g.xMax = std::max(g.xMax, p.x);
        g.yMin = std::min(g.yMin, p.y);
        g.yMax = std::max(g.yMax, p.y);
        g.zMin = std::min(g.zMin, p.z);
        g.zMax = std::max(g.zMax, p.z);
    }
}

// The face faces upwards: the visibility test of the building view with the
// direction straight up in place of the direction of view.
bool NachOben(const Punkt& p0, const Punkt& p1, const Punkt& p2) {
    const Punkt n = Normiert(Kreuz(DiffGlatt(p0, p1), DiffGlatt(p1, p2)));
    return CosWinkel({0, 1, 0}, n) > 0;
}

void SteinAufnehmen(Programm& P, int slot, double oben, std::uint8_t eigen) {
    LagenZustand& L = P.Lagen;
    const SBw& s = P.Bauwerk[static_cast<size_t>(slot)];
    const double B = LagenBasis(P);
    BereichErweitern(L.LpBereich, s.Stein.Ecken, L.LpSteine.empty());

    LpStein neu;
    neu.Oben = oben;
    neu.Name = s.Stein.Name;
    neu.Slot = slot;
    neu.EigeneLage = eigen;
    neu.ErsteFl = static_cast<std::int32_t>(L.LpFlaechen.size());
    L.LpSteine.push_back(neu);

    for (const Ex& eintraege : s.Stein.Flaechen) {
        if (eintraege.size() < 3) continue;
        auto ecke = [&](size_t j) { return s.Stein.Ecken[static_cast<size_t>(EckeVon(eintraege[j]))]; };
        if (!NachOben(ecke(0), ecke(1), ecke(2))) continue;
        LpFl f;
        f.Farbe = s.Stein.Farbe;
        f.Slot = slot;
        f.Ecken.reserve(eintraege.size());
        for (size_t j = 0; j < eintraege.size(); ++j) {
            f.Ecken.push_back(ecke(j));
            f.Kanten.push_back(KantencodeVon(eintraege[j]));
        }
        const Grenzen6 g = GrenzenBerechnen(f.Ecken);
        f.Oben = g.yMax - B;
        f.Unten = g.yMin - B;
        L.LpFlaechen.push_back(std::move(f));
    }
}

// Fills one polygon of a face drawn at the height h.
void PolygonZeichnen(Programm& P, const std::vector<Bildpunkt>& punkte, const Ex& kanten, const LpFl& f,
                     double h, double lo) {
    if (punkte.size() < 3) return;
    // On paper (the instructions' plans) the shading by height is halved:
    // a printed stone should keep its colour.
    const double k = std::min(1.0, (h - lo) * 15 / 800) * (P.Lagen.LpRollen.empty() ? 1.0 : 0.5);
    const double m = P.Bauwerk[static_cast<size_t>(f.Slot)].Zustand == Markiert ? 0.5 : 1.0;
    const bool flach = h == f.Oben;
    Farbwert farbe = ((flach && f.Oben <= lo) || k < 0) ? Weiss : FarbeBerechnen(f.Farbe, m, k);
    // What is built already, the tops the layer stands on included, in a
    // light grey, so that the new stones stand out.
    if (LpRolle(P, f.Slot) == Steinrolle::Blass) farbe = Blass(Grau(FarbeBerechnen(f.Farbe, m, std::max(0.0, k))));
    FlaecheZeichnen(Bild(P), punkte, kanten, farbe);
}

// The part of the face above the absolute height y, with the new edge along
// the cut not drawn.
void Abschneiden(const LpFl& f, double y, Ep& ecken, Ex& kanten) {
    ecken.clear();
    kanten.clear();
    const size_t n = f.Ecken.size();
    auto schnitt = [y](const Punkt& a, const Punkt& b) {
        const double t = (y - a.y) / (b.y - a.y);
        return Punkt{a.x + t * (b.x - a.x), y, a.z + t * (b.z - a.z)};
    };
    for (size_t j = 0; j < n; ++j) {
        const Punkt& a = f.Ecken[j];
        const Punkt& b = f.Ecken[(j + 1) % n];
        if (a.y > y) {
            ecken.push_back(a);
            kanten.push_back(f.Kanten[j]);
            if (b.y <= y) {
                ecken.push_back(schnitt(a, b));
                kanten.push_back(KanteUnsichtbar);
            }
        } else if (b.y > y) {
            ecken.push_back(schnitt(a, b));
            kanten.push_back(f.Kanten[j]);
        }
    }
}

void FlaecheImPlan(Programm& P, const LpFl& f, double lo) {
    // Every slice of a face lies within the face's own picture: a face
    // wholly off the image leaves no pixel there.
    if (f.Punkte.empty()) return;
    const Leinwand& bild = Bild(P);
    int x0 = f.Punkte[0].x, x1 = x0, y0 = f.Punkte[0].y, y1 = y0;
    for (const Bildpunkt& q : f.Punkte) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    constexpr int Rand = 2;  // the outline's pixel and a rounding of the slices
    if (x1 + Rand < 0 || x0 - Rand >= bild.Breite() || y1 + Rand < 0 || y0 - Rand >= bild.Hoehe()) return;
    PolygonZeichnen(P, f.Punkte, f.Kanten, f, f.Unten, lo);
    if (f.Oben - f.Unten < LpScheibe) return;
    const double B = LagenBasis(P);
    Ep ecken;
    Ex kanten;
    std::vector<Bildpunkt> punkte;
    for (int i = 1;; ++i) {
        const double h = f.Unten + i * LpScheibe;
        if (!(h < f.Oben)) break;
        Abschneiden(f, h + B, ecken, kanten);
        punkte.clear();
        for (const Punkt& e : ecken) punkte.push_back(LpBildpunkt(P, e));
        PolygonZeichnen(P, punkte, kanten, f, h, lo);
    }
}

Element knopfAuf(const char* name, const char* text, Handler h) {
    Element k;
    k.Name = name;
    k.Art = Elementart::Knopf;
    k.Eltern = Elementname::LageplanBox;
    k.Text = text;
    k.Breite = 25;
    k.Hoehe = 25;
    k.y = 4;
    k.BeiKlick = std::move(h);
    return k;
}

// The three buttons sit at the right end of the box's top.
void KnoepfeSetzen(Formular& f, int boxBreite) {
    f[Elementname::SchliessLp].x = boxBreite - 31;
    f[Elementname::NextLp].x = boxBreite - 65;
    f[Elementname::prevLp].x = boxBreite - 92;
}

}  // namespace

void LageplanBoxAufbauen(Formular& f) {
    Element box;
    box.Name = Elementname::LageplanBox;
    box.Art = Elementart::Gruppe;
    box.x = 336;
    box.y = 344;
    box.Breite = 441;
    box.Hoehe = 241;
    box.Sichtbar = false;
    f.Hinzufuegen(box);

    Element bild;
    bild.Name = Elementname::Lageplan;
    bild.Art = Elementart::Bild;
    bild.Eltern = Elementname::LageplanBox;
    bild.x = 0;
    bild.y = KopfHoehe;
    bild.Breite = 441;
    bild.Hoehe = 241 - KopfHoehe;
    f.Hinzufuegen(bild);

    Element kopf;
    kopf.Name = Elementname::KopfLp;
    kopf.Art = Elementart::Beschriftung;
    kopf.Eltern = Elementname::LageplanBox;
    kopf.x = 8;
    kopf.y = 8;
    kopf.Breite = 330;
    kopf.Hoehe = 20;
    kopf.Text = "Lageplan";
    kopf.SchriftGroesse = 12;  // 16 pixels
    kopf.Fett = true;
    f.Hinzufuegen(kopf);

    f.Hinzufuegen(knopfAuf(Elementname::prevLp, "<", prevLpClick));
    f.Hinzufuegen(knopfAuf(Elementname::NextLp, ">", NextLpClick));
    f.Hinzufuegen(knopfAuf(Elementname::SchliessLp, "X", SchliessLpClick));
    KnoepfeSetzen(f, box.Breite);
}

Bildpunkt LpBildpunkt(const Programm& P, const Punkt& p) {
    const LagenZustand& L = P.Lagen;
    const double s = L.LpMassstab;
    const double cx = (L.LpBereich.xMin + L.LpBereich.xMax) / 2;
    const double cz = (L.LpBereich.zMin + L.LpBereich.zMax) / 2;
    const Leinwand& bild = Bild(P);
    return {RundeGeradeInt(s * (p.x - cx - L.LpVersatzX) + bild.Breite() / 2.0 + LpRandX),
            RundeGeradeInt(-s * (p.z - cz - L.LpVersatzZ) + bild.Hoehe() / 2.0 + LpRandY)};
}

void LpSammeln(Programm& P, const std::optional<LpGrenzen>& fenster) {
    double lo = 0, hi = 0;
    LagenGrenzen(P, lo, hi);
    const double B = LagenBasis(P);
    for (int i = 1; i <= P.AnzSteine; ++i) {
        const SBw& s = P.Bauwerk[static_cast<size_t>(i)];
        if (s.Zustand == Geloescht) continue;
        if (fenster && (s.Grenzen.xMax < fenster->xMin || s.Grenzen.xMin > fenster->xMax ||
                        s.Grenzen.zMax < fenster->zMin || s.Grenzen.zMin > fenster->zMax))
            continue;
        const double b = s.Grenzen.yMin - B;
        const double t = s.Grenzen.yMax - B;
        const Steinrolle r = LpRolle(P, i);
        if (r == Steinrolle::Weg) continue;
        if (lo <= b && b < hi)
            SteinAufnehmen(P, i, t, r == Steinrolle::Voll ? 1 : 0);
        else if (b < lo && t >= lo)
            SteinAufnehmen(P, i, t, 0);
    }
}

void LpProjektion(Programm& P) {
    for (LpFl& f : P.Lagen.LpFlaechen) {
        f.Punkte.clear();
        for (const Punkt& e : f.Ecken) f.Punkte.push_back(LpBildpunkt(P, e));
        f.Flaeche = f.SummeX = f.SummeY = 0;
        const Bildpunkt& p0 = f.Punkte[0];
        for (size_t j = 1; j + 1 < f.Punkte.size(); ++j) {
            const Bildpunkt& p1 = f.Punkte[j];
            const Bildpunkt& p2 = f.Punkte[j + 1];
            const double det = static_cast<double>(p1.x - p0.x) * (p2.y - p0.y) -
                               static_cast<double>(p2.x - p0.x) * (p1.y - p0.y);
            const double a = -det / 2;
            f.Flaeche += a;
            f.SummeX += a * (p0.x + p1.x + p2.x) / 3.0;
            f.SummeY += a * (p0.y + p1.y + p2.y) / 3.0;
        }
    }
}

// The drawing order is that of two kinds of binary tree: the plan stones
// hung in by top height (a stone goes below every node whose top is not
// lower than its own), and within each stone its faces by top, an equal top
// by the higher bottom first (a face goes above every node it does not lie
// below). Walked in order, such a tree gives its keys ascending, equal keys
// of the stone tree latest first and those of a face tree earliest first:
// so the order is sorted here instead of hanging thousands of stones of one
// height into one chain of links.
void LpFlaechenZeichnen(Programm& P) {
    LagenZustand& L = P.Lagen;
    if (L.LpSteine.empty()) return;
    double lo = 0, hi = 0;
    LagenGrenzen(P, lo, hi);
    const int n = static_cast<int>(L.LpSteine.size());
    Ex steine;
    steine.reserve(static_cast<size_t>(n));
    for (int st = n - 1; st >= 0; --st) steine.push_back(st);
    std::stable_sort(steine.begin(), steine.end(), [&](int a, int b) {
        return L.LpSteine[static_cast<size_t>(a)].Oben < L.LpSteine[static_cast<size_t>(b)].Oben;
    });
    Ex flaechen;
    for (int st : steine) {
        const int erste = L.LpSteine[static_cast<size_t>(st)].ErsteFl;
        const int ende = st + 1 < n ? L.LpSteine[static_cast<size_t>(st) + 1].ErsteFl
                                    : static_cast<int>(L.LpFlaechen.size());
        flaechen.clear();
        for (int f = erste; f < ende; ++f) flaechen.push_back(f);  // none: a stone without an upward face
        std::stable_sort(flaechen.begin(), flaechen.end(), [&](int a, int b) {
            const LpFl& fa = L.LpFlaechen[static_cast<size_t>(a)];
            const LpFl& fb = L.LpFlaechen[static_cast<size_t>(b)];
            return fa.Oben < fb.Oben || (fa.Oben == fb.Oben && fa.Unten > fb.Unten);
        });
        for (int f : flaechen) {
            L.LpFolge.push_back(f);
            FlaecheImPlan(P, L.LpFlaechen[static_cast<size_t>(f)], lo);
        }
    }
}

Steinrolle LpRolle(const Programm& P, int slot) {
    const auto& r = P.Lagen.LpRollen;
    return static_cast<size_t>(slot) < r.size() ? r[static_cast<size_t>(slot)] : Steinrolle::Voll;
}

void LpPlanZeichnen(Programm& P, std::optional<std::pair<double, double>> mitte) {
    LagenZustand& L = P.Lagen;
    L.LpSteine.clear();
    L.LpFlaechen.clear();
    L.LpTexte.clear();
    L.LpFolge.clear();
    L.LpBereich = {};
    std::optional<LpGrenzen> fenster;
    if (mitte) {
        // What the image shows around the middle, and room for a name that
        // reaches out of its stone.
        const Leinwand& bild = Bild(P);
        const double s = L.LpMassstab, rand = 40;
        const double b = (bild.Breite() / 2.0 + rand) / s, t = (bild.Hoehe() / 2.0 + rand) / s;
        fenster = LpGrenzen{mitte->first - b, mitte->first + b, 0, 0, mitte->second - t, mitte->second + t};
    }
    LpSammeln(P, fenster);
    if (mitte && !L.LpSteine.empty()) {
        // The pan that puts the point (x, z) at the middle of the image.
        const double s = L.LpMassstab;
        L.LpVersatzX = mitte->first - (L.LpBereich.xMin + L.LpBereich.xMax) / 2 + LpRandX / s;
        L.LpVersatzZ = mitte->second - (L.LpBereich.zMin + L.LpBereich.zMax) / 2 - LpRandY / s;
    }
    LpProjektion(P);
    LpFlaechenZeichnen(P);
    LpBeschriften(P);
}

void LageplanZeigen(Programm& P) {
    LagenZustand& L = P.Lagen;
    L.LageplanAktiv = true;
    // A layer number left over from a larger division (or none chosen yet)
    // shows the nearest layer there is.
    L.AktuelleLage = std::clamp(L.AktuelleLage, 1, std::max(1, L.Lagenzahl - 1));
    LagenstatistikNeu(P);

    Formular& f = P.Form1;
    f[Elementname::KopfLp].Text = KopfText(P.Titel);
    const Element& bau = f[Elementname::Bau];
    Element& box = f[Elementname::LageplanBox];
    box.x = bau.x;
    box.y = 0;
    box.Breite = bau.Breite;
    box.Hoehe = bau.Hoehe;
    box.Sichtbar = true;
    KnoepfeSetzen(f, box.Breite);
    Element& bild = f[Elementname::Lageplan];
    bild.Breite = bau.Breite;
    bild.Hoehe = bau.Hoehe - bild.y;

    Leinwand& c = Bild(P);
    if (c.Breite() != bild.Breite || c.Hoehe() != bild.Hoehe) c.Groesse(bild.Breite, bild.Hoehe);
    c.PinselFarbe(Weiss);
    c.StiftSolide(false);
    c.Rechteck(0, 0, c.Breite(), c.Hoehe());
    c.StiftSolide(true);

    LpPlanZeichnen(P);
    LpKopfZeichnen(P);
}

}  // namespace q3d
