// The reply is read byte by byte through its header and collected as a whole in its body; both are bounded,
// so that a broken or hostile server costs neither unbounded memory nor unbounded time.
#include "update/VersionReply.h"

#include <clocale>
#include <cmath>
#include <cstdlib>

namespace {
// "HTTP/<version> 200" followed by the end of the line or a space and the reason.
bool statusIsOk(const std::string &line) {
    if (line.compare(0, 5, "HTTP/") != 0)
        return false;
    size_t space = line.find(' ');
    if (space == std::string::npos || line.compare(space + 1, 3, "200") != 0)
        return false;
    return line.size() == space + 4 || line[space + 4] == ' ';
}
} // namespace

std::optional<double> leadingVersionNumber(const std::string &text) {
    // strtod in the C locale, so that the period is the decimal separator whatever the program's locale.
    static locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t(0));
    const char *begin = text.c_str();
    char *stop = nullptr;
    double number = cLocale ? strtod_l(begin, &stop, cLocale) : std::strtod(begin, &stop);
    if (stop == begin || !std::isfinite(number))
        return std::nullopt;
    return number;
}

void VersionReplyReader::take(const char *bytes, size_t count) {
    for (size_t i = 0; i < count && phase != Phase::Failed; i++) {
        if (phase == Phase::Body) {
            if (count - i > bodyLimit - body.size())
                phase = Phase::Failed;
            else
                body.append(bytes + i, count - i);
            return;
        }
        takeHeaderByte(bytes[i]);
    }
}

void VersionReplyReader::takeHeaderByte(char byte) {
    if (++headerBytes > headerLimit) {
        phase = Phase::Failed;
        return;
    }
    if (byte == '\r')
        return; // carriage returns do not count as characters of a line
    if (byte != '\n') {
        if (phase == Phase::StatusLine)
            statusLine += byte;
        lineHasText = true;
        return;
    }
    if (phase == Phase::StatusLine)
        phase = statusIsOk(statusLine) ? Phase::Header : Phase::Failed;
    else if (!lineHasText)
        phase = Phase::Body; // the empty line that ends the header
    lineHasText = false;
}

std::optional<double> VersionReplyReader::version() const {
    if (phase != Phase::Body)
        return std::nullopt;
    return leadingVersionNumber(body);
}
