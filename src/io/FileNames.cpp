// File-name rules: pattern extensions, forced extensions, illegal characters and recent-file lists.
#include "io/FileNames.h"

#include <algorithm>
#include <cctype>

#include "tables/NumberText.h"

namespace {
// Counts non-overlapping matches, resuming past each one: "aaaa" holds "aa" twice.
size_t countOf(const std::string &text, const std::string &part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        count++;
    return count;
}
} // namespace

std::string patternExtension(const std::string &pattern) {
    // The pattern needs exactly one "(*.", one ')' and one '.', at most one '*', and '(' before
    // ')': "Bitmap (*.bmp)" passes, while "Images (*.bmp;*.png)" fails on its two dots.
    if (countOf(pattern, "(*.") != 1 || countOf(pattern, ")") != 1 || countOf(pattern, ".") != 1 ||
        countOf(pattern, "*") > 1 || pattern.find('(') > pattern.find(')'))
        return std::string();
    const size_t dot = pattern.find('.');
    const size_t close = pattern.find(')');
    if (close < dot)
        return std::string();
    const std::string extension = pattern.substr(dot + 1, close - dot - 1);
    // In "Bitmap (*.bmp)" the dot is at 9 and ')' at 13, giving "bmp"; any character other than an
    // ASCII letter, digit or '_' gives the empty result.
    const bool plain = std::all_of(extension.begin(), extension.end(),
                                   [](unsigned char c) { return (c < 0x80 && std::isalnum(c)) || c == '_'; });
    return plain ? extension : std::string();
}

namespace {
size_t fileNameStart(const std::string &path) {
    const size_t slash = path.find_last_of("/\\");
    size_t start = slash == std::string::npos ? 0 : slash + 1;
    // A drive prefix counts only when there is no slash: "C:name.txt" starts at 2.
    if (start == 0 && path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])))
        start = 2;
    return start;
}
} // namespace

std::string fileNamePart(const std::string &path) {
    return path.substr(fileNameStart(path));
}

std::string withExtension(const std::string &path, const std::string &extension) {
    const size_t start = fileNameStart(path);
    const size_t dot = path.rfind('.');
    // A dot before the file-name start belongs to a folder and is ignored: "a.b/c" with "txt"
    // gives "a.b/c.txt".
    const std::string stem = dot != std::string::npos && dot >= start ? path.substr(0, dot) : path;
    return stem + "." + extension;
}

const char illegalFileNameCharacters[] = "\\:/*?\"<>|\t";

bool fileNameIsIllegal(const std::string &path) {
    const std::string name = trimWhiteSpace(fileNamePart(path));
    return name.empty() || name.find_first_of(illegalFileNameCharacters) != std::string::npos;
}

void addRecentName(RecentList &list, const std::string &name) {
    if (name.empty()) {
        RecentList compacted;
        // Non-empty names move to the front in their order; the rest of the fresh array stays
        // empty.
        std::copy_if(list.begin(), list.end(), compacted.begin(),
                     [](const std::string &s) { return !s.empty(); });
        list = compacted;
        return;
    }
    auto found = std::find(list.begin(), list.end(), name);
    if (found == list.end())
        found = list.end() - 1;
    // The found name goes to the top and the newer names shift down one; an absent name takes the
    // last slot, so the oldest name is dropped.
    std::rotate(list.begin(), found, found + 1);
    list[0] = name;
}
