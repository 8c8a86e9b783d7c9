// POSIX sockets in non-blocking mode; every wait is a poll() bounded by the exchange's deadline.
#include "platform/TcpSocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

// The deadline is fixed here, so time spent between later steps also counts against it.
TcpSocket::TcpSocket(std::chrono::milliseconds timeLimit)
    : deadline(std::chrono::steady_clock::now() + timeLimit) {}

TcpSocket::~TcpSocket() {
    // fd stays -1 when create was never called or failed.
    if (fd >= 0)
        close(fd);
}

bool TcpSocket::create() {
    // Close-on-exec, so that programs started later (the browser) do not inherit the connection.
    fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    return fd >= 0;
}

bool TcpSocket::resolve(const std::string &host) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found)
        return false;
    // With hints limited to AF_INET, ai_addr is a sockaddr_in; only the first result is kept, and
    // its port is set later by connect.
    address = *reinterpret_cast<const sockaddr_in *>(found->ai_addr);
    freeaddrinfo(found);
    return true;
}

bool TcpSocket::waitFor(short events) {
    for (;;) {
        // Rounding up means a remainder of 0.4 ms still waits 1 ms instead of giving up with time
        // left; once the deadline has passed, left is at most zero.
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd entry{fd, events, 0};
        int ready = poll(&entry, 1, static_cast<int>(left.count()));
        if (ready > 0)
            return true; // errors and hang-ups show in the call that follows
        // An interrupted poll, or a timeout, loops back, recomputes the time left and then ends at
        // the deadline check.
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

bool TcpSocket::connect(int port) {
    // Ports outside 1 to 65535 fail before any connect attempt, for example 0 or 70000.
    if (port < 1 || port > 65535)
        return false;
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
        return true;
    // A non-blocking connect usually reports EINPROGRESS; writability marks completion, and
    // SO_ERROR then tells whether it succeeded.
    if (errno != EINPROGRESS && errno != EINTR)
        return false;
    if (!waitFor(POLLOUT))
        return false;
    int error = 0;
    socklen_t length = sizeof error;
    return getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

bool TcpSocket::send(const std::string &bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // No SIGPIPE when the peer has gone: that would end the program.
        ssize_t count = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        // Partial sends advance the offset; only EAGAIN, EWOULDBLOCK or EINTR lead to waiting for
        // writability, any other error fails.
        if (count >= 0)
            sent += static_cast<size_t>(count);
        else if ((errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) || !waitFor(POLLOUT))
            return false;
    }
    return true;
}

int TcpSocket::receive(char *buffer, int size) {
    for (;;) {
        if (!waitFor(POLLIN))
            return -1;
        ssize_t count = recv(fd, buffer, static_cast<size_t>(size), 0);
        if (count >= 0)
            return static_cast<int>(count);
        // A recv that would block despite readiness loops back to wait again, still bounded by the
        // deadline.
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return -1;
    }
}
