// Small pictures in each of the eleven formats the program opens, and damaged variants of their files, for
// the decoding tests and the decoding benchmark.
#pragma once

#include "image/ImageFormat.h"

#include <fx.h>

#include <FXBMPImage.h>
#include <FXGIFImage.h>
#include <FXJPGImage.h>
#include <FXPCXImage.h>
#include <FXPNGImage.h>
#include <FXPPMImage.h>
#include <FXRASImage.h>
#include <FXTGAImage.h>
#include <FXTIFImage.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace samples {

// Eight colours whose channels repeat their high nibble, so that 4-bit palettes keep them exactly.
const uint32_t palette[8] = {0xFF000000, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF,
                             0xFFFFFFFF, 0xFF336699, 0xFFCC8844, 0xFF111111};

struct Picture {
    int width, height;
    std::vector<uint8_t> indexes; // into palette
    std::vector<uint32_t> argb() const {
        std::vector<uint32_t> out;
        for (uint8_t i : indexes)
            out.push_back(palette[i]);
        return out;
    }
};

// A picture whose neighbouring pixels mostly differ.
inline Picture pattern(int width, int height) {
    Picture p{width, height, {}};
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            p.indexes.push_back(uint8_t((x * 7 + y * 3 + x * y) % 8));
    return p;
}

// A picture of patches 8 pixels square, which lossy coding keeps close to their colours.
inline Picture patches(int width, int height) {
    Picture p{width, height, {}};
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            p.indexes.push_back(uint8_t((x / 8 + 3 * (y / 8)) % 8));
    return p;
}

inline void writeBytes(const std::string &path, const std::string &bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}
inline std::string readBytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Saves the picture with one of the toolkit's savers (by extension); false when the saver fails.
inline bool saveWithToolkit(const std::string &path, const std::string &extension, const Picture &picture) {
    std::vector<FX::FXColor> colors;
    for (uint32_t c : picture.argb())
        colors.push_back(FXRGB((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF));
    FX::FXFileStream out;
    if (!out.open(path.c_str(), FX::FXStreamSave))
        return false;
    const FX::FXColor *data = colors.data();
    const FX::FXint w = picture.width, h = picture.height;
    if (extension == "gif")
        return FX::fxsaveGIF(out, data, w, h);
    if (extension == "bmp")
        return FX::fxsaveBMP(out, data, w, h);
    if (extension == "pcx")
        return FX::fxsavePCX(out, data, w, h);
    if (extension == "tga")
        return FX::fxsaveTGA(out, data, w, h);
    if (extension == "ppm")
        return FX::fxsavePPM(out, data, w, h);
    if (extension == "ras")
        return FX::fxsaveRAS(out, data, w, h);
    if (extension == "png")
        return FX::fxsavePNG(out, data, w, h);
    if (extension == "jpg")
        return FX::fxsaveJPG(out, data, w, h, 95);
    if (extension == "tif")
        return FX::fxsaveTIF(out, data, w, h, 5); // LZW
    return false;
}

// A binary PGM of the picture's palette indexes scaled to grey levels.
inline std::string pgmFile(const Picture &picture) {
    std::string file =
        "P5\n# grey\n" + std::to_string(picture.width) + " " + std::to_string(picture.height) + "\n255\n";
    for (uint8_t i : picture.indexes)
        file += char(i * 0x11);
    return file;
}

inline void appendBe(std::string &s, uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; i--)
        s += char(v >> (8 * i));
}

// An ILBM with three bit planes and the palette, each row of each plane one literal run.
inline std::string lbmFile(const Picture &picture) {
    std::string header;
    appendBe(header, picture.width, 2);
    appendBe(header, picture.height, 2);
    appendBe(header, 0, 4);
    header += std::string{3, 0, 1, 0}; // planes, no mask, run-length coded, pad
    appendBe(header, 0, 2);
    header += std::string{1, 1};
    appendBe(header, picture.width, 2);
    appendBe(header, picture.height, 2);
    std::string colors;
    for (uint32_t c : palette)
        appendBe(colors, c & 0xFFFFFF, 3);
    const int rowBytes = (picture.width + 15) / 16 * 2;
    std::string body;
    for (int y = 0; y < picture.height; y++)
        for (int plane = 0; plane < 3; plane++) {
            std::string row(size_t(rowBytes), '\0');
            for (int x = 0; x < picture.width; x++)
                if (picture.indexes[size_t(y * picture.width + x)] >> plane & 1)
                    row[size_t(x / 8)] |= char(0x80 >> (x % 8));
            body += char(rowBytes - 1) + row;
        }
    std::string form = "ILBM";
    auto chunk = [&form](const char *id, const std::string &data) {
        form += id;
        appendBe(form, uint32_t(data.size()), 4);
        form += data;
        if (data.size() & 1)
            form += '\0';
    };
    chunk("BMHD", header);
    chunk("CMAP", colors);
    chunk("BODY", body);
    std::string file = "FORM";
    appendBe(file, uint32_t(form.size()), 4);
    return file + form;
}

// One picture file and the pixels it decodes to (JPEG only approximately).
struct Sample {
    std::string path;
    ImageCodec codec;
    std::vector<uint32_t> pixels;
    bool lossy;
};

// Writes the picture into dir in all eleven formats: the toolkit's savers, a PGM and an LBM of our own.
inline std::vector<Sample> writeSamples(const std::string &dir, const std::string &stem,
                                        const Picture &picture) {
    std::vector<Sample> written;
    for (const char *extension : {"gif", "bmp", "pcx", "tga", "ppm", "ras", "png", "jpg", "tif"}) {
        const std::string path = dir + "/" + stem + "." + extension;
        if (saveWithToolkit(path, extension, picture))
            written.push_back(
                {path, *codecForExtension(extension), picture.argb(), extension == std::string("jpg")});
    }
    std::vector<uint32_t> grey;
    for (uint8_t i : picture.indexes)
        grey.push_back(0xFF000000u | uint32_t(i * 0x11) * 0x010101u);
    written.push_back({dir + "/" + stem + ".pgm", ImageCodec::Ppm, grey, false});
    writeBytes(written.back().path, pgmFile(picture));
    written.push_back({dir + "/" + stem + ".lbm", ImageCodec::Iff, picture.argb(), false});
    writeBytes(written.back().path, lbmFile(picture));
    return written;
}

// Damaged copies of a file: for half of them the file cut short at evenly spread lengths (every length of a
// small file), then a few bytes changed at random, then a header field turned huge (0xFF or 0x7F over 2 or 4
// bytes near the start).
inline std::vector<std::string> damagedVariants(const std::string &file, int count, std::mt19937 &random) {
    std::vector<std::string> variants;
    const size_t cuts = std::min(file.size(), size_t(count / 2));
    for (size_t i = 0; i < cuts; i++)
        variants.push_back(file.substr(0, i * file.size() / cuts));
    const size_t flips = cuts + (size_t(count) - cuts) * 2 / 3;
    while (variants.size() < flips) {
        std::string bytes = file;
        for (int n = 1 + int(random() % 4); n > 0; n--)
            bytes[random() % bytes.size()] = char(random());
        variants.push_back(bytes);
    }
    while (variants.size() < size_t(count)) {
        std::string bytes = file;
        const size_t at = random() % std::min<size_t>(bytes.size() - 4, 64);
        const int width = random() % 2 ? 2 : 4;
        for (int i = 0; i < width; i++)
            bytes[at + size_t(i)] = char(random() % 2 ? 0xFF : 0x7F);
        variants.push_back(bytes);
    }
    return variants;
}

} // namespace samples
