// The fit driver in the window: zones and limits, illegal values, the Y-intercept, differences per row,
// the outputs of a failed equation and the reset of the fit outputs by a paste.
#include <cmath>
#include <string>
#include <vector>

#include "GuiFixture.h"
#include "tables/NumberText.h"

using namespace CommandId;

// One equation of order 2 on y = x² − 3 for x = 1..8 fits exactly. The expected outer limits are
// the smallest and largest x scaled by 0.999999 and 1.0000006, so x = 1 (limit 0.999999) and x = 8
// (limit 8.0000048) fall strictly inside the single zone.
TEST_F(GuiTest, FitOneEquationTakesNoOverlapAndWritesNoMismatch) {
    Ordinax *win = window();
    useXyValues(win, rowsOf(wholeNumbers(1, 8), [](double x) { return x * x - 3; }), {2});
    ASSERT_EQ(win->numOfOverlapPoints_LB->getCurrentItem(), 1) << "the overlap list shows 2";
    ASSERT_TRUE(fitData(win));

    ASSERT_EQ(win->fitResult.zones.size(), 1u);
    EXPECT_EQ(win->fitResult.zones[0].fittedPoints, 8);
    EXPECT_DOUBLE_EQ(win->fitResult.limits[0], 1 * 0.999999);
    EXPECT_DOUBLE_EQ(win->fitResult.limits[1], 8 * 1.0000006);
    EXPECT_EQ(text(win->rSquaredFields[0]), "1.000000");
    EXPECT_EQ(text(win->upperLimitFields[0]), win->formatFitValue(8).text());
    // With a single equation there is no boundary between zones, so all six mismatch fields stay
    // empty. Of the upper limit fields, only field 0 shows a value.
    for (int k = 0; k < 6; k++)
        EXPECT_EQ(text(win->mismatchFields[k]), "") << k;
    for (int k = 1; k < 6; k++)
        EXPECT_EQ(text(win->upperLimitFields[k]), "") << k;
    // Row 2 is x = 3, y = 6: the fitted y, its difference and the results table row.
    EXPECT_NEAR(win->xyValuesTable->getCellDouble(2, 2), 6, 1e-3);
    // Column 2 of the xy table holds the fitted y and column 3 its difference; an exact fit leaves
    // the difference near zero.
    EXPECT_NEAR(win->xyValuesTable->getCellDouble(2, 3), 0, 0.05);
    EXPECT_EQ(cell(win->fitResultsTable, 2, 0), win->formatFitValue(3).text());
    EXPECT_EQ(cell(win->fitResultsTable, 2, 1), win->formatAxisValue(1, 6).text());
    // The results table's column 2 must show the same text as the fitted y in the xy table, not a
    // separately formatted number.
    EXPECT_EQ(cell(win->fitResultsTable, 2, 2), cell(win->xyValuesTable, 2, 2));
    ASSERT_TRUE(win->plotSeries);
    ASSERT_EQ(win->plotSeries->size(), 2u);
    // The first of the two plot series carries one x per data point, eight here.
    EXPECT_EQ((*win->plotSeries)[0].x.size(), 8u);
    // The slope 2x is positive for every x in 1..8, so the positive-slope label reads Y and the
    // negative one N.
    EXPECT_EQ(text(win->positiveSlopeLabel), "Positive slope: Y");
    EXPECT_EQ(text(win->negativeSlopeLabel), "Negative slope: N");
}

TEST_F(GuiTest, FitTwoEquationsNeedOrderPlusOnePointsInEachZone) {
    Ordinax *win = window();
    // Two equations split 1..6 at 3.5: zone 0 holds x = 1, 2, 3, exactly enough for order 2.
    useXyValues(win, rowsOf(wholeNumbers(1, 6), [](double x) { return std::sqrt(x) * 10; }), {2, 1});
    ASSERT_TRUE(fitData(win));
    // 3.5 is the even split of the x range 1..6 into two zones.
    ASSERT_EQ(win->upperLimits[0], 3.5);
    EXPECT_EQ(win->fitResult.zones[0].ownPoints, 3);
    EXPECT_NE(text(win->rSquaredFields[0]), "");
    EXPECT_NE(text(win->rSquaredFields[1]), "");
    // Mismatch field 0 belongs to the one boundary between equations 0 and 1; with no third
    // equation, field 1 stays empty.
    EXPECT_NE(text(win->mismatchFields[0]), "");
    EXPECT_EQ(text(win->mismatchFields[1]), "");

    // Dragged down to 2.5, the limit leaves zone 0 two points.
    modals->expect("OK");
    setLimit(win, 0, 2.5);
    // The dragged limit stays where it was put even though the fit it triggers is refused.
    ASSERT_NEAR(win->upperLimits[0], 2.5, 0.05);
    ASSERT_EQ(modals->seen.size(), 1u);
    EXPECT_EQ(modals->seen[0].caption, "Bad boundaries");
    EXPECT_EQ(modals->seen[0].text,
              std::string("There are not enough points between ") + win->formatAxisValue(0, 0.999999).text() +
                  " and " + win->formatAxisValue(0, parseNumber(text(win->upperLimitFields[0]))).text() +
                  " for a 2-order fit (Eqn. #1) with 0 overlap points.");
    EXPECT_EQ(text(win->rSquaredFields[1]), "");
    // A refused fit clears the zones and the R² of the second equation.
    EXPECT_TRUE(win->fitResult.zones.empty());
}

TEST_F(GuiTest, FitNegativeXMinCountsTheSmallestPointInZoneZero) {
    Ordinax *win = window();
    // lim[0] = -5 * 0.999999 lies above -5; zone 0, up to -1.5, still needs that point for its two.
    useXyValues(win, {{"-4", "2"}, {"-5", "1"}, {"1", "3"}, {"2", "5"}}, {1, 1});
    ASSERT_TRUE(fitData(win));
    EXPECT_EQ(win->fitResult.zones[0].ownPoints, 2);
    // Row 1 (x = −5) must land in zone 0 even though −5 × 0.999999 = −4.999995 is above it.
    EXPECT_EQ(win->fitResult.rows[1].zone, 0);
    // The line through (−5, 1) and (−4, 2) is y = x + 6, which gives 1 back at x = −5.
    EXPECT_NEAR(win->xyValuesTable->getCellDouble(1, 2), 1, 1e-6);
    // Two points and order 1 leave no residual, so R² is exactly 1.
    EXPECT_EQ(text(win->rSquaredFields[0]), "1.000000");
}

TEST_F(GuiTest, FitIllegalValuesNameTheFirstBadVariable) {
    struct Case {
        int fitType;
        std::string x5, y7; // cells of rows 5 and 7; the other rows hold x = y = row + 1
        std::string message;
    };
    // Rows 5 and 7 appear as rows 6 and 8 in the messages, counted from 1. x is checked before y,
    // so the ln x types name x even though y is bad too. Types that take no log of x accept x = −2
    // or 6 and fail on y = −1 or 0.
    const std::vector<Case> cases = {
        {LnXvsY, "0", "-1", "Some of your x values are 0 or negative, pick a different plot type."},
        {LnXvsLnY, "0", "-1", "Some of your x values are 0 or negative, pick a different plot type."},
        {XvsLnY, "-2", "-1", "Some of your y values are 0 or negative, pick a different plot type."},
        {InvXvsLnY, "6", "0", "Some of your y values are 0 or negative, pick a different plot type."},
        {XvsY, "1e999", "8", "Some of your x values are not numbers or too large (row 6)."},
        {XvsY, "6", "abc", "Some of your y values are not numbers or too large (row 8)."},
    };
    for (const Case &c : cases) {
        Ordinax *win = window();
        // Legal rows first; the bad cells typed into them stop the fit that choosing the fit type runs.
        useXyValues(win, rowsOf(wholeNumbers(1, 10), [](double x) { return x; }), {1});
        win->xyValuesTable->setCellText(5, 0, c.x5.c_str());
        win->xyValuesTable->setCellText(7, 1, c.y7.c_str());
        modals->expect("OK");
        // Choosing the fit type runs the fit, which stops at the bad cells.
        press(win->fitTypeRadios[c.fitType]);
        ASSERT_EQ(modals->seen.size(), 1u) << c.message;
        EXPECT_EQ(modals->seen.back().caption, "Illegal values");
        EXPECT_EQ(modals->seen.back().text, c.message);
        EXPECT_TRUE(win->fitResult.zones.empty());
        // A refused fit writes no fitted y, not even for the legal rows.
        EXPECT_EQ(cell(win->xyValuesTable, 0, 2), "");
        // Clears the recorded dialogs so the next case's count starts at zero.
        modals->seen.clear();
    }
}

TEST_F(GuiTest, FitInterceptIsHeldOnlyForTheTypesThatAllowIt) {
    struct Case {
        int fitType;
        std::string intercept;
        bool fits;
        double constant; // C0 of the fitted equation
    };
    // y = 2 ln(x) + 1 and y = 2x + 1 on x = 1..5: the free constant is 1.
    const std::vector<Case> cases = {
        {XvsY, "5", true, 5}, {XvsY, "", false, 0}, {LnXvsY, "5", true, 1}, {LnXvsY, "", true, 1}};
    for (const Case &c : cases) {
        Ordinax *win = window();
        // The unary + turns each captureless lambda into a plain function pointer so both branches
        // of the conditional have one type.
        double (*f)(double) = c.fitType == XvsY ? +[](double x) { return 2 * x + 1; }
                                                : +[](double x) { return 2 * std::log(x) + 1; };
        // The intercept is set on "x vs y", where it can be; then its text is typed and the fit type chosen.
        win->equation_Y_intercept_TF->setText("5");
        useXyValues(win, rowsOf(wholeNumbers(1, 5), f), {1});
        press(win->fitTypeRadios[XvsY]);
        toggle(win->setEqnYIntercept_Chk, true);
        win->equation_Y_intercept_TF->setText(c.intercept.c_str());
        if (!c.fits)
            modals->expect("OK");
        press(win->fitTypeRadios[c.fitType]);
        ASSERT_EQ(!win->fitResult.zones.empty(), c.fits) << c.fitType << " '" << c.intercept << "'";
        if (c.fits) {
            EXPECT_NEAR(win->fitResult.zones[0].coefficients[0], c.constant, 1e-5) << c.fitType;
            EXPECT_EQ(win->fitResult.zones[0].interceptFixed, c.fitType == XvsY);
        } else {
            ASSERT_EQ(modals->seen.size(), 1u);
            EXPECT_EQ(modals->seen[0].caption, "Illegal Y-intercept value");
            EXPECT_EQ(modals->seen[0].text, "Check your value for the Y-intercept.");
            // A refused intercept also turns the intercept field's background red.
            EXPECT_EQ(win->equation_Y_intercept_TF->getBackColor(), FXRGB(255, 0, 0));
            modals->seen.clear();
        }
    }
}

TEST_F(GuiTest, FitZeroYGetsNoDifferenceInEitherPointTable) {
    for (int source : {0, 1}) {
        Ordinax *win = window();
        Table_qvx1 *table = source == 1 ? win->xyValuesTable : win->curvePointsTable;
        // The difference sits in column 3 of the xy values table but in column 2 of the curve
        // points table.
        const int diffColumn = source == 1 ? 3 : 2;
        fill(table, {{"1", "2"}, {"2", "5"}, {"3", "6"}, {"4", "8"}, {"5", "10"}});
        press(win->dataSourceRadios[source]);
        setEquationCount(win, 1);
        ASSERT_TRUE(fitData(win));
        // Precondition: row 2 had a difference before its y is zeroed, so the empty cell checked
        // below shows a removal.
        ASSERT_NE(cell(table, 2, diffColumn), "");
        // Row 2 becomes y = 0: its old difference goes and it counts towards no maximum.
        table->setCellText(2, 1, "0");
        ASSERT_TRUE(fitData(win));
        EXPECT_EQ(cell(table, 2, diffColumn), "") << source;
        EXPECT_EQ(cell(win->fitResultsTable, 2, 3), "");
        // The y column of the results table still shows the zero; only the difference is withheld.
        EXPECT_EQ(cell(win->fitResultsTable, 2, 1), win->formatAxisValue(1, 0).text());
        double largest = 0;
        for (int r : {0, 1, 3, 4}) {
            ASSERT_TRUE(win->fitResultsTable->isCellNumeric(r, 3)) << r;
            const double d = win->fitResultsTable->getCellDouble(r, 3);
            // The largest difference is picked by magnitude but keeps its sign, because the max
            // field is compared signed.
            if (std::fabs(d) > std::fabs(largest))
                largest = d;
        }
        EXPECT_NEAR(parseNumber(text(win->maxDiffFields[0])), largest, 0.051);
    }
}

TEST_F(GuiTest, FitUndeterminedEquationsShowNotFittedAndNoNumbers) {
    struct Case {
        const char *name;
        std::vector<XY> rows;
        int order;
    };
    std::vector<XY> equalX, wide, sixteen;
    // All six points share x = 2, so no equation in x can be determined.
    for (int r = 0; r < 6; r++)
        equalX.push_back({"2", std::to_string(r)});
    for (int r = 0; r < 6; r++)
        wide.push_back({"1e" + std::to_string(-300 + 120 * r), std::to_string(r + 1)});
    for (int r = 0; r < 16; r++)
        sixteen.push_back({std::to_string(r), std::to_string((r * 7) % 5 + 1)});
    const std::vector<Case> cases = {
        {"all x equal", equalX, 2}, {"1e-300..1e300", wide, 3}, {"16 points", sixteen, 15}};
    for (const Case &c : cases) {
        Ordinax *win = window();
        useXyValues(win, c.rows, {c.order});
        ASSERT_TRUE(fitData(win)) << c.name;
        // Either outcome is accepted. Not fitted means the error text and no numbers; fitted means
        // every shown fitted y and difference must be finite.
        const bool fitted = win->fitResult.zones[0].fitted;
        if (!fitted) {
            EXPECT_EQ(text(win->equationTextFields[0]), "error - not fitted") << c.name;
            EXPECT_EQ(text(win->rSquaredFields[0]), "") << c.name;
        }
        for (size_t r = 0; r < c.rows.size(); r++) {
            for (int col : {2, 3}) {
                const std::string shown = cell(win->xyValuesTable, static_cast<int>(r), col);
                if (!fitted) {
                    EXPECT_EQ(shown, "") << c.name << " row " << r;
                } else if (!shown.empty()) {
                    EXPECT_TRUE(std::isfinite(parseNumber(shown))) << c.name << " " << shown;
                }
            }
        }
    }
}

TEST_F(GuiTest, FitWithoutPointsSaysWhichTableIsEmpty) {
    Ordinax *win = window();
    // Data source 1 is the xy values table, which is empty in a fresh window.
    press(win->dataSourceRadios[1]);
    modals->expect("OK");
    // fitData returns false when the chosen table has no points and reports why in a dialog.
    EXPECT_FALSE(fitData(win));
    ASSERT_EQ(modals->seen.size(), 1u);
    EXPECT_EQ(modals->seen[0].caption, "Missing data");
    EXPECT_EQ(
        modals->seen[0].text,
        "You have your data source as the xy values data points table but there is no data in this table.");
}

TEST_F(GuiTest, FitPasteIntoXyValuesSwitchesTheSourceAndClearsTheFit) {
    Ordinax *win = window();
    fill(win->curvePointsTable, {{"1", "1"}, {"2", "4"}, {"3", "9"}});
    setEquationCount(win, 1);
    ASSERT_TRUE(fitData(win));
    ASSERT_NE(text(win->rSquaredFields[0]), "");
    // The clipboard gets two xy rows from the table's own copy; the paste then brings them back.
    fill(win->xyValuesTable, {{"1", "2"}, {"2", "3"}});
    // Selects rows 0..1 and columns 0..1, both xy rows, for the copy.
    win->xyValuesTable->selectRange(0, 1, 0, 1);
    win->xyValuesTable->handle(win, FXSEL(SEL_COMMAND, FXTable::ID_COPY_SEL), nullptr);
    // The fit type is moved off x vs y first, so the reset by the paste can be seen.
    press(win->fitTypeRadios[XvsLnY]);
    ASSERT_EQ(win->fitType, XvsLnY);
    win->mainTabs->setCurrent(1, TRUE);
    // The paste is sent with tab 1 current and reloads the two copied rows into the xy values
    // table.
    command(ID_PASTE);
    settle();
    // The paste makes the xy table the data source, puts the fit type back to x vs y, and empties
    // every fit output, including the curve table's fitted column.
    EXPECT_EQ(win->dataSource, 1);
    EXPECT_EQ(win->fitType, XvsY);
    EXPECT_EQ(cell(win->xyValuesTable, 1, 1), "3");
    EXPECT_EQ(text(win->rSquaredFields[0]), "");
    EXPECT_EQ(cell(win->fitResultsTable, 0, 0), "");
    EXPECT_EQ(cell(win->curvePointsTable, 0, 2), "");
    EXPECT_TRUE(win->fitResult.zones.empty());
}

TEST_F(GuiTest, FitDataButtonRefits) {
    Ordinax *win = window();
    useXyValues(win, rowsOf(wholeNumbers(1, 3), [](double x) { return 3 * x; }), {1});
    // R² is cleared first, so its return proves the button ran a new fit.
    win->rSquaredFields[0]->setText("");
    // The button must send ID_FIT_DATA for the press to reach the fit.
    ASSERT_EQ(win->fitDataButton->getSelector(), static_cast<FXSelector>(ID_FIT_DATA));
    press(win->fitDataButton);
    EXPECT_EQ(text(win->rSquaredFields[0]), "1.000000");
}

TEST_F(GuiTest, FitConvertedDataGetNoFitYInTheXyTable) {
    Ordinax *win = window();
    useXyValues(win, rowsOf(wholeNumbers(1, 4), [](double x) { return 3 * x; }), {1});
    win->yScaleField->setText("2");
    toggle(win->xAxisIsTemperature_Chk, true);
    choose(win->temperatureScaleList, 0); // "C -> K"
    ASSERT_TRUE(fitData(win));
    // The y scale field turns yellow while a factor other than 1 is applied.
    EXPECT_EQ(win->yScaleField->getBackColor(), FXRGB(255, 255, 0));
    // Row 1 (x = 2, y = 6) is converted to x = 275.15 and y = 12. The xy table then gets no fitted
    // y in its raw units, yet its difference column is still written, near zero.
    EXPECT_EQ(cell(win->xyValuesTable, 1, 2), "");
    EXPECT_NEAR(win->xyValuesTable->getCellDouble(1, 3), 0, 0.05);
    EXPECT_EQ(cell(win->fitResultsTable, 1, 0), win->formatFitValue(2 + 273.15).text());
    EXPECT_EQ(cell(win->fitResultsTable, 1, 1), win->formatAxisValue(1, 12).text());

    // A factor too small to use is put back to 1.0.
    win->yScaleField->setText("0");
    toggle(win->xAxisIsTemperature_Chk, false);
    ASSERT_TRUE(fitData(win));
    EXPECT_EQ(text(win->yScaleField), "1.0");
    EXPECT_NE(win->yScaleField->getBackColor(), FXRGB(255, 255, 0));
    EXPECT_NEAR(win->xyValuesTable->getCellDouble(1, 2), 6, 1e-3);
}

TEST_F(GuiTest, FitKeepsShownLimitsInsideTheDataAndFollowsItsTop) {
    Ordinax *win = window();
    const std::vector<XY> rows = rowsOf(wholeNumbers(1, 6), [](double x) { return x * x; });
    std::vector<XY> more = rows;
    more.push_back({"8", "64"});
    useXyValues(win, rows, {1, 1});
    ASSERT_TRUE(fitData(win));
    // Adding x = 8 moves the data's top from 6 to 8.
    fill(win->xyValuesTable, more);
    ASSERT_TRUE(fitData(win));
    // Limit 0 stays at 3.5 because it still lies inside 1..8. The last limit follows the new top
    // and is shown greyed as the outer limit.
    EXPECT_EQ(text(win->upperLimitFields[0]), win->formatFitValue(3.5).text());
    EXPECT_EQ(text(win->upperLimitFields[1]), win->formatFitValue(8).text());
    EXPECT_EQ(win->upperLimitFields[0]->getBackColor(), win->fitFieldNormalColor);
    EXPECT_EQ(win->upperLimitFields[1]->getBackColor(), FXRGB(200, 200, 200));
    // A limit the data no longer reach is dropped for an even split.
    more.push_back({"9", "81"});
    fill(win->xyValuesTable, more);
    ASSERT_TRUE(fitData(win));
    // 7.5 lies inside 1..9 but not inside 1..6, so reloading the six rows drops it for the even
    // split of 3.5, with x = 1, 2, 3 in zone 0.
    setLimit(win, 0, 7.5);
    ASSERT_GT(win->upperLimits[0], 7);
    fill(win->xyValuesTable, rows);
    ASSERT_TRUE(fitData(win));
    EXPECT_EQ(text(win->upperLimitFields[0]), win->formatFitValue(3.5).text());
    EXPECT_EQ(win->fitResult.zones[0].ownPoints, 3);
}

TEST_F(GuiTest, FitResultsTableGrowsToEveryImagePoint) {
    Ordinax *win = window();
    const int rows = win->curvePointsTable->getNumRows();
    // Precondition: the curve points table has more rows than the results table, so the fit must
    // grow it.
    ASSERT_GT(rows, win->fitResultsTable->getNumRows());
    fill(win->curvePointsTable, rowsOf(wholeNumbers(1, rows), [](double x) { return 2 * x - 1; }));
    setEquationCount(win, 1);
    ASSERT_TRUE(fitData(win));
    EXPECT_EQ(win->fitResultsTable->getNumRows(), rows);
    // The last row holds x = rows, whose y is 2 × rows − 1.
    EXPECT_EQ(cell(win->fitResultsTable, rows - 1, 1), win->formatAxisValue(1, 2 * rows - 1).text());
}

// A refit writes over the last fit's columns instead of emptying them first, so whatever that fit wrote and
// this one does not must still go: rows below fewer points, the table no longer fitted, a failed fit.
TEST_F(GuiTest, FitLeavesNoStaleCellsOfTheLastFit) {
    Ordinax *win = window();
    auto line = [](double x) { return 2 * x + 1; };
    // Returns row × 10 + column of the first non-empty cell from row first through 11 in the given
    // columns, or −1. For example, row 7 column 2 gives 72, so a failure shows where the stale
    // cell is.
    auto emptyFrom = [&](Table_qvx1 *table, std::initializer_list<int> columns, int first) {
        for (int r = first; r < 12; r++)
            for (int c : columns)
                if (!cell(table, r, c).empty())
                    return r * 10 + c;
        return -1;
    };
    useXyValues(win, rowsOf(wholeNumbers(1, 10), line), {1});
    // Row 4 (x = 5) gets y = 12 instead of 11.
    win->xyValuesTable->setCellText(4, 1, "12"); // one point off the line, so it has a difference
    ASSERT_TRUE(fitData(win));
    // Precondition: the last of the ten rows has a difference that the shorter table must later
    // remove.
    ASSERT_FALSE(cell(win->xyValuesTable, 9, 3).empty());

    fill(win->xyValuesTable, rowsOf(wholeNumbers(1, 6), line));
    ASSERT_TRUE(fitData(win));
    EXPECT_NEAR(win->xyValuesTable->getCellDouble(4, 3), 0, 0.05) << "the point is on the line now";
    EXPECT_EQ(cell(win->fitResultsTable, 5, 0), win->formatFitValue(6).text());
    EXPECT_EQ(emptyFrom(win->fitResultsTable, {0, 1, 2, 3}, 6), -1);
    EXPECT_EQ(emptyFrom(win->xyValuesTable, {2, 3}, 6), -1);

    // Switches the fit to the curve points table; the xy table's fit columns from the last fit
    // must then be emptied.
    press(win->dataSourceRadios[0]);
    fill(win->curvePointsTable, rowsOf(wholeNumbers(1, 3), line));
    // Row 1 (x = 2) gets y = 6 instead of 5, so the curve table has a difference to show.
    win->curvePointsTable->setCellText(1, 1, "6");
    ASSERT_TRUE(fitData(win));
    EXPECT_FALSE(cell(win->curvePointsTable, 1, 2).empty());
    EXPECT_EQ(emptyFrom(win->xyValuesTable, {2, 3}, 0), -1) << "the xy table is not the one fitted";

    // The text "abc" makes the next fit fail, and a failed fit must empty both its own table's fit
    // column and the results table.
    win->curvePointsTable->setCellText(2, 1, "abc");
    modals->expect("OK");
    EXPECT_FALSE(fitData(win));
    EXPECT_EQ(emptyFrom(win->curvePointsTable, {2}, 0), -1);
    EXPECT_EQ(emptyFrom(win->fitResultsTable, {0, 1, 2, 3}, 0), -1);
}
