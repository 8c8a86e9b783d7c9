// The version query against small servers on 127.0.0.1: version comparison, the request, broken and silent
// servers, refused and unreachable connections.
#include "update/UpdateCheck.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {
using namespace std::chrono;
using namespace std::chrono_literals;

// A socket bound to 127.0.0.1 on a free port; listening with the backlog when it is not negative.
int boundSocket(int backlog) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        (backlog >= 0 && listen(fd, backlog) != 0))
        ADD_FAILURE() << "cannot set up a local socket";
    return fd;
}

int portOf(int fd) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    return ntohs(address.sin_port);
}

// A one-connection HTTP server in a thread: it reads the request up to its empty line, sends the reply and
// closes, or holds the connection without a word. Every wait is bounded, so it stops by itself after a few
// seconds whatever the client does; destroying it stops it at once.
class LocalServer {
  public:
    enum class Ending { Close, StaySilent };

    explicit LocalServer(std::string reply, Ending ending = Ending::Close)
        : listener(boundSocket(1)), reply(std::move(reply)), ending(ending), worker([this] { serve(); }) {}

    ~LocalServer() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        worker.join();
        close(listener);
    }

    int port() const { return portOf(listener); }

    std::string request() {
        std::lock_guard<std::mutex> lock(mutex);
        return received;
    }

  private:
    // Waits up to 5 s for the events, in short slices so that a stop is seen soon.
    bool ready(int fd, short events) {
        for (int slice = 0; slice < 100; slice++) {
            pollfd entry{fd, events, 0};
            if (poll(&entry, 1, 50) > 0)
                return true;
            std::lock_guard<std::mutex> lock(mutex);
            if (stopping)
                return false;
        }
        return false;
    }

    void serve() {
        if (!ready(listener, POLLIN))
            return;
        int connection = accept(listener, nullptr, nullptr);
        if (connection < 0)
            return;
        timeval sendLimit{5, 0};
        setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &sendLimit, sizeof sendLimit);
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536 &&
               ready(connection, POLLIN)) {
            ssize_t count = recv(connection, buffer, sizeof buffer, 0);
            if (count <= 0)
                break;
            request.append(buffer, static_cast<size_t>(count));
        }
        {
            std::lock_guard<std::mutex> lock(mutex);
            received = request;
        }
        // The client may close early (a header it refuses); the rest of the reply is then dropped.
        for (size_t sent = 0; sent < reply.size();) {
            ssize_t count = send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (count <= 0)
                break;
            sent += static_cast<size_t>(count);
        }
        if (ending == Ending::StaySilent) {
            std::unique_lock<std::mutex> lock(mutex);
            wake.wait_for(lock, 5s, [this] { return stopping; });
        }
        close(connection);
    }

    int listener;
    std::string reply;
    Ending ending;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::string received;
    std::thread worker;
};

const std::string okHeader = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n";
const double ownVersion = 2.81;
} // namespace

TEST(UpdateCheck, ComparesTheServerVersionWithItsOwn) {
    struct Case {
        std::string body;
        int code;
        double version;
    } cases[] = {
        {"2.90", UpdateResult::NewerVersion, 2.90},
        {"2.82\n", UpdateResult::NewerVersion, 2.82},   // 0.01 above: newer
        {"2.819", UpdateResult::CurrentVersion, 2.819}, // 0.009 above: not newer
        {"2.81", UpdateResult::CurrentVersion, 2.81},
        {"2.5\r\n", UpdateResult::CurrentVersion, 2.5}, // older
        {"  3.1 (beta)", UpdateResult::NewerVersion, 3.1},
    };
    for (const Case &c : cases) {
        LocalServer server(okHeader + c.body);
        UpdateQuery query = queryServerVersion("127.0.0.1", versionFilePath, ownVersion, server.port());
        EXPECT_EQ(query.code, c.code) << c.body;
        EXPECT_DOUBLE_EQ(query.serverVersion, c.version) << c.body;
    }
}

TEST(UpdateCheck, SendsAnHttp10GetOfTheVersionFile) {
    LocalServer server(okHeader + "2.90");
    queryServerVersion("localhost", versionFilePath, ownVersion, server.port());
    EXPECT_EQ(server.request(), "GET /version_odx.txt HTTP/1.0\r\n"
                                "Accept-Language: en-us\r\n"
                                "Accept-Encoding: identity\r\n"
                                "Host: localhost:" +
                                    std::to_string(server.port()) + "\r\n\r\n");
}

// Every reply that cannot be used is a read error, and none keeps the caller longer than the time limit.
TEST(UpdateCheck, BrokenSilentAndEndlessRepliesAreReadErrors) {
    struct Case {
        const char *what;
        std::string reply;
        LocalServer::Ending ending;
        milliseconds limit;
    } cases[] = {
        {"404", "HTTP/1.0 404 Not Found\r\n\r\n2.90", LocalServer::Ending::Close, 5s},
        {"body without a number", okHeader + "<html>captive portal</html>", LocalServer::Ending::Close, 5s},
        {"empty body", okHeader, LocalServer::Ending::Close, 5s},
        {"closed in the middle of a header line", "HTTP/1.0 200 OK\r\nContent-Ty", LocalServer::Ending::Close,
         5s},
        {"1 MB header", "HTTP/1.0 200 OK\r\nX-Filler: " + std::string(1 << 20, 'a') + "\r\n\r\n2.90",
         LocalServer::Ending::Close, 5s},
        {"silent server", "", LocalServer::Ending::StaySilent, 300ms},
        {"silent after the status line", "HTTP/1.0 200 OK\r\n", LocalServer::Ending::StaySilent, 300ms},
        {"body that never ends", okHeader + "2.90", LocalServer::Ending::StaySilent, 300ms},
    };
    for (const Case &c : cases) {
        LocalServer server(c.reply, c.ending);
        auto start = steady_clock::now();
        UpdateQuery query =
            queryServerVersion("127.0.0.1", versionFilePath, ownVersion, server.port(), c.limit);
        auto took = steady_clock::now() - start;
        EXPECT_EQ(query.code, UpdateResult::ReadFailed) << c.what;
        EXPECT_EQ(query.serverVersion, 0) << c.what;
        // Closed replies end when the server closes (or the header limit is hit), not at the deadline.
        EXPECT_LT(took, c.ending == LocalServer::Ending::Close ? 2s : c.limit + 1s) << c.what;
        if (c.ending == LocalServer::Ending::StaySilent) {
            EXPECT_GE(took, c.limit - 10ms) << c.what;
        }
    }
}

TEST(UpdateCheck, ConnectionFailures) {
    // Nothing listens on a port that is bound but not listening: refused at once.
    int unlistened = boundSocket(-1);
    EXPECT_EQ(queryServerVersion("127.0.0.1", versionFilePath, ownVersion, portOf(unlistened)).code,
              UpdateResult::ConnectFailed);
    close(unlistened);

    EXPECT_EQ(queryServerVersion("no-such-host.invalid", versionFilePath, ownVersion).code,
              UpdateResult::ResolveFailed);
    EXPECT_EQ(queryServerVersion("127.0.0.1", versionFilePath, ownVersion, 0).code,
              UpdateResult::ConnectFailed);

    // A listener whose queue is full drops further connection requests, so connecting waits for the deadline.
    int full = boundSocket(0);
    int queued = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(portOf(full)));
    connect(queued, reinterpret_cast<sockaddr *>(&address), sizeof address);
    std::this_thread::sleep_for(50ms);
    auto start = steady_clock::now();
    EXPECT_EQ(queryServerVersion("127.0.0.1", versionFilePath, ownVersion, portOf(full), 300ms).code,
              UpdateResult::ConnectFailed);
    EXPECT_LT(steady_clock::now() - start, 1300ms);
    close(queued);
    close(full);
}

TEST(UpdateCheck, NoSocketLeftIsCode0) {
    // With the file limit at the lowest free descriptor, no new socket can be made.
    int lowestFree = open("/dev/null", O_RDONLY);
    close(lowestFree);
    rlimit saved{};
    getrlimit(RLIMIT_NOFILE, &saved);
    rlimit lowered = saved;
    lowered.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    UpdateQuery query = queryServerVersion("127.0.0.1", versionFilePath, ownVersion, 80);
    setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_EQ(query.code, UpdateResult::SocketFailed);
}
