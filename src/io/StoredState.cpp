// Bringing every control in line with the state a settings or data file left in members and widgets.
#include "app/Ordinax.h"
#include "ui/WidgetState.h"

#include <algorithm>

#include "fit/FitControls.h"

namespace {
const FXColor kYellow = FXRGB(255, 255, 0);
} // namespace

void Ordinax::applyStoredState(bool startUp) {
    // Developer mode pins the coefficient decimals, the maximum fit order and the boundary-value
    // format, and locks those controls, whatever the file stored. The order index is capped with
    // std::min, so a list shorter than seven items still gets a valid last item.
    if (developerMode) {
        numOfDecimalsInCoefficients_LB->setCurrentItem(9);
        numOfDecimalsInCoefficients_LB->disable();
        maxFitOrder_LB->setCurrentItem(std::min(6, maxFitOrder_LB->getNumItems() - 1));
        maxFitOrder_LB->disable();
        writeBoundaryValuesAsNumbersNotLn_Chk->setCheck(TRUE);
        writeBoundaryValuesAsNumbersNotLn_Chk->disable();
    }
    // A stored index outside the radio range falls back to a default before it is used as a
    // position (for example, a pointSizeIndex of 7 becomes 1), so checkExactly always receives a
    // valid index.
    if (pointSizeIndex < 0 || pointSizeIndex > 3)
        pointSizeIndex = 1;
    checkExactly(pointSizeRadios, pointSizeIndex);
    syncScaleTypeRadios();
    // The view offset and the next point type are reset only at start-up; a file loaded later
    // keeps their current values.
    if (startUp) {
        computeViewOffset();
        nextPointType = 0;
    }
    setSearchColorFromSwatch();

    applyCursorStyle();
    syncDataPointColor();
    syncReferencePointColor();
    syncNumberFormatRadios();
    if (plotBackground < 0 || plotBackground > 2)
        plotBackground = 1;
    checkExactly(plotBackgroundRadios, plotBackground);
    applyOrderWhenCopying();
    // The font list starts at size 8, so item = size - 8 (for example, size 10 selects item 2).
    // The range check keeps that index inside the list.
    if (fitPlotFontSize < 8 || fitPlotFontSize > 20)
        fitPlotFontSize = 10;
    fontSizeList->setCurrentItem(fitPlotFontSize - 8);
    setFitPlotFontSize(fitPlotFontSize);
    roundXvalueToNearestInteger_Chk->setBackColor(
        roundXvalueToNearestInteger_Chk->getCheck() ? kYellow : buttonNormalColor);

    pointType = 0;
    showPointType(0);
    updatePointTableHatching();
    showMagnifiedViews();
    placeMagnifiedViews();

    applyFitType();
    showDataSource();
    applyEquationCount();
    // The orders are set after the fit type and the equation count have been applied, so each
    // row's order goes to controls already set up for the current fit.
    for (int row = 0; row < maxEquations; row++)
        setOrder(row, fitOrders[row]);
    setEnabled(excel_cell_TF, !(fitType == Lmp && lmp_ZEKA_formatting_Chk->getCheck()));

    colorAxisTables();
    // The picture stays as it is shown: a fine rotation on it becomes part of the clean picture.
    keepShownRotation();
    resetRotation();

    // Whether the first cell of each table holds something decides the shown tab. If only one
    // table has data, its tab is shown; if both or neither do, the tab stays as it is. LMP data
    // also ticks the show-LMP check, so showLmpControls below reveals the LMP page.
    const bool xyFilled = !xyValuesTable->isCellEmpty(0, 0), lmpFilled = !lmpTable->isCellEmpty(0, 0);
    if (lmpFilled)
        showLMPStuff_Chk->setCheck(TRUE);
    if (xyFilled && !lmpFilled)
        mainTabs->setCurrent(1, FALSE);
    else if (lmpFilled && !xyFilled)
        mainTabs->setCurrent(2, FALSE);
    showLmpControls();

    xAxisIsTemperature_Chk->setBackColor(xAxisIsTemperature_Chk->getCheck() ? kYellow : controlNormalColor);
    if (temperatureScale < 0 || temperatureScale > 5)
        temperatureScale = 0;
    temperatureScaleList->setCurrentItem(temperatureScale);
    yScaleField->setBackColor(yScaleHighlighted(yScaleField->getFieldDouble()) ? kYellow
                                                                               : fitFieldNormalColor);

    // This is sent as a command through handle(), so the same handler runs as when the user
    // chooses the command.
    handle(this, FXSEL(SEL_COMMAND, CommandId::ID_HIDE_COEFFICIENT_TABLES), nullptr);

    showSearchDirection();
    showPickLocation();
    syncPointSearchControls();
}
