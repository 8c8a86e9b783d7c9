// libFuzzer target: any bytes as the web server's reply to the version request, read whole and in pieces.
#include "update/VersionReply.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
void check(bool holds) {
    if (!holds)
        std::abort();
}
} // namespace

// The first byte sets the size of the pieces the reply arrives in; the rest is the reply. However the bytes
// arrive, the reader comes to the same end, and a version it gives is a finite number.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    const size_t piece = 1 + data[0] % 32;
    const char *reply = reinterpret_cast<const char *>(data + 1);
    const size_t length = size - 1;

    VersionReplyReader whole, pieces;
    whole.take(reply, length);
    for (size_t at = 0; at < length; at += piece)
        pieces.take(reply + at, std::min(piece, length - at));

    check(whole.usable() == pieces.usable());
    check(whole.version() == pieces.version());
    if (const std::optional<double> version = whole.version())
        check(whole.usable() && std::isfinite(*version));
    return 0;
}
