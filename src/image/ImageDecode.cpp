// Pictures decoded by the toolkit's stand-alone loaders or the clipboard bitmap reader inside a child
// process.
#include "image/ImageDecode.h"

#include "image/Dib.h"

#include <fx.h>

#include <FXBMPImage.h>
#include <FXGIFImage.h>
#include <FXIFFImage.h>
#include <FXJPGImage.h>
#include <FXPCXImage.h>
#include <FXPNGImage.h>
#include <FXPPMImage.h>
#include <FXRASImage.h>
#include <FXTGAImage.h>
#include <FXTIFImage.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <new>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// 2 GiB is the largest picture file that is read.
constexpr uint64_t maxImageFileBytes = uint64_t(2) << 30;
constexpr uint32_t answerMagic = 0x4F445849;
// The child cuts its message to this length, and the parent refuses any longer length.
constexpr uint32_t maxMessageBytes = 1024;
// Room the child may map beyond what it inherits: the largest acceptable picture twice (the decoder's buffer
// and the answer) and the decoder's own buffers.
constexpr uint64_t childMemoryBudget = uint64_t(3) << 30;

const char *const cannotDecode = "The file cannot be decoded.";
const char *const outOfMemory = "There is not enough memory for the picture.";
const char *const clipboardPngUnreadable = "The PNG picture on the clipboard cannot be read.";

DecodedImage failed(const std::string &message) {
    DecodedImage result;
    result.message = message;
    return result;
}

bool loadWithToolkit(ImageCodec codec, FX::FXStream &stream, FX::FXColor *&data, FX::FXint &width,
                     FX::FXint &height) {
    // The quality and compression that the JPEG and TIFF loaders report are not used.
    FX::FXint quality = 0;
    FX::FXushort compression = 0;
    switch (codec) {
    case ImageCodec::Gif:
        return FX::fxloadGIF(stream, data, width, height);
    case ImageCodec::Bmp:
        return FX::fxloadBMP(stream, data, width, height);
    case ImageCodec::Pcx:
        return FX::fxloadPCX(stream, data, width, height);
    case ImageCodec::Tga:
        return FX::fxloadTGA(stream, data, width, height);
    case ImageCodec::Ppm:
        return FX::fxloadPPM(stream, data, width, height);
    case ImageCodec::Iff:
        return FX::fxloadIFF(stream, data, width, height);
    case ImageCodec::Ras:
        return FX::fxloadRAS(stream, data, width, height);
    case ImageCodec::Png:
        return FX::fxloadPNG(stream, data, width, height);
    case ImageCodec::Jpg:
        return FX::fxloadJPG(stream, data, width, height, quality);
    case ImageCodec::Tif:
        return FX::fxloadTIF(stream, data, width, height, compression);
    }
    return false;
}

// The reader the child runs for a toolkit codec: the loader over the bytes in memory, its colours made RGB.
PictureReader toolkitReader(ImageCodec codec) {
    return [codec](const uint8_t *data, size_t size) {
        FX::FXMemoryStream stream;
        // The stream is opened only for loading, so the const_cast buffer is read and not written.
        stream.open(FX::FXStreamLoad, size, const_cast<FX::FXuchar *>(data));
        FX::FXColor *pixels = nullptr;
        FX::FXint width = 0, height = 0;
        if (!loadWithToolkit(codec, stream, pixels, width, height) || !pixels ||
            !imageSizeAcceptable(width, height))
            return failed(cannotDecode);
        DecodedImage image;
        image.pixels.resize(size_t(width) * size_t(height));
        for (size_t i = 0; i < image.pixels.size(); i++) {
            const FX::FXColor c = pixels[i];
            // Only red, green and blue are kept and alpha is left at 0; runReader makes every
            // pixel opaque before sending it.
            image.pixels[i] = uint32_t(FXREDVAL(c)) << 16 | uint32_t(FXGREENVAL(c)) << 8 | FXBLUEVAL(c);
        }
        FXFREE(&pixels);
        image.ok = true;
        image.width = width;
        image.height = height;
        return image;
    };
}

bool writeAll(int fd, const void *data, size_t size) {
    const char *p = static_cast<const char *>(data);
    while (size > 0) {
        ssize_t n = write(fd, p, size);
        // EINTR retries the write. A return of 0 counts as failure so the loop cannot spin without
        // progress.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= size_t(n);
    }
    return true;
}

#if !defined(__SANITIZE_ADDRESS__)
// Bytes of address space the process maps now, from /proc/self/statm; 0 when unknown.
uint64_t mappedBytes() {
    int fd = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    char text[64] = {};
    ssize_t n = read(fd, text, sizeof text - 1);
    close(fd);
    // The first field of statm is the total program size in pages, so it is multiplied by the page
    // size.
    return n > 0 ? std::strtoull(text, nullptr, 10) * uint64_t(sysconf(_SC_PAGESIZE)) : 0;
}
#endif

// No core files, no decoder warnings on our output, bounded CPU time, and (without the address sanitizer,
// which maps huge shadow areas) bounded memory, so that a damaged header cannot take the machine's memory.
void limitChild(double seconds) {
    // Standard output and error go to /dev/null, so decoder warnings do not appear on the caller's
    // output.
    int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (quiet >= 0) {
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        close(quiet);
    }
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // Seconds are rounded up plus one, so 0.4 gives a 2-second CPU limit. The parent's wall-clock
    // deadline is shorter.
    const rlim_t cpuSeconds = rlim_t(std::ceil(seconds)) + 1;
    const rlimit cpu{cpuSeconds, cpuSeconds};
    setrlimit(RLIMIT_CPU, &cpu);
#if !defined(__SANITIZE_ADDRESS__)
    // When the mapped size is unknown, no memory limit is set.
    if (uint64_t mapped = mappedBytes()) {
        // The address-space limit is the current mapping plus the 3 GiB budget, so a huge
        // allocation fails with bad_alloc inside the child.
        const rlimit memory{mapped + childMemoryBudget, mapped + childMemoryBudget};
        setrlimit(RLIMIT_AS, &memory);
    }
#endif
}

// The child: read the picture, then send a header (magic, width, height, message length) and either the
// opaque ARGB pixels or, for a picture that cannot be read, the reason.
[[noreturn]] void runReader(const std::vector<uint8_t> &bytes, double seconds, const PictureReader &read,
                            int out) {
    // Limits are set before the reader runs, so they cover all of the decoding.
    limitChild(seconds);
    // An exception must not leave this function: the child would go on as a copy of the caller.
    DecodedImage image;
    try {
        image = read(bytes.data(), bytes.size());
    } catch (const std::bad_alloc &) {
        image = failed(outOfMemory);
    } catch (...) {
        image = failed(cannotDecode);
    }
    // The reader's result is checked again, so the header the parent receives always describes
    // exactly the pixels that follow it.
    if (image.ok && (!imageSizeAcceptable(image.width, image.height) ||
                     image.pixels.size() != size_t(image.width) * size_t(image.height)))
        image = failed(cannotDecode);
    bool sent;
    if (image.ok) {
        for (uint32_t &p : image.pixels)
            p |= 0xFF000000u;
        // A picture is sent with a non-zero width and height and a message length of 0. A failure
        // is sent as 0 x 0 with a non-zero length, which the empty-message substitution
        // guarantees.
        const uint32_t header[4] = {answerMagic, uint32_t(image.width), uint32_t(image.height), 0};
        sent = writeAll(out, header, sizeof header) &&
               writeAll(out, image.pixels.data(), image.pixels.size() * sizeof(uint32_t));
    } else {
        const std::string message =
            image.message.empty() ? cannotDecode : image.message.substr(0, maxMessageBytes);
        const uint32_t header[4] = {answerMagic, 0, 0, uint32_t(message.size())};
        sent = writeAll(out, header, sizeof header) && writeAll(out, message.data(), message.size());
    }
    // _exit skips destructors and atexit handlers that belong to the parent's state copied into
    // the child. A failed write gives exit status 1.
    _exit(sent ? 0 : 1);
}

enum class ReadOutcome { Complete, Closed, TimedOut, Failed };

// Reads exactly size bytes from the pipe before the deadline.
ReadOutcome readExactly(int fd, void *buffer, size_t size, std::chrono::steady_clock::time_point deadline) {
    char *p = static_cast<char *>(buffer);
    while (size > 0) {
        // The remaining time is recomputed on every pass, so retries after EINTR still end at the
        // same deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return ReadOutcome::TimedOut;
        pollfd waitFor{fd, POLLIN, 0};
        // The timeout is whole milliseconds; a remaining time below 1 ms has already returned
        // TimedOut.
        int ready = poll(&waitFor, 1, int(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return ReadOutcome::Failed;
        if (ready == 0)
            return ReadOutcome::TimedOut;
        ssize_t n = read(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return ReadOutcome::Failed;
        // End of file means the child closed its end, normally by exiting.
        if (n == 0)
            return ReadOutcome::Closed;
        p += n;
        size -= size_t(n);
    }
    return ReadOutcome::Complete;
}

std::string secondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    return text;
}

// The parent: take the child's answer with size limits before the deadline, then its exit status.
DecodedImage receiveFromChild(pid_t child, int in, double seconds) {
    const auto deadline =
        std::chrono::steady_clock::now() +
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
    DecodedImage result;
    uint32_t header[4] = {};
    ReadOutcome outcome = readExactly(in, header, sizeof header, deadline);
    // The header starts at zero, so an incomplete read counts as a message answer; either way it
    // is used only when the read completed.
    const bool picture = header[1] != 0 || header[2] != 0;
    if (outcome == ReadOutcome::Complete) {
        // A picture needs an acceptable size and a message length of 0; a message needs a length
        // from 1 to maxMessageBytes. Anything else is refused before allocating.
        if (header[0] != answerMagic ||
            (picture && (!imageSizeAcceptable(header[1], header[2]) || header[3])) ||
            (!picture && (header[3] == 0 || header[3] > maxMessageBytes))) {
            result.message = "The decoder gave an unusable answer.";
            outcome = ReadOutcome::Failed;
        } else {
            // Even an acceptable size may not fit in the parent's memory, so allocation failure is
            // reported, not thrown.
            try {
                if (picture)
                    result.pixels.resize(size_t(header[1]) * header[2]);
                else
                    result.message.resize(header[3]);
            } catch (const std::bad_alloc &) {
                result.message = outOfMemory;
                outcome = ReadOutcome::Failed;
            }
        }
    }
    if (outcome == ReadOutcome::Complete)
        outcome =
            picture ? readExactly(in, result.pixels.data(), result.pixels.size() * sizeof(uint32_t), deadline)
                    : readExactly(in, result.message.data(), result.message.size(), deadline);
    // After the answer the pipe must reach end of file. An extra byte, a timeout or an error marks
    // the answer as unusable.
    char extra;
    if (outcome == ReadOutcome::Complete && readExactly(in, &extra, 1, deadline) != ReadOutcome::Closed) {
        result.message = "The decoder gave an unusable answer.";
        outcome = ReadOutcome::Failed;
    }
    // Every outcome other than a complete answer kills the child, so the waitpid below cannot
    // block on a stuck decoder.
    if (outcome != ReadOutcome::Complete)
        kill(child, SIGKILL);

    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The checks are ordered: a timeout is reported first, then a signal the child died of on its
    // own (a kill after Failed is hidden, because the message already explains), then any other
    // failure or non-zero exit.
    if (outcome == ReadOutcome::TimedOut)
        return failed("Decoding took longer than " + secondsText(seconds) + " seconds.");
    if (WIFSIGNALED(status) && outcome != ReadOutcome::Failed)
        return failed("The decoder stopped on signal " + std::to_string(WTERMSIG(status)) + ".");
    if (outcome != ReadOutcome::Complete || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return failed(result.message.empty() ? "The decoder's answer was incomplete." : result.message);
    // A valid message answer still fails, but with the child's reason.
    if (!picture)
        return failed(result.message);
    result.ok = true;
    result.width = int(header[1]);
    result.height = int(header[2]);
    return result;
}

// Reads the whole file (opened without blocking, so a named pipe cannot hang us) when it is a regular file of
// sane length.
std::string readPictureFile(const std::string &path, std::vector<uint8_t> &bytes) {
    // O_NONBLOCK keeps the open from waiting on a named pipe; fstat then refuses anything that is
    // not a regular file.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return "The file cannot be opened.";
    struct stat info;
    std::string problem;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        problem = "The file is not a regular file.";
    else if (info.st_size == 0)
        problem = "The file is empty.";
    else if (uint64_t(info.st_size) > maxImageFileBytes)
        problem = "The file is too large.";
    else {
        try {
            bytes.resize(size_t(info.st_size));
            size_t got = 0;
            ssize_t n = 0;
            // pread stops at end of file (0) or at the size fstat gave. A file that shrank is
            // trimmed to the bytes read; growth beyond that size is ignored.
            while (got < bytes.size() &&
                   (n = pread(fd, bytes.data() + got, bytes.size() - got, off_t(got))) != 0) {
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0)
                    break;
                got += size_t(n);
            }
            bytes.resize(got);
            // n < 0 after the loop happens only through the break on a real read error.
            if (n < 0)
                problem = "The file cannot be read.";
        } catch (const std::bad_alloc &) {
            problem = "There is not enough memory for the file.";
        }
    }
    close(fd);
    return problem;
}

// Checks the bytes against the codec's format, then decodes them with the toolkit in the child.
DecodedImage decodeWithToolkit(std::vector<uint8_t> bytes, ImageCodec codec) {
    const ImageCheck check = checkImageData(codec, bytes.data(), bytes.size());
    if (!check.problem.empty())
        return failed(check.problem);
    // The time limit comes from the dimensions the format check read from the bytes.
    return decodeInChild(std::move(bytes), decodeTimeLimit(check.width * check.height), toolkitReader(codec));
}

} // namespace

double decodeTimeLimit(int64_t pixels) {
    // 0.4 seconds plus one second per 8 million pixels, clamped to 0..maxImagePixels; for example,
    // 4000 x 3000 = 12e6 pixels gives 1.9 seconds.
    return 0.4 + double(std::clamp<int64_t>(pixels, 0, maxImagePixels)) / 8e6;
}

DecodedImage decodeInChild(std::vector<uint8_t> bytes, double seconds, const PictureReader &read) {
    int channel[2];
    // O_CLOEXEC keeps both ends of the pipe out of any program the process later executes.
    if (pipe2(channel, O_CLOEXEC) != 0)
        return failed("The decoder cannot be started.");
    pid_t child = fork();
    if (child < 0) {
        close(channel[0]);
        close(channel[1]);
        return failed("The decoder cannot be started.");
    }
    // The child closes the read end and runs the reader; runReader never returns.
    if (child == 0) {
        close(channel[0]);
        runReader(bytes, seconds, read, channel[1]);
    }
    // The parent must close its write end; otherwise the pipe would never reach end of file, and
    // the final end-of-file check would wait until the deadline and then kill the child.
    close(channel[1]);
    // The parent frees its copy of the bytes; the child keeps its own copy from the fork.
    std::vector<uint8_t>().swap(bytes);
    DecodedImage result = receiveFromChild(child, channel[0], seconds);
    close(channel[0]);
    return result;
}

DecodedImage decodeImageFile(const std::string &path, ImageCodec codec) {
    std::vector<uint8_t> bytes;
    const std::string problem = readPictureFile(path, bytes);
    if (!problem.empty())
        return failed(problem);
    return decodeWithToolkit(std::move(bytes), codec);
}

DecodedImage decodeClipboardPng(std::vector<uint8_t> png) {
    DecodedImage image = decodeWithToolkit(std::move(png), ImageCodec::Png);
    if (!image.ok)
        image.message = clipboardPngUnreadable;
    return image;
}

DecodedImage decodeClipboardBitmap(std::vector<uint8_t> bmpFile) {
    // The reader touches each byte at most once, so the picture its bytes can hold at 3 bytes a pixel bounds
    // its time.
    const int64_t mostPixels = int64_t(bmpFile.size() / 3);
    return decodeInChild(std::move(bmpFile), decodeTimeLimit(mostPixels),
                         [](const uint8_t *data, size_t size) { return parseBmpFile(data, size); });
}
