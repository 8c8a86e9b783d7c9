// The fit plot in the window: the pictures after a fit, dragging a zone limit, and data without an x or y
// span.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "GuiFixture.h"
#include "tables/NumberText.h"

using namespace CommandId;

namespace {
// Points are drawn in pure red and the fitted curve in pure green; pixelsOf counts these exact
// colours.
const FXColor kPointRed = FXRGB(255, 0, 0), kCurveGreen = FXRGB(0, 255, 0);

// Shows the Curve Fitting page of a large window and fits the points from the xy values table.
class FitPlotTest : public GuiTest {
  protected:
    Ordinax *fittedWindow(const std::vector<double> &xs, const std::function<double(double)> &f,
                          int equations, int background = 0) {
        Ordinax *win = window();
        // A large window on tab 3 gives the plots enough pixels to count points and curves.
        win->resize(1200, 1000);
        win->mainTabs->setCurrent(3, TRUE);
        settle();
        // Equations of order 2 that share two points across each limit, as the overlap list starts.
        useXyValues(win, rowsOf(xs, f), std::vector<int>(equations, 2), 1);
        press(win->plotBackgroundRadios[background]);
        // EXPECT rather than ASSERT because gtest's ASSERT macros can only be used in functions
        // that return void.
        EXPECT_TRUE(fitData(win));
        settle();
        return win;
    }

    // Number of pixels of the plot's picture with the given colour.
    static int pixelsOf(DataPlot *plot, FXColor colour) {
        FXImage *picture = plot->picture();
        // A plot with no picture counts as zero pixels.
        if (!picture)
            return 0;
        int count = 0;
        for (int y = 0; y < picture->getHeight(); y++)
            for (int x = 0; x < picture->getWidth(); x++)
                count += (picture->getPixel(x, y) | FXRGBA(0, 0, 0, 255)) == colour;
        return count;
    }
};

std::vector<double> evenly(double from, double to, int n) {
    std::vector<double> xs;
    for (int i = 0; i < n; i++)
        xs.push_back(from + (to - from) * i / (n - 1));
    return xs;
}

double bowl(double x) {
    // A parabola with its minimum of 50 at x = 50, rising to 74.01 at x = 1 and 75 at x = 100.
    return 50 + (x - 50) * (x - 50) / 100;
}
} // namespace

TEST_F(FitPlotTest, FitDrawsPointsCurveAndZoomViewsOnEachBackground) {
    struct Case {
        int background;
        FXColor back, axis;
    };
    for (const Case &c :
         {Case{0, FXRGB(255, 255, 255), FXRGB(0, 0, 0)}, Case{2, FXRGB(0, 0, 0), FXRGB(255, 255, 255)}}) {
        Ordinax *win = fittedWindow(evenly(1, 100, 40), bowl, 1, c.background);
        DataPlot *plot = win->fitPlot.get();
        ASSERT_NE(plot->picture(), nullptr);
        EXPECT_EQ(plot->picture()->getWidth(), win->fitCanvas->getWidth());
        // More than ten red pixels for each of the 40 points.
        EXPECT_GT(pixelsOf(plot, kPointRed), 40 * 10) << "the 40 point discs";
        EXPECT_GT(pixelsOf(plot, kCurveGreen), 100) << "the fitted curve";
        EXPECT_EQ(plot->picture()->getPixel(1, 1) | FXRGBA(0, 0, 0, 255), c.back);
        const PlotLayout &layout = plot->layout();
        // The pixel on the left plot edge, halfway down, must be in the frame colour.
        EXPECT_EQ(plot->picture()->getPixel(layout.plotLeft, (layout.plotTop + layout.plotBottom) / 2) |
                      FXRGBA(0, 0, 0, 255),
                  c.axis)
            << "the frame";
        EXPECT_DOUBLE_EQ(win->xResolution, layout.xResolution());
        EXPECT_GT(win->xResolution, 0);

        // One equation: zoom views #0 and #1, each with points of its end of the data.
        for (int k = 0; k < 7; k++)
            EXPECT_EQ(win->zoomCanvases[k]->shown() != 0, k <= 1) << k;
        for (int k = 0; k <= 1; k++)
            EXPECT_GT(pixelsOf(win->zoomPlots[k].get(), kPointRed), 20) << k;
        FXImage *half = win->halfSizePlot->picture();
        ASSERT_NE(half, nullptr);
        // The half-size plot's picture is half the canvas width.
        EXPECT_EQ(half->getWidth(), win->fitCanvas->getWidth() / 2);
        EXPECT_GT(pixelsOf(win->halfSizePlot.get(), kPointRed), 40);
        EXPECT_TRUE(modals->seen.empty());
    }
}

TEST_F(FitPlotTest, DraggedLimitKeepsFifteenPixelsFromItsNeighbourAndTheEdge) {
    Ordinax *win = fittedWindow(evenly(1, 100, 60), bowl, 3);
    const PlotLayout layout = win->fitPlot->layout();
    // Three pixels above the canvas bottom lies in the marker strip; 20 pixels up does not.
    const int bottom = win->fitCanvas->getHeight() - 3;
    auto pixelOf = [&](int i) { return layout.xToPixel(win->upperLimits[i]); };
    const int second = pixelOf(1);

    // A press above the marker strip starts no drag; letting go refits all the same.
    mouseOnFitPlot(win, SEL_LEFTBUTTONPRESS, pixelOf(0), win->fitCanvas->getHeight() - 20);
    EXPECT_EQ(win->draggedLimit, -1);
    win->rSquaredFields[0]->setText("");
    mouseOnFitPlot(win, SEL_LEFTBUTTONRELEASE, pixelOf(0), win->fitCanvas->getHeight() - 20);
    EXPECT_NE(text(win->rSquaredFields[0]), "");
    EXPECT_EQ(pixelOf(1), second);

    mouseOnFitPlot(win, SEL_LEFTBUTTONPRESS, pixelOf(0) + 5, bottom);
    ASSERT_EQ(win->draggedLimit, 0);
    int rightmost = 0;
    // Sweeps right in 7-pixel steps to 60 pixels past the plot. Limit 0 must never come within 15
    // pixels of limit 1.
    for (int x = pixelOf(0); x < layout.plotRight + 60; x += 7) {
        mouseOnFitPlot(win, SEL_MOTION, x, bottom);
        ASSERT_GE(pixelOf(1) - pixelOf(0), 15) << "pointer at " << x;
        rightmost = std::max(rightmost, pixelOf(0));
    }
    EXPECT_EQ(pixelOf(1), second) << "the neighbour stays";
    // The 7-pixel step allows the last position to fall up to 7 pixels short of the 15-pixel gap.
    EXPECT_GE(rightmost, second - 15 - 7) << "the limit followed the pointer up to its neighbour";
    for (int x = layout.plotRight; x > layout.plotLeft - 60; x -= 5) {
        mouseOnFitPlot(win, SEL_MOTION, x, bottom);
        // Sweeping left in 5-pixel steps, the limit must stay at least 15 pixels from the plot's
        // left edge, and end within one step of it.
        ASSERT_GE(pixelOf(0), layout.plotLeft + 15) << "pointer at " << x;
    }
    EXPECT_LE(pixelOf(0), layout.plotLeft + 15 + 5);

    // Letting go fits with the moved limit.
    mouseOnFitPlot(win, SEL_LEFTBUTTONRELEASE, layout.plotLeft, bottom);
    EXPECT_EQ(win->draggedLimit, -1);
    // Three equations give four limits: the lower, two inner and the upper. limits[1] is the first
    // inner limit, matched to within one x resolution.
    ASSERT_EQ(win->fitResult.limits.size(), 4u);
    EXPECT_NEAR(win->fitResult.limits[1], win->upperLimits[0], win->xResolution);
    EXPECT_TRUE(modals->seen.empty());
}

TEST_F(FitPlotTest, DataWithoutSpanDraws) {
    struct Case {
        const char *name;
        std::vector<double> xs;
        std::function<double(double)> f;
    };
    const std::vector<Case> cases = {
        {"all x equal", std::vector<double>(12, 5.0), [n = 0](double) mutable { return 3.0 + n++; }},
        {"all y equal", evenly(1, 12, 12), [](double) { return 7.0; }},
        {"all zero", std::vector<double>(12, 0.0), [](double) { return 0.0; }},
    };
    for (const Case &c : cases) {
        Ordinax *win = fittedWindow(c.xs, c.f, 1);
        EXPECT_GT(pixelsOf(win->fitPlot.get(), kPointRed), 10) << c.name;
        // Without a span, the x resolution must still be finite and the wheel step at least one
        // pixel.
        EXPECT_TRUE(std::isfinite(win->xResolution)) << c.name;
        EXPECT_GE(win->wheelStepPixels, 1) << c.name;
    }
}

TEST_F(FitPlotTest, ResizeAndFontSizeRedrawThePlots) {
    Ordinax *win = fittedWindow(evenly(1, 100, 40), bowl, 2);
    const int left = win->fitPlot->layout().plotLeft, width = win->fitCanvas->getWidth();
    const double resolution = win->xResolution;

    // The canvas hears of its new size from the display, which may take a while on a busy machine.
    win->resize(1400, 1000);
    auto resized = [&] {
        return win->fitCanvas->getWidth() > width &&
               win->fitPlot->layout().canvasWidth == win->fitCanvas->getWidth();
    };
    // Polls up to 250 times, settling 20 each round, until the canvas is wider and the plot's
    // layout has taken its width.
    for (int wait = 0; wait < 250 && !resized(); wait++)
        settle(20);
    ASSERT_GT(win->fitCanvas->getWidth(), width);
    EXPECT_EQ(win->fitPlot->picture()->getWidth(), win->fitCanvas->getWidth());
    EXPECT_EQ(win->fitPlot->layout().canvasWidth, win->fitCanvas->getWidth());
    EXPECT_EQ(win->halfSizePlot->picture()->getWidth(), win->fitCanvas->getWidth() / 2);
    // The same x range over more pixels lowers the x value per pixel.
    EXPECT_LT(win->xResolution, resolution) << "more pixels for the same x range";

    choose(win->fontSizeList, 20 - 8);
    settle();
    EXPECT_GT(win->fitPlot->layout().plotLeft, left) << "larger tick labels";
    EXPECT_GT(pixelsOf(win->fitPlot.get(), kPointRed), 40 * 10);
    EXPECT_DOUBLE_EQ(win->xResolution, win->fitPlot->layout().xResolution());
}
