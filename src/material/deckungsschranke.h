// A lower bound for covering problems: the linear relaxation of
//   min c·x  subject to  A x >= rho,  0 <= x <= u
// solved through its dual
//   max rho·y - u·z  subject to  A^T y - z <= c,  y, z >= 0
// by the primal simplex on a dense tableau. The dual's feasible region does
// not depend on rho and u, so the basis of one search node stays feasible
// for the next and each node needs only a few pivots.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace q3d {

class Deckungsschranke {
public:
    // spalten[k]: the nonzero entries (row i, value) of column k of A;
    // kosten[k] >= 0.
    Deckungsschranke(int zeilen, const std::vector<std::vector<std::pair<int, double>>>& spalten,
                     const std::vector<double>& kosten);

    // Moves to an optimal basis for the given rho and u, or stops after
    // `schritte` pivots. Any y >= 0 it leaves is dual feasible once z is
    // chosen as large as needed, so the caller's bound stays valid.
    void Optimieren(const std::vector<double>& rho, const std::vector<double>& u, int schritte);

    // The dual values y (one per row of A) and the relaxation's x (one per
    // column of A) of the current basis.
    std::vector<double> Y() const;
    std::vector<double> X() const;

private:
    double& T(int r, int j) { return tab_[static_cast<size_t>(r) * breite_ + static_cast<size_t>(j)]; }
    double T(int r, int j) const { return tab_[static_cast<size_t>(r) * breite_ + static_cast<size_t>(j)]; }
    void Schwenken(int r, int j);

    int m_;  // rows of A (the dual's y)
    int n_;  // columns of A (the tableau's rows)
    size_t breite_;           // y, z, slacks, right-hand side
    std::vector<double> tab_;
    std::vector<int> basis_;  // per tableau row, its basic column
    std::vector<double> ziel_;
    std::vector<double> reduziert_;
    std::vector<int> nichtNull_;  // columns of the pivot row that are not zero
};

}  // namespace q3d
