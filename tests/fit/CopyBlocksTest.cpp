// The "Copy eqns." blocks, the copied range of the hidden copy table and the clipboard text.
#include "fit/CopyBlocks.h"

#include "axis/NumberFormat.h"

#include <gtest/gtest.h>

#include "FittedZone.h"

#include <cmath>

namespace {

// Two order-1 equations meeting 4.25 apart at x = 2.5, with reference zone 0.
CopyBlockInput twoEquations() {
    const std::vector<ZoneFit> zones = {fitted({1, 2}), fitted({3, -0.5})};
    CopyBlockInput in;
    in.limits = {0.999999, 2.5, 4.0000024};
    in.formatX = [](double v) { return formatFixed(v, 4); };
    const auto adjusted = adjustedCoefficients(zones, in.limits, 0);
    for (size_t k = 0; k < zones.size(); ++k)
        in.tables.push_back(coefficientTable(zones[k], adjusted[k], 3, false));
    in.maxDifferences = {0.54, -1.25};
    return in;
}

std::string clipboard(const CopyBlocks &blocks, int fitType, int equationCount, bool adjust, bool developer) {
    return selectionText(copyTableCells(blocks),
                         copyEquationsRange(fitType, equationCount, adjust, developer));
}

const char *const notAdjustedTwo = "not adjusted\n"
                                   "t[0] = 1.0000\n"
                                   "t[1] = 2.5000\n"
                                   "t[2] = 4.0000\n"
                                   "\n"
                                   "eqns[0] = 2.000e+00*x + 1.000e+00\n"
                                   "eqns[1] = -5.000e-01*x + 3.000e+00";
const char *const adjustedTwo = "adjusted\n"
                                "t[0] = 1.0000\n"
                                "t[1] = 2.5000\n"
                                "t[2] = 4.0000\n"
                                "\n"
                                "eqns[0] = 2.000e+00*x + 1.000e+00\n"
                                "eqns[1] = -5.000e-01*x + 7.250e+00";

} // namespace

TEST(CopyBlocks, TwoEquationsGiveLabelledBlocksOfLimitsAndLines) {
    const CopyBlocks blocks = buildCopyBlocks(twoEquations());
    EXPECT_EQ(blocks.notAdjusted, notAdjustedTwo);
    EXPECT_EQ(blocks.adjusted, adjustedTwo);
    EXPECT_EQ(clipboard(blocks, XvsY, 2, false, false), std::string(notAdjustedTwo) + "\n");
    EXPECT_EQ(clipboard(blocks, XvsY, 2, true, false),
              std::string(notAdjustedTwo) + "\n" + adjustedTwo + "\n");
}

// With a single equation the block has no label, and copying leaves out the adjusted block even
// when adjusting is asked for, since the range for one XvsY equation covers row 1 only.
TEST(CopyBlocks, OneEquationHasNoLabelAndCopiesOnlyTheNotAdjustedBlock) {
    CopyBlockInput in = twoEquations();
    in.limits = {0.999999, 4.0000024};
    in.tables.resize(1);
    const CopyBlocks blocks = buildCopyBlocks(in);
    const char *const expected = "t[0] = 1.0000\n"
                                 "t[1] = 4.0000\n"
                                 "\n"
                                 "eqns[0] = 2.000e+00*x + 1.000e+00";
    EXPECT_EQ(blocks.notAdjusted, expected);
    EXPECT_EQ(clipboard(blocks, XvsY, 1, true, false), std::string(expected) + "\n");
}

// Developer mode puts all limits on one line, each followed by "; " (so a trailing space stays),
// quotes each equation with an upper-case E, and writes powers as "x2" without "*". Only the
// not-adjusted block ends each equation with its max difference as a percent, to one decimal.
// Table 1 is replaced by an order-2 fit whose adjusted coefficients equal the fitted ones, so both
// blocks show the same second equation.
TEST(CopyBlocks, DeveloperModeCompactsTheBlocks) {
    CopyBlockInput in = twoEquations();
    in.developerMode = true;
    in.tables[1] = coefficientTable(fitted({3, -0.5, 0.25}), {3, -0.5, 0.25}, 3, false);
    const CopyBlocks blocks = buildCopyBlocks(in);
    EXPECT_EQ(blocks.notAdjusted, "not adjusted\n"
                                  "t[0] = 1.0000; t[1] = 2.5000; t[2] = 4.0000; \n"
                                  "eqns[0] = \"2.000E+00x + 1.000E+00\"; // 0.5%\n"
                                  "eqns[1] = \"2.500E-01x2 - 5.000E-01x + 3.000E+00\"; // -1.2%");
    EXPECT_EQ(blocks.adjusted, "adjusted\n"
                               "t[0] = 1.0000; t[1] = 2.5000; t[2] = 4.0000; \n"
                               "eqns[0] = \"2.000E+00x + 1.000E+00\";\n"
                               "eqns[1] = \"2.500E-01x2 - 5.000E-01x + 3.000E+00\";");
}

// Shown as X, the limits are turned back into X values: exp for LnXvsY (0.5, 20, 150) and the
// reciprocal for InvXvsLnY (0.1 → 10, 0.25 → 4, 2 → 0.5). Each block is cut at its blank line so
// that only the limits are compared.
TEST(CopyBlocks, LimitsAreRoundedAndShownAsX) {
    CopyBlockInput in = twoEquations();
    in.fitType = LnXvsY;
    in.limitsAsX = true;
    in.limits = {std::log(0.5), std::log(20.0), std::log(150.0)};
    in.formatX = [](double v) { return formatFixed(v, 3); };
    std::string block = buildCopyBlocks(in).notAdjusted;
    EXPECT_EQ(block.substr(0, block.find("\n\n")),
              "not adjusted\nt[0] = 0.500\nt[1] = 20.000\nt[2] = 150.000");

    in.fitType = InvXvsLnY;
    in.limits = {0.1, 0.25, 2};
    block = buildCopyBlocks(in).notAdjusted;
    EXPECT_EQ(block.substr(0, block.find("\n\n")), "not adjusted\nt[0] = 10.000\nt[1] = 4.000\nt[2] = 0.500");

    in.fitType = XvsY;
    in.limitsAsX = false;
    // With rounding on, the limits here become whole numbers before formatting: 1.4 → 1, 50.5 →
    // 51, 120.2 → 120. The three-decimal formatter then prints them as 1.000, 51.000 and 120.000.
    in.rounding = {true, 1, 100};
    in.limits = {1.4, 50.5, 120.2};
    block = buildCopyBlocks(in).notAdjusted;
    EXPECT_EQ(block.substr(0, block.find("\n\n")),
              "not adjusted\nt[0] = 1.000\nt[1] = 51.000\nt[2] = 120.000");
}

TEST(CopyBlocks, LarsonMillerDeveloperNote) {
    CopyBlockInput in = twoEquations();
    in.fitType = Lmp;
    in.developerMode = true;
    in.larsonMiller = {"20.00", 811.3, 922.1, -3.7};
    const std::string block = buildCopyBlocks(in).notAdjusted;
    // Searching from index 13 skips the "not adjusted" line, so the compared text ends with the
    // limits line. In the developer note the constant text is kept as given, and 811.3, 922.1 and
    // -3.7 appear as 811, 923 and 4.
    EXPECT_EQ(block.substr(0, block.find('\n', 13)), "not adjusted\nt[0] = 1.0000; t[1] = 2.5000; "
                                                     "t[2] = 4.0000; // 20.00, 811, 923, 4");
}

TEST(CopyBlocks, MissingTablesOrLimitsAndFailedEquations) {
    CopyBlockInput in = twoEquations();
    // With the limits cleared the block is empty. A table from a failed fit prints "error - not
    // fitted" as its equation. Without a formatter the limits fall back to six-digit scientific
    // notation, such as 2.500000e+00.
    in.limits.resize(2); // fewer limits than equations: only the equations the limits cover
    EXPECT_EQ(buildCopyBlocks(in).notAdjusted,
              "t[0] = 1.0000\nt[1] = 2.5000\n\neqns[0] = 2.000e+00*x + 1.000e+00");
    in.limits.clear();
    EXPECT_EQ(buildCopyBlocks(in).notAdjusted, "");
    in = twoEquations();
    in.tables[1] = coefficientTable(ZoneFit(), {}, 3, false);
    in.formatX = nullptr;
    const std::string block = buildCopyBlocks(in).notAdjusted;
    EXPECT_EQ(block.substr(block.rfind('\n') + 1), "eqns[1] = error - not fitted");
    EXPECT_NE(block.find("t[1] = 2.500000e+00"), std::string::npos);
}

// For Lmp without developer mode the range starts at row 0 and runs to column 6; in every other
// case shown it starts at row 1 in column 0. The last row is 2 only when adjusting and more than
// one equation are both given.
TEST(CopyEquations, RangeAndClipboardText) {
    struct Case {
        int fitType, equations;
        bool adjust, developer;
        int firstRow, lastRow, lastColumn;
    } cases[] = {
        {XvsY, 1, false, false, 1, 1, 0},    {XvsY, 2, false, false, 1, 1, 0},
        {XvsY, 2, true, false, 1, 2, 0},     {XvsY, 1, true, false, 1, 1, 0},
        {Lmp, 2, false, false, 0, 1, 6},     {Lmp, 2, true, false, 0, 2, 6},
        {Lmp, 1, true, false, 0, 1, 6},      {Lmp, 2, true, true, 1, 2, 0},
        {InvXvsLnY, 3, true, true, 1, 2, 0},
    };
    for (const Case &c : cases) {
        const CellRange range = copyEquationsRange(c.fitType, c.equations, c.adjust, c.developer);
        EXPECT_EQ(range.firstRow, c.firstRow);
        EXPECT_EQ(range.lastRow, c.lastRow);
        EXPECT_EQ(range.firstColumn, 0);
        EXPECT_EQ(range.lastColumn, c.lastColumn);
    }
    // The range is given as first row, last row, first column, last column. A row shorter than the
    // range is padded with empty cells, which is why "d" is followed by two tabs. A row before the
    // table (-1) gives an empty line, and a last row below the first gives no text at all.
    const std::vector<std::vector<std::string>> cells = {{"a", "b", "c"}, {"d"}};
    EXPECT_EQ(selectionText(cells, {0, 1, 0, 2}), "a\tb\tc\nd\t\t\n");
    EXPECT_EQ(selectionText(cells, {-1, 0, 1, 1}), "\nb\n");
    EXPECT_EQ(selectionText(cells, {0, -1, 0, 0}), "");
}

TEST(CopyEquations, RoundLarsonMillerConstantWarning) {
    // Only a constant with two decimals that are not both zero is flagged: "20.00" is not, and
    // neither is one decimal or an empty text.
    EXPECT_TRUE(larsonMillerConstantHasTwoDecimals("20.15"));
    EXPECT_FALSE(larsonMillerConstantHasTwoDecimals("20.00"));
    EXPECT_FALSE(larsonMillerConstantHasTwoDecimals("20.5"));
    EXPECT_FALSE(larsonMillerConstantHasTwoDecimals(""));
}
