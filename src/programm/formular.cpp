/*
 * Sizes grid data and appends or finds window elements by name, with a linear search in which the
 * first of equal names wins.
 */
#include "programm/formular.h"

#include <stdexcept>

namespace q3d {

void Gitterdaten::Anpassen() {
    Zellen.resize(static_cast<size_t>(Zeilen));
    for (auto& z : Zellen) z.resize(static_cast<size_t>(Spalten));
    // Only columns added here get width 64; existing widths stay, and surplus ones are dropped.
    Spaltenbreiten.resize(static_cast<size_t>(Spalten), 64);
}

std::string& Gitterdaten::Zelle(int spalte, int zeile) {
    return Zellen.at(static_cast<size_t>(zeile)).at(static_cast<size_t>(spalte));
}

// The returned reference may dangle after the next call, because push_back can move the elements.
Element& Formular::Hinzufuegen(Element e) {
    Elemente.push_back(std::move(e));
    return Elemente.back();
}

Element* Formular::Suchen(const std::string& name) {
    for (Element& e : Elemente)
        if (e.Name == name) return &e;
    return nullptr;
}

const Element* Formular::Suchen(const std::string& name) const {
    for (const Element& e : Elemente)
        if (e.Name == name) return &e;
    return nullptr;
}

Element& Formular::operator[](const std::string& name) {
    Element* e = Suchen(name);
    if (!e) throw std::logic_error("unknown control " + name);
    return *e;
}

}  // namespace q3d
