// The commands of the picture: the "Point type" group with its radios, "Reset all", "Draw line" and
// "Constrain", "Undo last point", and the popup menus of the picture and of the two point tables.
#include <algorithm>

#include "app/Ordinax.h"
#include "axis/AxisTransform.h"
#include "icons.h"
#include "image/PointTypeLogic.h"
#include "ui/PopupMenu.h"
#include "ui/WidgetState.h"

using namespace CommandId;

// Builds the "Point type" group: a row with one radio per point type, then a row with "Reset all",
// "Draw line", "Constrain" and "Extend". All radios send ID_POINT_TYPE, so onPointTypeRadio tells
// them apart by sender. dataPointTypeRadio keeps the Data radio. Reset all and Draw line start
// disabled. showPointType then checks and enables only the radio for nextPointType.
void Ordinax::buildPointTypeControls(FXComposite *parent) {
    pointTypeGroup = new FXGroupBox(parent, "Point type", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X,
                                    0, 0, 0, 0, 4, 4, 0, 2);
    FXHorizontalFrame *radios =
        new FXHorizontalFrame(pointTypeGroup, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0, 6, 0);
    // The labels follow the order of pointTypeRadios. The first label names the origin, which
    // fixes the minimum of both the X and the Y axis.
    const FXString labels[pointTypeRadioCount] = {
        FXStringFormat("%s %s", "Min", "X") + " && " + "Y", FXStringFormat("%s %s", "Max", "X"),
        FXStringFormat("%s %s", "Min", "Y"), FXStringFormat("%s %s", "Max", "Y"), "Data"};
    for (int i = 0; i < pointTypeRadioCount; i++)
        pointTypeRadios[i] = new FXRadioButton(radios, labels[i], this, ID_POINT_TYPE,
                                               RADIOBUTTON_NORMAL | LAYOUT_CENTER_Y, 0, 0, 0, 0, 1, 1, 1, 1);
    // The Min Y radio is hidden; a click of the origin type already writes the minimum row of both
    // axis tables, as recordReferencePoint shows.
    pointTypeRadios[pointMinY]->hide();
    dataPointTypeRadio = pointTypeRadios[pointData];

    FXHorizontalFrame *row =
        new FXHorizontalFrame(pointTypeGroup, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 2, 0, 4, 0);
    resetAllButton = new FXButton(
        row,
        FXStringFormat(
            "Reset all\tClears the \"%s\" table and the min/max %s & %s points,\nthe image and any "
            "rotation are not changed.\n\nTo reset the rotation rotate the image 180 deg. twice.",
            "Curve points", "X", "Y"),
        nullptr, this, ID_RESET_ALL, BUTTON_NORMAL | LAYOUT_CENTER_Y, 0, 0, 0, 0, 4, 4, 2, 2);
    drawLineButton =
        new FXButton(row, "Draw line", nullptr, this, ID_DRAW_LINE,
                     BUTTON_NORMAL | LAYOUT_CENTER_Y | LAYOUT_FIX_WIDTH, 0, 0, 72, 0, 4, 4, 2, 2);
    constrainCursor_Chk =
        new FXCheckButton(row, "Constrain", this, ID_CONSTRAIN, CHECKBUTTON_NORMAL | LAYOUT_CENTER_Y);
    // "Extend" has no target. Its state is read where it is needed, as in trackPointer and
    // recordReferencePoint.
    extendCursorAll_Chk = new FXCheckButton(
        row, "Extend\tExtend the cursor when picking axis\nmin/max points for the x & y-axis.", nullptr, 0,
        CHECKBUTTON_NORMAL | LAYOUT_CENTER_Y);
    resetAllButton->disable();
    // Draw line is enabled later by enableDrawLineWhenReady, once a picture is ready, Data is the
    // shown type and no line is drawn.
    drawLineButton->disable();
    showPointType(nextPointType);
}

// The radio of the value is checked and the only one enabled, so the user can only repeat it.
void Ordinax::showPointType(int value) {
    // The value is mapped through pointTypeRadioFor, so the checked radio need not be the one at
    // the value's own index.
    const int shown = pointTypeRadioFor(value);
    for (int i = 0; i < pointTypeRadioCount; i++) {
        pointTypeRadios[i]->setCheck(i == shown);
        setEnabled(pointTypeRadios[i], i == shown);
    }
}

// True only for an index in range whose radio exists and is checked. Before the radios are built,
// the null test gives false. Because showPointType checks exactly one radio, this tells which type
// the picture is waiting for.
bool Ordinax::pointTypeShown(int type) const {
    return type >= 0 && type < pointTypeRadioCount && pointTypeRadios[type] &&
           pointTypeRadios[type]->getCheck();
}

long Ordinax::onPointTypeRadio(FXObject *sender, FXSelector, void *) {
    // The sender is matched against each radio. The matching index becomes both the current and
    // the next point type. A sender that is no radio changes nothing.
    for (int i = 0; i < pointTypeRadioCount; i++)
        if (sender == pointTypeRadios[i]) {
            pointType = nextPointType = i;
            showPointType(i);
        }
    return 1;
}

// Back to the origin: the axis tables lose their pixel cells (the typed real values stay) and the angle
// read-outs are emptied.
void Ordinax::resetPointType() {
    // Type 0 is the first radio, "Min X & Y".
    pointType = nextPointType = 0;
    showPointType(0);
    // Line mode is left first, so the rubber-band image is released and the view shows workImage
    // again before the tables change.
    leaveLineMode();
    // Both axis tables lose both pixel columns in every row from AxisMinRow to AxisMaxRow.
    for (Table_qvx1 *table : {xAxisTable, yAxisTable})
        for (int row = AxisMinRow; row <= AxisMaxRow; row++)
            for (int column : {XPixelsColumn, YPixelsColumn})
                table->setCellText(row, column, "");
    for (FXTextField *field : axisAngleFields) {
        field->setText("");
        field->setBackColor(tableNormalColor);
    }
    // The Data radio is no longer checked and line mode has ended, so this disables "Draw line".
    enableDrawLineWhenReady();
    updatePointTableHatching();
}

// Ends both a pending and a drawn line. The rubber-band image is released, both ends go to -1 with
// no points counted, and the button reads "Draw line" again.
void Ordinax::leaveLineMode() {
    endRubberBand();
    lineMode = false;
    lineShown = false;
    lineX[0] = lineX[1] = lineY[0] = lineY[1] = -1;
    linePointCount = 0;
    drawLineButton->setText("Draw line");
    enableDrawLineWhenReady();
}

// "Draw line" is for data points on a picture without a line; while a line is wanted it cancels it.
void Ordinax::enableDrawLineWhenReady() {
    // Enabled while in line mode so that the button can cancel. Otherwise it is enabled only with
    // a ready picture, Data as the shown type, and no line drawn yet.
    setEnabled(drawLineButton,
               lineMode || (workImage && imageReady && pointTypeShown(pointData) && !lineShown));
}

long Ordinax::onDrawLine(FXObject *, FXSelector, void *) {
    // Each toggle restarts the point count, so the next click on the picture is the first end.
    // Cancelling drops a half-drawn rubber band, and the view is repainted to show the work image.
    lineMode = !lineMode;
    linePointCount = 0;
    if (!lineMode)
        endRubberBand();
    drawLineButton->setText(lineMode ? "Cancel line" : "Draw line");
    enableDrawLineWhenReady();
    if (workImage)
        imageView->update();
    return 1;
}

long Ordinax::onConstrain(FXObject *, FXSelector, void *) {
    // Unchecking the box also clears constrainActive. Otherwise it would stay as trackPointer or a
    // held Alt key last set it.
    if (!constrainCursor_Chk->getCheck())
        constrainActive = false;
    // Focus goes back to the picture, so arrow keys and Alt reach onImageKeyPress.
    if (workImage)
        imageView->setFocus();
    return 1;
}

// Line mode ends first, then the tables go through moveToBackup and the point type returns to the
// origin. Only a click of the button itself erases the overlays, redraws the reference points and
// re-arms the log warning; other senders leave the picture as it is.
long Ordinax::onResetAll(FXObject *sender, FXSelector, void *) {
    leaveLineMode();
    moveToBackup();
    clearClipboard();
    restoreDataButton->disable();
    resetPointType();
    if (sender == resetAllButton) {
        eraseOverlays(workImage);
        drawReferencePoints(workImage);
        logWarningShown = false;
    }
    // Runs with state 0, so the read-outs and the constrained pointer match the reset tables at
    // once.
    trackPointer();
    if (workImage)
        imageView->update();
    highlightShown = false;
    return 1;
}

long Ordinax::onUndoLastPoint(FXObject *, FXSelector, void *) {
    undoLastPoint();
    return 1;
}

// The last point is made the current, selected row so that the table's delete takes it without asking
// for a selection.
void Ordinax::undoLastPoint() {
    const int row = lastPointRow();
    // A negative row means there is no point, and nothing changes.
    if (row < 0)
        return;
    Table_qvx1 *table = curvePointsTable;
    // The selection is replaced by the last row alone, so deleteWithKey removes exactly that row.
    table->killSelection();
    table->setCurrentItem(row, 0);
    table->selectRow(row);
    deleteWithKey(row, 0);
    // For row 2 or later the cursor moves to the row above and scrolls it into sight. For rows 0
    // and 1 the table stays where deleteWithKey left it.
    if (row >= 2) {
        table->setCurrentItem(row - 1, 0);
        table->makePositionVisible(row - 1, 0);
    }
    // The magnifier follows the new last point. With no points left it keeps its last centre. When
    // no centre was set, (-1,-1), it uses the middle of the picture: viewOffsetX 10 and imageWidth
    // 400 give x 210.
    if (showMagnifiedImage) {
        const std::vector<CanvasPoint> points = dataPointPositions();
        if (!points.empty()) {
            const CanvasPoint &last = points.back();
            // Clamped into the FXshort range, so a far-off typed pixel cell cannot wrap around.
            lastMagnifyCentre = FXPoint(static_cast<FXshort>(std::clamp(last.x, -32768, 32767)),
                                        static_cast<FXshort>(std::clamp(last.y, -32768, 32767)));
            updateMagnifiedViews(last.x, last.y);
        } else if (lastMagnifyCentre.x != -1 || lastMagnifyCentre.y != -1) {
            updateMagnifiedViews(lastMagnifyCentre.x, lastMagnifyCentre.y);
        } else {
            updateMagnifiedViews(viewOffsetX + imageWidth / 2, viewOffsetY + imageHeight / 2);
        }
    }
    if (workImage)
        imageView->update();
}

long Ordinax::onImageMenu(FXObject *, FXSelector, void *ptr) {
    // Without any data point the menu does not open at all.
    if (lastPointRow() < 0)
        return 1;
    // The menu's own copy of the tool button's icon lives as long as the menu.
    FXGIFIcon undoCopy(getApp(), icon_undo);
    FXMenuPane menu(this);
    // The entries mirror their buttons: Auto-find follows autoFindCurveButton, and the three copy
    // entries follow the first copy-table button. "(AO)" marks copying with the auto-order box
    // checked.
    menuEntry(&menu, "Auto-find curve", nullptr, this, ID_AUTO_FIND_CURVE, autoFindCurveButton->isEnabled());
    new FXMenuSeparator(&menu);
    const bool copying = copyTableButtons[0]->isEnabled();
    menuEntry(&menu, autoOrderIncreasingWhenCopying_Chk->getCheck() ? "Copy table (AO)" : "Copy table",
              copyIcon, this, ID_COPY_TABLE, copying);
    menuEntry(&menu, copyXButton->getText(), nullptr, this, ID_COPY_X, copying);
    menuEntry(&menu, copyYButton->getText(), nullptr, this, ID_COPY_Y, copying);
    new FXMenuSeparator(&menu);
    new FXMenuSeparator(&menu);
    menuEntry(&menu, "Delete last point", &undoCopy, this, ID_UNDO_LAST_POINT);
    menuEntry(&menu, "Clear data", clearIcon, this, ID_CLEAR_DATA);
    menuEntry(&menu, "Dismiss", nullptr, nullptr, 0);
    runPopup(getApp(), menu, static_cast<const FXEvent *>(ptr), this);
    return 1;
}

long Ordinax::onCurvePointsMenu(FXObject *, FXSelector, void *ptr) {
    FXMenuPane menu(this);
    menuEntry(&menu, "un-Highlight points", nullptr, this, ID_UNHIGHLIGHT);
    new FXMenuSeparator(&menu);
    menuEntry(&menu, "Delete row(s)", nullptr, this, ID_DELETE_POINT_ROWS);
    new FXMenuSeparator(&menu);
    // Enabled only when the table has a row and column 2 of row 0 holds a value.
    menuEntry(&menu, FXStringFormat("Order by %s", "% diff"), nullptr, this, ID_ORDER_POINTS_BY_DIFF,
              curvePointsTable->getNumRows() > 0 && !curvePointsTable->isCellEmpty(0, 2));
    new FXMenuSeparator(&menu);
    menuEntry(&menu, "Cancel", nullptr, nullptr, 0);
    runPopup(getApp(), menu, static_cast<const FXEvent *>(ptr), this);
    return 1;
}

long Ordinax::onXyValuesMenu(FXObject *, FXSelector, void *ptr) {
    FXMenuPane menu(this);
    menuEntry(&menu, "Delete row(s)", nullptr, this, ID_DELETE_XY_ROWS);
    menuEntry(&menu, "Cancel", nullptr, nullptr, 0);
    runPopup(getApp(), menu, static_cast<const FXEvent *>(ptr), this);
    return 1;
}
