// Small buildings for the layer tests: stones put with their lowest, left,
// front corner at a given point, and the scene rebuilt as after an edit.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fenster/hauptfenster.h"
#include "layers/lagen.h"
#include "layers/lagenbox.h"
#include "layers/lageplan.h"
#include "model/bauen.h"
#include "support/doubles.h"
#include "view/sicht.h"

namespace q3d::test {

// The main window as at start-up, with German number notation.
inline Programm& Start(Umgebung& u) {
    Programm& P = *u.P;
    FormActivate(P);
    P.Region.Dezimaltrenner = ',';
    return P;
}

// Appends stone `name` with its lowest, left, front corner at (x, y, z).
inline int Setzen(Programm& P, const std::string& name, double x, double y, double z, int farbe = 0) {
    Stn s = SteinErzeugen(KatalogIndex(name), static_cast<std::uint8_t>(farbe));
    const Grenzen6 g = GrenzenBerechnen(s.Ecken);
    for (Punkt& p : s.Ecken) p = {p.x - g.xMin + x, p.y - g.yMin + y, p.z - g.zMin + z};
    EXPECT_TRUE(SteinAnfuegen(P, s));
    SBw& neu = P.Bauwerk[static_cast<size_t>(P.AnzSteine)];
    neu.Grenzen = GrenzenBerechnen(neu.Stein.Ecken);
    return P.AnzSteine;
}

// Cubes "1" at the given bottoms, one beside the other, then the rebuild
// that sets the base.
inline void Wuerfel(Programm& P, const std::vector<double>& boeden) {
    double x = 0;
    for (double b : boeden) {
        Setzen(P, "1", x, b, 0);
        x += 25;
    }
    BauNeuAufbauen(P);
}

// The pixel in the middle of a face's corners.
inline Bildpunkt Mitte(const std::vector<Bildpunkt>& punkte) {
    int x = 0, y = 0;
    for (const Bildpunkt& p : punkte) {
        x += p.x;
        y += p.y;
    }
    const int n = static_cast<int>(punkte.size());
    return {x / n, y / n};
}

// The pixel in the middle of the first plan face of slot s.
inline Bildpunkt MitteVon(const Programm& P, int slot) {
    for (const LpFl& f : P.Lagen.LpFlaechen)
        if (f.Slot == slot) return Mitte(f.Punkte);
    ADD_FAILURE() << "slot " << slot << " not in the plan";
    return {};
}

inline std::vector<double> Hoehen(const Programm& P) {
    std::vector<double> h;
    for (int k = 1; k < P.Lagen.Lagenzahl; ++k) h.push_back(P.Lagen.Lagentabelle[static_cast<size_t>(k - 1)].Hoehe);
    return h;
}

inline std::vector<std::string> Spalte(Programm& P, int spalte) {
    std::vector<std::string> s;
    Gitterdaten& g = P.Form1["Lagen"].Gitter;
    for (int z = 0; z < g.Zeilen; ++z) s.push_back(g.Zelle(spalte, z));
    return s;
}

inline std::vector<int> Markierte(const Programm& P) {
    std::vector<int> m;
    for (int i = 1; i <= P.AnzSteine; ++i)
        if (P.Bauwerk[static_cast<size_t>(i)].Zustand == Markiert) m.push_back(i);
    return m;
}

}  // namespace q3d::test
