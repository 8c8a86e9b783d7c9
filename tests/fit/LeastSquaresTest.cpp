// The least-squares engine: exact cases, certified reference sets, the fixed constant, R² and refusals.
#include "fit/LeastSquares.h"

#include "ReferenceSets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// The result of one engine call: success flag, coefficients C0..Cm and R².
struct Fit {
    bool ok = false;
    std::vector<double> c;
    double r2 = 12345; // untouched marker
};

Fit fitFree(const std::vector<double> &x, const std::vector<double> &y, int m) {
    Fit f;
    // Room for C0..Cm, m + 1 coefficients.
    f.c.assign(m + 1, 0.0);
    f.ok = fitPolynomialFree(static_cast<int>(x.size()), m, x.data(), y.data(), f.c.data(), f.r2);
    return f;
}

Fit fitFixed(const std::vector<double> &x, const std::vector<double> &y, int m, double c) {
    Fit f;
    f.c.assign(m + 1, 0.0);
    f.ok = fitPolynomialFixedConstant(static_cast<int>(x.size()), m, x.data(), y.data(), c, f.c.data(), f.r2);
    return f;
}

} // namespace

TEST(LeastSquares, OrderZeroIsTheMean) {
    // The mean of 2, 4, 5, 9 is 5; the residual equals the total spread, so R² is 0.
    Fit f = fitFree({1, 2, 3, 4}, {2, 4, 5, 9}, 0);
    ASSERT_TRUE(f.ok);
    EXPECT_DOUBLE_EQ(f.c[0], 5.0);
    EXPECT_DOUBLE_EQ(f.r2, 0.0);
}

TEST(LeastSquares, OrderPlusOnePointsAreInterpolated) {
    // Four points with distinct x and order 3 give exactly one interpolating cubic.
    const std::vector<double> x = {-1, 0.5, 2, 3}, y = {4, -1, 7, 2};
    Fit f = fitFree(x, y, 3);
    ASSERT_TRUE(f.ok);
    for (size_t j = 0; j < x.size(); ++j) {
        const double fitted = f.c[0] + f.c[1] * x[j] + f.c[2] * x[j] * x[j] + f.c[3] * x[j] * x[j] * x[j];
        EXPECT_NEAR(fitted, y[j], 1e-9);
    }
    EXPECT_NEAR(f.r2, 1.0, 1e-12);
}

TEST(LeastSquares, RecoversAQuadraticFromNoisyFreeData) {
    std::vector<double> x, y;
    for (int j = 0; j <= 10; ++j) {
        x.push_back(j * 0.1);
        // Alternating noise of ±0.01 around 1 - 2x + 3x².
        y.push_back(1 - 2 * x.back() + 3 * x.back() * x.back() + (j % 2 ? 0.01 : -0.01));
    }
    Fit f = fitFree(x, y, 2);
    ASSERT_TRUE(f.ok);
    EXPECT_NEAR(f.c[0], 1, 0.02);
    EXPECT_NEAR(f.c[1], -2, 0.05);
    EXPECT_NEAR(f.c[2], 3, 0.05);
    EXPECT_GT(f.r2, 0.99);
    // The noise keeps R² below 1.
    EXPECT_LT(f.r2, 1.0);
}

TEST(LeastSquares, AllYEqualFitsTheConstantWithRSquaredMinusOne) {
    // 0.1 has no exact binary mean: the sum of squares about the mean is rounding, not 0.
    for (double common : {3.0, 0.1}) {
        Fit f = fitFree({0.1, 0.2, 0.4, 0.7, 0.9, 1}, std::vector<double>(6, common), 2);
        ASSERT_TRUE(f.ok) << common;
        EXPECT_NEAR(f.c[0], common, 1e-12) << common;
        EXPECT_NEAR(f.c[1], 0, 1e-10) << common;
        EXPECT_NEAR(f.c[2], 0, 1e-10) << common;
        // Exactly -1, not a value near it, even when rounding leaves a tiny sum of squares.
        EXPECT_EQ(f.r2, -1) << common;
    }
}

TEST(LeastSquares, FixedConstantIsExactAndTheRestMinimiseTheResidual) {
    const std::vector<double> x = {0.5, 1, 1.5, 2, 3};
    std::vector<double> y;
    for (double v : x)
        y.push_back(0.3 + 2 * v - 0.5 * v * v);
    Fit exact = fitFixed(x, y, 2, 0.3);
    ASSERT_TRUE(exact.ok);
    // The held constant is returned exactly as given, not recomputed.
    EXPECT_EQ(exact.c[0], 0.3);
    EXPECT_NEAR(exact.c[1], 2, 1e-10);
    EXPECT_NEAR(exact.c[2], -0.5, 1e-10);
    EXPECT_NEAR(exact.r2, 1, 1e-12);

    // Order 1 through a constant c that is not the best one: C1 = sum x(y - c) / sum x^2.
    const double c = 1.0;
    Fit held = fitFixed(x, y, 1, c);
    ASSERT_TRUE(held.ok);
    double sxy = 0, sxx = 0;
    for (size_t j = 0; j < x.size(); ++j) {
        sxy += x[j] * (y[j] - c);
        sxx += x[j] * x[j];
    }
    EXPECT_EQ(held.c[0], c);
    EXPECT_NEAR(held.c[1], sxy / sxx, 1e-12);
}

TEST(LeastSquares, FixedConstantOfOrderZeroIsTheConstant) {
    Fit f = fitFixed({1, 2}, {5, 7}, 0, 2.5);
    ASSERT_TRUE(f.ok);
    EXPECT_EQ(f.c[0], 2.5);
    // Residuals are 5 - 2.5 and 7 - 2.5; the mean is 6 and the total sum of squares 2, so R² = 1 -
    // (6.25 + 20.25) / 2.
    EXPECT_DOUBLE_EQ(f.r2, 1 - (2.5 * 2.5 + 4.5 * 4.5) / 2);
}

TEST(LeastSquares, UndeterminedOrNonFiniteFitsFailAndLeaveRSquared) {
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char *what;
        std::vector<double> x, y;
        int m;
        bool fixed;
    } cases[] = {
        {"all x equal", {0.3, 0.3, 0.3, 0.3}, {1, 2, 3, 4}, 1, false},
        {"all x equal at 1", {1, 1, 1}, {1, 2, 3}, 2, false},
        {"fewer distinct x than terms", {0.1, 0.2, 0.2, 0.1, 0.3}, {1, 2, 3, 4, 5}, 3, false},
        {"fixed constant, one non-zero x for two terms", {0, 0.4, 0.4, 0}, {1, 2, 3, 4}, 2, true},
        {"C2 below the double range", {1e200, 2e200, 3e200}, {1, 2, 4}, 2, false},
        {"C2 beyond the double range", {1e-300, 2e-300, 3e-300}, {1, 2, 4}, 2, false},
        {"three x within 2e-8 of each other", {0, 1e-8, 2e-8, 1}, {1, 2, 3, 4}, 3, false},
        {"x one rounding step apart", {1, 1 + 2.3e-16, 1 + 4.5e-16, 1 + 6.7e-16}, {1, 2, 3, 4}, 3, false},
        {"two x one rounding step apart", {1, 1 + 2.3e-16, 2}, {1, 2, 3}, 2, false},
        {"fixed constant, two non-zero x within 1e-14", {0, 0.5, 0.5 + 1e-14}, {1, 2, 3}, 2, true},
        {"NaN x", {0.1, nan, 0.3}, {1, 2, 3}, 1, false},
        {"infinite y", {0.1, 0.2, 0.3}, {1, inf, 3}, 1, false},
        {"NaN y with fixed constant", {0.1, 0.2, 0.3}, {1, nan, 3}, 1, true},
        {"negative order", {0.1, 0.2}, {1, 2}, -1, false},
        {"no points", {}, {}, 1, false},
        {"order above the limit", {0.1, 0.2}, {1, 2}, maxEngineOrder + 1, false},
    };
    for (const Case &c : cases) {
        // max(m, 0) keeps the negative-order case from requesting a zero or negative size.
        std::vector<double> coefficients(std::max(c.m, 0) + 1);
        double r2 = 12345;
        const int n = static_cast<int>(c.x.size());
        const bool ok =
            c.fixed ? fitPolynomialFixedConstant(n, c.m, c.x.data(), c.y.data(), 0.5, coefficients.data(), r2)
                    : fitPolynomialFree(n, c.m, c.x.data(), c.y.data(), coefficients.data(), r2);
        EXPECT_FALSE(ok) << c.what;
        // A refused fit must leave R² at its marker value.
        EXPECT_EQ(r2, 12345) << c.what;
    }
}

TEST(LeastSquares, HighOrdersOnTheirMinimumPointsStayFiniteAndHonest) {
    // Each order gets exactly m + 1 points spaced 0.1 apart, the tightest case the engine must
    // still solve.
    for (int m = 1; m <= 15; ++m) {
        std::vector<double> x, y;
        for (int j = 0; j <= m; ++j) {
            x.push_back(j * 0.1);
            y.push_back(std::sin(j));
        }
        Fit f = fitFree(x, y, m);
        ASSERT_TRUE(f.ok) << m;
        for (double c : f.c)
            EXPECT_TRUE(std::isfinite(c)) << m;
        EXPECT_TRUE(std::isfinite(f.r2));
        EXPECT_LE(f.r2, 1.0);
        // With as many points as terms the fit interpolates, so R² must stay close to 1 at every
        // order.
        EXPECT_GT(f.r2, 0.999) << m;
    }
}

TEST(LeastSquares, ReachesTheCertifiedDigitsOfTheReferenceSets) {
    for (const ReferenceCase &c : referenceCases) {
        const ReferenceSet set = readReferenceSet(c.file);
        ASSERT_EQ(static_cast<int>(set.certified.size()), set.order + 1) << c.file;
        // More points than terms, so the fit is a true least-squares problem and R² is meaningful.
        ASSERT_GT(static_cast<int>(set.x.size()), set.order + 1) << c.file;
        const Fit free = fitFree(set.x, set.y, set.order);
        ASSERT_TRUE(free.ok) << c.file;
        for (int k = 0; k <= set.order; ++k)
            EXPECT_GE(correctDigits(free.c[k], set.certified[k]), c.freeDigits) << c.file << " C" << k;
        // R² must reach 13 correct digits on every set, held or free.
        EXPECT_GE(correctDigits(free.r2, set.rSquared), 13) << c.file;
        if (c.fixedDigits == 0)
            continue;
        const Fit held = fitFixed(set.x, set.y, set.order, set.certified[0]);
        ASSERT_TRUE(held.ok) << c.file;
        // The held constant must come back unchanged.
        EXPECT_EQ(held.c[0], set.certified[0]) << c.file;
        for (int k = 1; k <= set.order; ++k)
            EXPECT_GE(correctDigits(held.c[k], set.certified[k]), c.fixedDigits) << c.file << " fixed C" << k;
        EXPECT_GE(correctDigits(held.r2, set.rSquared), 13) << c.file;
    }
}

TEST(LeastSquares, SolvesWideButDeterminedRanges) {
    // The line through (1e300, 3) and the middle of the two points near 0.
    Fit f = fitFree({1e-300, 1, 1e300}, {1, 2, 3}, 1);
    ASSERT_TRUE(f.ok);
    EXPECT_NEAR(f.c[0], 1.5, 1e-12);
    EXPECT_NEAR(f.c[1] * 1e300, 1.5, 1e-12);
    // The residuals are -0.5, 0.5 and 0, so SSR = 0.5; about the mean 2 the total is 2, so R² = 1
    // - 0.5 / 2 = 0.75.
    EXPECT_NEAR(f.r2, 0.75, 1e-12);
}
