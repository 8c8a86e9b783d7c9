// Reading points into the fitted space: temperature conversion, transforms, illegal values, sort, x scale.
#include "fit/FitTransforms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Only the fit type and the cells are set; every other setting keeps its default.
FitInput inputOf(int fitType, std::vector<double> x, std::vector<double> y) {
    FitInput in;
    in.fitType = fitType;
    in.cellX = std::move(x);
    in.cellY = std::move(y);
    return in;
}

} // namespace

TEST(FitTransforms, ConvertsTemperaturesByListIndex) {
    // By the expected values, index 0 is C to K, 1 F to K, 2 F to C, 3 K to C, 4 C to F and 5 K to
    // F; -40 checks the point where F and C meet.
    struct Case {
        int scale;
        double in, out;
    } cases[] = {
        {0, 100, 373.15}, {1, 212, 373.15}, {2, 212, 100}, {3, 373.15, 100},
        {4, 100, 212},    {5, 373.15, 212}, {2, -40, -40}, {9, 0, 273.15}, // unknown index reads as "C -> K"
    };
    for (const Case &c : cases)
        EXPECT_NEAR(convertTemperature(c.in, c.scale), c.out, 1e-9) << c.scale;
}

TEST(FitTransforms, TransformsEachFitTypeAndNamesTheIllegalVariable) {
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    struct Case {
        int type;
        double cx, cy;
        IllegalVariable bad;
        // Cases expecting an illegal variable leave the expected x and y at 0, since they are not
        // checked.
        double x = 0, y = 0;
    } cases[] = {
        {XvsY, -2, -3, IllegalVariable::None, -2, -3},
        {LnXvsY, std::exp(2.0), -3, IllegalVariable::None, 2, -3},
        {XvsLnY, -2, std::exp(1.5), IllegalVariable::None, -2, 1.5},
        {LnXvsLnY, std::exp(1.0), std::exp(-1.0), IllegalVariable::None, 1, -1},
        {InvXvsLnY, 4, 1, IllegalVariable::None, 0.25, 0},
        {LnXvsY, 0, 1, IllegalVariable::X},
        {LnXvsY, 1, -1, IllegalVariable::None, 0, -1},
        {XvsLnY, 0, 0, IllegalVariable::Y},
        {LnXvsLnY, 1, -2, IllegalVariable::Y},
        {LnXvsLnY, -1, 0, IllegalVariable::XAndY},
        {InvXvsLnY, -4, 1, IllegalVariable::X},
        {InvXvsLnY, 1e-320, 1, IllegalVariable::X}, // 1/x overflows
        {XvsY, nan, 1, IllegalVariable::X},
        {XvsY, 1, inf, IllegalVariable::Y},
        {LnXvsY, inf, 1, IllegalVariable::X},
        {XvsLnY, 1, nan, IllegalVariable::Y},
    };
    for (const Case &c : cases) {
        // The point is passed in directly, so the input carries just the fit type and default
        // settings.
        FitInput in = inputOf(c.type, {}, {});
        double x, y;
        EXPECT_EQ(transformPoint(in, c.cx, c.cy, x, y), c.bad) << c.type << " " << c.cx << " " << c.cy;
        // Outputs are not compared when the point is refused.
        if (c.bad != IllegalVariable::None)
            continue;
        EXPECT_NEAR(x, c.x, 1e-12);
        EXPECT_NEAR(y, c.y, 1e-12);
    }
}

TEST(FitTransforms, ConvertsAndScalesBeforeTransforming) {
    FitInput in = inputOf(LnXvsLnY, {}, {});
    in.xIsTemperature = true;
    in.temperatureScale = 3; // K -> C: 274.15 K is 1 C, ln 1 = 0
    in.yScale = 2;
    double x, y;
    // Conversion and scaling come first: 274.15 K becomes 1 C and 0.5 * 2 = 1, so both logarithms
    // are 0.
    ASSERT_EQ(transformPoint(in, 274.15, 0.5, x, y), IllegalVariable::None);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    EXPECT_EQ(transformPoint(in, 273.15, 0.5, x, y), IllegalVariable::X); // 0 C after conversion
    FitInput scaled = inputOf(XvsY, {}, {});
    scaled.yScale = 1e300;
    EXPECT_EQ(transformPoint(scaled, 1, 1e10, x, y), IllegalVariable::Y); // y overflows
}

TEST(FitTransforms, TheFirstIllegalRowStopsTheReading) {
    // "ln(x) vs ln(y)" with x = 0 in row 5 and y = 0 in row 7: only row 5 is reported, naming x.
    FitPoints p = prepareFitPoints(inputOf(LnXvsLnY, {1, 2, 3, 4, 5, 0, 7, 8}, {1, 1, 1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(p.status, FitStatus::IllegalValues);
    EXPECT_EQ(p.illegalVariable, IllegalVariable::X);
    EXPECT_EQ(p.illegalRow, 5);
    // Once a row is refused, no points are kept.
    EXPECT_TRUE(p.x.empty());
    // A value that is 0 or negative is reported without a row; not-a-number values give the row
    // counting from 1, so input index 1 reads as row 2.
    EXPECT_EQ(illegalValuesMessage(p),
              "Some of your x values are 0 or negative, pick a different plot type.");
    // The reason and the variable named by the message, for a bad value in row 2.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        int type;
        double x, y;
        const char *message;
    } cases[] = {
        {XvsLnY, 2, -1, "Some of your y values are 0 or negative, pick a different plot type."},
        {LnXvsLnY, 0, 0, "Some of your x and y values are 0 or negative, pick a different plot type."},
        {XvsY, nan, 1, "Some of your x values are not numbers or too large (row 2)."},
        {LnXvsY, -1, nan, "Some of your y values are not numbers or too large (row 2)."},
        {XvsY, nan, nan, "Some of your x and y values are not numbers or too large (row 2)."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(illegalValuesMessage(prepareFitPoints(inputOf(c.type, {1, c.x}, {1, c.y}))), c.message);
    // An input with no cells reports MissingData.
    EXPECT_EQ(prepareFitPoints(inputOf(XvsY, {}, {})).status, FitStatus::MissingData);
}

TEST(FitTransforms, SortsPointsByXWithTheirRowsAndRanges) {
    // Mixed signs and values past 1e99 check that both the sort and the ranges handle them.
    FitPoints p = prepareFitPoints(inputOf(XvsY, {3e150, -1, 2e150, 5}, {10, 20, 30, -40}));
    ASSERT_EQ(p.status, FitStatus::Ok);
    EXPECT_EQ(p.x, (std::vector<double>{-1, 5, 2e150, 3e150}));
    EXPECT_EQ(p.y, (std::vector<double>{20, -40, 30, 10}));
    // rows keeps each point's original input index after the sort.
    EXPECT_EQ(p.rows, (std::vector<int>{1, 3, 2, 0}));
    EXPECT_EQ(p.xMin, -1);
    EXPECT_EQ(p.xMax, 3e150); // beyond the 1e99 start values
    // The y range covers every point, whatever its x.
    EXPECT_EQ(p.yMin, -40);
    EXPECT_EQ(p.yMax, 30);
}

TEST(FitTransforms, ShowsTheLnYTypesThroughExp) {
    EXPECT_DOUBLE_EQ(shownValue(XvsY, 2), 2);
    EXPECT_DOUBLE_EQ(shownValue(LnXvsY, 2), 2);
    // Types that fit ln y show a value through exp; the others show it unchanged.
    EXPECT_DOUBLE_EQ(shownValue(InvXvsLnY, 2), std::exp(2.0));
}
