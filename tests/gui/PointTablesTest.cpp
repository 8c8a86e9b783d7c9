// The point tables through the window: copying to the clipboard, the xy values page, ordering, deleting
// with the keys and the popup, backup and restore.
#include <fxkeys.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "CalibratedPicture.h"

using namespace CommandId;

namespace {
// Three points with X 1, 2, 3 and Y 10, 20, 30 on the calibrated picture.
void addThreePoints(Ordinax *win) {
    // Worked numbers: k = 1 gives (36, 118), k = 2 gives (52, 106), and k = 3 gives (68, 94). On
    // the calibrated picture these read as X 1, 2, 3 and Y 10, 20, 30.
    for (int k = 1; k <= 3; k++)
        addPoint(win, 20 + 16 * k, 130 - 12 * k);
}

// Only the listed cells are written, so cells outside the given rows and columns keep their
// previous text.
void fillPointRows(Ordinax *win, const std::vector<std::vector<const char *>> &rows) {
    for (size_t r = 0; r < rows.size(); r++)
        for (size_t c = 0; c < rows[r].size(); c++)
            win->curvePointsTable->setCellText(int(r), int(c), rows[r][c]);
}

// What xclip, a program of its own, writes out when it pastes the clipboard as the target. This window may
// own the clipboard, so its event loop runs while xclip waits for the answer.
std::string pastedByXclip(FXApp *app, const std::string &dir, const std::string &target) {
    // xclip's standard output is redirected into this file, which is read back once the child has
    // ended.
    const std::string path = dir + "/xclip-out";
    // The child execs xclip, while the parent stays free to serve the clipboard request that xclip
    // sends to this process.
    const pid_t reader = fork();
    if (reader == 0) {
        // _exit leaves without running the parent's exit handlers or flushing stdio buffers copied
        // into the child. Code 126 marks a failed redirection and 127 a failed exec.
        if (!freopen(path.c_str(), "w", stdout) || !freopen("/dev/null", "w", stderr))
            _exit(126);
        execlp("xclip", "xclip", "-o", "-selection", "clipboard", "-t", target.c_str(),
               static_cast<char *>(nullptr));
        _exit(127);
    }
    // FXThread::time counts nanoseconds, so the deadline lies twenty seconds ahead.
    const FXlong deadline = FXThread::time() + 20000000000LL;
    int status = 0;
    // WNOHANG polls without blocking. A blocking wait would stall this process's event loop, so
    // xclip could never get its answer from the window that owns the clipboard.
    while (waitpid(reader, &status, WNOHANG) != reader) {
        if (FXThread::time() > deadline) {
            // After the kill, the blocking waitpid reaps the child so no zombie remains.
            kill(reader, SIGKILL);
            waitpid(reader, nullptr, 0);
            ADD_FAILURE() << "xclip never read the clipboard as " << target;
            break;
        }
        // runWhileEvents handles the pending selection request. flush(true) then pushes the reply
        // to the X server so xclip can finish.
        app->runWhileEvents();
        app->flush(true);
    }
    // Whatever reached the file is returned, even after a time-out, so the comparison reports what
    // was pasted.
    return readFile(path);
}
} // namespace

TEST_F(GuiTest, CopyingPointsPutsTabSeparatedLinesOnTheClipboard) {
    Ordinax *win = window();
    loadTestPicture(win, workDir);
    calibrate(win);
    addThreePoints(win);
    // The expected clipboard strings repeat the table's cell texts exactly as shown ("1.00000",
    // then "2.0000"), so this precondition ties them to the formatting.
    ASSERT_EQ(cell(win->curvePointsTable, 0, 0), "1.00000");
    struct Case {
        FXSelector id;
        const char *diff; // "% diff" of row 1, or nullptr
        std::string clip;
    } cases[] = {
        {ID_COPY_TABLE, nullptr, "1.00000\t10.0000\n2.0000\t20.000\n3.0000\t30.000\n"},
        {ID_COPY_X, nullptr, "1.00000\n2.0000\n3.0000\n"},
        {ID_COPY_Y, nullptr, "10.0000\n20.000\n30.000\n"},
        {ID_COPY_TABLE, "0.5", "1.00000\t10.0000\t\n2.0000\t20.000\t0.5\n3.0000\t30.000\t\n"},
    };
    for (const Case &c : cases) {
        if (c.diff)
            win->curvePointsTable->setCellText(1, 2, c.diff);
        // Every case goes through the same sender; the selector alone decides what is copied.
        win->handle(win->copyTableButtons[0], FXSEL(SEL_COMMAND, c.id), nullptr);
        EXPECT_EQ(clipboardText(win), c.clip) << c.id;
    }

    // Another program reads the same text from the X clipboard, in each offered text type.
    for (const char *type : {"UTF8_STRING", "STRING", "text/plain"})
        EXPECT_EQ(clipboardReadByOtherProgram(type), cases[3].clip) << type;

    // Clearing the data empties the point table, so the next copy has no rows to write.
    command(ID_CLEAR_DATA);
    command(ID_COPY_TABLE);
    EXPECT_EQ(clipboardText(win), " ") << "an empty copy leaves a single space";
}

// End to end with xclip: the one test where a separate program takes the copied table from this window.
TEST_F(GuiTest, XclipEndToEndPastesTheCopiedTable) {
    Ordinax *win = window();
    loadTestPicture(win, workDir);
    calibrate(win);
    addThreePoints(win);
    command(ID_COPY_TABLE);
    EXPECT_EQ(pastedByXclip(app(), workDir, "UTF8_STRING"),
              "1.00000\t10.0000\n2.0000\t20.000\n3.0000\t30.000\n");
}

// The row list's entry 0 gives 100 rows. Appending 10 points after 95 filled rows fits only 5.
// Copying 105 points from row 0 fits 100. Both cases must warn and keep the row count at 100.
TEST_F(GuiTest, CopyingImagePointsIntoAFullXyTableKeepsWhatFitsAndWarns) {
    Ordinax *win = window();
    loadTestPicture(win, workDir);
    calibrate(win);
    choose(win->numRowsInXYTable_LB, 0);
    ASSERT_EQ(win->xyValuesTable->getNumRows(), 100);
    struct Case {
        FXSelector id;
        int filledRows, points, firstCopied;
    } cases[] = {{ID_APPEND_IMAGE_XY, 95, 10, 95}, {ID_COPY_IMAGE_XY, 95, 105, 0}};
    for (const Case &c : cases) {
        command(ID_CLEAR_XY_TABLE);
        command(ID_CLEAR_DATA);
        for (int r = 0; r < c.filledRows; r++) {
            win->xyValuesTable->setCellText(r, 0, "7");
            win->xyValuesTable->setCellText(r, 1, "8");
        }
        for (int k = 0; k < c.points; k++)
            addPoint(win, 21 + k, 100);
        // The seen list is emptied so the count checks only the message from this command.
        modals->seen.clear();
        modals->expect("OK");
        command(c.id);
        ASSERT_EQ(modals->seen.size(), 1u);
        EXPECT_EQ(modals->seen[0].caption, "Error Copying Data");
        EXPECT_EQ(modals->seen[0].text, "Too many points were selected, some were not copied.");
        EXPECT_EQ(win->xyValuesTable->getNumRows(), 100);
        // Row r holds point r minus firstCopied. For example, in the append case row 97 holds
        // point 2.
        for (int r = c.firstCopied; r < 100; r++) {
            EXPECT_EQ(cell(win->xyValuesTable, r, 0), cell(win->curvePointsTable, r - c.firstCopied, 0)) << r;
            EXPECT_EQ(cell(win->xyValuesTable, r, 1), cell(win->curvePointsTable, r - c.firstCopied, 1)) << r;
        }
        // In the append case the rows filled beforehand keep their "7".
        if (c.firstCopied > 0) {
            EXPECT_EQ(cell(win->xyValuesTable, 0, 0), "7");
        }
    }
}

TEST_F(GuiTest, RowCountListResizesBothXyTables) {
    Ordinax *win = window();
    // The entries are visited large, small, then medium, so both a grow and a shrink are checked.
    // Both xy tables must follow each choice.
    const struct { int entry, rows; } cases[] = {{11, 10000}, {0, 100}, {2, 1000}};
    for (const auto &c : cases) {
        choose(win->numRowsInXYTable_LB, c.entry);
        EXPECT_EQ(win->xyValuesTable->getNumRows(), c.rows);
        EXPECT_EQ(win->fitResultsTable->getNumRows(), c.rows);
    }
}

TEST_F(GuiTest, DeleteKeyAfterAnArrowSelectsTheNeighbouringRow) {
    Ordinax *win = window();
    loadTestPicture(win, workDir);
    calibrate(win);
    const struct {
        int startRow;
        FXuint arrow;
        int selectedAfterDelete;
    } cases[] = {{1, KEY_Down, 2}, {3, KEY_Up, 1}};
    for (const auto &c : cases) {
        command(ID_CLEAR_DATA);
        for (int k = 1; k <= 5; k++)
            addPoint(win, 20 + 16 * k, 100);
        Table_qvx1 *table = win->curvePointsTable;
        const int rows = table->getNumRows();
        // The text of row 3 is saved so the test can check that deleting row 2 moves it up by one.
        const std::string movingUp = cell(table, 3, 0);
        table->setCurrentItem(c.startRow, 0);
        // A return value of 1 means the table consumed the key.
        EXPECT_EQ(pressKey(table, c.arrow), 1);
        EXPECT_EQ(table->getCurrentRow(), 2);
        // Moving the current row with an arrow key highlights that row's point.
        EXPECT_TRUE(win->highlightShown);
        EXPECT_EQ(pressKey(table, KEY_Delete), 1);
        EXPECT_EQ(table->getNumRows(), rows - 1);
        EXPECT_EQ(cell(table, 2, 0), movingUp) << "the row below moved up";
        EXPECT_TRUE(table->isRowSelected(c.selectedAfterDelete));
        // Five points less one leaves rows 0 to 3 filled.
        EXPECT_EQ(win->lastPointRow(), 3);
    }
    Table_qvx1 *table = win->curvePointsTable;
    const int rows = table->getNumRows();
    // Row 10 lies beyond the filled rows. Delete there must neither change the count nor raise a
    // message.
    table->setCurrentItem(10, 0);
    pressKey(table, KEY_Delete);
    EXPECT_EQ(table->getNumRows(), rows) << "Delete in an empty row does nothing";
    EXPECT_TRUE(modals->seen.empty());
}

TEST_F(GuiTest, DeletingWithoutASelectionShowsRowError) {
    Ordinax *win = window();
    // Both delete commands refuse to act without a selection and show the same message.
    for (FXSelector id : {ID_DELETE_POINT_ROWS, ID_DELETE_XY_ROWS}) {
        win->curvePointsTable->killSelection();
        win->xyValuesTable->killSelection();
        modals->seen.clear();
        modals->expect("OK");
        command(id);
        ASSERT_EQ(modals->seen.size(), 1u);
        EXPECT_EQ(modals->seen[0].caption, "Row Error");
        EXPECT_EQ(modals->seen[0].text, "Select 1 or more rows and try again.");
    }
    const int rows = win->xyValuesTable->getNumRows();
    // Rows 2 to 4 are selected across columns 0 and 1. The delete then removes those three rows
    // from the table, so the row count drops by three.
    win->xyValuesTable->selectRange(2, 4, 0, 1);
    command(ID_DELETE_XY_ROWS);
    EXPECT_EQ(win->xyValuesTable->getNumRows(), rows - 3);
}

TEST_F(GuiTest, OrderingMovesWholeRows) {
    Ordinax *win = window();
    loadTestPicture(win, workDir);
    calibrate(win);
    // Points clicked at X 3, 1 and 2; the order button puts their whole rows in the order 1, 2, 3.
    for (int k : {3, 1, 2})
        addPoint(win, 20 + 16 * k, 130 - 12 * k);
    Table_qvx1 *table = win->curvePointsTable;
    // Every cell of the three rows is saved, so the test can check that whole rows moved, not just
    // the X column.
    std::vector<std::vector<std::string>> clicked(3);
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 5; c++)
            clicked[r].push_back(cell(table, r, c));
    ASSERT_TRUE(win->orderPointsButton->isEnabled());
    press(win->orderPointsButton);
    // Worked example: the rows were clicked at X 3, 1, 2, so after ordering row 0 holds the
    // clicked row 1 (X 1), row 1 holds clicked row 2, and row 2 holds clicked row 0.
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 5; c++)
            EXPECT_EQ(cell(table, r, c), clicked[(r + 1) % 3][c]) << r << " " << c;
    // The ordered column's header gains a down arrow. The order button is relabelled and disabled,
    // since the rows are already in order.
    EXPECT_EQ(std::string(table->getColumnText(0).text()), "X-value \xE2\x86\x93");
    EXPECT_EQ(text(win->orderPointsButton), "Order Points (x)");
    EXPECT_FALSE(win->orderPointsButton->isEnabled());

    fillPointRows(win, {{"1", "1", "-5"}, {"2", "2", "2"}, {"3", "3", "4"}});
    // Ordering by diff turns -5, 2, 4 into -5, 4, 2, the largest size first with the sign ignored.
    // The 4 carries its X of 3 along with it.
    command(ID_ORDER_POINTS_BY_DIFF);
    EXPECT_EQ(cell(table, 0, 2), "-5");
    EXPECT_EQ(cell(table, 1, 2), "4");
    EXPECT_EQ(cell(table, 2, 2), "2");
    EXPECT_EQ(cell(table, 1, 0), "3");

    // The xy rows (2, b) and (1, a) are ordered by X, so "a" must end up first.
    win->xyValuesTable->setCellText(0, 0, "2");
    win->xyValuesTable->setCellText(0, 1, "b");
    win->xyValuesTable->setCellText(1, 0, "1");
    win->xyValuesTable->setCellText(1, 1, "a");
    command(ID_ORDER_XY_BY_X);
    EXPECT_EQ(cell(win->xyValuesTable, 0, 1), "a");
}

TEST_F(GuiTest, PasteOnTheXyPageReplacesTheTable) {
    Ordinax *win = window();
    loadTestPicture(win, workDir);
    calibrate(win);
    addThreePoints(win);
    command(ID_COPY_TABLE);
    // Paste acts on the page that is current. The TRUE argument lets the window hear about the
    // page change.
    win->mainTabs->setCurrent(1, TRUE);
    // A value is planted in row 5, below the pasted rows. It must vanish, which shows that paste
    // clears the table rather than overwriting it.
    win->xyValuesTable->setCellText(5, 0, "9");
    win->xyValuesTable->setCellText(5, 1, "9");
    command(ID_PASTE);
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 2; c++)
            EXPECT_EQ(cell(win->xyValuesTable, r, c), cell(win->curvePointsTable, r, c));
    EXPECT_EQ(cell(win->xyValuesTable, 5, 0), "") << "the table was cleared first";
}

TEST_F(GuiTest, ClearDataKeepsABackupThatRestoreBringsBack) {
    Ordinax *win = window();
    loadTestPicture(win, workDir);
    // Before any data point exists, the first point cell is drawn cross-hatched.
    EXPECT_EQ(win->curvePointsTable->getItemStipple(0, 0), STIPPLE_CROSSDIAG) << "hatched before data points";
    calibrate(win);
    addThreePoints(win);
    ASSERT_TRUE(win->clearDataButton->isEnabled());
    ASSERT_TRUE(win->copyXButton->isEnabled());
    // Clearing keeps a backup, so Restore becomes enabled, while Clear and the copy buttons are
    // disabled with no rows to act on.
    command(ID_CLEAR_DATA);
    EXPECT_EQ(win->lastPointRow(), -1);
    EXPECT_TRUE(win->restoreDataButton->isEnabled());
    EXPECT_FALSE(win->clearDataButton->isEnabled());
    EXPECT_FALSE(win->copyXButton->isEnabled());
    EXPECT_FALSE(win->copyImageXyButton->isEnabled());
    EXPECT_EQ(screenPixels(win), cleanWithReferenceMarkers(win)) << "the data markers are gone";

    // Restore brings back all three rows and their markers, then disables itself. The pixel (36,
    // 118) is the first point from addThreePoints.
    command(ID_RESTORE_DATA);
    EXPECT_EQ(win->lastPointRow(), 2);
    EXPECT_EQ(cell(win->curvePointsTable, 2, 0), "3.0000");
    EXPECT_FALSE(win->restoreDataButton->isEnabled());
    EXPECT_TRUE(win->clearDataButton->isEnabled());
    EXPECT_TRUE(win->copyTableButtons[1]->isEnabled());
    EXPECT_EQ(pixelAt(screenPixels(win), win, 36, 118), win->dataPointColor) << "the markers are back";
}

TEST_F(GuiTest, OrderWhenCopyingRelabelsTheCopyButtonsAndOrders) {
    Ordinax *win = window();
    // The option relabels all three copy buttons and their tip.
    toggle(win->autoOrderIncreasingWhenCopying_Chk, true);
    for (FXButton *b : {win->copyTableButtons[0], win->copyTableButtons[1], win->copyXyTableButton})
        EXPECT_EQ(std::string(b->getText().text()), "Copy table (O)");
    EXPECT_EQ(std::string(win->copyTableButtons[1]->getTipText().text()),
              "Copy the table x/y values.\nOrder the data in the table by the x-value before copying.");
    // The rows are typed out of order, as plain "3" and "30". The copy must order them by X and
    // keep the typed texts unchanged.
    fillPointRows(win, {{"3", "30"}, {"1", "10"}, {"2", "20"}});
    command(ID_COPY_TABLE);
    EXPECT_EQ(clipboardText(win), "1\t10\n2\t20\n3\t30\n");
    toggle(win->autoOrderIncreasingWhenCopying_Chk, false);
    EXPECT_EQ(text(win->copyXyTableButton), "Copy table");
}

TEST_F(GuiTest, PercentDifferenceColumnOfTheXyTableTakesNoTyping) {
    Ordinax *win = window();
    const struct {
        int column;
        FXuint code, state;
        long swallowed;
    } cases[] = {{3, KEY_a, 0, 1},           {3, KEY_1, 0, 1},    {3, KEY_c, 0, 0},
                 {3, KEY_v, CONTROLMASK, 0}, {3, KEY_Left, 0, 0}, {0, KEY_a, 0, 0}};
    // A return of 1 means the key was swallowed. In the diff column, 3, letters and digits are
    // swallowed, while c, Ctrl+V and Left pass on. Column 0 lets typing through.
    for (const auto &c : cases) {
        win->xyValuesTable->setCurrentItem(0, c.column);
        // Only the type, code and state of the event are filled in, and the handler is reached
        // through the xy table's key-press selector.
        FXEvent event;
        event.type = SEL_KEYPRESS;
        event.code = c.code;
        event.state = c.state;
        EXPECT_EQ(win->handle(win->xyValuesTable, FXSEL(SEL_KEYPRESS, ID_XY_VALUES), &event), c.swallowed)
            << c.column << " " << c.code;
    }
}
