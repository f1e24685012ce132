// The layer model: the division of the building into horizontal layers by
// the bottoms of its stones, and the per-layer counts of stone types.
#pragma once

#include <cmath>
#include <string>

#include "programm/programm.h"

namespace q3d {

// Told once when a building would need more layers than the table holds.
inline constexpr const char* LagenVollMeldung =
    "Das Bauwerk hat mehr als 150 Lagen. Weitere Lagen werden nicht angelegt.";

// The base B: the lowest point of the building scene as it was last built.
double LagenBasis(const Programm& P);
// A stone's bottom (the yMin of its Grenzen).
double SteinBoden(const Programm& P, int slot);

int LageVonHoehe(const Programm& P, double y);
void SteinInStatistik(Programm& P, int slot);
void LagenstatistikNeu(Programm& P);
// Stones of layer k in the statistics as they stand (no recount).
int LagenSumme(const Programm& P, int k);
int SteineInLage(Programm& P, int k);
void LageneinteilungErneuern(Programm& P);

// All 150 records cleared, no division.
void LagenLeeren(Programm& P);

// Inserts a layer with the lower height h and no alias name as layer k
// (1-based); the records from k on move up. False (and nothing changed)
// when the table is full.
bool LageEinfuegen(Programm& P, int k, double h);
// Removes layer k; the records above move down.
void LageEntfernen(Programm& P, int k);

// Menu "Lagen" -> "Übersicht neu".
void bersichtneu1Click(Programm& P);

// Where a height d falls in a list of n lower heights under the gathering
// rule: the layer it belongs to, a new layer above layer k, a new layer 1,
// or nowhere. The list is given by its lower heights, layer 1 first.
struct Einordnung {
    enum Art { Gehoert, Darueber, Unten, Nirgends } art = Nirgends;
    int k = 0;
};
template <typename Hoehe>
Einordnung Einordnen(int n, Hoehe hoehe, double d) {
    for (int k = n; k >= 1; --k) {
        const double t = hoehe(k);
        if (std::abs(d - t) < LagenToleranz) return {Einordnung::Gehoert, k};
        if (d - LagenToleranz > t) return {Einordnung::Darueber, k};
        if (k == 1 && d < t) return {Einordnung::Unten, 1};
    }
    return {};
}

}  // namespace q3d
