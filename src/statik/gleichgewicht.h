// Will it stand? Every stone is a rigid block under its weight; at each
// corner of each contact one force with a normal part that pushes (no
// tension) and a friction part within a linearised friction cone. The
// building stands when forces exist that hold every stone in equilibrium:
// a linear program, one per part of the building that touches the rest
// only through the ground. Tension and friction beyond the cone are
// allowed at a price, so the program always has an answer: the stones
// whose contacts need them are the ones that would fall or slide.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "programm/programm.h"
#include "statik/kontakte.h"

namespace q3d {

inline constexpr double StandardReibung = StatikZustand{}.Reibung;

struct FallenderStein {
    int Slot = 0;
    // What its contacts lack, in weights of the cube "1": pull and friction
    // beyond the cone. 0 for a stone that falls with the stones under it.
    double Last = 0;
    int Gegenueber = -1;  // the contact that fails most: the other slot, 0 the ground, -1 none
    Punkt Ort;            // that contact's centre
};

struct Standbefund {
    bool Abgebrochen = false;
    // Stones that overlap others: the check does not judge such a building.
    std::vector<int> Ueberschneidend;
    std::vector<FallenderStein> Fallend;  // the worst first
    bool Steht() const { return !Abgebrochen && Ueberschneidend.empty() && Fallend.empty(); }
};

// The blocks and contacts of a set of stones, found once; then the
// building as it stands with any part of them, each part solved from the
// last solution of its program (a building step after the other).
class Standmodell {
public:
    // The stones of `slots` (not deleted ones); the ground is the lowest
    // height of them all.
    Standmodell(const Programm& P, std::vector<int> slots, double reibung = StandardReibung,
                const std::function<bool()>& weiter = {});
    ~Standmodell();
    Standmodell(const Standmodell&) = delete;
    Standmodell& operator=(const Standmodell&) = delete;

    // The building of just the stones `gesetzt` (slots of the model; others
    // are ignored): which would fall. `weiter` is asked now and then; false
    // stops, and the answer says so.
    Standbefund Pruefen(const std::vector<int>& gesetzt, const std::function<bool()>& weiter = {});
    // All stones of the model.
    Standbefund Pruefen(const std::function<bool()>& weiter = {});

    const std::vector<int>& Slots() const { return slots_; }
    const std::vector<Kontakt>& Kontakte() const { return kontakte_; }
    bool Abgebrochen() const { return abgebrochen_; }

private:
    struct Teil;
    void Aufbauen(Teil& t);
    // The stone a contact carries: the one above it; at an upright joint
    // the higher one.
    int Getragen(const Kontakt& c) const;
    // A quick proof that the part stands: each stone, from the top down,
    // passes its weight and what it carries on to the contacts that carry
    // it, by a small program of its own. Forces found so are forces of the
    // whole program; false when some stone finds none (an arch may need
    // the whole program to find its thrust) or the stones carry each other
    // in a ring.
    // Asks `weiter` now and then; false from it ends the proof unfinished.
    bool VonObenNachUnten(const Teil& t, const std::vector<char>& da, const std::function<bool()>& weiter) const;
    std::vector<int> slots_;
    double reibung_;
    std::vector<Masse> massen_;
    std::vector<Kontakt> kontakte_;
    std::vector<int> teilVon_;  // per stone: its part
    std::vector<std::unique_ptr<Teil>> teile_;
    bool abgebrochen_ = false;
};

// The slots of the building that are not deleted.
std::vector<int> GebauteSteine(const Programm& P);

// The whole building: overlapping stones first (then nothing else), else
// which stones would fall.
Standbefund StandfestigkeitBerechnen(const Programm& P, double reibung = StandardReibung,
                                     const std::function<bool()>& weiter = {});

// The building as it stands after each step (the first first): `schritte`
// holds the stones each step adds. One contact search for all steps; they
// are checked from the last one down, each taking stones away, which keeps
// the last solution a good start for the next.
std::vector<Standbefund> SchritteBerechnen(const Programm& P, const std::vector<std::vector<int>>& schritte,
                                           double reibung = StandardReibung, const std::function<bool()>& weiter = {});

// The building as it stands after each layer (layer 1 first), by the
// layer division as it stands.
std::vector<Standbefund> LagenschritteBerechnen(const Programm& P, double reibung = StandardReibung,
                                                const std::function<bool()>& weiter = {});

}  // namespace q3d
