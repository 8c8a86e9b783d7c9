// The reader of the web server's reply to the version request, fed with the bytes as they arrive.
#pragma once
#include <cstddef>
#include <optional>
#include <string>

// The number at the start of the text (after white space), read with the period as decimal separator;
// empty when the text does not start with a finite number.
std::optional<double> leadingVersionNumber(const std::string &text);

// A reply is usable when its status line carries the code 200, its header ends with an empty line within
// headerLimit bytes, and its body (at most bodyLimit bytes) starts with a version number.
class VersionReplyReader {
  public:
    static constexpr size_t headerLimit = 64 * 1024;
    static constexpr size_t bodyLimit = 64 * 1024;

    // Takes the next bytes of the reply; bytes after the reader has failed are ignored.
    void take(const char *bytes, size_t count);
    // False once the reply cannot be used, whatever follows.
    bool usable() const { return phase != Phase::Failed; }
    // The server's version once the server has closed the connection; empty when the reply was unusable or
    // incomplete, or its body holds no version number.
    std::optional<double> version() const;

  private:
    void takeHeaderByte(char byte);

    enum class Phase { StatusLine, Header, Body, Failed };
    Phase phase = Phase::StatusLine;
    size_t headerBytes = 0;
    std::string statusLine;
    bool lineHasText = false; // the header line being read has characters other than carriage returns
    std::string body;
};
