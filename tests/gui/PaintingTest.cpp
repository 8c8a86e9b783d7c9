// Painting over the picture through the window: markers, highlight and erase, colours, the extended cursor,
// the magnified views and the cursor controls.
#include "CalibratedPicture.h"

#include <climits>

#include "image/CursorShapes.h"

using namespace CommandId;

namespace {
constexpr uint32_t green = 0xFF00FF00, blue = 0xFF0000FF, red = 0xFFFF0000, black = 0xFF000000;

// Releases the left button on "Curve points" with the given row selected, as a user's click does.
void clickRow(Ordinax *win, int row) {
    // Clearing the selection first leaves the chosen row as the only one the handler sees
    // selected.
    win->curvePointsTable->killSelection();
    win->curvePointsTable->selectRow(row);
    // The window's handler is called directly with a made-up release event. It acts on whichever
    // row is selected, not on any position in the event.
    FXEvent event = eventOf(SEL_LEFTBUTTONRELEASE, LEFTBUTTON);
    win->handle(win->curvePointsTable, FXSEL(SEL_LEFTBUTTONRELEASE, ID_CURVE_POINTS), &event);
}

} // namespace

// The markers are placed in picture pixels. The highlight ring is drawn around the selected point,
// and erasing must bring back the picture's own pixels rather than paint over them.
TEST_F(GuiTest, EraseRestoresThePictureAfterMarkersAndAHighlight) {
    Ordinax *win = window();
    loadTestPicture(win, workDir);
    // Nothing is drawn before calibration, so the shown picture must equal the stored clean copy.
    ASSERT_EQ(screenPixels(win), win->cleanPixels);
    calibrate(win);
    addPoint(win, 60, 100);
    addPoint(win, 100, 80);
    addPoint(win, 140, 40);
    // The marker at (20, 130) comes from calibrate. It shows in the same green as the data
    // markers, which are checked at (100, 80).
    EXPECT_EQ(pixelAt(screenPixels(win), win, 20, 130), green);
    EXPECT_EQ(pixelAt(screenPixels(win), win, 100, 80), green);

    // Row 1 holds the second point added, the one at (100, 80), so the ring is centred there.
    clickRow(win, 1);
    EXPECT_TRUE(win->highlightShown);
    std::vector<uint32_t> shown = screenPixels(win);
    // Nineteen pixels right of the centre the ring is black, ten pixels right it is the data
    // colour, and the solid marker itself is left untouched.
    EXPECT_EQ(pixelAt(shown, win, 119, 80), black) << "outline reaches offset 19";
    EXPECT_EQ(pixelAt(shown, win, 110, 80), green) << "inner pass in the data colour";
    EXPECT_EQ(pixelAt(shown, win, 100, 80), green) << "the solid marker stays in the free centre";

    command(ID_UNHIGHLIGHT);
    shown = screenPixels(win);
    EXPECT_FALSE(win->highlightShown);
    // Once the highlight is removed, the ring pixel matches the clean copy again. The marker
    // underneath survives.
    EXPECT_EQ(pixelAt(shown, win, 119, 80), pixelAt(win->cleanPixels, win, 119, 80));
    EXPECT_EQ(pixelAt(shown, win, 100, 80), green);

    // "Reset image" erases the overlays and draws the reference points again; "Reset All" leaves none.
    press(win->resetImageButton);
    // cleanWithReferenceMarkers is the clean picture with only the calibration markers on it, so
    // every data marker must be gone.
    EXPECT_EQ(screenPixels(win), cleanWithReferenceMarkers(win));
    press(win->resetAllButton);
    EXPECT_EQ(screenPixels(win), win->cleanPixels);
    // An empty overlay log means nothing is left to erase later.
    EXPECT_EQ(win->overlayLog.count(), 0u);
}

// Radio index 2 is blue. While the corner option is checked, the corner colour moves with the data
// colour, so both (100, 80) and the corner marker at (180, 130) turn blue.
TEST_F(GuiTest, ColourRadiosRepaintTheMarkersAndTheCornerColourOption) {
    Ordinax *win = window();
    loadTestPicture(win, workDir);
    calibrate(win);
    addPoint(win, 100, 80);
    ASSERT_TRUE(win->cornerPointsSameColorAsDataPoints->getCheck());

    press(win->dataPointColorRadios[2]);
    EXPECT_EQ(win->dataPointColorIndex, 2);
    EXPECT_EQ(win->referencePointColorIndex, 2) << "the corners follow while the option is on";
    EXPECT_TRUE(win->referencePointColorRadios[2]->getCheck());
    EXPECT_FALSE(win->referencePointColorRadios[1]->getCheck());
    std::vector<uint32_t> shown = screenPixels(win);
    EXPECT_EQ(pixelAt(shown, win, 100, 80), blue);
    EXPECT_EQ(pixelAt(shown, win, 180, 130), blue);
    // Highlighting a blue point changes the ring's outline from black to red.
    clickRow(win, 0);
    shown = screenPixels(win);
    EXPECT_EQ(pixelAt(shown, win, 119, 80), red) << "blue points get a red outline";
    EXPECT_EQ(pixelAt(shown, win, 110, 80), blue) << "the inner pass covers the outline";

    // With the option off, a corner radio changes only the corner colour. Radio 0 is red, and the
    // data index stays at 2.
    toggle(win->cornerPointsSameColorAsDataPoints, false);
    press(win->referencePointColorRadios[0]);
    EXPECT_EQ(win->dataPointColorIndex, 2);
    EXPECT_EQ(pixelAt(screenPixels(win), win, 180, 130), red);

    // Switching the option back on copies the corner index (0) to the data points. The data radios
    // follow, so radio 0 ends checked.
    toggle(win->cornerPointsSameColorAsDataPoints, true);
    EXPECT_EQ(win->dataPointColorIndex, 0) << "the data points take the corner colour, not the reverse";
    EXPECT_EQ(win->referencePointColorIndex, 0);
    EXPECT_TRUE(win->dataPointColorRadios[0]->getCheck());
}

// With the extended cursor on, a pointer at (50, 60) draws a full row at y 60 and a full column at
// x 50. They are checked far out at x 199 and at y 0.
TEST_F(GuiTest, ExtendedCursorLinesFollowAndLeaveTheCleanPicture) {
    Ordinax *win = window();
    loadTestPicture(win, workDir);
    toggle(win->extendCursorAll_Chk, true);
    moveOnPicture(win, 50, 60);
    std::vector<uint32_t> shown = screenPixels(win);
    EXPECT_EQ(pixelAt(shown, win, 199, 60), green);
    EXPECT_EQ(pixelAt(shown, win, 50, 0), green);
    passTime(2);
    // Moving to (70, 90) must first erase the old lines back to the clean pixels, then draw the
    // new column, which is checked at y 149.
    moveOnPicture(win, 70, 90);
    shown = screenPixels(win);
    EXPECT_EQ(pixelAt(shown, win, 199, 60), pixelAt(win->cleanPixels, win, 199, 60)) << "the old row is gone";
    EXPECT_EQ(pixelAt(shown, win, 70, 149), green);
    // The click on the y-axis end takes the lines away.
    calibrate(win);
    // After calibrate, only the reference markers remain: no cursor line is left behind.
    EXPECT_EQ(screenPixels(win), cleanWithReferenceMarkers(win));
}

TEST_F(GuiTest, MagnifiedViewsMoveBetweenTheRightColumnAndTheBottomRow) {
    Ordinax *win = window();
    loadTestPicture(win, workDir);
    calibrate(win);
    // With this option on, anything that acted like a new picture would clear the axes. The x-axis
    // check further down would then fail.
    toggle(win->clearAxisDefinitionsWithNewImage, true);
    // By default every magnified frame sits in the right-hand column, and the bottom row is
    // hidden.
    for (FXHorizontalFrame *frame : win->magnifyFrames)
        EXPECT_EQ(frame->getParent(), win->magnifyColumn);
    EXPECT_TRUE(win->magnifyColumn->shown());
    EXPECT_FALSE(win->magnifyRow->shown());

    // The two placement options act as a pair: checking the bottom one unchecks the right-side one
    // and swaps which container is shown.
    toggle(win->magnifiedViewsOnBottom_MRB, true);
    EXPECT_FALSE(win->magnifiedViewsOnRightSide_MRB->getCheck());
    EXPECT_TRUE(win->magnifyRow->shown());
    EXPECT_FALSE(win->magnifyColumn->shown());
    std::vector<FXWindow *> order;
    // The row's children are walked in order. The frames must come out interleaved with the row's
    // own spacers (magnifySpacers[1]), not the column's.
    for (FXWindow *child = win->magnifyRow->getFirst(); child; child = child->getNext())
        order.push_back(child);
    const std::vector<FXWindow *> expected = {win->magnifyFrames[0], win->magnifySpacers[1][0],
                                              win->magnifyFrames[1], win->magnifySpacers[1][1],
                                              win->magnifyFrames[2]};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(std::string(win->xAxisTable->getItemText(1, 0).text()), "10")
        << "moving the views keeps the axes";

    // Going back to the right side reparents the frames into the column again.
    toggle(win->magnifiedViewsOnRightSide_MRB, true);
    EXPECT_TRUE(win->magnifiedViewsOnRightSide_MRB->getCheck());
    EXPECT_EQ(win->magnifyFrames[1]->getParent(), win->magnifyColumn);
    EXPECT_TRUE(win->magnifyColumn->shown());

    // Turning the magnified image off hides both containers and the frames themselves.
    toggle(win->showMagnifiedImageCheck, false);
    EXPECT_FALSE(win->magnifyColumn->shown());
    EXPECT_FALSE(win->magnifyRow->shown());
    EXPECT_FALSE(win->magnifyFrames[0]->shown());
}

TEST_F(GuiTest, MagnifiedViewsShowTheNeighbourhoodAndIgnoreFarPositions) {
    Ordinax *win = window();
    loadTestPicture(win, workDir);
    calibrate(win);
    addPoint(win, 100, 80);
    moveOnPicture(win, 100, 80);
    // The pointer sits on a marked point. Both views then hold a 180 by 180 image, and the first
    // image object is kept for comparison.
    FXImage *plain = win->magnifyViews[0]->getImage();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getWidth(), 180);
    EXPECT_EQ(plain->getHeight(), 180);
    EXPECT_EQ(win->magnifyViews[1]->getImage()->getWidth(), 180);
    // Per the expectation's message, x 231 lies more than 30 pixels outside the picture. The view
    // must keep the very same image object, so no new one is made for it.
    moveOnPicture(win, 231, 80);
    EXPECT_EQ(win->magnifyViews[0]->getImage(), plain) << "more than 30 pixels outside changes nothing";
}

TEST_F(GuiTest, ScanDirectionPictureNeedsThePointSearchAndItsOption) {
    Ordinax *win = window();
    // No picture is loaded here. The scan-direction view still gets a 180-pixel-wide image once
    // the point search is on.
    toggle(win->autoFindPoint_Chk, true);
    EXPECT_TRUE(win->magnifyFrames[2]->shown());
    ASSERT_NE(win->magnifyViews[2]->getImage(), nullptr);
    EXPECT_EQ(win->magnifyViews[2]->getImage()->getWidth(), 180);
    toggle(win->autoFindPoint_Chk, false);
    // The third frame shows only when both the point search and its own option are on. Turning
    // either off hides it, while the other views stay.
    EXPECT_FALSE(win->magnifyFrames[2]->shown()) << "hidden without the point search";
    toggle(win->autoFindPoint_Chk, true);
    toggle(win->showScanDirectionMagnifiedImageCheck, false);
    EXPECT_FALSE(win->magnifyFrames[2]->shown()) << "hidden by its option";
    EXPECT_TRUE(win->magnifyFrames[0]->shown());
}

TEST_F(GuiTest, CursorStyleControlsGreyOutWideAndPickTheShownCursor) {
    Ordinax *win = window();
    // Every canvas cursor must already be created (non-zero id) so that switching the view's
    // cursor later needs no creation step.
    for (const auto &cursor : win->canvasCursors)
        EXPECT_NE(cursor->id(), 0u) << "ready to be switched in";
    EXPECT_NE(win->colourPickCursor->id(), 0u);
    EXPECT_EQ(win->cursorType, cursorOutline);
    // The spacing box is enabled for the outline cursor type and disabled for solid-hollow.
    // Disabling keeps its check state.
    EXPECT_TRUE(win->cursorSpacing_Chk->isEnabled());
    toggle(win->cursorSpacing_Chk, true);
    press(win->cursorTypeRadios[1]);
    EXPECT_EQ(win->cursorType, cursorSolidHollow);
    EXPECT_TRUE(win->cursorTypeRadios[1]->getCheck());
    EXPECT_FALSE(win->cursorTypeRadios[2]->getCheck());
    EXPECT_FALSE(win->cursorSpacing_Chk->isEnabled());
    EXPECT_TRUE(win->cursorSpacing_Chk->getCheck()) << "the box keeps its state while disabled";
    // The expected pixels are built from canvasCursorPixels for solid-hollow, black and wide. Each
    // pixel is converted with toToolkitColor, because the store holds toolkit colours.
    EXPECT_EQ(win->cursorPixelStore[0], [] {
        std::vector<FXColor> c;
        for (uint32_t p : canvasCursorPixels(cursorSolidHollow, cursorBlack, true))
            c.push_back(toToolkitColor(p));
        return c;
    }()) << "the wide hollow centre still applies";
    // The black solid-hollow cursor is canvasCursors[0], which shows that slot 0 is used for it.
    EXPECT_EQ(win->imageView->getDefaultCursor(), win->canvasCursors[0].get());

    // With the black-white colour and the solid-hollow type, the view falls back to the
    // application's crosshair cursor. The type itself is not reset.
    choose(win->cursorColorList, cursorBlackWhite);
    EXPECT_EQ(win->cursorColorIndex, cursorBlackWhite);
    EXPECT_EQ(win->cursorType, cursorSolidHollow) << "the list box leaves the type alone";
    EXPECT_EQ(win->imageView->getDefaultCursor(), app()->getDefaultCursor(DEF_CROSSHAIR_CURSOR));

    // After radio 0, the view takes the canvas cursor at the index of the chosen colour,
    // cursorBlackWhite.
    press(win->cursorTypeRadios[0]);
    EXPECT_EQ(win->imageView->getDefaultCursor(), win->canvasCursors[cursorBlackWhite].get());
    EXPECT_FALSE(win->cursorSpacing_Chk->isEnabled());
}

TEST_F(GuiTest, PointCellsFarOutsideThePictureDrawNothing) {
    Ordinax *win = window();
    loadTestPicture(win, workDir);
    // Each pair goes into columns 3 and 4 of a point row. The texts overflow int or double, carry
    // trailing letters, or reach the int limits; the last pair is a plain (0, 0).
    const char *const cells[][2] = {{"99999999999", "5"},    {"-99999999999", "-99999999999"},
                                    {"2147483647", "1e300"}, {"-2147483648", "80"},
                                    {"12abc", "-7"},         {"0", "0"}};
    int row = 0;
    for (const auto &cell : cells) {
        win->curvePointsTable->setCellText(row, 0, "1");
        win->curvePointsTable->setCellText(row, 1, "1");
        win->curvePointsTable->setCellText(row, 3, cell[0]);
        win->curvePointsTable->setCellText(row, 4, cell[1]);
        row++;
    }
    // The x-axis row gets the widest int span, so any arithmetic over it would reach the int
    // limits.
    win->xAxisTable->setCellText(1, 1, "-2147483648");
    win->xAxisTable->setCellText(1, 2, "2147483647");
    // A new data colour redraws the overlays; a click on a row highlights and magnifies its point.
    press(win->dataPointColorRadios[2]);
    for (int r = 0; r < row; r++)
        clickRow(win, r);
    // Positions no pointer reaches.
    win->updateMagnifiedViews(INT_MIN, INT_MAX);
    win->updateMagnifiedViews(INT_MAX, INT_MIN);
    win->drawExtendedCursor(INT_MAX, INT_MAX);
    modals->expect("OK"); // the axes are not calibrated, so the values cannot be computed
    // The axes are uncalibrated, so writing a row raises the message answered by the queued "OK"
    // instead of writing values.
    win->writePointRow(row, INT_MIN, -1e300);
    // After all of this, the screen must still equal the clean copy: no step may have drawn
    // anything.
    EXPECT_EQ(screenPixels(win), win->cleanPixels);
}
