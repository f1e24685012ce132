/*
 * Divides the building into layers by the bottoms of its stones and counts the stones per type,
 * colour and layer. Layer heights are measured from LagenBasis, and slots and layers both count
 * from 1, so layer k is record k - 1. The division goes through the stones in slot order and
 * changes the table; the statistics only read it, so they must be counted anew once the table has
 * changed.
 */
#include "layers/lagen.h"

#include <algorithm>

#include "layers/lagenbox.h"

namespace q3d {

double LagenBasis(const Programm& P) { return P.Sicht.SzBau.Grenzen.yMin; }

double SteinBoden(const Programm& P, int slot) { return P.Bauwerk[static_cast<size_t>(slot)].Grenzen.yMin; }

// Searches from the top, so the highest layer that begins at or below y wins: with layers at 0, 96
// and 192 above the base, a height of 100 above it gives 2. Heights below layer 1, and a building
// without a division, give 1.
int LageVonHoehe(const Programm& P, double y) {
    const double d = y - LagenBasis(P);
    for (int k = P.Lagen.Lagenzahl - 1; k >= 1; --k)
        if (P.Lagen.Lagentabelle[static_cast<size_t>(k - 1)].Hoehe <= d) return k;
    return 1;
}

void SteinInStatistik(Programm& P, int slot) {
    const SBw& s = P.Bauwerk[static_cast<size_t>(slot)];
    if (s.Zustand == Geloescht) return;
    const int k = LageVonHoehe(P, s.Grenzen.yMin);
    // The mask keeps the colour index within the four that LagenSumme adds up.
    ++StatistikZelle(P.Lagen, KatalogIndex(s.Stein.Name), s.Stein.Farbe & 3, k);
}

void LagenstatistikNeu(Programm& P) {
    std::fill(P.Lagen.Lagenstatistik.begin(), P.Lagen.Lagenstatistik.end(), 0);
    for (int i = 1; i <= P.AnzSteine; ++i) SteinInStatistik(P, i);
}

int LagenSumme(const Programm& P, int k) {
    if (k < 1 || k > MaxLagen) return 0;
    int summe = 0;
    for (int s = 0; s < KatalogGroesse; ++s)
        for (int c = 0; c < 4; ++c) summe += StatistikZelle(P.Lagen, s, c, k);
    return summe;
}

int SteineInLage(Programm& P, int k) {
    LagenstatistikNeu(P);
    return LagenSumme(P, k);
}

bool LageEinfuegen(Programm& P, int k, double h) {
    LagenZustand& L = P.Lagen;
    if (L.Lagenzahl - 1 >= MaxLagen) return false;
    auto& t = L.Lagentabelle;
    // The last record falls off the fixed table; it is unused (N < 150).
    std::rotate(t.begin() + (k - 1), t.end() - 1, t.end());
    t[static_cast<size_t>(k - 1)] = {h, ""};
    ++L.Lagenzahl;
    return true;
}

void LageEntfernen(Programm& P, int k) {
    auto& t = P.Lagen.Lagentabelle;
    // Carries record k to the end, where it is cleared; k must be between 1 and MaxLagen.
    std::rotate(t.begin() + (k - 1), t.begin() + k, t.end());
    t.back() = Lgg{};
    --P.Lagen.Lagenzahl;
}

// Extends the division there is; for a fresh one LagenLeeren must run first.
void LageneinteilungErneuern(Programm& P) {
    LagenZustand& L = P.Lagen;
    const double B = LagenBasis(P);
    bool voll = false;
    for (int i = 1; i <= P.AnzSteine; ++i) {
        if (P.Bauwerk[static_cast<size_t>(i)].Zustand == Geloescht) continue;
        const double d = SteinBoden(P, i) - B;
        if (L.Lagenzahl == 1) {
            L.Lagentabelle[0].Hoehe = d;
            L.Lagenzahl = 2;
            continue;
        }
        const Einordnung e = Einordnen(
            L.Lagenzahl - 1, [&](int k) { return L.Lagentabelle[static_cast<size_t>(k - 1)].Hoehe; }, d);
        switch (e.art) {
            case Einordnung::Gehoert: {
                double& t = L.Lagentabelle[static_cast<size_t>(e.k - 1)].Hoehe;
                // The layer's height follows its lowest stone, since LageVonHoehe would put a
                // stone below it into the layer beneath.
                if (d < t) t = d;
                break;
            }
            case Einordnung::Darueber:
                if (!LageEinfuegen(P, e.k + 1, d)) voll = true;
                break;
            case Einordnung::Unten:
                if (!LageEinfuegen(P, 1, d)) voll = true;
                break;
            case Einordnung::Nirgends:
                break;
        }
    }
    // The stones that found no layer of their own count in the layers there
    // are; the user learns once that the table is full.
    if (voll) P.io.meldungen->Meldung(LagenVollMeldung);
    LagenstatistikNeu(P);
}

void LagenLeeren(Programm& P) {
    for (Lgg& l : P.Lagen.Lagentabelle) l = Lgg{};
    P.Lagen.Lagenzahl = 1;
}

void bersichtneu1Click(Programm& P) {
    if (!P.io.meldungen->Frage("Die Lagen-Einteilung des Bauwerks wird erneuert.")) return;
    LagenLeeren(P);
    LageneinteilungErneuern(P);
    LagenuebersichtZeigen(P);
}

}  // namespace q3d
