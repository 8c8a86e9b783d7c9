// File-name rules: pattern extensions, forced extensions, illegal names and the recent-file lists.
#include "io/FileNames.h"

#include <gtest/gtest.h>

// Checks the string rules for file names: taking an extension from a dialog filter pattern,
// replacing or adding an extension, finding the name after the last separator or drive letter,
// flagging illegal names, and keeping a ten-entry recent-file list with the newest entry first.
// Each rule is checked with a table of inputs and expected results, run through the one function
// under test.
TEST(FileNames, APatternGivesItsExtensionOnlyWhenItNamesExactlyOnePlainOne) {
    struct Case {
        std::string pattern, extension;
    } cases[] = {
        {"Ordinax (*.odx)", "odx"},
        {"Bitmap (*.bmp)", "bmp"},
        {"Text (*.t_x2)", "t_x2"},
        {"(*.gif)", "gif"},
        {"Data file (*odx)", ""},
        {"Supported Images (*.bmp,*.gif)", ""},
        {"A (*.)", ""},
        {"A (*.b-p)", ""},
        {"A (*.b p)", ""},
        {"A (*.bmp) (*.x)", ""},
        {"x) (*.bmp", ""},
        {"A (*.bmp", ""},
        {"A.B (*.bmp)", ""},
        {"A* (*.bmp)", ""},
        {"A (*.b\xC3\xA9)", ""},
        {"", ""},
    };
    // The extension comes only from a single "(*.ext)" at the end, made of letters, digits or
    // underscore. A missing dot, a list, an empty extension, a hyphen, a space, a non-ASCII byte,
    // a second pattern, an unclosed parenthesis, and a dot or star in the description all give an
    // empty result.
    for (const Case &c : cases)
        EXPECT_EQ(patternExtension(c.pattern), c.extension) << testing::PrintToString(c.pattern);
}

TEST(FileNames, TheExtensionOfTheFileNamePartIsReplacedOrAdded) {
    struct Case {
        std::string path, extension, result;
    } cases[] = {
        {"/d/name", "odx", "/d/name.odx"},
        {"/d/name.txt", "bmp", "/d/name.bmp"},
        {"/d/name.tar.gz", "odx", "/d/name.tar.odx"},
        {"/d.x/name", "odx", "/d.x/name.odx"},
        {"C:\\d.x\\name", "odx", "C:\\d.x\\name.odx"},
        {"/d/name.", "odx", "/d/name.odx"},
        {"name", "odx", "name.odx"},
    };
    // Only the last dot of the name part counts: dots in folders are ignored, "tar.gz" keeps
    // "tar", and a trailing dot is replaced.
    for (const Case &c : cases)
        EXPECT_EQ(withExtension(c.path, c.extension), c.result) << c.path;
}

TEST(FileNames, TheFileNamePartFollowsTheLastSeparatorOrADriveLetter) {
    struct Case {
        // "C:x.bmp" splits after the drive letter, and a path that ends in a separator has an
        // empty name.
        std::string path, name;
    } cases[] = {
        {"/d/e/name.odx", "name.odx"},
        {"C:\\d\\x.bmp", "x.bmp"},
        {"C:x.bmp", "x.bmp"},
        {"/d/", ""},
        {"plain", "plain"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fileNamePart(c.path), c.name) << c.path;
}

TEST(FileNames, ANameIsIllegalWhenEmptyAfterTrimmingOrHoldingAForbiddenCharacter) {
    struct Case {
        std::string path;
        // "   .odx" is legal because trimming still leaves ".odx". The colon in "/d:x/" is legal
        // because only the name part is checked. A tab counts as forbidden.
        bool illegal;
    } cases[] = {
        {"/d/ok.odx", false},   {"/d/a:b.odx", true}, {"/d/   .odx", false}, {"/d/", true},
        {"/d/   ", true},       {"/d/a?b", true},     {"/d/a*b", true},      {"/d/a\"b", true},
        {"/d/a<b", true},       {"/d/a>b", true},     {"/d/a|b", true},      {"/d/a\tb", true},
        {"/d:x/ok.odx", false}, {"", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fileNameIsIllegal(c.path), c.illegal) << testing::PrintToString(c.path);
}

namespace {
RecentList listOf(std::initializer_list<std::string> names) {
    RecentList list;
    // Names fill the front of the list, and the remaining slots stay empty strings.
    std::copy(names.begin(), names.end(), list.begin());
    return list;
}
} // namespace

TEST(FileNames, RecentNamesMoveToTheTopAndTheOldestDropsOut) {
    struct Case {
        const char *what;
        RecentList before;
        std::string name;
        // An existing name moves to the top without being duplicated, and an eleventh name drops
        // the last one. An empty name only closes the gaps, keeping the order, so on a full list
        // it changes nothing.
        RecentList after;
    } cases[] = {
        {"new name on an empty list", listOf({}), "a", listOf({"a"})},
        {"new name pushes the others down", listOf({"b", "c"}), "a", listOf({"a", "b", "c"})},
        {"name already at the top stays once", listOf({"a", "b"}), "a", listOf({"a", "b"})},
        {"entry moved to the top shifts those above it down", listOf({"a", "b", "c", "d", "e"}), "d",
         listOf({"d", "a", "b", "c", "e"})},
        {"last entry moved to the top", listOf({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}), "9",
         listOf({"9", "0", "1", "2", "3", "4", "5", "6", "7", "8"})},
        {"eleventh name drops the oldest", listOf({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}), "new",
         listOf({"new", "0", "1", "2", "3", "4", "5", "6", "7", "8"})},
        {"empty name closes the gaps in order", listOf({"", "a", "", "", "b", "c", "", "", "", "d"}), "",
         listOf({"a", "b", "c", "d"})},
        {"empty name on a full list changes nothing",
         listOf({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}), "",
         listOf({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"})},
    };
    for (Case &c : cases) {
        // The list is changed in place, so before is what gets compared with after.
        addRecentName(c.before, c.name);
        EXPECT_EQ(c.before, c.after) << c.what;
    }
}

TEST(FileNames, RepeatedAddsKeepEveryNameOnce) {
    RecentList list;
    // Trace: a; b a; a b; c a b; b c a; a b c.
    for (const char *name : {"a", "b", "a", "c", "b", "a"})
        addRecentName(list, name);
    EXPECT_EQ(list, listOf({"a", "b", "c"}));
}
