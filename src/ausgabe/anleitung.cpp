#include "ausgabe/anleitung.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "layers/lagen.h"
#include "layers/lageplan.h"
#include "material/listen.h"
#include "material/steinsuche.h"
#include "material/vorrat.h"
#include "platform/sicheres_schreiben.h"
#include "view/sicht.h"

namespace q3d {

namespace {

constexpr double Rand = 15;  // left and right margin, mm
constexpr double Breite = Dokument::SeitenBreite - 2 * Rand;
constexpr double MmJePunkt = 25.4 / 72;
constexpr Farbwert Grau = Rgb(110, 110, 110);
constexpr Farbwert Hellgrau = Rgb(200, 200, 200);
constexpr Farbwert Streifen = Rgb(243, 243, 243);
// Room the plan keeps at the sides and at the top and bottom, pixels.
constexpr double PlanRandSeite = 150;
constexpr double PlanRandOben = 70;

std::string Anzahl(long long n, const char* eins, const char* viele) {
    return std::to_string(n) + " " + (n == 1 ? eins : viele);
}

// The colour of a stone's front face in the building view.
Farbwert Musterfarbe(int farbe) { return FarbeBerechnen(farbe, 1, 0.15724); }

struct Seitenkopf {
    Dokument& d;
    std::string titel;
    int seiten;

    void Fuss(int seite) {
        const Schriftart s{8, false, Grau};
        d.Linie(Rand, 284, Rand + Breite, 284, Hellgrau, 0.2);
        d.Text(Rand, 289, "Quirlo3D · " + titel, s);
        d.Text(Rand + Breite, 289, "Seite " + std::to_string(seite) + " von " + std::to_string(seiten), s,
               Ausrichtung::Rechts);
    }
};

// A picture of the program at the full width of the text, framed; returns
// its height.
double BildSetzen(Dokument& d, const Rasterbild& b, double y) {
    const double h = b.Breite > 0 ? Breite * b.Hoehe / b.Breite : 0;
    d.Bild(b, Rand, y, Breite, h);
    d.Rechteck(Rand, y, Breite, h, std::nullopt, Hellgrau, 0.2);
    return h;
}

// One table set in blocks side by side, its type shrunk until every row
// fits into the box. Rows that fit at no size are left out, and a last line
// says how many.
void TabelleSetzen(Dokument& d, const Steintabelle& t, double x, double y, double breite, double hoehe) {
    const size_t zahlen = t.Kopf.size() - 1;
    const size_t zeilen = t.Zeilen.size() + 1;  // with the total row
    double punkt = 9;
    Schriftart s, f;
    double zeile = 0, muster = 0, luft = 0, block = 0;
    std::vector<double> spalten;
    size_t proBlock = 0;
    for (;; punkt -= 0.5) {
        s = {punkt, false, Schwarz};
        f = {punkt, true, Schwarz};
        zeile = punkt * MmJePunkt * 1.5;
        muster = punkt * MmJePunkt * 0.9;
        luft = punkt * MmJePunkt * 0.8;
        spalten.assign(zahlen + 1, 0);
        spalten[0] = d.TextBreite(t.Kopf[0], f);
        for (size_t k = 1; k <= zahlen; ++k)
            spalten[k] = std::max(d.TextBreite(t.Kopf[k], f), d.TextBreite(k < t.Summe.size() ? t.Summe[k] : "", f));
        for (const Listenzeile& z : t.Zeilen) {
            spalten[0] = std::max(spalten[0], d.TextBreite(z.Stein, s));
            for (size_t k = 1; k <= zahlen && k <= z.Zahlen.size(); ++k)
                spalten[k] = std::max(spalten[k], d.TextBreite(z.Zahlen[k - 1], s));
        }
        block = muster + luft;
        for (double w : spalten) block += w + 2 * luft;
        proBlock = static_cast<size_t>(std::max(1.0, std::floor((hoehe - 1.4 * zeile) / zeile)));
        const size_t bloecke = (zeilen + proBlock - 1) / proBlock;
        const double gesamt = static_cast<double>(bloecke) * block + static_cast<double>(bloecke - 1) * 3 * luft;
        if (gesamt <= breite || punkt <= 5) break;
    }
    // What fits: the stone rows, the total row last; when not all of them
    // fit, a note before the total says how many are left out.
    const size_t passen = static_cast<size_t>(std::max(1.0, std::floor((breite + 3 * luft) / (block + 3 * luft))));
    const size_t platz = passen * proBlock;
    size_t steine = t.Zeilen.size();
    const bool gekuerzt = steine + 1 > platz;
    if (gekuerzt) steine = platz >= 2 ? platz - 2 : 0;

    auto spalteX = [&](double bx, size_t k) {
        double sx = bx + muster + luft;
        for (size_t i = 0; i < k; ++i) sx += spalten[i] + 2 * luft;
        return sx;
    };
    auto zeileSetzen = [&](double bx, double by, const std::string& stein, const std::vector<std::string>& werte,
                           const Schriftart& art, const Listenzeile* z) {
        const double grund = by + zeile * 0.72;
        if (z) d.Rechteck(bx, grund - muster * 0.9, muster, muster, Musterfarbe(z->Farbe), Grau, 0.15);
        d.Text(spalteX(bx, 0), grund, stein, art);
        for (size_t k = 1; k <= zahlen && k <= werte.size(); ++k) {
            Schriftart a = art;
            if (z && z->Fehlt && k == zahlen && !werte[k - 1].empty()) a = {art.Punkt, true, FehltFarbe};
            d.Text(spalteX(bx, k) + spalten[k], grund, werte[k - 1], a, Ausrichtung::Rechts);
        }
    };

    const std::vector<std::string> kopf(t.Kopf.begin() + 1, t.Kopf.end());
    const std::vector<std::string> summe(t.Summe.begin() + 1, t.Summe.end());
    const size_t posten = steine + (gekuerzt ? 1 : 0) + 1;
    for (size_t i = 0; i < posten; ++i) {
        const double bx = x + static_cast<double>(i / proBlock) * (block + 3 * luft);
        const double zy = y + 1.4 * zeile + static_cast<double>(i % proBlock) * zeile;
        if (i % proBlock == 0) {
            zeileSetzen(bx, y, t.Kopf[0], kopf, f, nullptr);
            d.Linie(bx, y + zeile * 1.1, bx + block, y + zeile * 1.1, Grau, 0.25);
        }
        if (i % 2 == 1) d.Rechteck(bx, zy, block, zeile, Streifen, std::nullopt, 0);
        if (i < steine) {
            zeileSetzen(bx, zy, t.Zeilen[i].Stein, t.Zeilen[i].Zahlen, s, &t.Zeilen[i]);
        } else if (gekuerzt && i == steine) {
            d.Text(spalteX(bx, 0), zy + zeile * 0.72,
                   "… und " + std::to_string(t.Zeilen.size() - steine) + " weitere Zeilen", {punkt, false, Grau});
        } else {
            d.Linie(bx, zy, bx + block, zy, Grau, 0.25);
            zeileSetzen(bx, zy, t.Summe[0], summe, f, nullptr);
        }
    }
}

void Titelseite(Programm& P, Seitenkopf& k, const Rasterbild& ansicht) {
    Dokument& d = k.d;
    long long steine = 0;
    for (int s = 0; s < KatalogGroesse; ++s)
        for (int c = 0; c < FarbZahl; ++c) steine += VerbautVon(P, s, c);
    const int lagen = P.Lagen.Lagenzahl - 1;
    d.Text(Rand, 24, P.Titel, {20, true, Schwarz});
    d.Text(Rand, 31, "Bauanleitung: " + Anzahl(steine, "Stein", "Steine") + " in " + Anzahl(lagen, "Lage", "Lagen"),
           {11, false, Grau});
    double y = 36;
    y += BildSetzen(d, ansicht, y) + 10;

    const Steintabelle t = Gesamtliste(P);
    d.Text(Rand, y, "Steineliste", {13, true, Schwarz});
    y += 3;
    if (P.Material.VorgabeAktiv != 0) {
        long long fehlen = 0;
        for (const Listenzeile& z : t.Zeilen)
            if (z.Fehlt && !z.Zahlen.back().empty()) fehlen += std::stoll(z.Zahlen.back());
        const std::string vorgabe = VorgabeText(P);
        d.Text(Rand, y + 4, "Vorrat aus: " + (vorgabe.empty() ? std::string("der Materialvorgabe") : vorgabe),
               {9, false, Schwarz});
        d.Text(Rand, y + 8.5,
               fehlen == 0 ? std::string("Der Vorrat reicht für alle Steine.")
                           : (fehlen == 1 ? std::string("Es fehlt ") : std::string("Es fehlen ")) + Anzahl(fehlen, "Stein", "Steine") + " (rot in der Spalte „fehlt“).",
               {9, fehlen > 0, fehlen > 0 ? FehltFarbe : Schwarz});
        y += 10;
    }
    TabelleSetzen(d, t, Rand, y + 2, Breite, 281 - (y + 2));
    k.Fuss(1);
}

}  // namespace

Rasterbild BauBisLage(Programm& P, int j) {
    std::vector<int> oben;
    for (int i = 1; i <= P.AnzSteine; ++i) {
        SBw& s = P.Bauwerk[static_cast<size_t>(i)];
        if (s.Zustand != Geloescht && LageVonHoehe(P, SteinBoden(P, i)) > j) oben.push_back(i);
    }
    std::vector<std::int32_t> zustand;
    for (int i : oben) zustand.push_back(std::exchange(P.Bauwerk[static_cast<size_t>(i)].Zustand, Geloescht));
    const bool planAktiv = std::exchange(P.Lagen.LageplanAktiv, false);
    BauNeuAufbauen(P);
    Rasterbild bild = P.io.bau->Abbild();
    for (size_t n = 0; n < oben.size(); ++n) P.Bauwerk[static_cast<size_t>(oben[n])].Zustand = zustand[n];
    P.Lagen.LageplanAktiv = planAktiv;
    return bild;
}

namespace {

void Lagenseite(Programm& P, Seitenkopf& k, int j) {
    Dokument& d = k.d;
    const LagenZustand& L = P.Lagen;
    const int lagen = L.Lagenzahl - 1;
    const std::string kopf = "Lage " + std::to_string(j) + " von " + std::to_string(lagen);
    const Schriftart gross{20, true, Schwarz};
    d.Text(Rand, 24, kopf, gross);
    const std::string& alias = L.Lagentabelle[static_cast<size_t>(j - 1)].Alias;
    if (!alias.empty()) d.Text(Rand + d.TextBreite(kopf, gross) + 5, 24, alias, {15, false, Schwarz});
    d.Text(Rand + Breite, 24, k.titel, {9, false, Grau}, Ausrichtung::Rechts);

    const double y0 = 30;
    const Rasterbild plan = P.io.lageplan->Abbild();
    const double h = BildSetzen(d, plan, y0);
    // The stones new in this layer, outlined along their drawn edges.
    std::set<std::int32_t> neu;
    for (const LpStein& s : L.LpSteine)
        if (s.EigeneLage == 1) neu.insert(s.Slot);
    // The plan's points are logical pixels; its picture may have more.
    const double mx = Breite / std::max(P.io.lageplan->Breite(), 1), my = h / std::max(P.io.lageplan->Hoehe(), 1);
    auto px = [&](const Bildpunkt& p) { return Rand + (p.x + 0.5) * mx; };
    auto py = [&](const Bildpunkt& p) { return y0 + (p.y + 0.5) * my; };
    for (const LpFl& f : L.LpFlaechen) {
        if (!neu.count(f.Slot)) continue;
        const size_t n = f.Punkte.size();
        for (size_t e = 0; e < n; ++e) {
            if (e < f.Kanten.size() && f.Kanten[e] == KanteUnsichtbar) continue;
            const Bildpunkt& a = f.Punkte[e];
            const Bildpunkt& b = f.Punkte[(e + 1) % n];
            d.Linie(px(a), py(a), px(b), py(b), NeuFarbe, 0.45);
        }
    }
    double y = y0 + h + 5;
    d.Linie(Rand, y - 1, Rand + 6, y - 1, NeuFarbe, 0.45);
    d.Text(Rand + 8, y, "neu in dieser Lage", {8, false, Grau});

    const Steintabelle t = Lagenliste(P, j);
    long long bisher = 0, alle = 0;
    for (int m = 1; m <= lagen; ++m) {
        const int n = LagenSumme(P, m);
        alle += n;
        if (m <= j) bisher += n;
    }
    y += 10;
    const double spalte = Breite / 2 + 5;  // the right half shows the building so far
    d.Text(Rand, y, "Steine dieser Lage", {13, true, Schwarz});
    TabelleSetzen(d, t, Rand, y + 4, spalte - 10, 281 - (y + 4));

    const Rasterbild danach = BauBisLage(P, j);
    const double bb = Breite - spalte, bh = danach.Breite > 0 ? bb * danach.Hoehe / danach.Breite : 0;
    d.Text(Rand + spalte, y, "Danach", {13, true, Schwarz});
    d.Bild(danach, Rand + spalte, y + 4, bb, bh);
    d.Rechteck(Rand + spalte, y + 4, bb, bh, std::nullopt, Hellgrau, 0.2);
    d.Text(Rand + spalte, y + 4 + bh + 5,
           "Mit dieser Lage sind " + std::to_string(bisher) + " von " + Anzahl(alle, "Stein", "Steinen") + " verbaut.",
           {9, false, Grau});
    k.Fuss(j + 1);
}

// The plan's scale for the pages: the whole building fills the picture,
// with room for the plan's heading and table at its left, as the user would
// zoom it with the wheel. The stones grow; the plan's texts keep their size.
double PlanMassstab(const Programm& P, const Leinwand& plan) {
    Ep ecken;
    for (int i = 1; i <= P.AnzSteine; ++i) {
        const SBw& s = P.Bauwerk[static_cast<size_t>(i)];
        if (s.Zustand != Geloescht) ecken.insert(ecken.end(), s.Stein.Ecken.begin(), s.Stein.Ecken.end());
    }
    if (ecken.empty()) return P.Lagen.LpMassstab;
    const Grenzen6 box = GrenzenBerechnen(ecken);
    const double breite = std::max(box.xMax - box.xMin, 1.0), tiefe = std::max(box.zMax - box.zMin, 1.0);
    return std::max(0.05, std::min((plan.Breite() - 2 * PlanRandSeite) / breite, (plan.Hoehe() - 2 * PlanRandOben) / tiefe));
}

}  // namespace

Steintabelle Gesamtliste(const Programm& P) {
    const bool vorgabe = P.Material.VorgabeAktiv != 0;
    Steintabelle t;
    t.Kopf = vorgabe ? std::vector<std::string>{"Stein", "Anzahl", "Vorrat", "fehlt"}
                     : std::vector<std::string>{"Stein", "Anzahl"};
    long long su = 0, sf = 0;
    for (int s = 0; s < KatalogGroesse; ++s)
        for (int c = 0; c < FarbZahl; ++c) {
            const std::int32_t u = VerbautVon(P, s, c), v = VorratVon(P, s, c);
            if (u <= 0) continue;
            Listenzeile z{Steinlabel(s, c), c, {std::to_string(u)}, false};
            su += u;
            if (vorgabe) {
                const std::int32_t fehlt = std::max(0, u - v);
                z.Zahlen.push_back(std::to_string(v));
                z.Zahlen.push_back(fehlt > 0 ? std::to_string(fehlt) : "");
                z.Fehlt = fehlt > 0;
                sf += fehlt;
            }
            t.Zeilen.push_back(std::move(z));
        }
    t.Summe = {"Ges.", std::to_string(su)};
    if (vorgabe) t.Summe.insert(t.Summe.end(), {"", sf > 0 ? std::to_string(sf) : ""});
    return t;
}

Steintabelle Lagenliste(const Programm& P, int j) {
    Steintabelle t;
    t.Kopf = {"Stein", "Anzahl"};
    long long summe = 0;
    for (int s = 0; s < KatalogGroesse; ++s)
        for (int c = 0; c < FarbZahl; ++c)
            if (const std::int32_t n = StatistikZelle(P.Lagen, s, c, j); n > 0) {
                t.Zeilen.push_back({Steinlabel(s, c), c, {std::to_string(n)}, false});
                summe += n;
            }
    t.Summe = {"Ges.", std::to_string(summe)};
    return t;
}

bool AnleitungSchreiben(Programm& P, const std::string& pfad) {
    LagenZustand& L = P.Lagen;
    Element* box = P.Form1.Suchen(Elementname::LageplanBox);
    const bool planAktiv = L.LageplanAktiv, planSichtbar = box && box->Sichtbar;
    const int lage = L.AktuelleLage;
    const double massstab = L.LpMassstab, versatzX = L.LpVersatzX, versatzZ = L.LpVersatzZ;
    // While the plan is shown, Bau keeps an older picture of the building.
    if (planAktiv) {
        L.LageplanAktiv = false;
        BauNeuAufbauen(P);
    }
    const Rasterbild ansicht = P.io.bau->Abbild();
    LagenAuffrischen(P);
    const int lagen = L.Lagenzahl - 1;

    Dokument& d = *P.io.dokument;
    bool ok = d.Beginnen(pfad, P.Titel);
    if (ok) {
        Seitenkopf k{d, P.Titel, lagen + 1};
        Titelseite(P, k, ansicht);
        L.LpMassstab = PlanMassstab(P, *P.io.lageplan);
        L.LpVersatzX = L.LpVersatzZ = 0;
        for (int j = 1; j <= lagen; ++j) {
            d.NeueSeite();
            L.AktuelleLage = j;
            LageplanZeigen(P);
            Lagenseite(P, k, j);
        }
        ok = d.Beenden();
    }

    L.AktuelleLage = lage;
    L.LpMassstab = massstab;
    L.LpVersatzX = versatzX;
    L.LpVersatzZ = versatzZ;
    L.LageplanAktiv = planAktiv;
    if (box) box->Sichtbar = planSichtbar;
    if (planSichtbar) LageplanZeigen(P);
    L.LageplanAktiv = planAktiv;
    if (!ok) P.io.meldungen->Fehler(d.Fehlertext() + " (" + ZielBezeichnung(pfad) + ")");
    return ok;
}

}  // namespace q3d
