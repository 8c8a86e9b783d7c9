// A whole fit run on plain data: accuracy, zones and overlap, the intercept, differences, curve, bad input.
#include "fit/FitDriver.h"

#include "ReferenceSets.h"
#include "fit/FitTransforms.h"
#include "fit/PointPalette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace {

// Points (x, f(x)) for x = first, first + step, ...
FitInput pointsOf(int fitType, int n, double first, double step, double (*f)(double)) {
    // Every other field keeps its default, so each test sets only what it exercises.
    FitInput in;
    in.fitType = fitType;
    for (int i = 0; i < n; ++i) {
        in.cellX.push_back(first + i * step);
        in.cellY.push_back(f(in.cellX.back()));
    }
    // Order 1 for each of six equations; tests that need other orders replace this list.
    in.fitOrders = {1, 1, 1, 1, 1, 1};
    // The canvas width sets the number of curve points; the curve test shows a width of 30 giving
    // 10 points.
    in.plotCanvasWidth = 300;
    return in;
}

// Every coefficient is an exact binary fraction, so the expected values below carry no
// representation error of their own.
double quintic(double x) {
    return 3 - 1.5 * x + 0.25 * x * x - 0.125 * x * x * x + 0.0078125 * x * x * x * x -
           0.00048828125 * x * x * x * x * x;
}
double line(double x) {
    return 2 * x + 1;
}
double parabola(double x) {
    return x * x - 4;
}

} // namespace

TEST(FitDriver, RecoversAQuinticToSixSignificantDigits) {
    // 21 points at x = 0..20 for an order-5 fit: the system is overdetermined, yet exact data must
    // still give R² of 1.
    FitInput in = pointsOf(XvsY, 21, 0, 1, quintic);
    in.fitOrders = {5};
    const FitOutput out = runFit(in);
    ASSERT_EQ(out.status, FitStatus::Ok);
    ASSERT_TRUE(out.zones[0].fitted);
    const double expected[] = {3, -1.5, 0.25, -0.125, 0.0078125, -0.00048828125};
    for (int k = 0; k <= 5; ++k)
        EXPECT_NEAR(out.zones[0].coefficients[k], expected[k], 1e-6 * std::fabs(expected[k])) << "C" << k;
    EXPECT_NEAR(out.zones[0].rSquared, 1, 1e-9);
}

// The engine sees the points' own x, so the equations keep the digits the engine reaches.
TEST(FitDriver, ReachesTheCertifiedDigitsOfTheReferenceSets) {
    for (const ReferenceCase &c : referenceCases) {
        const ReferenceSet set = readReferenceSet(c.file);
        ASSERT_EQ(static_cast<int>(set.certified.size()), set.order + 1) << c.file;
        FitInput in;
        in.cellX = set.x;
        in.cellY = set.y;
        in.fitOrders = {set.order};
        in.plotCanvasWidth = 300;
        // Each set runs free, then with C0 held at its certified value; sets whose case lists
        // fixedDigits 0 skip the held pass.
        for (bool held : {false, true}) {
            if (held && c.fixedDigits == 0)
                continue;
            in.setIntercept = held;
            // Set on the free pass too, where setIntercept false means the value is expected to be
            // ignored.
            in.intercept = set.certified[0];
            const FitOutput out = runFit(in);
            ASSERT_EQ(out.status, FitStatus::Ok) << c.file;
            const ZoneFit &zone = out.zones[0];
            ASSERT_TRUE(zone.fitted) << c.file;
            EXPECT_EQ(zone.interceptFixed, held) << c.file;
            // A held C0 is the certified value itself, so only C1..Cn are scored on that pass.
            for (int k = held ? 1 : 0; k <= set.order; ++k)
                EXPECT_GE(correctDigits(zone.coefficients[k], set.certified[k]),
                          held ? c.fixedDigits : c.freeDigits)
                    << c.file << (held ? " fixed C" : " C") << k;
        }
    }
}

TEST(FitDriver, AZoneNeedsOrderPlusOnePoints) {
    // Two equations of order 2, no overlap, the limit at 6.5: zone 1 holds 7, 8, 9.
    FitInput in = pointsOf(XvsY, 9, 1, 1, parabola);
    in.equationCount = 2;
    in.fitOrders = {2, 2};
    in.shownLimits = {6.5};
    FitOutput out = runFit(in);
    ASSERT_EQ(out.status, FitStatus::Ok);
    // Points x = 7, 8, 9 lie above 6.5, so zone 1 owns exactly order + 1 = 3 and can still fit; y
    // = x² - 4 gives C0 = -4.
    EXPECT_EQ(out.zones[1].ownPoints, 3);
    EXPECT_TRUE(out.zones[0].fitted);
    EXPECT_TRUE(out.zones[1].fitted);
    EXPECT_NEAR(out.zones[1].coefficients[0], -4, 1e-9);

    in.shownLimits = {7.5}; // zone 1 now holds 8 and 9 only
    out = runFit(in);
    ASSERT_EQ(out.status, FitStatus::BadBoundaries);
    EXPECT_EQ(out.badBoundaries.equation, 1);
    EXPECT_EQ(out.badBoundaries.lower, 7.5);
    // The reported upper bound is the top limit, the largest x (9) times 1.0000006.
    EXPECT_EQ(out.badBoundaries.upper, 9 * 1.0000006);
    EXPECT_EQ(out.badBoundaries.order, 2);
    EXPECT_EQ(out.badBoundaries.overlap, 0);

    in.overlap = 1; // the overlap point from zone 0 makes up for it
    out = runFit(in);
    ASSERT_EQ(out.status, FitStatus::Ok);
    // Zone 1 borrows x = 7 from zone 0 to reach 3 points; zone 0 keeps its 7 own points (1..7
    // below 7.5) plus x = 8, so 8.
    EXPECT_EQ(out.zones[1].fittedPoints, 3);
    EXPECT_EQ(out.zones[0].fittedPoints, 8);
}

TEST(FitDriver, OneEquationIgnoresTheOverlap) {
    FitInput in = pointsOf(XvsY, 5, 1, 1, line);
    in.overlap = 10;
    const FitOutput out = runFit(in);
    ASSERT_EQ(out.status, FitStatus::Ok);
    // Overlap 10 would borrow from neighbours, but a single zone has none, so exactly the 5 points
    // are fitted.
    EXPECT_EQ(out.zones[0].fittedPoints, 5);
    // With one equation the limits are just the lower and upper bounds: xMin 1 times 0.999999 and
    // xMax 5 times 1.0000006.
    EXPECT_EQ(out.limits, (std::vector<double>{0.999999, 5 * 1.0000006}));
    // A mismatch compares a zone with the next one, and the only zone has no next.
    EXPECT_FALSE(out.zones[0].hasMismatch);
}

TEST(FitDriver, NegativeXMinCountsTheSmallestPointInZoneZero) {
    // x = -10, -5, 0, 5, 10 with a limit at 1: three points below it, two above.
    FitInput in = pointsOf(XvsY, 5, -10, 5, line);
    in.equationCount = 2;
    in.shownLimits = {1};
    const FitOutput out = runFit(in);
    ASSERT_EQ(out.status, FitStatus::Ok);
    // A lower bound of xMin times 0.999999, as in the one-equation test, would be -9.99999 and lie
    // above -10; the smallest point must still count in zone 0.
    EXPECT_EQ(out.pointZones, (std::vector<int>{0, 0, 0, 1, 1}));
    EXPECT_EQ(out.rows[0].zone, 0);
    // Row 0 is x = -10 on y = 2x + 1, so its fitted value is -19.
    EXPECT_NEAR(out.rows[0].fitted, -19, 1e-9);
}

TEST(FitDriver, HoldsTheInterceptOnlyWhereItApplies) {
    FitInput in = pointsOf(XvsY, 6, 1, 1, line);
    in.setIntercept = true;
    in.intercept = 0.75;
    FitOutput out = runFit(in);
    ASSERT_EQ(out.status, FitStatus::Ok);
    EXPECT_TRUE(out.zones[0].interceptFixed);
    // A held intercept is stored as given, so the comparison is exact rather than within a
    // tolerance.
    EXPECT_EQ(out.zones[0].coefficients[0], 0.75);

    // For ln(x) vs y the intercept is not held; the test expects a free fit whose C0 differs from
    // 0.75.
    in.fitType = LnXvsY;
    out = runFit(in);
    ASSERT_EQ(out.status, FitStatus::Ok);
    EXPECT_FALSE(out.zones[0].interceptFixed);
    EXPECT_NE(out.zones[0].coefficients[0], 0.75);

    in.intercept.reset(); // an empty field matters only where the intercept is used
    EXPECT_EQ(runFit(in).status, FitStatus::Ok);
    in.fitType = XvsY;
    // Back on x vs y the empty intercept is needed, so the run stops with IllegalIntercept.
    EXPECT_EQ(runFit(in).status, FitStatus::IllegalIntercept);
}

TEST(FitDriver, HoldsTheInterceptInTheZonesThatContainZero) {
    // x = -4..3 with ln y = 0.5x + 1 exactly; the limits put x = -4..-2 in zone 0, -1..1 in zone 1
    // and 2..3 in zone 2.
    FitInput in = pointsOf(XvsLnY, 8, -4, 1, [](double x) { return std::exp(0.5 * x + 1); });
    in.equationCount = 3;
    in.shownLimits = {-1.5, 1.5};
    in.setIntercept = true;
    in.intercept = 2;
    const FitOutput out = runFit(in);
    ASSERT_EQ(out.status, FitStatus::Ok);
    // Only zone 1, between -1.5 and 1.5, contains x = 0, so only it holds C0; zones 0 and 2 fit
    // freely.
    EXPECT_FALSE(out.zones[0].interceptFixed);
    EXPECT_TRUE(out.zones[1].interceptFixed);
    EXPECT_FALSE(out.zones[2].interceptFixed);
    EXPECT_EQ(out.zones[1].coefficients[0], 2); // ln(y) at x = 0
    // Zone 0 fits the exact line freely and recovers C0 = 1, not the held 2.
    EXPECT_NEAR(out.zones[0].coefficients[0], 1, 1e-9);
}

TEST(FitDriver, DifferencesSkipAZeroY) {
    FitInput in = pointsOf(XvsY, 6, 1, 1, line);
    // Row 2 has y = 0 and the last y (14) leaves the line, so the fit is inexact and the
    // differences are not zero.
    in.cellY = {3, 5, 0, 9, 11, 14};
    const FitOutput out = runFit(in);
    ASSERT_EQ(out.status, FitStatus::Ok);
    ASSERT_EQ(out.rows.size(), 6u);
    EXPECT_TRUE(out.rows[2].hasFit);
    // The difference divides by y, so a zero y still gets a fitted value but no difference.
    EXPECT_FALSE(out.rows[2].hasDifference);
    double largest = 0;
    for (const RowFit &row : out.rows) {
        if (row.y == 0)
            continue;
        ASSERT_TRUE(row.hasDifference);
        EXPECT_DOUBLE_EQ(row.difference, (row.y - row.fitted) * 100 / row.y);
        if (std::fabs(row.difference) > std::fabs(largest))
            largest = row.difference;
    }
    // maxDifference keeps the sign of the difference with the largest magnitude, as this loop
    // does.
    EXPECT_EQ(out.zones[0].maxDifference, largest);
    EXPECT_GT(std::fabs(largest), 0);
}

TEST(FitDriver, DifferencesOfTheLnYTypesAreTakenOnY) {
    FitInput in = pointsOf(LnXvsLnY, 5, 1, 1, [](double x) { return 3 * x * x; });
    in.cellY[4] = 80; // 3 * 25 = 75 would be exact
    // yScale multiplies y before the transform, so row 4 reads 80 * 2 = 160.
    in.yScale = 2;
    const FitOutput out = runFit(in);
    ASSERT_EQ(out.status, FitStatus::Ok);
    EXPECT_TRUE(out.converted);
    const RowFit &row = out.rows[4];
    // row.t holds the transformed x, here ln 5.
    EXPECT_DOUBLE_EQ(row.t, std::log(5.0));
    EXPECT_DOUBLE_EQ(row.y, 160);
    // The fitted value comes back on y, not on ln y: the other points lie on 6x², which gives 150
    // at x = 5, and the raised point pulls the fit toward 160.
    EXPECT_GT(row.fitted, 140);
    EXPECT_LT(row.fitted, 160);
    EXPECT_DOUBLE_EQ(row.difference, (160 - row.fitted) * 100 / 160);
}

TEST(FitDriver, MismatchComparesNeighboursAtTheirLimit) {
    FitInput in = pointsOf(XvsY, 8, 1, 1, line);
    in.cellY = {1, 2, 3, 4, 10, 12, 14, 16}; // y = x, then y = 2x
    in.equationCount = 2;
    in.shownLimits = {4.5};
    const FitOutput out = runFit(in);
    ASSERT_EQ(out.status, FitStatus::Ok);
    ASSERT_TRUE(out.zones[0].hasMismatch);
    // At the limit 4.5 zone 0 (y = x) gives 4.5 and zone 1 (y = 2x) gives 9, so the mismatch is
    // (4.5 - 9) * 100 / 4.5 = -100.
    EXPECT_NEAR(out.zones[0].mismatch, (4.5 - 9) * 100 / 4.5, 1e-9);
    // The last zone has no neighbour above it to compare with.
    EXPECT_FALSE(out.zones[1].hasMismatch);
    EXPECT_EQ(out.referenceZone, 0); // the smallest y is in zone 0
    // Points are coloured by zone: point 0 takes zone 0's palette colour and point 7 takes zone
    // 1's.
    EXPECT_EQ(out.points.colours[0], pointPaletteColour(0));
    EXPECT_EQ(out.points.colours[7], pointPaletteColour(1));
}

TEST(FitDriver, TheReferenceZoneCollectedTheSmallestY) {
    FitInput in = pointsOf(XvsY, 8, 1, 1, line);
    in.cellY = {5, 6, 7, 8, 4, 3, -2, 1};
    in.equationCount = 2;
    in.shownLimits = {4.5};
    // The smallest y, -2, is at x = 7, above the limit 4.5, so zone 1 is the reference.
    EXPECT_EQ(runFit(in).referenceZone, 1);
    in.cellY.assign(8, 3); // all equal and not negative: no point qualifies
    // With no qualifying point the reference falls back to zone 0.
    EXPECT_EQ(runFit(in).referenceZone, 0);
}

TEST(FitDriver, TheCurveRunsFromXMinToXMaxOnTheFittedEquations) {
    // x = -3, -1, 1, 3 on y = x² - 4, fitted at order 2 so the curve must reproduce the parabola.
    FitInput in = pointsOf(XvsY, 4, -3, 2, parabola);
    in.fitOrders = {2};
    in.plotCanvasWidth = 30; // 10 curve points
    const FitOutput out = runFit(in);
    ASSERT_EQ(out.status, FitStatus::Ok);
    ASSERT_EQ(out.curve.x.size(), 10u);
    // The first curve x is xMin itself; the last is reached by stepping, so it is compared within
    // rounding.
    EXPECT_EQ(out.curve.x.front(), -3);
    EXPECT_DOUBLE_EQ(out.curve.x.back(), 3);
    for (size_t j = 0; j < out.curve.x.size(); ++j)
        EXPECT_NEAR(out.curve.y[j], parabola(out.curve.x[j]), 1e-9);
    // The parabola falls and then rises over the range, so both slope directions are seen.
    EXPECT_TRUE(out.positiveSlope);
    EXPECT_TRUE(out.negativeSlope);
    EXPECT_NEAR(out.yMin, 1.0 / 9 - 4, 1e-9); // the curve point at -1/3 comes closer to the vertex
    // yMax 5 is the value at both ends, x = ±3.
    EXPECT_EQ(out.yMax, 5);
    in.plotCanvasWidth = 3; // never fewer curve points than data points
    EXPECT_EQ(runFit(in).curve.x.size(), 4u);
}

TEST(FitDriver, AnUnfittableZoneIsMarkedAndTheRunGoesOn) {
    // All x equal: the order-1 fit is not determined.
    FitInput in = pointsOf(XvsY, 4, 0.3, 0, line);
    in.cellY = {1, 2, 3, 4};
    FitOutput out = runFit(in);
    ASSERT_EQ(out.status, FitStatus::Ok);
    EXPECT_FALSE(out.zones[0].fitted);
    for (const RowFit &row : out.rows)
        EXPECT_FALSE(row.hasFit || row.hasDifference);
    // Where no equation is fitted, the curve's y values fall back to 0.
    for (double y : out.curve.y)
        EXPECT_EQ(y, 0);
    EXPECT_FALSE(out.positiveSlope || out.negativeSlope);

    // All y equal: fitted, R² -1.
    in = pointsOf(XvsY, 4, 1, 1, [](double) { return 7.0; });
    out = runFit(in);
    ASSERT_TRUE(out.zones[0].fitted);
    // -1 is the value reported when all y are equal and the total sum of squares is zero.
    EXPECT_EQ(out.zones[0].rSquared, -1);
    EXPECT_NEAR(out.zones[0].coefficients[0], 7, 1e-12);
}

TEST(FitDriver, ExtremeInputNeverReportsANonFiniteSuccess) {
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char *what;
        int type, order;
        std::vector<double> x, y;
    } cases[] = {
        {"order 15 on 16 points",
         XvsY,
         15,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
         {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3}},
        {"x from 1e-300 to 1e300, order 1", XvsY, 1, {1e-300, 1, 1e300}, {1, 2, 3}},
        {"x from 1e-300 to 1e300, order 2", XvsY, 2, {1e-300, 1, 1e300}, {1, 2, 3}},
        {"1/x of tiny x", InvXvsLnY, 1, {1e-300, 1e-200, 1}, {1, 2, 3}},
        {"huge y", XvsY, 1, {1, 2, 3}, {1e300, -1e300, 1e300}},
        {"NaN x", XvsY, 1, {1, nan, 3}, {1, 2, 3}},
        {"infinite y", XvsY, 1, {1, 2, 3}, {1, inf, 3}},
    };
    for (const Case &c : cases) {
        FitInput in;
        in.fitType = c.type;
        in.cellX = c.x;
        in.cellY = c.y;
        in.fitOrders = {c.order};
        in.plotCanvasWidth = 300;
        const FitOutput out = runFit(in);
        // IllegalValues is the only refusal accepted here; any other failure status fails the
        // test.
        if (out.status != FitStatus::Ok) {
            EXPECT_EQ(out.status, FitStatus::IllegalValues) << c.what;
            continue;
        }
        const ZoneFit &zone = out.zones[0];
        // Coefficients and R² are checked only for zones marked fitted.
        if (zone.fitted) {
            for (double k : zone.coefficients)
                EXPECT_TRUE(std::isfinite(k)) << c.what;
            EXPECT_TRUE(std::isfinite(zone.rSquared)) << c.what;
        }
        for (const RowFit &row : out.rows) {
            EXPECT_TRUE(!row.hasFit || std::isfinite(row.fitted)) << c.what;
            EXPECT_TRUE(!row.hasDifference || std::isfinite(row.difference)) << c.what;
        }
        for (double y : out.curve.y)
            EXPECT_TRUE(std::isfinite(y)) << c.what;
        EXPECT_TRUE(std::isfinite(out.yMin) && std::isfinite(out.yMax)) << c.what;
    }
}

TEST(FitDriver, WideXRangesFitWhereTheUnscaledEquationHolds) {
    FitInput in;
    in.cellX = {1e-300, 1, 1e300};
    in.cellY = {1, 2, 3};
    in.fitOrders = {1};
    FitOutput out = runFit(in);
    ASSERT_TRUE(out.zones[0].fitted);
    // C1 is about 1.5e-300, so it is scaled by 1e300 before the comparison.
    EXPECT_NEAR(out.zones[0].coefficients[1] * 1e300, 1.5, 1e-9);
    in.fitOrders = {2}; // C2 would need 1e-600: not representable, so not fitted
    out = runFit(in);
    EXPECT_FALSE(out.zones[0].fitted);
}

TEST(FitDriver, IllegalValuesStopTheRun) {
    FitInput in = pointsOf(LnXvsY, 8, -1, 1, line); // x = -1 and 0 come first
    const FitOutput out = runFit(in);
    EXPECT_EQ(out.status, FitStatus::IllegalValues);
    EXPECT_EQ(out.illegalVariable, IllegalVariable::X);
    // illegalRow counts input rows from 0, and x = -1 is row 0.
    EXPECT_EQ(out.illegalRow, 0);
    // No zones are produced once the run stops.
    EXPECT_TRUE(out.zones.empty());
    // An empty input reports MissingData rather than IllegalValues.
    EXPECT_EQ(runFit(FitInput{}).status, FitStatus::MissingData);
}

TEST(FitDriver, RandomHostileInputKeepsEveryInvariant) {
    const double specials[] = {0,
                               -0.0,
                               1e-320,
                               -1e-300,
                               1e300,
                               -1e300,
                               1e99,
                               273.15,
                               std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity()};
    // A fixed seed makes every run reproducible; each assertion prints the failing run number.
    std::mt19937 random(2024);
    bool hostile = false; // a quarter of the runs get special, negative and zero values
    auto value = [&]() {
        if (hostile && random() % 30 == 0)
            return specials[random() % (sizeof specials / sizeof *specials)];
        // 1 to 10000, divided by 100 half the time: integers up to 10000 or two-decimal values up
        // to 100.
        const double v = static_cast<double>(random() % 10000 + 1) / (random() % 2 ? 100 : 1);
        return hostile && random() % 20 == 0 ? -v : v;
    };
    for (int run = 0; run < 400; ++run) {
        hostile = random() % 4 == 0;
        FitInput in;
        // Fit types 0..4.
        in.fitType = static_cast<int>(random() % 5);
        // 0 to 59 points, so an empty input occurs too.
        const int n = static_cast<int>(random() % 60);
        for (int i = 0; i < n; ++i) {
            // About one x in five repeats an earlier x to create duplicates; i > 0 keeps random()
            // % i from dividing by zero.
            in.cellX.push_back(random() % 5 == 0 && i > 0 ? in.cellX[random() % i] : value());
            in.cellY.push_back(hostile && random() % 20 == 0 ? 0.0 : value());
        }
        in.xIsTemperature = hostile && random() % 3 == 0;
        // Ranges from -1 to 6, so indices outside 0..5 are exercised.
        in.temperatureScale = static_cast<int>(random() % 8) - 1;
        in.yScale = random() % 6 == 0 ? value() : 1;
        // Hostile runs include 0 equations and up to 7; the others use 1 to 3.
        in.equationCount = hostile ? static_cast<int>(random() % 8) : 1 + random() % 3;
        for (int k = 0; k < 6; ++k)
            in.fitOrders.push_back(hostile ? static_cast<int>(random() % 18) - 1 : 1 + random() % 4);
        // The bound is drawn again on each pass, so the number of limits varies between 0 and 6.
        for (int k = 0; k < static_cast<int>(random() % 7); ++k)
            in.shownLimits.push_back(n > 0 && random() % 3 ? in.cellX[random() % n] : value());
        std::sort(in.shownLimits.begin(), in.shownLimits.end());
        // A quarter of the limit lists come in descending order.
        if (random() % 4 == 0)
            std::reverse(in.shownLimits.begin(), in.shownLimits.end());
        // Overlap ranges from -3 to 21, negatives included.
        in.overlap = static_cast<int>(random() % 25) - 3;
        in.setIntercept = random() % 2;
        // The intercept stays empty in about a quarter of runs, whatever setIntercept says.
        if (random() % 4)
            in.intercept = value();
        // Widths from -10 to 989, so zero and negative widths occur.
        in.plotCanvasWidth = static_cast<int>(random() % 1000) - 10;
        const FitOutput out = runFit(in);
        if (out.status != FitStatus::Ok)
            continue;
        for (const ZoneFit &zone : out.zones) {
            if (!zone.fitted)
                continue;
            for (double k : zone.coefficients)
                ASSERT_TRUE(std::isfinite(k)) << run;
            ASSERT_TRUE(std::isfinite(zone.rSquared) && zone.rSquared <= 1) << run;
            // A zone that reports a held intercept must carry exactly the input value as C0.
            ASSERT_TRUE(!zone.interceptFixed || zone.coefficients[0] == *in.intercept) << run;
        }
        for (const RowFit &row : out.rows) {
            ASSERT_TRUE(!row.hasFit || std::isfinite(row.fitted)) << run;
            // A difference is never reported for y = 0.
            ASSERT_TRUE(!row.hasDifference || (row.y != 0 && std::isfinite(row.difference))) << run;
        }
        for (double y : out.curve.y)
            ASSERT_TRUE(std::isfinite(y)) << run;
        // The curve never has fewer points than the data.
        ASSERT_GE(out.curve.x.size(), out.points.x.size()) << run;
        ASSERT_TRUE(std::is_sorted(out.points.x.begin(), out.points.x.end())) << run;
    }
}
