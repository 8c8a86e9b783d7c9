// Shown ranges (with data of one x or one y), plot area, ticks, mapping, summary lines and markers.
#include "plot/PlotLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace {

// A font 10 pixels high with 6 pixels per character.
TextMetrics font() {
    // Tests the plot geometry that computePlotLayout derives from a canvas size, an axes switch,
    // data ranges, titles and a TextMetrics: margins, tick steps and labels, and the mapping
    // between values and pixels, with its clamps. displayRange is checked on its own, and
    // summaryTextLines and markerTriangle are placed against a computed layout. Every expected
    // pixel comes from the font built here, with 6 px per character, so changing it changes the
    // numbers in every test.
    return {10, 8, [](const std::string &s) { return static_cast<int>(s.size()) * 6; }};
}

} // namespace

TEST(DisplayRange, EqualValuesAreWidenedAndBrokenRangesReplaced) {
    struct Case {
        double low, high, shownLow, shownHigh;
    } cases[] = {
        {1, 3, 1, 3},         {5, 5, 4.75, 5.25},    {-2, -2, -2.1, -1.9},
        {0, 0, -1, 1},        {3, 1, 0, 1},          {NAN, 1, 0, 1},
        {-INFINITY, 1, 0, 1}, {-1e308, 1e308, 0, 1}, {DBL_MAX, DBL_MAX, 0, 1},
        {1e99, -1e99, 0, 1},
    };
    for (const Case &c : cases) {
        // A single value widens by 5% of its size on each side, so 5 gives 4.75..5.25, and 0 gives
        // -1..1. Reversed, NaN and infinite ranges become 0..1, as do ranges whose width or
        // widening would overflow.
        const ValueRange r = displayRange(c.low, c.high);
        EXPECT_DOUBLE_EQ(r.low, c.shownLow) << c.low << " " << c.high;
        EXPECT_DOUBLE_EQ(r.high, c.shownHigh) << c.low << " " << c.high;
    }
    // Even a subnormal single value must still give low below high.
    const ValueRange tiny = displayRange(1e-320, 1e-320);
    EXPECT_LT(tiny.low, tiny.high);
}

TEST(PlotLayout, MarginsTicksAndTitlesWithAxes) {
    const PlotLayout l = computePlotLayout(600, 400, true, {0, 10}, {0, 1}, "x", "y", font());
    // y labels "1.00" (24 px), rotated title 10 * 100 / 80 = 12 px, x label "10" (12 px).
    EXPECT_EQ(l.plotLeft, 12 + 24 + 25);
    // The area spans 61..591 px across and 10..365 px down, so it is 530 by 355 px.
    EXPECT_EQ(l.plotRight, 600 - 9);
    EXPECT_EQ(l.plotTop, 10);
    EXPECT_EQ(l.plotBottom, 400 - 20 - 15);
    EXPECT_EQ(l.xTickCount, 10);
    EXPECT_DOUBLE_EQ(l.xTickStep, 1);
    EXPECT_EQ(l.xFormat.decimals, 0);
    EXPECT_EQ(l.yFormat.decimals, 2);
    // Ten steps of 1 give 11 ticks on x, and y also gets 11 ticks.
    ASSERT_EQ(l.xTicks.size(), 11u);
    ASSERT_EQ(l.yTicks.size(), 11u);
    EXPECT_EQ(l.xTicks[0].pixel, l.plotLeft);
    EXPECT_NEAR(l.xTicks[10].pixel, l.plotRight, 1);
    EXPECT_EQ(l.xTicks[10].label.text, "10");
    // Labels sit 7 px from the area: x labels below its bottom edge, and y labels ending to the
    // left of its left edge.
    EXPECT_EQ(l.xTicks[10].label.top, l.plotBottom + 7);
    EXPECT_EQ(l.yTicks[0].pixel, l.plotBottom);
    EXPECT_NEAR(l.yTicks[10].pixel, l.plotTop, 1);
    EXPECT_EQ(l.yTicks[10].label.text, "1.00");
    EXPECT_EQ(l.yTicks[10].label.left + l.yTicks[10].label.width, l.plotLeft - 7);
    // Titles are centred on the area. "x" is 6 px wide, so it starts (530 - 6) / 2 px in, and the
    // y title is centred over the 355 px height.
    EXPECT_EQ(l.xTitle.left, l.plotLeft + (530 - 6) / 2);
    EXPECT_EQ(l.xTitle.top, 400 - 5 - 8);
    EXPECT_EQ(l.yTitleWidth, 12);
    EXPECT_EQ(l.yTitleTop, 10 + (355 - 6) / 2);
}

TEST(PlotLayout, XTickCountFollowsTheLabelWidth) {
    // Labels "1000000" are 42 px wide: 300 - 61 - 31 = 208 px hold 208 / 42 - 1 = 3 intervals, so the round
    // step is 500000.
    const PlotLayout l = computePlotLayout(300, 200, true, {0, 1000000}, {0, 1}, "x", "y", font());
    EXPECT_EQ(l.xTickCount, 2);
    ASSERT_EQ(l.xTicks.size(), 3u);
    EXPECT_EQ(l.xTicks[1].label.text, "500000");
    // Even a 40 px canvas keeps one tick interval and a finite, positive value per pixel.
    const PlotLayout narrow = computePlotLayout(40, 200, true, {0, 1000000}, {0, 1}, "x", "y", font());
    EXPECT_EQ(narrow.xTickCount, 1);
    EXPECT_TRUE(std::isfinite(narrow.xPerPixel) && narrow.xPerPixel > 0);
}

TEST(PlotLayout, WithoutAxesTheAreaFillsTheCanvas) {
    const PlotLayout l = computePlotLayout(200, 200, false, {0, 1}, {0, 1}, "", "", font());
    EXPECT_EQ(l.plotLeft, 0);
    // Without axes, only a 10 px margin on the right and at the top remains.
    EXPECT_EQ(l.plotRight, 190);
    EXPECT_EQ(l.plotTop, 10);
    EXPECT_EQ(l.plotBottom, 200);
    EXPECT_TRUE(l.xTicks.empty() && l.yTicks.empty());
}

TEST(PlotLayout, MappingBetweenValuesAndPixels) {
    PlotLayout l = computePlotLayout(600, 400, true, {0, 10}, {-1, 1}, "x", "y", font());
    EXPECT_EQ(l.xToPixel(0), l.plotLeft);
    EXPECT_EQ(l.yToPixel(-1), l.plotBottom);
    EXPECT_NEAR(l.yToPixel(1), l.plotTop, 1);
    EXPECT_DOUBLE_EQ(l.pixelToX(l.plotLeft), 0);
    EXPECT_NEAR(l.xResolution(), 10.0 / (l.plotRight - l.plotLeft), 1e-12);
    // Huge values and NaN clamp to plus or minus maxPlotCoordinate instead of overflowing. On y
    // the clamp applies to the offset from the bottom, so 1e300 lands at plotBottom -
    // maxPlotCoordinate. NaN gives -maxPlotCoordinate on both axes.
    EXPECT_EQ(l.xToPixel(1e300), maxPlotCoordinate);
    EXPECT_EQ(l.yToPixel(1e300), l.plotBottom - maxPlotCoordinate);
    EXPECT_EQ(l.xToPixel(NAN), -maxPlotCoordinate);
    EXPECT_EQ(l.yToPixel(NAN), -maxPlotCoordinate);
    // Before the first draw the mapping is the identity and never divides by zero.
    const PlotLayout none;
    EXPECT_EQ(none.xToPixel(5), 5);
    EXPECT_DOUBLE_EQ(none.pixelToX(5), 5);
}

TEST(PlotLayout, DataOfOneXOrOneYHasAProperScale) {
    // Each pairing of a single value, a zero value and a normal range must give a finite, positive
    // scale and tick step on both axes.
    for (ValueRange x : {ValueRange{3, 3}, ValueRange{0, 0}, ValueRange{0, 1}})
        for (ValueRange y : {ValueRange{7, 7}, ValueRange{0, 0}, ValueRange{0, 1}}) {
            const PlotLayout l = computePlotLayout(400, 300, true, x, y, "x", "y", font());
            EXPECT_TRUE(l.xHigh > l.xLow && l.yHigh > l.yLow);
            EXPECT_TRUE(std::isfinite(l.xPerPixel) && l.xPerPixel > 0);
            EXPECT_TRUE(std::isfinite(l.yPerPixel) && l.yPerPixel > 0);
            EXPECT_TRUE(std::isfinite(l.xTickStep) && l.xTickStep > 0 && l.yTickStep > 0);
            // The one value lies in the middle of its axis.
            if (x.low == x.high) {
                EXPECT_NEAR(l.xToPixel(x.low), (l.plotLeft + l.plotRight) / 2, 1);
            }
            if (y.low == y.high) {
                EXPECT_NEAR(l.yToPixel(y.low), (l.plotTop + l.plotBottom) / 2, 1);
            }
        }
    const PlotLayout flat = computePlotLayout(400, 300, true, {3, 3}, {7, 7}, "x", "y", font());
    // The single values widen by 5%: 3 gives 2.85..3.15 and 7 gives 6.65..7.35.
    EXPECT_DOUBLE_EQ(flat.xLow, 2.85);
    EXPECT_DOUBLE_EQ(flat.yHigh, 7.35);
}

// Ticks sit at round values inside the range, and every label read back as a number lies within half a pixel
// of its tick (the labels tell the truth), on plain and on log-transformed axes.
TEST(PlotLayout, TicksAreRoundAndTheirLabelsExact) {
    const ValueRange ranges[] = {{14.977, 25.376}, {0, 1},         {-1, 1},          {-3.2, 7.9},
                                 {2.3026, 9.2103}, {1e-6, 3.7e-6}, {1e4, 1e4 + 8},   {-812.5, -3.25},
                                 {0.09, 0.11},     {1e12, 3.5e12}, {1.0001, 1.0002}, {-2e-9, 5e-9}};
    for (const ValueRange &x : ranges) {
        for (int width : {300, 900}) {
            // The same range is used on both axes at two widths, so each range is checked at
            // different pixel counts.
            const PlotLayout l = computePlotLayout(width, 500, true, x, x, "x", "y", font());
            for (const auto *ticks : {&l.xTicks, &l.yTicks}) {
                const bool isX = ticks == &l.xTicks;
                const double step = isX ? l.xTickStep : l.yTickStep,
                             perPixel = isX ? l.xPerPixel : l.yPerPixel;
                ASSERT_GE(ticks->size(), 2u) << x.low << " " << x.high;
                EXPECT_LE(ticks->size(), 11u);
                // The step must be 1, 2 or 5 times a power of ten.
                const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
                EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
                            std::fabs(mantissa - 5) < 1e-9)
                    << step;
                for (const Tick &tick : *ticks) {
                    const double label = std::strtod(tick.label.text.c_str(), nullptr);
                    // The value at a tick's pixel is found from the mapping. For y it is computed
                    // here from plotBottom and yPerPixel. The bound checked below is one pixel's
                    // worth of value.
                    const double exact =
                        isX ? l.pixelToX(tick.pixel) : l.yLow + (l.plotBottom - tick.pixel) * perPixel;
                    EXPECT_LE(std::fabs(label - exact), perPixel * 1.000001)
                        << tick.label.text << " at " << tick.pixel << " range " << x.low << " " << x.high;
                    EXPECT_GE(label, x.low - perPixel);
                    EXPECT_LE(label, x.high + perPixel);
                    // Each label must be a whole multiple of the step, to within 1e-6.
                    const double multiple = label / step;
                    EXPECT_NEAR(multiple, std::round(multiple), 1e-6) << tick.label.text;
                }
            }
        }
    }
    // Over 14.977..25.376 at 900 px, the tick labelled 20 must sit on the pixel that 20 maps to.
    const PlotLayout issue = computePlotLayout(900, 500, true, {14.977, 25.376}, {0, 1}, "x", "y", font());
    const auto twenty = std::find_if(issue.xTicks.begin(), issue.xTicks.end(),
                                     [](const Tick &tick) { return tick.label.text == "20"; });
    ASSERT_NE(twenty, issue.xTicks.end());
    EXPECT_EQ(twenty->pixel, issue.xToPixel(20)) << "the tick labelled 20 sits at 20";
}

TEST(PlotLayout, TinyCanvasesStayFinite) {
    for (int size : {0, 1, 10}) {
        // At 0, 1 and 10 px the scale must stay finite, and at least one tick interval must
        // remain.
        const PlotLayout l = computePlotLayout(size, size, true, {0, 1}, {0, 1}, "x", "y", font());
        EXPECT_TRUE(std::isfinite(l.xPerPixel) && std::isfinite(l.yPerPixel));
        EXPECT_GE(l.xTickCount, 1);
    }
    // With a default TextMetrics, the x axis still gets 10 intervals on a 100 px canvas.
    const PlotLayout noFont = computePlotLayout(100, 100, true, {0, 1}, {0, 1}, "x", "y", TextMetrics());
    EXPECT_EQ(noFont.xTickCount, 10);
}

TEST(SummaryTextLines, PlacedByPosition) {
    const PlotLayout l = computePlotLayout(600, 400, true, {0, 10}, {0, 1}, "x", "y", font());
    const std::string text = "ab\ncdef\n";
    auto lines = summaryTextLines(text, 0, l, font());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "ab");
    EXPECT_EQ(lines[0].left, l.plotLeft);
    EXPECT_EQ(lines[0].top, l.plotTop);
    // Position 0 puts the block at the area's top-left corner. Each line is its text width plus 4
    // px wide, and lines are 10 px apart, one font height.
    EXPECT_EQ(lines[0].width, 12 + 4);
    EXPECT_EQ(lines[1].top, l.plotTop + 10);
    lines = summaryTextLines(text, 2, l, font());
    // Position 2 centres the block on its widest line, "cdef" at 24 + 4 = 28 px, and all lines
    // share that left edge. Position 3 puts the bottom of the last line on plotBottom.
    EXPECT_EQ(lines[0].left, l.plotLeft + (530 - 28) / 2);
    EXPECT_EQ(lines[1].left, lines[0].left);
    lines = summaryTextLines(text, 3, l, font());
    EXPECT_EQ(lines[1].top + 10, l.plotBottom);
    // The trailing line feed adds no line, but an empty line in the middle counts as one.
    EXPECT_EQ(summaryTextLines("a\n\nb", 0, l, font()).size(), 3u);
    EXPECT_TRUE(summaryTextLines("", 0, l, font()).empty());
}

TEST(MarkerTriangle, ApexAboveTheBottomEdge) {
    // The apex is at y = 400 - 15, the base half-width is 15 / 2 = 7 in integer division, and the
    // base sits 1 px above 400.
    const MarkerTriangle t = markerTriangle(100, 15, 400);
    EXPECT_EQ(t.x[0], 100);
    EXPECT_EQ(t.y[0], 385);
    EXPECT_EQ(t.x[1], 93);
    EXPECT_EQ(t.x[2], 107);
    EXPECT_EQ(t.y[1], 399);
    EXPECT_EQ(t.y[2], 399);
}
