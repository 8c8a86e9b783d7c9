// Codec choice by extension and per-format structure checks that catch damaged pictures before they are
// decoded.
#include "image/ImageFormat.h"

#include "image/DecodedImage.h"

#include <cctype>
#include <cstring>

namespace {

// A picture's bytes; every read is checked against their count.
struct Bytes {
    const uint8_t *data;
    size_t size;

    bool has(uint64_t offset, uint64_t count) const { return offset <= size && count <= size - offset; }
    bool startsWith(const char *text) const {
        size_t n = std::strlen(text);
        return has(0, n) && std::memcmp(data, text, n) == 0;
    }
    bool tagAt(size_t offset, const char *tag) const {
        return has(offset, 4) && std::memcmp(data + offset, tag, 4) == 0;
    }
    uint32_t le16(size_t o) const { return data[o] | data[o + 1] << 8; }
    uint32_t le32(size_t o) const { return le16(o) | le16(o + 2) << 16; }
    uint32_t be16(size_t o) const { return data[o] << 8 | data[o + 1]; }
    uint32_t be32(size_t o) const { return be16(o) << 16 | be16(o + 2); }
};

const std::string tooShort = "The file is too short for its format.";
const std::string dataMissing = "The file is shorter than the pixel data its header announces.";

ImageCheck refuse(const std::string &problem) {
    return ImageCheck{problem, 0, 0};
}

std::string wrongFormat(const char *kind) {
    return std::string("The file is not ") + kind + " file.";
}

// The claimed size, refused when it is not acceptable.
ImageCheck sized(int64_t width, int64_t height) {
    ImageCheck found{{}, width, height};
    if (!imageSizeAcceptable(width, height))
        found.problem = "The picture size of " + std::to_string(width) + " x " + std::to_string(height) +
                        " pixels is not acceptable.";
    return found;
}

// Bytes of the colour table that a GIF screen or image descriptor's flags announce.
size_t gifColourTableBytes(uint8_t flags) {
    return flags & 0x80 ? size_t(3) << (1 + (flags & 7)) : 0;
}

// Walks the blocks after the screen descriptor to the first image descriptor, its colour table and code-size
// byte: the toolkit's decoder loops for ever on a file that ends before them, and overruns its code table on
// a code size of more than 11 bits.
ImageCheck checkGif(const Bytes &b) {
    if (!b.startsWith("GIF8"))
        return refuse(wrongFormat("a GIF"));
    if (!b.has(0, 13))
        return refuse(tooShort);
    size_t pos = 13 + gifColourTableBytes(b.data[10]);
    while (b.has(pos, 1)) {
        const uint8_t tag = b.data[pos];
        if (tag == 0x2C) {
            const size_t codeSizeAt = pos + 10 + (b.has(pos, 10) ? gifColourTableBytes(b.data[pos + 9]) : 0);
            if (!b.has(codeSizeAt, 1))
                return refuse(tooShort);
            // Codes are at most 12 bits wide, so the first ones cannot be wider.
            if (b.data[codeSizeAt] > 11)
                return refuse("The GIF picture has an invalid code size.");
            return sized(b.le16(pos + 5), b.le16(pos + 7));
        }
        if (tag == 0x3B)
            return refuse("The GIF file holds no picture.");
        if (tag != 0x21)
            return refuse("The GIF file has a block of unknown kind.");
        pos += 2;
        while (b.has(pos, 1) && b.data[pos] != 0)
            pos += 1 + b.data[pos];
        pos += 1;
    }
    return refuse(tooShort);
}

ImageCheck checkBmp(const Bytes &b) {
    if (!b.startsWith("BM"))
        return refuse(wrongFormat("a BMP"));
    if (!b.has(0, 26))
        return refuse(tooShort);
    const uint32_t infoSize = b.le32(14);
    int64_t width, height;
    uint32_t bitCount, compression = 0;
    if (infoSize == 12) {
        width = b.le16(18);
        height = b.le16(20);
        bitCount = b.le16(24);
    } else {
        if (infoSize < 40)
            return refuse("The BMP file has an unknown kind of header.");
        if (!b.has(0, 34))
            return refuse(tooShort);
        width = static_cast<int32_t>(b.le32(18));
        height = static_cast<int32_t>(b.le32(22));
        bitCount = b.le16(28);
        compression = b.le32(30);
    }
    if (height < 0)
        height = -height;
    ImageCheck found = sized(width, height);
    if (!found.problem.empty())
        return found;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        return refuse("The BMP file has an unknown number of bits per pixel.");
    // Uncompressed rows cannot start before the end of the info header.
    if (compression == 0 || compression == 3) {
        const uint64_t rowBytes = (uint64_t(width) * bitCount + 7) / 8;
        const uint64_t stride = (uint64_t(width) * bitCount + 31) / 32 * 4;
        const uint64_t needed = 14 + uint64_t(infoSize) + stride * uint64_t(height - 1) + rowBytes;
        if (needed > b.size)
            return refuse(dataMissing);
    }
    return found;
}

ImageCheck checkPcx(const Bytes &b) {
    if (!b.has(0, 1) || b.data[0] != 0x0A)
        return refuse(wrongFormat("a PCX"));
    if (!b.has(0, 128))
        return refuse(tooShort);
    const int64_t xMin = b.le16(4), yMin = b.le16(6), xMax = b.le16(8), yMax = b.le16(10);
    ImageCheck found = sized(xMax - xMin + 1, yMax - yMin + 1);
    if (!found.problem.empty())
        return found;
    const uint32_t bitsPerPlane = b.data[3], planes = b.data[65], bytesPerLine = b.le16(66);
    if (bitsPerPlane != 1 && bitsPerPlane != 2 && bitsPerPlane != 4 && bitsPerPlane != 8)
        return refuse("The PCX file has an unknown number of bits per pixel.");
    if (planes < 1 || planes > 4)
        return refuse("The PCX file has an unknown number of colour planes.");
    if (uint64_t(bytesPerLine) * 8 < uint64_t(found.width) * bitsPerPlane)
        return refuse("The PCX file's lines are shorter than its picture is wide.");
    return found;
}

ImageCheck checkTga(const Bytes &b) {
    if (!b.has(0, 18))
        return refuse(tooShort);
    const uint32_t idLength = b.data[0], colorMapType = b.data[1], imageType = b.data[2];
    const uint32_t mapLength = b.le16(5), mapEntryBits = b.data[7], bitCount = b.data[16];
    const bool uncompressed = imageType == 1 || imageType == 2 || imageType == 3;
    const bool compressed = imageType == 9 || imageType == 10 || imageType == 11;
    if (colorMapType > 1 || (!uncompressed && !compressed))
        return refuse(wrongFormat("a TGA"));
    if (bitCount != 8 && bitCount != 15 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        return refuse("The TGA file has an unknown number of bits per pixel.");
    ImageCheck found = sized(b.le16(12), b.le16(14));
    if (!found.problem.empty())
        return found;
    const uint64_t mapBytes = colorMapType ? uint64_t(mapLength) * ((mapEntryBits + 7) / 8) : 0;
    const uint64_t pixelBytes =
        uncompressed ? uint64_t(found.width) * uint64_t(found.height) * ((bitCount + 7) / 8) : 1;
    if (18 + idLength + mapBytes + pixelBytes > b.size)
        return refuse(dataMissing);
    return found;
}

bool isPnmSpace(uint8_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool isDigit(uint8_t c) {
    return c >= '0' && c <= '9';
}

// Reads one decimal field of a PNM header, skipping white space and comments. False when the field is not a
// number or when the bytes end inside it.
bool readPnmNumber(const Bytes &b, size_t &pos, uint64_t &value) {
    while (b.has(pos, 1) && (isPnmSpace(b.data[pos]) || b.data[pos] == '#')) {
        if (b.data[pos] == '#')
            while (b.has(pos, 1) && b.data[pos] != '\n' && b.data[pos] != '\r')
                pos++;
        else
            pos++;
    }
    if (!b.has(pos, 1) || !isDigit(b.data[pos]))
        return false;
    value = 0;
    while (b.has(pos, 1) && isDigit(b.data[pos])) {
        if (value > 1000000000)
            return false;
        value = value * 10 + (b.data[pos++] - '0');
    }
    return b.has(pos, 1);
}

ImageCheck checkPnm(const Bytes &b) {
    if (!b.has(0, 2) || b.data[0] != 'P' || b.data[1] < '1' || b.data[1] > '6')
        return refuse(wrongFormat("a PPM or PGM"));
    const int kind = b.data[1] - '0';
    size_t pos = 2;
    uint64_t width = 0, height = 0, maxValue = 1;
    if (!readPnmNumber(b, pos, width) || !readPnmNumber(b, pos, height) ||
        (kind != 1 && kind != 4 && !readPnmNumber(b, pos, maxValue)))
        return refuse("The header of the PPM or PGM file cannot be read.");
    ImageCheck found = sized(int64_t(width), int64_t(height));
    if (!found.problem.empty())
        return found;
    if (maxValue < 1 || maxValue > 65535)
        return refuse("The PPM or PGM file has an invalid maximum value.");
    if (kind >= 4) {
        const uint64_t sampleBytes = maxValue > 255 ? 2 : 1;
        const uint64_t rowBytes = kind == 4 ? (width + 7) / 8 : width * sampleBytes * (kind == 6 ? 3 : 1);
        if (pos + 1 + rowBytes * height > b.size)
            return refuse(dataMissing);
    }
    return found;
}

// The toolkit's decoder loops for ever once its stream ends, so every chunk up to the body must lie inside
// the form and the form inside the file. The bitmap header must come before the body, with a number of bit
// planes the decoder knows (it overruns its buffers on others).
ImageCheck checkIff(const Bytes &b) {
    if (!b.has(0, 12) || !b.startsWith("FORM") || !b.tagAt(8, "ILBM"))
        return refuse(wrongFormat("an LBM"));
    const uint64_t formEnd = 8 + uint64_t(b.be32(4));
    if (formEnd > b.size)
        return refuse("The file is shorter than its form announces.");
    ImageCheck found = refuse("The LBM file has no bitmap header.");
    for (uint64_t pos = 12; pos < formEnd;) {
        if (pos + 8 > formEnd || pos + 8 + b.be32(pos + 4) > formEnd)
            return refuse("The LBM file has a chunk that runs past the end of its form.");
        const uint64_t chunkSize = b.be32(pos + 4);
        if (b.tagAt(pos, "BMHD")) {
            if (chunkSize < 20)
                return refuse(tooShort);
            const uint8_t planes = b.data[pos + 16];
            if ((planes < 1 || planes > 8) && planes != 24 && planes != 32)
                return refuse("The LBM file has an unknown number of bit planes.");
            found = sized(b.be16(pos + 8), b.be16(pos + 10));
            if (!found.problem.empty())
                return found;
        }
        if (b.tagAt(pos, "BODY"))
            return found;
        pos += 8 + chunkSize + (chunkSize & 1);
    }
    return refuse("The LBM file holds no picture.");
}

ImageCheck checkRas(const Bytes &b) {
    if (!b.has(0, 4) || b.be32(0) != 0x59A66A95u)
        return refuse(wrongFormat("a RAS"));
    if (!b.has(0, 32))
        return refuse(tooShort);
    const uint32_t depth = b.be32(12), type = b.be32(20), mapLength = b.be32(28);
    ImageCheck found = sized(b.be32(4), b.be32(8));
    if (!found.problem.empty())
        return found;
    if (depth != 1 && depth != 8 && depth != 24 && depth != 32)
        return refuse("The RAS file has an unknown number of bits per pixel.");
    const uint64_t stride = (uint64_t(found.width) * depth + 15) / 16 * 2;
    const uint64_t pixelBytes = type == 2 ? 0 : stride * uint64_t(found.height);
    if (32 + uint64_t(mapLength) + pixelBytes > b.size)
        return refuse(dataMissing);
    return found;
}

// Walks the chunk chain from the header chunk to IEND: the toolkit's decoder never ends on data that stops
// inside a chunk, or whose chunk length runs past the end.
ImageCheck checkPng(const Bytes &b) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!b.has(0, 8) || std::memcmp(b.data, signature, 8) != 0)
        return refuse(wrongFormat("a PNG"));
    if (!b.has(8, 8 + 13 + 4) || b.be32(8) != 13 || !b.tagAt(12, "IHDR"))
        return refuse("The PNG file does not start with its header chunk.");
    const ImageCheck found = sized(b.be32(16), b.be32(20));
    if (!found.problem.empty())
        return found;
    bool imageData = false;
    for (uint64_t pos = 8; b.has(pos, 8);) {
        const uint32_t length = b.be32(pos);
        if (length > 0x7FFFFFFFu || !b.has(pos + 8, uint64_t(length) + 4))
            break;
        if (b.tagAt(pos + 4, "IEND"))
            return imageData ? found : refuse("The PNG file holds no image data.");
        imageData = imageData || b.tagAt(pos + 4, "IDAT");
        pos += 12 + uint64_t(length);
    }
    return refuse("The PNG file ends inside a chunk or before its end chunk.");
}

bool isJpegFrame(uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the marker segments from the start of image to the first scan, which needs a frame header before it;
// a file that ends before the scan leaves the decoder waiting for data.
ImageCheck checkJpeg(const Bytes &b) {
    if (!b.has(0, 3) || b.data[0] != 0xFF || b.data[1] != 0xD8 || b.data[2] != 0xFF)
        return refuse(wrongFormat("a JPEG"));
    ImageCheck frame = refuse("The JPEG file has no frame header before its picture data.");
    uint64_t pos = 2;
    while (b.has(pos, 2)) {
        // Stray bytes before a marker are skipped, as the decoder skips them.
        if (b.data[pos] != 0xFF) {
            pos++;
            continue;
        }
        const uint8_t marker = b.data[pos + 1];
        pos += marker == 0xFF ? 1 : 2;
        if (marker == 0xFF || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (marker == 0xD8 || marker == 0xD9)
            return refuse("The JPEG file holds no picture.");
        if (!b.has(pos, 2) || b.be16(pos) < 2 || !b.has(pos, b.be16(pos)))
            break;
        if (isJpegFrame(marker)) {
            if (b.be16(pos) < 8)
                return refuse("The JPEG file has a damaged frame header.");
            frame = sized(b.be16(pos + 5), b.be16(pos + 3));
            if (!frame.problem.empty())
                return frame;
        }
        if (marker == 0xDA)
            return frame;
        pos += b.be16(pos);
    }
    return refuse(tooShort);
}

// The first directory of a TIFF file, read in the file's byte order.
struct TiffDirectory {
    const Bytes &b;
    bool little;

    uint32_t u16(uint64_t o) const { return little ? b.le16(o) : b.be16(o); }
    uint32_t u32(uint64_t o) const { return little ? b.le32(o) : b.be32(o); }
    // Bytes per value of a field type; 0 for types a reader skips.
    static uint32_t typeBytes(uint32_t type) {
        static const uint8_t bytes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
        return type < sizeof bytes ? bytes[type] : 0;
    }
    // Where an entry's values lie: inside the entry when they fit in 4 bytes, else at the offset it holds.
    uint64_t valuesAt(uint64_t entry) const {
        const uint64_t total = uint64_t(typeBytes(u16(entry + 2))) * u32(entry + 4);
        return total <= 4 ? entry + 8 : u32(entry + 8);
    }
    // Value i of a SHORT or LONG entry (0 for other types).
    uint64_t value(uint64_t entry, uint64_t i) const {
        const uint32_t type = u16(entry + 2);
        if (type == 3)
            return u16(valuesAt(entry) + 2 * i);
        return type == 4 ? u32(valuesAt(entry) + 4 * i) : 0;
    }
};

// Checks that the first directory, every field's values and every strip or tile lie inside the file.
ImageCheck checkTiff(const Bytes &b) {
    if (!b.has(0, 8) || !((b.startsWith("II") && b.le16(2) == 42) || (b.startsWith("MM") && b.be16(2) == 42)))
        return refuse(wrongFormat("a TIFF"));
    const TiffDirectory dir{b, b.data[0] == 'I'};
    const uint64_t start = dir.u32(4);
    if (!b.has(start, 2) || !b.has(start + 2, 12 * uint64_t(dir.u16(start)) + 4))
        return refuse(tooShort);
    uint64_t width = 0, height = 0, offsets = 0, counts = 0;
    for (uint64_t i = 0, n = dir.u16(start); i < n; i++) {
        const uint64_t entry = start + 2 + 12 * i;
        const uint32_t tag = dir.u16(entry), type = dir.u16(entry + 2), count = dir.u32(entry + 4);
        if (!b.has(dir.valuesAt(entry), uint64_t(TiffDirectory::typeBytes(type)) * count))
            return refuse("The TIFF file's directory points past the end of the file.");
        const bool number = (type == 3 || type == 4) && count > 0;
        if (tag == 256 && number)
            width = dir.value(entry, 0);
        if (tag == 257 && number)
            height = dir.value(entry, 0);
        if ((tag == 273 || tag == 324) && number)
            offsets = entry;
        if ((tag == 279 || tag == 325) && number)
            counts = entry;
    }
    ImageCheck found = sized(int64_t(width), int64_t(height));
    if (!found.problem.empty())
        return found;
    if (!offsets)
        return refuse("The TIFF file does not say where its pixel data lie.");
    // Without byte counts (the decoder then estimates them) each strip must at least start inside the file.
    const bool counted = counts && dir.u32(counts + 4) == dir.u32(offsets + 4);
    for (uint64_t i = 0, n = dir.u32(offsets + 4); i < n; i++)
        if (!b.has(dir.value(offsets, i), counted ? dir.value(counts, i) : 1))
            return refuse(dataMissing);
    return found;
}

} // namespace

std::optional<ImageCodec> codecForExtension(const std::string &extension) {
    std::string lower;
    for (char c : extension)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const struct {
        const char *extension;
        ImageCodec codec;
    } known[] = {
        {"gif", ImageCodec::Gif},  {"bmp", ImageCodec::Bmp},  {"pcx", ImageCodec::Pcx},
        {"tga", ImageCodec::Tga},  {"ppm", ImageCodec::Ppm},  {"pgm", ImageCodec::Ppm},
        {"lbm", ImageCodec::Iff},  {"ras", ImageCodec::Ras},  {"png", ImageCodec::Png},
        {"jpg", ImageCodec::Jpg},  {"jpeg", ImageCodec::Jpg}, {"tif", ImageCodec::Tif},
        {"tiff", ImageCodec::Tif},
    };
    for (const auto &k : known)
        if (lower == k.extension)
            return k.codec;
    return std::nullopt;
}

ImageCheck checkImageData(ImageCodec codec, const uint8_t *data, size_t size) {
    const Bytes b{data, data ? size : 0};
    switch (codec) {
    case ImageCodec::Gif:
        return checkGif(b);
    case ImageCodec::Bmp:
        return checkBmp(b);
    case ImageCodec::Pcx:
        return checkPcx(b);
    case ImageCodec::Tga:
        return checkTga(b);
    case ImageCodec::Ppm:
        return checkPnm(b);
    case ImageCodec::Iff:
        return checkIff(b);
    case ImageCodec::Ras:
        return checkRas(b);
    case ImageCodec::Png:
        return checkPng(b);
    case ImageCodec::Jpg:
        return checkJpeg(b);
    case ImageCodec::Tif:
        return checkTiff(b);
    }
    return {};
}
