// libFuzzer target of the picture header checks.
// Any bytes are the head of a picture file in each format the program opens. A check reads only the bytes it
// is given and answers with a sentence or nothing; a file that passes still passes when it is longer; and a
// BMP file the clipboard reader takes passes the BMP file check.
#include "FuzzCheck.h"
#include "image/Dib.h"
#include "image/ImageFormat.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    for (const char *extension : {"gif", "bmp", "pcx", "tga", "ppm", "pgm", "lbm", "ras"}) {
        const ImageCodec codec = *codecForExtension(extension);
        const std::string problem = checkImageHeader(codec, data, size, size);
        check(problem.empty() || problem.back() == '.');
        if (problem.empty())
            check(checkImageHeader(codec, data, size, uint64_t(size) * 2 + (uint64_t(1) << 32)).empty());
    }
    if (parseBmpFile(data, size).ok)
        check(checkImageHeader(ImageCodec::Bmp, data, size, size).empty());
    return 0;
}
