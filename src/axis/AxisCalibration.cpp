// The axis calibration of the main window: reading the axis tables, pixel to value, the "Curve points"
// values, the current-position and angle read-outs, the sanity warnings and the number formatting.
#include "app/Ordinax.h"
#include "axis/AxisChecks.h"
#include "ui/Dialogs.h"

namespace {
// These are column indexes of curvePointsTable.
const int kXPixelColumn = 3, kYPixelColumn = 4; // "x px" and "y px" of "Curve points"
// In currentPositionTable the row is the axis, column 0 holds the shown value and column 1 the
// pixel.
const int kPositionValueColumn = 0, kPositionPixelColumn = 1;

// Red, and any value not listed, falls through to red.
FXColor tintColor(AngleTint tint) {
    switch (tint) {
    case AngleTint::Green:
        return FXRGB(0, 255, 0);
    case AngleTint::Yellow:
        return FXRGB(255, 255, 0);
    case AngleTint::Red:
        break;
    }
    return FXRGB(255, 0, 0);
}
} // namespace

// The first two rows and three columns of each axis table are copied as strings. The free helpers
// then work on this snapshot rather than on the widgets.
AxisTables Ordinax::readAxisTables() const {
    AxisTables tables;
    const Table_qvx1 *widgets[2] = {xAxisTable, yAxisTable};
    for (int axis = 0; axis < 2; axis++)
        for (int r = 0; r < 2; r++)
            for (int c = 0; c < 3; c++)
                tables.cell(axis, r, c) = widgets[axis]->cellString(r, c);
    return tables;
}

AxisOptions Ordinax::axisOptions() const {
    AxisOptions options;
    options.axisScaleType[0] = axisScaleType[0];
    options.axisScaleType[1] = axisScaleType[1];
    // A missing check box counts as unchecked.
    options.arrhenius = arrheniusCheck && arrheniusCheck->getCheck();
    return options;
}

NumberFormatSettings Ordinax::numberFormatSettings() const {
    NumberFormatSettings settings;
    settings.numberFormatType[0] = numberFormatType[0];
    settings.numberFormatType[1] = numberFormatType[1];
    settings.developerMode = developerMode;
    settings.larsonMillerMode = fitType == Lmp;
    settings.xIsTemperature = xAxisIsTemperature_Chk && xAxisIsTemperature_Chk->getCheck();
    settings.plotResolution = xResolution;
    return settings;
}

FXString Ordinax::formatAxisValue(int axis, double value) const {
    return ::formatAxisValue(axis, value, numberFormatSettings()).c_str();
}

FXString Ordinax::formatFitValue(double value) const {
    return ::formatFitValue(value, numberFormatSettings()).c_str();
}

void Ordinax::applyAxisEdits(const std::vector<AxisCellEdit> &edits) {
    for (const AxisCellEdit &edit : edits) {
        Table_qvx1 *table = edit.axis == AxisX ? xAxisTable : yAxisTable;
        table->setCellText(edit.row, edit.column, edit.text.c_str());
        if (edit.setsTip)
            table->setCellTip(edit.row, edit.column, edit.tip.c_str());
    }
}

// Texts and tips the validation produces are written back even when it fails, so the user sees
// which cells are at fault.
bool Ordinax::validateAxisTables() {
    AxisTables tables = readAxisTables();
    std::vector<AxisCellEdit> edits;
    const bool valid = ::validateAxisTables(tables, edits);
    applyAxisEdits(edits);
    return valid;
}

std::optional<double> Ordinax::pixelToValue(int axis, double p) {
    return ::pixelToValue(readAxisTables(), axisOptions(), axis, p);
}

bool Ordinax::transformRow(int row, bool showErrors) {
    // An out-of-range row returns false without touching any table or showing a dialog.
    if (row < 0 || row >= curvePointsTable->getNumRows())
        return false;
    AxisTables tables = readAxisTables();
    std::vector<AxisCellEdit> edits;
    PointValues values = transformPoint(tables, edits, axisOptions(), numberFormatSettings(),
                                        curvePointsTable->getCellDouble(row, kXPixelColumn),
                                        curvePointsTable->getCellDouble(row, kYPixelColumn),
                                        roundXvalueToNearestInteger_Chk->getCheck());
    // The edits and any computed values are written before the error check, so partial results
    // stay visible after a failure.
    applyAxisEdits(edits);
    // Columns 0 to values.count - 1 are the value columns of the row, and the copy buttons are
    // enabled once any value is written.
    for (int axis = 0; axis < values.count; axis++) {
        curvePointsTable->setCellText(row, axis, values.text[axis].c_str());
        setPointCopyButtonsEnabled(true);
    }
    if (values.error == AxisError::None)
        return true;
    if (showErrors)
        Dialogs::error(this, kAxisErrorCaption, axisErrorText(values.error));
    return false;
}

void Ordinax::colorAxisTables() {
    AxisTables tables = readAxisTables();
    AxisOptions options = axisOptions();
    // An axis table turns red when logAxisInvalid reports it for that axis; otherwise it gets the
    // normal colour.
    xAxisTable->setBackColor(logAxisInvalid(tables, options, AxisX) ? FXRGB(255, 0, 0) : tableNormalColor);
    yAxisTable->setBackColor(logAxisInvalid(tables, options, AxisY) ? FXRGB(255, 0, 0) : tableNormalColor);
}

// Every row's values are cleared first, so after a failure the rows below it stay empty.
void Ordinax::recalculateAllRows() {
    colorAxisTables();
    bool failed = false;
    for (int row = 0; row < curvePointsTable->getNumRows(); row++) {
        for (int c = 0; c < 2; c++)
            if (!curvePointsTable->isCellEmpty(row, c))
                curvePointsTable->setCellText(row, c, "");
        // Only rows with an x pixel are transformed. Once one fails, no later row is transformed,
        // so at most one error dialog appears per pass.
        if (!failed && !curvePointsTable->isCellEmpty(row, kXPixelColumn))
            failed = !transformRow(row, true);
    }
}

bool Ordinax::showPositionValue(int axis) {
    // An empty pixel cell counts as success because there is nothing to show. A failed conversion
    // returns false, which stops showCursorPosition before it reaches the Y axis.
    if (currentPositionTable->isCellEmpty(axis, kPositionPixelColumn))
        return true;
    std::optional<double> value =
        pixelToValue(axis, currentPositionTable->getCellDouble(axis, kPositionPixelColumn));
    if (!value)
        return false;
    currentPositionTable->setCellText(axis, kPositionValueColumn, formatAxisValue(axis, *value));
    return true;
}

void Ordinax::showCursorPosition() {
    if (!validateAxisTables())
        return;
    for (int axis = 0; axis < 2; axis++)
        if (!showPositionValue(axis))
            return;
}

void Ordinax::showAxisAngle(int axis) {
    if (!imageReady || (axis != AxisX && axis != AxisY))
        return;
    // Both angle read-outs measure from the min corner, whose pixel position is read from the min
    // row of xAxisTable.
    if (xAxisTable->isCellEmpty(AxisMinRow, XPixelsColumn) ||
        xAxisTable->isCellEmpty(AxisMinRow, YPixelsColumn))
        return;
    FXint x, y;
    pointerPosition(x, y);
    std::optional<AxisAngleReadout> readout =
        axisAngleReadout(axis, xAxisTable->getCellDouble(AxisMinRow, XPixelsColumn),
                         xAxisTable->getCellDouble(AxisMinRow, YPixelsColumn), x, y);
    if (!readout)
        return;
    axisAngleFields[axis]->setBackColor(tintColor(readout->tint));
    axisAngleFields[axis]->setText(readout->text.c_str());
}

bool Ordinax::checkAxisSanity() {
    AxisWarningOptions warnings;
    warnings.warnLogScaling = warnForAxisLogScaling_Chk->getCheck();
    warnings.warnReversed = warnForAxisMinMaxReversed->getCheck();
    // The shown flags go in and their updated values are stored back, so the helper can tell
    // across calls which warnings were already shown.
    AxisWarningFlags flags{logWarningShown, reversedWarningShown};
    std::optional<AxisWarning> warning = ::checkAxisSanity(readAxisTables(), axisOptions(), warnings, flags);
    logWarningShown = flags.logWarningShown;
    reversedWarningShown = flags.reversedWarningShown;
    // The return value is true only when a warning dialog was shown.
    if (!warning)
        return false;
    Dialogs::error(this, warning->caption.c_str(), warning->text.c_str());
    return true;
}
