/*
 * Pins down the vector and matrix functions with small cases that can be worked out by hand.
 * Several of them fix conventions that a signature does not show: the sign of a difference or
 * cross product, the order of matrix factors, and which side of a threshold a value falls on.
 * Results are compared exactly where the arithmetic allows it, and within 1e-12 where roots, sines
 * or matrix products bring rounding. The cases are independent of one another and share just the
 * two helpers below.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "catalog/vektor.h"

using namespace q3d;

namespace {
void ErwartePunkt(const Punkt& ist, const Punkt& soll, double tol = 1e-12) {
    EXPECT_NEAR(ist.x, soll.x, tol);
    EXPECT_NEAR(ist.y, soll.y, tol);
    EXPECT_NEAR(ist.z, soll.z, tol);
}
void ErwarteEinheit(const Matrix& m, double tol = 1e-12) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(m(i, j), i == j ? 1.0 : 0.0, tol) << i << "," << j;
}
}  // namespace

// The threshold itself survives: 0.0001 stays, 0.00009 becomes 0, and the same holds for negative
// values.
TEST(Vektor, GlattCleansBelowThreshold) {
    EXPECT_EQ(Glatt(0.0001), 0.0001);
    EXPECT_EQ(Glatt(0.00009), 0.0);
    EXPECT_EQ(Glatt(-0.00009), 0.0);
    EXPECT_EQ(Glatt(-0.0001), -0.0001);
}

TEST(Vektor, DiffGlattIsFromAToBCleaned) {
    // In x, 1.00005 - 1 = 0.00005 is below the threshold of Glatt and becomes 0.
    EXPECT_EQ(DiffGlatt({1, 2, 3}, {1.00005, 5, 2}), (Punkt{0, 3, -1}));
    // Differenz is first minus second, 2 - 5 = -3 in y; VonBis has the opposite sign.
    EXPECT_EQ(Differenz({1, 2, 3}, {1, 5, 2}), (Punkt{0, -3, 1}));
    EXPECT_EQ(VonBis({1, 2, 3}, {1, 5, 2}), (Punkt{0, 3, -1}));
}

// The result is b × a: x and y give -z, where the usual order gives +z. Swapping the arguments
// turns a normal round.
TEST(Vektor, KreuzTakesSecondArgumentFirst) {
    EXPECT_EQ(Kreuz({1, 0, 0}, {0, 1, 0}), (Punkt{0, 0, -1}));
    EXPECT_EQ(Kreuz({0, 1, 0}, {1, 0, 0}), (Punkt{0, 0, 1}));
}

TEST(Vektor, NormiertAndCosWinkel) {
    // A zero vector comes back as zero, with no division by its length.
    EXPECT_EQ(Normiert({0, 0, 0}), (Punkt{0, 0, 0}));
    ErwartePunkt(Normiert({3, 0, 4}), {0.6, 0, 0.8});
    // The vectors are parallel, yet the result is 0 and not 1, because the first is too short to
    // have a usable direction.
    EXPECT_EQ(CosWinkel({0.00005, 0, 0}, {1, 0, 0}), 0.0);
    EXPECT_NEAR(CosWinkel({1, 1, 0}, {1, 0, 0}), std::sqrt(0.5), 1e-12);
}

TEST(Vektor, GleichAndVerschiedenTolerances) {
    struct Fall {
        double d;
        bool gleich;
        bool verschieden;
    };
    // Gleich and Verschieden are not opposites: at 0.0031 and 0.02 both are false.
    for (const Fall& f : {Fall{0.003, true, false}, Fall{0.0031, false, false}, Fall{0.02, false, false},
                          Fall{0.021, false, true}}) {
        for (int achse = 0; achse < 3; ++achse) {
            Punkt a{10, 20, 30};
            Punkt b = a;
            (achse == 0 ? b.x : achse == 1 ? b.y : b.z) += f.d;
            EXPECT_EQ(Gleich(a, b), f.gleich) << f.d << " axis " << achse;
            EXPECT_EQ(Verschieden(a, b), f.verschieden) << f.d << " axis " << achse;
        }
    }
}

TEST(Vektor, DrehmatrixIsRightHanded) {
    // The arguments are axis, sine and cosine, so (2, 1, 0) is a quarter turn about y.
    const Matrix y90 = Drehmatrix(2, 1, 0);
    ErwartePunkt(Trafo(y90, {1, 0, 0}), {0, 0, -1});
    ErwartePunkt(Trafo(y90, {0, 0, 1}), {1, 0, 0});
    ErwartePunkt(Trafo(Drehmatrix(1, 1, 0), {0, 1, 0}), {0, 0, 1});
    ErwartePunkt(Trafo(Drehmatrix(3, 1, 0), {1, 0, 0}), {0, 1, 0});
}

// A singular matrix yields the identity without any error signal, so a caller cannot tell it from
// a real inverse.
TEST(Vektor, InverseOfSingularIsIdentity) {
    Matrix m = Einheit;
    for (int j = 0; j < 4; ++j) m(2, j) = 0;
    EXPECT_EQ(Inverse(m), Einheit);
}

TEST(Vektor, InverseUndoesTranslationAndRotation) {
    const double w = 0.7;
    const Matrix m = MatMal(Verschiebung({10, -4, 2.5}), Drehmatrix(1, std::sin(w), std::cos(w)));
    ErwarteEinheit(MatMal(Inverse(m), m));
    ErwarteEinheit(MatMal(m, Inverse(m)));
}

TEST(Vektor, MatMalAppliesRightFactorFirst) {
    const Matrix t = Verschiebung({1, 0, 0});
    const Matrix d = Drehmatrix(3, 1, 0);  // x -> y
    // Turned first, (1,0,0) becomes (0,1,0), then moves to (1,1,0). The other order moves to
    // (2,0,0) and turns to (0,2,0).
    ErwartePunkt(Trafo(MatMal(t, d), {1, 0, 0}), {1, 1, 0});
    ErwartePunkt(Trafo(MatMal(d, t), {1, 0, 0}), {0, 2, 0});
}

TEST(Vektor, TrafoListeInPlaceTransformsEachPointOnce) {
    Ep l = {{0, 0, 0}, {1, 2, 3}, {-1, 0, 5}};
    // Source and target are the same list.
    TrafoListe(l, Verschiebung({1, 1, 1}), l);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0], (Punkt{1, 1, 1}));
    EXPECT_EQ(l[1], (Punkt{2, 3, 4}));
    EXPECT_EQ(l[2], (Punkt{0, 1, 6}));
}

TEST(Vektor, SpatAndDet3AreTheDeterminant) {
    EXPECT_EQ(Spat({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 1.0);
    EXPECT_EQ(Spat({0, 1, 0}, {1, 0, 0}, {0, 0, 1}), -1.0);
    // Expanded along the first row: 2 * (3*4 - 0*1) = 24.
    EXPECT_EQ(Det3({2, 0, 0, 0, 3, 0, 1, 1, 4}), 24.0);
    // 2*4 + 3*5 = 23; the z of 99 is ignored.
    EXPECT_EQ(Skalar2D({2, 3, 99}, {4, 5}), 23.0);
    const auto n = Kantennormale({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(n[0], 0.0);
    EXPECT_EQ(n[1], 1.0);
}

// Ties go to the even neighbour, so 2.5 gives 2, where std::round would give 3.
TEST(Vektor, RoundingHalvesToEven) {
    EXPECT_EQ(RundeGerade(2.5), 2.0);
    EXPECT_EQ(RundeGerade(3.5), 4.0);
    EXPECT_EQ(RundeGerade(-2.5), -2.0);
    EXPECT_EQ(RundeGeradeInt(0.5), 0);
    EXPECT_EQ(RundeGeradeInt(1.5), 2);
    EXPECT_EQ(Wahl(true, 1, 2), 1);
    EXPECT_EQ(Wahl<std::string>(false, "a", "b"), "b");
}
