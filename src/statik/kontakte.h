// The rigid blocks of a building and where they touch: each stone's weight
// and centre of mass from its closed solid, and the contacts, where faces
// of two stones (or a stone and the ground) lie in one plane facing each
// other within a tolerance and share an area. Found through a grid of
// cells, so that only stones near each other are compared.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "catalog/katalog.h"
#include "programm/bauwerk.h"

namespace q3d {

// Faces closer than this (mm) touch.
inline constexpr double KontaktToleranz = 0.05;
// The index of the ground as a contact partner.
inline constexpr int Boden = -1;

struct Masse {
    double Volumen = 0;  // mm³
    Punkt Schwerpunkt;
    double Umlaufsinn = 1;  // +1 or -1: turns the right-hand face normals outward
};

// Volume and centroid of a closed solid, by the divergence theorem over
// its planar faces (T-junctions on edges do not matter to it).
Masse MasseVon(const Stn& s);

struct Kontakt {
    int A = 0;      // index of the stone the normal points into
    int B = Boden;  // the other stone's index, or Boden
    Punkt Normale;  // unit, from B into A: the direction B pushes A
    std::vector<Punkt> Ecken;  // corners of the contact area's convex hull
    Punkt Mitte;               // its centroid
    double Flaeche = 0;        // mm², of the hull
};

// Pairs (i < j) of boxes that meet when each is grown by `rand`, found by a
// grid of cells: every pair once.
std::vector<std::pair<int, int>> NahePaare(const std::vector<Grenzen6>& boxen, double rand);

// The contacts of the stones with each other and with the ground at the
// height `boden` (faces facing down with every corner within the tolerance
// of it). `weiter` is asked now and then; false stops the search, which
// then returns what it found so far.
std::vector<Kontakt> KontakteSuchen(const std::vector<const Stn*>& steine, double boden,
                                    const std::function<bool()>& weiter = {});

// The same for one pair: the contacts between stones a and b (A = 0 is a,
// 1 is b).
std::vector<Kontakt> KontakteZwischen(const Stn& a, const Stn& b);

}  // namespace q3d
