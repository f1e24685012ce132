/*
 * Keeps one dense simplex tableau alive across calls, so that each solve starts from the basis the
 * last one left. The constructor sets up the slack basis; Optimieren prices it for the new rho and
 * u and lets Schwenken change it pivot by pivot. Y reads the right-hand sides and X the reduced
 * costs, so X means something only after Optimieren has run.
 */
#include "material/deckungsschranke.h"

#include <algorithm>

namespace q3d {

namespace {

constexpr double Eps = 1e-9;

}  // namespace

// Tableau columns: y_0 .. y_{m-1}, z_0 .. z_{n-1}, slack_0 .. slack_{n-1},
// right-hand side. Row k is the dual constraint of column k of A.
Deckungsschranke::Deckungsschranke(int zeilen, const std::vector<std::vector<std::pair<int, double>>>& spalten,
                                   const std::vector<double>& kosten)
    : m_(zeilen), n_(static_cast<int>(spalten.size())), breite_(static_cast<size_t>(zeilen + 2 * n_ + 1)) {
    tab_.assign(static_cast<size_t>(n_) * breite_, 0.0);
    basis_.resize(static_cast<size_t>(n_));
    for (int k = 0; k < n_; ++k) {
        for (const auto& [i, a] : spalten[static_cast<size_t>(k)]) T(k, i) = a;
        T(k, m_ + k) = -1;
        T(k, m_ + n_ + k) = 1;
        T(k, m_ + 2 * n_) = kosten[static_cast<size_t>(k)];
        // The slacks start as the basis with y = z = 0; their values are the costs, so this is
        // feasible only because no cost is negative.
        basis_[static_cast<size_t>(k)] = m_ + n_ + k;
    }
    ziel_.assign(breite_ - 1, 0.0);
    reduziert_.assign(breite_ - 1, 0.0);
}

void Deckungsschranke::Schwenken(int r, int j) {
    const int spalten = static_cast<int>(breite_);
    const double p = T(r, j);
    // Only the pivot row's nonzero entries change the other rows.
    nichtNull_.clear();
    for (int s = 0; s < spalten; ++s)
        if (T(r, s) != 0) {
            T(r, s) /= p;
            nichtNull_.push_back(s);
        }
    for (int k = 0; k < n_; ++k) {
        if (k == r) continue;
        const double f = T(k, j);
        if (f == 0) continue;
        for (int s : nichtNull_) T(k, s) -= f * T(r, s);
    }
    // The reduced costs follow the same elimination but have no right-hand side entry, hence the
    // test that leaves out the last column.
    const double f = reduziert_[static_cast<size_t>(j)];
    for (int s : nichtNull_)
        if (s + 1 < spalten) reduziert_[static_cast<size_t>(s)] -= f * T(r, s);
    basis_[static_cast<size_t>(r)] = j;
}

void Deckungsschranke::Optimieren(const std::vector<double>& rho, const std::vector<double>& u, int schritte) {
    const int spalten = static_cast<int>(breite_) - 1;
    for (int i = 0; i < m_; ++i) ziel_[static_cast<size_t>(i)] = rho[static_cast<size_t>(i)];
    // The slacks' entries stay zero from the constructor.
    for (int k = 0; k < n_; ++k) ziel_[static_cast<size_t>(m_ + k)] = -u[static_cast<size_t>(k)];
    for (int s = 0; s < spalten; ++s) {
        double d = ziel_[static_cast<size_t>(s)];
        // Priced from scratch because rho and u changed; this also drops rounding errors gathered
        // over earlier pivots.
        for (int k = 0; k < n_; ++k) d -= ziel_[static_cast<size_t>(basis_[static_cast<size_t>(k)])] * T(k, s);
        reduziert_[static_cast<size_t>(s)] = d;
    }
    for (int schritt = 0; schritt < schritte; ++schritt) {
        // Dantzig's rule; after many steps Bland's, which cannot cycle.
        const bool bland = schritt > schritte / 2;
        int j = -1;
        double best = Eps;
        for (int s = 0; s < spalten; ++s)
            if (reduziert_[static_cast<size_t>(s)] > best) {
                j = s;
                if (bland) break;
                best = reduziert_[static_cast<size_t>(s)];
            }
        if (j < 0) return;
        int r = -1;
        double quote = 0;
        for (int k = 0; k < n_; ++k) {
            const double a = T(k, j);
            if (a <= Eps) continue;
            const double q = T(k, spalten) / a;
            // The smallest quotient keeps every right-hand side non-negative; ties go to the
            // smaller basic column, as Bland's rule needs.
            if (r < 0 || q < quote - Eps || (q <= quote + Eps && basis_[static_cast<size_t>(k)] < basis_[static_cast<size_t>(r)]))
                r = k, quote = q;
        }
        if (r < 0) return;  // unbounded: the covering problem has no solution
        Schwenken(r, j);
    }
}

std::vector<double> Deckungsschranke::Y() const {
    std::vector<double> y(static_cast<size_t>(m_), 0.0);
    const int rhs = static_cast<int>(breite_) - 1;
    for (int k = 0; k < n_; ++k) {
        const int b = basis_[static_cast<size_t>(k)];
        // Non-basic y stay 0; the clamp removes small negatives from rounding.
        if (b < m_) y[static_cast<size_t>(b)] = std::max(0.0, T(k, rhs));
    }
    return y;
}

std::vector<double> Deckungsschranke::X() const {
    std::vector<double> x(static_cast<size_t>(n_));
    // With rho 3, u 4 and one column of value 2 and cost 5, the pivot on y leaves the slack's
    // reduced cost at -1.5, so x = 1.5 and y = 2.5. After an early stop an entry can be negative.
    for (int k = 0; k < n_; ++k) x[static_cast<size_t>(k)] = -reduziert_[static_cast<size_t>(m_ + n_ + k)];
    return x;
}

}  // namespace q3d
