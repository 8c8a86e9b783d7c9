// libFuzzer target of the text-file reader with the toolkit's codecs.
// Any bytes are a whole file, decoded from a copy that ends right before an unreadable page, so that a read
// past the end faults even inside the toolkit. A plain or UTF-8 file reads as its own bytes, and a UTF-16 or
// UTF-32 file whose whole code units are all ASCII as those characters, each without the carriage returns
// directly before line feeds; the lines split from the text hold no line ends.
#include "FuzzCheck.h"
#include "io/TextFile.h"
#include "io/TextLines.h"
#include "support/GuardedBytes.h"

#include <cstddef>
#include <cstdint>

namespace {

// The characters of the whole code units after the mark when every one is ASCII; false otherwise.
bool asciiUnits(const std::string &bytes, TextEncoding encoding, std::string &characters) {
    const size_t unit = byteOrderMarkLength(encoding);
    const bool bigEndian = encoding == TextEncoding::Utf16BE || encoding == TextEncoding::Utf32BE;
    for (size_t at = unit; at + unit <= bytes.size(); at += unit) {
        uint32_t value = 0;
        for (size_t k = 0; k < unit; k++)
            value |= uint32_t(uint8_t(bytes[at + k])) << (8 * (bigEndian ? unit - 1 - k : k));
        if (value >= 0x80)
            return false;
        characters += char(value);
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const GuardedBytes guarded(data, size);
    const std::string text = decodeTextFile(guarded.data(), size);

    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const TextEncoding encoding = detectTextEncoding(bytes);
    const bool utf8 = encoding == TextEncoding::Plain || encoding == TextEncoding::Utf8WithMark;
    std::string expected = utf8 ? bytes : std::string();
    if (utf8 || asciiUnits(bytes, encoding, expected)) {
        dropCarriageReturnsBeforeLineFeeds(expected);
        check(text == expected);
    }

    for (const std::string &line : splitTextLines(text))
        check(line.find_first_of("\r\n") == std::string::npos);
    return 0;
}
