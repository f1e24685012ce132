// The plan's lists keep binary trees in index links (-1 for none). These two
// walk them without recursion, since a building can make a tree as deep as
// it has stones.
#pragma once

#include <cstdint>
#include <vector>

namespace q3d {

// Hangs node neu into the tree from wurzel: at each node it goes to the
// lower link when nachUnten(neu, node) holds, else to the upper one, until
// a free link takes it.
template <typename Knoten, typename Regel>
void Einhaengen(std::vector<Knoten>& v, int wurzel, int neu, std::int32_t Knoten::*unten,
                std::int32_t Knoten::*oben, Regel nachUnten) {
    int k = wurzel;
    for (;;) {
        Knoten& knoten = v[static_cast<size_t>(k)];
        std::int32_t& link = nachUnten(v[static_cast<size_t>(neu)], knoten) ? knoten.*unten : knoten.*oben;
        if (link < 0) {
            link = neu;
            return;
        }
        k = link;
    }
}

// Visits the tree from wurzel in order: lower link, node, upper link.
template <typename Knoten, typename Besuch>
void Inorder(const std::vector<Knoten>& v, int wurzel, std::int32_t Knoten::*unten, std::int32_t Knoten::*oben,
             Besuch besuch) {
    std::vector<int> stapel;
    int k = wurzel;
    while (k >= 0 || !stapel.empty()) {
        while (k >= 0) {
            stapel.push_back(k);
            k = v[static_cast<size_t>(k)].*unten;
        }
        k = stapel.back();
        stapel.pop_back();
        const int weiter = v[static_cast<size_t>(k)].*oben;
        besuch(k);
        k = weiter;
    }
}

}  // namespace q3d
