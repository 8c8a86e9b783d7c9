// Curve tracing through the window: "Auto-find curve" and its error boxes, "Full auto", the point search
// options, the colour tolerance and search length fields, and picking the curve colour.
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include <fxkeys.h>

#include "CalibratedPicture.h"
#include "image/PointTypeLogic.h"
#include "tracing/CurveFollowing.h"
#include "tracing/TracingControls.h"

using namespace CommandId;

namespace {
// Colours are ARGB words with the top byte 0xFF, opaque, as loadArgbPicture takes them;
// curveColor() and the selection swatch are compared against these same words.
constexpr uint32_t white = 0xFFFFFFFF, black = 0xFF000000;
// The background a preset button of the tolerance or search length rows shows while its value is
// the one in use; every other preset shows buttonNormalColor.
const FXColor presetGreen = FXRGB(0, 200, 0);

// The curve of the test pictures, in image pixels.
double curveY(double x) {
    // Spans rows 80..120 with a period of about 157 pixels: curveY(0) = 100, and near x = 39 it
    // peaks at 120, so a 200-pixel picture holds one rise and one fall.
    return 100 + 20 * std::sin(x / 25);
}

// A white picture with a black curve about 3 pixels thick across columns 5 .. width - 6, in rows 80..120,
// more than the search length away from the top and bottom edges.
std::vector<uint32_t> curvePicture(int width, int height) {
    // Sized in size_t so that width * height is not formed in int; every pixel starts white so the
    // only matching colour is the drawn curve.
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, white);
    // Columns 5 .. width - 6 are drawn, width - 10 of them, which is the point count the Full auto
    // test expects.
    for (int x = 5; x < width - 5; x++) {
        // Rounding at x and x + 1 and filling between them, one pixel wider each way, joins
        // neighbouring columns without gaps; at x = 5 the heights are 104 and 105, so rows
        // 103..106 turn black.
        const int a = static_cast<int>(std::lround(curveY(x))),
                  b = static_cast<int>(std::lround(curveY(x + 1)));
        for (int y = std::min(a, b) - 1; y <= std::max(a, b) + 1; y++)
            pixels[static_cast<size_t>(y) * width + x] = black;
    }
    return pixels;
}

// Opens the curve picture and calibrates it, which moves the point type on to "Data".
void showCalibratedCurve(Ordinax *win, const std::string &dir, int width = 200, int height = 200) {
    // Replaces whatever picture the window holds; the default 200 x 200 keeps the curve rows 80
    // above the bottom and top edges.
    loadArgbPicture(win, dir + "/curve.bmp", curvePicture(width, height), width, height);
    calibrate(win);
}

// All columns of one row as shown texts, so a whole row can be compared before and after a command
// rather than one cell at a time.
std::vector<std::string> rowTexts(Table_qvx1 *table, int row) {
    std::vector<std::string> cells;
    for (int c = 0; c < table->getNumColumns(); c++)
        cells.push_back(cell(table, row, c));
    return cells;
}

// The swatch beside the point search; the tests read green after a click found the curve colour
// and yellow after it did not.
uint32_t selectionColor(Ordinax *win) {
    return fromToolkitColor(win->selectionColorSwatch->getBackColor());
}

// The distance in pixels of a table row's point from the drawn curve.
double distanceFromCurve(Ordinax *win, int row) {
    // Column 3 holds the window x as an integer and column 4 the window y; removing the view
    // offset gives image pixels, and the curve is taken at the pixel's centre, x + 0.5.
    const int ix = static_cast<int>(win->curvePointsTable->getCellInt(row, 3)) - win->viewOffsetX;
    const double iy = win->curvePointsTable->getCellDouble(row, 4) - win->viewOffsetY;
    return std::fabs(iy - curveY(ix + 0.5));
}
} // namespace

// Each expect("OK") answers the next box and each box shown is kept in seen, so the count rises by
// one per failing command.
TEST_F(GuiTest, AutoFindCurveErrorBoxes) {
    Ordinax *win = window();
    modals->expect("OK");
    command(ID_AUTO_FIND_CURVE);
    ASSERT_EQ(modals->seen.size(), 1u);
    EXPECT_EQ(modals->seen[0].caption, "Auto-find error");
    EXPECT_EQ(modals->seen[0].text, "You need an image.");

    // One point is not enough to define a trace, and the window reports it with the generic
    // definition message.
    showCalibratedCurve(win, workDir);
    addPoint(win, 60, static_cast<int>(curveY(60)));
    modals->expect("OK");
    command(ID_AUTO_FIND_CURVE);
    ASSERT_EQ(modals->seen.size(), 2u);
    EXPECT_EQ(modals->seen[1].text, "Unknown curve definition error. Check your point definitions.");

    // Picked right to left: the second point has the lower x.
    addPoint(win, 40, static_cast<int>(curveY(40)));
    modals->expect("OK");
    command(ID_AUTO_FIND_CURVE);
    ASSERT_EQ(modals->seen.size(), 3u);
    EXPECT_EQ(modals->seen[2].caption, "Curve min/max values are incorrect");
    EXPECT_EQ(modals->seen[2].text, traceErrorMessage(TraceError::reversedLimits).text);
    // The refused trace writes nothing: row 1 keeps the window x of the second click and row 2
    // stays empty.
    EXPECT_EQ(win->curvePointsTable->getCellInt(1, 3), windowX(win, 40)) << "the table is left as it was";
    EXPECT_TRUE(win->curvePointsTable->isCellEmpty(2, 3));
}

// Two points on the curve, ten points asked for; the same pair is then refused, and Clear data
// forgets it.
TEST_F(GuiTest, AutoFindCurveFollowsTheCurveAndRefusesTheSamePointsTwice) {
    Ordinax *win = window();
    showCalibratedCurve(win, workDir);
    choose(win->numAutoFindPoints_LB, 0); // " 10 "
    // lround keeps the picked pixel on the painted line, which covers the rounded height plus one
    // row each way.
    addPoint(win, 30, static_cast<int>(std::lround(curveY(30))));
    addPoint(win, 170, static_cast<int>(std::lround(curveY(170))));
    command(ID_AUTO_FIND_CURVE);
    EXPECT_TRUE(modals->seen.empty());

    // lastPointRow is the last filled row's index; the 140 pixels from x 30 to 170 at ten points
    // give a step of 14, and the end points add up to three rows more.
    const int last = win->lastPointRow();
    EXPECT_GE(last + 1, 10);
    EXPECT_LE(last + 1, 13) << "about 10 points, every 14 pixels";
    // Every row must lie on the curve, have its real values filled, and move strictly rightwards.
    for (int row = 0; row <= last; row++) {
        EXPECT_LE(distanceFromCurve(win, row), 1.5) << "row " << row;
        EXPECT_FALSE(win->curvePointsTable->isCellEmpty(row, 0)) << "values computed, row " << row;
        if (row > 0) {
            EXPECT_GT(win->curvePointsTable->getCellInt(row, 3),
                      win->curvePointsTable->getCellInt(row - 1, 3));
        }
    }
    EXPECT_EQ(win->curvePointsTable->getCellInt(0, 3), windowX(win, 30))
        << "the trace starts at the first point";
    // The trace reaches at least x 160, within ten pixels of the second point at 170.
    EXPECT_GE(win->curvePointsTable->getCellInt(last, 3), windowX(win, 160));
    // The window keeps the text of the last traced row; it must equal the row actually written,
    // and Clear data empties both halves.
    EXPECT_EQ(win->lastTracePair.second, traceRowText(rowTexts(win->curvePointsTable, last)));
    EXPECT_TRUE(win->copyTableButtons[0]->isEnabled());
    EXPECT_EQ(win->dataPointPositions().size(), static_cast<size_t>(last + 1)) << "a marker per row";

    // Running again on the pair of the previous trace is refused and adds no rows.
    modals->expect("OK");
    command(ID_AUTO_FIND_CURVE);
    ASSERT_EQ(modals->seen.size(), 1u);
    EXPECT_EQ(modals->seen[0].caption, "Auto-find error");
    EXPECT_EQ(modals->seen[0].text, "Pick 2 new points.");
    EXPECT_EQ(win->lastPointRow(), last);

    command(ID_CLEAR_DATA);
    EXPECT_TRUE(win->lastTracePair.first.empty() && win->lastTracePair.second.empty());
}

// A trace that cannot start must not rewrite the two picked rows nor add any; the check compares
// them cell by cell.
TEST_F(GuiTest, FailedTraceLeavesTheTwoDefiningRowsAsTheyWere) {
    Ordinax *win = window();
    showCalibratedCurve(win, workDir);
    // Far above the curve (rows 80..120): no column finds it within the search length.
    addPoint(win, 30, 30);
    addPoint(win, 170, 35);
    const std::vector<std::string> first = rowTexts(win->curvePointsTable, 0),
                                   second = rowTexts(win->curvePointsTable, 1);
    command(ID_AUTO_FIND_CURVE);
    EXPECT_TRUE(modals->seen.empty());
    EXPECT_EQ(rowTexts(win->curvePointsTable, 0), first);
    EXPECT_EQ(rowTexts(win->curvePointsTable, 1), second);
    EXPECT_TRUE(win->curvePointsTable->isCellEmpty(2, 3));
    EXPECT_EQ(win->lastPointRow(), 1);
}

// Pro mode checks and locks Auto-find point and the clear-on-new-colour box; the search controls
// follow whether Auto-find point is checked.
TEST_F(GuiTest, ProModeForcesAndDisablesAutoFind) {
    Ordinax *win = window();
    EXPECT_TRUE(win->autoFindPoint_Chk->getCheck()) << "on at the first start";
    // Unchecked, the point search controls are disabled, which the lambda checks across all four
    // groups.
    toggle(win->autoFindPoint_Chk, false);
    auto searchControlsEnabled = [win](bool on) {
        for (FXRadioButton *radio : win->searchDirectionRadios)
            EXPECT_EQ(radio->isEnabled(), on);
        for (FXButton *button : win->searchLengthButtons)
            EXPECT_EQ(button->isEnabled(), on);
        for (FXButton *button : win->toleranceButtons)
            EXPECT_EQ(button->isEnabled(), on);
        EXPECT_EQ(win->numAutoFindPoints_LB->isEnabled(), on);
    };
    searchControlsEnabled(false);

    toggle(win->proMode_Chk, true);
    EXPECT_TRUE(win->autoFindPoint_Chk->getCheck());
    EXPECT_FALSE(win->autoFindPoint_Chk->isEnabled());
    EXPECT_TRUE(win->clearWhenDefiningNewCurveColor_Chk->getCheck());
    EXPECT_FALSE(win->clearWhenDefiningNewCurveColor_Chk->isEnabled());
    searchControlsEnabled(true);

    // Leaving pro mode unlocks both boxes but does not uncheck what pro mode checked.
    toggle(win->proMode_Chk, false);
    EXPECT_TRUE(win->autoFindPoint_Chk->isEnabled());
    EXPECT_TRUE(win->autoFindPoint_Chk->getCheck()) << "the forced state stays";
    EXPECT_TRUE(win->clearWhenDefiningNewCurveColor_Chk->isEnabled());
    EXPECT_TRUE(win->clearWhenDefiningNewCurveColor_Chk->getCheck());
}

// A picture 1100 wide gives the trace many more columns than the table's starting rows, so the
// table and its backup must grow together.
TEST_F(GuiTest, FullAutoWritesAtMostOnePointPerColumnAndGrowsTheTables) {
    Ordinax *win = window();
    const int width = 1100;
    showCalibratedCurve(win, workDir, width, 200);
    // A point placed before Full auto, to see where the existing data goes.
    addPoint(win, 50, 50);
    toggle(win->proMode_Chk, true);
    toggle(win->fullAuto_Chk, true);
    command(ID_AUTO_FIND_CURVE);
    EXPECT_TRUE(modals->seen.empty());

    // At least width - 2 rows, with the backup kept the same size as the table.
    EXPECT_GE(win->curvePointsTable->getNumRows(), width - 2);
    EXPECT_EQ(win->curvePointsBackup->getNumRows(), win->curvePointsTable->getNumRows());
    EXPECT_EQ(win->curvePointsBackup->getCellInt(0, 3), windowX(win, 50))
        << "the old point went to the backup";
    const int last = win->lastPointRow();
    // Columns 5 .. 1094 are drawn, 1090 of them, and each gives exactly one point.
    EXPECT_EQ(last + 1, width - 10) << "one point for every column the curve crosses";
    for (int row = 0; row <= last; row++) {
        // ASSERT stops at the first bad row so a failure does not flood the output with a thousand
        // lines.
        ASSERT_LE(distanceFromCurve(win, row), 1.5) << "row " << row;
        if (row > 0) {
            ASSERT_GT(win->curvePointsTable->getCellInt(row, 3),
                      win->curvePointsTable->getCellInt(row - 1, 3));
        }
    }
    EXPECT_TRUE(win->orderPointsButton->isEnabled());
    EXPECT_TRUE(win->imageReady);
    EXPECT_TRUE(win->autoFindCurveButton->isEnabled());
}

TEST_F(GuiTest, ToleranceAndSearchLengthFieldsResetOutOfRangeValues) {
    // Taken before the window starts, as the text each case edits its two field values into.
    const std::string settings = firstStartSettings();
    Ordinax *win = window();
    // First-start values: tolerance 50 and search length 30, whose preset at index 2 is green.
    EXPECT_EQ(text(win->colorTol_TF), "50");
    EXPECT_EQ(text(win->lineThickness_TF), "30");
    EXPECT_EQ(win->searchLengthButtons[2]->getBackColor(), presetGreen);
    // A preset writes its value into the field and turns green: the first tolerance preset is 25,
    // the fifth search length preset 100.
    press(win->toleranceButtons[0]);
    EXPECT_EQ(text(win->colorTol_TF), "25");
    EXPECT_EQ(win->toleranceButtons[0]->getBackColor(), presetGreen);
    press(win->searchLengthButtons[4]);
    EXPECT_EQ(text(win->lineThickness_TF), "100");

    // A data file brings the fields' texts; the next click reads them, and a value out of range falls back
    // to the middle preset, which shows.
    loadTestPicture(win, workDir);
    // readTolerance and readLength are what the window uses after the click; the out-of-range and
    // unreadable texts come back as 50 and 30.
    struct Case {
        const char *tolerance, *length; // as the file holds them
        int readTolerance, readLength;
        int tolerancePreset, lengthPreset; // the green preset buttons
    } cases[] = {
        {"70", "50", 70, 50, 1 /* no preset is 70: M */, 3},
        {"150", "7", 50, 30, 1, 2},
        {"100", "abc", 100, 30, 2, 2},
    };
    // Each click lands 10 pixels further right, at x 10, 20 and 30, on distinct pixels.
    int clicks = 0;
    for (const Case &c : cases) {
        // The file answer to the open dialog is its full path, queued before the command that
        // shows it.
        writeFile("fields.odx", withSetting(withSetting(settings, "<colorTol_TF>", c.tolerance),
                                            "<lineThickness_TF>", c.length));
        modals->expect(workDir + "/fields.odx");
        command(ID_OPEN_DATA_FILE);
        // The fields are read only when the picture is clicked, so the checks follow the click.
        pressOnPicture(win, 10 + 10 * clicks++, 10);
        EXPECT_EQ(win->colorTolerance, c.readTolerance) << c.tolerance;
        EXPECT_EQ(win->searchLength, c.readLength) << c.length;
        EXPECT_EQ(text(win->colorTol_TF), std::to_string(c.readTolerance));
        EXPECT_EQ(text(win->lineThickness_TF), std::to_string(c.readLength));
        // Exactly one preset of each row is green and all others have the normal colour.
        for (int i = 0; i < tolerancePresetCount; i++)
            EXPECT_EQ(win->toleranceButtons[i]->getBackColor(),
                      i == c.tolerancePreset ? presetGreen : win->buttonNormalColor)
                << c.tolerance << " " << i;
        for (int i = 0; i < searchLengthPresetCount; i++)
            EXPECT_EQ(win->searchLengthButtons[i]->getBackColor(),
                      i == c.lengthPreset ? presetGreen : win->buttonNormalColor)
                << c.length << " " << i;
    }
}

// The four direction radios are exclusive and searchSettings() carries the choice; the pick
// location is reset by loading a picture.
TEST_F(GuiTest, DirectionAndLocationRadios) {
    Ordinax *win = window();
    showCalibratedCurve(win, workDir);
    press(win->searchDirectionRadios[2]);
    EXPECT_EQ(win->searchDirection, 2);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(win->searchDirectionRadios[i]->getCheck(), i == 2);
    EXPECT_EQ(win->searchSettings().direction, 2);

    press(win->pickLocationRadios[1]);
    EXPECT_EQ(win->pickLocation, 1);
    // The chosen location radio is marked with a yellow background, which goes back to normal with
    // the new picture.
    EXPECT_EQ(win->pickLocationRadios[1]->getBackColor(), FXRGB(255, 255, 0));
    EXPECT_TRUE(win->pickLocationRadios[1]->getCheck());
    EXPECT_FALSE(win->pickLocationRadios[0]->getCheck());
    showCalibratedCurve(win, workDir);
    EXPECT_EQ(win->pickLocation, 0) << "a new picture picks the middle again";
    EXPECT_EQ(win->pickLocationRadios[1]->getBackColor(), win->buttonNormalColor);
}

// Picking the curve colour needs both a picture and calibrated axes; each missing step has its own
// message.
TEST_F(GuiTest, PickingTheCurveColour) {
    Ordinax *win = window();
    modals->expect("OK");
    clickCurveSwatch(win);
    ASSERT_EQ(modals->seen.size(), 1u);
    EXPECT_EQ(modals->seen[0].caption, "Color definition");
    EXPECT_EQ(modals->seen[0].text, "You must first have an image and define the axis.");

    // The curve picture with a red strip at the bottom left.
    std::vector<uint32_t> pixels = curvePicture(200, 200);
    // Row 190, columns 0..39, in the colour the swatch later reports as 200 30 30.
    std::fill(pixels.begin() + 190 * 200, pixels.begin() + 190 * 200 + 40, 0xFFC81E1E);
    loadArgbPicture(win, workDir + "/curve.bmp", pixels, 200, 200);
    modals->expect("OK");
    clickCurveSwatch(win);
    ASSERT_EQ(modals->seen.size(), 2u);
    EXPECT_EQ(modals->seen[1].text, "You must first define the axis.");

    calibrate(win);
    addPoint(win, 60, 60);
    const std::vector<std::string> row = rowTexts(win->curvePointsTable, 0);

    // Started by the swatch itself; cancelled with the data it cleared brought back.
    toggle(win->clearWhenDefiningNewCurveColor_Chk, true);
    FXEvent event{};
    event.type = SEL_LEFTBUTTONRELEASE;
    // The release is sent to the swatch's own handler so the pick starts from the swatch itself.
    win->curveColorSwatch->handle(win->curveColorSwatch, FXSEL(SEL_LEFTBUTTONRELEASE, 0), &event);
    EXPECT_TRUE(win->colorPickMode);
    EXPECT_EQ(win->imageView->getDefaultCursor(), win->colourPickCursor.get());
    EXPECT_TRUE(win->curvePointsTable->isCellEmpty(0, 3));
    // While picking, the swatch follows the pixel under the pointer; (10, 10) is white.
    moveOnPicture(win, 10, 10);
    EXPECT_EQ(win->curveColor(), white) << "the swatch shows the pixel under the pointer";
    // A second swatch click cancels: the cleared row returns, the colour goes back to black and
    // the pick cursor is removed.
    clickCurveSwatch(win);
    EXPECT_FALSE(win->colorPickMode);
    EXPECT_EQ(rowTexts(win->curvePointsTable, 0), row);
    EXPECT_EQ(win->curveColor(), black);
    EXPECT_EQ(win->searchRed + win->searchGreen + win->searchBlue, 0);
    EXPECT_NE(win->imageView->getDefaultCursor(), win->colourPickCursor.get());

    // Completed by a click on the picture; unchecked, the data stays.
    toggle(win->clearWhenDefiningNewCurveColor_Chk, false);
    clickCurveSwatch(win);
    EXPECT_EQ(rowTexts(win->curvePointsTable, 0), row);
    pressOnPicture(win, 20, 190);
    EXPECT_FALSE(win->colorPickMode);
    EXPECT_EQ(win->curveColor(), 0xFFC81E1Eu);
    EXPECT_EQ(text(win->curveColorSwatch), "200   30   30");
    EXPECT_EQ(win->curveColorSwatch->getTextColor(), FXRGB(255, 255, 255));
    EXPECT_EQ(win->searchRed, 200);
    EXPECT_EQ(win->searchGreen, 30);
    // The first differs from 200 30 30 by at most 40 in each channel and matches; the second
    // differs by 50 in red alone and does not.
    EXPECT_TRUE(win->colorMatches(0xFFF03C00));
    EXPECT_FALSE(win->colorMatches(0xFFFA1E1E));
    EXPECT_NE(win->imageView->getDefaultCursor(), win->colourPickCursor.get());
}

// The click's column is kept and its row moves to the curve; the search direction decides whether
// it looks up or down.
TEST_F(GuiTest, ClickSnapsToTheCurveAlongTheScanDirection) {
    Ordinax *win = window();
    showCalibratedCurve(win, workDir);
    // The curve's row at the centre of column 80, matching how distanceFromCurve measures.
    const int curve = static_cast<int>(std::lround(curveY(80.5)));
    pressOnPicture(win, 80, curve + 12); // below the curve, searching upwards
    ASSERT_EQ(win->lastPointRow(), 0);
    EXPECT_LE(distanceFromCurve(win, 0), 1.0);
    EXPECT_EQ(win->curvePointsTable->getCellInt(0, 3), windowX(win, 80));
    EXPECT_EQ(selectionColor(win), 0xFF00FF00u);

    // Row 20 is 60 or more rows above the curve, past the 30-pixel search length, so nothing is
    // placed and the swatch turns yellow.
    pressOnPicture(win, 120, 20); // nothing within the search length
    EXPECT_EQ(win->lastPointRow(), 0) << "a click the search cannot place adds nothing";
    EXPECT_EQ(selectionColor(win), 0xFFFFFF00u);

    // Direction 1 searches downwards, so a click 25 rows above the curve reaches it.
    press(win->searchDirectionRadios[1]);
    pressOnPicture(win, 140, static_cast<int>(std::lround(curveY(140.5))) - 25);
    EXPECT_EQ(win->lastPointRow(), 1) << "found downwards within 30 pixels";

    // Control skips the search and places the point at the pointer even on white.
    pressOnPicture(win, 160, 20, CONTROLMASK);
    ASSERT_EQ(win->lastPointRow(), 2) << "Control places the point at the pointer";
    EXPECT_EQ(win->curvePointsTable->getCellInt(2, 4), windowY(win, 20));
    EXPECT_EQ(selectionColor(win), 0xFFFFFF00u) << "white is not the curve colour";

    moveOnPicture(win, 10, 10);
    EXPECT_EQ(selectionColor(win), white) << "the motion shows the pixel under the pointer";
}

// The picked colour is taken from the clicked pixel, only on the click, and that click adds no
// point.
TEST_F(GuiTest, ColourPickTakesTheClickedPixelAndAddsNoPoint) {
    Ordinax *win = window();
    std::vector<uint32_t> pixels = curvePicture(200, 200);
    // A blue line on row 170, columns 0..39, below the black curve's rows 80..120.
    for (int x = 0; x < 40; x++)
        pixels[static_cast<size_t>(170) * 200 + x] = 0xFF2040C0;
    loadArgbPicture(win, workDir + "/curve.bmp", pixels, 200, 200);
    calibrate(win);

    clickCurveSwatch(win);
    moveOnPicture(win, 20, 170);
    EXPECT_EQ(win->curveColor(), 0xFF2040C0u) << "the swatch follows the pointer while picking";
    EXPECT_EQ(win->searchBlue, 0) << "the search colour waits for the click";
    pressOnPicture(win, 20, 170);
    EXPECT_FALSE(win->colorPickMode);
    EXPECT_EQ(win->searchBlue, 0xC0);
    EXPECT_EQ(win->lastPointRow(), -1);

    // Clicking 10 rows below the blue line finds it upwards at row 170, well before the black
    // curve.
    pressOnPicture(win, 10, 180); // the search finds the new colour upwards
    ASSERT_EQ(win->lastPointRow(), 0);
    EXPECT_EQ(win->curvePointsTable->getCellInt(0, 4), windowY(win, 170));
}

// In pro mode the second picked point starts Auto-find curve; Shift then leaves pro mode for step
// mode.
TEST_F(GuiTest, ProModeTracesAfterTheSecondPointAndShiftEndsIt) {
    Ordinax *win = window();
    showCalibratedCurve(win, workDir);
    toggle(win->proMode_Chk, true);
    choose(win->numAutoFindPoints_LB, 0);
    // Five rows below the curve, so the upward point search snaps each click onto it.
    pressOnPicture(win, 30, static_cast<int>(std::lround(curveY(30.5))) + 5);
    EXPECT_EQ(win->lastPointRow(), 0);
    pressOnPicture(win, 170, static_cast<int>(std::lround(curveY(170.5))) + 5);
    EXPECT_GE(win->lastPointRow(), 9) << "the second point ran Auto-find curve";
    EXPECT_FALSE(win->lastTracePair.second.empty());

    // Step mode unchecks pro mode, re-enables Auto-find point and tints the search group light
    // blue.
    pressKeyOnPicture(win, KEY_Shift_L);
    EXPECT_TRUE(win->stepMode);
    EXPECT_FALSE(win->proMode_Chk->getCheck());
    EXPECT_TRUE(win->autoFindPoint_Chk->isEnabled());
    EXPECT_EQ(win->pointSearchGroup->getBackColor(), FXRGB(200, 200, 255));
    EXPECT_EQ(win->searchDirectionRadios[0]->getBackColor(), FXRGB(200, 200, 255));
    // Releasing Shift restores the group colour but keeps the green of the chosen preset.
    releaseKeyOnPicture(win, KEY_Shift_L);
    EXPECT_EQ(win->pointSearchGroup->getBackColor(), win->buttonNormalColor);
    EXPECT_EQ(win->searchLengthButtons[2]->getBackColor(), presetGreen) << "the preset keeps its colour";
}

// The popup menu is answered like a box, with the label of its entry; one entry in seen confirms
// it opened.
TEST_F(GuiTest, PictureMenuRunsAutoFindCurve) {
    Ordinax *win = window();
    showCalibratedCurve(win, workDir);
    addPoint(win, 30, static_cast<int>(std::lround(curveY(30))));
    addPoint(win, 170, static_cast<int>(std::lround(curveY(170))));
    modals->expect("Auto-find curve");
    rightClick(win, win->imageView, ID_IMAGE_VIEW);
    ASSERT_EQ(modals->seen.size(), 1u);
    EXPECT_GT(win->lastPointRow(), 10) << "the enabled entry traced the curve";
}

// Pictures one column or one row wide, and one wholly in the curve colour, must trace nothing and
// change nothing.
TEST_F(GuiTest, DegeneratePicturesTraceNothing) {
    Ordinax *win = window();
    struct Case {
        int width, height;
        uint32_t color;
    };
    for (const Case &c : {Case{1, 200, black}, Case{200, 1, black}, Case{200, 200, black}}) {
        loadArgbPicture(win, workDir + "/degenerate.bmp",
                        std::vector<uint32_t>(static_cast<size_t>(c.width) * c.height, c.color), c.width,
                        c.height);
        // The axis ends clicked at the picture's corners, which moves the point type on to "Data"; then the
        // axes of the other tests typed over them, and two points reaching past the picture typed and
        // calculated.
        pressOnPicture(win, 0, c.height - 1, CONTROLMASK);
        pressOnPicture(win, c.width - 1, c.height - 1, CONTROLMASK);
        pressOnPicture(win, 0, 0, CONTROLMASK);
        ASSERT_TRUE(win->pointTypeRadios[pointData]->getCheck());
        typeAxisValues(win);
        // Axis rows set in image pixels: x from (20, 130) to (180, 130), y from (20, 130) to (20,
        // 10), written in window pixels.
        for (const auto &[table, row, ix, iy] :
             {std::tuple{win->xAxisTable, 0, 20, 130}, std::tuple{win->yAxisTable, 0, 20, 130},
              std::tuple{win->xAxisTable, 1, 180, 130}, std::tuple{win->yAxisTable, 1, 20, 10}}) {
            table->setCellText(row, 1, FXStringFormat("%d", windowX(win, ix)));
            table->setCellText(row, 2, FXStringFormat("%d", windowY(win, iy)));
        }
        // Points at (0, 0) and (150, 100) lie outside the one-pixel pictures in at least one
        // direction.
        for (const auto &[row, ix, iy] : {std::tuple{0, 0, 0}, std::tuple{1, 150, 100}}) {
            win->curvePointsTable->setCellText(row, 3, FXStringFormat("%d", windowX(win, ix)));
            win->curvePointsTable->setCellText(row, 4, FXStringFormat("%d", windowY(win, iy)));
        }
        // Recalculates the real values of the typed points; both rows must be kept.
        press(win->recalDataButton);
        ASSERT_EQ(win->lastPointRow(), 1);
        const std::vector<std::string> second = rowTexts(win->curvePointsTable, 1);
        // Auto-find curve must leave the second row as it was and add no row.
        command(ID_AUTO_FIND_CURVE);
        EXPECT_EQ(rowTexts(win->curvePointsTable, 1), second) << c.width << " x " << c.height;
        EXPECT_EQ(win->lastPointRow(), 1);

        // Every pixel of the last picture matches: each column's run is too long to be the curve.
        toggle(win->proMode_Chk, true);
        toggle(win->fullAuto_Chk, true);
        command(ID_AUTO_FIND_CURVE);
        // After Full auto the table holds no point at all.
        EXPECT_EQ(win->lastPointRow(), -1) << c.width << " x " << c.height;
        toggle(win->proMode_Chk, false);
        toggle(win->fullAuto_Chk, false);
    }
    // None of the three pictures brought up a message box.
    EXPECT_TRUE(modals->seen.empty());
}
