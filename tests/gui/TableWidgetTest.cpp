// The program's table and numeric field widgets: pasting clipboard text into a table, and typing into a
// field.
#include <memory>

#include "GuiFixture.h"

namespace {
// A window of its own holding one table of the given size, with (row, 0) selected.
struct TableWindow {
    // The table gets its own top-level shell, so its size and selection are set freely without
    // touching the main window's tables.
    TableWindow(FXApp *app, int rows, int columns, int selectedRow) {
        shell = std::make_unique<FXMainWindow>(app, "table", nullptr, nullptr, DECOR_ALL, 0, 0, 300, 300);
        table = new Table_qvx1(shell.get(), nullptr, 0, LAYOUT_FILL_X | LAYOUT_FILL_Y);
        table->setTableSize(rows, columns);
        shell->create();
        shell->show();
        // The selection is set only after the shell is created and shown, on column 0 of the given
        // row, which is where pasting starts.
        table->selectRange(selectedRow, selectedRow, 0, 0);
    }
    std::unique_ptr<FXMainWindow> shell;
    // Only a raw pointer is kept; the table lives as a child of the shell.
    Table_qvx1 *table;
};

// This sends the table the same paste command a user would, so the text comes through the
// clipboard path rather than through pasteText; it returns the handler's result.
long paste(Table_qvx1 *table) {
    return table->handle(table, FXSEL(SEL_COMMAND, FXTable::ID_PASTE_SEL), nullptr);
}
} // namespace

TEST_F(GuiTest, PastedClipboardTextReadsCommasAsPeriodsAndSelectsTheBlock) {
    Ordinax *win = window();
    // Another program offers the text as one type only.
    std::string utf16;
    // A zero byte follows each byte, which makes little-endian UTF-16; this works because every
    // char here is a single byte.
    for (char latin1 : std::string("1,5\t2,5\xb0\n3\t4"))
        utf16 += std::string(1, latin1) + '\0';
    struct Case {
        FXDragType type;
        std::string bytes;
        // Each case gives the clipboard type offered, its raw bytes and the expected text of cell
        // (0, 1). Commas become periods, and a line end at the end adds no row. The lone Latin-1
        // byte, whether sent as string type or as UTF-16, comes back in its two-byte UTF-8 form.
        const char *cell01;
    } cases[] = {
        {FXWindow::utf8Type, "1,5\t2,5\r\n3\t4", "2.5"},
        {FXWindow::stringType, "1,5\t2,5\xb0\r\n3\t4\r\n", "2.5\xc2\xb0"},
        {FXWindow::utf16Type, utf16, "2.5\xc2\xb0"},
        {FXWindow::utf16Type, utf16 + "4", "2.5\xc2\xb0"}, // an odd last byte is dropped
    };
    for (const Case &c : cases) {
        Table_qvx1 *table = win->xyValuesTable;
        // The same main-window table serves every case, so its 3x3 corner is cleared and the
        // selection reset each time.
        for (int r = 0; r < 3; r++)
            for (int col = 0; col < 3; col++)
                table->setCellText(r, col, "");
        table->selectRange(0, 0, 0, 0);
        writeFile("clip.txt", c.bytes);
        {
            // The offer lasts only for the inner block, so it ends before the cells are checked.
            ClipboardOffer offer(workDir + "/clip.txt", app()->getDragTypeName(c.type).text());
            paste(table);
        }
        EXPECT_EQ(table->cellString(0, 0), "1.5") << c.type;
        EXPECT_EQ(table->cellString(0, 1), c.cell01) << c.type;
        EXPECT_EQ(table->cellString(1, 0), "3") << c.type;
        EXPECT_EQ(table->cellString(1, 1), "4") << c.type;
        EXPECT_EQ(table->cellString(2, 0), "") << c.type;
        // The selection covers exactly the pasted 2x2 block, from (0, 0) to (1, 1), and nothing
        // beyond it.
        EXPECT_TRUE(table->isItemSelected(0, 0) && table->isItemSelected(1, 1)) << c.type;
        EXPECT_FALSE(table->isItemSelected(2, 0) || table->isItemSelected(0, 2)) << c.type;
        EXPECT_DOUBLE_EQ(table->getCellDouble(0, 0), 1.5);
    }
}

TEST_F(GuiTest, PasteIsCutToTheTableRowsAndAppendsPastTheEnd) {
    std::string twelveRows;
    for (int i = 0; i < 12; i++)
        twelveRows += std::to_string(i) + "\t" + std::to_string(i) + ",5\n";
    struct Case {
        int startRow, rowsAfter;
        int firstFilled, lastFilled;
    } cases[] = {{0, 10, 0, 9}, {3, 13, 3, 12}};
    for (const Case &c : cases) {
        TableWindow host(app(), 10, 2, c.startRow);
        host.table->pasteText(twelveRows);
        EXPECT_EQ(host.table->getNumRows(), c.rowsAfter);
        EXPECT_EQ(host.table->getNumColumns(), 2);
        EXPECT_EQ(host.table->cellString(c.firstFilled, 0), "0");
        EXPECT_EQ(host.table->cellString(c.lastFilled, 1), "9.5");
        EXPECT_TRUE(host.table->isItemSelected(c.lastFilled, 1));
    }
}

TEST_F(GuiTest, HugeClipboardPasteIsCutToTheTable) {
    window();
    std::string longCell(20000, 'x');
    std::string text = "first";
    for (int c = 0; c < 5000; c++)
        text += "\t" + std::to_string(c); // far more cells than the table has
    text += "\n";
    for (int i = 1; i < 100000; i++)
        text += std::to_string(i) + "\t" + (i % 1000 == 0 ? longCell : "2,5") + "\n";
    writeFile("huge.txt", text);
    TableWindow host(app(), 10, 3, 0);
    {
        ClipboardOffer offer(workDir + "/huge.txt", "UTF8_STRING");
        paste(host.table);
    }
    EXPECT_EQ(host.table->getNumRows(), 10);
    EXPECT_EQ(host.table->getNumColumns(), 3);
    EXPECT_EQ(host.table->cellString(0, 0), "first");
    EXPECT_EQ(host.table->cellString(0, 2), "1");
    EXPECT_EQ(host.table->cellString(9, 0), "9");
    EXPECT_EQ(host.table->cellString(9, 1), "2.5");
}

TEST_F(GuiTest, PasteNeedsAnEditableTableAndASelection) {
    TableWindow host(app(), 4, 2, 0);
    // With no selection, pasteText leaves the cells as they are.
    host.table->killSelection();
    host.table->pasteText("1\t2\n");
    EXPECT_EQ(host.table->cellString(0, 0), "");
    host.table->selectRange(0, 0, 0, 0);
    host.table->setEditable(FALSE);
    // A table that cannot be edited still reports the paste as handled (1) but writes nothing.
    EXPECT_EQ(paste(host.table), 1);
    EXPECT_EQ(host.table->cellString(0, 0), "");
}

TEST_F(GuiTest, RealNumberFieldFiltersWhatIsTyped) {
    window();
    FXMainWindow shell(app(), "field");
    shell.create();
    struct Case {
        bool allowSign;
        const char *typed;
        const char *shown;
    } cases[] = {
        {false, "-1", ""},   {false, "1e-3", "1e-3"}, {false, "1,5", ""},  {true, "-1", "-1"},
        {false, "1e", "1e"}, {false, ".", "."},       {false, "1.2.", ""}, {true, "+-1", ""},
    };
    for (const Case &c : cases) {
        TextField_qvx1 *field = new TextField_qvx1(&shell, 12, nullptr, 0, TEXTFIELD_REAL, c.allowSign);
        field->create();
        field->handle(field, FXSEL(SEL_COMMAND, FXTextField::ID_INSERT_STRING), (void *)c.typed);
        EXPECT_EQ(std::string(field->getText().text()), c.shown) << c.typed;
        delete field;
    }
    TextField_qvx1 *field = new TextField_qvx1(&shell, 12, nullptr, 0, TEXTFIELD_REAL);
    // Setting text directly on a real-number field turns the comma into a period.
    field->setFieldText("3,25");
    EXPECT_EQ(std::string(field->getText().text()), "3.25");
    EXPECT_DOUBLE_EQ(field->getFieldDouble(), 3.25);
    // A field made with the default options keeps the comma, and its number then reads as 0.
    TextField_qvx1 *plain = new TextField_qvx1(&shell, 12);
    plain->setFieldText("3,25");
    EXPECT_EQ(std::string(plain->getText().text()), "3,25");
    EXPECT_EQ(plain->getFieldDouble(), 0);
}

// A number wider than its column widens the column, so no digit is cut off; hidden columns stay hidden.
TEST_F(GuiTest, ColumnsWidenToShowWhatIsWrittenInThem) {
    TableWindow window(app(), 3, 3, 0);
    Table_qvx1 *table = window.table;
    table->setColumnWidth(0, 40);
    table->setColumnWidth(1, 40);
    table->setColumnWidth(2, 0);
    // Column 0 is widened to at least the text width plus 4 pixels. Column 1 stays at 40 with
    // "1.5". Column 2, at width 0, stays hidden even though the same long text is written into it.
    table->setCellText(0, 0, "-5.200860e+02");
    table->setCellText(0, 1, "1.5");
    table->setCellText(0, 2, "-5.200860e+02");
    FXFont *font = table->getFont();
    EXPECT_GE(table->getColumnWidth(0), font->getTextWidth("-5.200860e+02") + 4);
    EXPECT_EQ(table->getColumnWidth(1), 40);
    EXPECT_EQ(table->getColumnWidth(2), 0);
    table->setCellText(1, 1, FXString('7', 100000));
    EXPECT_LE(table->getColumnWidth(1), 600) << "a long text widens a column no wider than a screen";
}
