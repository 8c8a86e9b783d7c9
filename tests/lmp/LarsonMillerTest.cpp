// Larson-Miller reading, temperature colours, the constant's steps and search, and the summary text.
#include "lmp/LarsonMiller.h"

#include "fit/FitDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {
// Tests the Larson-Miller helpers: reading rows of time, stress and temperature into parameter
// values and a list of distinct temperatures, colour indices per temperature, the wheel and grid
// steps of the constant, the search for the constant, and the summary text. The search tests give
// searchLarsonMillerConstant a callback that returns an optional cost for a trial constant. On
// generated creep data, that callback is largestDifference, which reads the rows at the trial
// constant and runs a quadratic Lmp fit through runFit. This quiet NaN serves as an illegal row
// value.
const double notANumber = std::numeric_limits<double>::quiet_NaN();

// Creep rupture data from ln(stress) = 7 + 0.2 P - 0.012 P^2 with P = T (C + log10(time)) / 1000: five
// temperatures, lives from 10 h to 10^5 h, stresses off the model by up to `noise` (relative).
std::vector<LmpRow> creepData(double c, double noise, unsigned seed = 7) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> off(-noise, noise);
    std::vector<LmpRow> rows;
    // Lives run 10, 10^1.5, up to 10^5, which gives nine per temperature and 45 rows in all. The
    // factor 1.0001 keeps 10^5 in the loop despite rounding in the repeated multiplication.
    for (double t : {800.0, 850.0, 900.0, 950.0, 1000.0})
        for (double life = 10; life <= 1e5 * 1.0001; life *= std::sqrt(10.0)) {
            // At T = 800 and C = 20, a life of 10 h gives P = 800 * 21 / 1000 = 16.8.
            const double p = t * (c + std::log10(life)) / 1000;
            rows.push_back({life, std::exp(7 + 0.2 * p - 0.012 * p * p) * (1 + off(random)), t});
        }
    return rows;
}

// A quadratic fit of the rows at constant c, as the window runs it: the largest signed % difference.
std::optional<double> largestDifference(const std::vector<LmpRow> &rows, double c) {
    const LmpReading reading = readLarsonMillerRows(rows, c);
    // A failed reading or fit returns no value, which makes the search stop without converging, as
    // the failing case in the search test shows.
    if (!reading.ok)
        return std::nullopt;
    FitInput in;
    in.fitType = Lmp;
    in.cellX = reading.x;
    for (const LmpRow &row : rows)
        in.cellY.push_back(row.stress);
    in.fitOrders = {2};
    const FitOutput out = runFit(in);
    if (out.status != FitStatus::Ok || !out.zones[0].fitted)
        return std::nullopt;
    // Keeps the signed difference of largest magnitude, so -3 wins over 2. Rows without a
    // difference are skipped.
    double largest = 0;
    for (const RowFit &row : out.rows)
        if (row.hasDifference && std::fabs(row.difference) > std::fabs(largest))
            largest = row.difference;
    return largest;
}
} // namespace

TEST(LarsonMiller, ReadsRowsAndStopsAtTheFirstIllegalOne) {
    const LmpReading reading = readLarsonMillerRows({{100, 50, 800}, {1000, 40, 0}, {10, 60, 800.4}}, 20);
    ASSERT_TRUE(reading.ok);
    // x is T (C + log10 t) / 1000, so 800 * (20 + 2) / 1000 = 17.6. lmp, checked below, has no
    // division: 800.4 * (20 + 1).
    EXPECT_NEAR(reading.x[0], 800 * 22 / 1000.0, 1e-12);
    EXPECT_EQ(reading.x[1], 0) << "a temperature of 0 is accepted";
    EXPECT_NEAR(reading.lmp[2], 800.4 * 21, 1e-9);
    // 800.4 rounds to 800 and is not listed twice, yet minTemperature and maxTemperature keep the
    // raw values.
    EXPECT_EQ(reading.temperatures, "800 0 ");
    EXPECT_EQ(reading.minTemperature, 0);
    EXPECT_EQ(reading.maxTemperature, 800.4);

    const struct {
        LmpRow bad;
    } cases[] = {{{0, 50, 800}},          {{100, 0, 800}},         {{100, -5, 800}},
                 {{100, 50, -1}},         {{notANumber, 50, 800}}, {{100, notANumber, 800}},
                 {{100, 50, notANumber}}, {{1e308, 50, 1e308}}};
    for (const auto &c : cases) {
        // Each bad row sits between two good ones, so illegalRow must be its zero-based index 1.
        // The bad rows are a zero time, a zero or negative stress, a negative temperature, a NaN
        // in any field, and values so large that T (C + log10 t) overflows.
        const LmpReading bad = readLarsonMillerRows({{100, 50, 800}, c.bad, {100, 50, 800}}, 20);
        EXPECT_FALSE(bad.ok) << c.bad.time << " " << c.bad.stress << " " << c.bad.temperature;
        EXPECT_EQ(bad.illegalRow, 1);
    }
}

TEST(LarsonMiller, TemperaturesWithinOneShareAColour) {
    const LmpReading reading =
        readLarsonMillerRows({{1, 1, 701.5}, {1, 1, 700}, {1, 1, 700.4}, {1, 1, 650}}, 20);
    EXPECT_EQ(reading.temperatures, "702 700 650 ");
    // 701.5 is listed as 702 and 700.4 joins 700. The indices follow the listed temperatures in
    // ascending order, so 650 gets 0, and 900 matches no entry and gets -1.
    EXPECT_EQ(temperatureColourIndices(reading.temperatures, {701.5, 700, 700.4, 650, 900}),
              (std::vector<int>{2, 1, 1, 0, -1}));
    EXPECT_EQ(readLarsonMillerRows({{1, 1, 1100}, {1, 1, 100}, {1, 1, 700}, {1, 1, 0}}, 20).temperatures,
              "1100 100 700 0 ")
        << "an entry that ends another one is still its own temperature";
}

TEST(LarsonMiller, WheelAndGridSteps) {
    const struct {
        double c;
        int amount;
        bool fine;
        double expected;
        int decimals;
    } wheel[] = {{10.0, 1, false, 10.5, 1}, {9.9, 1, false, 10.0, 1}, {9.9, -1, true, 9.88, 2},
                 {20, -1, true, 19.9, 1},   {100, 1, false, 100, 1},  {1.05, 0, false, 1, 1},
                 {0.2, 1, false, 1, 1},     {150, -1, false, 100, 1}};
    for (const auto &w : wheel) {
        // Coarse steps are 0.1 below 10 and 0.5 from 10. Fine steps are 0.02 at 9.9 and 0.1 at 20.
        // Results stay within 1..100, so 0.2 stepped up gives 1 and 150 stepped down gives 100,
        // and an amount of 0 still moves 1.05 to 1.
        EXPECT_NEAR(lmpWheelValue(w.c, w.amount, w.fine), w.expected, 1e-12) << w.c;
        EXPECT_EQ(lmpWheelStep(w.c, w.fine).decimals, w.decimals) << w.c;
    }
    const struct {
        double c;
        bool ticked;
        double value;
        int decimals;
    } grid[] = {
        {20.37, true, 20.301, 1}, {20.37, false, 20.001, 1}, {9.97, true, 9.961, 2}, {9.97, false, 9.901, 1}};
    for (const auto &g : grid) {
        // 20.37 gives 20.301 when ticked and 20.001 when not. 9.97 gives 9.961 with two decimals
        // when ticked and 9.901 with one decimal when not.
        const LmpSnap snap = lmpGridValue(g.c, g.ticked);
        EXPECT_NEAR(snap.value, g.value, 1e-9) << g.c;
        EXPECT_EQ(snap.decimals, g.decimals) << g.c;
    }
}

// The search ends at the best constant it tried, not one step past it.
TEST(LarsonMiller, SearchEndsAtTheBestConstantItTried) {
    std::vector<double> tried;
    auto bowl = [&](double c) -> std::optional<double> {
        tried.push_back(c);
        return std::fabs(c - 20) * 3 + 0.5;
    };
    const LmpSearch fromTwenty = searchLarsonMillerConstant(20, false, bowl);
    EXPECT_TRUE(fromTwenty.converged);
    EXPECT_EQ(fromTwenty.best, 20);
    EXPECT_NE(fromTwenty.last, 20) << "the search itself walks past it";

    tried.clear();
    const LmpSearch fromHalf = searchLarsonMillerConstant(0.5, false, bowl);
    EXPECT_EQ(tried.front(), 20) << "a start outside 1..100 starts at 20";
    EXPECT_TRUE(fromHalf.converged);

    const LmpSearch failing = searchLarsonMillerConstant(30, false, [](double c) -> std::optional<double> {
        return c < 32 ? std::optional<double>(1) : std::nullopt;
    });
    // From 32 up the callback fails, so the search stops unconverged at the first failing
    // constant, and last holds 32.
    EXPECT_FALSE(failing.converged);
    EXPECT_EQ(failing.last, 32) << "the field keeps the last value tried";

    int calls = 0;
    const LmpSearch endless = searchLarsonMillerConstant(50, false, [&](double c) -> std::optional<double> {
        ++calls;
        return c; // keeps shrinking as C falls, until C leaves the range
    });
    EXPECT_TRUE(endless.converged);
    EXPECT_LE(calls, 1000);
}

TEST(LarsonMiller, AutoFitFindsTheConstantOfCreepData) {
    const std::vector<LmpRow> exact = creepData(20, 0);
    for (double start : {20.0, 15.0, 26.0}) {
        const LmpSearch search =
            searchLarsonMillerConstant(start, false, [&](double c) { return largestDifference(exact, c); });
        // On exact data the constant is found within 0.1 of 20 from starts below, at and above it.
        // The noisy data below is allowed a tolerance of 1.
        EXPECT_TRUE(search.converged) << start;
        EXPECT_NEAR(search.best, 20, 0.1) << start;
    }
    const std::vector<LmpRow> noisy = creepData(20, 0.005);
    for (double start : {20.0, 15.0, 26.0}) {
        const LmpSearch search =
            searchLarsonMillerConstant(start, true, [&](double c) { return largestDifference(noisy, c); });
        EXPECT_TRUE(search.converged);
        EXPECT_NEAR(search.best, 20, 1.0);
        std::printf("constant found on creep data with 0.5 %% noise from %.0f: %.2f\n", start, search.best);
    }
}

TEST(LarsonMiller, SummaryTexts) {
    LmpSummaryInput in;
    in.constant = "20";
    in.lmpMin = "16.800";
    in.lmpMax = "25.000";
    in.temperatureMin = "800.0";
    in.temperatureMax = "1000.0";
    in.equationTexts = {"= exp(E1)"};
    in.rSquaredTexts = {"0.999000"};
    in.maxDifferenceTexts = {"1.5"};
    // With one equation, its R^2 joins the first line and the equation follows a blank line.
    // Developer mode drops the R^2.
    EXPECT_EQ(larsonMillerSummary(in),
              "C = 20     LMP = 16.800 - 25.000     T = 800.0 - 1000.0     Max. diff. = "
              "1.5%     R^2 = 0.999000\n\n= exp(E1)");
    in.developerMode = true;
    EXPECT_EQ(larsonMillerSummary(in),
              "C = 20     LMP = 16.800 - 25.000     T = 800.0 - 1000.0     Max. diff. = 1.5%\n\n= exp(E1)");
    in.developerMode = false;
    in.equationTexts = {"E1", "E2"};
    in.rSquaredTexts = {"0.9", "0.8"};
    in.limits = {16.8, 20.25, 25};
    in.overallMaxDiff = -2.25;
    // With several equations, each gets its own paragraph with its R^2 and its LMP span, taken
    // from consecutive limits to three decimals. The maximum shown comes from overallMaxDiff with
    // one decimal, so -2.25 shows as -2.2, and the 1.5 text is not used.
    EXPECT_EQ(larsonMillerSummary(in),
              "C = 20     LMP = 16.800 - 25.000     T = 800.0 - 1000.0     Max. diff. = "
              "-2.2%\n\nE1   R^2 = 0.9   16.800 - 20.250\n\nE2   R^2 = 0.8   20.250 - 25.000");
}
