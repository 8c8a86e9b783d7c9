// The version query to the maker's web server: an HTTP/1.0 GET whose reply body is the newest version number.
#pragma once
#include <chrono>
#include <string>

// The result codes of a query.
namespace UpdateResult {
enum : int {
    SocketFailed = 0,   // creating the socket failed
    ResolveFailed = 1,  // the host name has no IPv4 address
    ConnectFailed = 2,  // connecting, or sending the request, failed
    ReadFailed = 3,     // no usable reply (not 200, cut off, too long, too slow, no version number)
    NewerVersion = 4,   // the server's version is newer
    CurrentVersion = 5, // the server's version is not newer
    UnknownError = 6,   // anything else that went wrong
};
} // namespace UpdateResult

struct UpdateQuery {
    int code;
    double serverVersion; // 0 unless the reply was usable
};

// The path of the version file on the server.
inline constexpr const char *versionFilePath = "/version_odx.txt";
// The time the whole exchange may take, from creating the socket to the end of the reply.
inline constexpr std::chrono::milliseconds updateTimeLimit{10000};

// Asks the server for the newest version and compares it with ownVersion: newer when it is more than 0.009
// above.
UpdateQuery queryServerVersion(const std::string &host, const std::string &path, double ownVersion,
                               int port = 80);
// The same with another limit for the whole exchange.
UpdateQuery queryServerVersion(const std::string &host, const std::string &path, double ownVersion, int port,
                               std::chrono::milliseconds timeLimit);
