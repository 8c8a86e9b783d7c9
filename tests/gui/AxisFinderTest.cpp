// The axis "Auto-find" box through the window: both ends found, the failures, the new-picture option.
#include <string>

#include "CalibratedPicture.h"
#include "image/PointTypeLogic.h"

using namespace CommandId;

namespace {
// The corner of the test plots, in image pixels.
constexpr int cornerX = 40, cornerY = 220;

// A white 320 x 260 plot with 1-pixel black axes from the corner: xLength pixels right, yLength up, the
// corner counted in both; saved as a BMP and loaded.
void loadPlot(Ordinax *win, const std::string &dir, int xLength = 250, int yLength = 180) {
    const int w = 320, h = 260;
    std::vector<FXColor> pixels(w * h, FXRGB(255, 255, 255));
    for (int x = cornerX; x < cornerX + xLength; x++)
        pixels[cornerY * w + x] = FXRGB(0, 0, 0);
    for (int y = cornerY - yLength + 1; y <= cornerY; y++)
        pixels[y * w + cornerX] = FXRGB(0, 0, 0);
    loadPictureFile(win, dir + "/plot.bmp", pixels, w, h);
    toggle(win->autoFindPoint_Chk, false);
}

// The pixel cells of a row of an axis table, "x y".
std::string pixelCells(Table_qvx1 *table, int row) {
    return cell(table, row, XPixelsColumn) + " " + cell(table, row, YPixelsColumn);
}

std::string windowPoint(Ordinax *win, int ix, int iy) {
    return std::to_string(windowX(win, ix)) + " " + std::to_string(windowY(win, iy));
}

} // namespace

TEST_F(GuiTest, AxisAutoFindRecordsBothEndsOnTheLastPixelOfTheAxisLines) {
    Ordinax *win = window();
    loadPlot(win, workDir);
    toggle(win->autoFindAxisMaxXY_Chk, true);
    const int direction = win->searchDirection;

    pressOnPicture(win, cornerX, cornerY);
    EXPECT_TRUE(modals->seen.empty());
    EXPECT_EQ(pixelCells(win->xAxisTable, AxisMinRow), windowPoint(win, cornerX, cornerY));
    EXPECT_EQ(pixelCells(win->yAxisTable, AxisMinRow), windowPoint(win, cornerX, cornerY));
    EXPECT_EQ(pixelCells(win->xAxisTable, AxisMaxRow), windowPoint(win, cornerX + 249, cornerY));
    EXPECT_EQ(pixelCells(win->yAxisTable, AxisMaxRow), windowPoint(win, cornerX, cornerY - 179));
    EXPECT_EQ(pointTypeRadioStates(win), "-- -- -- -- ce ");
    for (int axis : {AxisX, AxisY}) {
        EXPECT_EQ(text(win->axisAngleFields[axis]), axis == AxisX ? "0" : "90");
        EXPECT_EQ(win->axisAngleFields[axis]->getBackColor(), FXRGB(0, 255, 0));
    }
    EXPECT_TRUE(win->autoFindAxisMaxXY_Chk->getCheck());
    EXPECT_EQ(win->searchDirection, direction);
    const std::vector<uint32_t> shown = screenPixels(win);
    EXPECT_EQ(pixelAt(shown, win, cornerX + 249, cornerY), win->referencePointColor);
    EXPECT_EQ(pixelAt(shown, win, cornerX, cornerY - 179), win->referencePointColor);

    // A point on both axis ends reads exactly the typed max values.
    win->xAxisTable->setCellText(AxisMinRow, RealValueColumn, "0");
    win->xAxisTable->setCellText(AxisMaxRow, RealValueColumn, "10");
    win->yAxisTable->setCellText(AxisMinRow, RealValueColumn, "0");
    win->yAxisTable->setCellText(AxisMaxRow, RealValueColumn, "100");
    pressOnPicture(win, cornerX + 249, cornerY - 179);
    EXPECT_EQ(cell(win->curvePointsTable, 0, 0), "10.0000");
    EXPECT_EQ(cell(win->curvePointsTable, 0, 1), "100.000");
}

TEST_F(GuiTest, AxisAutoFindFailureWarnsUnticksTheBoxAndKeepsTheCornerWhenItCan) {
    struct Case {
        const char *name;
        int xLength, yLength, clickY;
        const char *caption;
        int code;
    } cases[] = {
        {"X axis of 99 pixels", 99, 180, cornerY, "Error Defining X-axis", 2},
        {"Y axis of 99 pixels", 250, 99, cornerY, "Error Defining Y-axis", 5},
        {"click on a row without axis pixels", 250, 180, cornerY + 20, "Error Defining X-axis", 0},
    };
    Ordinax *win = window();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        loadPlot(win, workDir, c.xLength, c.yLength);
        toggle(win->autoFindAxisMaxXY_Chk, true);
        const size_t seenBefore = modals->seen.size();
        modals->expect("OK");
        pressOnPicture(win, cornerX, c.clickY);

        ASSERT_EQ(modals->seen.size(), seenBefore + 1);
        EXPECT_EQ(modals->seen.back().kind, "message");
        EXPECT_EQ(modals->seen.back().caption, c.caption);
        EXPECT_EQ(modals->seen.back().text, "Could not auto-find the axis. (" + std::to_string(c.code) +
                                                ")\nThis option will be un-checked.");
        EXPECT_FALSE(win->autoFindAxisMaxXY_Chk->getCheck());
        EXPECT_EQ(pixelCells(win->xAxisTable, AxisMaxRow), " ");
        EXPECT_EQ(pixelCells(win->yAxisTable, AxisMaxRow), " ");
        for (FXTextField *field : win->axisAngleFields)
            EXPECT_EQ(text(field), "");
        // The picture shows the marker of the corner kept and of nothing else.
        const bool kept = c.code != 0;
        const std::vector<uint32_t> shown = screenPixels(win);
        EXPECT_EQ(pixelAt(shown, win, cornerX, c.clickY) == win->referencePointColor, kept);
        EXPECT_EQ(pixelAt(shown, win, cornerX + 249, cornerY),
                  pixelAt(win->cleanPixels, win, cornerX + 249, cornerY));
        EXPECT_EQ(pixelCells(win->xAxisTable, AxisMinRow), kept ? windowPoint(win, cornerX, c.clickY) : " ");
        EXPECT_EQ(pixelCells(win->yAxisTable, AxisMinRow), kept ? windowPoint(win, cornerX, c.clickY) : " ");
        EXPECT_EQ(pointTypeRadioStates(win), kept ? "-- ce -- -- -- " : "ce -- -- -- -- ");
    }

    // After a kept corner the user goes on by hand: the next two clicks are Max X and Max Y.
    loadPlot(win, workDir, 250, 99);
    toggle(win->autoFindAxisMaxXY_Chk, true);
    modals->expect("OK");
    pressOnPicture(win, cornerX, cornerY);
    pressOnPicture(win, cornerX + 200, cornerY);
    pressOnPicture(win, cornerX, cornerY - 150);
    EXPECT_EQ(pixelCells(win->xAxisTable, AxisMaxRow), windowPoint(win, cornerX + 200, cornerY));
    EXPECT_EQ(pixelCells(win->yAxisTable, AxisMaxRow), windowPoint(win, cornerX, cornerY - 150));
    EXPECT_EQ(pointTypeRadioStates(win), "-- -- -- -- ce ");
}

TEST_F(GuiTest, TurnOnAutoFindAxisTicksTheBoxWithEveryNewPicture) {
    Ordinax *win = window();
    toggle(win->turnOnAutoFindAxisWithNewImage_Chk, false);
    toggle(win->autoFindAxisMaxXY_Chk, false);
    loadPlot(win, workDir);
    EXPECT_FALSE(win->autoFindAxisMaxXY_Chk->getCheck());

    toggle(win->turnOnAutoFindAxisWithNewImage_Chk, true);
    loadPlot(win, workDir);
    EXPECT_TRUE(win->autoFindAxisMaxXY_Chk->getCheck());
    // A failure unticks it even with the option on; the next picture ticks it again.
    modals->expect("OK");
    pressOnPicture(win, cornerX, cornerY + 20);
    ASSERT_EQ(modals->seen.size(), 1u);
    EXPECT_FALSE(win->autoFindAxisMaxXY_Chk->getCheck());
    loadPlot(win, workDir);
    EXPECT_TRUE(win->autoFindAxisMaxXY_Chk->getCheck());
}
