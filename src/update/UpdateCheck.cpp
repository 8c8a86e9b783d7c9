// The version query: connect, send the GET in its four parts, read the reply until the server closes.
#include "update/UpdateCheck.h"

#include "platform/TcpSocket.h"
#include "update/VersionReply.h"

namespace {
UpdateQuery exchange(const std::string &host, const std::string &path, double ownVersion, int port,
                     std::chrono::milliseconds timeLimit) {
    using namespace UpdateResult;
    TcpSocket socket(timeLimit);
    if (!socket.create())
        return {SocketFailed, 0};
    if (!socket.resolve(host))
        return {ResolveFailed, 0};
    if (!socket.connect(port))
        return {ConnectFailed, 0};
    // Each line is sent on its own. The body is read as it comes, so only an uncompressed one is accepted.
    const std::string request[] = {
        "GET " + path + " HTTP/1.0\r\n",
        "Accept-Language: en-us\r\n",
        "Accept-Encoding: identity\r\n",
        "Host: " + host + (port == 80 ? "" : ":" + std::to_string(port)) + "\r\n\r\n",
    };
    for (const std::string &part : request)
        if (!socket.send(part))
            return {ConnectFailed, 0};

    VersionReplyReader reply;
    char buffer[4096];
    int count = 0;
    while (reply.usable() && (count = socket.receive(buffer, sizeof buffer)) > 0)
        reply.take(buffer, static_cast<size_t>(count));
    // Only a reply the server ended by closing is complete; an error or the deadline leaves it unread.
    std::optional<double> version = count == 0 ? reply.version() : std::nullopt;
    if (!version)
        return {ReadFailed, 0};
    return {*version - ownVersion > 0.009 ? NewerVersion : CurrentVersion, *version};
}
} // namespace

UpdateQuery queryServerVersion(const std::string &host, const std::string &path, double ownVersion,
                               int port) {
    return queryServerVersion(host, path, ownVersion, port, updateTimeLimit);
}

UpdateQuery queryServerVersion(const std::string &host, const std::string &path, double ownVersion, int port,
                               std::chrono::milliseconds timeLimit) {
    try {
        return exchange(host, path, ownVersion, port, timeLimit);
    } catch (...) {
        return {UpdateResult::UnknownError, 0};
    }
}
