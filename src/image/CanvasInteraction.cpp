// The mouse and keys on the picture: the click with its point types, the motion with stepping, the
// constrained pointer, the read-outs, the extended and adaptive cursors, the rubber-band line and the
// magnified views, the keys, and the scan-direction view.
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

#include "app/Ordinax.h"
#include "axis/AxisTransform.h"
#include "image/CursorShapes.h"
#include "image/PointTypeLogic.h"
#include "image/ToolkitColor.h"
#include "tracing/PointSearch.h"
#include "ui/Dialogs.h"
#include <fxkeys.h>

using namespace CommandId;

namespace {
// The extended cursor is redrawn at most once a millisecond (the motion clock counts nanoseconds).
constexpr FXlong extendedCursorInterval = 1000000;

// A pixel cell as an integer; typed values beyond int are pinned far outside any picture.
int cellInt(const Table_qvx1 *table, int row, int column) {
    // A typed cell of 3000000000 becomes INT_MAX / 2, that is 1073741823.
    return static_cast<int>(std::clamp<long>(table->getCellInt(row, column), INT_MIN / 2, INT_MAX / 2));
}

// The origin as the constraint holds it: x from the X table, y from the Y table.
std::optional<PointerPosition> constraintOrigin(const Table_qvx1 *xTable, const Table_qvx1 *yTable) {
    // Without both origin cells there is no origin, and the constraint receives nullopt.
    if (xTable->isCellEmpty(AxisMinRow, XPixelsColumn) || yTable->isCellEmpty(AxisMinRow, YPixelsColumn))
        return std::nullopt;
    return PointerPosition{cellInt(xTable, AxisMinRow, XPixelsColumn),
                           cellInt(yTable, AxisMinRow, YPixelsColumn)};
}
} // namespace

long Ordinax::onImageClick(FXObject *, FXSelector, void *ptr) {
    // Returns 0 until a picture is ready, so the event is not taken. The event's key state is
    // passed on so that a held Control key can be seen.
    if (!imageReady)
        return 0;
    const FXEvent *event = static_cast<const FXEvent *>(ptr);
    clickOnPicture(event ? event->state : 0);
    return 1;
}

// Pointer positions are kept as if the picture were not scrolled, so that a stored point stays on its pixel.
void Ordinax::pointerPosition(FXint &x, FXint &y) {
    FXuint buttons;
    getCursorPosition(x, y, buttons);
    x -= imageView->getXPosition();
    y -= imageView->getYPosition();
}

void Ordinax::placePointer(FXint x, FXint y) {
    // The inverse of pointerPosition: the scroll position is added back before the pointer moves.
    setCursorPosition(x + imageView->getXPosition(), y + imageView->getYPosition());
}

void Ordinax::clickOnPicture(FXuint state) {
    if (!imageReady || !workImage)
        return;
    // The search length is read at each click, so a typed change applies to this click.
    readSearchLength();
    FXint x, y;
    pointerPosition(x, y);
    // The pointer in picture pixels: its position minus where the picture starts in the view.
    // Using long long keeps the subtraction from overflowing int.
    const long long ix = static_cast<long long>(x) - viewOffsetX,
                    iy = static_cast<long long>(y) - viewOffsetY;
    // Return and the stepping run this with the pointer anywhere; only a point on the picture counts, and
    // a colour pick off the picture ends without a colour.
    if (ix < 0 || iy < 0 || ix >= imageWidth || iy >= imageHeight) {
        if (colorPickMode && !lineMode)
            completeColorPick(std::nullopt);
        return;
    }
    // A table-selection highlight is cleared before anything is drawn, so the new marker lands on
    // clean overlays.
    if (highlightShown) {
        curvePointsTable->killSelection();
        redrawOverlays();
        highlightShown = false;
    }
    // In line mode the click is only a line end. It writes no point and does not advance the point
    // type.
    if (lineMode) {
        placeLinePoint(static_cast<int>(ix), static_cast<int>(iy));
        return;
    }
    // Pixels are row-major: (3, 2) in a picture 100 wide is index 2 * 100 + 3 = 203.
    const uint32_t pixel = shownPixels()[static_cast<size_t>(iy) * imageWidth + static_cast<size_t>(ix)];
    if (colorPickMode) {
        completeColorPick(pixel);
        return;
    }
    // The tolerance is read before colorMatches uses it below.
    readColorTolerance();

    // pointTypeForClick gives the type this click records and the type that follows it.
    const PointTypeStep step = pointTypeForClick(nextPointType);
    pointType = step.pointType;
    if (pointType == pointData) {
        // The warnings about the axis values wait until there are values to warn about.
        if (!checkPointValues())
            return;
        // Both one-time warnings use up the click; the reversed check comes after the counter moved.
        const bool reversedShownBefore = reversedWarningShown;
        // True means a warning used up the click and nothing is recorded. If it was the
        // reversed-axes warning shown for the first time, the next type still advances, capped,
        // and stepping ends.
        if (checkAxisSanity()) {
            if (reversedWarningShown && !reversedShownBefore) {
                nextPointType = cappedPointType(step.nextPointType);
                endStepMode();
            }
            return;
        }
    }
    // The radios show the next type uncapped; only the stored nextPointType is then capped by
    // cappedPointType.
    nextPointType = step.nextPointType;
    showPointType(nextPointType);
    nextPointType = cappedPointType(nextPointType);

    // The point defaults to the pointer. y is a double because a search hit gives a fractional
    // yExact.
    int px = x;
    double py = y;
    // Auto-find searches from the click unless Control is held. A miss is shown as failed, and the
    // click records nothing.
    if (pointType == pointData && !(state & CONTROLMASK) && autoFindPoint_Chk &&
        autoFindPoint_Chk->getCheck()) {
        std::optional<SearchHit> hit = searchAtClick(pixelView(), searchSettings(), x, y);
        showSearchResult(hit.has_value());
        if (!hit)
            return;
        px = hit->x;
        py = hit->yExact;
    } else if (pointType == pointData) {
        showSearchResult(colorMatches(pixel));
    }

    bool traceAfterClick = false;
    if (pointType == pointData) {
        const int row = writeDataPoint(px, py);
        // writeDataPoint gives -1 when the axis tables fail. The click then ends without
        // finishClick.
        if (row < 0)
            return;
        if (lineShown)
            drawLine(workImage);
        // With "Pro mode" the click that wrote row 1 outside the stepping ends with "Auto-find curve" and
        // "Copy table".
        traceAfterClick = row == 1 && !stepMode && proMode_Chk->getCheck();
        showDataPointControls(row);
    } else {
        recordReferencePoint(pointType, x, y);
        // With the axis "Auto-find" box an origin click also defines both axis ends, or ends here.
        if (pointType == pointOrigin && autoFindAxisMaxXY_Chk->getCheck() && !findAxes(x, y))
            return;
    }
    finishClick();
    // The trace and the copy run only after finishClick has updated the hatching, the magnifier
    // and the fit state.
    if (traceAfterClick) {
        autoFindCurve();
        copyColumns(ID_COPY_TABLE, copyTableButtons[0]);
    }
}

// Both transform failures depend on the axis tables only, not on the point.
bool Ordinax::checkPointValues() {
    AxisError error = AxisError::None;
    // Incomplete tables are checked before the log values, so an incomplete table reports only
    // that error.
    if (!validateAxisTables())
        error = AxisError::IncompleteTables;
    else if (logAxisInvalid(readAxisTables(), axisOptions(), AxisX) ||
             logAxisInvalid(readAxisTables(), axisOptions(), AxisY))
        error = AxisError::NonPositiveLogValue;
    if (error == AxisError::None)
        return true;
    // The stepping ends, so that the message shows once and not at every motion.
    endStepMode();
    Dialogs::error(this, kAxisErrorCaption, axisErrorText(error));
    return false;
}

int Ordinax::writeDataPoint(int x, double y) {
    if (!checkPointValues())
        return -1;
    const int row = nextPointRow();
    writePointRow(row, x, y);
    // stepRow holds the row written while stepping. stepAt passes stepRow == -1 to
    // stepActionForMotion to say that no point has been written since stepping began.
    if (stepMode)
        stepRow = row;
    return row;
}

void Ordinax::showDataPointControls(int row) {
    resetPointsHeader();
    undoButton->enable();
    // The order button is enabled from row 1 on, that is, once two points exist.
    if (row >= 1)
        orderPointsButton->enable();
}

// The common end of a click and of replayClickWithoutRecording. The magnifier uses the centre
// saved by the last motion or highlight once, then resets it to (-1,-1); without a saved centre it
// uses the pointer. A non-zero dataSource returns to 0 with fitType 0, and applyFitType applies
// that.
void Ordinax::finishClick() {
    updatePointTableHatching();
    if (showMagnifiedImage) {
        if (magnifyCentre.x != -1 || magnifyCentre.y != -1) {
            updateMagnifiedViews(magnifyCentre.x, magnifyCentre.y);
            magnifyCentre = FXPoint(-1, -1);
        } else {
            FXint x, y;
            pointerPosition(x, y);
            updateMagnifiedViews(x, y);
        }
    }
    if (dataSource != 0) {
        fitType = 0;
        dataSource = 0;
        applyFitType();
    }
    enableDrawLineWhenReady();
}

// Runs the end of a click without writing a point: clears a highlight, refreshes the point
// controls for the last row if there is one, then calls finishClick.
void Ordinax::replayClickWithoutRecording() {
    if (!imageReady || !workImage)
        return;
    if (highlightShown) {
        curvePointsTable->killSelection();
        redrawOverlays();
        highlightShown = false;
    }
    if (lastPointRow() >= 0)
        showDataPointControls(lastPointRow());
    finishClick();
}

void Ordinax::recordReferencePoint(int type, int x, int y) {
    // The texts are the pointer in unscrolled view coordinates, not picture pixels.
    const FXString textX = FXStringFormat("%d", x), textY = FXStringFormat("%d", y);
    auto write = [&](Table_qvx1 *table, int row) {
        table->setCellText(row, XPixelsColumn, textX);
        table->setCellText(row, YPixelsColumn, textY);
    };
    switch (type) {
    case pointOrigin:
        write(xAxisTable, AxisMinRow);
        write(yAxisTable, AxisMinRow);
        // The rotation centre is in picture pixels, clamped into the picture. std::max keeps the
        // clamp range valid for a picture of width 0, where it becomes clamp(v, 0, 0).
        rotationCentre =
            FXPoint(static_cast<FXshort>(std::clamp(x - viewOffsetX, 0, std::max(imageWidth - 1, 0))),
                    static_cast<FXshort>(std::clamp(y - viewOffsetY, 0, std::max(imageHeight - 1, 0))));
        break;
    case pointMaxX:
        write(xAxisTable, AxisMaxRow);
        break;
    // Min Y writes the Y table's minimum row and returns without drawing a marker.
    case pointMinY:
        write(yAxisTable, AxisMinRow);
        return;
    case pointMaxY:
        write(yAxisTable, AxisMaxRow);
        // Once the last axis end is set, the extended cursor is drawn at (-1,-1). That puts the
        // old lines back and stores no position.
        if (extendCursorAll_Chk->getCheck())
            drawExtendedCursor(-1, -1);
        break;
    // Any other type, such as Data, writes nothing here.
    default:
        return;
    }
    drawMarker(x, y, referencePointColor, referenceMarkerSize.thickness, referenceMarkerSize.length, false,
               workImage);
}

void Ordinax::placeLinePoint(int ix, int iy) {
    // A count of 0 sets the first end and starts the rubber band. A count of 1 or more sets the
    // second end, draws the line and leaves line mode with lineShown set. The clamp keeps the
    // index at 0 or 1.
    const int i = std::clamp(linePointCount, 0, 1);
    lineX[i] = ix;
    lineY[i] = iy;
    if (i == 0) {
        startRubberBand();
        linePointCount = 1;
        return;
    }
    linePointCount = 2;
    endRubberBand();
    drawLine(workImage);
    lineMode = false;
    lineShown = true;
    drawLineButton->setText("Draw line");
    enableDrawLineWhenReady();
}

// The rubber band's picture: the view's client pixels with the point markers on them, made once at the
// first line point; each motion then repaints only the band's old and new pixels.
void Ordinax::startRubberBand() {
    endRubberBand();
    lineShown = false;
    // The base is copied from the view's image when its size matches the picture; otherwise it is
    // built from shownPixels.
    const size_t size = static_cast<size_t>(imageWidth) * imageHeight;
    FXImage *shown = imageView->getImage();
    if (shown && shown->getData() && static_cast<size_t>(shown->getWidth()) * shown->getHeight() == size)
        lineBasePixels.assign(shown->getData(), shown->getData() + size);
    else
        for (uint32_t pixel : shownPixels())
            lineBasePixels.push_back(toToolkitColor(pixel));
    std::vector<PixelPaint> markers;
    for (const CanvasPoint &p : referencePointPositions())
        appendMarker(markers, pictureGeometry(), p.x, p.y, referencePointColor, referenceMarkerSize, false);
    for (const CanvasPoint &p : dataPointPositions())
        appendMarker(markers, pictureGeometry(), p.x, p.y, dataPointColor, dataMarkerSize, false);
    // Marker pixels that fall off the picture are skipped, so the index stays inside
    // lineBasePixels.
    for (const PixelPaint &p : markers)
        if (p.x >= 0 && p.y >= 0 && p.x < imageWidth && p.y < imageHeight)
            lineBasePixels[static_cast<size_t>(p.y) * imageWidth + p.x] = toToolkitColor(p.color);
    lineImage = std::make_unique<FXImage>(getApp(), lineBasePixels.data(),
                                          IMAGE_KEEP | IMAGE_SHMI | IMAGE_SHMP, imageWidth, imageHeight);
    lineImage->create();
}

void Ordinax::endRubberBand() {
    // The view is switched back before the image is freed, so it never holds a deleted image.
    if (lineImage && imageView->getImage() == lineImage.get())
        imageView->setImage(workImage);
    lineImage.reset();
    // Swapping with an empty vector frees the buffer's memory, not only its contents.
    std::vector<FXColor>().swap(lineBasePixels);
    rubberBandPaints.clear();
}

void Ordinax::showRubberBand(int ix, int iy) {
    if (!lineImage)
        return;
    lineX[1] = ix;
    lineY[1] = iy;
    // One paint list per motion: first the previous band's pixels go back to their base colours,
    // then the new band is added. Later paints cover earlier ones, so pixels shared by the old and
    // new band end in the line colour.
    std::vector<PixelPaint> paints;
    for (const PixelPaint &p : rubberBandPaints)
        paints.push_back(
            {p.x, p.y, fromToolkitColor(lineBasePixels[static_cast<size_t>(p.y) * imageWidth + p.x])});
    rubberBandPaints.clear();
    appendLine(rubberBandPaints, imageWidth, imageHeight, lineX[0], lineY[0], ix, iy, referencePointColor);
    paints.insert(paints.end(), rubberBandPaints.begin(), rubberBandPaints.end());
    if (imageView->getImage() != lineImage.get())
        imageView->setImage(lineImage.get());
    paintPixels(lineImage.get(), paints, false);
}

long Ordinax::onImageMotion(FXObject *, FXSelector, void *ptr) {
    const FXEvent *event = static_cast<const FXEvent *>(ptr);
    trackPointer(event ? event->state : 0);
    return 1;
}

void Ordinax::trackPointer(FXuint state) {
    if (!imageReady || !workImage)
        return;
    FXint x, y;
    pointerPosition(x, y);
    // Stepping runs only while Data is the current type or the shown one.
    if (stepMode && (pointType == pointData || pointTypeShown(pointData)))
        stepAt(x, y, state);

    // With Constrain checked, the constraint is on exactly while an axis maximum end is awaited.
    // With it unchecked, constrainActive stays as the Alt key set it.
    if (constrainCursor_Chk->getCheck())
        constrainActive = pointTypeShown(pointMaxX) || pointTypeShown(pointMaxY);
    const ConstrainedPointer held =
        constrainPointer(constrainActive, pointTypeShown(pointMaxX), pointTypeShown(pointMaxY),
                         constraintOrigin(xAxisTable, yAxisTable), PointerPosition{x, y});
    // The pointer is moved only when the constraint changed it. All later steps use the held
    // position.
    if (held.moved)
        placePointer(held.pointer.x, held.pointer.y);
    x = held.pointer.x;
    y = held.pointer.y;
    if (held.writesX)
        currentPositionTable->setCellText(0, 1, FXStringFormat("%d", x));
    if (held.writesY)
        currentPositionTable->setCellText(1, 1, FXStringFormat("%d", y));

    const long long ix = static_cast<long long>(x) - viewOffsetX,
                    iy = static_cast<long long>(y) - viewOffsetY;
    if (ix >= 0 && iy >= 0 && ix < imageWidth && iy < imageHeight) {
        if (extendCursorAll_Chk->getCheck() && !pointTypeShown(pointData)) {
            const FXlong now = motionClock();
            // At most one redraw per interval: two motions 400000 ns apart draw only once.
            if (now - extendedCursorTime > extendedCursorInterval) {
                drawExtendedCursor(static_cast<int>(ix), static_cast<int>(iy));
                extendedCursorTime = now;
            }
        }
        const uint32_t pixel = shownPixels()[static_cast<size_t>(iy) * imageWidth + static_cast<size_t>(ix)];
        if (colorPickMode)
            showCurveColor(pixel);
        else
            showSelectionColor(pixel);
        // While a colour is picked the colour-pick cursor stays.
        if (cursorColorIndex == cursorAdaptive && !colorPickMode) {
            // The cursor is swapped only when the white-or-black choice changes, not at every
            // motion.
            const int white = adaptiveCursorIsWhite(pixel) ? 1 : 0;
            if (white != adaptiveCursorWhite) {
                adaptiveCursorWhite = white;
                imageView->setDefaultCursor(canvasCursors[white].get());
            }
        }
    }
    if (pointTypeShown(pointMaxX))
        showAxisAngle(AxisX);
    else if (pointTypeShown(pointMaxY))
        showAxisAngle(AxisY);
    showCursorPosition();
    // The long long picture position is pinned into int range before it reaches the rubber band.
    if (lineMode && linePointCount == 1)
        showRubberBand(static_cast<int>(std::clamp<long long>(ix, INT_MIN / 2, INT_MAX / 2)),
                       static_cast<int>(std::clamp<long long>(iy, INT_MIN / 2, INT_MAX / 2)));
    if (showMagnifiedImage) {
        // The centre is saved so that finishClick can recentre the magnifier there after a click.
        magnifyCentre = FXPoint(static_cast<FXshort>(std::clamp(x, -32768, 32767)),
                                static_cast<FXshort>(std::clamp(y, -32768, 32767)));
        updateMagnifiedViews(x, y);
    }
}

void Ordinax::stepAt(int x, int y, FXuint state) {
    const long long ix = static_cast<long long>(x) - viewOffsetX,
                    iy = static_cast<long long>(y) - viewOffsetY;
    // Only motion over the picture can step. The last point, and whether a point has been written
    // since stepping began, feed stepActionForMotion.
    if (ix < 0 || iy < 0 || ix >= imageWidth || iy >= imageHeight)
        return;
    const std::vector<CanvasPoint> points = dataPointPositions();
    std::optional<PointerPosition> last;
    if (!points.empty())
        last = PointerPosition{points.back().x, points.back().y};
    const bool pointSearch = autoFindPoint_Chk && autoFindPoint_Chk->getCheck();
    switch (stepActionForMotion(pointSearch, searchDirection, last, stepRow == -1, PointerPosition{x, y},
                                stepSpacing)) {
    case StepAction::Click:
        clickOnPicture(state);
        break;
    case StepAction::AddPoint: {
        // AddPoint writes the pointer as it is, with no search and no change of point type.
        const int row = writeDataPoint(x, y);
        if (row >= 0)
            showDataPointControls(row);
        break;
    }
    case StepAction::None:
        break;
    }
}

void Ordinax::endStepMode() {
    stepMode = false;
    // stepRow goes back to -1, so the next stepping starts as if no point had been written.
    stepRow = -1;
    paintPointSearchPanel(false);
}

long Ordinax::onImageKeyPress(FXObject *, FXSelector, void *ptr) {
    const FXEvent *event = static_cast<const FXEvent *>(ptr);
    if (!event)
        return 0;
    // Shift starts stepping only with a picture and Data current or shown. Control held at the
    // press gives spacing 5 instead of 10, and Pro mode is turned off. Delete removes the last
    // point.
    switch (event->code) {
    case KEY_Shift_L:
    case KEY_Shift_R:
        if (!workImage || !(pointType == pointData || pointTypeShown(pointData)))
            return 0;
        proMode_Chk->setCheck(FALSE);
        syncPointSearchControls();
        paintPointSearchPanel(true);
        stepMode = true;
        stepSpacing = event->state & CONTROLMASK ? 5 : 10;
        clearClipboard();
        return 1;
    case KEY_Delete:
    case KEY_KP_Delete:
        undoLastPoint();
        if (highlightShown) {
            redrawOverlays();
            highlightShown = false;
        }
        return 1;
    default:
        break;
    }
    if (!constrainCursor_Chk->getCheck())
        constrainActive = (event->state & ALTMASK) != 0;
    ArrowKey key;
    switch (event->code) {
    case KEY_Return:
    case KEY_KP_Enter:
        clickOnPicture(event->state);
        return 1;
    case KEY_Left:
        key = ArrowKey::Left;
        break;
    case KEY_Right:
        key = ArrowKey::Right;
        break;
    case KEY_Up:
        key = ArrowKey::Up;
        break;
    case KEY_Down:
        key = ArrowKey::Down;
        break;
    default:
        return 0;
    }
    FXint x, y;
    pointerPosition(x, y);
    // The part of the picture in sight, from its second column and row to one past it.
    const int left = viewOffsetX - imageView->getXPosition(), top = viewOffsetY - imageView->getYPosition();
    // With viewOffsetX 20, getXPosition() 0 and a viewport 300 wide, x may range from 21 to 320.
    const PointerBounds bounds{left + 1, top + 1, left + imageView->getViewportWidth(),
                               top + imageView->getViewportHeight()};
    const PointerPosition to =
        arrowKeyTarget(PointerPosition{x, y}, key,
                       arrowKeyStep(event->state & SHIFTMASK, event->state & CONTROLMASK), bounds);
    placePointer(to.x, to.y);
    return 1;
}

long Ordinax::onImageKeyRelease(FXObject *, FXSelector, void *) {
    // Any key release ends stepping, not only Shift. With the box off, an Alt-held constraint ends
    // too.
    endStepMode();
    if (!constrainCursor_Chk->getCheck())
        constrainActive = false;
    return 1;
}

// Only the third view, the scan-direction picture, takes clicks.
long Ordinax::onScanDirectionClick(FXObject *sender, FXSelector, void *ptr) {
    const FXEvent *event = static_cast<const FXEvent *>(ptr);
    FXImageView *view = magnifyViews[2];
    if (sender != view || !event || view->getWidth() <= 0 || view->getHeight() <= 0)
        return 1;
    // The click is passed as fractions of the view: (30, 60) in a 120 by 120 view gives 0.25 and
    // 0.5. No direction means nothing changes.
    std::optional<int> direction =
        scanDirectionForClick(static_cast<double>(event->win_x) / view->getWidth(),
                              static_cast<double>(event->win_y) / view->getHeight());
    if (!direction)
        return 1;
    searchDirection = *direction;
    showSearchDirection();
    return 1;
}
