// An IPv4 stream socket whose every step ends by one deadline, so that a network exchange cannot hang.
#pragma once
#include <chrono>
#include <string>

#include <netinet/in.h>

class TcpSocket {
  public:
    // The deadline is the time of construction plus the time limit; it covers every later step.
    explicit TcpSocket(std::chrono::milliseconds timeLimit);
    ~TcpSocket();
    TcpSocket(const TcpSocket &) = delete;
    TcpSocket &operator=(const TcpSocket &) = delete;

    // Creates the socket (IPv4, stream); false when the system refuses one.
    bool create();
    // Looks up the first IPv4 address of the host; false when there is none.
    bool resolve(const std::string &host);
    // Connects to the resolved address on the port; false when refused, unreachable or not done by the
    // deadline.
    bool connect(int port);
    // Sends every byte; false on an error or when the deadline passes first.
    bool send(const std::string &bytes);
    // Receives up to size bytes: the count, 0 when the peer closed, -1 on an error or when the deadline
    // passed.
    int receive(char *buffer, int size);

  private:
    // Waits until the socket is ready for the events; false on an error or when the deadline passes.
    bool waitFor(short events);

    std::chrono::steady_clock::time_point deadline;
    int fd = -1;
    sockaddr_in address{};
};
