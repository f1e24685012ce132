#include "ausgabe/anleitung.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include "ausgabe/dokument_leinwand.h"
#include "layers/lagen.h"
#include "layers/lageplan.h"
#include "material/listen.h"
#include "material/steinsuche.h"
#include "material/vorrat.h"
#include "model/pruefen.h"
#include "platform/sicheres_schreiben.h"
#include "programm/palette.h"
#include "statik/standfestigkeit.h"
#include "view/ordnung.h"
#include "view/sicht.h"

namespace q3d {

namespace {

constexpr double Rand = 15;  // left and right margin, mm
constexpr Farbwert Grau = Rgb(110, 110, 110);
constexpr Farbwert Hellgrau = Rgb(200, 200, 200);
constexpr Farbwert Kasten = Rgb(246, 246, 246);
constexpr Farbwert WarnFarbe = Rgb(200, 0, 0);

// One pixel of a plan's canvas on paper: the plan's names (7 points on the
// screen's 96 dots per inch) come out 2.8 mm high.
constexpr double PlanPixel = 0.3;
// A stone module (25 mm) takes at least this much of a plan on paper, so
// that a name fits on a small stone; a larger building is split into parts.
constexpr double MindestModul = 6;
constexpr double HoechstModul = 30;
constexpr double PlanRand = 10;  // pixels kept free around the building
// The parts' pictures are drawn on a fine canvas.
constexpr double TeilPixel = 0.05;

// The parts list: rows and columns.
constexpr double ZeileHoehe = 10, KopfHoehe = 7, BildB = 15, BildH = 8.5;
// A step's callout: cells side by side.
constexpr double ZelleB = 36, ZelleH = 15, ZelleBildB = 17, ZelleBildH = 12;
// The picture of the building after the step.
constexpr double DanachH = 62;
constexpr double DanachBreite = 560;  // pixels

std::string Anzahl(long long n, const char* eins, const char* viele) {
    return std::to_string(n) + " " + (n == 1 ? eins : viele);
}

// The palette's order of the types and the caption of each type's group.
struct Palettenordnung {
    std::vector<int> Rang = std::vector<int>(KatalogGroesse, 1 << 20);
    std::vector<std::string> Gruppe = std::vector<std::string>(KatalogGroesse, "Weitere");
    Palettenordnung() {
        int rang = 0;
        for (const Palettengruppe& g : Palette())
            for (const std::string& k : g.Knoepfe) {
                const int i = IndexVonKnopf(k);
                if (i < 0 || i >= KatalogGroesse || Rang[static_cast<size_t>(i)] < (1 << 20)) continue;
                Rang[static_cast<size_t>(i)] = rang++;
                Gruppe[static_cast<size_t>(i)] = g.Beschriftung;
            }
    }
};

std::vector<Teilposten> Ordnen(std::vector<Teilposten> t) {
    static const Palettenordnung o;  // every step's list is ordered by it
    for (Teilposten& p : t) p.Gruppe = o.Gruppe[static_cast<size_t>(p.Typ)];
    std::stable_sort(t.begin(), t.end(), [&](const Teilposten& a, const Teilposten& b) {
        const int ra = o.Rang[static_cast<size_t>(a.Typ)], rb = o.Rang[static_cast<size_t>(b.Typ)];
        return ra != rb ? ra < rb : a.Typ != b.Typ ? a.Typ < b.Typ : a.Farbe < b.Farbe;
    });
    return t;
}

// The document being set: page, paper, progress.
struct Satz {
    Programm& P;
    Dokument& d;
    Seitenmasse m;
    std::string titel;
    int seiten = 0;
    int seite = 1;
    bool abgebrochen = false;
    bool zeichnen = true;  // false: the pages are only counted
    // The page of each row of the parts list, as counted; the pictures of
    // one page share one scale.
    std::vector<int>* listenSeiten = nullptr;

    double Breite() const { return m.Breite - 2 * Rand; }
    double Unten() const { return m.Hoehe - 20; }  // the content ends above the foot

    void Fuss() {
        if (!zeichnen) return;
        const Schriftart s{8, false, Grau};
        const double y = m.Hoehe - 13;
        d.Linie(Rand, y - 5, Rand + Breite(), y - 5, Hellgrau, 0.2);
        d.Text(Rand, y, "Quirlo3D · " + titel, s);
        d.Text(Rand + Breite(), y, "Seite " + std::to_string(seite) + " von " + std::to_string(seiten), s,
               Ausrichtung::Rechts);
    }
    // Ends the page with its foot and begins the next one.
    void NeueSeite() {
        Fuss();
        if (zeichnen) {
            if (!P.io.fortschritt->Seiten(seite, seiten)) abgebrochen = true;
            d.NeueSeite();
        }
        ++seite;
    }
    void Text(double x, double y, const std::string& t, const Schriftart& s, Ausrichtung a = Ausrichtung::Links) {
        if (zeichnen) d.Text(x, y, t, s, a);
    }
};

// The scale (canvas pixels per unit of the projection) at which the
// largest of the parts fills a picture of b x h millimetres.
double TeilMassstab(const Programm& P, const std::vector<Teilposten>& t, double b, double h) {
    double s = 1e300;
    for (const Teilposten& p : t) {
        const auto [w, v] = SteinAusdehnung(P, SteinErzeugen(p.Typ, static_cast<std::uint8_t>(p.Farbe)));
        if (w > 0) s = std::min(s, b / TeilPixel / w);
        if (v > 0) s = std::min(s, h / TeilPixel / v);
    }
    return s < 1e300 ? s * 0.9 : 1;
}

void TeilBild(Satz& z, const Teilposten& p, double x, double y, double b, double h, double massstab) {
    if (!z.zeichnen) return;
    DokumentLeinwand c(z.d, x, y, static_cast<int>(b / TeilPixel), static_cast<int>(h / TeilPixel), TeilPixel);
    SteinBildZeichnen(z.P, c, SteinErzeugen(p.Typ, static_cast<std::uint8_t>(p.Farbe)), massstab);
}

// The parts list from y on in two columns, continued on the next pages;
// returns the y below it on the last page.
double ListeSetzen(Satz& z, const std::vector<Teilposten>& liste, double y) {
    const bool vorgabe = z.P.Material.VorgabeAktiv != 0;
    const double spalte = (z.Breite() - 8) / 2;
    std::map<int, double> massstab;  // per page
    if (z.zeichnen) {
        std::map<int, std::vector<Teilposten>> jeSeite;
        for (size_t i = 0; i < liste.size(); ++i) jeSeite[(*z.listenSeiten)[i]].push_back(liste[i]);
        for (const auto& [seite, posten] : jeSeite) massstab[seite] = TeilMassstab(z.P, posten, BildB, BildH);
    } else {
        z.listenSeiten->clear();
    }
    const Schriftart klein{8, false, Grau}, normal{10, false, Schwarz}, fett{10, true, Schwarz};
    double oben = y, x = Rand;
    int spalteNr = 0;
    auto kopf = [&] {
        z.Text(x + BildB + 11, y + 4, "Anzahl", klein, Ausrichtung::Rechts);
        z.Text(x + BildB + 14, y + 4, "Stein", klein);
        if (vorgabe) {
            z.Text(x + spalte - 16, y + 4, "Vorrat", klein, Ausrichtung::Rechts);
            z.Text(x + spalte, y + 4, "fehlt", klein, Ausrichtung::Rechts);
        }
        if (z.zeichnen) z.d.Linie(x, y + 5.5, x + spalte, y + 5.5, Hellgrau, 0.2);
        y += KopfHoehe;
    };
    // Room for h more millimetres, else the next column or page.
    auto platz = [&](double h) {
        if (y + h <= z.Unten()) return;
        if (++spalteNr == 2) {
            spalteNr = 0;
            z.NeueSeite();
            z.Text(Rand, 24, "Steineliste (Fortsetzung)", {13, true, Schwarz});
            oben = 30;
        }
        x = Rand + spalteNr * (spalte + 8);
        y = oben;
        kopf();
    };
    kopf();
    std::string gruppe;
    long long summe = 0, fehlen = 0;
    for (const Teilposten& p : liste) {
        if (p.Gruppe != gruppe) {
            platz(KopfHoehe + ZeileHoehe);  // a heading never stands alone at the foot
            gruppe = p.Gruppe;
            z.Text(x, y + 5, gruppe, {9, true, Grau});
            y += KopfHoehe;
        }
        platz(ZeileHoehe);
        if (!z.zeichnen) z.listenSeiten->push_back(z.seite);
        TeilBild(z, p, x, y, BildB, BildH, massstab[z.seite]);
        const double grund = y + 6;
        z.Text(x + BildB + 11, grund, std::to_string(p.Anzahl) + "×", fett, Ausrichtung::Rechts);
        z.Text(x + BildB + 14, grund, PostenName(p), normal);
        if (vorgabe) {
            z.Text(x + spalte - 16, grund, std::to_string(p.Vorrat), normal, Ausrichtung::Rechts);
            if (p.Fehlt > 0) z.Text(x + spalte, grund, std::to_string(p.Fehlt), {10, true, FehltFarbe}, Ausrichtung::Rechts);
        }
        summe += p.Anzahl;
        fehlen += p.Fehlt;
        y += ZeileHoehe;
    }
    platz(ZeileHoehe);
    if (z.zeichnen) z.d.Linie(x, y + 1, x + spalte, y + 1, Grau, 0.25);
    z.Text(x, y + 6, "Zusammen " + Anzahl(summe, "Stein", "Steine"), fett);
    if (vorgabe && fehlen > 0)
        z.Text(x + spalte, y + 6, std::to_string(fehlen), {10, true, FehltFarbe}, Ausrichtung::Rechts);
    return y + ZeileHoehe;
}

// The building view white, without the black rim the screen draws round
// it: the page frames its pictures itself.
void Leeren(Bfl& sz) {
    sz.Bild->StiftSolide(false);
    BildLoeschen(sz);
}

// The whole building as a picture.
Rasterbild Ansicht(Programm& P) {
    Leeren(P.Sicht.SzBau);
    FlaechenTeilZeichnen(P, P.Sicht.SzBau, {});
    return P.io.bau->Abbild();
}

// Part of a picture: its pixels and their place in the whole, in pixels.
struct Bildstueck {
    Rasterbild bild;
    int x = 0, y = 0;
};

// The picture without its white margins: the paper is white there as
// well, and the picture of an early step is mostly margin that would only
// cost compressing and storing.
Bildstueck OhneRand(const Rasterbild& b) {
    const auto weiss = [&](int px, int py) {
        return b.Pixel[static_cast<size_t>(py) * static_cast<size_t>(b.Breite) + static_cast<size_t>(px)] == Weiss;
    };
    const auto zeileWeiss = [&](int py) {
        for (int px = 0; px < b.Breite; ++px)
            if (!weiss(px, py)) return false;
        return true;
    };
    int oben = 0, unten = b.Hoehe;
    while (oben < unten && zeileWeiss(oben)) ++oben;
    while (unten > oben && zeileWeiss(unten - 1)) --unten;
    int links = b.Breite, rechts = 0;
    for (int py = oben; py < unten; ++py) {
        int l = 0, r = b.Breite;
        while (l < links && weiss(l, py)) ++l;
        while (r > std::max(rechts, l) && weiss(r - 1, py)) --r;
        links = std::min(links, l), rechts = std::max(rechts, r);
    }
    return {Bildausschnitt(b, {links, oben, rechts, unten}), links, oben};
}

// A picture of a building on the page, whole or as the pieces that make it
// up: the picture of an earlier step and the parts painted again since,
// each over the ones before. Every piece is stored once in the document
// however many pages show it, so a step costs what its own part costs.
struct Gesamtbild {
    int breite = 0, hoehe = 0;
    std::vector<Bildstueck> stuecke;
};

Gesamtbild Ganz(const Rasterbild& b) { return {b.Breite, b.Hoehe, {OhneRand(b)}}; }

void BildSetzen(Satz& z, const Gesamtbild& b, double x, double y, double breite, double hoehe) {
    if (!z.zeichnen) return;
    const double kx = breite / std::max(1, b.breite), ky = hoehe / std::max(1, b.hoehe);
    for (const Bildstueck& t : b.stuecke)
        if (!t.bild.Pixel.empty())
            z.d.Bild(t.bild, x + t.x * kx, y + t.y * ky, t.bild.Breite * kx, t.bild.Hoehe * ky);
    z.d.Rechteck(x, y, breite, hoehe, std::nullopt, Hellgrau, 0.2);
}

double Deckblatt(Satz& z, const std::vector<Teilposten>& liste, int lagen, size_t schritte) {
    Programm& P = z.P;
    long long steine = 0;
    for (const Teilposten& t : liste) steine += t.Anzahl;
    z.Text(Rand, 24, P.Titel, {20, true, Schwarz});
    z.Text(Rand, 31, "Bauanleitung: " + Anzahl(steine, "Stein", "Steine") + " in " + Anzahl(lagen, "Lage", "Lagen"),
           {11, false, Grau});
    if (schritte > static_cast<size_t>(lagen))
        z.Text(Rand + z.Breite(), 31, Anzahl(static_cast<long long>(schritte), "Schritt", "Schritte"), {11, false, Grau},
               Ausrichtung::Rechts);
    double y = 36;
    const Leinwand& bau = *P.io.bau;
    const double h = std::min(z.Breite() * bau.Hoehe() / std::max(1, bau.Breite()), z.m.Hoehe * 0.42);
    const double b = h * bau.Breite() / std::max(1, bau.Hoehe());
    if (z.zeichnen) BildSetzen(z, Ganz(Ansicht(P)), Rand + (z.Breite() - b) / 2, y, b, h);
    y += h + 10;

    z.Text(Rand, y, "Steineliste", {13, true, Schwarz});
    y += 2;
    if (P.Material.VorgabeAktiv != 0) {
        long long fehlen = 0;
        for (const Teilposten& t : liste) fehlen += t.Fehlt;
        const std::string vorgabe = VorgabeText(P);
        z.Text(Rand, y + 4, "Vorrat aus: " + (vorgabe.empty() ? std::string("der Materialvorgabe") : vorgabe),
               {9, false, Schwarz});
        z.Text(Rand, y + 8.5,
               fehlen == 0 ? std::string("Der Vorrat reicht für alle Steine.")
                           : (fehlen == 1 ? std::string("Es fehlt ") : std::string("Es fehlen ")) +
                                 Anzahl(fehlen, "Stein", "Steine") + " (rot in der Spalte „fehlt“).",
               {9, fehlen > 0, fehlen > 0 ? FehltFarbe : Schwarz});
        y += 10;
    }
    return ListeSetzen(z, liste, y + 2);
}

// How the plans of all steps are set: one scale for the whole document,
// and the parts a plan is split into when the building is too large for
// one at that scale.
struct Planmass {
    double x = 0, y = 0, breite = 0, hoehe = 0;  // the plan's box on the page, mm
    double massstab = 1;                         // canvas pixels per millimetre of the building
    Planteile teile;

    // The parts that hold a stone of the step: only those are shown. A
    // stone on the border of two parts is shown in the first of them.
    std::vector<size_t> TeileVon(const Programm& P, const Bauschritt& s) const {
        std::vector<size_t> r;
        for (int i : s.Slots) r.push_back(teile.TeilVon(P.Bauwerk[static_cast<size_t>(i)].Grenzen));
        std::sort(r.begin(), r.end());
        r.erase(std::unique(r.begin(), r.end()), r.end());
        return r;
    }
};

Planmass PlanmassBerechnen(const Programm& P, double x, double y, double breite, double hoehe) {
    Planmass m{x, y, breite, hoehe, 1, {}};
    Grenzen6 g;
    bool gefunden = false;
    for (int i = 1; i <= P.AnzSteine; ++i) {
        const SBw& s = P.Bauwerk[static_cast<size_t>(i)];
        if (s.Zustand == Geloescht) continue;
        const Grenzen6& h = s.Grenzen;
        if (!gefunden) g = h;
        g.xMin = std::min(g.xMin, h.xMin), g.xMax = std::max(g.xMax, h.xMax);
        g.zMin = std::min(g.zMin, h.zMin), g.zMax = std::max(g.zMax, h.zMax);
        gefunden = true;
    }
    if (!gefunden) return m;
    const double bx = std::max(g.xMax - g.xMin, 1.0), bz = std::max(g.zMax - g.zMin, 1.0);
    const double wpx = breite / PlanPixel - 2 * PlanRand, hpx = hoehe / PlanPixel - 2 * PlanRand;
    const double kleinst = MindestModul / 25 / PlanPixel, groesst = HoechstModul / 25 / PlanPixel;
    m.massstab = std::clamp(std::min(wpx / bx, hpx / bz), kleinst, groesst);
    const int nx = std::max(1, static_cast<int>(std::ceil(bx * m.massstab / wpx - 1e-9)));
    const int nz = std::max(1, static_cast<int>(std::ceil(bz * m.massstab / hpx - 1e-9)));
    m.teile.Breite = bx / nx, m.teile.Tiefe = bz / nz;
    // From the back (the top of the plan) to the front, each row from the left.
    for (int k = 0; k < nz; ++k)
        for (int i = 0; i < nx; ++i)
            m.teile.Mitten.emplace_back(g.xMin + (i + 0.5) * bx / nx, g.zMax - (k + 0.5) * bz / nz);
    return m;
}

void PlanSetzen(Satz& z, const Planmass& pm, size_t teil, const std::vector<Steinrolle>& rollen, int lage) {
    if (!z.zeichnen) return;
    Programm& P = z.P;
    DokumentLeinwand c(z.d, pm.x, pm.y, static_cast<int>(pm.breite / PlanPixel), static_cast<int>(pm.hoehe / PlanPixel),
                       PlanPixel);
    Leinwand* fenster = std::exchange(P.io.lageplan, &c);
    P.Lagen.LpRollen = rollen;
    P.Lagen.AktuelleLage = lage;
    P.Lagen.LpMassstab = pm.massstab;
    z.d.Zuschnitt(pm.x, pm.y, pm.breite, pm.hoehe);
    LpPlanZeichnen(P, pm.teile.Mitten.empty() ? std::nullopt : std::optional(pm.teile.Mitten[teil]));
    z.d.ZuschnittAufheben();
    z.d.Rechteck(pm.x, pm.y, pm.breite, pm.hoehe, std::nullopt, Hellgrau, 0.2);
    P.io.lageplan = fenster;
}

// The parts of a step side by side in a box; returns its height.
double Ausruf(Satz& z, const std::vector<Teilposten>& teile, double y, bool zeichnen) {
    const int spalten = std::max(1, static_cast<int>((z.Breite() - 4) / ZelleB));
    const int zeilen = (static_cast<int>(teile.size()) + spalten - 1) / spalten;
    const double h = 3 + zeilen * ZelleH;
    if (!zeichnen || !z.zeichnen) return h;
    z.d.Rechteck(Rand, y, z.Breite(), h, Kasten, Hellgrau, 0.2);
    const double massstab = TeilMassstab(z.P, teile, ZelleBildB, ZelleBildH);
    for (size_t i = 0; i < teile.size(); ++i) {
        const double x = Rand + 2 + static_cast<double>(i % static_cast<size_t>(spalten)) * ZelleB;
        const double oy = y + 1.5 + static_cast<double>(i / static_cast<size_t>(spalten)) * ZelleH;
        TeilBild(z, teile[i], x, oy, ZelleBildB, ZelleBildH, massstab);
        z.d.Text(x + ZelleBildB + 1, oy + 6, std::to_string(teile[i].Anzahl) + "×", {12, true, Schwarz});
        z.d.Text(x + ZelleBildB + 1, oy + 11, PostenName(teile[i]), {9, false, Schwarz});
    }
    return h;
}

std::string Schrittkopf(const Bauschritt& s, int lagen) {
    if (s.Anzahl == 1) return "Lage " + std::to_string(s.Lage) + " von " + std::to_string(lagen);
    return "Lage " + std::to_string(s.Lage) + " · Schritt " + std::to_string(s.Nummer) + " von " +
           std::to_string(s.Anzahl);
}

// Each step after which the building as it then stands would not hold
// gets the stones that would fall, so that the builder knows where to hold
// or support it (an arch before its keystone). A building with overlapping
// stones is not judged: "Prüfen" names them.
void StuetzenFinden(const Programm& P, std::vector<Bauschritt>& schritte) {
    if (!BauwerkPruefen(P).Ueberschneidend.empty()) return;
    std::vector<std::vector<int>> neu;
    for (const Bauschritt& b : schritte) neu.push_back(b.Slots);
    const std::vector<Standbefund> befunde = SchritteBerechnen(P, neu, P.Statik.Reibung);
    for (size_t k = 0; k < schritte.size(); ++k) schritte[k].Warnsteine = FallendeSteine(befunde[k]);
}

struct Schrittseiten {
    const std::vector<Bauschritt>& schritte;
    Planmass plan;
    double ausrufHoehe = 0;  // the tallest callout
    bool warnungen = false;
    long long alle = 0;
};

void Schrittseite(Satz& z, const Schrittseiten& s, size_t k, size_t teil, long long bisher,
                  const std::vector<Steinrolle>& rollen, const Gesamtbild& danach) {
    Programm& P = z.P;
    const Bauschritt& b = s.schritte[k];
    const int lagen = P.Lagen.Lagenzahl - 1;
    std::string kopf = Schrittkopf(b, lagen);
    const size_t teile = s.plan.teile.Mitten.size();
    if (teile > 1) kopf += " · Planteil " + std::to_string(teil + 1) + " von " + std::to_string(teile);
    const Schriftart gross{18, true, Schwarz};
    z.Text(Rand, 24, kopf, gross);
    if (!z.zeichnen) return;
    const std::string& alias = P.Lagen.Lagentabelle[static_cast<size_t>(b.Lage - 1)].Alias;
    if (!alias.empty()) z.d.Text(Rand + z.d.TextBreite(kopf, gross) + 5, 24, alias, {14, false, Schwarz});
    z.d.Text(Rand + z.Breite(), 24, z.titel, {9, false, Grau}, Ausrichtung::Rechts);

    Ausruf(z, Schrittliste(P, b), 29, true);
    double y = 29 + s.ausrufHoehe + 2;
    if (!b.Warnsteine.empty()) z.d.Text(Rand, y + 4, StuetzHinweis(P, b.Warnsteine), {10, true, WarnFarbe});
    PlanSetzen(z, s.plan, teil, rollen, b.Lage);
    y = s.plan.y + s.plan.hoehe + 4.5;
    z.d.Text(Rand, y, "farbig: neu in diesem Schritt · grau: schon gebaut", {8, false, Grau});

    const double bh = DanachH, bb = bh * danach.breite / std::max(1, danach.hoehe);
    const double oy = z.Unten() - bh;
    BildSetzen(z, danach, Rand, oy, bb, bh);
    z.d.Text(Rand + bb + 6, oy + 5, "Danach", {13, true, Schwarz});
    z.d.Text(Rand + bb + 6, oy + 11,
             "Mit diesem Schritt sind " + std::to_string(bisher) + " von " + Anzahl(s.alle, "Stein", "Steinen") +
                 " verbaut.",
             {9, false, Grau});
    z.d.Text(Rand + bb + 6, oy + 16, "Neu: " + Anzahl(static_cast<long long>(b.Slots.size()), "Stein", "Steine") +
                                         " (hervorgehoben)", {9, false, Grau});
}

// The callouts and the plan's box as the steps need them.
Schrittseiten Schrittmasse(Satz& zaehlen, const std::vector<Bauschritt>& schritte) {
    const Programm& P = zaehlen.P;
    Schrittseiten s{schritte, {}, 0, false, 0};
    for (const Bauschritt& b : schritte) {
        s.ausrufHoehe = std::max(s.ausrufHoehe, Ausruf(zaehlen, Schrittliste(P, b), 0, false));
        s.warnungen = s.warnungen || !b.Warnsteine.empty();
        s.alle += static_cast<long long>(b.Slots.size());
    }
    const double planOben = 29 + s.ausrufHoehe + 2 + (s.warnungen ? 6 : 0);
    s.plan = PlanmassBerechnen(P, Rand, planOben, zaehlen.Breite(), zaehlen.Unten() - DanachH - 9 - planOben);
    return s;
}

// The picture after the next step: the picture before with the part
// painted again laid over it, or, once the parts laid over one picture
// come to half of its size, the whole picture anew. neu is that part in
// the canvas's units; the picture may have more pixels (a finer screen).
void Weiterfuehren(Gesamtbild& b, const Leinwand& leinwand, const Bildrechteck& neu) {
    if (!b.stuecke.empty() && (neu.x2 <= neu.x1 || neu.y2 <= neu.y1)) return;  // nothing changed
    long long flaeche = 0;
    for (size_t i = 1; i < b.stuecke.size(); ++i)
        flaeche += static_cast<long long>(b.stuecke[i].bild.Breite) * b.stuecke[i].bild.Hoehe;
    const double fx = static_cast<double>(b.breite) / std::max(1, leinwand.Breite());
    const double fy = static_cast<double>(b.hoehe) / std::max(1, leinwand.Hoehe());
    // Outwards and a pixel more: every pixel the part changed is in it.
    const Bildrechteck teil{std::max(0, static_cast<int>(std::floor(neu.x1 * fx)) - 1),
                            std::max(0, static_cast<int>(std::floor(neu.y1 * fy)) - 1),
                            std::min(b.breite, static_cast<int>(std::ceil(neu.x2 * fx)) + 1),
                            std::min(b.hoehe, static_cast<int>(std::ceil(neu.y2 * fy)) + 1)};
    flaeche += static_cast<long long>(teil.x2 - teil.x1) * (teil.y2 - teil.y1);
    if (b.stuecke.empty() || 2 * flaeche > static_cast<long long>(b.breite) * b.hoehe || b.stuecke.size() >= 16) {
        b = Ganz(leinwand.Abbild());
        return;
    }
    b.stuecke.push_back({leinwand.Teilabbild(teil), teil.x1, teil.y1});
}

// The whole document: counted first (zeichnen false), then set.
void Setzen(Satz& z, const std::vector<Teilposten>& liste, const Schrittseiten& s) {
    const int lagen = z.P.Lagen.Lagenzahl - 1;
    Deckblatt(z, liste, std::max(0, lagen), s.schritte.size());
    Programm& P = z.P;
    Bfl& sz = P.Sicht.SzBau;
    if (z.zeichnen && !s.schritte.empty()) {
        // The pictures after the steps at about 170 dots per inch of their
        // place on the page, ordered once more at that size, each step's
        // stones as early as their place allows; each picture is the one
        // before with the step's stones painted over it.
        Leinwand& bau = *P.io.bau;
        const double f = std::min(1.0, DanachBreite / std::max(1, bau.Breite()));
        bau.Groesse(static_cast<int>(std::lround(bau.Breite() * f)), static_cast<int>(std::lround(bau.Hoehe() * f)));
        sz.Matrix = BauEingepasst(P, bau.Breite(), bau.Hoehe());
        BauSzeneAufbauen(P);
        FlaechenOrdnen(P, sz, 0);
        std::vector<int> rang(P.Bauwerk.size(), static_cast<int>(s.schritte.size()));
        for (size_t k = 0; k < s.schritte.size(); ++k)
            for (int i : s.schritte[k].Slots) rang[static_cast<size_t>(i)] = static_cast<int>(k);
        FolgeNachRang(sz, rang);
        Leeren(sz);
    }
    const std::optional<Teilbilder> teilbilder = z.zeichnen ? std::optional<Teilbilder>(sz) : std::nullopt;
    long long bisher = 0;
    Gesamtbild danach;
    for (size_t k = 0; k < s.schritte.size() && !z.abgebrochen; ++k) {
        const Bauschritt& b = s.schritte[k];
        bisher += static_cast<long long>(b.Slots.size());
        std::vector<Steinrolle> rollen;
        if (z.zeichnen) {
            // The step before turns pale and this step's stones come in, in
            // one repainting of both neighbourhoods: they mostly overlap.
            rollen = SchrittRollen(P, s.schritte, k);
            std::vector<int> geaendert = b.Slots;
            if (k > 0) geaendert.insert(geaendert.end(), s.schritte[k - 1].Slots.begin(), s.schritte[k - 1].Slots.end());
            const Bildrechteck neu = teilbilder->Nachtragen(P, sz, rollen, geaendert);
            Weiterfuehren(danach, *P.io.bau, neu);
        }
        for (size_t t : s.plan.TeileVon(P, b)) {
            if (z.abgebrochen) break;
            z.NeueSeite();
            Schrittseite(z, s, k, t, bisher, rollen, danach);
        }
    }
    z.Fuss();
}

// What the instructions change while they are drawn and give back after.
struct Fensterstand {
    Programm& P;
    bool planAktiv, planSichtbar, refGesetzt;
    int lage;
    double massstab, versatzX, versatzZ;
    Matrix matrix;
    std::vector<int> markiert;

    explicit Fensterstand(Programm& p) : P(p) {
        const LagenZustand& L = P.Lagen;
        const Element* box = P.Form1.Suchen(Elementname::LageplanBox);
        planAktiv = L.LageplanAktiv;
        planSichtbar = box && box->Sichtbar;
        refGesetzt = std::exchange(P.RefPktGesetzt, false);
        lage = L.AktuelleLage;
        massstab = L.LpMassstab, versatzX = L.LpVersatzX, versatzZ = L.LpVersatzZ;
        matrix = P.Sicht.SzBau.Matrix;
        // Marks made while working are no part of the instructions.
        for (int i = 1; i <= P.AnzSteine; ++i)
            if (P.Bauwerk[static_cast<size_t>(i)].Zustand == Markiert) {
                markiert.push_back(i);
                P.Bauwerk[static_cast<size_t>(i)].Zustand = Normal;
            }
    }
    ~Fensterstand() {
        LagenZustand& L = P.Lagen;
        for (int i : markiert) P.Bauwerk[static_cast<size_t>(i)].Zustand = Markiert;
        P.RefPktGesetzt = refGesetzt;
        L.LpRollen.clear();
        L.AktuelleLage = lage;
        L.LpMassstab = massstab, L.LpVersatzX = versatzX, L.LpVersatzZ = versatzZ;
        P.Sicht.SzBau.Matrix = matrix;
        // The parts' pictures went through the preview's scene.
        if (!P.Bauwerk[0].Stein.Ecken.empty())
            ModellZeigen(P);
        else
            P.Sicht.SzModel.AnzFl = 0;
        L.LageplanAktiv = false;
        BauNeuAufbauen(P);
        Element* box = P.Form1.Suchen(Elementname::LageplanBox);
        if (box) box->Sichtbar = planSichtbar;
        if (planSichtbar) LageplanZeigen(P);
        L.LageplanAktiv = planAktiv;
    }
};

// Lays out and paints the pages on d, begun by the caller.
bool Anleitung(Programm& P, Dokument& d, Seitenformat format, const std::vector<Bauschritt>* gegeben) {
    Fensterstand stand(P);
    LagenAuffrischen(P);
    // The building is ordered once; every picture paints a part of it.
    Bfl& sz = P.Sicht.SzBau;
    sz.Matrix = BauEingepasst(P, P.io.bau->Breite(), P.io.bau->Hoehe());
    BauSzeneAufbauen(P);
    FlaechenOrdnen(P, sz, 0);

    const std::vector<Teilposten> liste = Gesamtliste(P);
    std::vector<int> listenSeiten;
    Satz zaehlen{P, d, Papier(format), P.Titel};
    zaehlen.zeichnen = false;
    zaehlen.listenSeiten = &listenSeiten;
    std::vector<Bauschritt> schritte;
    if (gegeben) {
        schritte = *gegeben;
    } else {
        schritte = BauschritteBilden(P, P.Anleitung.Schrittgroesse);
        // A building too large for one plan per page: each step keeps to
        // one part of the plan, and so to one page.
        const Planmass plan = Schrittmasse(zaehlen, schritte).plan;
        if (plan.teile.Mitten.size() > 1) schritte = BauschritteBilden(P, P.Anleitung.Schrittgroesse, plan.teile);
        if (P.Anleitung.Standfestigkeit) StuetzenFinden(P, schritte);
    }
    const Schrittseiten s = Schrittmasse(zaehlen, schritte);
    Setzen(zaehlen, liste, s);
    Satz z{P, d, Papier(format), P.Titel, zaehlen.seite};
    z.listenSeiten = &listenSeiten;
    Leinwand& bau = *P.io.bau;
    const int breite = bau.Breite(), hoehe = bau.Hoehe();
    P.io.fortschritt->Seiten(0, z.seiten);
    Setzen(z, liste, s);
    P.io.fortschritt->Seiten(0, 0);
    bau.Groesse(breite, hoehe);
    return !z.abgebrochen;
}

}  // namespace

std::string PostenName(const Teilposten& t) { return Steinlabel(t.Typ, t.Farbe); }

std::vector<Teilposten> Gesamtliste(const Programm& P) {
    const bool vorgabe = P.Material.VorgabeAktiv != 0;
    std::vector<Teilposten> t;
    for (int s = 0; s < KatalogGroesse; ++s)
        for (int c = 0; c < FarbZahl; ++c) {
            const std::int32_t u = VerbautVon(P, s, c);
            if (u <= 0) continue;
            Teilposten p{s, c, u};
            if (vorgabe) {
                p.Vorrat = VorratVon(P, s, c);
                p.Fehlt = std::max(0, u - p.Vorrat);
            }
            t.push_back(p);
        }
    return Ordnen(std::move(t));
}

std::vector<Teilposten> Schrittliste(const Programm& P, const Bauschritt& s) {
    std::map<std::pair<int, int>, int> n;
    for (int i : s.Slots) {
        const Stn& st = P.Bauwerk[static_cast<size_t>(i)].Stein;
        ++n[{KatalogIndex(st.Name), st.Farbe % FarbZahl}];
    }
    std::vector<Teilposten> t;
    for (const auto& [typFarbe, anzahl] : n) t.push_back({typFarbe.first, typFarbe.second, anzahl});
    return Ordnen(std::move(t));
}

bool AnleitungSchreiben(Programm& P, const std::string& pfad) { return AnleitungSchreiben(P, pfad, nullptr); }

bool AnleitungSchreiben(Programm& P, const std::string& pfad, const std::vector<Bauschritt>* schritte) {
    Dokument& d = *P.io.dokument;
    const Seitenformat format = P.Anleitung.Letter ? Seitenformat::Letter : Seitenformat::A4;
    bool ok = d.Beginnen(pfad, P.Titel, format);
    if (ok && !Anleitung(P, d, format, schritte)) {
        d.Verwerfen();
        return false;
    }
    if (ok) ok = d.Beenden();
    if (!ok) P.io.meldungen->Fehler(d.Fehlertext() + " (" + ZielBezeichnung(pfad) + ")");
    return ok;
}

bool AnleitungDrucken(Programm& P) {
    Dokument& d = *P.io.dokument;
    const Seitenformat format = P.Anleitung.Letter ? Seitenformat::Letter : Seitenformat::A4;
    if (!d.DruckBeginnen(P.Titel, format)) return false;
    if (!Anleitung(P, d, format, nullptr)) {
        d.Verwerfen();
        return false;
    }
    if (d.Beenden()) return true;
    P.io.meldungen->Fehler(d.Fehlertext());
    return false;
}

}  // namespace q3d
