// The tagged-line format: key and value splitting, number reading with C library semantics, fields, writing.
#include "io/SettingsLine.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using Strings = std::vector<std::string>;

// Checks the settings-line helpers case by case against tables of inputs: splitting a line into
// key and value, reading integers, flags and doubles, scanning a value by a pattern of 'i' and 'd'
// letters, splitting fields, and the exact text the writer produces. The last test feeds written
// lines back through the readers, so the writer's format and the readers' rules must change
// together.
TEST(SettingsLine, KeyRunsToTheFirstCloseAndTheValueKeepsTheRest) {
    struct Case {
        std::string line, key, value;
    } cases[] = {
        {"<xAxis>1 2", "<xAxis>", "1 2"},
        {"<title> a > b <c> ", "<title>", " a > b <c> "},
        {"<_version>2.81", "<version>", "2.81"},
        {"<_a_<_b>x<_y", "<a_<b>", "x<_y"},
        {"<k>", "<k>", ""},
        {">value", ">", "value"},
        {"no close", "no close>", ""},
        {"<open", "<open>", ""},
        {"", ">", ""},
        {"<k>\t", "<k>", "\t"},
    };
    // The key ends at the first '>', and any '_' right after a '<' in it is dropped, so "<_a_<_b>"
    // becomes "<a_<b>". With no '>', the whole line becomes the key and a '>' is appended, so ""
    // gives ">". The value is never trimmed.
    for (const Case &c : cases) {
        const SettingLine split = splitSettingLine(c.line);
        EXPECT_EQ(split.key, c.key) << testing::PrintToString(c.line);
        EXPECT_EQ(split.value, c.value) << testing::PrintToString(c.line);
    }
}

TEST(SettingsLine, IntegersAndFlagsReadLikeStrtolClampedToInt) {
    struct Case {
        std::string text;
        int value;
        bool flag;
    } cases[] = {
        {"12", 12, false},
        {"  12abc", 12, false},
        {"abc", 0, false},
        {"", 0, false},
        {"-3", -3, false},
        {"+7", 7, false},
        {"1.9", 1, true},
        {"1", 1, true},
        {" 1 ", 1, true},
        {"01", 1, true},
        {"2", 2, false},
        {"-1", -1, false},
        {"- 1", 0, false},
        {"0x1", 0, false},
        {"2147483647", INT_MAX, false},
        {"2147483648", INT_MAX, false},
        {"-2147483649", INT_MIN, false},
        {"99999999999999999999999999", INT_MAX, false},
        {"-99999999999999999999999999", INT_MIN, false},
    };
    // Values outside int clamp to INT_MIN or INT_MAX, and the base is 10, so "0x1" stops at the
    // 'x'. A flag is true only when the integer read is 1, so "1.9", " 1 " and "01" are true while
    // "2" and "-1" are false.
    for (const Case &c : cases) {
        EXPECT_EQ(readSettingInt(c.text), c.value) << testing::PrintToString(c.text);
        EXPECT_EQ(readSettingFlag(c.text), c.flag) << testing::PrintToString(c.text);
    }
}

TEST(SettingsLine, DoublesReadTheLeadingNumberOrZero) {
    struct Case {
        std::string text;
        double value;
    } cases[] = {
        {"2.5", 2.5}, {" -1e-3xyz", -1e-3}, {"1e", 1}, {"x1", 0}, {"", 0}, {"7,5", 7}, {"1e400", HUGE_VAL},
    };
    // Reading stops at the first character that cannot continue a number, so "7,5" gives 7 and the
    // bare exponent in "1e" leaves 1. An overflowing exponent gives HUGE_VAL.
    for (const Case &c : cases)
        EXPECT_EQ(readSettingDouble(c.text), c.value) << testing::PrintToString(c.text);
}

TEST(SettingsLine, NumbersAreScannedUntilTheFirstThatFails) {
    struct Case {
        std::string value;
        const char *pattern;
        std::vector<double> numbers;
    } cases[] = {
        {"3 1.5 2.5", "idd", {3, 1.5, 2.5}},
        {"3 1.5", "idd", {3, 1.5}},
        {"x 1 2", "idd", {}},
        {"", "idd", {}},
        {"2 16", "ii", {2, 16}},
        {"  4\t-5   6 trailing", "iii", {4, -5, 6}},
        // An int stops at the decimal point, and the next int cannot start there.
        {"1.5 2", "ii", {1}},
        {"3,1.5", "id", {3}},
        {"1 2 3 4", "ii", {1, 2}},
        {"99999999999 -99999999999", "ii", {INT_MAX, INT_MIN}},
        {"5 1e300 -2.5e-3", "idd", {5, 1e300, -2.5e-3}},
    };
    for (const Case &c : cases) {
        // The vector starts with junk to show that the call replaces it rather than appending.
        // Each 'i' reads a clamped int and each 'd' a double, and the count is how many succeeded
        // before the first failure or the end of the pattern.
        std::vector<double> numbers = {42, 43, 44, 45};
        const int count = scanSettingNumbers(c.value, c.pattern, numbers);
        EXPECT_EQ(count, int(c.numbers.size())) << c.pattern << " " << testing::PrintToString(c.value);
        EXPECT_EQ(numbers, c.numbers) << c.pattern << " " << testing::PrintToString(c.value);
    }
}

TEST(SettingsLine, FieldsSplitOnSpacesOnly) {
    struct Case {
        std::string value;
        Strings fields;
    } cases[] = {
        {"a b c", {"a", "b", "c"}}, {"  a   b  ", {"a", "b"}}, {"", {}},      {"   ", {}},
        {"a\tb c", {"a\tb", "c"}},  {"one", {"one"}},          {" x", {"x"}},
    };
    // Only spaces separate fields, so a tab stays inside "a\tb", and leading or repeated spaces
    // give no empty fields.
    for (const Case &c : cases)
        EXPECT_EQ(settingFields(c.value), c.fields) << testing::PrintToString(c.value);
}

TEST(SettingsLine, WriterProducesExactLinesEndedByOneLineFeed) {
    SettingsWriter writer;
    writer.text("name", " spaced value ");
    writer.text("empty", "");
    writer.integer("count", -42);
    writer.integer("max", INT_MAX);
    writer.flag("on", true);
    writer.flag("off", false);
    writer.indexedDouble("k", 0, -1e100);
    writer.indexedDouble("k", 12, 0.5);
    writer.indexedDouble("k", -1, 0);
    writer.indexedFields("row", 3, {"a", "b c"});
    writer.indexedFields("row", 4, {});
    // Each line is '<', key, '>', value and one line feed. Flags write 1 or 0, and indexed doubles
    // write the index and then the value in %e form with six decimals. Indexed fields join the
    // index and the fields with single spaces, and there is no trailing space when the list is
    // empty.
    EXPECT_EQ(writer.contents(), "<name> spaced value \n"
                                 "<empty>\n"
                                 "<count>-42\n"
                                 "<max>2147483647\n"
                                 "<on>1\n"
                                 "<off>0\n"
                                 "<k>0 -1.000000e+100\n"
                                 "<k>12 5.000000e-01\n"
                                 "<k>-1 0.000000e+00\n"
                                 "<row>3 a b c\n"
                                 "<row>4\n");
}

TEST(SettingsLine, WrittenLinesReadBack) {
    SettingsWriter writer;
    writer.indexedDouble("_axis", 7, 123.456789e-7);
    writer.integer("n", -5);
    const std::string text = writer.contents();
    const size_t lineEnd = text.find('\n');
    // The leading '_' written into the key is dropped on reading, so "<_axis>" comes back as
    // "<axis>".
    const SettingLine first = splitSettingLine(text.substr(0, lineEnd));
    EXPECT_EQ(first.key, "<axis>");
    std::vector<double> numbers;
    ASSERT_EQ(scanSettingNumbers(first.value, "id", numbers), 2);
    EXPECT_EQ(numbers[0], 7);
    EXPECT_EQ(numbers[1], 1.234568e-5); // six decimals survive the round trip
    // The length leaves out the line feed that ends the second line.
    const SettingLine second = splitSettingLine(text.substr(lineEnd + 1, text.size() - lineEnd - 2));
    EXPECT_EQ(second.key, "<n>");
    EXPECT_EQ(readSettingInt(second.value), -5);
}
