// The invariants the soak test checks after every step. Each check counts
// itself and throws Befund with a readable account of the first violation.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "buchfuehrung.h"
#include "programm/material_zustand.h"
#include "programm/programm.h"

namespace q3d::soak {

struct Befund : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// How many times each invariant was checked.
using Zaehler = BTabelle<long>;

// A stone as the files keep it: name, colour and every vertex.
struct Steinbild {
    std::string Name;
    std::uint8_t Farbe = 0;
    Ep Ecken;
};
// The stones that are not deleted (or only the marked ones), in slot order.
std::vector<Steinbild> Steinbilder(const Programm& P, bool nurMarkierte);

// Every coordinate a multiple of 0.001 (up to the error of the double).
bool AufRaster(double c);
bool AufRaster(const Ep& ecken);

// The state that undoing everything since the last save or open must give
// back: which slots held a stone that was not deleted, where the stones were
// and the use counts.
struct Stand {
    bool gueltig = false;
    bool geometrie = true;  // false once the whole building was turned or shifted
    std::int32_t anzSteine = 0;
    std::int32_t basis = 0;  // AnzHist right after the save or open
    std::vector<bool> da;    // slot i (from 1) held a stone that is not deleted
    std::vector<Ep> ecken;
    SteinFarbTabelle verbaut{};
};
Stand Festhalten(const Programm& P);

void PruefeGrundwerte(const Programm& P, Zaehler& z);
void PruefeVerbaut(const Programm& P, Zaehler& z);
void PruefeHistorie(const Programm& P, Zaehler& z);
// The building scene holds exactly the visible faces of the stones that are
// not deleted, built from their vertices as they are now.
void PruefeSzeneBau(const Programm& P, Zaehler& z);
// The preview holds exactly the visible faces of the current stone.
void PruefeSzeneModel(const Programm& P, Zaehler& z);
// The drawing order is a permutation and respects every recorded relation
// whose covered face is not on or behind a cycle of relations.
void PruefeOrdnung(const Bfl& sz, const char* name, Zaehler& z);
// Slots von..bis lie on the 0.001 grid.
void PruefeRaster(const Programm& P, int von, int bis, Zaehler& z);
// After undoing everything since `s` was taken, the building is `s` again.
void PruefeZurueck(const Programm& P, const Stand& s, Zaehler& z);
// A fingerprint of each slot's vertices, to tell stones changed in place.
std::vector<std::uint64_t> Fingerabdruecke(const Programm& P);

// How far stones come back from a file: the largest deviation of a vertex.
struct Abweichungen {
    double groesste = 0;
};

// Two lists of stones agree.
void PruefeGleicheSteine(const std::vector<Steinbild>& soll, const std::vector<Steinbild>& ist,
                         const std::string& wo, Abweichungen& abweichung);

// The file just written opens in a fresh program to the same building.
void PruefeBauwerkRundlauf(const Programm& P, const std::string& pfad, Zaehler& z, Abweichungen& abweichung);
// The subassembly just written attaches in a fresh program to the same stones.
void PruefeBaugruppeRundlauf(const Programm& P, const std::string& pfad, Zaehler& z, Abweichungen& abweichung);

}  // namespace q3d::soak
