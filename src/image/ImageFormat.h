// Image file formats: the codec chosen by the file extension, and cheap checks of a picture's structure.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

enum class ImageCodec { Gif, Bmp, Pcx, Tga, Ppm, Iff, Ras, Png, Jpg, Tif };

// The codec for an extension (without the dot), compared without regard to case: gif, bmp, pcx, tga,
// ppm or pgm, lbm, ras, png, jpg or jpeg, tif or tiff. Anything else, the empty text included, has none.
std::optional<ImageCodec> codecForExtension(const std::string &extension);

// What the check of a picture's bytes found: why they cannot be a usable picture (empty when nothing speaks
// against decoding them) and the picture size the header claims (0 x 0 when it was not reached).
struct ImageCheck {
    std::string problem;
    int64_t width = 0;
    int64_t height = 0;
};

// Checks all the bytes of a picture against the format before a decoder sees them: the signature, a picture
// size of 1..32768 pixels per side and 2^28 pixels in all, for uncompressed data that the bytes hold the
// pixels the header announces, and that the blocks a decoder walks before the pixel data lie inside the bytes
// (GIF extensions up to the first image descriptor, its colour table and code-size byte; every PNG chunk up
// to IEND; JPEG segments up to the first scan; the TIFF directory, its values and strips; LBM chunks up to
// the bitmap header).
ImageCheck checkImageData(ImageCodec codec, const uint8_t *data, size_t size);
