// Splitting, number reading and writing of the tagged lines of settings and data files.
#include "io/SettingsLine.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// "<width>900" splits into key "<width>" and value "900"; a line without '>' becomes all key, with
// a closing '>' added.
SettingLine splitSettingLine(const std::string &line) {
    const size_t close = line.find('>');
    SettingLine result;
    if (close == std::string::npos) {
        result.key = line + '>';
    } else {
        result.key = line.substr(0, close + 1);
        result.value = line.substr(close + 1);
    }
    // An underscore right after any '<' is dropped, so "<_version>" is looked up as "<version>".
    for (size_t at = result.key.find("<_"); at != std::string::npos; at = result.key.find("<_", at + 1))
        result.key.erase(at + 1, 1);
    return result;
}

namespace {
// strtol on the text from `start`, clamped to the int range; `end` is where the digits stopped.
int parseInt(const char *start, const char **end) {
    char *stop = nullptr;
    errno = 0;
    // strtoll skips leading white space and stops at the first non-digit: "12px" reads 12, "abc"
    // reads 0 with `end` left at the start, and "3000000000" is clamped to INT_MAX.
    const long long value = std::strtoll(start, &stop, 10);
    *end = stop;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}
} // namespace

int readSettingInt(const std::string &value) {
    const char *end = nullptr;
    return parseInt(value.c_str(), &end);
}

double readSettingDouble(const std::string &value) {
    return std::strtod(value.c_str(), nullptr);
}

// Only a value reading as exactly 1 is true: "1" and " 1" are true, while "2" and "yes" are false.
bool readSettingFlag(const std::string &value) {
    return readSettingInt(value) == 1;
}

int scanSettingNumbers(const std::string &value, const char *pattern, std::vector<double> &numbers) {
    numbers.clear();
    const char *at = value.c_str();
    for (const char *kind = pattern; *kind; kind++) {
        const char *end = nullptr;
        double number = 0;
        if (*kind == 'i') {
            number = parseInt(at, &end);
        } else {
            char *stop = nullptr;
            number = std::strtod(at, &stop);
            end = stop;
        }
        // Reading stops at the first pattern letter that finds no number, so the count tells how
        // many leading numbers were read: "id" on "3 2.5" gives {3, 2.5} and 2, while "id" on "x
        // 2" gives 0.
        if (end == at)
            break;
        numbers.push_back(number);
        at = end;
    }
    return static_cast<int>(numbers.size());
}

std::vector<std::string> settingFields(const std::string &value) {
    std::vector<std::string> fields;
    size_t start = 0;
    // Runs of spaces yield no empty fields ("a  b" gives "a" and "b"); tabs are not separators.
    while (start <= value.size()) {
        size_t space = value.find(' ', start);
        if (space == std::string::npos)
            space = value.size();
        if (space > start)
            fields.push_back(value.substr(start, space - start));
        start = space + 1;
    }
    return fields;
}

void SettingsWriter::line(const char *key, const std::string &value) {
    out += '<';
    out += key;
    out += '>';
    out += value;
    out += '\n';
}

void SettingsWriter::text(const char *key, const std::string &value) {
    line(key, value);
}

void SettingsWriter::integer(const char *key, int value) {
    line(key, std::to_string(value));
}

void SettingsWriter::flag(const char *key, bool value) {
    line(key, value ? "1" : "0");
}

void SettingsWriter::indexedDouble(const char *key, int index, double value) {
    char buffer[64];
    // "%le" writes exponent form: index 2 and value 1.5 give "2 1.500000e+00".
    std::snprintf(buffer, sizeof buffer, "%d %le", index, value);
    line(key, buffer);
}

void SettingsWriter::indexedFields(const char *key, int index, const std::vector<std::string> &fields) {
    std::string value = std::to_string(index);
    for (const std::string &field : fields) {
        value += ' ';
        value += field;
    }
    line(key, value);
}
