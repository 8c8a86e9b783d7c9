// The point tables: the "Curve points" table of the Image page with its controls and hidden backup, the
// Xy Values page with the xy values and fit results tables, writing points, ordering and copying rows.
// The tables are the data model; every cell is text.
#include <algorithm>
#include <climits>
#include <cmath>

#include "app/Ordinax.h"
#include "platform/ClipboardOwnership.h"
#include "tables/ShellSort.h"

using namespace CommandId;

namespace {
// Title and pixel width of one column. A width of 0 hides the column, as for "x px" and "y px"
// below, and Table_qvx1 never widens such a column.
struct ColumnSpec {
    const char *title;
    int width;
};

// Titles and widths are given by position, so the first spec is column 0. The 40 px row header is
// also counted in the fixed table widths passed to makeTable.
void setColumns(Table_qvx1 *table, std::initializer_list<ColumnSpec> columns) {
    int c = 0;
    for (const ColumnSpec &column : columns) {
        table->setColumnText(c, column.title);
        table->setColumnWidth(c, column.width);
        c++;
    }
    table->setRowHeaderWidth(40);
    table->setColumnHeaderHeight(24);
}

// TABLE_ROW_RENUMBER is always added to the options. The row and column counts are set after
// construction.
Table_qvx1 *makeTable(FXComposite *parent, FXObject *target, FXSelector id, FXuint options, int rows,
                      int columns, int width = 0, int height = 0) {
    Table_qvx1 *table = new Table_qvx1(parent, target, id, options | TABLE_ROW_RENUMBER, 0, 0, width, height);
    table->setTableSize(rows, columns);
    return table;
}

// The text after a tab becomes the tooltip. The trailing numbers are the padding: 4 px left and
// right, 2 px top and bottom.
FXButton *makeButton(FXComposite *parent, const FXString &text, FXIcon *icon, FXObject *target, FXSelector id,
                     FXuint layout = 0) {
    return new FXButton(parent, text, icon, target, id, BUTTON_NORMAL | ICON_BEFORE_TEXT | layout, 0, 0, 0, 0,
                        4, 4, 2, 2);
}

// A row that fills the width, with no padding and 2 px between its children.
FXHorizontalFrame *buttonRow(FXComposite *parent) {
    return new FXHorizontalFrame(parent, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0);
}

// Shared by the checkbox tip and the tip that applyOrderWhenCopying adds to the copy-table
// buttons.
const char *const orderBeforeCopyingText = "Order the data in the table by the x-value before copying.";
// orderPointsByX swaps column 0's title to the arrowed form, and resetPointsHeader puts this one
// back whenever a point is written.
const char *const pointsXHeader = "X-value";
const char *const pointsXOrderedHeader = "X-value \xE2\x86\x93"; // followed by U+2193, downwards arrow
// Entries of the "# rows in table" list. Index 2, "1,000", is selected at build, which matches the
// 1000 rows the xy table is made with.
const char *const xyRowCounts[] = {"100",   "500",   "1,000", "2,000", "3,000", "4,000",
                                   "5,000", "6,000", "7,000", "8,000", "9,000", "10,000"};

} // namespace

// All buttons built here start disabled. writePointRow enables "Clear data", and
// setPointCopyButtonsEnabled or the full-auto path enable the others later.
void Ordinax::buildCurvePointsTables(FXComposite *parent) {
    FXHorizontalFrame *row = buttonRow(parent);
    // Both copy-table buttons share ID_COPY_TABLE, and applyOrderWhenCopying relabels both of
    // them.
    copyTableButtons[0] = makeButton(row, "Copy table", copyIcon, this, ID_COPY_TABLE);
    copyXButton = makeButton(row, "Copy X\tCopy the table x-values.", nullptr, this, ID_COPY_X);
    copyYButton = makeButton(row, "Copy Y\tCopy the table y-values.", nullptr, this, ID_COPY_Y);
    row = buttonRow(parent);
    autoOrderIncreasingWhenCopying_Chk =
        new FXCheckButton(row, FXString("Order when\ncopying\t") + orderBeforeCopyingText, this,
                          ID_ORDER_WHEN_COPYING, CHECKBUTTON_NORMAL | LAYOUT_CENTER_Y);
    orderPointsButton = makeButton(row, "Order points (x)\tx low to high (descending)", orderIcon, this,
                                   ID_ORDER_POINTS_X, LAYOUT_CENTER_Y);

    FXGroupBox *group = new FXGroupBox(
        parent, "Curve points", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_Y, 0, 0, 0, 0, 2, 2, 2, 2);
    // Width 260 = 40 row header + 80 + 80 + 40 for the visible columns + 20. The two hidden pixel
    // columns add nothing.
    curvePointsTable = makeTable(group, this, ID_CURVE_POINTS,
                                 TABLE_READONLY | LAYOUT_FIX_WIDTH | LAYOUT_FILL_Y | TABLE_COL_SIZABLE, 1002,
                                 5, 40 + 80 + 80 + 40 + 20);
    setColumns(curvePointsTable,
               {{pointsXHeader, 80}, {"Y-value", 80}, {"% diff", 40}, {"x px", 0}, {"y px", 0}});
    curvePointsTable->setVisibleRows(15);
    // Same 1002 × 5 shape as the visible table, with no target, and hidden.
    curvePointsBackup = makeTable(group, nullptr, 0, 0, 1002, 5);
    curvePointsBackup->hide();

    row = buttonRow(parent);
    clearDataButton = makeButton(
        row, "Clear data\tResets image, deletes all data in the table but keeps the axis definitions.",
        clearIcon, this, ID_CLEAR_DATA);
    restoreDataButton =
        makeButton(row, FXStringFormat("Restore data\tRestores data to the \"%s\" table.", "Curve points"),
                   nullptr, this, ID_RESTORE_DATA);
    row = buttonRow(parent);
    copyTableButtons[1] = makeButton(row, "Copy table", copyIcon, this, ID_COPY_TABLE);

    // Hidden read-only field whose only job is to give clearClipboard some text to copy.
    clipboardClearField = new FXTextField(parent, 15, nullptr, 0, TEXTFIELD_READONLY);
    clipboardClearField->hide();

    for (FXButton *b : {copyTableButtons[0], copyTableButtons[1], copyXButton, copyYButton, orderPointsButton,
                        clearDataButton, restoreDataButton})
        b->disable();
    // At this point dataPointTypeRadio may not exist yet; updatePointTableHatching treats that as
    // "not Data", so the table starts hatched.
    updatePointTableHatching();
}

void Ordinax::buildXyValuesTables(FXComposite *parent) {
    FXHorizontalFrame *page =
        new FXHorizontalFrame(parent, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
    FXVerticalFrame *controls = new FXVerticalFrame(page, LAYOUT_FILL_Y, 0, 0, 0, 0, 2, 2, 2, 2, 0, 4);
    // The clear and order buttons are not kept in members, so they are never disabled.
    makeButton(controls, "Clear table", clearIcon, this, ID_CLEAR_XY_TABLE, LAYOUT_FILL_X);
    copyXyTableButton = makeButton(controls, "Copy table", copyIcon, this, ID_COPY_XY_TABLE, LAYOUT_FILL_X);
    makeButton(controls, "Order table\n(by x-values)", orderIcon, this, ID_ORDER_XY_BY_X, LAYOUT_FILL_X);
    makeButton(controls, "Order table\n(by % Diff)", orderIcon, this, ID_ORDER_XY_BY_DIFF, LAYOUT_FILL_X);
    new FXHorizontalSeparator(controls, SEPARATOR_GROOVE | LAYOUT_FILL_X);
    new FXLabel(controls, "# rows in table");
    numRowsInXYTable_LB =
        new FXListBox(controls, this, ID_XY_ROW_COUNT, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X);
    for (const char *entry : xyRowCounts)
        numRowsInXYTable_LB->appendItem(entry);
    numRowsInXYTable_LB->setNumVisible(12);
    // Index 2 is "1,000".
    numRowsInXYTable_LB->setCurrentItem(2);
    new FXHorizontalSeparator(controls, SEPARATOR_GROOVE | LAYOUT_FILL_X);
    copyImageXyButton =
        makeButton(controls, "Copy image\nx/y data", nullptr, this, ID_COPY_IMAGE_XY, LAYOUT_FILL_X);
    appendImageXyButton =
        makeButton(controls, "Append image\nx/y data", nullptr, this, ID_APPEND_IMAGE_XY, LAYOUT_FILL_X);
    copyImageXyButton->disable();
    appendImageXyButton->disable();

    // The xy table has no TABLE_READONLY, so the user can type or paste into it. Its width is 40 +
    // 4 × 80 + 20 = 380.
    xyValuesTable =
        makeTable(page, this, ID_XY_VALUES, LAYOUT_FIX_WIDTH | LAYOUT_FILL_Y, 1000, 4, 40 + 4 * 80 + 20);
    setColumns(xyValuesTable, {{"x", 80}, {"y", 80}, {"Fit y", 80}, {"% difference", 80}});
    xyValuesTable->setCurrentItem(0, 0);

    FXVerticalFrame *results = new FXVerticalFrame(page, LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2);
    FXHorizontalFrame *row = buttonRow(results);
    // Both results buttons share one ID; copyColumns tells them apart by sender. "&&" shows a
    // single "&" in the label.
    copyResultsButtons[0] = makeButton(row, "Copy table\n(all cols)", copyIcon, this, ID_COPY_RESULTS_TABLE);
    copyResultsButtons[1] =
        makeButton(row, "Copy table\n(x && y cols)", copyIcon, this, ID_COPY_RESULTS_TABLE);
    copyResultsButtons[0]->disable();
    copyResultsButtons[1]->disable();
    fitResultsTable = makeTable(results, this, ID_FIT_RESULTS_TABLE,
                                TABLE_READONLY | LAYOUT_FIX_WIDTH | LAYOUT_FILL_Y, 1000, 4, 40 + 4 * 80 + 20);
    setColumns(fitResultsTable, {{"x", 80}, {"y", 80}, {"Fit y", 80}, {"% diff", 80}});
    // Must run after copyXyTableButton is created so its label follows the checkbox. It also reads
    // the checkbox and copyTableButtons, so buildCurvePointsTables has to be called first.
    applyOrderWhenCopying();
}

// The first row without a point. When every row holds one, the row after the last: writePointRow then
// appends rows, so no point is ever overwritten.
int Ordinax::nextPointRow() {
    // A row counts as holding a point when its "x px" cell (column 3) is filled, not its x-value.
    for (int row = 0; row < curvePointsTable->getNumRows(); row++)
        if (curvePointsTable->isCellEmpty(row, 3))
            return row;
    return curvePointsTable->getNumRows();
}

// row may equal the row count, which is the append position nextPointRow returns; anything beyond
// that, or negative, is ignored.
void Ordinax::writePointRow(int row, int x, double y) {
    const int rows = curvePointsTable->getNumRows();
    if (row < 0 || row > rows)
        return;
    // Keeps at least two spare rows below the written row, growing by at least 10. With 1002 rows
    // and row 1000: 1000 ≥ 1000, so max(10, 1) = 10 rows are added, giving 1012.
    if (row >= rows - 2)
        curvePointsTable->insertRows(rows, std::max(10, row - rows + 3));
    // Only the pixel cells are written here, and both are set before transformRow runs. y keeps
    // four decimals.
    curvePointsTable->setCellText(row, 3, FXStringFormat("%d", x));
    curvePointsTable->setCellText(row, 4, FXStringFormat("%.4lf", y));
    clearDataButton->enable();
    transformRow(row, true);
    // Scrolls so the two rows under the new point are also in view.
    if (!curvePointsTable->isItemVisible(row + 2, 0))
        curvePointsTable->makePositionVisible(row + 2, 0);
    // A new row may break the x order, so the arrowed header is dropped.
    resetPointsHeader();
    // The marker sits on the integer part of y, as a redraw reads it back from the cell.
    const int markerY = std::isfinite(y) ? static_cast<int>(std::clamp(y, -1e9, 1e9)) : INT_MIN / 2;
    drawMarker(x, markerY, dataPointColor, dataMarkerSize.thickness, dataMarkerSize.length, false, workImage);
}

// Counts the leading rows in which every listed column is filled, stopping at the first row where
// any listed column is empty. Filled rows after a gap are not counted, and an empty column list
// counts every row.
int Ordinax::filledRowCount(const Table_qvx1 *table, const std::vector<int> &columns) {
    int n = 0;
    for (; n < table->getNumRows(); n++)
        for (int c : columns)
            if (table->isCellEmpty(n, c))
                return n;
    return n;
}

// Index of the last row in the unbroken run with column 0 filled, or -1 when row 0 is empty.
int Ordinax::lastPointRow() const {
    return filledRowCount(curvePointsTable, {0}) - 1;
}

// Only the leading run of rows whose first requiredColumns columns are all filled is sorted, by
// the number in keyColumn. Whole rows move, every column with them, and rows after the run stay
// put.
void Ordinax::orderTable(Table_qvx1 *table, int keyColumn, int requiredColumns, bool absolute,
                         bool ascending) {
    std::vector<int> required;
    for (int c = 0; c < requiredColumns; c++)
        required.push_back(c);
    const int n = filledRowCount(table, required);
    if (n <= 1)
        return;
    const int columns = table->getNumColumns();
    // Every text is copied out first because rows are rewritten in place; reading while writing
    // would pick up rows already overwritten.
    std::vector<std::vector<FXString>> cells(n, std::vector<FXString>(columns));
    std::vector<double> keys(n);
    for (int r = 0; r < n; r++) {
        for (int c = 0; c < columns; c++)
            cells[r][c] = table->getItemText(r, c);
        keys[r] = table->getCellDouble(r, keyColumn);
    }
    // order[r] is the original row that ends up at row r.
    std::vector<int> order = tableRowOrder(keys, absolute, ascending);
    for (int r = 0; r < n; r++)
        for (int c = 0; c < columns; c++)
            table->setCellText(r, c, cells[order[r]][c]);
}

// Sorts rows with both x and y by x, ascending. The button stays disabled until something enables
// it again, such as the full-auto path.
void Ordinax::orderPointsByX() {
    orderTable(curvePointsTable, 0, 2, false, true);
    orderPointsButton->setText("Order Points (x)");
    orderPointsButton->disable();
    curvePointsTable->setColumnText(0, pointsXOrderedHeader);
}

void Ordinax::resetPointsHeader() {
    curvePointsTable->setColumnText(0, pointsXHeader);
}

// Only the six copy buttons are switched; order, clear and restore are left as they are.
void Ordinax::setPointCopyButtonsEnabled(bool on) {
    for (FXButton *b : {copyTableButtons[0], copyTableButtons[1], copyXButton, copyYButton, copyImageXyButton,
                        appendImageXyButton}) {
        if (on)
            b->enable();
        else
            b->disable();
    }
}

// Selects the block to copy and lets the table put it on the clipboard: cells joined by TAB, every row
// ended by LF.
void Ordinax::copyColumns(FXSelector id, FXObject *sender) {
    // Done first, so the early returns below still replace whatever the clipboard held before.
    clearClipboard();
    const bool ordered = autoOrderIncreasingWhenCopying_Chk->getCheck();
    Table_qvx1 *table = curvePointsTable;
    // count rows are copied, from column first to column last; wider is an optional extra column
    // that extends the range when any counted row has it.
    int count = 0, first = 0, last = 0, wider = -1;
    switch (id) {
    case ID_COPY_TABLE:
    case ID_COPY_X:
    case ID_COPY_Y:
        // With the checkbox on, copying X or Y alone also reorders the whole table.
        if (ordered)
            orderPointsByX();
        // Copy Y takes column 1 only; Copy X and Copy table start at column 0.
        first = last = id == ID_COPY_Y ? 1 : 0;
        if (id == ID_COPY_TABLE) {
            count = filledRowCount(table, {0, 1});
            last = 1;
            wider = 2;
        } else {
            count = filledRowCount(table, {first});
        }
        break;
    case ID_COPY_XY_TABLE:
        table = xyValuesTable;
        if (ordered)
            orderTable(table, 0, 2, false, true);
        count = filledRowCount(table, {0, 1});
        last = 1;
        // Extending to column 3 also takes "Fit y" in column 2, since the copy is one continuous
        // range.
        wider = 3;
        break;
    case ID_COPY_RESULTS_TABLE:
        table = fitResultsTable;
        count = filledRowCount(table, {0, 1});
        last = 1;
        // Button [1] keeps only the x and y columns.
        if (sender == copyResultsButtons[0])
            wider = 3;
        break;
    default:
        return;
    }
    if (count == 0)
        return;
    // Example: count 5, with column 2 empty in rows 0–3 and filled in row 4, gives last = 2.
    // Columns 0–2 are then copied, with empty cells where no diff exists.
    if (wider >= 0)
        for (int r = 0; r < count; r++)
            if (!table->isCellEmpty(r, wider)) {
                last = wider;
                break;
            }
    // FALSE selects without notifying the target.
    table->selectRange(0, count - 1, first, last, FALSE);
    copySelectionToClipboard(table);
}

void Ordinax::clearClipboard() {
    // Selecting the first of three spaces puts a single space on the clipboard in place of older
    // content.
    clipboardClearField->setText("   ");
    clipboardClearField->setSelection(0, 1);
    copySelectionToClipboard(clipboardClearField);
}

// Hatched while reference points are still being defined, plain once the "Data" point type is reached.
void Ordinax::updatePointTableHatching() {
    const FXStipplePattern hatch =
        dataPointTypeRadio && dataPointTypeRadio->getCheck() ? STIPPLE_NONE : STIPPLE_CROSSDIAG;
    Table_qvx1 *table = curvePointsTable;
    // Cell (0, 0) stands for the whole table, so calling again with the state unchanged costs one
    // check. An empty table is skipped.
    if (table->getNumRows() == 0 || table->getNumColumns() == 0 || table->getItemStipple(0, 0) == hatch)
        return;
    for (int r = 0; r < table->getNumRows(); r++)
        for (int c = 0; c < table->getNumColumns(); c++)
            table->setItemStipple(r, c, hatch);
}

// When ordering is on, the label gains " (O)" and the tip gains the ordering sentence on a new
// line.
void Ordinax::applyOrderWhenCopying() {
    FXString label = "Copy table", tip = "Copy the table x/y values.";
    if (autoOrderIncreasingWhenCopying_Chk->getCheck()) {
        label += " (O)";
        tip += FXString("\n") + orderBeforeCopyingText;
    }
    for (FXButton *b : copyTableButtons) {
        b->setText(label);
        b->setTipText(tip);
    }
    // Checked for null because this button exists only once buildXyValuesTables has run.
    if (copyXyTableButton)
        copyXyTableButton->setText(label);
}

long Ordinax::onCopyColumns(FXObject *sender, FXSelector sel, void *) {
    // The sender is passed on so that copyColumns can tell the two results buttons apart.
    copyColumns(FXSELID(sel), sender);
    return 1;
}

long Ordinax::onOrderWhenCopying(FXObject *, FXSelector, void *) {
    applyOrderWhenCopying();
    return 1;
}

long Ordinax::onOrderPointsByX(FXObject *, FXSelector, void *) {
    orderPointsByX();
    return 1;
}

long Ordinax::onOrderPointsByDiff(FXObject *, FXSelector, void *) {
    // Orders rows that have x, y and % diff by the size of % diff, largest first. The header is
    // left as it is.
    orderTable(curvePointsTable, 2, 3, true, false);
    return 1;
}

// By % diff: column 3, by size, largest first, among rows with the first three columns filled.
// Otherwise: column 0 ascending among rows with x and y.
long Ordinax::onOrderXyTable(FXObject *, FXSelector sel, void *) {
    if (FXSELID(sel) == ID_ORDER_XY_BY_DIFF)
        orderTable(xyValuesTable, 3, 3, true, false);
    else
        orderTable(xyValuesTable, 0, 2, false, true);
    return 1;
}
