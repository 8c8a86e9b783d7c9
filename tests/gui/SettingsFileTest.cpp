// The settings file at start-up and exit, and data files read through "Open data file".
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "GuiFixture.h"

using namespace CommandId;

// The helper queues the path as the answer to the next modal, so the file dialog opened by the
// command returns it.
class SettingsFileTest : public GuiTest {
  protected:
    // Opens a data file through the File menu's dialog.
    void openDataFile(const std::string &path) {
        modals->expect(path);
        command(ID_OPEN_DATA_FILE);
    }
};

TEST_F(SettingsFileTest, FirstStartWritesTheSettingsFileAtExit) {
    // The lines checked below are the text that firstStartSettings returns.
    const std::string text = firstStartSettings();
    const std::vector<std::string> written = splitLines(text);
    ASSERT_GT(written.size(), 60u);
    // The version line comes first and the user-file folder second; the rest is found by searching
    // the text.
    EXPECT_EQ(written[0], "<version>2.81");
    EXPECT_EQ(written[1], "<directoryForUserFiles>" + workDir);
    // Lines end with a plain LF: no carriage return appears anywhere in the file.
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_NE(text.find("<width>900\n<height>800\n"), std::string::npos);
    // The magnified-image key is written twice, one line after the other.
    EXPECT_NE(text.find("<showMagnifiedImage>1\n<showMagnifiedImage>1\n"), std::string::npos);
    EXPECT_NE(text.find("<fitPlotZoneMarkers_real_x>0 -1.000000e+100\n"), std::string::npos);
    EXPECT_NE(text.find("<curve_color>0 0 0\n"), std::string::npos);
    EXPECT_NE(text.find("<numRowsInXYTable_LB>500\n"), std::string::npos);
    // Empty recent lists write no lines at all.
    EXPECT_EQ(text.find("RecentImageFiles"), std::string::npos) << "empty recent lists write no lines";
    // Indexing an empty line yields its terminating NUL, so an empty line fails this check rather
    // than crashing.
    for (const std::string &line : written)
        EXPECT_EQ(line[0], '<') << line;
}

// Every key set to a value other than its default is read at start-up and written back the same at exit.
TEST_F(SettingsFileTest, EveryKeySurvivesARoundTrip) {
    const std::string subfolder = workDir + "/data";
    std::filesystem::create_directory(subfolder);
    // Each pair is a key and a value that differ from the first-start file. Each is written in
    // place of that key's line.
    const std::map<std::string, std::string> changed = {
        {"<directoryForUserFiles>", subfolder},
        {"<numberFormatType_x>", "1"},
        {"<numberFormatType_y>", "0"},
        {"<autoFindPoint_Chk>", "0"},
        {"<autoFindAxisMaxXY_Chk>", "1"},
        {"<roundXvalueToNearestInteger_Chk>", "1"},
        {"<turnOnAutoFindAxisWithNewImage_Chk>", "1"},
        {"<fullAuto_Chk>", "1"},
        {"<resizeWindowWithNewImage>", "0"},
        {"<clearAxisDefinitionsWithNewImage>", "1"},
        {"<cornerPointsSameColorAsDataPoints>", "0"},
        {"<warnForAxisMinMaxReversed>", "0"},
        {"<warnForAxisLogScaling_Chk>", "0"},
        {"<setNumericFormatDependingOnAxisScaling>", "0"},
        {"<clearWhenDefiningNewCurveColor_Chk>", "1"},
        {"<autoOrderIncreasingWhenCopying_Chk>", "1"},
        {"<searchDirection>", "2"},
        {"<numRowsInXYTable_LB>", "1,000"},
        {"<showLMPStuff_Chk>", "1"},
        {"<hideEqnCoefficientTables_Chk>", "1"},
        {"<xAxisIsTemperature_Chk>", "1"},
        {"<temperatureScale>", "3"},
        {"<y_axisScaleFactor>", "2.5"},
        {"<showMagnifiedImage>", "0"},
        {"<showLineOnMagnifiedImage>", "0"},
        {"<showScanDirectionMagnifiedImage>", "0"},
        {"<numOfDecimalsInCoefficients_LB>", "6"},
        {"<numOfOverlapPoints_LB>", "3"},
        {"<numOfEquations_LB>", "2"},
        {"<maxFitOrder_LB>", "7"},
        {"<lineThickness_TF>", "50"},
        {"<plotPointSize>", "2"},
        {"<dataSource>", "1"},
        {"<numAutoFindPoints_LB_LB>", "2"},
        {"<cursorType>", "1"},
        {"<cursorColorIndex>", "2"},
        {"<fitPlotFontSize>", "14"},
        {"<dataPointColorIndex>", "3"},
        {"<referencePointColorIndex>", "5"},
        {"<cursorSpacing_Chk>", "1"},
        {"<axisScaleType_x>", "1"},
        {"<min_x_axisDataPoints_TBL>", "1"},
        {"<max_x_axisDataPoints_TBL>", "1000"},
        {"<min_y_axisDataPoints_TBL>", "-5"},
        {"<max_y_axisDataPoints_TBL>", "50"},
        {"<colorTol_TF>", "25"},
        {"<includeRotationOnImage_Chk>", "1"},
        {"<plotBackgroundColorIndex>", "2"},
        {"<curveFitType>", "1"},
        {"<fillEmptyCellsWithZeros_Chk>", "1"},
        {"<showEquationOnImage_Chk>", "0"},
        {"<setEqnYIntercept_Chk>", "1"},
        {"<equation_Y_intercept_TF>", "1.5"},
        {"<lmp_ZEKA_formatting_Chk>", "1"},
        {"<adjustEquationsWhenCopying_Chk>", "1"},
        {"<writeBoundaryValuesAsNumbersNotLn_Chk>", "1"},
        {"<forceXBoundariesToWholeNumbers_Chk>", "1"},
        {"<excel_cell_TF>", "B7"},
        {"<constrainCursor_Chk>", "1"},
        {"<extendCursorAll_Chk>", "1"},
        {"<curve_color>", "12 34 56"},
    };
    std::string input;
    // The loop keeps the first-start order and lines, so the written file can be compared line by
    // line.
    for (const std::string &line : splitLines(firstStartSettings())) {
        const auto found = changed.find(settingKey(line));
        // The two placement keys form a pair, so the right-side line is replaced by the bottom one
        // set to 1.
        if (settingKey(line) == "<magnifiedViewsOnRightSide_MRB>")
            input += "<magnifiedViewsOnBottom_MRB>1\n";
        else if (settingKey(line) == "<fitPlotZoneMarkers_real_x>" && line[27] == '0')
            input += "<fitPlotZoneMarkers_real_x>0 1.250000e+00\n";
        else if (settingKey(line) == "<fit_order>" && line[11] <= '2')
            input += "<fit_order>" + line.substr(11, 1) + " " + std::to_string(line[11] - '0' + 3) + "\n";
        else
            input += found == changed.end() ? line + "\n" : found->first + found->second + "\n";
    }
    // The xy values and recent names have no first-start line, so they are appended. A recent name
    // contains a space to check that values are read to the line's end.
    input += "<xyValues>0 1 2\n<xyValues>1 3.5 4e2\n<xyValues>2 5 -6\n";
    input += "<RecentImageFiles>0 /pictures/a.gif\n<RecentImageFiles>1 /pictures/with space.bmp\n";
    input += "<RecentDataFiles>0 /data/c.odx\n";
    // Every changed pair must appear in the input, which catches a key that no first-start line
    // carries.
    for (const auto &[k, v] : changed)
        ASSERT_NE(input.find(k + v + "\n"), std::string::npos) << k;
    writeFile("Ordinax.ini", input);

    Ordinax *win = window();
    settle(50);
    EXPECT_EQ(cell(win->xyValuesTable, 1, 0), "3.5");
    // Loaded xy values bring their page to the front.
    EXPECT_EQ(win->mainTabs->getCurrent(), 1) << "xy values show their page";
    EXPECT_TRUE(win->recentImageEntries[1]->shown());
    EXPECT_EQ(std::string(win->recentImageEntries[1]->getText().text()), "/pictures/with space.bmp");
    EXPECT_TRUE(win->clearRecentDataEntry->isEnabled());
    closeWindow();
    // Closing the window writes the file again. It must match the input in length, order and text,
    // apart from the window position.
    const std::vector<std::string> expected = splitLines(input),
                                   written = splitLines(readFile(workDir + "/Ordinax.ini"));
    ASSERT_EQ(written.size(), expected.size());
    for (size_t i = 0; i < expected.size(); i++) {
        if (settingKey(expected[i]) != "<window_x>" && settingKey(expected[i]) != "<window_y>") {
            EXPECT_EQ(written[i], expected[i]);
        }
    }
}

TEST_F(SettingsFileTest, StartUpRestoresWhatTheUserSees) {
    std::string text = firstStartSettings();
    // Each withSetting call replaces one key's value. The checks below read each value back from
    // the visible controls.
    text = withSetting(text, "<width>", "1000");
    text = withSetting(text, "<height>", "700");
    text = withSetting(text, "<min_x_axisDataPoints_TBL>", "0.5");
    text = withSetting(text, "<colorTol_TF>", "100");
    text = withSetting(text, "<curve_color>", "255 0 0");
    text = withSetting(text, "<proMode_Chk>", "1");
    text = withSetting(text, "<autoFindPoint_Chk>", "0");
    writeFile("Ordinax.ini", text + "<xyValues>0 7 8\n");
    Ordinax *win = window();
    settle(50);
    EXPECT_EQ(win->getWidth(), 1000);
    EXPECT_EQ(win->getHeight(), 700);
    EXPECT_EQ(cell(win->xAxisTable, 0, 0), "0.5");
    EXPECT_EQ(cell(win->xyValuesTable, 0, 1), "8");
    // A colour tolerance of 100 shows on the third tolerance button as the green FXRGB(0, 200, 0).
    EXPECT_EQ(win->toleranceButtons[2]->getBackColor(), FXRGB(0, 200, 0));
    EXPECT_EQ(std::string(win->curveColorSwatch->getText().text()), "255    0    0");
    // Pro mode overrides the file's 0: the point search stays checked and cannot be changed.
    EXPECT_TRUE(win->autoFindPoint_Chk->getCheck()) << "Pro mode keeps the point search on";
    EXPECT_FALSE(win->autoFindPoint_Chk->isEnabled());
    EXPECT_EQ(std::string(win->rotationLabel->getText().text()), "rotation = 0.000 deg.");
}

// A file needs 30 recognised lines; what a shorter one holds stays applied under the first-run defaults.
TEST_F(SettingsFileTest, TooFewRecognisedLinesFallBackToFirstRunDefaults) {
    // Recognised lines count autoFindPoint once plus the repeated cursorType lines. For 29, that
    // is 1 + 28. The unknown key, the line without a bracket and the removed width line add
    // nothing.
    for (const int recognised : {29, 30}) {
        std::string text = "<autoFindPoint_Chk>0\n<not a key>1\nno bracket at all\n";
        for (int i = 1; i < recognised; i++)
            text += "<cursorType>1\n";
        text += "<width>1000\n";
        // withSetting with nullptr removes the width line again, so it adds to no count.
        writeFile("Ordinax.ini", withSetting(text, "<width>", nullptr));
        Ordinax *win = window();
        settle(50);
        // With 29 lines, the point search falls back to its first-run default and is checked. The
        // file's cursorType is applied in both cases.
        EXPECT_EQ(win->autoFindPoint_Chk->getCheck() == TRUE, recognised == 29) << recognised;
        EXPECT_TRUE(win->cursorTypeRadios[1]->getCheck()) << recognised;
        closeWindow();
    }
}

TEST_F(SettingsFileTest, WindowSizeAndStateRules) {
    const std::string base = firstStartSettings();
    struct Case {
        const char *width;
        int shownWidth;
        const char *minimized;
    } cases[] = {{"399", 900, "2"}, {"400", 400, "0"}};
    for (const Case &c : cases) {
        writeFile("Ordinax.ini",
                  withSetting(withSetting(base, "<width>", c.width), "<isMinimized>", c.minimized));
        Ordinax *win = window();
        settle(50);
        EXPECT_EQ(win->getWidth(), c.shownWidth) << c.width;
        EXPECT_GE(win->getX(), 50) << "a minimized flag of 2 reads as false, not as the minimized placement";
        closeWindow();
    }
}

TEST_F(SettingsFileTest, EncodingsAndLineEndsReadAlike) {
    // The value "c9 " has a trailing space and a lower-case letter. Every encoding must read it as
    // "C9".
    const std::string base = withSetting(firstStartSettings(), "<excel_cell_TF>", "c9 ");
    std::string crlf, utf16 = "\xFF\xFE";
    for (const std::string &line : splitLines(base))
        crlf += line + "\r\n";
    // Fifteen is the length of "<excel_cell_TF>", so a stray CR lands right before the value.
    crlf.insert(crlf.find("<excel_cell_TF>") + 15, "\r");
    // Each byte is paired with a zero after a little-endian mark. This forms valid UTF-16 only
    // because every character of the settings is ASCII.
    for (char c : crlf)
        utf16 += std::string{c, '\0'};
    const std::map<std::string, std::string> files = {
        {"lf.odx", base}, {"crlf.odx", crlf}, {"utf16.odx", utf16}, {"mark8.odx", "\xEF\xBB\xBF" + base}};
    window();
    for (const auto &[name, content] : files) {
        writeFile(name, content);
        // The field is reset to A2 before each file, so a C9 left over from an earlier file cannot
        // pass.
        window()->excel_cell_TF->setText("A2");
        openDataFile(workDir + "/" + name);
        EXPECT_EQ(std::string(window()->excel_cell_TF->getText().text()), "C9") << name;
    }
    // The dialog's answer is the only modal per file, so no error box appeared.
    EXPECT_EQ(modals->seen.size(), files.size()) << "no file gave an error";
}

TEST_F(SettingsFileTest, DataFileRulesForVersionsOrdersAndRows) {
    const std::string base = firstStartSettings();
    std::string text = withSetting(base, "<version>", nullptr);
    // The version key is replaced with "<_version>1.3". A file that old gets 4 decimals whatever
    // its own decimals line says.
    text = "<_version>1.3\n" + withSetting(text, "<numOfDecimalsInCoefficients_LB>", "6");
    text = withSetting(text, "<maxFitOrder_LB>", "14");
    // The order lines are read in turn. "0 5" is set first; index 7 then resets every order to 1;
    // "2 16" is out of range and makes order 2 equal 2.
    text = withSetting(text, "<fit_order>", nullptr) + "<fit_order>0 5\n<fit_order>7 3\n<fit_order>2 16\n";
    // Index 499 is the last row taken. Index 500, index -1 and an X of "x" are dropped, so row 1
    // stays empty and the table keeps 500 rows.
    text += "<xyValues>0 1 2\n<xyValues>499 3 4\n<xyValues>500 5 6\n<xyValues>-1 5 6\n<xyValues>1 x 6\n";
    // A data file must not move the dialog folder to "/" or bring in its recent names. The opened
    // file becomes recent entry 0.
    text = withSetting(text, "<directoryForUserFiles>", "/") + "<RecentDataFiles>0 /elsewhere/x.odx\n";
    writeFile("rules.odx", text);
    Ordinax *win = window();
    openDataFile(workDir + "/rules.odx");
    EXPECT_EQ(win->numOfDecimalsInCoefficients_LB->getCurrentItem(), 4) << "files before 1.4 use 4 decimals";
    EXPECT_EQ(std::string(win->orderLabels[0]->getText().text()),
              std::string(win->orderLabels[1]->getText().text()))
        << "an order index outside 0..5 sets all orders to 1";
    EXPECT_EQ(win->fitOrders[0], 1);
    EXPECT_EQ(win->fitOrders[2], 2) << "an order outside 1..15 reads as 2";
    EXPECT_EQ(cell(win->xyValuesTable, 0, 0), "1");
    EXPECT_EQ(cell(win->xyValuesTable, 499, 1), "4");
    EXPECT_EQ(cell(win->xyValuesTable, 1, 0), "");
    EXPECT_EQ(win->xyValuesTable->getNumRows(), 500);
    EXPECT_EQ(std::string(win->directoryForUserFiles.text()), workDir)
        << "a data file keeps the dialog folder";
    EXPECT_FALSE(win->recentDataEntries[1]->shown()) << "a data file's recent names are not taken";
    EXPECT_EQ(std::string(win->recentDataEntries[0]->getText().text()), workDir + "/rules.odx");
}

// A data file that cannot be used is refused before anything changes: the values typed stay.
TEST_F(SettingsFileTest, AnUnusableDataFileIsRefusedAndTheTablesKeepTheirValues) {
    // The typed 9 must still be there after each refused file.
    fill(window()->xyValuesTable, {{"9", "8"}});
    std::string shortFile;
    for (int i = 0; i < 29; i++)
        shortFile += "<cursorType>1\n";
    const struct {
        const char *name;
        std::string content;
    } files[] = {{"bad.odx", std::string("\0\0\xFE\xFF", 4) + "<garbage>"},
                 {"short.odx", shortFile + "<RecentDataFiles>0 /x.odx\n"}};
    for (const auto &f : files) {
        writeFile(f.name, f.content);
        modals->seen.clear();
        // The first queued answer picks the file in the dialog, and the second closes the error
        // box.
        modals->expect(workDir + "/" + f.name);
        modals->expect("OK");
        command(ID_OPEN_DATA_FILE);
        ASSERT_EQ(modals->seen.size(), 2u) << f.name;
        EXPECT_EQ(modals->seen[1].caption, "Error");
        EXPECT_EQ(modals->seen[1].text, "Unknown error reading file");
        EXPECT_EQ(cell(window()->xyValuesTable, 0, 0), "9") << f.name;
        // The file's cursorType is not applied, and the file is not added to the recent list.
        EXPECT_FALSE(window()->cursorTypeRadios[1]->getCheck()) << "nothing of the file was applied";
        EXPECT_FALSE(window()->clearRecentDataEntry->isEnabled());
    }
}

// Damaged settings files: refused when huge, and otherwise read without harm whatever their lines hold.
TEST_F(SettingsFileTest, HugeAndDamagedFilesChangeNothingTheyShouldNot) {
    writeFile("Ordinax.ini", "");
    // resize_file pads the empty file with zeros up to 100 MB. The window must refuse it and start
    // with the first-run 500 rows.
    std::filesystem::resize_file(workDir + "/Ordinax.ini", 100u << 20); // 100 MB of NUL bytes
    Ordinax *win = window();
    EXPECT_EQ(win->xyValuesTable->getNumRows(), 500) << "a huge file is refused: first-run defaults";
    closeWindow();

    std::string text = firstStartSettings();
    const std::string mega(1 << 20, 'b');
    // A megabyte-long value on an excel cell, an xy row and a recent name must be refused: the
    // field keeps A2, row 0 stays empty, and entry 0 stays hidden.
    text += "<excel_cell_TF>" + mega + "\n<xyValues>0 1 " + mega + "\n<RecentImageFiles>0 /" + mega + "\n";
    // The explicit length of 29 keeps the embedded NULs, which a plain C string would cut off at
    // the first one.
    text += std::string("<cursor\0Type>1\n<dataSource>\0\n", 29);
    // Each line puts an index or value past its range, in text a number reader cannot parse, or in
    // a key that takes no index that large.
    for (const char *line : {"<xyValues>99999999999 1 2",
                             "<xyValues>-2147483649 1 2",
                             "<fit_order>2147483647 99999999999",
                             "<fitPlotZoneMarkers_real_x>6 1",
                             "<RecentImageFiles>12 /x.gif",
                             "<RecentDataFiles>-1 /y.odx",
                             "<numOfEquations_LB>999999",
                             "<maxFitOrder_LB>-4",
                             "<cursorType>-7",
                             "<cursorColorIndex>99",
                             "<dataPointColorIndex>1000",
                             "<referencePointColorIndex>-1000",
                             "<plotPointSize>99",
                             "<searchDirection>-1",
                             "<temperatureScale>77",
                             "<fitPlotFontSize>-5",
                             "<curveFitType>42",
                             "<dataSource>9",
                             "<numberFormatType_x>5",
                             "<axisScaleType_x>-3",
                             "<plotBackgroundColorIndex>3",
                             "<curve_color>-1 256 99999",
                             "<lineThickness_TF>-30",
                             "<colorTol_TF>abc",
                             "<version>nan"})
        text += std::string(line) + "\n";
    writeFile("Ordinax.ini", text);
    win = window();
    EXPECT_EQ(win->xyValuesTable->getNumRows(), 500);
    EXPECT_EQ(win->recentImageEntries[0]->shown(), FALSE);
    for (int order : win->fitOrders)
        EXPECT_TRUE(order >= 1 && order <= 15) << order;
    // The colour parts are reduced modulo 256. Worked example: -1 becomes 255, 256 becomes 0, and
    // 99999 becomes 159.
    EXPECT_EQ(std::string(win->curveColorSwatch->getText().text()), "255    0  159");
    EXPECT_EQ(std::string(win->excel_cell_TF->getText().text()), "A2") << "megabyte values are not taken";
    EXPECT_EQ(cell(win->xyValuesTable, 0, 0), "");
    // Switching to the fitting page refits with the values read, and settle lets that work run.
    win->mainTabs->setCurrent(3, TRUE); // the fitting page refits with whatever was read
    win->mainTabs->setCurrent(0, TRUE);
    settle(20);
}

// Random lines, keys and values through the reader, 500 at a time after a whole settings file: every other
// batch opened as a data file, the others read by a new start. Nothing may crash or leave a control out of
// its range.
TEST_F(SettingsFileTest, RandomLinesAreReadSafely) {
    const char *countText = std::getenv("ORDINAX_RANDOM_SETTING_LINES");
    // The environment variable can change the count. Text it cannot parse gives 0, so the loop
    // does nothing.
    const long count = countText ? std::strtol(countText, nullptr, 10) : 20000;
    const std::string settings = firstStartSettings();
    std::vector<std::string> keys;
    for (const std::string &line : splitLines(settings))
        keys.push_back(settingKey(line));
    keys.push_back("<xyValues>");
    keys.push_back("<RecentImageFiles>");
    keys.push_back("<RecentDataFiles>");
    // The fixed seed makes every run read the same lines, so a failure can be repeated.
    std::mt19937 random(12345);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    auto number = [&]() -> std::string {
        const long long choices[] = {
            0, 1, -1, 2, 5, 6, 15, 16, 400, 499, 500, 2147483647LL, -2147483648LL, 99999999999LL};
        // Two times in three the value is a boundary from the list. Otherwise it is a random int,
        // which may be negative after the cast.
        return pick(3) ? std::to_string(choices[pick(14)]) : std::to_string(static_cast<int>(random()));
    };
    auto garbage = [&]() {
        // Garbage holds 0 to 39 random bytes and may contain newlines or NULs. This splits or cuts
        // lines in unplanned places.
        std::string bytes(static_cast<size_t>(pick(40)), '\0');
        for (char &c : bytes)
            c = static_cast<char>(random());
        return bytes;
    };
    std::string batch;
    for (long i = 0; i < count; i++) {
        std::string value;
        // There are four shapes of value: one number, three fields, raw bytes, or a decimal with
        // an exponent. For example, pick(1000) returning 500 with number 400 gives
        // "71.428571e400".
        switch (pick(4)) {
        case 0:
            value = number();
            break;
        case 1:
            value = number() + " " + number() + " " + (pick(2) ? number() : garbage());
            break;
        case 2:
            value = garbage();
            break;
        default:
            value = std::to_string(pick(1000) / 7.0) + "e" + number();
            break;
        }
        // Nineteen lines in twenty use a real key, with an index or value after it. The rest start
        // with raw bytes.
        batch += (pick(20) ? keys[static_cast<size_t>(pick(static_cast<int>(keys.size())))] : garbage()) +
                 value + "\n";
        // Lines gather until 500 are ready or the last line is made. Only then is the batch
        // written out.
        if (i % 500 != 499 && i != count - 1)
            continue;
        // Even batches open as a data file in the running window. Odd batches close the window
        // first, because closing writes the settings file, and only then write it. The next
        // window() starts from these lines.
        if (i / 500 % 2 == 0) {
            writeFile("random.odx", settings + batch);
            modals->expect(workDir + "/random.odx");
            command(ID_OPEN_DATA_FILE);
        } else {
            closeWindow();
            writeFile("Ordinax.ini", settings + batch);
        }
        batch.clear();
    }
    // The last window reads whatever the final batch left. Fit orders must lie in 1 to 15, and the
    // xy table must have at least 100 rows.
    Ordinax *win = window();
    for (int order : win->fitOrders)
        EXPECT_TRUE(order >= 1 && order <= 15) << order;
    EXPECT_GE(win->xyValuesTable->getNumRows(), 100);
    win->mainTabs->setCurrent(3, TRUE);
    settle(20);
}
