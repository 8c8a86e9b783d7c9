// Turning the picture through the tool bar: fine steps with their read-out, centre and tables, quarter and
// half turns, the point search on a turned picture, and a data file opened over a turned picture.
#include <algorithm>
#include <filesystem>

#include "CalibratedPicture.h"
#include "image/PointTypeLogic.h"
#include "image/Rotation.h"

using namespace CommandId;

namespace {
// The tool-bar buttons in the order the window keeps them.
enum RotationButton { ccwFine, ccwFiner, cwFine, cwFiner, ccw90, cw90, half };

// Clicks on a tool-bar button.
void click(Ordinax *win, RotationButton which, int times = 1) {
    for (int i = 0; i < times; i++)
        press(win->rotationButtons[which]);
}

std::string readout(Ordinax *win) {
    return win->rotationLabel->getText().text();
}

// The clean picture turned as the window turns it, with the data colour in the uncovered corners.
std::vector<uint32_t> turned(Ordinax *win, const std::vector<uint32_t> &clean, int angle, int cx, int cy) {
    std::vector<uint32_t> pixels(clean.size());
    rotatePicture(clean.data(), win->imageWidth, win->imageHeight, angle, cx, cy, win->dataPointColor,
                  pixels.data());
    return pixels;
}

bool allCellsEmpty(Table_qvx1 *table) {
    for (int r = 0; r < table->getNumRows(); r++)
        for (int c = 0; c < table->getNumColumns(); c++)
            if (!table->isCellEmpty(r, c))
                return false;
    return true;
}
} // namespace

TEST_F(GuiTest, FineStepsAddUpInTheReadoutAndComeBackToTheCleanPicture) {
    Ordinax *win = window();
    loadTestPicture(win, workDir);
    // A loaded picture enables every rotation button and the read-out, while the two finer buttons
    // stay hidden; the presses below still reach them through the toolkit button.
    for (FXButton *b : win->rotationButtons)
        EXPECT_TRUE(b->isEnabled());
    EXPECT_TRUE(win->rotationLabel->isEnabled());
    EXPECT_FALSE(win->rotationButtons[ccwFiner]->shown());
    EXPECT_FALSE(win->rotationButtons[cwFiner]->shown());

    // Each finer click adds 0.025 degrees, so four clicks read 0.100, and one coarse
    // counter-clockwise step of 0.100 cancels them back to exactly zero.
    const char *const sums[] = {"0.025", "0.050", "0.075", "0.100"};
    for (const char *sum : sums) {
        click(win, cwFiner);
        EXPECT_EQ(readout(win), std::string("rotation = ") + sum + " deg.");
    }
    click(win, ccwFine);
    EXPECT_EQ(readout(win), "rotation = 0.000 deg.");
    // At zero the screen shows the untouched loaded pixels, not a resampled copy.
    EXPECT_EQ(screenPixels(win), win->cleanPixels);
    EXPECT_TRUE(win->finePixels.empty()) << "no turned copy is kept at angle 0";
}

TEST_F(GuiTest, FineStepsTurnAboutTheBottomLeftWithoutCrossLinesAndFillTheCornersWithTheDataColour) {
    Ordinax *win = window();
    loadTestPicture(win, workDir);
    const std::vector<uint32_t> loaded = win->cleanPixels;
    // Ten fine steps of 0.100 make 1.000 degree, and only the shown copy turns: the loaded pixels
    // must stay as they were.
    click(win, cwFine, 10);
    EXPECT_EQ(readout(win), "rotation = 1.000 deg.");
    EXPECT_EQ(win->cleanPixels, loaded);
    // The angle is in thousandths of a degree, as the read-out shows (1000 reads 1.000 deg.). With
    // no origin clicked, the centre is the bottom-left pixel (0, 149), and the top corners,
    // uncovered by the turn, take the data colour.
    const std::vector<uint32_t> expected = turned(win, loaded, 1000, 0, 149);
    EXPECT_EQ(screenPixels(win), expected) << "the turned picture and nothing else";
    EXPECT_EQ(pixelAt(expected, win, 0, 0), win->dataPointColor);
    EXPECT_EQ(pixelAt(expected, win, 199, 0), win->dataPointColor);

    // A new data colour redraws the overlays, which renders the turn afresh in that colour.
    win->handle(win->dataPointColorRadios[0], FXSEL(SEL_COMMAND, ID_DATA_POINT_COLOR), nullptr);
    ASSERT_EQ(win->dataPointColor, markerColor(0));
    // The turn is rendered again from the same clean pixels, so only the colour of the corner fill
    // differs from before.
    EXPECT_EQ(screenPixels(win), turned(win, loaded, 1000, 0, 149));
    EXPECT_EQ(pixelAt(screenPixels(win), win, 0, 0), markerColor(0));
}

TEST_F(GuiTest, FineStepEmptiesTheAxisTablesAndPointsUnlessOnlyTheOriginIsDefined) {
    Ordinax *win = window();
    loadTestPicture(win, workDir);
    calibrate(win);
    addPoint(win, 50, 60);
    addPoint(win, 70, 65);
    // With all three reference points and two data points defined, one fine step drops every pixel
    // cell, every typed value and every point, and sets the next point type back to the origin.
    click(win, cwFine);
    EXPECT_TRUE(allCellsEmpty(win->xAxisTable));
    EXPECT_TRUE(allCellsEmpty(win->yAxisTable)) << "typed real values included";
    EXPECT_TRUE(allCellsEmpty(win->curvePointsTable));
    EXPECT_TRUE(win->pointTypeRadios[pointOrigin]->getCheck());
    // The crossed stipple on the first data cell shows that data points cannot be taken yet.
    EXPECT_EQ(win->curvePointsTable->getItemStipple(0, 0), STIPPLE_CROSSDIAG);
    EXPECT_FALSE(win->copyTableButtons[0]->isEnabled());

    // The origin just clicked (Max X is next): the tables stay as they are, and the turn goes about the
    // origin with cross lines through it.
    typeAxisValues(win);
    // The two data cells are filled by hand so the step below can show that data points are
    // cleared even in this case.
    win->curvePointsTable->setCellText(0, 3, FXStringFormat("%d", windowX(win, 50)));
    win->curvePointsTable->setCellText(0, 4, FXStringFormat("%d", windowY(win, 60)));
    // This click defines the origin again, which makes Max X the next point type and moves the
    // turn centre to (20, 130).
    pressOnPicture(win, 20, 130);
    ASSERT_TRUE(win->pointTypeRadios[pointMaxX]->getCheck());
    // The earlier step left 0.100, so two more read 0.300: the read-out keeps adding up even
    // though the tables were cleared.
    click(win, cwFine, 2);
    EXPECT_EQ(readout(win), "rotation = 0.300 deg.");
    EXPECT_EQ(cell(win->xAxisTable, 0, 1), std::to_string(windowX(win, 20)));
    EXPECT_EQ(cell(win->yAxisTable, 0, 2), std::to_string(windowY(win, 130)));
    EXPECT_EQ(cell(win->xAxisTable, 1, 0), "10");
    EXPECT_EQ(cell(win->yAxisTable, 1, 0), "100");
    EXPECT_TRUE(win->pointTypeRadios[pointMaxX]->getCheck());
    EXPECT_TRUE(allCellsEmpty(win->curvePointsTable)) << "the points go in every case";

    // Expected screen, built in this order: the clean picture turned 0.300 degree about the
    // origin, then cross lines through (20, 130), then the reference markers painted on top.
    std::vector<uint32_t> expected = turned(win, win->cleanPixels, 300, 20, 130);
    std::vector<PixelPaint> overlays;
    appendCrossLines(overlays, win->imageWidth, win->imageHeight, 20, 130, win->dataPointColor);
    for (const CanvasPoint &p : win->referencePointPositions())
        appendMarker(overlays, win->pictureGeometry(), p.x, p.y, win->referencePointColor,
                     referenceMarkerSize, false);
    applyPaints(expected.data(), win->imageWidth, win->imageHeight, overlays);
    EXPECT_EQ(screenPixels(win), expected);
}

TEST_F(GuiTest, QuarterTurnsTurnTheCleanPictureAndTheViewAndDropAFineRotation) {
    Ordinax *win = window();
    // A 300 x 200 picture, so a quarter turn visibly swaps width and height.
    loadTestPicture(win, workDir, 300, 200);
    const std::vector<uint32_t> loaded = win->cleanPixels;
    calibrate(win);
    addPoint(win, 50, 60);
    // A quarter turn replaces the clean pixels themselves with the turned picture and resizes the
    // view to 200 x 300. It also drops the clicked pixel cells and the points, while the typed
    // real values stay.
    click(win, cw90);
    EXPECT_EQ(win->imageWidth, 200);
    EXPECT_EQ(win->imageHeight, 300);
    EXPECT_EQ(win->imageView->getWidth(), 200);
    EXPECT_EQ(win->imageView->getHeight(), 300);
    EXPECT_EQ(win->cleanPixels, turnPicture(loaded, 300, 200, 90).pixels);
    EXPECT_EQ(screenPixels(win), win->cleanPixels);
    EXPECT_EQ(readout(win), "rotation = 90.000 deg.");
    EXPECT_TRUE(win->xAxisTable->isCellEmpty(0, 1)) << "pixel cells go";
    EXPECT_EQ(cell(win->xAxisTable, 1, 0), "10") << "typed values stay";
    EXPECT_TRUE(allCellsEmpty(win->curvePointsTable));
    EXPECT_TRUE(win->pointTypeRadios[pointOrigin]->getCheck());

    click(win, cw90);
    EXPECT_EQ(readout(win), "rotation = 180.000 deg.");
    click(win, cw90);
    EXPECT_EQ(readout(win), "rotation = 270.000 deg.");
    // Four clockwise quarter turns wrap the read-out round to 0.000 and give back the loaded
    // pixels and width exactly.
    click(win, cw90);
    EXPECT_EQ(readout(win), "rotation = 0.000 deg.");
    EXPECT_EQ(win->cleanPixels, loaded);
    EXPECT_EQ(win->imageWidth, 300);

    // Counter-clockwise quarter turns count down below zero without wrapping: -90, -180, then
    // -270.
    const char *const backwards[] = {"-90.000", "-180.000", "-270.000"};
    for (const char *sum : backwards) {
        click(win, ccw90);
        EXPECT_EQ(readout(win), std::string("rotation = ") + sum + " deg.");
    }
    // The fine step adds -0.100 on top of -270. The next quarter turn drops it, giving -270 + 90 =
    // -180.000 and a clean picture turned by exactly 180, with no fine turn on screen.
    click(win, ccwFine);
    EXPECT_EQ(readout(win), "rotation = -270.100 deg.");
    click(win, cw90);
    EXPECT_EQ(readout(win), "rotation = -180.000 deg.");
    EXPECT_EQ(win->cleanPixels, turnPicture(loaded, 300, 200, 180).pixels);
    EXPECT_EQ(screenPixels(win), win->cleanPixels) << "the fine rotation is dropped";
}

TEST_F(GuiTest, TwoHalfTurnsBringTheLoadedPictureBackExactly) {
    Ordinax *win = window();
    loadTestPicture(win, workDir);
    const std::vector<uint32_t> loaded = win->cleanPixels;
    // Three fine steps first, to show that the half turn discards them.
    click(win, cwFine, 3);
    click(win, half);
    EXPECT_EQ(readout(win), "rotation = 180.000 deg.");
    // A half turn of a row-major picture is its pixel buffer read backwards, so this expectation
    // needs no rotation code.
    std::vector<uint32_t> reversed(loaded.rbegin(), loaded.rend());
    EXPECT_EQ(win->cleanPixels, reversed);
    EXPECT_EQ(screenPixels(win), reversed);
    click(win, half);
    EXPECT_EQ(readout(win), "rotation = 0.000 deg.");
    EXPECT_EQ(win->cleanPixels, loaded);
    EXPECT_EQ(screenPixels(win), loaded);
}

TEST_F(GuiTest, PointSearchFindsTheCurveWhereTheTurnedPictureShowsIt) {
    Ordinax *win = window();
    // White, with a black line three pixels thick over rows 80 to 82.
    std::vector<FXColor> line(200 * 150, FXRGB(255, 255, 255));
    // Rows 80 to 82 of a 200-wide buffer are the elements from 16000 up to, but not including,
    // 16600.
    std::fill(line.begin() + 80 * 200, line.begin() + 83 * 200, FXRGB(0, 0, 0));
    loadPictureFile(win, workDir + "/line.bmp", line, 200, 150);
    // Thirty fine steps turn the line by 3.000 degrees about the bottom-left, before any point is
    // defined.
    click(win, cwFine, 30);
    pressOnPicture(win, 20, 130);
    pressOnPicture(win, 180, 130);
    pressOnPicture(win, 20, 10);
    // Origin, Max X and Max Y, followed by typed axis values, make the next click a data point.
    typeAxisValues(win);
    ASSERT_TRUE(win->pointTypeRadios[pointData]->getCheck());
    toggle(win->autoFindPoint_Chk, true);
    ASSERT_EQ(win->searchDirection, 0) << "up";

    // With the search on and pointing up, a press below the line is moved onto the line.
    pressOnPicture(win, 100, 110);
    ASSERT_EQ(win->lastPointRow(), 0);
    // The table holds a window y; subtracting the view's offset gives the image row.
    const int iy = static_cast<int>(win->curvePointsTable->getCellInt(0, 4)) - win->viewOffsetY;
    const uint32_t black = 0xFF000000;
    // The found row is black in the shown, turned picture but not in the clean one, which proves
    // the search reads the turned pixels.
    EXPECT_EQ(pixelAt(win->shownPixels(), win, 100, iy), black) << "on the turned line, row " << iy;
    EXPECT_NE(pixelAt(win->cleanPixels, win, 100, iy), black) << "not where the line was before the turn";
}

TEST_F(GuiTest, OpeningADataFileKeepsTheTurnedPictureAsShownAndClearsTheReadout) {
    writeFile("data.odx", firstStartSettings());
    std::filesystem::remove(workDir + "/Ordinax.ini");

    Ordinax *win = window();
    loadTestPicture(win, workDir);
    // The origin click sets the turn centre to (20, 130).
    pressOnPicture(win, 20, 130);
    click(win, cwFine, 5);
    const std::vector<uint32_t> shown = win->shownPixels();
    const std::vector<uint32_t> screen = screenPixels(win);
    // The file dialog stub answers with the data file's path.
    modals->expect(workDir + "/data.odx");
    command(ID_OPEN_DATA_FILE);
    EXPECT_EQ(readout(win), "rotation = 0.000 deg.");
    // Opening the data file bakes the shown turn into the clean pixels and resets the read-out to
    // zero, so the screen itself does not change.
    EXPECT_EQ(win->cleanPixels, shown);
    EXPECT_EQ(screenPixels(win), screen);

    // The next step turns the picture as shown, about the same centre.
    click(win, cwFine);
    EXPECT_EQ(readout(win), "rotation = 0.100 deg.");
    // One step turns the baked picture by 0.100 about the origin clicked before the file was
    // opened; it does not turn the loaded picture by 0.600.
    EXPECT_EQ(win->shownPixels(), turned(win, shown, 100, 20, 130));
}
