// The steps of the building instructions: every layer from the bottom, a
// layer with more new stones than a step takes split into steps of at most
// that many, neighbouring stones together, from the back left to the front
// right.
#pragma once

#include <utility>
#include <vector>

#include "programm/programm.h"

namespace q3d {

struct Bauschritt {
    int Lage = 1;
    int Nummer = 1;  // within the layer, from 1
    int Anzahl = 1;  // steps of the layer
    std::vector<int> Slots;  // the stones new in this step, in the order they are laid
    // Stones that would not stand yet once this step is built; the step's
    // page prints a warning line naming them when there are any.
    std::vector<int> Warnsteine;
};

// The parts a layer plan is split into when the building is too large for
// one plan on a page: boxes side by side over the ground, from the back
// row to the front, each row from the left. Without parts the plan is one.
struct Planteile {
    std::vector<std::pair<double, double>> Mitten;  // the middle (x, z) of each part
    double Breite = 0, Tiefe = 0;                   // of one part, mm of the building
    // Does part t hold the middle of the stone with box g? A middle on the
    // border of two parts is in both.
    bool Haelt(size_t t, const Grenzen6& g) const;
    size_t TeilVon(const Grenzen6& g) const;  // the first part that holds it
};

// The layers as they stand (LagenAuffrischen first). A layer without
// stones gives no step. With parts, a step keeps to one of them, so that
// its page shows one part of the plan; the parts come in their order.
std::vector<Bauschritt> BauschritteBilden(const Programm& P, int schrittgroesse, const Planteile& teile = {});

// Per slot what the pictures of step k show: the steps before it pale, its
// own stones in their colours, the steps after it not at all.
std::vector<Steinrolle> SchrittRollen(const Programm& P, const std::vector<Bauschritt>& schritte, size_t k);

}  // namespace q3d
