// The "  Curve Fitting  " page: the equation rows, fit type, Y-intercept, data source, the lists, options and
// scaling controls, the equation tabs with their coefficient tables, the hidden copy table and the plots.
#include "app/Ordinax.h"

#include <algorithm>

#include "fit/CopyBlocks.h"
#include "fit/FitControls.h"

using namespace CommandId;

namespace {
// The order matches the fit type indices that transformPoint tests: index 1 and 3 take ln(x),
// index 4 takes 1/x, and 2 to 5 take ln(y). fitTypeRadios[t] is built in this order, so the
// radio's position is the fit type.
const char *const kFitTypeNames[fitTypeCount] = {"x vs y",         "ln(x) vs y",   "x vs ln(y)",
                                                 "ln(x) vs ln(y)", "1/x vs ln(y)", "LMP"};
// Radio s gets the id ID_DATA_SOURCE + s, so the selector itself says which source was picked.
const char *const kDataSourceNames[3] = {"Image", "Xy values", "LMP"};
// The padding only aligns the text on screen. The list is set and read by item index, and the
// default, item 1, is "2" points.
const char *const kOverlapEntries[12] = {"      0", "      2", "      4", "      8", "     10", "     15",
                                         "     20", "     30", "     50", "     75", "    100", "    200"};
// Each entry sits at the index convertTemperature uses for it. For example, item 1 "F -> K" is
// case 1, and item 0 "C -> K" is also the default case.
const char *const kTemperatureEntries[6] = {"C -> K", "F -> K", "F -> C", "K -> C", "C -> F", "K -> F"};
const char *const kBackgroundNames[3] = {"White", "Gray", "Black"};
const char *const kPointSizeNames[4] = {"Small", "Medium", "Large", "Larger"};
const char *const kCopyTableTitles[copyTableColumns] = {"Min LMP", "Max LMP",     "C",  "Min TK",
                                                        "Max TK",  "Max % error", "Eqn"};
// The number lists are set by item index, so item = value - first. For example, 6 decimals is item
// 4, and font size 12 is item 4 (12 - 8).
const int kFirstDecimals = 2, kLastDecimals = 20, kFirstFontSize = 8, kLastFontSize = 20;

// Every group box on this page comes from here: the title sits on the left of a grooved frame,
// with the given layout flags added. The padding is 4 left, 4 right, 2 top and 4 bottom.
FXGroupBox *group(FXComposite *parent, const char *title, FXuint layout = 0) {
    return new FXGroupBox(parent, title, GROUPBOX_TITLE_LEFT | FRAME_GROOVE | layout, 0, 0, 0, 0, 4, 4, 2, 4);
}

// A list box of numbered entries "   %d   " from first to last with the given entry selected.
FXListBox *numberList(FXComposite *parent, FXObject *target, FXSelector id, int first, int last,
                      int current) {
    FXListBox *list = new FXListBox(parent, target, id, FRAME_SUNKEN | FRAME_THICK | LISTBOX_NORMAL);
    for (int n = first; n <= last; n++)
        list->appendItem(FXStringFormat("   %d   ", n));
    // At most 10 rows show when the list drops down; longer ranges scroll. The 2..20 decimals list
    // has 19 entries and shows 10, while the 1..6 equations list shows all 6.
    list->setNumVisible(std::min(last - first + 1, 10));
    // `current` is an item index, not the value shown.
    list->setCurrentItem(current);
    return list;
}

FXTextField *outputField(FXComposite *parent, int columns, FXObject *target, FXSelector id, FXuint extra,
                         const char *tip) {
    FXTextField *field =
        new FXTextField(parent, columns, target, id, TEXTFIELD_READONLY | FRAME_SUNKEN | FRAME_THICK | extra);
    // A null tip leaves the field without a tooltip.
    if (tip)
        field->setTipText(tip);
    return field;
}

FXCheckButton *check(FXComposite *parent, const char *text, FXObject *target, FXSelector id,
                     const FXString &tip) {
    FXCheckButton *box = new FXCheckButton(parent, text, target, id);
    // An empty tip string means no tooltip.
    if (!tip.empty())
        box->setTipText(tip);
    return box;
}
} // namespace

void Ordinax::buildCurveFittingPage(FXComposite *page) {
    // The order of the build calls matters. buildFitOptions reads the label of
    // copyEquationsButton, which buildFitLists creates, and the lines after the builds reach
    // controls that every builder must already have made.
    FXHorizontalFrame *top = new FXHorizontalFrame(page, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0, 6, 0);
    buildEquationRows(top);
    buildFitChoices(top);
    buildFitLists(page);
    buildFitOptions(page);
    buildEquationTabs(page);
    FXVerticalFrame *plots =
        new FXVerticalFrame(page, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    buildFitPlots(plots);
    // The default background of a plain label is saved here so code elsewhere can restore a
    // control's colour.
    controlNormalColor = positiveSlopeLabel->getBackColor();
    if (developerMode) {
        // The decimals list starts at 2, so item 7 is "   9   ". The list is then locked in
        // developer mode.
        numOfDecimalsInCoefficients_LB->setCurrentItem(9 - kFirstDecimals);
        numOfDecimalsInCoefficients_LB->disable();
        // The max-order list starts at 1, so item 5 is "   6   ".
        maxFitOrder_LB->setCurrentItem(6 - 1);
        maxFitOrder_LB->disable();
        writeBoundaryValuesAsNumbersNotLn_Chk->setCheck(TRUE);
        writeBoundaryValuesAsNumbersNotLn_Chk->disable();
    }
    // The fit-type, data-source and intercept controls start in the state the fit type gives them.
    applyFitType();
}

// The "Fitting controls" grid: one row per equation with its limit, R², difference, mismatch and order.
void Ordinax::buildEquationRows(FXComposite *parent) {
    // The matrix has 6 columns filled row by row. The 6 header labels fill the first row, and each
    // equation then adds exactly 6 children (name, limit, R², difference, mismatch, order frame),
    // so the columns line up.
    FXMatrix *grid =
        new FXMatrix(group(parent, "Fitting controls"), 6, MATRIX_BY_COLUMNS, 0, 0, 0, 0, 0, 0, 0, 0, 4, 2);
    for (const char *title :
         {" ", "Eqn. upper limit", "R^2", "Max. % difference", "Eqn. mismatch", "Fit order"})
        new FXLabel(grid, title, nullptr, LABEL_NORMAL | LAYOUT_CENTER_X);
    for (int i = 0; i < maxEquations; i++) {
        new FXLabel(grid, FXStringFormat("Eqn. #%d", i + 1), nullptr, LABEL_NORMAL | LAYOUT_CENTER_Y);
        // The id is offset by i, so the handler learns the equation from the selector.
        upperLimitFields[i] = outputField(grid, 15, this, ID_LIMIT_WHEEL + i, JUSTIFY_RIGHT, nullptr);
        rSquaredFields[i] = outputField(grid, 12, nullptr, 0, 0,
                                        "R^2 and adjusted R^2 values for the the least squares curve fit");
        maxDiffFields[i] =
            outputField(grid, 9, nullptr, 0, 0, "maximum error between the data points and the fit");
        mismatchFields[i] = outputField(grid, 9, nullptr, 0, 0, "error between the 2 equations");
        FXHorizontalFrame *order = new FXHorizontalFrame(grid, LAYOUT_CENTER_Y, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0);
        const FXuint arrow =
            FRAME_RAISED | FRAME_THICK | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT | LAYOUT_CENTER_Y;
        // Every row shares ID_ORDER_UP and ID_ORDER_DOWN, so the selector alone cannot tell the
        // rows apart. Only the sending button differs.
        orderUpButtons[i] = new FXArrowButton(order, this, ID_ORDER_UP, arrow | ARROW_UP, 0, 0, 20, 20);
        orderUpButtons[i]->setTipText("Increase the fit order");
        orderDownButtons[i] = new FXArrowButton(order, this, ID_ORDER_DOWN, arrow | ARROW_DOWN, 0, 0, 20, 20);
        orderDownButtons[i]->setTipText("Decrease the fit order");
        // The label starts from the order already stored for this equation.
        orderLabels[i] =
            new FXLabel(order, orderLabelText(fitOrders[i]).c_str(), nullptr, LABEL_NORMAL | LAYOUT_CENTER_Y);
    }
    // The normal background of a read-only output field is kept so the fit fields can be returned
    // to it.
    fitFieldNormalColor = rSquaredFields[0]->getBackColor();
}

// "Curve fit type" above "Y-Intercept" and "Data source".
void Ordinax::buildFitChoices(FXComposite *parent) {
    FXVerticalFrame *column = new FXVerticalFrame(parent, LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4);
    // With 2 columns, the 6 fit type names fill three rows. All of the radios share ID_FIT_TYPE.
    FXMatrix *types = new FXMatrix(group(column, "Curve fit type", LAYOUT_FILL_X), 2, MATRIX_BY_COLUMNS);
    for (int t = 0; t < fitTypeCount; t++)
        fitTypeRadios[t] = new FXRadioButton(types, kFitTypeNames[t], this, ID_FIT_TYPE);
    FXHorizontalFrame *pair = new FXHorizontalFrame(column, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0);
    FXGroupBox *intercept = group(pair, "Y-Intercept", LAYOUT_FILL_Y);
    setEqnYIntercept_Chk =
        check(intercept, "Set", this, ID_INTERCEPT_SET, "Set the y-intercept of the equation.");
    equation_Y_intercept_TF = new TextField_qvx1(intercept, 7, this, ID_INTERCEPT_VALUE,
                                                 TEXTFIELD_REAL | FRAME_SUNKEN | FRAME_THICK, TRUE);
    FXGroupBox *source = group(pair, "Data source", LAYOUT_FILL_X | LAYOUT_FILL_Y);
    for (int s = 0; s < 3; s++)
        dataSourceRadios[s] = new FXRadioButton(source, kDataSourceNames[s], this, ID_DATA_SOURCE + s);
    // The LMP constant controls go below the intercept and data source pair, in the same column.
    buildLmpConstantControls(column);
}

// "    Fit data    " and "Copy eqns.", the four number lists, "Axis scaling", "y-scaling" and the slope
// labels.
void Ordinax::buildFitLists(FXComposite *parent) {
    FXHorizontalFrame *row = new FXHorizontalFrame(parent, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0, 6, 0);
    FXVerticalFrame *buttons =
        new FXVerticalFrame(row, LAYOUT_CENTER_Y | PACK_UNIFORM_WIDTH, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2);
    fitDataButton = new FXButton(buttons, "    Fit data    ", nullptr, this, ID_FIT_DATA, BUTTON_NORMAL);
    fitDataButton->setTipText("Fit the data to a polynominal");
    copyEquationsButton =
        new FXButton(buttons, "Copy eqns.", nullptr, this, ID_COPY_EQUATIONS, BUTTON_NORMAL);
    // Copying starts disabled.
    copyEquationsButton->disable();
    // The list shows 1..6, so the current item is equationCount - 1. For example, 2 equations is
    // item 1.
    numOfEquations_LB =
        numberList(group(row, "# equations"), this, ID_EQUATION_COUNT, 1, 6, equationCount - 1);
    // Item 3 is "   4   ", because this list starts at 1.
    maxFitOrder_LB = numberList(group(row, "Max fit order"), this, ID_MAX_FIT_ORDER, 1, maxFitOrder, 3);
    numOfOverlapPoints_LB = new FXListBox(group(row, "# overlap pts"), this, ID_OVERLAP_POINTS,
                                          FRAME_SUNKEN | FRAME_THICK | LISTBOX_NORMAL);
    for (const char *entry : kOverlapEntries)
        numOfOverlapPoints_LB->appendItem(entry);
    numOfOverlapPoints_LB->setNumVisible(12);
    numOfOverlapPoints_LB->setCurrentItem(1);
    // Item 4 is 6 decimals.
    numOfDecimalsInCoefficients_LB =
        numberList(group(row, "# decimals"), this, ID_DECIMALS, kFirstDecimals, kLastDecimals, 4);

    FXGroupBox *axis = group(row, "Axis scaling");
    FXHorizontalFrame *temperature = new FXHorizontalFrame(axis, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0);
    xAxisIsTemperature_Chk = check(temperature, "x is T", this, ID_X_IS_T,
                                   "Check this if your x-values are temperatures AND you want to convert\n"
                                   "them from Celsius or Fahrenheit to Kelvin before fitting.\n"
                                   "The equation will then require Kelvin as the input value.");
    xAxisIsTemperature_Chk->setLayoutHints(LAYOUT_CENTER_Y);
    temperatureScaleList =
        new FXListBox(temperature, this, ID_TEMPERATURE_SCALE, FRAME_SUNKEN | FRAME_THICK | LISTBOX_NORMAL);
    for (const char *entry : kTemperatureEntries)
        temperatureScaleList->appendItem(entry);
    temperatureScaleList->setNumVisible(6);
    // temperatureScale is used as an item index, in the order of kTemperatureEntries.
    temperatureScaleList->setCurrentItem(temperatureScale);
    FXVerticalFrame *yScaling = new FXVerticalFrame(row, LAYOUT_BOTTOM, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2);
    new FXLabel(yScaling, "y-scaling");
    yScaleField =
        new TextField_qvx1(yScaling, 12, this, ID_Y_SCALE, TEXTFIELD_REAL | FRAME_SUNKEN | FRAME_THICK);
    // A factor of 1.0 leaves y unchanged until the user edits it.
    yScaleField->setFieldText("1.0");
    yScaleField->setTipText("Factor to multiply the y-values. Useful for changing units.");
    FXVerticalFrame *slopes = new FXVerticalFrame(row, LAYOUT_BOTTOM, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2);
    // Both slope labels start at "N".
    positiveSlopeLabel = new FXLabel(slopes, "Positive slope: N");
    negativeSlopeLabel = new FXLabel(slopes, "Negative slope: N");
}

// "Excel cell for 'x'", the six option checks, "Plot background", "Point size" and "Font size".
void Ordinax::buildFitOptions(FXComposite *parent) {
    FXHorizontalFrame *row = new FXHorizontalFrame(parent, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0, 6, 0);
    excel_cell_TF = new FXTextField(group(row, "Excel cell for 'x'", LAYOUT_FILL_Y), 9, this, ID_EXCEL_CELL,
                                    TEXTFIELD_NORMAL);
    excel_cell_TF->setText("A2");
    excel_cell_TF->setTipText("Excel reference cell where the x variable\nwill be in the spreadsheet");
    FXVerticalFrame *options = new FXVerticalFrame(row, FRAME_GROOVE | LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4);
    FXMatrix *checks =
        new FXMatrix(options, 2, MATRIX_BY_COLUMNS | LAYOUT_CENTER_Y, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0);
    // The matrix has 2 columns, so the six checks form three rows. Several of them share
    // ID_FIT_DATA with the "Fit data" button, so toggling them sends that same command.
    lmp_ZEKA_formatting_Chk = check(checks, "Simple eqn format", this, ID_SIMPLE_FORMAT,
                                    "Use the \"simple\" format for the equation");
    fillEmptyCellsWithZeros_Chk = check(checks, "Fill unused coeff. with 0.0", this, ID_FIT_DATA, "");
    showEquationOnImage_Chk = check(checks, "Display eqn(s) on plot", this, ID_FIT_DATA, "");
    // This check has no target. Toggling it sends nothing, and only its state can be read.
    adjustEquationsWhenCopying_Chk =
        check(checks, "Adjust eqns when copying", nullptr, 0, "Adjust the equations so the mismatchs are 0");
    // The tooltip embeds the copy button's current label, so that button must already exist.
    writeBoundaryValuesAsNumbersNotLn_Chk =
        check(checks, "Eqn. limits as x not ln(x)", this, ID_FIT_DATA,
              FXStringFormat("Have the \"%s\" return the x values a the x-value not as ln(x) when appropiate",
                             copyEquationsButton->getText().text()));
    // The %.0lf format prints the two bounds as "1" and "100".
    forceXBoundariesToWholeNumbers_Chk = check(
        checks, "Eqn. limits as integers", this, ID_FIT_DATA,
        FXStringFormat("Force the equation limits to be whole numbers when you min x is larger than %.0lf "
                       "and you max x is larger than %.0lf",
                       1.0, 100.0));
    FXGroupBox *background = group(row, "Plot background", LAYOUT_FILL_Y);
    for (int b = 0; b < 3; b++) {
        plotBackgroundRadios[b] =
            new FXRadioButton(background, kBackgroundNames[b], this, ID_PLOT_BACKGROUND);
        // Only the radio whose index equals plotBackground is checked. A value outside 0..2 leaves
        // none checked.
        plotBackgroundRadios[b]->setCheck(b == plotBackground);
    }
    FXMatrix *sizes = new FXMatrix(group(row, "Point size", LAYOUT_FILL_Y), 2, MATRIX_BY_COLUMNS);
    for (int s = 0; s < 4; s++) {
        pointSizeRadios[s] = new FXRadioButton(sizes, kPointSizeNames[s], this, ID_POINT_SIZE);
        pointSizeRadios[s]->setCheck(s == pointSizeIndex);
    }
    fontSizeList = numberList(group(row, "Font size", LAYOUT_FILL_Y), this, ID_FONT_SIZE, kFirstFontSize,
                              kLastFontSize, fitPlotFontSize - kFirstFontSize);
}

// One tab "Equation #k" per equation with its formula field and its 3 x 16 coefficient table, and the hidden
// table that holds the "Copy eqns." blocks.
void Ordinax::buildEquationTabs(FXComposite *parent) {
    // Each equation adds a tab item and then its content frame. The children therefore alternate
    // header, frame, which colorEquationTabs relies on.
    equationTabs = new FXTabBook(parent, this, ID_MAIN_TABS, TABBOOK_NORMAL | LAYOUT_FILL_X);
    for (int k = 0; k < maxEquations; k++) {
        new FXTabItem(equationTabs, FXStringFormat("Equation #%d", k + 1));
        FXVerticalFrame *tab =
            new FXVerticalFrame(equationTabs, FRAME_RAISED | LAYOUT_FILL_X, 0, 0, 0, 0, 2, 2, 2, 2, 0, 2);
        equationTextFields[k] = outputField(tab, 50, this, ID_EQUATION_TEXT + k, LAYOUT_FILL_X, nullptr);
        // The 24 in the fixed height equals the column header height set below.
        Table_qvx1 *table = new Table_qvx1(
            tab, nullptr, 0, TABLE_READONLY | TABLE_NO_COLSELECT | LAYOUT_FILL_X | LAYOUT_FIX_HEIGHT, 0, 0, 0,
            24 + 3 * 21 + 20);
        table->setTableSize(3, coefficientColumns);
        table->setRowHeaderWidth(70);
        table->setColumnHeaderHeight(24);
        for (int c = 0; c < coefficientColumns; c++) {
            // A column header names both readings of the coefficient order. With 16 columns,
            // column 0 reads "C0 or C15" and column 15 reads "C15 or C0".
            table->setColumnText(c, FXStringFormat("C%d or C%d", c, coefficientColumns - 1 - c));
            table->setColumnWidth(c, 100);
        }
        for (int r = 0; r < 3; r++)
            table->setRowText(r, FXStringFormat(r == 1 ? "C%d->C0" : "C0->C%d", coefficientColumns - 1));
        coefficientTables[k] = table;
    }
    colorEquationTabs();
    // The table is never shown. It only holds the rows that "Copy eqns." assembles, under the
    // kCopyTableTitles headers.
    equationCopyTable = new FXTable(parent, nullptr, 0, TABLE_READONLY);
    equationCopyTable->setTableSize(copyTableRows, copyTableColumns);
    for (int c = 0; c < copyTableColumns; c++)
        equationCopyTable->setColumnText(c, kCopyTableTitles[c]);
    equationCopyTable->hide();
}

void Ordinax::colorEquationTabs() {
    for (int k = 0; k < maxEquations; k++) {
        // Tab k's header is child 2k, because each tab item is followed by its content frame. The
        // current tab is tinted green and the others get defaultTabColor.
        FXWindow *header = equationTabs->childAtIndex(2 * k);
        header->setBackColor(k == equationTabs->getCurrent() ? FXRGB(200, 255, 200) : defaultTabColor);
    }
}
