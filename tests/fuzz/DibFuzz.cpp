// libFuzzer target of the clipboard bitmap reader.
// Any bytes are read both as a bare DIB and as a BMP file. A refusal gives a reason and no pixels; a picture
// read is opaque, of an acceptable size, and a BMP file built from it reads back the same.
#include "FuzzCheck.h"
#include "image/Dib.h"

#include <cstddef>
#include <cstdint>

namespace {

void checkRead(const DecodedImage &image) {
    if (!image.ok) {
        check(!image.message.empty() && image.pixels.empty());
        return;
    }
    check(image.message.empty() && imageSizeAcceptable(image.width, image.height));
    check(image.pixels.size() == size_t(image.width) * size_t(image.height));
    for (uint32_t pixel : image.pixels)
        check(pixel >> 24 == 0xFF);
    for (int bitsPerPixel : {24, 32}) {
        const std::vector<uint8_t> file =
            buildBmpFile(image.pixels.data(), image.width, image.height, bitsPerPixel);
        const DecodedImage back = parseBmpFile(file.data(), file.size());
        check(back.ok && back.width == image.width && back.height == image.height &&
              back.pixels == image.pixels);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    checkRead(parseDib(data, size));
    checkRead(parseBmpFile(data, size));
    return 0;
}
