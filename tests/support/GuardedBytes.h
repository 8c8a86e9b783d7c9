// Bytes that end right before an unreadable page, for tests of reads past the end.
// A read past their end faults at once, also inside code built without sanitizers (the toolkit's).
#pragma once
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>

class GuardedBytes {
  public:
    GuardedBytes(const void *data, size_t size) {
        const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        length = (size + page - 1) / page * page + page;
        void *mapped = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED ||
            mprotect(static_cast<char *>(mapped) + length - page, page, PROT_NONE) != 0)
            std::abort();
        pages = static_cast<char *>(mapped);
        bytes = pages + length - page - size;
        if (size > 0)
            std::memcpy(bytes, data, size);
    }
    ~GuardedBytes() { munmap(pages, length); }
    GuardedBytes(const GuardedBytes &) = delete;
    GuardedBytes &operator=(const GuardedBytes &) = delete;

    const char *data() const { return bytes; }

  private:
    char *pages;
    size_t length;
    char *bytes;
};
