// The Larson-Miller fit in the window: reading the table for a fit, the outputs of a fit (differences,
// colours by temperature, read-outs, copy cells, summary), and the constant's wheel, grid toggle and search.
#include <algorithm>
#include <cmath>

#include "app/Ordinax.h"
#include "fit/PointPalette.h"
#include "image/ToolkitColor.h"
#include "lmp/LarsonMiller.h"
#include "ui/Dialogs.h"

using namespace CommandId;

namespace {
const FXColor kYellow = FXRGB(255, 255, 0);

FXString fixed(double value, int decimals) {
    return FXStringFormat("%.*lf", decimals, value);
}
} // namespace

int Ordinax::countLmpRows() const {
    // A row counts when its time, stress and temperature columns are filled.
    return filledRowCount(lmpTable, {0, 1, 2});
}

// The rows as the fit takes them: x = LMP/1000 and y = stress (the fit takes ln(stress)); column 3 shows LMP.
void Ordinax::readLmpInput(FitInput &in, int rows) {
    std::vector<LmpRow> cells;
    // The number of rows is bounded by both the count asked for and the table's size.
    for (int r = 0; r < rows && r < lmpTable->getNumRows(); r++)
        cells.push_back({lmpCellNumber(r, 0), lmpCellNumber(r, 1), lmpCellNumber(r, 2)});
    // The reading stops at the first illegal row, so the loops below, which run over x.size(),
    // give LMP text, y values and temperatures only to the rows before it. cells and the reading
    // stay aligned because both keep table order.
    lmpReading = readLarsonMillerRows(cells, lmpConstant->getFieldDouble());
    for (size_t r = 0; r < lmpReading.lmp.size(); r++)
        lmpTable->setCellText(static_cast<int>(r), 3, fixed(lmpReading.lmp[r], 0));
    in.cellX = lmpReading.x;
    in.cellY.clear();
    for (size_t r = 0; r < lmpReading.x.size(); r++)
        in.cellY.push_back(cells[r].stress);
    in.xIsTemperature = false;
    // LMP x values are not treated as temperatures or scaled, so none of the general x/y
    // adjustments apply to them.
    in.yScale = 1;
    lmpTemperatures.clear();
    for (size_t r = 0; r < lmpReading.x.size(); r++)
        lmpTemperatures.push_back(cells[r].temperature);
}

double Ordinax::lmpCellNumber(int row, int column) const {
    // NaN for a non-numeric cell makes readLarsonMillerRows reject that row.
    return lmpTable->isCellNumeric(row, column) ? lmpTable->getCellDouble(row, column) : std::nan("");
}

// Each point takes the palette colour of its temperature; the fitted rows show it as an icon in column 5.
void Ordinax::colourLmpPoints(FitOutput &out, const std::vector<int> &pointRows) {
    // The indices are per table row, in order; pointRows maps each plotted point back to its row.
    const std::vector<int> indices = temperatureColourIndices(lmpReading.temperatures, lmpTemperatures);
    // Plot background 2 uses the palette's variant for a black background.
    const bool black = plotBackground == 2;
    for (size_t i = 0; i < out.points.colours.size() && i < pointRows.size(); i++) {
        const size_t row = static_cast<size_t>(pointRows[i]);
        out.points.colours[i] = pointPaletteColour(row < indices.size() ? indices[row] : -1, black);
    }
    const int height = lmpTable->getDefRowHeight(), width = lmpTable->getColumnWidth(5);
    for (int r = 0; r < lmpTable->getNumRows(); r++) {
        FXIcon *icon = nullptr;
        if (r < static_cast<int>(indices.size()))
            icon = lmpColourIcon(pointPaletteColour(indices[r], black), width, height);
        // The icon is set only when it differs, so an unchanged cell is not updated again.
        if (lmpTable->getItemIcon(r, 5) != icon)
            lmpTable->setItemIcon(r, 5, icon);
    }
}

FXIcon *Ordinax::lmpColourIcon(uint32_t colour, int width, int height) {
    // One icon is made per colour and kept in lmpIcons, which owns it, so table cells share it.
    // clearLmpTable removes the icons from the cells before it clears this map.
    std::unique_ptr<FXIcon> &icon = lmpIcons[colour];
    if (!icon) {
        // The size is at least 3 pixels, so the one-pixel black border always leaves an inside
        // pixel for the colour.
        const int w = std::max(width, 3), h = std::max(height, 3);
        icon = std::make_unique<FXIcon>(getApp(), nullptr, 0, IMAGE_OWNED, w, h);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++)
                icon->setPixel(x, y,
                               x == 0 || y == 0 || x == w - 1 || y == h - 1 ? FXRGB(0, 0, 0)
                                                                            : toToolkitColor(colour));
        icon->create();
    }
    return icon.get();
}

// What a Larson-Miller fit shows besides the general outputs: differences in column 4, the read-outs, the
// largest difference over all rows, the copy cells, the summary and the constant's colour.
void Ordinax::writeLmpOutputs(const FitOutput &out) {
    // The minimum read-out is rounded down and the maximum rounded up to three decimals, while the
    // tips keep the plain value. For example, 18.4567 shows as 18.456 as a minimum and 18.457 as a
    // maximum.
    double lowest = 1e6, highest = 0;
    overallMaxDiff = 0;
    for (const RowFit &row : out.rows) {
        // The value with the largest magnitude is kept with its sign: -7 beats 5, and the search
        // uses that sign.
        if (row.hasDifference && std::fabs(row.difference) > std::fabs(overallMaxDiff))
            overallMaxDiff = row.difference;
        if (row.t < lowest) {
            lowest = row.t;
            lmpMinLmpField->setText(fixed(std::floor(1000 * row.t) / 1000, 3));
            lmpMinLmpField->setTipText(fixed(row.t, 3));
        }
        if (row.t > highest) {
            highest = row.t;
            lmpMaxLmpField->setText(fixed(std::ceil(1000 * row.t) / 1000, 3));
            lmpMaxLmpField->setTipText(fixed(row.t, 3));
        }
    }
    lmpMinTemperatureField->setText(fixed(lmpReading.minTemperature, 1));
    lmpMaxTemperatureField->setText(fixed(lmpReading.maxTemperature, 1));

    // No more than maxEquations zones are written, since there are only that many field rows.
    const int count = std::min(static_cast<int>(out.zones.size()), maxEquations);
    const FXString constant = lmpConstant->getText();
    LmpSummaryInput summary;
    summary.constant = constant.text();
    // The summary takes the tip texts, which hold the unrounded LMP limits.
    summary.lmpMin = lmpMinLmpField->getTipText().text();
    summary.lmpMax = lmpMaxLmpField->getTipText().text();
    summary.temperatureMin = lmpMinTemperatureField->getText().text();
    summary.temperatureMax = lmpMaxTemperatureField->getText().text();
    summary.developerMode = developerMode;
    summary.limits = out.limits;
    summary.overallMaxDiff = overallMaxDiff;
    for (int k = 0; k < count; k++) {
        summary.equationTexts.push_back(equationTextFields[k]->getText().text());
        summary.rSquaredTexts.push_back(rSquaredFields[k]->getText().text());
        summary.maxDifferenceTexts.push_back(maxDiffFields[k]->getText().text());
        // Zone k starts at the previous zone's upper limit; the first zone starts at xMin.
        const FXString lower = k == 0 ? fixed(out.xMin, 3) : upperLimitFields[k - 1]->getText();
        const FXString row0[5] = {lower, upperLimitFields[k]->getText(), constant,
                                  summary.temperatureMin.c_str(), summary.temperatureMax.c_str()};
        for (int c = 0; c < 5; c++)
            equationCopyTable->setItemText(0, c, "'" + row0[c]);
        equationCopyTable->setItemText(k, 5, "'" + maxDiffFields[k]->getText() + "%");
        equationCopyTable->setItemText(k, 6, equationTextFields[k]->getText());
    }
    lmpSummary = larsonMillerSummary(summary).c_str();
    if (out.positiveSlope)
        lmpConstant->setBackColor(kYellow);
}

long Ordinax::onLmpConstantWheel(FXObject *, FXSelector, void *ptr) {
    const FXEvent *event = static_cast<const FXEvent *>(ptr);
    // Without an event nothing changes, and 0 leaves the event to other handlers.
    if (!event)
        return 0;
    const bool fine = (event->state & (SHIFTMASK | CONTROLMASK)) || lmpMouseWheelStepSizeOfp1_Chk->getCheck();
    const double c = lmpConstant->getFieldDouble();
    // The sign of event->code gives the direction. The decimals come from the step at the old
    // constant, the same step lmpWheelValue applies.
    lmpConstant->setFieldText(fixed(lmpWheelValue(c, event->code, fine), lmpWheelStep(c, fine).decimals));
    refit();
    return 1;
}

long Ordinax::onLmpStepToggle(FXObject *, FXSelector, void *) {
    const double a = lmpConstant->getFieldDouble();
    const LmpSnap snap = lmpGridValue(a, lmpMouseWheelStepSizeOfp1_Chk->getCheck());
    lmpConstant->setFieldText(fixed(snap.value, snap.decimals));
    // Moves no larger than the 0.001 that lmpGridValue adds are ignored, so a constant already on
    // its grid is not refit.
    if (std::fabs(snap.value - a) > 0.001)
        refit();
    return 1;
}

// The search refits many times; the plots are painted once, for the constant it ends at.
long Ordinax::onLmpAutoFit(FXObject *, FXSelector, void *) {
    getApp()->beginWaitCursor();
    // This must be cleared before the refit and drawFitPlot below, or the final result would not
    // be painted.
    deferFitPlotPaint = true;
    const LmpSearch search =
        searchLarsonMillerConstant(lmpConstant->getFieldDouble(), lmpMouseWheelStepSizeOfp1_Chk->getCheck(),
                                   [this](double c) -> std::optional<double> {
                                       // refit reads the constant from the field, so the text is
                                       // set before each refit.
                                       lmpConstant->setFieldText(fixed(c, 2));
                                       if (!refit())
                                           return std::nullopt;
                                       // writeLmpOutputs sets overallMaxDiff during the refit,
                                       // with its sign.
                                       return overallMaxDiff;
                                   });
    deferFitPlotPaint = false;
    getApp()->endWaitCursor();
    if (!search.converged) {
        // On failure the field keeps the last constant tried and the plot is drawn empty.
        drawFitPlot(fitPlotShownEmpty);
        Dialogs::error(this, "Error", "Cannot not find the LMP value.");
        return 1;
    }
    // The search may have gone past its best constant: it ends where the difference was smallest.
    lmpConstant->setFieldText(fixed(search.best, 2));
    refit();
    return 1;
}
