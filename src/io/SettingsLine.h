// The tagged-line format of the settings and data files: "<key>value" lines, their number fields, and
// writing.
#pragma once
#include <string>
#include <vector>

struct SettingLine {
    std::string key;   // up to and including the first '>' (a '>' appended when the line has none)
    std::string value; // everything after the first '>', untrimmed
};

// Values longer than this are not taken: no setting needs more, and the display cannot show megabyte texts.
constexpr size_t maxSettingValueLength = 4096;

// Splits one line; every "<_" in the key reads as "<", so a key written with a leading underscore is the
// plain key.
SettingLine splitSettingLine(const std::string &line);

// An integer with strtol semantics (leading white space, optional sign, digits up to the first other
// character, no digits gives 0), clamped to the int range.
int readSettingInt(const std::string &value);
// A double with strtod semantics: the leading number that parses, 0 when none.
double readSettingDouble(const std::string &value);
// Only the integer 1 means true.
bool readSettingFlag(const std::string &value);

// Reads numbers from the start of the value as scanf would with one conversion per letter of `pattern`
// ('i' an int, 'd' a double, separated by white space), stopping at the first that fails. The values go to
// `numbers` (ints as doubles, clamped to the int range); the result is how many were read.
int scanSettingNumbers(const std::string &value, const char *pattern, std::vector<double> &numbers);

// The value's space-separated fields, empty fields skipped.
std::vector<std::string> settingFields(const std::string &value);

// Collects the lines of a settings or data file, each ended by one line feed.
class SettingsWriter {
  public:
    void text(const char *key, const std::string &value);
    void integer(const char *key, int value);
    void flag(const char *key, bool value);
    // "%d %le": an index and a double with six decimals and an exponent.
    void indexedDouble(const char *key, int index, double value);
    // "%d %s..." : an index followed by the fields, each after one space.
    void indexedFields(const char *key, int index, const std::vector<std::string> &fields);
    const std::string &contents() const { return out; }

  private:
    void line(const char *key, const std::string &value);
    std::string out;
};
