// File-name rules of the file commands: the extension inside a dialog pattern, the forced extension, the
// illegal-character check and the two recent-file lists.
#pragma once
#include <array>
#include <string>

// The extension inside a pattern such as "Bitmap (*.bmp)", or empty when the pattern does not name exactly
// one plain extension (letters, digits and '_').
std::string patternExtension(const std::string &pattern);

// The path with its extension (after the last '.' of the file-name part) replaced by `extension`.
std::string withExtension(const std::string &path, const std::string &extension);

// The file-name part: after the last '/' or '\\' and after a drive letter and colon.
std::string fileNamePart(const std::string &path);

// The characters a saved file name may not contain, in the order the message lists them.
extern const char illegalFileNameCharacters[];

// True when the trimmed file-name part is empty or holds one of the illegal characters.
bool fileNameIsIllegal(const std::string &path);

constexpr int recentFileCount = 10;
using RecentList = std::array<std::string, recentFileCount>;

// A name moves (or is inserted) to the top, an eleventh name drops the oldest; an empty name compacts the
// list.
void addRecentName(RecentList &list, const std::string &name);
