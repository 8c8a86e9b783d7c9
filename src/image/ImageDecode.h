// Decoding pictures from files and the clipboard in a child process, shielded from damaged data.
#pragma once
#include "image/DecodedImage.h"
#include "image/ImageFormat.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Every picture is decoded by the decoding child: the bytes are checked first (checkImageData), then a child
// process decodes them under a memory cap and hands back its pixels, so that a decoder crash, endless loop or
// runaway allocation on damaged data costs only that child. A signal, a failed decode, a short or oversized
// answer or the time limit is a failure with a message. The pixels come back opaque (0xFFRRGGBB), row by row
// from the top-left.

// Seconds the child may take for a picture of the given number of pixels: 0.4 s and 1 s per 8 million
// pixels, so about 2 s for 12 million pixels and 34 s for the largest acceptable picture.
double decodeTimeLimit(int64_t pixels);

// A picture file decoded by the toolkit's codec.
DecodedImage decodeImageFile(const std::string &path, ImageCodec codec);
// A PNG picture from the clipboard decoded by the toolkit's codec.
DecodedImage decodeClipboardPng(std::vector<uint8_t> png);
// A BMP file from the clipboard ("image/bmp") read by the clipboard bitmap reader.
DecodedImage decodeClipboardBitmap(std::vector<uint8_t> bmpFile);

// What the child does with the bytes; it may crash or never return.
using PictureReader = std::function<DecodedImage(const uint8_t *data, size_t size)>;
// Runs the reader in the decoding child with the given time limit. The caller's bytes are released as soon
// as the child has its own copy.
DecodedImage decodeInChild(std::vector<uint8_t> bytes, double seconds, const PictureReader &read);
