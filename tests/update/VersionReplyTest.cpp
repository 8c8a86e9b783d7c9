// The reply reader: which replies give a version, fed whole and in pieces of every size that matters.
#include "update/VersionReply.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Feeds the reply to a fresh reader in slices of at most piece bytes, the last one shorter; 10
// bytes in pieces of 4 go as 4, 4 and 2. An empty reply makes no take call at all.
std::optional<double> readInPieces(const std::string &reply, size_t piece) {
    VersionReplyReader reader;
    for (size_t at = 0; at < reply.size(); at += piece)
        reader.take(reply.data() + at, std::min(piece, reply.size() - at));
    return reader.version();
}

const std::string ok = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n";
} // namespace

TEST(VersionReply, ReadsTheVersionOnlyFromAComplete200Reply) {
    // The limit cases are built around this: the 17-byte status line, headerRoom - 20 filler bytes
    // and the 3-byte "\r\n\n" add up to exactly headerRoom, which still reads. One more filler
    // byte fails. The body cases are likewise bodyLimit and bodyLimit + 1 bytes long.
    const size_t headerRoom = VersionReplyReader::headerLimit;
    // A single header line longer than the whole header allowance, so the reply fails even though
    // the header ends right after it.
    const std::string bigLine = "X-Filler: " + std::string(headerRoom, 'a') + "\r\n";
    struct Case {
        const char *what;
        std::string reply;
        std::optional<double> version;
    } cases[] = {
        {"plain", ok + "2.90", 2.90},
        {"body with a line end and text after the number", ok + "2.82\r\nrelease notes", 2.82},
        {"white space before the number", ok + " \t\r\n3.05", 3.05},
        {"HTTP/1.1 and no reason phrase", "HTTP/1.1 200\r\n\r\n2.5", 2.5},
        {"line feeds without carriage returns", "HTTP/1.0 200 OK\nServer: x\n\n2.9", 2.9},
        {"a line of carriage returns only ends the header", "HTTP/1.0 200 OK\r\n\r\r\n7", 7.0},
        {"no header lines after the status", "HTTP/1.0 200 OK\r\n\r\n1", 1.0},
        {"404", "HTTP/1.0 404 Not Found\r\n\r\n2.90", std::nullopt},
        {"200 only in a later header line", "HTTP/1.0 404 Not Found\r\nX-Note: 200 \r\n\r\n2.90",
         std::nullopt},
        {"status code 2000", "HTTP/1.0 2000 OK\r\n\r\n2.90", std::nullopt},
        {"not HTTP", "ICY 200 OK\r\n\r\n2.90", std::nullopt},
        {"empty status line", "\r\n\r\n2.90", std::nullopt},
        {"header never ends", ok.substr(0, ok.size() - 2), std::nullopt},
        {"cut in the middle of a header line", "HTTP/1.0 200 OK\r\nContent-Ty", std::nullopt},
        {"nothing at all", "", std::nullopt},
        {"empty body", ok, std::nullopt},
        {"body without a number", ok + "<html>Welcome</html>", std::nullopt},
        {"infinite", ok + "inf", std::nullopt},
        {"not a number", ok + "nan", std::nullopt},
        {"too large for a double", ok + "1e999", std::nullopt},
        {"leading sign", ok + "-1.5", -1.5},
        {"header at its limit",
         "HTTP/1.0 200 OK\r\n" + std::string(headerRoom - 17 - 3, 'h') + "\r\n\n" + "2.9", 2.9},
        {"header one byte over its limit",
         "HTTP/1.0 200 OK\r\n" + std::string(headerRoom - 17 - 2, 'h') + "\r\n\n" + "2.9", std::nullopt},
        {"a 1 MB header", "HTTP/1.0 200 OK\r\n" + std::string(1 << 20, 'h') + "\r\n\r\n2.9", std::nullopt},
        {"body at its limit", ok + "2.9" + std::string(VersionReplyReader::bodyLimit - 3, ' '), 2.9},
        {"body one byte over its limit", ok + "2.9" + std::string(VersionReplyReader::bodyLimit - 2, ' '),
         std::nullopt},
        {"one header line longer than the limit", "HTTP/1.0 200 OK\r\n" + bigLine + "\r\n2.9", std::nullopt},
    };
    for (const Case &c : cases)
        for (size_t piece : {c.reply.size() + 1, size_t(1), size_t(2), size_t(7), size_t(4096)}) {
            std::optional<double> got = readInPieces(c.reply, piece);
            EXPECT_EQ(got, c.version) << c.what << ", in pieces of " << piece;
        }
}

TEST(VersionReply, FailsAsSoonAsTheStatusIsKnownToBeWrong) {
    VersionReplyReader reader;
    std::string status = "HTTP/1.0 500 Internal Server Error\r\n";
    // Everything but the final line feed: the status line is not complete yet, so the reader
    // cannot judge it and stays usable.
    reader.take(status.data(), status.size() - 1);
    EXPECT_TRUE(reader.usable());
    // The line end completes the status line, and its 500 makes the reader unusable before any
    // header or body arrives.
    reader.take("\n", 1);
    EXPECT_FALSE(reader.usable());
}

// "2,90" stops at the comma and gives 2, because only a point separates decimals. Text before the
// number, as in "v2.90", gives nothing, and so does an infinite value.
TEST(VersionReply, LeadingVersionNumberIgnoresTheLocaleAndTrailingText) {
    struct Case {
        const char *text;
        std::optional<double> number;
    } cases[] = {
        {"2.81", 2.81}, {"  2.819xyz", 2.819}, {"\n.5", 0.5},           {"+1e2", 100.0},
        {"2,90", 2.0},  {"", std::nullopt},    {"v2.90", std::nullopt}, {"-inf", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(leadingVersionNumber(c.text), c.number) << c.text;
}
