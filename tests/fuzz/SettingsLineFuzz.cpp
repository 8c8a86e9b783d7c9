// libFuzzer target: any bytes read as a settings or data file, every line through the tagged-line reader and
// the file-name rules, with the properties each function promises checked on the way.
#include "FuzzCheck.h"
#include "io/FileNames.h"
#include "io/SettingsLine.h"
#include "io/TextLines.h"
#include "tables/NumberText.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

bool isBlank(char c) {
    return c != '\0' && std::strchr(" \t\r\n\v\f", c) != nullptr;
}

bool endsWith(const std::string &text, const std::string &end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void readNumbers(const std::string &value) {
    const int integer = readSettingInt(value);
    check(readSettingFlag(value) == (integer == 1));
    readSettingDouble(value);

    std::vector<double> numbers;
    for (const char *pattern : {"idd", "iddd", "iii", "id", "ii"}) {
        const int count = scanSettingNumbers(value, pattern, numbers);
        check(count >= 0 && size_t(count) == numbers.size() && size_t(count) <= std::strlen(pattern));
        for (int i = 0; i < count; i++)
            if (pattern[i] == 'i')
                check(numbers[i] == std::floor(numbers[i]) && numbers[i] >= INT_MIN && numbers[i] <= INT_MAX);
        // The first int scanned is the one readSettingInt gives.
        check(numbers.empty() ? integer == 0 : numbers[0] == integer);
    }
}

void readFields(const std::string &value) {
    size_t characters = 0;
    for (const std::string &field : settingFields(value)) {
        check(!field.empty() && field.find(' ') == std::string::npos);
        characters += field.size();
    }
    check(characters == value.size() - size_t(std::count(value.begin(), value.end(), ' ')));

    const std::string trimmed = trimWhiteSpace(value);
    check(trimmed.empty() || (!isBlank(trimmed.front()) && !isBlank(trimmed.back())));
    check(value.find(trimmed) != std::string::npos);
}

// A value written and read again keeps its key and text; an index and a double read back as two numbers.
void writeBack(const std::string &value) {
    SettingsWriter writer;
    writer.text("key", value);
    const std::string &line = writer.contents();
    check(!line.empty() && line.back() == '\n');
    const SettingLine reread = splitSettingLine(line.substr(0, line.size() - 1));
    check(reread.key == "<key>" && reread.value == value);

    SettingsWriter indexed;
    indexed.indexedDouble("k", readSettingInt(value), readSettingDouble(value));
    std::vector<double> numbers;
    const std::string &written = indexed.contents();
    const SettingLine numberLine = splitSettingLine(written.substr(0, written.size() - 1));
    check(scanSettingNumbers(numberLine.value, "id", numbers) == 2);
    check(numbers[0] == readSettingInt(value));
}

void readFileName(const std::string &line) {
    const std::string extension = patternExtension(line);
    check(extension.empty() || line.find("(*." + extension + ")") != std::string::npos);
    const std::string path = withExtension(line, "odx");
    check(endsWith(path, ".odx") && path.size() <= line.size() + 4);
    fileNameIsIllegal(line);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::string text(reinterpret_cast<const char *>(data), size);
    // Plain and marked UTF-8 files are read as they are; the others lose their mark (the toolkit converts
    // them).
    const TextEncoding encoding = detectTextEncoding(text);
    if (encoding != TextEncoding::Plain && encoding != TextEncoding::Utf8WithMark)
        text.erase(0, byteOrderMarkLength(encoding));
    dropCarriageReturnsBeforeLineFeeds(text);
    for (const std::string &line : splitTextLines(text)) {
        check(line.find_first_of("\r\n") == std::string::npos);
        const SettingLine split = splitSettingLine(line);
        check(!split.key.empty() && split.key.find('>') == split.key.size() - 1);
        check(split.key.size() + split.value.size() <= line.size() + 1);
        if (line.find('>') != std::string::npos)
            check(split.value == line.substr(line.find('>') + 1));
        readNumbers(split.value);
        readFields(split.value);
        writeBack(split.value);
        readFileName(line);
    }
    return 0;
}
