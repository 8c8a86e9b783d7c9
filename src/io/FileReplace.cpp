// Atomic file replacement: temporary file, flush, rename.
#include "io/FileReplace.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
bool writeAll(int fd, const std::string &bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // A call cut short by a signal is retried; a zero-byte write counts as failure rather than
        // looping forever.
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

mode_t permissionsFor(const std::string &path) {
    struct stat info;
    if (stat(path.c_str(), &info) == 0)
        return info.st_mode & 07777;
    // Reading the umask means setting it, so it is set to zero and restored at once.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}
} // namespace

bool replaceFileContents(const std::string &path, const std::string &bytes) {
    if (path.empty())
        return false;
    std::string pattern = path + ".tmp-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0)
        return false;
    // Permissions are set explicitly because mkstemp creates an owner-only file; fsync comes
    // before rename so the target never names unflushed data.
    bool ok = writeAll(fd, bytes) && fchmod(fd, permissionsFor(path)) == 0 && fsync(fd) == 0;
    // close runs even after a failure, and a failed close fails the whole call.
    ok = close(fd) == 0 && ok;
    ok = ok && rename(name.data(), path.c_str()) == 0;
    if (!ok)
        unlink(name.data());
    return ok;
}
