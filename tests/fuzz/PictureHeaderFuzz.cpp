// libFuzzer target of the picture structure checks.
// Any bytes are a picture file in each format the program opens. A check reads only the bytes it is given and
// answers with a sentence or nothing, and a size only for a picture it passes; a BMP file the clipboard
// reader takes passes the BMP file check.
#include "FuzzCheck.h"
#include "image/Dib.h"
#include "image/ImageFormat.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    for (const char *extension :
         {"gif", "bmp", "pcx", "tga", "ppm", "pgm", "lbm", "ras", "png", "jpg", "tif"}) {
        const ImageCheck result = checkImageData(*codecForExtension(extension), data, size);
        check(result.problem.empty() || result.problem.back() == '.');
        check(!result.problem.empty() || (result.width > 0 && result.height > 0));
    }
    if (parseBmpFile(data, size).ok)
        check(checkImageData(ImageCodec::Bmp, data, size).problem.empty());
    return 0;
}
