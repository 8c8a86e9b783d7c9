// The text-file reader: whole-file reading with a size limit and the toolkit's UTF-16/UTF-32 codecs.
#include "io/TextFile.h"

#include "io/TextLines.h"
#include "ui/ToolkitString.h"

#include <fx.h>

#include <FXUTF16Codec.h>
#include <FXUTF32Codec.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads a regular file of 1..maxTextFileBytes bytes; opened without blocking so a named pipe cannot hang us.
bool readWholeFile(const std::string &path, std::string &bytes) {
    // O_CLOEXEC keeps the descriptor out of any child process the program starts.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    // The type and size are checked on the open descriptor, so they belong to the file that is
    // actually read.
    bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
              uint64_t(info.st_size) <= maxTextFileBytes;
    if (ok) {
        bytes.resize(size_t(info.st_size));
        size_t got = 0;
        // read may return fewer bytes than asked, so the loop continues until the size is reached.
        // An interrupted call is retried, and end of file or an error stops the loop. The text is
        // then cut to the bytes got, so a file that shrank after fstat gives a shorter text.
        while (got < bytes.size()) {
            ssize_t n = read(fd, &bytes[got], bytes.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += size_t(n);
        }
        bytes.resize(got);
        ok = got > 0;
    }
    close(fd);
    return ok;
}

} // namespace

std::string decodeTextFile(const char *bytes, size_t size) {
    // No more than four bytes are examined, which is enough for the longest byte-order mark;
    // shorter inputs pass only what they have.
    const std::string head(bytes, std::min<size_t>(size, 4));
    const TextEncoding encoding = detectTextEncoding(head);
    const size_t mark = byteOrderMarkLength(encoding);
    std::string text;
    switch (encoding) {
    case TextEncoding::Plain:
    case TextEncoding::Utf8WithMark:
        text.assign(bytes, size);
        break;
    case TextEncoding::Utf16LE:
        // Only the bytes after the mark are converted, so the mark does not appear in the result.
        text = unicodeToUtf8(FX::FXUTF16LECodec(), bytes + mark, size - mark, mark);
        break;
    case TextEncoding::Utf16BE:
        text = unicodeToUtf8(FX::FXUTF16BECodec(), bytes + mark, size - mark, mark);
        break;
    case TextEncoding::Utf32LE:
        text = unicodeToUtf8(FX::FXUTF32LECodec(), bytes + mark, size - mark, mark);
        break;
    case TextEncoding::Utf32BE:
        text = unicodeToUtf8(FX::FXUTF32BECodec(), bytes + mark, size - mark, mark);
        break;
    }
    // This runs after decoding, so line ends from UTF-16 and UTF-32 files are reduced the same way
    // as those from byte files.
    dropCarriageReturnsBeforeLineFeeds(text);
    return text;
}

bool readTextFile(const std::string &path, std::string &text) {
    text.clear();
    std::string bytes;
    if (path.empty() || !readWholeFile(path, bytes))
        return false;
    text = decodeTextFile(bytes.data(), bytes.size());
    // A conversion that produces nothing counts as a failed read.
    return !text.empty();
}

bool readTextLines(const std::string &path, std::vector<std::string> &lines) {
    lines.clear();
    std::string text;
    if (!readTextFile(path, text))
        return false;
    lines = splitTextLines(text);
    return true;
}
