// The Larson-Miller page: the time/stress/temperature table with its buttons, read-outs and right-click menu,
// pasting into it, the "LMP constant" group of the fitting controls and the Options check that shows them.
#include <algorithm>

#include <fxkeys.h>

#include "app/Ordinax.h"
#include "platform/ClipboardOwnership.h"
#include "ui/Dialogs.h"
#include "ui/PopupMenu.h"
#include "ui/WidgetState.h"

using namespace CommandId;

namespace {
// This is the row count the table is restored to after clearing, deleting and pasting.
constexpr int lmpTableRows = 1000;

void setRowCount(Table_qvx1 *table, int rows) {
    // This only adds rows and never removes any.
    if (table->getNumRows() < rows)
        table->insertRows(table->getNumRows(), rows - table->getNumRows());
}

FXTextField *readOut(FXComposite *grid, const char *label) {
    new FXLabel(grid, label, nullptr, LABEL_NORMAL | LAYOUT_CENTER_Y);
    // The label and the field belong to the grid. Only the field is returned, since the label is
    // never changed.
    return new FXTextField(grid, 7, nullptr, 0, TEXTFIELD_READONLY | FRAME_SUNKEN | FRAME_THICK);
}

FXButton *pageButton(FXComposite *parent, const char *text, FXObject *target, FXSelector id) {
    return new FXButton(parent, text, nullptr, target, id,
                        BUTTON_NORMAL | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT, 0, 0, 120, 36);
}
} // namespace

void Ordinax::buildLmpPage(FXComposite *page) {
    FXHorizontalFrame *row =
        new FXHorizontalFrame(page, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
    lmpTable = new Table_qvx1(row, this, ID_LMP_TABLE, TABLE_ROW_RENUMBER | LAYOUT_FIX_WIDTH | LAYOUT_FILL_Y,
                              0, 0, 540);
    // There are six columns: 0 to 2 are typed input, 3 shows LMP, 4 the % difference and 5 the
    // colour icon.
    lmpTable->setTableSize(lmpTableRows, 6);
    const char *titles[6] = {"Time", "Stress", "T (K or R)", "LMP", "% difference", "Point color"};
    for (int c = 0; c < 6; c++) {
        lmpTable->setColumnText(c, titles[c]);
        lmpTable->setColumnWidth(c, 80);
    }
    lmpTable->setRowHeaderWidth(40);
    lmpTable->setCurrentItem(0, 0);

    FXVerticalFrame *side = new FXVerticalFrame(row, LAYOUT_FILL_Y, 0, 0, 0, 0, 8, 8, 4, 4, 0, 8);
    new FXLabel(
        side,
        "Fit to equation where x = LMP / 1000 and y = ln(stress)\n\n     where     LMP = (T, K or R) * (C + "
        "Log10(Time))\n\n     and     C is the constant\n\n",
        nullptr, LABEL_NORMAL | JUSTIFY_LEFT);
    pageButton(side, "Clear table", this, ID_LMP_CLEAR_TABLE);
    pageButton(side, "Delete rows\nwith 0 time/stress", this, ID_LMP_DELETE_ZERO_ROWS);
    // This check has no target; paste and Ctrl+V read it when they run.
    autoDeleteRowsWithZero_Chk = new FXCheckButton(side, "Delete rows\nwith 0 after paste");
    pageButton(side, "Copy table", this, ID_LMP_COPY_TABLE);
    FXMatrix *grid = new FXMatrix(side, 2, MATRIX_BY_COLUMNS, 0, 0, 0, 0, 0, 0, 0, 0, 4, 2);
    lmpMinLmpField = readOut(grid, "Min. LMP/1000");
    lmpMaxLmpField = readOut(grid, "Max. LMP/1000");
    lmpMinTemperatureField = readOut(grid, "Min. temperature");
    lmpMaxTemperatureField = readOut(grid, "Max. temperature");
}

void Ordinax::buildLmpConstantControls(FXComposite *parent) {
    lmpConstantGroup =
        new FXGroupBox(parent, "LMP constant", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
    FXHorizontalFrame *row = new FXHorizontalFrame(lmpConstantGroup, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0);
    new FXLabel(row, "C =", nullptr, LABEL_NORMAL | LAYOUT_CENTER_Y);
    lmpConstant =
        new TextField_qvx1(row, 7, this, ID_LMP_CONSTANT, TEXTFIELD_REAL | FRAME_SUNKEN | FRAME_THICK);
    // The field starts at 20, the same constant the search falls back to.
    lmpConstant->setFieldText("20");
    lmpConstant->setTipText("If this cell is yellow it means the slope of the curve is positive somewhere.");
    lmpMouseWheelStepSizeOfp1_Chk =
        new FXCheckButton(row, "0.1/0.02 step", this, ID_LMP_STEP, CHECKBUTTON_NORMAL | LAYOUT_CENTER_Y);
    lmpMouseWheelStepSizeOfp1_Chk->setTipText("if checked the mousewheel step size is changed from 0.5 to "
                                              "0.1 above 10 or from 0.1 to 0.02 below 10\n"
                                              "you can also hold down the CTRL key to accomplish this");
    lmpAutoFitButton = new FXButton(row, "Auto-fit", nullptr, this, ID_LMP_AUTO_FIT, BUTTON_NORMAL);
    // The colour is captured before anything turns the field yellow, so it can be restored later.
    lmpConstantNormalColor = lmpConstant->getBackColor();
}

// Empties the table, gives it its 1000 rows back and discards the fit.
void Ordinax::clearLmpTable() {
    for (int r = 0; r < lmpTable->getNumRows(); r++)
        for (int c = 0; c < lmpTable->getNumColumns(); c++) {
            // Only cells that hold text or an icon are touched.
            if (!lmpTable->isCellEmpty(r, c))
                lmpTable->setCellText(r, c, "");
            if (lmpTable->getItemIcon(r, c))
                lmpTable->setItemIcon(r, c, nullptr);
        }
    // Removing extra rows and then topping up leaves exactly lmpTableRows rows, whether the paste
    // grew the table or a deletion shrank it.
    if (lmpTable->getNumRows() > lmpTableRows)
        lmpTable->removeRows(lmpTableRows, lmpTable->getNumRows() - lmpTableRows);
    setRowCount(lmpTable, lmpTableRows);
    lmpTable->killSelection();
    lmpTable->setCurrentItem(0, 0);
    // This runs only after every cell has dropped its icon, since the map owns the icons the cells
    // pointed to.
    lmpIcons.clear();
}

long Ordinax::onClearLmpTable(FXObject *, FXSelector, void *) {
    clearLmpTable();
    // The fit outputs are cleared as well, so no result from the old data remains.
    clearFitOutputs();
    return 1;
}

// Rows whose time or stress is below 1e-6 (an empty cell reads as 0) go, from the bottom up.
void Ordinax::deleteZeroLmpRows() {
    auto zero = [this](int r) {
        // A negative time or stress also counts as zero here.
        return lmpTable->getCellDouble(r, 0) < 1e-6 || lmpTable->getCellDouble(r, 1) < 1e-6;
    };
    // Each run of such rows goes in one removal (the empty rows below the data are one run).
    for (int end = lmpTable->getNumRows(); end > 0;) {
        if (!zero(end - 1)) {
            end--;
            continue;
        }
        int start = end - 1;
        while (start > 0 && zero(start - 1))
            start--;
        lmpTable->removeRows(start, end - start);
        end = start;
    }
    lmpTable->killSelection();
    setRowCount(lmpTable, lmpTableRows);
}

long Ordinax::onDeleteZeroRows(FXObject *, FXSelector, void *) {
    deleteZeroLmpRows();
    return 1;
}

long Ordinax::onCopyLmpTable(FXObject *, FXSelector, void *) {
    int lastRow = -1, lastColumn = -1;
    // The scan finds the last row and the last column that hold anything, across the whole table.
    for (int r = 0; r < lmpTable->getNumRows(); r++)
        for (int c = 0; c < lmpTable->getNumColumns(); c++)
            if (!lmpTable->isCellEmpty(r, c)) {
                lastRow = std::max(lastRow, r);
                lastColumn = std::max(lastColumn, c);
            }
    if (lastRow < 0)
        return 1;
    // The copied block runs from the top-left cell to that corner, so empty cells inside it are
    // copied as well.
    lmpTable->selectRange(0, lastRow, 0, lastColumn, FALSE);
    copySelectionToClipboard(lmpTable);
    return 1;
}

// Only "Time", "Stress" and "T (K or R)" take typing: the current column, or a whole column selected.
long Ordinax::onLmpTableCommand(FXObject *, FXSelector, void *) {
    const int column = lmpTable->getCurrentColumn();
    // A whole column is a selection covering every row of one single column among 0 to 2.
    const bool wholeColumn = lmpTable->isAnythingSelected() && lmpTable->getSelStartRow() == 0 &&
                             lmpTable->getSelEndRow() == lmpTable->getNumRows() - 1 &&
                             lmpTable->getSelStartColumn() == lmpTable->getSelEndColumn() &&
                             lmpTable->getSelStartColumn() <= 2;
    lmpTable->setEditable((column >= 0 && column <= 2) || wholeColumn);
    // Returning 0 lets the table go on with its own handling of the command.
    return 0;
}

// Ctrl+V pastes as the table does and then drops the rows with zero time or stress when asked.
long Ordinax::onLmpTableKey(FXObject *, FXSelector, void *ptr) {
    const FXEvent *event = static_cast<const FXEvent *>(ptr);
    // Any other key returns 0 so the table handles it as usual.
    if (!event || !(event->state & CONTROLMASK) || (event->code != KEY_v && event->code != KEY_V))
        return 0;
    lmpTable->handle(lmpTable, FXSEL(SEL_COMMAND, FXTable::ID_PASTE_SEL), nullptr);
    if (autoDeleteRowsWithZero_Chk->getCheck())
        deleteZeroLmpRows();
    return 1;
}

// The paste command on this page: the table emptied, the clipboard's rows in, and the fit switched to "LMP".
void Ordinax::pasteIntoLmpTable() {
    clearLmpTable();
    // Selecting the top-left cell makes the paste start there.
    lmpTable->selectRange(0, 0, 0, 0, FALSE);
    lmpTable->handle(lmpTable, FXSEL(SEL_COMMAND, FXTable::ID_PASTE_SEL), nullptr);
    // The fit type is switched only when the data source changes; if LMP data was already the
    // source, the chosen fit type stays.
    if (dataSource != 2) {
        fitType = Lmp;
        dataSource = 2;
        applyFitType();
    }
    if (autoDeleteRowsWithZero_Chk->getCheck())
        deleteZeroLmpRows();
}

// Nothing when the pointer moved during the click.
long Ordinax::onLmpTableMenu(FXObject *, FXSelector, void *ptr) {
    const FXEvent *event = static_cast<const FXEvent *>(ptr);
    // A click during which the pointer moved is treated as a drag, so no menu opens.
    if (event && event->moved)
        return 1;
    FXMenuPane menu(this);
    menuEntry(&menu, "Delete row(s)", nullptr, this, ID_LMP_DELETE_ROWS);
    new FXMenuSeparator(&menu);
    // "Cancel" has no target, so choosing it only closes the menu.
    menuEntry(&menu, "Cancel", nullptr, nullptr, 0);
    runPopup(getApp(), menu, event, this);
    return 1;
}

long Ordinax::onLmpDeleteRows(FXObject *, FXSelector, void *) {
    // When nothing was deleted, 0 is returned and the row count is left as it is.
    if (!deleteSelectedRows(lmpTable))
        return 0;
    setRowCount(lmpTable, lmpTableRows);
    return 1;
}

// The Options check shows or hides the page, the "LMP" radio and the constant's group together.
void Ordinax::showLmpControls() {
    const bool shown = showLMPStuff_Chk->getCheck();
    for (FXWindow *window :
         {static_cast<FXWindow *>(lmpTabItem), static_cast<FXWindow *>(lmpPage),
          static_cast<FXWindow *>(fitTypeRadios[Lmp]), static_cast<FXWindow *>(lmpConstantGroup)})
        setShown(window, shown);
    // Tab 2 is the LMP page; when it is hidden while shown, the first tab becomes current.
    if (!shown && mainTabs->getCurrent() == 2)
        mainTabs->setCurrent(0, FALSE);
    // An LMP fit cannot stay selected while its radio is hidden, so it falls back to XvsY.
    if (!shown && fitType == Lmp) {
        fitType = XvsY;
        applyFitType();
    }
    // recalc lays the tab bar out again after items were shown or hidden.
    mainTabs->recalc();
}

long Ordinax::onShowLmpTab(FXObject *, FXSelector, void *) {
    showLmpControls();
    return 1;
}
