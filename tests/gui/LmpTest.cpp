// The Larson-Miller page and fit: pasting creep data, the fit's outputs, the constant's controls and the
// search.
#include <cmath>
#include <sstream>

#include "GuiFixture.h"

using namespace CommandId;

namespace {
// Creep data as a spreadsheet copies it: ln(stress) = 7 + 0.2 P - 0.012 P^2 with P = T (20 + log10(t)) /
// 1000, at the given temperatures, lives 10 h to 10^5 h; decimal commas and CR LF line ends.
std::string creepSheet(std::initializer_list<double> temperatures) {
    // Each temperature adds five rows, for lives of 10, 100, 1000, 10^4 and 10^5 h, so three
    // temperatures give rows 0 to 14.
    std::string sheet;
    for (double t : temperatures)
        for (double life = 10; life <= 1e5 * 1.0001; life *= 10) {
            // This is P in thousands. At 800 K and 10 h it is 800 * 21 / 1000 = 16.8, and at 1000
            // K and 10^5 h it is 1000 * 25 / 1000 = 25. These are the 16.800 and 25.000 read-outs
            // that the fit test expects.
            const double p = t * (20 + std::log10(life)) / 1000;
            // Columns are life, stress and temperature, separated by tabs; ten significant digits
            // keep the data exact enough for a fit with no difference.
            std::string line =
                FXStringFormat("%.6g\t%.10g\t%.1f\r\n", life, std::exp(7 + 0.2 * p - 0.012 * p * p), t)
                    .text();
            // Every decimal point becomes a comma, so the paste has to read decimal commas.
            for (char &c : line)
                if (c == '.')
                    c = ',';
            sheet += line;
        }
    return sheet;
}

// Sends the event straight to the window's handler as if it came from the constant field; state
// carries modifiers such as CONTROLMASK.
void wheel(Ordinax *win, int amount, FXuint state = 0) {
    // Zero-initialised, so fields the handler may read besides type, code and state hold no
    // garbage.
    FXEvent event{};
    event.type = SEL_MOUSEWHEEL;
    event.code = amount;
    event.state = state;
    win->handle(win->lmpConstant, FXSEL(SEL_MOUSEWHEEL, ID_LMP_CONSTANT), &event);
}
} // namespace

class LmpTest : public GuiTest {
  protected:
    // Shows the page through the Options check and pastes the sheet there with the tool bar's paste.
    Ordinax *pasteSheet(const std::string &sheet) {
        Ordinax *win = window();
        toggle(win->showLMPStuff_Chk, true);
        // Makes tab 2, the Larson-Miller page, current, so the tool bar's paste lands in its
        // table.
        win->mainTabs->setCurrent(2, TRUE);
        TextOnClipboard offer(win, sheet);
        command(ID_PASTE);
        return win;
    }
    // One equation of the given order, fitted with "    Fit data    ".
    void fit(Ordinax *win, int order) {
        setEquationCount(win, 1);
        setOrder(win, 0, order);
        fitData(win);
    }
};

// The table has a fixed 1000 rows and 6 columns, and the constant field stays disabled until the
// LMP fit type is chosen.
TEST_F(LmpTest, ThePageIsShownByItsOptionAndHoldsItsTable) {
    Ordinax *win = window();
    EXPECT_FALSE(win->lmpTabItem->shown());
    EXPECT_FALSE(win->fitTypeRadios[Lmp]->shown());
    toggle(win->showLMPStuff_Chk, true);
    EXPECT_TRUE(win->lmpTabItem->shown());
    EXPECT_TRUE(win->lmpConstantGroup->shown());
    EXPECT_EQ(win->lmpTable->getNumRows(), 1000);
    EXPECT_EQ(win->lmpTable->getNumColumns(), 6);
    EXPECT_EQ(std::string(win->lmpTable->getColumnText(5).text()), "Point color");
    EXPECT_EQ(text(win->lmpConstant), "20");
    EXPECT_FALSE(win->lmpConstant->isEnabled()) << "the constant is for the LMP fit type only";
}

TEST_F(LmpTest, PastingSpreadsheetTextSwitchesToTheLarsonMillerFit) {
    Ordinax *win = window();
    toggle(win->autoDeleteRowsWithZero_Chk, true);
    // The second row has zero time and the third line is empty. With auto-delete on, the zero row
    // goes and the blank line adds no row, so the 1000 h row ends up as row 1.
    pasteSheet("100,5\t200\t700\r\n0\t150\t700\r\n\r\n1000\t150,25\t700,4\r\n");
    EXPECT_EQ(cell(win->lmpTable, 0, 0), "100.5");
    EXPECT_EQ(cell(win->lmpTable, 1, 0), "1000") << "the row with zero time went";
    EXPECT_EQ(cell(win->lmpTable, 1, 1), "150.25");
    EXPECT_EQ(cell(win->lmpTable, 1, 2), "700.4");
    // Pasting fills rows but never changes the fixed row count.
    EXPECT_EQ(win->lmpTable->getNumRows(), 1000);
    EXPECT_TRUE(win->fitTypeRadios[Lmp]->getCheck());
    EXPECT_TRUE(win->dataSourceRadios[2]->getCheck());
    EXPECT_TRUE(win->lmpConstant->isEnabled());
}

TEST_F(LmpTest, AFitShowsItsDifferencesColoursAndReadOuts) {
    Ordinax *win = pasteSheet(creepSheet({800, 900, 1000}));
    fit(win, 2);
    ASSERT_EQ(text(win->equationTextFields[0]).rfind("= exp(", 0), 0u) << text(win->equationTextFields[0]);
    // Column 3 holds P times 1000, and column 4 holds the difference, which is 0.0 because the
    // data are exact.
    EXPECT_EQ(cell(win->lmpTable, 0, 3), "16800") << "800 K at 10 h: 800 * 21";
    EXPECT_EQ(cell(win->lmpTable, 0, 4), "0.0");
    EXPECT_EQ(text(win->lmpMinLmpField), "16.800");
    EXPECT_EQ(text(win->lmpMaxLmpField), "25.000");
    EXPECT_EQ(text(win->lmpMinTemperatureField), "800.0");
    EXPECT_EQ(text(win->lmpMaxTemperatureField), "1000.0");
    FXIcon *first = win->lmpTable->getItemIcon(0, 5);
    ASSERT_NE(first, nullptr);
    // Rows 0 to 4 are the 800 K points and row 5 is the first 900 K point.
    EXPECT_EQ(win->lmpTable->getItemIcon(4, 5), first) << "one colour per temperature";
    EXPECT_NE(win->lmpTable->getItemIcon(5, 5), first);
    EXPECT_EQ(win->lmpTable->getItemIcon(15, 5), nullptr) << "no icon below the fitted rows";
    const std::string summary = win->plotSummaryText().text();
    EXPECT_EQ(summary.rfind("C = 20     LMP = 16.800 - 25.000     T = 800.0 - 1000.0     Max. diff. = ", 0),
              0u)
        << summary;
    EXPECT_NE(summary.find("%     R^2 = 1.000000\n\n= exp("), std::string::npos) << summary;

    press(win->copyEquationsButton);
    const std::string copied = clipboardText(win);
    // The copy is a tab-separated line: min and max LMP, C, min and max temperature, then the
    // difference and the equation; each number field starts with a quote.
    EXPECT_EQ(copied.rfind("'16.800\t'25.000\t'20\t'800.0\t'1000.0\t'", 0), 0u) << copied;
    EXPECT_NE(copied.find("%\t= exp("), std::string::npos) << copied;
}

TEST_F(LmpTest, IllegalRowsStopTheFitWithTheirMessage) {
    // The second row has a negative time, which should stop the fit.
    Ordinax *win = pasteSheet("100\t200\t700\n-5\t150\t700\n");
    // The expected button is pressed when the next modal box appears; each box shown is recorded
    // in seen.
    modals->expect("OK");
    press(win->fitDataButton);
    ASSERT_EQ(modals->seen.size(), 1u);
    EXPECT_EQ(modals->seen[0].caption, "Illegal values");
    EXPECT_EQ(
        modals->seen[0].text,
        "Some of your time/stress/temperature values are too small, all values must be greater than 0.");
    EXPECT_EQ(text(win->equationTextFields[0]), "");
}

TEST_F(LmpTest, TheConstantStepsByWheelAndGrid) {
    Ordinax *win = pasteSheet(creepSheet({800, 900, 1000}));
    fit(win, 2);
    // Each case gives the start text, the wheel amount, the modifier state and the text expected
    // after one event. For example, 9.9 turned up comes to 10.0, but with Control held and turned
    // down it gives 9.88.
    struct Case {
        const char *start;
        int amount;
        FXuint state;
        const char *expected;
    } cases[] = {{"10.0", 120, 0, "10.5"},
                 {"9.9", 120, 0, "10.0"},
                 {"9.9", -120, CONTROLMASK, "9.88"},
                 {"100", 120, 0, "100.0"},
                 {"1.05", -120, 0, "1.0"}};
    for (const Case &c : cases) {
        win->lmpConstant->setText(c.start);
        wheel(win, c.amount, c.state);
        EXPECT_EQ(text(win->lmpConstant), c.expected) << c.start;
    }
    // With the 0.1-step check turned on, the text already in the field changes from 20.37 to 20.3.
    win->lmpConstant->setText("20.37");
    toggle(win->lmpMouseWheelStepSizeOfp1_Chk, true);
    EXPECT_EQ(text(win->lmpConstant), "20.3");
}

// On exact data made with C = 20 the search ends at 20 from any start, and the fit there is exact.
TEST_F(LmpTest, AutoFitFindsTheConstantOfTheData) {
    Ordinax *win = pasteSheet(creepSheet({800, 850, 900, 950, 1000}));
    fit(win, 2);
    // Each start, including one far below 20, must end at 20.00 with a zero difference.
    for (const char *start : {"20", "17.5", "0.5"}) {
        win->lmpConstant->setText(start);
        press(win->lmpAutoFitButton);
        EXPECT_EQ(text(win->lmpConstant), "20.00") << start;
        EXPECT_EQ(text(win->maxDiffFields[0]), "0.0") << start;
    }
}

TEST_F(LmpTest, TheTableTravelsInADataFile) {
    Ordinax *win = pasteSheet("100\t200\t700\n1000\t150\t750\n");
    win->lmpConstant->setText("21.5");
    // Answers the save dialog with a path without extension; the open dialog below gets the same
    // path with .odx.
    modals->expect(workDir + "/creep");
    command(ID_SAVE_DATA_FILE);
    command(ID_LMP_CLEAR_TABLE);
    EXPECT_EQ(cell(win->lmpTable, 0, 0), "");
    // Changed so the test shows that 21.5 comes back from the file.
    win->lmpConstant->setText("20");
    modals->expect(workDir + "/creep.odx");
    command(ID_OPEN_DATA_FILE);
    EXPECT_EQ(cell(win->lmpTable, 1, 2), "750");
    EXPECT_EQ(cell(win->lmpTable, 2, 0), "");
    EXPECT_EQ(text(win->lmpConstant), "21.5");
    EXPECT_EQ(win->mainTabs->getCurrent(), 2) << "a file with Larson-Miller rows only opens on their page";
}

TEST_F(LmpTest, DeletingRowsNeedsASelection) {
    Ordinax *win = pasteSheet("1\t2\t3\n4\t5\t6\n7\t8\t9\n");
    modals->expect("OK");
    win->lmpTable->killSelection();
    // With nothing selected, the handler returns 0 and shows the Row Error box.
    EXPECT_EQ(win->handle(win, FXSEL(SEL_COMMAND, ID_LMP_DELETE_ROWS), nullptr), 0);
    EXPECT_EQ(modals->seen.back().caption, "Row Error");
    // Selects rows 0 and 1 across all six columns. The context menu's Delete row(s) removes them,
    // so the 7 row moves to the top while the row count stays 1000.
    win->lmpTable->selectRange(0, 1, 0, 5);
    modals->expect("Delete row(s)");
    rightClick(win, win->lmpTable, ID_LMP_TABLE);
    EXPECT_EQ(modals->seen.back().entries, (std::vector<std::string>{"Delete row(s)", "Cancel"}));
    EXPECT_EQ(cell(win->lmpTable, 0, 0), "7");
    EXPECT_EQ(win->lmpTable->getNumRows(), 1000);
}

// Whatever a sheet holds, the paste keeps to the table and the fit stops with its box instead of a NaN.
TEST_F(LmpTest, DamagedSheetsEndInTheIllegalValuesBox) {
    std::string huge;
    // 100000 rows, far more than the 1000-row table holds.
    for (int i = 0; i < 100000; i++)
        huge += "1e308\t1e308\t1e308\r\n";
    const char *sheets[] = {"abc\t200\t700\n", "100\t200\t-700\n", "1e308\t1e308\t1e308\n",
                            "100\t\t700\n100\t200\t700\n", huge.c_str()};
    for (const char *sheet : sheets) {
        Ordinax *win = pasteSheet(sheet);
        EXPECT_LE(win->lmpTable->getNumRows(), 1000);
        modals->expect("OK");
        // Choosing the first entry of the equation-count list is enough to start the fit and its
        // checks.
        choose(win->numOfEquations_LB, 0);
        ASSERT_EQ(modals->seen.size(), 1u) << sheet;
        // Only the sheet with an empty stress field has a tab at index 4, so only it expects the
        // Missing data box.
        EXPECT_EQ(modals->seen[0].caption, std::string(sheet[4] == '\t' ? "Missing data" : "Illegal values"))
            << sheet;
        EXPECT_EQ(text(win->equationTextFields[0]), "");
        modals->seen.clear();
        // The window is closed before the next sheet is pasted.
        closeWindow();
    }
}

TEST_F(LmpTest, DeveloperCopiesWarnAboutAConstantWithTwoDecimals) {
    // An empty file under this name is written before the window opens. The checks below expect
    // copies with a "// 20" line, and one box for the constant with two decimals.
    writeFile("qvx1_tavrin.txt", "");
    Ordinax *win = pasteSheet(creepSheet({800, 900}));
    for (const char *constant : {"20.5", "20.55"}) {
        win->lmpConstant->setText(constant);
        fit(win, 1);
        // Only the 20.55 copy expects a box, so exactly one box is seen in all.
        if (std::string(constant) == "20.55")
            modals->expect("OK");
        press(win->copyEquationsButton);
        EXPECT_NE(clipboardText(win).find("// 20"), std::string::npos) << clipboardText(win);
    }
    ASSERT_EQ(modals->seen.size(), 1u);
    EXPECT_EQ(modals->seen[0].caption, "Round LMP C");
    EXPECT_EQ(modals->seen[0].text, "The LMP C has 2 decimals, you may want to round it to 1 decimal.");
}
