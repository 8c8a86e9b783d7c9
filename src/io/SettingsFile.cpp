// The settings and data file: one table of keys, in writing order, each with how it is read and written.
#include <algorithm>
#include <functional>
#include <unordered_map>

#include "app/AppInfo.h"
#include "app/Ordinax.h"
#include "io/FileReplace.h"
#include "io/SettingsLine.h"
#include "io/TextFile.h"
#include "platform/DebugOutput.h"
#include "tables/NumberText.h"
#include "ui/ToolkitString.h"
#include "ui/WidgetState.h"

namespace {

// How one key is read (false when the key is not taken in this mode) and written (any number of lines).
struct SettingRule {
    // Written without angle brackets; ruleFor wraps it in '<' and '>' to match the keys
    // splitSettingLine returns.
    const char *key;
    std::function<void(Ordinax &, const std::string &value)> read;
    // May write no line at all, one line, or one line per table row or list entry.
    std::function<void(Ordinax &, SettingsWriter &)> write;
    bool userFilesOnly =
        false; // the dialog folder and recent lists: a data file neither reads nor changes them
};

// The member pointer lets one helper serve every check box; only a value reading as exactly 1
// checks it, and it is written back as "1" or "0".
SettingRule checkBox(const char *key, FXCheckButton *Ordinax::*box) {
    return {key, [box](Ordinax &w, const std::string &v) { (w.*box)->setCheck(readSettingFlag(v)); },
            [key, box](Ordinax &w, SettingsWriter &out) { out.flag(key, (w.*box)->getCheck() == TRUE); }};
}

SettingRule menuCheck(const char *key, FXMenuCheck *Ordinax::*check) {
    return {key, [check](Ordinax &w, const std::string &v) { (w.*check)->setCheck(readSettingFlag(v)); },
            [key, check](Ordinax &w, SettingsWriter &out) { out.flag(key, (w.*check)->getCheck() == TRUE); }};
}

// The accessor returns a reference, so the same function serves both reading (assigning the
// clamped int) and writing.
SettingRule storedInt(const char *key, std::function<int &(Ordinax &)> member) {
    return {key, [member](Ordinax &w, const std::string &v) { member(w) = readSettingInt(v); },
            [key, member](Ordinax &w, SettingsWriter &out) { out.integer(key, member(w)); }};
}

// A magnified-view option: its flag and its menu check.
SettingRule viewOption(const char *key, bool Ordinax::*flag, FXMenuCheck *Ordinax::*check,
                       int timesWritten = 1) {
    return {key,
            [flag, check](Ordinax &w, const std::string &v) {
                w.*flag = readSettingFlag(v);
                (w.*check)->setCheck(w.*flag);
            },
            [key, flag, timesWritten](Ordinax &w, SettingsWriter &out) {
                // With timesWritten 2 the same line appears twice; reading each copy sets the same
                // flag, so the last copy decides.
                for (int i = 0; i < timesWritten; i++)
                    out.flag(key, w.*flag);
            }};
}

// The selected entry of a list box; an index outside the list selects `fallback` (-1: nothing changes).
SettingRule listIndex(const char *key, FXListBox *Ordinax::*list, int fallback) {
    return {key,
            [list, fallback](Ordinax &w, const std::string &v) {
                const int index = readSettingInt(v);
                // For a list of 5 items with fallback 1, a value of 7 or -2 selects item 1; with
                // fallback -1 the current item stays.
                if (index >= 0 && index < (w.*list)->getNumItems())
                    (w.*list)->setCurrentItem(index);
                else if (fallback >= 0)
                    (w.*list)->setCurrentItem(fallback);
            },
            [key, list](Ordinax &w, SettingsWriter &out) { out.integer(key, (w.*list)->getCurrentItem()); }};
}

// The real value of the minimum (row 0) or maximum (row 1) of an axis table.
SettingRule axisRealValue(const char *key, Table_qvx1 *Ordinax::*table, int row) {
    return {
        key,
        [table, row](Ordinax &w, const std::string &v) { (w.*table)->setCellText(row, 0, toFXString(v)); },
        [key, table, row](Ordinax &w, SettingsWriter &out) {
            // The cell text is written as it stands, with no parsing, and read back into the same
            // row in column 0.
            out.text(key, (w.*table)->cellString(row, 0));
        }};
}

// A text field written as its number and restored through the preset buttons it belongs to.
SettingRule presetField(const char *key, FXTextField *Ordinax::*field,
                        void (Ordinax::*restore)(const FXString &)) {
    return {key, [restore](Ordinax &w, const std::string &v) { (w.*restore)(toFXString(v)); },
            [key, field](Ordinax &w, SettingsWriter &out) {
                // The field's text is written as a number: "12px" becomes 12, and text with no
                // leading digits becomes 0. Reading hands the raw value to the restore member
                // instead of the field.
                out.integer(key, readSettingInt(toStdString((w.*field)->getText())));
            }};
}

// A text field stored trimmed, upper-cased when asked.
SettingRule textField(const char *key, std::function<FXTextField *(Ordinax &)> field, bool upper) {
    return {
        key,
        [field, upper](Ordinax &w, const std::string &v) {
            // Trimming and upper-casing happen only when reading; the writer stores the field text
            // as it is.
            field(w)->setText(toFXString(upper ? upperCase(trimWhiteSpace(v)) : trimWhiteSpace(v)));
        },
        [key, field](Ordinax &w, SettingsWriter &out) { out.text(key, toStdString(field(w)->getText())); }};
}

// The name lists of the File menu; a data file neither reads nor changes them.
SettingRule recentFiles(const char *key, int list) {
    return {key,
            [list](Ordinax &w, const std::string &v) {
                const std::string value = trimWhiteSpace(v);
                const size_t space = value.find(' ');
                // "3 /home/x.png" sets slot 3 to "/home/x.png"; everything after the first space
                // is the name, so names may hold spaces. An index outside 0..9 or a missing name
                // leaves both lists alone.
                const int index = readSettingInt(value.substr(0, space));
                const std::string name = space == std::string::npos ? std::string() : value.substr(space + 1);
                if (index >= 0 && index < recentFileCount && !name.empty()) {
                    (list == 0 ? w.recentImageFiles : w.recentDataFiles)[index] = name;
                    // The menu is refreshed after each accepted line, so a full list refreshes it
                    // up to ten times.
                    w.showRecentFiles(list);
                }
            },
            [key, list](Ordinax &w, SettingsWriter &out) {
                const RecentList &names = list == 0 ? w.recentImageFiles : w.recentDataFiles;
                // Only filled slots are written, each with its own index, so gaps in the list
                // survive a round trip.
                for (int i = 0; i < recentFileCount; i++)
                    if (!names[i].empty())
                        out.indexedFields(key, i, {names[i]});
            },
            true};
}

void readDirectory(Ordinax &w, const std::string &v) {
    const FXString folder = toFXString(v);
    // A stored folder that no longer exists falls back to the process's current directory.
    w.directoryForUserFiles = FXStat::isDirectory(folder) ? folder : FXSystem::getCurrentDirectory();
}

void readMagnifierPlace(Ordinax &w, const std::string &v, bool bottomKey) {
    // The two radio items are kept opposite: a 1 under the bottom key checks bottom and unchecks
    // right side, while a 0 does the reverse.
    const bool on = readSettingFlag(v);
    (bottomKey ? w.magnifiedViewsOnBottom_MRB : w.magnifiedViewsOnRightSide_MRB)->setCheck(on);
    (bottomKey ? w.magnifiedViewsOnRightSide_MRB : w.magnifiedViewsOnBottom_MRB)->setCheck(!on);
}

void writeMagnifierPlace(Ordinax &w, SettingsWriter &out) {
    // Only the checked item is written, as a 1, so a single line carries the choice; this is why
    // the bottom key's own writer is empty. If neither item is checked, nothing is written.
    if (w.magnifiedViewsOnRightSide_MRB->getCheck())
        out.flag("magnifiedViewsOnRightSide_MRB", true);
    else if (w.magnifiedViewsOnBottom_MRB->getCheck())
        out.flag("magnifiedViewsOnBottom_MRB", true);
}

void readRowCount(Ordinax &w, const std::string &v) {
    // The value is matched against the item texts, not taken as an index; the tables are resized
    // only on a match, and an unmatched value changes nothing.
    for (int i = 0; i < w.numRowsInXYTable_LB->getNumItems(); i++)
        if (toStdString(w.numRowsInXYTable_LB->getItemText(i)) == v) {
            w.numRowsInXYTable_LB->setCurrentItem(i);
            w.resizeXyTables();
            break;
        }
}

void readDecimals(Ordinax &w, const std::string &v) {
    FXListBox *list = w.numOfDecimalsInCoefficients_LB;
    const int index = readSettingInt(v);
    if (index >= 0 && index < list->getNumItems())
        list->setCurrentItem(index);
    // Files whose version value is below 1.4 get item 4 whatever index they hold; this relies on
    // the version line coming first, as it does in a file written from this table.
    if (w.fileVersion < 1.4)
        list->setCurrentItem(4);
}

void readAutoFindPoints(Ordinax &w, const std::string &v) {
    const int index = readSettingInt(v);
    if (index >= 0 && index < w.numAutoFindPoints_LB->getNumItems()) {
        w.numAutoFindPoints_LB->setCurrentItem(index);
        // Focus moves to the image view only when an image is loaded.
        if (w.workImage)
            w.imageView->setFocus();
    }
}

void readZoneMarker(Ordinax &w, const std::string &v) {
    std::vector<double> numbers;
    // The "id" pattern reads an integer index and a real: "2 1.5e+00" sets upperLimits[2] to 1.5.
    // An index outside 0..maxEquations-1, or a value with fewer than two numbers, is ignored.
    if (scanSettingNumbers(v, "id", numbers) == 2 && numbers[0] >= 0 && numbers[0] < maxEquations)
        w.upperLimits[static_cast<int>(numbers[0])] = numbers[1];
}

void readFitOrder(Ordinax &w, const std::string &v) {
    std::vector<double> numbers;
    scanSettingNumbers(v, "ii", numbers);
    // Missing numbers become 0, so an empty value sets fitOrders[0] to 2. An index out of range
    // resets every order to 1, and an order outside 1..15 becomes 2, e.g. "3 20" sets fitOrders[3]
    // to 2.
    numbers.resize(2, 0);
    const int index = static_cast<int>(numbers[0]), order = static_cast<int>(numbers[1]);
    if (index < 0 || index >= maxEquations)
        std::fill(w.fitOrders, w.fitOrders + maxEquations, 1);
    else
        w.fitOrders[index] = order >= 1 && order <= 15 ? order : 2;
}

void readCurveColor(Ordinax &w, const std::string &v) {
    std::vector<double> numbers;
    if (scanSettingNumbers(v, "iii", numbers) == 3) {
        // Fewer than three readable numbers leave the color unchanged. The top byte is always set,
        // and each channel is masked to 0..255 and placed red, green, blue from bit 16 down: "255
        // 128 0" gives 0xFFFF8000, and 300 counts as 44.
        uint32_t color = 0xFF000000;
        for (int i = 0; i < 3; i++)
            color |= (static_cast<uint32_t>(static_cast<int>(numbers[i])) & 0xFF) << (16 - 8 * i);
        w.showCurveColor(color);
    }
}

void writeCurveColor(Ordinax &w, SettingsWriter &out) {
    const uint32_t color = w.curveColor();
    // Written as three decimal channels, red first; the top byte is not stored.
    out.text("curve_color", std::to_string((color >> 16) & 0xFF) + " " + std::to_string((color >> 8) & 0xFF) +
                                " " + std::to_string(color & 0xFF));
}

// One table row per line: "index text text ..." with a number in each of the table's value columns.
void readTableRow(Table_qvx1 *table, int columns, const std::string &v) {
    std::vector<double> numbers;
    // Two columns give the pattern "idd": the index and one number per column must all read, and
    // the row must exist.
    const std::string pattern = "i" + std::string(static_cast<size_t>(columns), 'd');
    if (scanSettingNumbers(v, pattern.c_str(), numbers) != columns + 1 || numbers[0] < 0 ||
        numbers[0] >= table->getNumRows())
        return;
    // The cells get the fields' text as written, not the parsed numbers, so "4 1.50 2e3" puts
    // "1.50" and "2e3" into row 4.
    const std::vector<std::string> fields = settingFields(v);
    if (fields.size() < static_cast<size_t>(columns) + 1)
        return;
    for (int c = 0; c < columns; c++)
        table->setCellText(static_cast<int>(numbers[0]), c, toFXString(trimWhiteSpace(fields[c + 1])));
}

// The rows from the top up to the first one with an empty value cell.
void writeTableRows(Table_qvx1 *table, int columns, const char *key, SettingsWriter &out) {
    for (int row = 0; row < table->getNumRows(); row++) {
        std::vector<std::string> fields;
        for (int c = 0; c < columns; c++) {
            // The first empty cell ends the output, and its row is not written even if earlier
            // cells in that row hold values.
            fields.push_back(trimWhiteSpace(table->cellString(row, c)));
            if (fields.back().empty())
                return;
        }
        // Each row is written as its index followed by its trimmed cells.
        out.indexedFields(key, row, fields);
    }
}

void readXyValues(Ordinax &w, const std::string &v) {
    return readTableRow(w.xyValuesTable, 2, v);
}
void writeXyValues(Ordinax &w, SettingsWriter &out) {
    writeTableRows(w.xyValuesTable, 2, "xyValues", out);
}
void readLmpValues(Ordinax &w, const std::string &v) {
    return readTableRow(w.lmpTable, 3, v);
}
void writeLmpValues(Ordinax &w, SettingsWriter &out) {
    writeTableRows(w.lmpTable, 3, "LMPValues", out);
}

std::vector<SettingRule> buildSettingRules() {
    using W = Ordinax;
    // The order of this table is the line order of the written file. Reading follows the file's
    // own order, and readDecimals depends on the version being read before it, which a file
    // written here guarantees.
    return {
        {"version", [](W &w, const std::string &v) { w.fileVersion = readSettingDouble(v); },
         [](W &, SettingsWriter &out) { out.text("version", AppInfo::version); }},
        {"directoryForUserFiles", readDirectory,
         [](W &w, SettingsWriter &out) {
             out.text("directoryForUserFiles", toStdString(w.directoryForUserFiles));
         },
         true},
        {"window_x", [](W &w, const std::string &v) { w.restoreGeometry.x = readSettingInt(v); },
         [](W &w, SettingsWriter &out) { out.integer("window_x", w.getX()); }},
        {"window_y", [](W &w, const std::string &v) { w.restoreGeometry.y = readSettingInt(v); },
         [](W &w, SettingsWriter &out) { out.integer("window_y", w.getY()); }},
        {"width",
         [](W &w, const std::string &v) {
             const int width = readSettingInt(v);
             // A width below 400, including a missing or unreadable value that reads as 0, becomes
             // 900; heights below 400 likewise become 800.
             w.restoreGeometry.width = width < 400 ? 900 : width;
         },
         [](W &w, SettingsWriter &out) { out.integer("width", w.getWidth()); }},
        {"height",
         [](W &w, const std::string &v) {
             const int height = readSettingInt(v);
             w.restoreGeometry.height = height < 400 ? 800 : height;
         },
         [](W &w, SettingsWriter &out) { out.integer("height", w.getHeight()); }},
        {"isMinimized", [](W &w, const std::string &v) { w.wasMinimized = readSettingFlag(v); },
         [](W &w, SettingsWriter &out) { out.flag("isMinimized", w.isMinimized()); }},
        storedInt("numberFormatType_x", [](W &w) -> int & { return w.numberFormatType[0]; }),
        storedInt("numberFormatType_y", [](W &w) -> int & { return w.numberFormatType[1]; }),
        checkBox("autoFindPoint_Chk", &W::autoFindPoint_Chk),
        checkBox("proMode_Chk", &W::proMode_Chk),
        checkBox("autoFindAxisMaxXY_Chk", &W::autoFindAxisMaxXY_Chk),
        checkBox("roundXvalueToNearestInteger_Chk", &W::roundXvalueToNearestInteger_Chk),
        menuCheck("turnOnAutoFindAxisWithNewImage_Chk", &W::turnOnAutoFindAxisWithNewImage_Chk),
        checkBox("fullAuto_Chk", &W::fullAuto_Chk),
        {"magnifiedViewsOnRightSide_MRB", [](W &w, const std::string &v) { readMagnifierPlace(w, v, false); },
         writeMagnifierPlace},
        {"magnifiedViewsOnBottom_MRB", [](W &w, const std::string &v) { readMagnifierPlace(w, v, true); },
         [](W &, SettingsWriter &) {}},
        menuCheck("resizeWindowWithNewImage", &W::resizeWindowWithNewImage),
        menuCheck("clearAxisDefinitionsWithNewImage", &W::clearAxisDefinitionsWithNewImage),
        menuCheck("cornerPointsSameColorAsDataPoints", &W::cornerPointsSameColorAsDataPoints),
        menuCheck("warnForAxisMinMaxReversed", &W::warnForAxisMinMaxReversed),
        menuCheck("warnForAxisLogScaling_Chk", &W::warnForAxisLogScaling_Chk),
        menuCheck("setNumericFormatDependingOnAxisScaling", &W::setNumericFormatDependingOnAxisScaling),
        checkBox("clearWhenDefiningNewCurveColor_Chk", &W::clearWhenDefiningNewCurveColor_Chk),
        checkBox("autoOrderIncreasingWhenCopying_Chk", &W::autoOrderIncreasingWhenCopying_Chk),
        storedInt("searchDirection", [](W &w) -> int & { return w.searchDirection; }),
        {"numRowsInXYTable_LB", readRowCount,
         [](W &w, SettingsWriter &out) {
             // Written as the selected item's text, which readRowCount matches against the item
             // texts.
             out.text("numRowsInXYTable_LB", toStdString(w.numRowsInXYTable_LB->getItemText(
                                                 w.numRowsInXYTable_LB->getCurrentItem())));
         }},
        menuCheck("showLMPStuff_Chk", &W::showLMPStuff_Chk),
        menuCheck("hideEqnCoefficientTables_Chk", &W::hideEqnCoefficientTables_Chk),
        checkBox("xAxisIsTemperature_Chk", &W::xAxisIsTemperature_Chk),
        storedInt("temperatureScale", [](W &w) -> int & { return w.temperatureScale; }),
        {"y_axisScaleFactor",
         [](W &w, const std::string &v) {
             // The field keeps the trimmed text while yScale takes its leading number; unreadable
             // text gives 0.
             w.yScaleField->setText(toFXString(trimWhiteSpace(v)));
             w.yScale = readSettingDouble(v);
         },
         [](W &w, SettingsWriter &out) {
             out.text("y_axisScaleFactor", toStdString(w.yScaleField->getText()));
         }},
        viewOption("showMagnifiedImage", &W::showMagnifiedImage, &W::showMagnifiedImageCheck, 2),
        viewOption("showLineOnMagnifiedImage", &W::showLineOnMagnifiedImage,
                   &W::showLineOnMagnifiedImageCheck),
        viewOption("showScanDirectionMagnifiedImage", &W::showScanDirectionMagnifiedImage,
                   &W::showScanDirectionMagnifiedImageCheck),
        {"numOfDecimalsInCoefficients_LB", readDecimals,
         [](W &w, SettingsWriter &out) {
             out.integer("numOfDecimalsInCoefficients_LB",
                         w.numOfDecimalsInCoefficients_LB->getCurrentItem());
         }},
        listIndex("numOfOverlapPoints_LB", &W::numOfOverlapPoints_LB, 1),
        listIndex("numOfEquations_LB", &W::numOfEquations_LB, 1),
        listIndex("maxFitOrder_LB", &W::maxFitOrder_LB, 3),
        presetField("lineThickness_TF", &W::lineThickness_TF, &W::restoreSearchLength),
        storedInt("plotPointSize", [](W &w) -> int & { return w.pointSizeIndex; }),
        storedInt("dataSource", [](W &w) -> int & { return w.dataSource; }),
        {"numAutoFindPoints_LB_LB", readAutoFindPoints,
         [](W &w, SettingsWriter &out) {
             out.integer("numAutoFindPoints_LB_LB", w.numAutoFindPoints_LB->getCurrentItem());
         }},
        storedInt("cursorType", [](W &w) -> int & { return w.cursorType; }),
        storedInt("cursorColorIndex", [](W &w) -> int & { return w.cursorColorIndex; }),
        storedInt("fitPlotFontSize", [](W &w) -> int & { return w.fitPlotFontSize; }),
        storedInt("dataPointColorIndex", [](W &w) -> int & { return w.dataPointColorIndex; }),
        storedInt("referencePointColorIndex", [](W &w) -> int & { return w.referencePointColorIndex; }),
        checkBox("cursorSpacing_Chk", &W::cursorSpacing_Chk),
        storedInt("axisScaleType_x", [](W &w) -> int & { return w.axisScaleType[0]; }),
        storedInt("axisScaleType_y", [](W &w) -> int & { return w.axisScaleType[1]; }),
        axisRealValue("min_x_axisDataPoints_TBL", &W::xAxisTable, 0),
        axisRealValue("max_x_axisDataPoints_TBL", &W::xAxisTable, 1),
        axisRealValue("min_y_axisDataPoints_TBL", &W::yAxisTable, 0),
        axisRealValue("max_y_axisDataPoints_TBL", &W::yAxisTable, 1),
        presetField("colorTol_TF", &W::colorTol_TF, &W::restoreColorTolerance),
        menuCheck("includeRotationOnImage_Chk", &W::includeRotationOnImage_Chk),
        storedInt("plotBackgroundColorIndex", [](W &w) -> int & { return w.plotBackground; }),
        {"fitPlotZoneMarkers_real_x", readZoneMarker,
         [](W &w, SettingsWriter &out) {
             // Every marker is written, each as "index value" in exponent form, and readZoneMarker
             // takes them back one line at a time.
             for (int i = 0; i < maxEquations; i++)
                 out.indexedDouble("fitPlotZoneMarkers_real_x", i, w.upperLimits[i]);
         }},
        {"fit_order", readFitOrder,
         [](W &w, SettingsWriter &out) {
             // One line per equation, "index order", matching the "ii" pattern that readFitOrder
             // scans.
             for (int i = 0; i < maxEquations; i++)
                 out.indexedFields("fit_order", i, {std::to_string(w.fitOrders[i])});
         }},
        storedInt("curveFitType", [](W &w) -> int & { return w.fitType; }),
        checkBox("fillEmptyCellsWithZeros_Chk", &W::fillEmptyCellsWithZeros_Chk),
        checkBox("showEquationOnImage_Chk", &W::showEquationOnImage_Chk),
        checkBox("setEqnYIntercept_Chk", &W::setEqnYIntercept_Chk),
        textField(
            "equation_Y_intercept_TF", [](W &w) -> FXTextField * { return w.equation_Y_intercept_TF; }, true),
        checkBox("lmp_ZEKA_formatting_Chk", &W::lmp_ZEKA_formatting_Chk),
        checkBox("autoDeleteRowsWithZero_Chk", &W::autoDeleteRowsWithZero_Chk),
        checkBox("lmpMouseWheelStepSizeOfp1_Chk", &W::lmpMouseWheelStepSizeOfp1_Chk),
        checkBox("adjustEquationsWhenCopying_Chk", &W::adjustEquationsWhenCopying_Chk),
        checkBox("writeBoundaryValuesAsNumbersNotLn_Chk", &W::writeBoundaryValuesAsNumbersNotLn_Chk),
        checkBox("forceXBoundariesToWholeNumbers_Chk", &W::forceXBoundariesToWholeNumbers_Chk),
        textField(
            "excel_cell_TF", [](W &w) { return w.excel_cell_TF; }, true),
        textField(
            "lmp_C_TF", [](W &w) -> FXTextField * { return w.lmpConstant; }, false),
        checkBox("constrainCursor_Chk", &W::constrainCursor_Chk),
        checkBox("extendCursorAll_Chk", &W::extendCursorAll_Chk),
        {"curve_color", readCurveColor, writeCurveColor},
        {"xyValues", readXyValues, writeXyValues},
        {"LMPValues", readLmpValues, writeLmpValues},
        recentFiles("RecentImageFiles", 0),
        recentFiles("RecentDataFiles", 1),
    };
}

const std::vector<SettingRule> &settingRules() {
    // Built once on first use; ruleFor keeps pointers into this vector, which stay valid because
    // it never changes afterwards.
    static const std::vector<SettingRule> rules = buildSettingRules();
    return rules;
}

const SettingRule *ruleFor(const std::string &key) {
    // The map is built once from the rules, keyed with the angle brackets that a split line keeps;
    // a key appearing twice would map to the later rule.
    static const std::unordered_map<std::string, const SettingRule *> byKey = [] {
        std::unordered_map<std::string, const SettingRule *> map;
        for (const SettingRule &rule : settingRules())
            map[std::string("<") + rule.key + ">"] = &rule;
        return map;
    }();
    const auto found = byKey.find(key);
    return found == byKey.end() ? nullptr : found->second;
}

// A damaged file can hold millions of unknown lines: only the first ones are reported.
constexpr int reportedUnknownLines = 100;

// The rule that takes a key in this mode; none for an unknown key, and for the user-file keys in a data file.
const SettingRule *takenRule(const std::string &key, bool dataFileMode) {
    const SettingRule *rule = ruleFor(key);
    // For example, "<RecentImageFiles>" has a rule, but in a data file it is treated as unknown.
    return rule && !(dataFileMode && rule->userFilesOnly) ? rule : nullptr;
}

int recognisedLineCount(const std::vector<std::string> &lines, bool dataFileMode) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string &line) {
        // Counts the lines that a read would take, without applying any of them.
        return takenRule(splitSettingLine(line).key, dataFileMode) != nullptr;
    }));
}
} // namespace

bool Ordinax::applySetting(const std::string &key, const std::string &value, bool dataFileMode) {
    const SettingRule *rule = takenRule(key, dataFileMode);
    // A value longer than maxSettingValueLength is skipped, yet its key still counts as
    // recognised.
    if (rule && value.size() <= maxSettingValueLength)
        rule->read(*this, value);
    return rule != nullptr;
}

bool Ordinax::readSettingsFile(const FXString &path, bool dataFileMode) {
    std::vector<std::string> lines;
    // A file that cannot be read, or that has no lines, fails before anything is applied.
    if (!readTextLines(toStdString(path), lines) || lines.empty())
        return false;
    return applySettingLines(lines, dataFileMode);
}

bool Ordinax::applySettingLines(const std::vector<std::string> &lines, bool dataFileMode) {
    int recognised = 0, unknown = 0;
    for (const std::string &line : lines) {
        const SettingLine setting = splitSettingLine(line);
        if (applySetting(setting.key, setting.value, dataFileMode))
            recognised++;
        else if (++unknown <= reportedUnknownLines)
            debugOutput("Ini file parameter not found: \"" + line.substr(0, 4096) + "\"");
    }
    // Fewer than 30 recognised keys make the call fail, but the values already read stay applied.
    if (recognised < 30)
        return false;
    // The intercept field is enabled only while its check box is both checked and enabled.
    setEnabled(equation_Y_intercept_TF,
               setEqnYIntercept_Chk->getCheck() && setEqnYIntercept_Chk->isEnabled());
    return true;
}

bool Ordinax::readDataFileLines(const FXString &path, std::vector<std::string> &lines) {
    // Checks a data file without applying it: the lines go to the caller, and user-file keys do
    // not count toward the 30.
    return readTextLines(toStdString(path), lines) && recognisedLineCount(lines, true) >= 30;
}

bool Ordinax::writeSettingsFile(const FXString &path) {
    SettingsWriter out;
    for (const SettingRule &rule : settingRules())
        rule.write(*this, out);
    // The whole file is built in memory first and then written through replaceFileContents, so a
    // failed write leaves the old file in place.
    return replaceFileContents(toStdString(path), out.contents());
}
