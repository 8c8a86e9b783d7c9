// The axis finder on small plots: end points, both attempts, length, corner checks, tolerance and edges.
#include "axis/AxisFinder.h"

#include "../tracing/TracingPicture.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

constexpr uint32_t black = 0xFF000000;
// The picture sits inside the window, so every expected position is checked in window coordinates.
constexpr int ox = 6, oy = 9;
// The corner of the plots, in image pixels.
constexpr int cx = 60, cy = 360;

// A 520 x 420 plot whose 1-pixel axes meet at the corner: the X axis xLength pixels to the right and the
// Y axis yLength pixels up, the corner pixel counted in both.
TracingPicture axesPicture(int xLength = 400, int yLength = 300, uint32_t color = black) {
    TracingPicture picture(520, 420, ox, oy);
    picture.fill(cx, cy, cx + xLength - 1, cy, color);
    picture.fill(cx, cy - yLength + 1, cx, cy, color);
    return picture;
}

// The finder from image pixel (ix, iy) with tolerance W and search length S.
AxisEnds find(const TracingPicture &picture, int ix, int iy, int tolerance = 50, int length = 30) {
    return findAxes(picture.view(), ox + ix, oy + iy, tolerance, length);
}

} // namespace

TEST(AxisFinder, EndsLandOnTheLastPixelOfEachAxisLine) {
    struct Case {
        int xLength, yLength, failure;
    } cases[] = {
        {400, 300, -1},
        // The minimum counts the line's pixels: 100 passes, 99 fails.
        {100, 300, -1},
        {99, 300, xAxisTooShort},
        {300, 100, -1},
        {300, 99, yAxisTooShort},
        {20, 20, xAxisTooShort},
    };
    for (const Case &c : cases) {
        const AxisEnds ends = find(axesPicture(c.xLength, c.yLength), cx, cy);
        EXPECT_EQ(ends.failure, c.failure) << c.xLength << " x " << c.yLength;
        if (c.failure < 0) {
            EXPECT_EQ(ends.maxX, ox + cx + c.xLength - 1) << c.xLength;
            EXPECT_EQ(ends.maxY, oy + cy - c.yLength + 1) << c.yLength;
        }
    }
}

TEST(AxisFinder, SecondAttemptTakesTheRightMostAxisPixelOfTheRow) {
    // Ticks hang 4 pixels below the X axis every 50 pixels and at its end (column 459); the click is two
    // pixels below the axis line, on the corner's tick, so the row holds no run of 100 pixels.
    for (bool label : {false, true}) {
        TracingPicture picture = axesPicture();
        for (int x = cx; x < cx + 400; x += 50)
            picture.fill(x, cy + 1, x, cy + 4, black);
        picture.fill(cx + 399, cy + 1, cx + 399, cy + 4, black);
        if (label)
            picture.fill(470, cy - 3, 475, cy + 3, black); // text right of the axis end
        const AxisEnds ends = find(picture, cx, cy + 2);
        ASSERT_TRUE(ends.found()) << label;
        EXPECT_EQ(ends.maxX, ox + (label ? 475 : cx + 399)) << "the right-most axis pixel of the row";
        EXPECT_EQ(ends.maxY, oy + cy - 299) << "the walk up follows the tick, the corner and the Y axis";
    }
    // With the corner row clear to the right of a short run, the scan from the right still finds the end.
    TracingPicture gap = axesPicture();
    gap.fill(cx + 30, cy, cx + 32, cy, white);
    const AxisEnds ends = find(gap, cx, cy);
    ASSERT_TRUE(ends.found());
    EXPECT_EQ(ends.maxX, ox + cx + 399);
}

TEST(AxisFinder, OnlyPixelsCloserToBlackThanTheToleranceAreAxisPixels) {
    auto grey = [](int level) { return rgbColor(level, level, level); };
    struct Case {
        int level, tolerance, failure;
    } cases[] = {
        {128, 50, noXAxisEnd}, {128, 100, noXAxisEnd}, {60, 50, noXAxisEnd},
        {60, 100, -1},         {49, 50, -1},           {50, 50, noXAxisEnd},
    };
    for (const Case &c : cases)
        EXPECT_EQ(find(axesPicture(400, 300, grey(c.level)), cx, cy, c.tolerance).failure, c.failure)
            << c.level << " W " << c.tolerance;
    // Grey axes with black text on the corner's row: the text is taken, then the grey Y axis is missing.
    TracingPicture text = axesPicture(400, 300, grey(128));
    text.fill(470, cy - 3, 475, cy + 3, black);
    EXPECT_EQ(find(text, cx, cy).failure, noYAxisAtCorner);
}

TEST(AxisFinder, CornerChecksNeedTheOtherAxisWithinFivePixels) {
    struct Case {
        const char *name;
        std::function<void(TracingPicture &)> draw;
        int clickX, clickY, length, failure;
    } cases[] = {
        {"click 8 pixels right of the Y axis", nullptr, cx + 8, cy, 30, noYAxisAtCorner},
        {"click 4 pixels right of the Y axis", nullptr, cx + 4, cy, 30, yAxisTooShort},
        {"click 3 pixels left of the corner", nullptr, cx - 3, cy, 30, noYAxisEnd},
        {"click on a blank row", nullptr, cx, cy + 30, 30, noXAxisEnd},
        {"no Y axis", [](TracingPicture &p) { p.fill(cx, 0, cx, cy - 1, white); }, cx, cy, 30,
         noYAxisAtCorner},
        {"X axis starting 8 pixels right of the Y axis",
         [](TracingPicture &p) { p.fill(cx + 1, cy, cx + 7, cy, white); }, cx, cy, 30, noXAxisAtCorner},
        {"a 99-pixel X axis without a Y axis fails the corner check first",
         [](TracingPicture &p) {
             p.fill(cx + 99, cy, cx + 399, cy, white);
             p.fill(cx, 0, cx, cy - 1, white);
         },
         cx, cy, 30, noYAxisAtCorner},
        {"Y axis 12 pixels thick with S = 10",
         [](TracingPicture &p) { p.fill(cx - 11, cy - 299, cx, cy, black); }, cx, cy, 10, noYAxisAtCorner},
        {"Y axis 12 pixels thick with S = 30",
         [](TracingPicture &p) { p.fill(cx - 11, cy - 299, cx, cy, black); }, cx, cy, 30, -1},
        {"X axis 12 pixels thick with S = 10",
         [](TracingPicture &p) { p.fill(cx, cy, cx + 399, cy + 11, black); }, cx, cy, 10, noXAxisAtCorner},
    };
    for (const Case &c : cases) {
        TracingPicture picture = axesPicture();
        if (c.draw)
            c.draw(picture);
        EXPECT_EQ(find(picture, c.clickX, c.clickY, 50, c.length).failure, c.failure) << c.name;
    }
}

TEST(AxisFinder, EndsNeverLieOnTheWrongSideOfTheCorner) {
    // The Y axis stops just above the corner's row, whose only other axis pixels are a line far left of it.
    TracingPicture left(520, 420, ox, oy);
    left.fill(300, 0, 300, cy - 2, black);
    left.fill(10, cy, 180, cy, black);
    EXPECT_EQ(find(left, 300, cy).failure, xAxisTooShort);
    // A click two pixels below the X axis and left of its start: the corner's column holds only a label
    // more than 100 pixels below the plot.
    TracingPicture below(520, 600, ox, oy);
    below.fill(cx, cy, cx + 399, cy, black);
    below.fill(cx, 61, cx, cy + 4, black);
    for (int x : {cx + 50, cx + 200, cx + 399})
        below.fill(x, cy + 1, x, cy + 4, black);
    below.fill(cx - 5, 470, cx - 1, 480, black);
    EXPECT_EQ(find(below, cx - 3, cy + 2).failure, yAxisTooShort);
}

TEST(AxisFinder, PictureEdges) {
    // An X axis that runs into the right edge has no visible end.
    TracingPicture edge = axesPicture();
    edge.fill(cx, cy, 519, cy, black);
    EXPECT_EQ(find(edge, cx, cy).failure, noXAxisEnd);
    // Ending on the second-last column is fine.
    edge.fill(519, cy, 519, cy, white);
    AxisEnds ends = find(edge, cx, cy);
    ASSERT_TRUE(ends.found());
    EXPECT_EQ(ends.maxX, ox + 518);
    // A Y axis up to the top row ends there.
    TracingPicture top = axesPicture(400, cy + 1);
    ends = find(top, cx, cy);
    ASSERT_TRUE(ends.found());
    EXPECT_EQ(ends.maxY, oy);
    // A corner within 5 rows of the top cannot be checked.
    TracingPicture flat(520, 200, ox, oy);
    flat.fill(cx, 3, cx + 399, 3, black);
    flat.fill(cx, 0, cx, 3, black);
    EXPECT_EQ(find(flat, cx, 3).failure, noYAxisAtCorner);
}

TEST(AxisFinder, DegeneratePicturesAndCornersNeverReadOutside) {
    const int sizes[][2] = {{0, 0}, {1, 1}, {2, 2}, {1, 300}, {300, 1}, {3, 3}};
    for (const auto &size : sizes)
        for (uint32_t ground : {white, black}) {
            TracingPicture picture(size[0], size[1], ox, oy, ground);
            for (int x : {INT_MIN, -1, ox, ox + 1, ox + 2, INT_MAX})
                for (int y : {INT_MIN, oy, oy + 1, oy + 2, INT_MAX}) {
                    const AxisEnds ends = findAxes(picture.view(), x, y, 50, 30);
                    EXPECT_FALSE(ends.found()) << size[0] << " x " << size[1] << " at " << x << ", " << y;
                }
        }
    EXPECT_EQ(findAxes(PixelView{}, 0, 0, 50, 30).failure, noXAxisEnd);
    // A picture that is black all over has its axes at the edges.
    TracingPicture dark(300, 300, ox, oy, black);
    EXPECT_EQ(findAxes(dark.view(), ox + 10, oy + 290, 50, 30).failure, noXAxisEnd);
}

TEST(AxisFinder, FailureCaptionsAndTexts) {
    for (int code = 0; code <= 5; code++) {
        EXPECT_EQ(axisFindFailureCaption(code),
                  code <= 2 ? "Error Defining X-axis" : "Error Defining Y-axis");
        EXPECT_EQ(axisFindFailureText(code), "Could not auto-find the axis. (" + std::to_string(code) +
                                                 ")\nThis option will be un-checked.");
    }
}
