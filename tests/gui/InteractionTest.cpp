// The mouse and keys on the picture through the window: the point types, clicks, stepping, arrow keys,
// the constraint, the line, the resets, undo and the popup menus.
#include <fxkeys.h>

#include <string>
#include <vector>

#include "CalibratedPicture.h"
#include "image/CursorShapes.h"
#include "image/PointTypeLogic.h"

using namespace CommandId;

namespace {
// Pointer position relative to the window, in the same coordinates as windowX and windowY.
FXPoint pointer(Ordinax *win) {
    FXint x, y;
    FXuint buttons;
    win->getCursorPosition(x, y, buttons);
    return FXPoint(static_cast<FXshort>(x), static_cast<FXshort>(y));
}

// A press where the pointer already is, as after a motion that the constraint held.
void pressHere(Ordinax *win) {
    FXEvent event = eventOf(SEL_LEFTBUTTONPRESS, LEFTBUTTON);
    sendToWindow(win, event);
}

// The screen side of an image, read through a copy so that the image's own pixels stay as they are.
std::vector<FXColor> screenOf(FXImage *image) {
    // drawImage copies the server side of image into the copy, and restore then reads it back into
    // the copy's client pixels, which IMAGE_KEEP keeps.
    FXImage copy(image->getApp(), nullptr, IMAGE_KEEP, image->getWidth(), image->getHeight());
    copy.create();
    {
        FXDCWindow dc(&copy);
        dc.drawImage(image, 0, 0);
    }
    copy.restore();
    // Row-major: width times height entries.
    return std::vector<FXColor>(copy.getData(), copy.getData() + image->getWidth() * image->getHeight());
}

int pointRows(Ordinax *win) {
    // Used as the count of data points, since the rows fill from row 0 upwards.
    return win->nextPointRow();
}

// The test picture, with the point search off so that data points land at the pointer.
void loadPicture(Ordinax *win, const std::string &dir) {
    loadTestPicture(win, dir);
    toggle(win->autoFindPoint_Chk, false);
}

// A white 200 x 150 picture with a black line three pixels thick over image rows 80 to 82.
void loadLinePicture(Ordinax *win, const std::string &dir) {
    const int w = 200, h = 150;
    std::vector<FXColor> pixels(w * h, FXRGB(255, 255, 255));
    std::fill(pixels.begin() + 80 * w, pixels.begin() + 83 * w, FXRGB(0, 0, 0));
    loadPictureFile(win, dir + "/line.bmp", pixels, w, h);
}
} // namespace

TEST_F(GuiTest, ClicksDefineOriginMaxXMaxYThenDataWithTheRadioDisplay) {
    Ordinax *win = window();
    // Min Y is never shown, and radio 0 carries the origin's label.
    EXPECT_FALSE(win->pointTypeRadios[pointMinY]->shown());
    EXPECT_EQ(text(win->pointTypeRadios[0]), "Min X & Y");
    loadPicture(win, workDir);
    // One entry per radio, in index order. "ce" marks the checked radio, here the origin.
    EXPECT_EQ(pointTypeRadioStates(win), "ce -- -- -- -- ");
    EXPECT_EQ(win->curvePointsTable->getItemStipple(0, 0), STIPPLE_CROSSDIAG);

    // The origin click also becomes the centre for later fine turns.
    pressOnPicture(win, 20, 130);
    EXPECT_EQ(cell(win->xAxisTable, 0, 1), std::to_string(windowX(win, 20)));
    EXPECT_EQ(cell(win->yAxisTable, 0, 2), std::to_string(windowY(win, 130)));
    EXPECT_EQ(win->rotationCentre.x, 20);
    EXPECT_EQ(win->rotationCentre.y, 130);
    EXPECT_EQ(pointTypeRadioStates(win), "-- ce -- -- -- ");
    pressOnPicture(win, 180, 130);
    EXPECT_EQ(cell(win->xAxisTable, 1, 1), std::to_string(windowX(win, 180)));
    // After Max X the check skips the hidden third radio, Min Y, and lands on Max Y.
    EXPECT_EQ(pointTypeRadioStates(win), "-- -- -- ce -- ");
    pressOnPicture(win, 20, 10);
    EXPECT_EQ(cell(win->yAxisTable, 1, 2), std::to_string(windowY(win, 10)));
    EXPECT_TRUE(win->yAxisTable->isCellEmpty(0, 0)) << "real values are typed, not clicked";
    EXPECT_EQ(pointTypeRadioStates(win), "-- -- -- -- ce ");
    EXPECT_EQ(win->curvePointsTable->getItemStipple(0, 0), STIPPLE_NONE);
    EXPECT_TRUE(win->drawLineButton->isEnabled());
    std::vector<uint32_t> shown = screenPixels(win);
    // Max X and Max Y are drawn in the reference colour.
    EXPECT_EQ(pixelAt(shown, win, 180, 130), win->referencePointColor);
    EXPECT_EQ(pixelAt(shown, win, 20, 10), win->referencePointColor);

    typeAxisValues(win);
    // Eight data points on a diagonal. With the axes typed above, the first, (36, 118), maps to x
    // (36 - 20) / 160 * 10 = 1 and y (130 - 118) / 120 * 100 = 10.
    for (int k = 0; k < 8; k++)
        pressOnPicture(win, 36 + 16 * k, 118 - 12 * k);
    EXPECT_EQ(pointTypeRadioStates(win), "-- -- -- -- ce ") << "further clicks only add data points";
    EXPECT_EQ(pointRows(win), 8);
    // After data points the counter rests at its highest value, not at pointData.
    EXPECT_EQ(win->nextPointType, maxNextPointType);
    EXPECT_EQ(cell(win->curvePointsTable, 0, 0), "1.00000");
    EXPECT_EQ(cell(win->curvePointsTable, 0, 1), "10.0000");
    EXPECT_TRUE(win->undoButton->isEnabled());
    EXPECT_TRUE(win->orderPointsButton->isEnabled());

    // The one enabled radio sets the counter to its own type.
    press(win->pointTypeRadios[pointData]);
    // Pressing the data radio, the only one enabled, sets the counter to pointData; the radio
    // display does not change.
    EXPECT_EQ(win->nextPointType, pointData);
    EXPECT_EQ(pointTypeRadioStates(win), "-- -- -- -- ce ");
}

TEST_F(GuiTest, ControlClickPlacesThePointExactlyAtThePointer) {
    Ordinax *win = window();
    loadLinePicture(win, workDir);
    toggle(win->autoFindPoint_Chk, true);
    calibrate(win);
    // The search direction is up.
    ASSERT_EQ(win->searchDirection, 0);

    pressOnPicture(win, 100, 95);
    EXPECT_EQ(cell(win->curvePointsTable, 0, 3), std::to_string(windowX(win, 100)));
    EXPECT_EQ(cell(win->curvePointsTable, 0, 4), FXStringFormat("%.4lf", windowY(win, 81) + 0.0).text())
        << "the search moves the point up onto the middle of the line";
    // Control skips the search, so the point keeps row 95.
    pressOnPicture(win, 120, 95, CONTROLMASK);
    EXPECT_EQ(cell(win->curvePointsTable, 1, 3), std::to_string(windowX(win, 120)));
    EXPECT_EQ(cell(win->curvePointsTable, 1, 4), FXStringFormat("%.4lf", windowY(win, 95) + 0.0).text());
    pressOnPicture(win, 140, 30);
    EXPECT_EQ(pointRows(win), 2) << "a search that finds no curve adds nothing";
}

TEST_F(GuiTest, FirstMotionAfterShiftAddsAPointAtOnceThenEverySpacing) {
    Ordinax *win = window();
    loadPicture(win, workDir);
    calibrate(win);
    pressOnPicture(win, 100, 100);
    ASSERT_EQ(pointRows(win), 1);

    // The pointer is 2 pixels right of and 1 below the last point, well within the spacing.
    pointAt(win, 102, 101);
    // Shift, once data points can be taken, starts stepping with a spacing of 10.
    pressKeyOnPicture(win, KEY_Shift_L, SHIFTMASK);
    EXPECT_TRUE(win->stepMode);
    EXPECT_EQ(win->stepSpacing, 10);
    moveOnPicture(win, 102, 101, SHIFTMASK);
    ASSERT_EQ(pointRows(win), 2) << "next to the last point, but the first motion of the press";
    EXPECT_EQ(cell(win->curvePointsTable, 1, 3), std::to_string(windowX(win, 102)));
    moveOnPicture(win, 110, 105, SHIFTMASK);
    EXPECT_EQ(pointRows(win), 2) << "8 pixels are within the spacing";
    // (113, 101) is 11 columns from the point at x = 102, past the spacing, so a row is added and
    // the stepping row becomes 2.
    moveOnPicture(win, 113, 101, SHIFTMASK);
    EXPECT_EQ(pointRows(win), 3);
    EXPECT_EQ(win->stepRow, 2);

    // Releasing Shift ends stepping and clears the stepping row, so plain motion adds nothing.
    releaseKeyOnPicture(win, KEY_Shift_L);
    EXPECT_FALSE(win->stepMode);
    EXPECT_EQ(win->stepRow, -1);
    moveOnPicture(win, 150, 60);
    EXPECT_EQ(pointRows(win), 3);

    // Shift with Control halves the spacing to 5. The first motion adds a point at once, then 6
    // pixels to the right passes the spacing, giving 5 rows.
    pressKeyOnPicture(win, KEY_Shift_R, SHIFTMASK | CONTROLMASK);
    EXPECT_EQ(win->stepSpacing, 5);
    moveOnPicture(win, 150, 60, SHIFTMASK | CONTROLMASK);
    moveOnPicture(win, 156, 60, SHIFTMASK | CONTROLMASK);
    EXPECT_EQ(pointRows(win), 5);
    releaseKeyOnPicture(win, KEY_Shift_R);
}

TEST_F(GuiTest, ShiftBeforeTheDataPointsStartsNoStepping) {
    Ordinax *win = window();
    loadPicture(win, workDir);
    pressOnPicture(win, 20, 130);
    // Only the origin is defined, so Shift starts nothing, and the motion fills no Max X cell.
    pressKeyOnPicture(win, KEY_Shift_L, SHIFTMASK);
    EXPECT_FALSE(win->stepMode);
    moveOnPicture(win, 60, 60, SHIFTMASK);
    EXPECT_TRUE(win->xAxisTable->isCellEmpty(1, 1));
}

TEST_F(GuiTest, ArrowKeysStepThePointerAndNeverLeaveThePicture) {
    Ordinax *win = window();
    loadPicture(win, workDir);
    pointAt(win, 50, 50);
    // A plain arrow moves 1 pixel, Shift or Control alone 3, and both together 9: x goes 50, 49,
    // 52 and y goes 50, 59, 56.
    pressKeyOnPicture(win, KEY_Left);
    EXPECT_EQ(pointer(win).x, windowX(win, 49));
    pressKeyOnPicture(win, KEY_Right, SHIFTMASK);
    EXPECT_EQ(pointer(win).x, windowX(win, 52));
    pressKeyOnPicture(win, KEY_Down, SHIFTMASK | CONTROLMASK);
    EXPECT_EQ(pointer(win).y, windowY(win, 59));
    pressKeyOnPicture(win, KEY_Up, CONTROLMASK);
    EXPECT_EQ(pointer(win).y, windowY(win, 56));

    // Steps past the top-left stop at image (1, 1), not at 0.
    pointAt(win, 4, 1);
    for (int i = 0; i < 5; i++) {
        pressKeyOnPicture(win, KEY_Left, SHIFTMASK | CONTROLMASK);
        pressKeyOnPicture(win, KEY_Up);
    }
    EXPECT_EQ(pointer(win).x, windowX(win, 1));
    EXPECT_EQ(pointer(win).y, windowY(win, 1));
    EXPECT_GE(pointer(win).x, 6) << "never left of x = 6";
    // Steps past the bottom-right stop at image (200, 150).
    pointAt(win, 197, 148);
    for (int i = 0; i < 5; i++) {
        pressKeyOnPicture(win, KEY_Right, SHIFTMASK);
        pressKeyOnPicture(win, KEY_Down, SHIFTMASK);
    }
    EXPECT_EQ(pointer(win).x, windowX(win, 200));
    EXPECT_EQ(pointer(win).y, windowY(win, 150));
    // A key event with no data is refused with 0.
    EXPECT_EQ(win->handle(win->imageView, FXSEL(SEL_KEYPRESS, ID_IMAGE_VIEW), nullptr), 0);
    EXPECT_EQ(pressKeyOnPicture(win, KEY_a), 0) << "other keys are left to the window";
}

TEST_F(GuiTest, ReturnActsAsAClickAtThePointer) {
    Ordinax *win = window();
    loadPicture(win, workDir);
    pointAt(win, 20, 130);
    // Return acts as a click at the pointer, so this first one defines the origin.
    pressKeyOnPicture(win, KEY_Return);
    EXPECT_EQ(cell(win->xAxisTable, 0, 1), std::to_string(windowX(win, 20)));
    pressOnPicture(win, 180, 130);
    pressOnPicture(win, 20, 10);
    typeAxisValues(win);
    pointAt(win, 60, 70);
    // The keypad Enter adds a data point at the pointer, with y written to four decimals.
    pressKeyOnPicture(win, KEY_KP_Enter);
    ASSERT_EQ(pointRows(win), 1);
    EXPECT_EQ(cell(win->curvePointsTable, 0, 3), std::to_string(windowX(win, 60)));
    EXPECT_EQ(cell(win->curvePointsTable, 0, 4), FXStringFormat("%.4lf", windowY(win, 70) + 0.0).text());
}

TEST_F(GuiTest, ConstrainHoldsThePointerOnTheOriginsRowWhileMaxXIsShown) {
    Ordinax *win = window();
    loadPicture(win, workDir);
    toggle(win->constrainCursor_Chk, true);
    pressOnPicture(win, 20, 130);
    ASSERT_TRUE(win->pointTypeRadios[pointMaxX]->getCheck());
    // Each motion keeps its x but is pulled to row 130 while Max X is the next type.
    for (const FXPoint &to : {FXPoint(120, 60), FXPoint(150, 10), FXPoint(90, 149)}) {
        moveOnPicture(win, to.x, to.y);
        EXPECT_EQ(pointer(win).x, windowX(win, to.x));
        EXPECT_EQ(pointer(win).y, windowY(win, 130)) << "held on the origin's row";
        EXPECT_EQ(cell(win->currentPositionTable, 0, 1), std::to_string(windowX(win, to.x)));
    }
    EXPECT_TRUE(win->currentPositionTable->isCellEmpty(1, 1)) << "y is not written while held";

    moveOnPicture(win, 180, 100);
    // The press lands where the constraint put the pointer, on row 130.
    pressHere(win);
    EXPECT_EQ(cell(win->xAxisTable, 1, 2), std::to_string(windowY(win, 130))) << "Max X lands on the row";
    moveOnPicture(win, 60, 40);
    EXPECT_EQ(pointer(win).x, windowX(win, 20)) << "Max Y holds the pointer on the origin's column";
    EXPECT_EQ(pointer(win).y, windowY(win, 40));

    // With the box off, Alt with an arrow holds the pointer only until the key is released.
    toggle(win->constrainCursor_Chk, false);
    EXPECT_FALSE(win->constrainActive);
    moveOnPicture(win, 60, 40);
    EXPECT_EQ(pointer(win).x, windowX(win, 60));
    pressKeyOnPicture(win, KEY_Right, ALTMASK);
    EXPECT_TRUE(win->constrainActive) << "without the box Alt holds the pointer";
    releaseKeyOnPicture(win, KEY_Right);
    EXPECT_FALSE(win->constrainActive);
}

TEST_F(GuiTest, ResetAllReturnsToTheOriginAndEmptiesThePixelCells) {
    Ordinax *win = window();
    loadPicture(win, workDir);
    calibrate(win);
    // A data point, then a line started, so the reset has line mode to leave.
    pressOnPicture(win, 60, 60);
    moveOnPicture(win, 100, 60);
    press(win->drawLineButton);
    ASSERT_TRUE(win->lineMode);

    // The reset makes the origin the next type again, leaves line mode and disables the line
    // button, and empties every pixel cell and the angle field. It also drops all points without
    // offering a restore and takes the markers off the screen.
    press(win->resetAllButton);
    EXPECT_EQ(pointTypeRadioStates(win), "ce -- -- -- -- ");
    EXPECT_EQ(win->nextPointType, 0);
    EXPECT_FALSE(win->lineMode);
    EXPECT_EQ(text(win->drawLineButton), "Draw line");
    EXPECT_FALSE(win->drawLineButton->isEnabled());
    for (Table_qvx1 *table : {win->xAxisTable, win->yAxisTable})
        for (int row = 0; row < 2; row++) {
            EXPECT_TRUE(table->isCellEmpty(row, 1));
            EXPECT_TRUE(table->isCellEmpty(row, 2));
        }
    EXPECT_EQ(cell(win->yAxisTable, 1, 0), "100") << "the typed real values stay";
    EXPECT_TRUE(win->axisAngleFields[0]->getText().empty());
    EXPECT_EQ(pointRows(win), 0);
    EXPECT_FALSE(win->restoreDataButton->isEnabled());
    EXPECT_EQ(win->curvePointsTable->getItemStipple(0, 0), STIPPLE_CROSSDIAG);
    EXPECT_EQ(screenPixels(win), win->cleanPixels) << "the button also takes the markers away";
    pressOnPicture(win, 30, 120);
    EXPECT_EQ(cell(win->xAxisTable, 0, 1), std::to_string(windowX(win, 30)))
        << "the next click is the origin";
}

TEST_F(GuiTest, RestoreDataBringsBackThePointsAfterClearData) {
    Ordinax *win = window();
    loadPicture(win, workDir);
    calibrate(win);
    // Points at (36, 118), (52, 106) and (68, 94); the third maps to (48 / 160 * 10, 36 / 120 *
    // 100) = (3, 30).
    for (int k = 1; k <= 3; k++)
        pressOnPicture(win, 20 + 16 * k, 130 - 12 * k);
    // Clearing keeps the reference markers on screen and enables the restore.
    command(ID_CLEAR_DATA);
    EXPECT_EQ(pointRows(win), 0);
    EXPECT_TRUE(win->restoreDataButton->isEnabled());
    EXPECT_EQ(screenPixels(win), cleanWithReferenceMarkers(win));

    // Restoring replays the three points and disables the restore button again.
    command(ID_RESTORE_DATA);
    ASSERT_EQ(pointRows(win), 3);
    EXPECT_EQ(cell(win->curvePointsTable, 2, 0), "3.0000");
    EXPECT_EQ(cell(win->curvePointsTable, 2, 1), "30.000");
    EXPECT_FALSE(win->restoreDataButton->isEnabled());
    EXPECT_TRUE(win->undoButton->isEnabled());
    EXPECT_EQ(pointTypeRadioStates(win), "-- -- -- -- ce ")
        << "the replay records no point and moves no reference point";
    EXPECT_EQ(cell(win->xAxisTable, 0, 1), std::to_string(windowX(win, 20)));
    EXPECT_EQ(pixelAt(screenPixels(win), win, 68, 94), win->dataPointColor) << "the markers are back";
    pressOnPicture(win, 120, 60);
    EXPECT_EQ(pointRows(win), 4) << "the next click goes after the restored points";
}

TEST_F(GuiTest, UndoLastPointByToolBarPopupAndDeleteKeyAsksNothing) {
    Ordinax *win = window();
    loadPicture(win, workDir);
    calibrate(win);
    for (int k = 1; k <= 4; k++)
        pressOnPicture(win, 20 + 16 * k, 130 - 12 * k);
    win->curvePointsTable->killSelection();

    // The tool-bar button removes one point and stays enabled while points remain.
    press(win->undoButton);
    EXPECT_EQ(pointRows(win), 3);
    EXPECT_TRUE(win->undoButton->isEnabled());

    // The popup stub picks this entry, and choosing it removes a second point.
    modals->expect("Delete last point");
    rightClick(win, win->imageView, ID_IMAGE_VIEW);
    ASSERT_EQ(modals->seen.size(), 1u);
    EXPECT_EQ(modals->seen[0].kind, "popup");
    const std::vector<std::string> entries = {"Auto-find curve",   "Copy table", "Copy X", "Copy Y",
                                              "Delete last point", "Clear data", "Dismiss"};
    EXPECT_EQ(modals->seen[0].entries, entries);
    EXPECT_EQ(pointRows(win), 2);

    win->curvePointsTable->killSelection();
    // Delete removes the last point and takes its highlight off, with no message box.
    pressKeyOnPicture(win, KEY_Delete);
    EXPECT_EQ(pointRows(win), 1);
    EXPECT_FALSE(win->highlightShown);
    // Deleting and undoing with no points left does nothing and shows nothing.
    pressKeyOnPicture(win, KEY_Delete);
    pressKeyOnPicture(win, KEY_Delete);
    EXPECT_EQ(pointRows(win), 0);
    press(win->undoButton);
    EXPECT_EQ(modals->seen.size(), 1u) << "no message box on the way";
    EXPECT_EQ(screenPixels(win), cleanWithReferenceMarkers(win));
}

TEST_F(GuiTest, PictureMenuNeedsAPointAndFollowsTheCopyButtons) {
    Ordinax *win = window();
    loadPicture(win, workDir);
    // No menu before calibration, nor with reference points but no data point.
    rightClick(win, win->imageView, ID_IMAGE_VIEW);
    EXPECT_TRUE(modals->seen.empty()) << "no menu without a data point";
    calibrate(win);
    rightClick(win, win->imageView, ID_IMAGE_VIEW);
    EXPECT_TRUE(modals->seen.empty());

    pressOnPicture(win, 60, 60);
    // With auto order on, the copy entry carries "(AO)".
    toggle(win->autoOrderIncreasingWhenCopying_Chk, true);
    modals->expect("Clear data");
    rightClick(win, win->imageView, ID_IMAGE_VIEW);
    ASSERT_EQ(modals->seen.size(), 1u);
    EXPECT_EQ(modals->seen[0].entries[1], "Copy table (AO)");
    EXPECT_EQ(pointRows(win), 0) << "the menu's entry cleared the data";
}

TEST_F(GuiTest, TablePopupsOfferTheirEntries) {
    Ordinax *win = window();
    loadPicture(win, workDir);
    calibrate(win);
    pressOnPicture(win, 60, 60);
    pressOnPicture(win, 80, 40);
    // With row 1 selected, deleting it leaves one point.
    win->curvePointsTable->selectRow(1);
    modals->expect("Delete row(s)");
    rightClick(win, win->curvePointsTable, ID_CURVE_POINTS);
    ASSERT_EQ(modals->seen.size(), 1u);
    const std::vector<std::string> entries = {"un-Highlight points", "Delete row(s)", "Order by % diff",
                                              "Cancel"};
    EXPECT_EQ(modals->seen[0].entries, entries);
    EXPECT_EQ(pointRows(win), 1);

    win->xyValuesTable->setCellText(0, 0, "1");
    win->xyValuesTable->setCellText(0, 1, "2");
    win->xyValuesTable->selectRow(0);
    modals->expect("Delete row(s)");
    rightClick(win, win->xyValuesTable, ID_XY_VALUES);
    ASSERT_EQ(modals->seen.size(), 2u);
    EXPECT_EQ(modals->seen[1].entries, (std::vector<std::string>{"Delete row(s)", "Cancel"}));
    EXPECT_TRUE(win->xyValuesTable->isCellEmpty(0, 0));
}

TEST_F(GuiTest, DrawLineFollowsTheMouseAndStaysAfterTheSecondClick) {
    Ordinax *win = window();
    loadPicture(win, workDir);
    // Reference points get a colour of their own, so the line can be told apart from the markers.
    toggle(win->cornerPointsSameColorAsDataPoints, false);
    press(win->referencePointColorRadios[0]);
    const FXColor lineColor = toToolkitColor(win->referencePointColor);
    ASSERT_NE(win->referencePointColor, win->dataPointColor);
    calibrate(win);
    pressOnPicture(win, 60, 60);
    press(win->drawLineButton);
    EXPECT_EQ(text(win->drawLineButton), "Cancel line");
    // In line mode the click starts the line at (40, 100) instead of adding a point.
    pressOnPicture(win, 40, 100);
    EXPECT_EQ(pointRows(win), 1) << "a line click adds no point";
    // While the pointer moves, the view shows a separate line image with a band from (40, 100) to
    // (140, 100). Column 90 of row 100 lies on it, and the data marker at (60, 60) stays drawn
    // over it.
    moveOnPicture(win, 140, 100);
    ASSERT_NE(win->lineImage, nullptr);
    EXPECT_EQ(win->imageView->getImage(), win->lineImage.get());
    std::vector<FXColor> band = screenOf(win->lineImage.get());
    EXPECT_EQ(band[100 * win->imageWidth + 90], lineColor);
    EXPECT_EQ(band[60 * win->imageWidth + 60], toToolkitColor(win->dataPointColor)) << "over the markers";
    // The magnified view with the markers shows the band from the first point to the pointer.
    const std::vector<FXColor> magnified = screenOf(win->magnifyImages[1].get());
    EXPECT_EQ(magnified[(30 * 3 + 1) * 180 + 10 * 3], lineColor);

    // Each motion redraws the band from the clean pixels, so the old band at (130, 100) is gone.
    moveOnPicture(win, 140, 120);
    band = screenOf(win->lineImage.get());
    EXPECT_EQ(fromToolkitColor(band[100 * win->imageWidth + 130]), pixelAt(win->cleanPixels, win, 130, 100))
        << "the old band is gone";
    // The second click fixes the line and returns the view to the working image; only one line is
    // allowed at a time.
    pressOnPicture(win, 140, 120);
    EXPECT_EQ(win->lineImage, nullptr);
    EXPECT_TRUE(win->lineShown);
    EXPECT_FALSE(win->lineMode);
    EXPECT_EQ(text(win->drawLineButton), "Draw line");
    EXPECT_FALSE(win->drawLineButton->isEnabled()) << "one line at a time";
    EXPECT_EQ(win->imageView->getImage(), win->workImage);
    // The fixed line from (40, 100) to (140, 120) crosses column 90 at row 100 + 20 * 50 / 100 =
    // 110, so rows 108 to 112 allow for rounding and thickness.
    auto lineInColumn90 = [win] {
        const std::vector<uint32_t> shown = screenPixels(win);
        for (int y = 108; y <= 112; y++)
            if (pixelAt(shown, win, 90, y) == win->referencePointColor)
                return true;
        return false;
    };
    EXPECT_TRUE(lineInColumn90());
    pressOnPicture(win, 120, 30);
    EXPECT_EQ(pointRows(win), 2);
    EXPECT_TRUE(lineInColumn90()) << "drawn again with a point";
}

TEST_F(GuiTest, CancelLineLeavesThePictureAsItWas) {
    Ordinax *win = window();
    loadPicture(win, workDir);
    calibrate(win);
    pressOnPicture(win, 60, 60);
    const std::vector<uint32_t> before = screenPixels(win);
    press(win->drawLineButton);
    pressOnPicture(win, 40, 100);
    moveOnPicture(win, 140, 100);
    press(win->drawLineButton);
    EXPECT_FALSE(win->lineMode);
    EXPECT_EQ(win->lineImage, nullptr);
    EXPECT_EQ(win->imageView->getImage(), win->workImage);
    EXPECT_EQ(screenPixels(win), before);
    pressOnPicture(win, 80, 50);
    EXPECT_EQ(pointRows(win), 2) << "clicks add points again";
}

TEST_F(GuiTest, MotionFillsTheReadOutsAndTheAdaptiveCursor) {
    Ordinax *win = window();
    loadPicture(win, workDir);
    calibrate(win);
    // (100, 70) maps to x (100 - 20) / 160 * 10 = 5 and y (130 - 70) / 120 * 100 = 50.
    moveOnPicture(win, 100, 70);
    EXPECT_EQ(cell(win->currentPositionTable, 0, 1), std::to_string(windowX(win, 100)));
    EXPECT_EQ(cell(win->currentPositionTable, 1, 1), std::to_string(windowY(win, 70)));
    EXPECT_EQ(cell(win->currentPositionTable, 0, 0), "5.0000");
    EXPECT_EQ(cell(win->currentPositionTable, 1, 0), "50.000");
    EXPECT_EQ(win->magnifyCentre.x, windowX(win, 100));

    // The adaptive cursor turns white over dark pixels and black over light ones.
    choose(win->cursorColorList, cursorAdaptive);
    moveOnPicture(win, 1, 1); // a dark pixel: (5, 7, 4)
    EXPECT_EQ(win->imageView->getDefaultCursor(), win->canvasCursors[cursorWhite].get());
    moveOnPicture(win, 40, 30); // (200, 210, 130)
    EXPECT_EQ(win->imageView->getDefaultCursor(), win->canvasCursors[cursorBlack].get());

    // While the curve colour is being picked, its own cursor stays over any pixel.
    clickCurveSwatch(win);
    moveOnPicture(win, 1, 1);
    EXPECT_EQ(win->imageView->getDefaultCursor(), win->colourPickCursor.get()) << "the pick keeps its cursor";
    const uint32_t before = win->curveColor();
    // A pick made off the picture ends pick mode and keeps the old colour; the adaptive cursor
    // then comes back.
    win->setCursorPosition(windowX(win, -40), windowY(win, 20));
    pressKeyOnPicture(win, KEY_Return);
    EXPECT_FALSE(win->colorPickMode) << "a pick off the picture ends without a colour";
    EXPECT_EQ(win->curveColor(), before);
    moveOnPicture(win, 1, 1);
    EXPECT_EQ(win->imageView->getDefaultCursor(), win->canvasCursors[cursorWhite].get());
}

// The toolkit's image view keeps its motions to itself; the picture's view hands each one to the window.
TEST_F(GuiTest, PictureViewHandsItsMotionToTheWindow) {
    Ordinax *win = window();
    loadPicture(win, workDir);
    pointAt(win, 77, 33);
    FXEvent event = eventOf(SEL_MOTION);
    event.win_x = 77;
    event.win_y = 33;
    // The view's own handler returns 1, and the window fills the position table for (77, 33).
    EXPECT_EQ(win->imageView->handle(win->imageView, FXSEL(SEL_MOTION, 0), &event), 1);
    EXPECT_EQ(cell(win->currentPositionTable, 0, 1), std::to_string(windowX(win, 77)));
    EXPECT_EQ(cell(win->currentPositionTable, 1, 1), std::to_string(windowY(win, 33)));
}

TEST_F(GuiTest, ExtendedCursorFollowsTheMouseUntilMaxYIsClicked) {
    Ordinax *win = window();
    loadPicture(win, workDir);
    toggle(win->extendCursorAll_Chk, true);
    moveOnPicture(win, 50, 60);
    // The extended line through the pointer reaches the far column, 199, on the pointer's row.
    EXPECT_EQ(pixelAt(screenPixels(win), win, 199, 60), win->dataPointColor);
    moveOnPicture(win, 70, 90);
    EXPECT_EQ(pixelAt(screenPixels(win), win, 199, 60), win->dataPointColor)
        << "at most one redraw a millisecond";
    EXPECT_NE(pixelAt(screenPixels(win), win, 199, 90), win->dataPointColor);
    pressOnPicture(win, 20, 130);
    pressOnPicture(win, 180, 130);
    // Time moves on, so the next motion may redraw.
    passTime(2);
    moveOnPicture(win, 20, 10);
    EXPECT_EQ(pixelAt(screenPixels(win), win, 150, 10), win->dataPointColor);
    pressOnPicture(win, 20, 10);
    EXPECT_EQ(screenPixels(win), cleanWithReferenceMarkers(win)) << "the Max Y click takes the lines away";
    moveOnPicture(win, 70, 70);
    EXPECT_EQ(screenPixels(win), cleanWithReferenceMarkers(win)) << "no lines while data points are picked";
}

TEST_F(GuiTest, IncompleteAxisTablesShowAxisErrorOnceAndAddNoRow) {
    Ordinax *win = window();
    loadPicture(win, workDir);
    // The axis ends are clicked, but no real values are typed.
    clickAxisEnds(win);
    modals->expect("OK");
    // A data click then shows the axis error once and writes nothing in the first row.
    pressOnPicture(win, 60, 60);
    ASSERT_EQ(modals->seen.size(), 1u);
    EXPECT_EQ(modals->seen[0].caption, "Axis error");
    EXPECT_EQ(modals->seen[0].text, "Enter the real values for the axis min and max");
    for (int c = 0; c < 5; c++)
        EXPECT_TRUE(win->curvePointsTable->isCellEmpty(0, c));

    // Stepping meets the same error once: the box ends the stepping.
    modals->expect("OK");
    // Stepping with Shift over two motions raises the same error only once, and the box ends the
    // stepping.
    pressKeyOnPicture(win, KEY_Shift_L, SHIFTMASK);
    moveOnPicture(win, 80, 60, SHIFTMASK);
    moveOnPicture(win, 120, 60, SHIFTMASK);
    EXPECT_EQ(modals->seen.size(), 2u);
    EXPECT_FALSE(win->stepMode);
    EXPECT_EQ(pointRows(win), 0);
    EXPECT_EQ(screenPixels(win), cleanWithReferenceMarkers(win));
}

TEST_F(GuiTest, PointerAnywhereOffThePictureWritesNothing) {
    Ordinax *win = window();
    loadPicture(win, workDir);
    calibrate(win);
    // One point left of the picture and one beyond it: Return adds nothing at either.
    win->setCursorPosition(windowX(win, -40), windowY(win, 20));
    pressKeyOnPicture(win, KEY_Return);
    win->setCursorPosition(windowX(win, 260), windowY(win, 170));
    pressKeyOnPicture(win, KEY_Return);
    EXPECT_EQ(pointRows(win), 0);

    // The screen's corners, as far from the picture as a pointer gets, for the mouse and every key.
    const int left = -win->getX(), top = -win->getY();
    // Window coordinates of the screen's corners: the screen's origin lies at minus the window's
    // position.
    const int right = left + win->getRoot()->getWidth() - 1, bottom = top + win->getRoot()->getHeight() - 1;
    toggle(win->extendCursorAll_Chk, true);
    // At each corner the pointer goes through line mode, a press, a motion, Return, an arrow,
    // stepping and undo, and none of these may add a point.
    for (const FXPoint &corner :
         {FXPoint(left, top), FXPoint(right, top), FXPoint(right, bottom), FXPoint(left, bottom)}) {
        press(win->drawLineButton);
        win->setCursorPosition(corner.x, corner.y);
        FXEvent motion = eventOf(SEL_MOTION);
        pressHere(win);
        sendToWindow(win, motion);
        pressKeyOnPicture(win, KEY_Return);
        pressKeyOnPicture(win, KEY_Left);
        pressKeyOnPicture(win, KEY_Shift_L, SHIFTMASK);
        sendToWindow(win, motion);
        releaseKeyOnPicture(win, KEY_Shift_L);
        press(win->undoButton);
        press(win->drawLineButton);
    }
    EXPECT_EQ(pointRows(win), 0);
}

TEST_F(GuiTest, ScanDirectionViewSetsTheDirectionByItsRegions) {
    Ordinax *win = window();
    loadPicture(win, workDir);
    // Sends a left press at (x, y) to one of the magnified views.
    auto clickView = [win](int view, int x, int y) {
        FXEvent event = eventOf(SEL_LEFTBUTTONPRESS, LEFTBUTTON);
        event.win_x = x;
        event.win_y = y;
        win->handle(win->magnifyViews[view], FXSEL(SEL_LEFTBUTTONPRESS, ID_MAGNIFIED_VIEWS), &event);
    };
    // On view 2 the bottom region sets direction 1, the left 2, the right 3 and the top 0. Its
    // middle, and any other view, leave the direction as it is.
    clickView(2, 90, 170);
    EXPECT_EQ(win->searchDirection, 1);
    clickView(2, 10, 90);
    EXPECT_EQ(win->searchDirection, 2);
    clickView(2, 90, 90);
    EXPECT_EQ(win->searchDirection, 2) << "the centre changes nothing";
    clickView(0, 170, 90);
    EXPECT_EQ(win->searchDirection, 2) << "the other views take no clicks";
    clickView(2, 170, 90);
    EXPECT_EQ(win->searchDirection, 3);
    clickView(2, 90, 5);
    EXPECT_EQ(win->searchDirection, 0);
}
