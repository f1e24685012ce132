// The steps of the building instructions: every layer from the bottom, a
// layer with more new stones than a step takes split into steps of at most
// that many, neighbouring stones together, from the back left to the front
// right.
#pragma once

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

// The layers as they stand (LagenAuffrischen first). A layer without
// stones gives no step.
std::vector<Bauschritt> BauschritteBilden(const Programm& P, int schrittgroesse);

// Per slot what the pictures of step k show: the steps before it pale, its
// own stones in their colours, the steps after it not at all.
std::vector<Steinrolle> SchrittRollen(const Programm& P, const std::vector<Bauschritt>& schritte, size_t k);

}  // namespace q3d
