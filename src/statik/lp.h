// A small linear program of our own, so that the solver behind it can be
// swapped: rows are equations (or ranges), columns have a cost and bounds
// and their entries in the rows. The statics builds one per independent
// part of the building and solves it, often several times with changed
// bounds and right-hand sides (one building step after the other).
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace q3d {

inline constexpr double LpUnendlich = std::numeric_limits<double>::infinity();

enum class LpErgebnis {
    Optimal,
    Unloesbar,    // no point meets every row and bound
    Abgebrochen,  // stopped on request
    Fehler,       // the solver gave up (iterations, numerics)
};

class LinearesProgramm {
public:
    virtual ~LinearesProgramm() = default;
    // A row lower <= sum <= upper; its index.
    virtual int Zeile(double unten, double oben) = 0;
    // A column with its cost, its bounds and its entries (row, value).
    virtual int Spalte(double kosten, double unten, double oben, const std::vector<std::pair<int, double>>& eintraege) = 0;
    virtual void ZeileGrenzen(int zeile, double unten, double oben) = 0;
    virtual void SpalteGrenzen(int spalte, double unten, double oben) = 0;
    // Minimises the cost; a new solve starts from the last one's basis.
    // `weiter` is asked now and then; false stops the solve.
    virtual LpErgebnis Loesen(const std::function<bool()>& weiter) = 0;
    virtual double Wert(int spalte) const = 0;
    virtual double Zielwert() const = 0;
    virtual int Zeilen() const = 0;
    virtual int Spalten() const = 0;
};

// The implementation on COIN-OR Clp.
std::unique_ptr<LinearesProgramm> ClpProgramm();

}  // namespace q3d
