// Points, vectors and 4x4 matrices. Several operations clean tiny results to
// exactly zero (threshold 0.0001) so that the callers' tests against zero are
// stable; points are compared with the tolerances 0.003 and 0.02.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace q3d {

struct Punkt {
    double x = 0;
    double y = 0;
    double z = 0;
    friend bool operator==(const Punkt&, const Punkt&) = default;
};

using Ep = std::vector<Punkt>;
using Ex = std::vector<int>;
using Ef = std::vector<double>;

using Vek4 = std::array<double, 4>;

// Row-major: element (i, j) is row i, column j; points are column vectors.
struct Matrix {
    std::array<double, 16> m{};
    double& operator()(int i, int j) { return m[static_cast<size_t>(i * 4 + j)]; }
    double operator()(int i, int j) const { return m[static_cast<size_t>(i * 4 + j)]; }
    friend bool operator==(const Matrix&, const Matrix&) = default;
};

inline constexpr double GlattSchwelle = 0.0001;

Matrix EinheitMatrix();
inline const Matrix Einheit = EinheitMatrix();
inline constexpr Punkt Nullvektor{0, 0, 0};

double Glatt(double x);
Punkt VonBis(const Punkt& a, const Punkt& b);
Punkt DiffGlatt(const Punkt& a, const Punkt& b);
Punkt Differenz(const Punkt& a, const Punkt& b);
Punkt Summe(const Punkt& a, const Punkt& b);
Punkt Skaliert(const Punkt& a, double s);
double Skalar(const Punkt& a, const Punkt& b);
double SkalarGlatt(const Punkt& a, const Punkt& b);
double Skalar2D(const Punkt& p, const std::array<double, 2>& n);
// b x a, each component cleaned: note that the second argument comes first.
Punkt Kreuz(const Punkt& a, const Punkt& b);
double Laenge(const Punkt& a);
Punkt Normiert(const Punkt& a);
double CosWinkel(const Punkt& a, const Punkt& b);
std::array<double, 2> Kantennormale(const Punkt& a, const Punkt& b);
double Spat(const Punkt& a, const Punkt& b, const Punkt& c);
double Det3(const std::array<double, 9>& m);
bool Gleich(const Punkt& a, const Punkt& b);
bool Verschieden(const Punkt& a, const Punkt& b);
Vek4 Homogen(const Punkt& p);
Punkt Kartesisch(const Vek4& v);
Vek4 MatVek(const Matrix& M, const Vek4& v);
Matrix MatMal(const Matrix& A, const Matrix& B);
Punkt Trafo(const Matrix& M, const Punkt& p);
void TrafoListe(const Ep& src, const Matrix& M, Ep& dst);
Matrix Inverse(const Matrix& M);
Matrix Drehmatrix(int achse, double s, double c);
// Translation by d (unit matrix with d in the last column).
Matrix Verschiebung(const Punkt& d);

template <typename T>
T Wahl(bool flag, const T& a, const T& b) {
    return flag ? a : b;
}

// round() with exact halves to the even neighbour, as image points and
// placed coordinates are rounded throughout the program.
double RundeGerade(double x);
int RundeGeradeInt(double x);

}  // namespace q3d
