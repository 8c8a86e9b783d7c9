// libFuzzer target of the number texts of table cells and typed fields.
// Any text reads as strtod reads its leading number (but for the hexadecimal, infinity and nan forms the
// program does not take); a text the strict test accepts is read whole by strtod, and as an integer agrees
// with the number; the typing filter agrees with itself across its settings and accepts complete numbers only
// when the strict test does.
#include "FuzzCheck.h"
#include "tables/NumberText.h"

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool isSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Whether the leading number is one that strtod reads but the program does not: 0x..., inf..., nan...
bool strtodOnlyForm(const std::string &text) {
    size_t i = 0;
    while (i < text.size() && isSpace(text[i]))
        i++;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        i++;
    if (i >= text.size())
        return false;
    const char c = lower(text[i]);
    return c == 'i' || c == 'n' || (c == '0' && i + 1 < text.size() && lower(text[i + 1]) == 'x');
}

void checkTextHelpers(const std::string &text) {
    const std::string periods = commasToPeriods(text);
    check(periods.size() == text.size() && periods.find(',') == std::string::npos);
    const std::string trimmed = trimWhiteSpace(text);
    check(trimmed.empty() || (!isSpace(trimmed.front()) && !isSpace(trimmed.back())));
    check(text.find(trimmed) != std::string::npos && isBlankText(text) == trimmed.empty());
}

void checkNumbers(const std::string &text) {
    const double number = parseNumber(text);
    if (!strtodOnlyForm(text)) {
        const double expected = std::strtod(commasToPeriods(text).c_str(), nullptr);
        check(number == expected || (std::isnan(number) && std::isnan(expected)));
    }
    if (!isNumericText(text))
        return;
    const std::string s = commasToPeriods(trimWhiteSpace(text));
    char *end = nullptr;
    check(std::strtod(s.c_str(), &end) == number);
    // "5-3" is the one accepted form that strtod reads only in part: a sign inside a number without exponent.
    const bool hasExponent = s.find_first_of("eE") != std::string::npos;
    check(end == s.c_str() + s.size() || (!hasExponent && s.find_first_of("+-", 1) != std::string::npos));
    size_t digits = 0;
    for (char c : s)
        digits += c >= '0' && c <= '9';
    if (!hasExponent && s.find('.') == std::string::npos && digits <= 15)
        check(double(parseInteger(text)) == number);
}

void checkFieldFilter(const std::string &text) {
    const int unlimited = -1, wide = 1 << 20;
    for (FieldFilter filter : {FieldFilter::None, FieldFilter::Integer, FieldFilter::Real}) {
        const bool withoutSign = fieldTextAccepted(text, filter, false, unlimited);
        const bool withSign = fieldTextAccepted(text, filter, true, unlimited);
        check(!withoutSign || withSign);
        check(filter != FieldFilter::None || withSign);
        check(fieldTextAccepted(text, filter, true, wide) == withSign);
        for (int limit = 0; limit < 8; limit++)
            check(!fieldTextAccepted(text, filter, true, limit) ||
                  fieldTextAccepted(text, filter, true, limit + 1));
    }
    if (fieldTextAccepted(text, FieldFilter::Integer, true, unlimited))
        check(fieldTextAccepted(text, FieldFilter::Real, true, unlimited));
    // A complete number that the Real filter lets through: a digit before any exponent, and no exponent or
    // sign left open at the end.
    const std::string s = trimWhiteSpace(text);
    const size_t exponent = s.find_first_of("eE");
    const bool mantissaDigit = s.substr(0, exponent).find_first_of("0123456789") != std::string::npos;
    const bool complete =
        !s.empty() && (std::isdigit(static_cast<unsigned char>(s.back())) || s.back() == '.');
    if (mantissaDigit && complete && fieldTextAccepted(text, FieldFilter::Real, true, unlimited))
        check(isNumericText(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    checkTextHelpers(text);
    checkNumbers(text);
    checkFieldFilter(text);
    return 0;
}
