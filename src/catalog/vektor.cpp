#include "catalog/vektor.h"

#include <cfenv>
#include <cmath>

namespace q3d {

Matrix EinheitMatrix() {
    Matrix e;
    for (int i = 0; i < 4; ++i) e(i, i) = 1;
    return e;
}

double Glatt(double x) { return std::abs(x) >= GlattSchwelle ? x : 0.0; }

Punkt VonBis(const Punkt& a, const Punkt& b) { return {b.x - a.x, b.y - a.y, b.z - a.z}; }

Punkt DiffGlatt(const Punkt& a, const Punkt& b) {
    return {Glatt(b.x - a.x), Glatt(b.y - a.y), Glatt(b.z - a.z)};
}

Punkt Differenz(const Punkt& a, const Punkt& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

Punkt Summe(const Punkt& a, const Punkt& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

Punkt Skaliert(const Punkt& a, double s) { return {a.x * s, a.y * s, a.z * s}; }

double Skalar(const Punkt& a, const Punkt& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

double SkalarGlatt(const Punkt& a, const Punkt& b) { return Glatt(Skalar(a, b)); }

double Skalar2D(const Punkt& p, const std::array<double, 2>& n) { return p.x * n[0] + p.y * n[1]; }

Punkt Kreuz(const Punkt& a, const Punkt& b) {
    return {Glatt(b.y * a.z - b.z * a.y), Glatt(b.z * a.x - b.x * a.z), Glatt(b.x * a.y - b.y * a.x)};
}

double Laenge(const Punkt& a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }

Punkt Normiert(const Punkt& a) {
    const double l = Laenge(a);
    if (l == 0) return Nullvektor;
    return {a.x / l, a.y / l, a.z / l};
}

double CosWinkel(const Punkt& a, const Punkt& b) {
    const double la = Laenge(a);
    const double lb = Laenge(b);
    if (la < GlattSchwelle || lb < GlattSchwelle) return 0;
    return SkalarGlatt(a, b) / (la * lb);
}

std::array<double, 2> Kantennormale(const Punkt& a, const Punkt& b) { return {a.y - b.y, b.x - a.x}; }

double Spat(const Punkt& a, const Punkt& b, const Punkt& c) {
    return a.x * b.y * c.z + a.y * b.z * c.x + a.z * b.x * c.y - c.x * b.y * a.z - c.y * b.z * a.x -
           c.z * b.x * a.y;
}

double Det3(const std::array<double, 9>& m) {
    return Spat({m[0], m[1], m[2]}, {m[3], m[4], m[5]}, {m[6], m[7], m[8]});
}

bool Gleich(const Punkt& a, const Punkt& b) {
    // The tolerance is compared with a little slack so that two points stored
    // 0.003 apart (as decimals) still count as the same point.
    constexpr double t = 0.003 + 1e-12;
    return std::abs(a.x - b.x) <= t && std::abs(a.y - b.y) <= t && std::abs(a.z - b.z) <= t;
}

bool Verschieden(const Punkt& a, const Punkt& b) {
    constexpr double t = 0.02 + 1e-12;
    return std::abs(a.x - b.x) > t || std::abs(a.y - b.y) > t || std::abs(a.z - b.z) > t;
}

Vek4 Homogen(const Punkt& p) { return {p.x, p.y, p.z, 1.0}; }

Punkt Kartesisch(const Vek4& v) { return {v[0], v[1], v[2]}; }

Vek4 MatVek(const Matrix& M, const Vek4& v) {
    Vek4 r{};
    for (int i = 0; i < 4; ++i)
        r[static_cast<size_t>(i)] = M(i, 0) * v[0] + M(i, 1) * v[1] + M(i, 2) * v[2] + M(i, 3) * v[3];
    return r;
}

Matrix MatMal(const Matrix& A, const Matrix& B) {
    Matrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double s = 0;
            for (int k = 0; k < 4; ++k) s += A(i, k) * B(k, j);
            r(i, j) = s;
        }
    return r;
}

Punkt Trafo(const Matrix& M, const Punkt& p) {
    return {M(0, 0) * p.x + M(0, 1) * p.y + M(0, 2) * p.z + M(0, 3),
            M(1, 0) * p.x + M(1, 1) * p.y + M(1, 2) * p.z + M(1, 3),
            M(2, 0) * p.x + M(2, 1) * p.y + M(2, 2) * p.z + M(2, 3)};
}

void TrafoListe(const Ep& src, const Matrix& M, Ep& dst) {
    // Each point is read before its own slot is written, so src and dst may
    // be the same list without a copy.
    dst.resize(src.size());
    for (size_t i = 0; i < src.size(); ++i) dst[i] = Trafo(M, src[i]);
}

namespace {
double Minor3(const Matrix& M, int zeile, int spalte) {
    std::array<double, 9> t{};
    size_t k = 0;
    for (int i = 0; i < 4; ++i) {
        if (i == zeile) continue;
        for (int j = 0; j < 4; ++j) {
            if (j == spalte) continue;
            t[k++] = M(i, j);
        }
    }
    return Det3(t);
}
}  // namespace

Matrix Inverse(const Matrix& M) {
    Matrix C;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) C(i, j) = (((i + j) % 2) ? -1.0 : 1.0) * Minor3(M, i, j);
    double D = 0;
    for (int j = 0; j < 4; ++j) D += M(0, j) * C(0, j);
    if (D == 0) return Einheit;
    Matrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r(i, j) = C(j, i) / D;
    return r;
}

Matrix Drehmatrix(int achse, double s, double c) {
    Matrix r = Einheit;
    switch (achse) {
        case 1:  // y' = c y - s z, z' = s y + c z
            r(1, 1) = c; r(1, 2) = -s; r(2, 1) = s; r(2, 2) = c;
            break;
        case 2:  // x' = c x + s z, z' = -s x + c z
            r(0, 0) = c; r(0, 2) = s; r(2, 0) = -s; r(2, 2) = c;
            break;
        case 3:  // x' = c x - s y, y' = s x + c y
            r(0, 0) = c; r(0, 1) = -s; r(1, 0) = s; r(1, 1) = c;
            break;
        default:
            break;
    }
    return r;
}

Matrix Verschiebung(const Punkt& d) {
    Matrix r = Einheit;
    r(0, 3) = d.x;
    r(1, 3) = d.y;
    r(2, 3) = d.z;
    return r;
}

double RundeGerade(double x) { return std::nearbyint(x); }  // default rounding mode: to even

int RundeGeradeInt(double x) {
    // Coordinates from a damaged file can lie anywhere; no pixel beyond a
    // billion is ever seen, and at this bound sums and differences of two
    // image points still fit an int.
    constexpr double grenze = 1 << 30;
    if (!(x > -grenze)) return -(1 << 30);  // NaN too
    if (!(x < grenze)) return 1 << 30;
    return static_cast<int>(std::nearbyint(x));
}

}  // namespace q3d
