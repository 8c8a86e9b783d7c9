// The fitting controls and equation outputs through the window: order arrows and "Max fit order", controls
// that must not refit, fit type and data source, "Copy eqns." and "Copy equation" on the clipboard, equation
// texts and coefficient tables, the equation count, the limit wheel and typed or pasted input of any content.
#include <fxkeys.h>

#include <cmath>
#include <string>
#include <vector>

#include "GuiFixture.h"
#include "tables/NumberText.h"

using namespace CommandId;

namespace {
// The background the tests expect on a changed scaling control and on the selected LMP fit-type
// radio.
const FXColor kYellow = FXRGB(255, 255, 0);
const char *const kUntouched = "untouched"; // put into an output field: a refit clears it

std::vector<XY> rowsOf(int first, int last, double (*f)(double)) {
    // x runs over whole numbers from first to last inclusive; for example, 1..10 gives the ten
    // rows checked in the scaling test.
    return ::rowsOf(wholeNumbers(first, last), f);
}
} // namespace

TEST_F(GuiTest, FitOrderArrowsStayBetweenOneAndTheMaximum) {
    Ordinax *win = window();
    useXyValues(win, rowsOf(1, 30, [](double x) { return x * x; }), {1});
    // The list index is one less than the order it stands for: index 3 is 4 here, index 2 is 3 and
    // index 14 is 15 below.
    choose(win->maxFitOrder_LB, 3); // 4
    for (int i = 0; i < 5; i++)
        press(win->orderUpButtons[0]);
    // Five up-presses stop at the maximum 4, which gives 5 coefficients. Five down-presses stop at
    // 1.
    EXPECT_EQ(win->fitOrders[0], 4);
    EXPECT_EQ(text(win->orderLabels[0]), "4th order");
    EXPECT_EQ(win->fitResult.zones[0].coefficients.size(), 5u) << "each press refits";
    for (int i = 0; i < 5; i++)
        press(win->orderDownButtons[0]);
    EXPECT_EQ(win->fitOrders[0], 1);
    EXPECT_EQ(text(win->orderLabels[0]), "1st order");
    press(win->orderUpButtons[0]);
    EXPECT_EQ(text(win->orderLabels[0]), "2nd order");
    press(win->orderUpButtons[0]);
    EXPECT_EQ(text(win->orderLabels[0]), "3rd order");
    // A message from anything but an arrow changes no order.
    win->handle(win->fitDataButton, FXSEL(SEL_COMMAND, ID_ORDER_UP), nullptr);
    // The order stays 3 because the sender is not one of the up arrows.
    EXPECT_EQ(win->fitOrders[0], 3);
}

TEST_F(GuiTest, FitLoweringMaxOrderLowersOrdersAndRefitsRaisingDoesNothing) {
    Ordinax *win = window();
    useXyValues(win, rowsOf(1, 30, [](double x) { return std::sqrt(x); }), {4, 2});
    // Row 5 is not used by the two equations, but it is set to 4 so the lowering below can be seen
    // on it as well.
    setOrder(win, 5, 4);
    ASSERT_TRUE(fitData(win));
    win->rSquaredFields[0]->setText(kUntouched);
    // Lowering the maximum to 3 clamps every order above it and refits; the rewritten R² field
    // shows the refit.
    choose(win->maxFitOrder_LB, 2); // 3
    EXPECT_EQ(win->fitOrders[0], 3);
    EXPECT_EQ(win->fitOrders[1], 2);
    EXPECT_EQ(win->fitOrders[5], 3) << "rows not in use are lowered too";
    EXPECT_EQ(text(win->orderLabels[0]), "3rd order");
    EXPECT_NE(text(win->rSquaredFields[0]), kUntouched);
    EXPECT_EQ(win->fitResult.zones[0].coefficients.size(), 4u);

    win->rSquaredFields[0]->setText(kUntouched);
    // Raising the maximum to 15 changes no order and does not refit, so the R² field keeps its
    // marker.
    choose(win->maxFitOrder_LB, 14);
    EXPECT_EQ(win->fitOrders[0], 3);
    EXPECT_EQ(text(win->rSquaredFields[0]), kUntouched);
}

TEST_F(GuiTest, FitScalingControlsTakeEffectAtTheNextFitOnly) {
    // Three conversion lines: entry 0 is "inch -> mm" with factor 25.4, and entry 1 has an empty
    // name.
    writeFile("conversionFactors.txt", "\"inch -> mm\" 25.4\n\"\" 1\n\"m -> mm\" 1000\n");
    Ordinax *win = window();
    useXyValues(win, rowsOf(1, 10, [](double x) { return 2 * x; }), {1});
    ASSERT_TRUE(fitData(win));
    win->rSquaredFields[0]->setText(kUntouched);

    toggle(win->xAxisIsTemperature_Chk, true);
    EXPECT_EQ(win->xAxisIsTemperature_Chk->getBackColor(), kYellow);
    choose(win->temperatureScaleList, 3); // "K -> C"
    EXPECT_EQ(win->temperatureScale, 3);
    // The right click on the y-scaling field opens the conversion-factor popup.
    FXEvent click{};
    // The popup's position comes from root coordinates 100 pixels into the window.
    click.root_x = win->getX() + 100;
    click.root_y = win->getY() + 100;
    modals->expect("Cancel");
    win->yScaleField->handle(win->yScaleField, FXSEL(SEL_RIGHTBUTTONRELEASE, 0), &click);
    ASSERT_EQ(modals->seen.size(), 1u);
    EXPECT_EQ(modals->seen[0].kind, "popup");
    // Slot 0 picks the first file line, so the field shows 25.4 in %e form and turns yellow
    // without a refit.
    win->handle(win, FXSEL(SEL_COMMAND, ID_Y_SCALE_FACTOR + 0), nullptr);
    EXPECT_EQ(text(win->yScaleField), "2.540000e+01");
    EXPECT_EQ(win->yScaleField->getBackColor(), kYellow);
    win->handle(win, FXSEL(SEL_COMMAND, ID_Y_SCALE_FACTOR + 99), nullptr); // a slot the file did not fill
    EXPECT_EQ(text(win->yScaleField), "2.540000e+01");
    EXPECT_EQ(text(win->rSquaredFields[0]), kUntouched);

    ASSERT_TRUE(fitData(win));
    ASSERT_EQ(win->fitResult.rows.size(), 10u);
    // Row 1 is x = 2, y = 4. With "K -> C", x becomes 2 - 273.15, and y is multiplied by the
    // factor 25.4.
    EXPECT_DOUBLE_EQ(win->fitResult.rows[1].t, 2 - 273.15);
    EXPECT_DOUBLE_EQ(win->fitResult.rows[1].y, 4 * 25.4);
}

TEST_F(GuiTest, FitLmpForcesItsSourceAndLeavingItFallsBackByTheXyTable) {
    // The test runs once with the XY table empty and once with it filled. The same window is
    // reused, and the seen boxes are cleared at the end of each pass.
    for (bool xyFilled : {false, true}) {
        Ordinax *win = window();
        fill(win->xyValuesTable, xyFilled ? rowsOf(1, 6, [](double x) { return x + 1; }) : std::vector<XY>{});
        press(win->dataSourceRadios[1]);
        modals->expect("OK");
        press(win->fitTypeRadios[Lmp]);
        // Choosing LMP forces data source 2, disables all three source radios and the scaling
        // controls, and warns because the LMP table is empty.
        EXPECT_EQ(win->dataSource, 2);
        EXPECT_TRUE(win->dataSourceRadios[2]->getCheck());
        for (FXRadioButton *radio : win->dataSourceRadios)
            EXPECT_FALSE(radio->isEnabled());
        EXPECT_EQ(win->fitTypeRadios[Lmp]->getBackColor(), kYellow);
        EXPECT_FALSE(win->yScaleField->isEnabled());
        EXPECT_FALSE(win->xAxisIsTemperature_Chk->isEnabled());
        ASSERT_EQ(modals->seen.size(), 1u);
        EXPECT_EQ(
            modals->seen[0].text,
            "You have your data source as the LMP data points table but there is no data in this table.");

        if (!xyFilled)
            modals->expect("OK"); // the image points are empty too
        // Leaving LMP falls back to source 1 if the XY table has data and to 0 if not. Only radios
        // 0 and 1 are enabled again.
        press(win->fitTypeRadios[XvsY]);
        const int expected = xyFilled ? 1 : 0;
        EXPECT_EQ(win->dataSource, expected) << xyFilled;
        for (int s = 0; s < 3; s++) {
            EXPECT_EQ(win->dataSourceRadios[s]->getCheck() != FALSE, s == expected) << s;
            EXPECT_EQ(win->dataSourceRadios[s]->isEnabled() != FALSE, s < 2) << s;
        }
        EXPECT_NE(win->fitTypeRadios[Lmp]->getBackColor(), kYellow);
        EXPECT_TRUE(win->yScaleField->isEnabled());
        modals->seen.clear();
    }
}

TEST_F(GuiTest, FitTypeDecidesWhetherTheInterceptCanBeSet) {
    Ordinax *win = window();
    useXyValues(win, rowsOf(1, 6, [](double x) { return x + 1; }), {1});
    win->equation_Y_intercept_TF->setText("1");
    toggle(win->setEqnYIntercept_Chk, true);
    EXPECT_TRUE(win->equation_Y_intercept_TF->isEnabled());
    struct Case {
        int fitType;
        bool settable;
    };
    // LnXvsY and InvXvsLnY disable both the intercept box and its field; XvsLnY and XvsY enable
    // them again.
    for (const Case &c :
         {Case{LnXvsY, false}, Case{XvsLnY, true}, Case{InvXvsLnY, false}, Case{XvsY, true}}) {
        press(win->fitTypeRadios[c.fitType]);
        EXPECT_EQ(win->fitType, c.fitType);
        EXPECT_EQ(win->setEqnYIntercept_Chk->isEnabled() != FALSE, c.settable) << c.fitType;
        EXPECT_EQ(win->equation_Y_intercept_TF->isEnabled() != FALSE, c.settable) << c.fitType;
    }
    toggle(win->setEqnYIntercept_Chk, false);
    // Once the box is unchecked, the field is disabled even under a fit type that allows an
    // intercept.
    EXPECT_FALSE(win->equation_Y_intercept_TF->isEnabled());
}

TEST_F(GuiTest, FitCopyEquationsCopiesBothBlocksForTwoAdjustedEquations) {
    Ordinax *win = window();
    // y = 2x + 1 up to x = 3, then y = 3x - 2: the second equation is 0.5 too high at the limit 3.5, where
    // two equations split the data.
    EXPECT_FALSE(win->copyEquationsButton->isEnabled());
    useXyValues(win, {{"1", "3"}, {"2", "5"}, {"3", "7"}, {"4", "10"}, {"5", "13"}, {"6", "16"}}, {1, 1});
    choose(win->numOfOverlapPoints_LB, 0);
    choose(win->numOfDecimalsInCoefficients_LB, 1); // 3 decimals
    ASSERT_TRUE(fitData(win));
    // With zero overlap points, the split between x = 3 and x = 4 falls at their midpoint, 3.5.
    ASSERT_EQ(win->upperLimits[0], 3.5);
    ASSERT_TRUE(win->copyEquationsButton->isEnabled());
    toggle(win->adjustEquationsWhenCopying_Chk, true);
    press(win->copyEquationsButton);

    auto limits = [&](const char *title) {
        // The first limit sits just below the lowest x of 1, and the last just above the top x of
        // 6. All three go through formatFitValue, so the text follows its number format.
        return std::string(title) + "t[0] = " + win->formatFitValue(0.999999).text() +
               "\nt[1] = " + win->formatFitValue(3.5).text() +
               "\nt[2] = " + win->formatFitValue(6 * 1.0000006).text() + "\n";
    };
    // The adjusted block shifts the second constant so that both lines meet at 3.5. There 2·3.5+1
    // = 8 while 3·3.5−2 = 8.5, so −2 becomes −2.5.
    const std::string expected = limits("not adjusted\n") +
                                 "\neqns[0] = 2.000e+00*x + 1.000e+00\neqns[1] = 3.000e+00*x - 2.000e+00\n" +
                                 limits("adjusted\n") +
                                 "\neqns[0] = 2.000e+00*x + 1.000e+00\neqns[1] = 3.000e+00*x - 2.500e+00\n";
    EXPECT_EQ(clipboardText(win), expected);
    // The clipboard is also read as another program would read it, asking for UTF8_STRING.
    EXPECT_EQ(clipboardReadByOtherProgram("UTF8_STRING"), expected);

    // Without the adjustment only the first block is copied.
    toggle(win->adjustEquationsWhenCopying_Chk, false);
    press(win->copyEquationsButton);
    EXPECT_EQ(clipboardText(win),
              limits("not adjusted\n") +
                  "\neqns[0] = 2.000e+00*x + 1.000e+00\neqns[1] = 3.000e+00*x - 2.000e+00\n");
}

TEST_F(GuiTest, FitEquationTextAndCoefficientTablesOfOneEquation) {
    Ordinax *win = window();
    // y = exp(1.5 − 0.25x) fitted as XvsLnY gives the coefficients 1.5 and −0.25 exactly.
    useXyValues(win, rowsOf(1, 8, [](double x) { return std::exp(1.5 - 0.25 * x); }), {1});
    win->excel_cell_TF->setText(" a1 ");
    choose(win->numOfDecimalsInCoefficients_LB, 1); // 3 decimals
    toggle(win->fillEmptyCellsWithZeros_Chk, true);
    press(win->fitTypeRadios[XvsLnY]);
    // The cell text " a1 " is trimmed and upper-cased. The equation uses a capital E with 3
    // decimals, while the table cells use a lower-case e.
    EXPECT_EQ(text(win->excel_cell_TF), "A1");
    EXPECT_EQ(text(win->equationTextFields[0]), "= exp(-2.500E-01*A1 + 1.500E+00)");
    Table_qvx1 *table = win->coefficientTables[0];
    // Row 0 holds the coefficients from column 0 upward, and row 1 holds them from column 15
    // downward. With zero filling, empty cells read "0.0".
    EXPECT_EQ(table->cellString(0, 0), "1.500e+00");
    EXPECT_EQ(table->cellString(0, 1), "-2.500e-01");
    EXPECT_EQ(table->cellString(0, 2), "0.0");
    EXPECT_EQ(table->cellString(1, 15), "1.500e+00");
    EXPECT_EQ(table->cellString(1, 14), "-2.500e-01");
    EXPECT_EQ(table->cellString(1, 0), "0.0");
    EXPECT_EQ(table->cellString(2, 1), "-2.500e-01") << "one equation is not adjusted";
    EXPECT_EQ(table->cellString(2, 15), "0.0");

    // "Copy equation" from the field's popup copies its whole text.
    FXEvent click{};
    click.root_x = win->getX() + 100;
    click.root_y = win->getY() + 100;
    click.moved = FALSE;
    modals->expect("Copy equation");
    // A right-button release that did not move opens the popup with two entries, and the queued
    // answer picks "Copy equation".
    win->equationTextFields[0]->handle(win->equationTextFields[0], FXSEL(SEL_RIGHTBUTTONRELEASE, 0), &click);
    ASSERT_EQ(modals->seen.size(), 1u);
    EXPECT_EQ(modals->seen[0].entries, (std::vector<std::string>{"Copy equation", "Cancel"}));
    EXPECT_EQ(clipboardText(win), "= exp(-2.500E-01*A1 + 1.500E+00)");
    EXPECT_EQ(clipboardReadByOtherProgram("UTF8_STRING"), "= exp(-2.500E-01*A1 + 1.500E+00)");
    // A click that moved opens nothing.
    click.moved = TRUE;
    win->equationTextFields[0]->handle(win->equationTextFields[0], FXSEL(SEL_RIGHTBUTTONRELEASE, 0), &click);
    EXPECT_EQ(modals->seen.size(), 1u);

    // A refit that stops empties the tables and disables "Copy eqns.".
    fill(win->xyValuesTable, std::vector<XY>{});
    modals->expect("OK");
    // An empty XY table makes the fit stop with a box, so the stop path's clearing of tables and
    // button can be checked.
    EXPECT_FALSE(fitData(win));
    EXPECT_EQ(table->cellString(0, 0), "");
    EXPECT_EQ(table->cellString(1, 0), "");
    EXPECT_FALSE(win->copyEquationsButton->isEnabled());
}

TEST_F(GuiTest, FitReturnInTheExcelCellRefitsOtherKeysAreTheFields) {
    Ordinax *win = window();
    useXyValues(win, rowsOf(1, 6, [](double x) { return x + 1; }), {1});
    // The intercept field takes keys once the intercept is set.
    win->equation_Y_intercept_TF->setText("1");
    toggle(win->setEqnYIntercept_Chk, true);
    FXEvent key{};
    key.type = SEL_KEYPRESS;
    key.state = 0;
    // A letter, Return and keypad Enter go into both fields; only Return and Enter refit, which
    // rewrites the R² marker.
    for (FXuint code : {KEY_a, KEY_Return, KEY_KP_Enter}) {
        win->rSquaredFields[0]->setText(kUntouched);
        key.code = code;
        key.text = code == KEY_a ? "a" : "";
        win->excel_cell_TF->handle(win->excel_cell_TF, FXSEL(SEL_KEYPRESS, 0), &key);
        EXPECT_EQ(text(win->rSquaredFields[0]) == kUntouched, code == KEY_a) << code;
        ASSERT_TRUE(win->equation_Y_intercept_TF->isEnabled());
        win->rSquaredFields[0]->setText(kUntouched);
        win->equation_Y_intercept_TF->handle(win->equation_Y_intercept_TF, FXSEL(SEL_KEYPRESS, 0), &key);
        EXPECT_EQ(text(win->rSquaredFields[0]) == kUntouched, code == KEY_a) << code;
    }
}

TEST_F(GuiTest, FitTypedOrPastedTextOfAnyContentNeverBreaksAFit) {
    // Each text goes into the cell field and the y-scale field, and every fit must still succeed
    // and produce a plot summary.
    const std::vector<std::string> texts = {"",           "   ",      "\t\n", std::string(5000, 'Z'),
                                            "a1\x01\x7f", "\xC3\x84", "=1/0", "1e999",
                                            "-",          "nan",      "inf",  "1,5",
                                            "$B$2",       "\xFF\xFE"};
    Ordinax *win = window();
    useXyValues(win, rowsOf(1, 6, [](double x) { return 2 * x + 1; }), {1});
    toggle(win->showEquationOnImage_Chk, true);
    for (const std::string &t : texts) {
        win->excel_cell_TF->setText(t.c_str());
        win->yScaleField->setText(t.c_str());
        ASSERT_TRUE(fitData(win)) << t;
        const double factor = parseNumber(t);
        // The y-scale text is kept only when it parses to a finite positive number; otherwise the
        // field is reset to "1.0".
        EXPECT_EQ(text(win->yScaleField), std::isfinite(factor) && factor > 0 ? t : "1.0");
        const bool noCell = normalizeExcelCell(t).empty();
        // The cell field turns red, and the equation field shows the prompt, exactly when
        // normalizeExcelCell gives an empty result.
        EXPECT_EQ(win->excel_cell_TF->getBackColor() == FXRGB(255, 0, 0), noCell) << t;
        if (noCell) {
            EXPECT_EQ(text(win->equationTextFields[0]), "You must enter a value for the Excel cell");
        }
        EXPECT_FALSE(win->plotSummaryText().empty()) << t;
    }
    // The intercept is held at x = 0 of the first zone: a text that is no number stops the fit with a box.
    win->equation_Y_intercept_TF->setText("1");
    toggle(win->setEqnYIntercept_Chk, true);
    for (const std::string &t : texts) {
        win->equation_Y_intercept_TF->setText(t.c_str());
        const std::string intercept = trimWhiteSpace(t);
        // Only a trimmed text that is numeric and finite is taken as the intercept; any other text
        // makes fitData return false after an "Illegal Y-intercept value" box.
        const bool usable = isNumericText(intercept) && std::isfinite(parseNumber(intercept));
        if (!usable)
            modals->expect("OK");
        EXPECT_EQ(fitData(win), usable) << t;
        if (!usable) {
            ASSERT_FALSE(modals->seen.empty());
            EXPECT_EQ(modals->seen.back().caption, "Illegal Y-intercept value");
        }
    }
}

TEST_F(GuiTest, FitEquationCountSpreadsTheLimitsAndEnablesTheOverlap) {
    Ordinax *win = window();
    // On the page of the plot, the limit of two equations dragged from 45 to 10.
    win->mainTabs->setCurrent(3, TRUE);
    useXyValues(win, rowsOf(0, 90, [](double x) { return std::sqrt(x); }), {1, 1});
    // On tab 3 the limit of two equations over 0..90 is dragged from 45 to about 10.
    setLimit(win, 0, 10);
    ASSERT_NEAR(win->upperLimits[0], 10, 1);
    // Index 2 stands for 3 equations. The limits are spread evenly over 0..90 at 30, 60 and 90,
    // and the dragged value is ignored. A fourth field stays empty.
    choose(win->numOfEquations_LB, 2); // 3 equations
    EXPECT_EQ(win->equationCount, 3);
    EXPECT_TRUE(win->numOfOverlapPoints_LB->isEnabled());
    EXPECT_EQ(text(win->upperLimitFields[0]), win->formatFitValue(30).text());
    EXPECT_EQ(text(win->upperLimitFields[1]), win->formatFitValue(60).text());
    EXPECT_EQ(text(win->upperLimitFields[2]), win->formatFitValue(90).text());
    EXPECT_EQ(text(win->upperLimitFields[3]), "");
    EXPECT_EQ(win->fitResult.zones.size(), 3u);
    // Going back to one equation disables the overlap list and leaves a single zone.
    choose(win->numOfEquations_LB, 0);
    EXPECT_EQ(win->equationCount, 1);
    EXPECT_FALSE(win->numOfOverlapPoints_LB->isEnabled());
    EXPECT_EQ(win->fitResult.zones.size(), 1u);
}

TEST_F(GuiTest, FitWheelMovesAMovableLimitByItsStep) {
    Ordinax *win = window();
    // The window is resized and settled first so that the plot's pixel scale is fixed before
    // limits are turned into pixels.
    win->resize(1200, 900);
    settle();
    // Two equations split 0..100 at 50.
    useXyValues(win, rowsOf(0, 100, [](double x) { return x * x; }), {1, 1});
    ASSERT_TRUE(fitData(win));
    ASSERT_EQ(win->upperLimits[0], 50);
    const int before = win->fitPlot->xToPixel(win->upperLimits[0]);
    FXEvent wheel{};
    wheel.type = SEL_MOUSEWHEEL;
    // One wheel notch (code 120) with Shift held moves the limit right by three wheel steps in
    // plot pixels. It also refits with the new value as zone 1's limit.
    wheel.code = 120;
    wheel.state = SHIFTMASK;
    win->upperLimitFields[0]->handle(win->upperLimitFields[0], FXSEL(SEL_MOUSEWHEEL, 0), &wheel);
    EXPECT_GT(win->upperLimits[0], 50);
    EXPECT_EQ(win->fitPlot->xToPixel(win->upperLimits[0]), before + 3 * win->wheelStepPixels);
    EXPECT_EQ(text(win->upperLimitFields[0]), win->formatFitValue(win->upperLimits[0]).text());
    EXPECT_EQ(win->fitResult.limits[1], parseNumber(text(win->upperLimitFields[0]))) << "the move refits";
    // The last limit is the top of the data and does not move; nor does a limit pushed past the edge.
    win->upperLimitFields[1]->handle(win->upperLimitFields[1], FXSEL(SEL_MOUSEWHEEL, 0), &wheel);
    EXPECT_EQ(win->upperLimits[1], 100);
    // A hundred notches with Shift and Control push the limit hard, but it stays right of the plot
    // area's left edge and at least 15 pixels inside its right edge.
    wheel.state = SHIFTMASK | CONTROLMASK;
    for (int i = 0; i < 100; i++)
        win->upperLimitFields[0]->handle(win->upperLimitFields[0], FXSEL(SEL_MOUSEWHEEL, 0), &wheel);
    const auto [left, right] = win->fitPlot->plotArea();
    EXPECT_LE(win->fitPlot->xToPixel(win->upperLimits[0]), right - 15);
    EXPECT_GT(win->fitPlot->xToPixel(win->upperLimits[0]), left);
}

TEST_F(GuiTest, FitEquationTabsAndTheirHidingLeaveTheFitAlone) {
    Ordinax *win = window();
    useXyValues(win, rowsOf(1, 6, [](double x) { return x + 1; }), {1});
    win->mainTabs->setCurrent(3, TRUE);
    win->rSquaredFields[0]->setText(kUntouched);
    // Switching equation tabs clears the selection in the equation field but does not refit, as
    // the R² marker shows.
    win->equationTextFields[0]->setSelection(0, 3);
    win->equationTabs->setCurrent(2, TRUE);
    EXPECT_FALSE(win->equationTextFields[0]->isPosSelected(1));
    EXPECT_EQ(text(win->rSquaredFields[0]), kUntouched);
    // Children of the tab book alternate between tab and page, so child 4 is the tab of page 2,
    // now green, and child 0 is the first tab, back in the default colour.
    EXPECT_EQ(win->equationTabs->childAtIndex(4)->getBackColor(), FXRGB(200, 255, 200));
    EXPECT_EQ(win->equationTabs->childAtIndex(0)->getBackColor(), win->defaultTabColor);

    toggle(win->hideEqnCoefficientTables_Chk, true);
    EXPECT_FALSE(win->equationTabs->shown());
    toggle(win->hideEqnCoefficientTables_Chk, false);
    EXPECT_TRUE(win->equationTabs->shown());
}

TEST_F(GuiTest, FitPlotChoicesSelectExactlyOneRadio) {
    Ordinax *win = window();
    useXyValues(win, rowsOf(1, 6, [](double x) { return x + 1; }), {1});
    press(win->plotBackgroundRadios[2]);
    EXPECT_EQ(win->plotBackground, 2);
    press(win->pointSizeRadios[3]);
    EXPECT_EQ(win->pointSizeIndex, 3);
    // A point-size command from a sender that is not a size radio sets the index to 1. It still
    // leaves exactly one size radio checked.
    win->handle(win->fitDataButton, FXSEL(SEL_COMMAND, ID_POINT_SIZE), nullptr); // not a size radio
    EXPECT_EQ(win->pointSizeIndex, 1);
    for (int s = 0; s < 4; s++)
        EXPECT_EQ(win->pointSizeRadios[s]->getCheck() != FALSE, s == 1) << s;
    for (int b = 0; b < 3; b++)
        EXPECT_EQ(win->plotBackgroundRadios[b]->getCheck() != FALSE, b == 2) << b;
    // List entry 12 gives a plot font size of 20.
    choose(win->fontSizeList, 12);
    EXPECT_EQ(win->fitPlotFontSize, 20);
}

// A change of data source takes the last fit's numbers away with its curve: they described other data.
TEST_F(GuiTest, FitChangingTheDataSourceLeavesNoStaleResults) {
    Ordinax *win = window();
    useXyValues(win, rowsOf(1, 30, [](double x) { return 3 * x + 1; }), {1, 1});
    press(win->fitDataButton);
    ASSERT_FALSE(text(win->rSquaredFields[0]).empty());
    ASSERT_FALSE(win->xyValuesTable->isCellEmpty(0, 3));
    // Switching to source 0 clears R², maximum difference, limit and equation fields for both
    // equations. It also clears column 3 of the XY table and the results table.
    press(win->dataSourceRadios[0]);
    for (int k = 0; k < 2; k++) {
        EXPECT_EQ(text(win->rSquaredFields[k]), "") << k;
        EXPECT_EQ(text(win->maxDiffFields[k]), "") << k;
        EXPECT_EQ(text(win->upperLimitFields[k]), "") << k;
        EXPECT_EQ(text(win->equationTextFields[k]), "") << k;
    }
    EXPECT_TRUE(win->xyValuesTable->isCellEmpty(0, 3));
    EXPECT_TRUE(win->fitResultsTable->isCellEmpty(0, 0));
}
