// Codec choice by extension and the structure checks that stop damaged pictures before decoding.
#include "image/ImageFormat.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Casts each int to a byte, so a list can mix literals with int expressions such as int(planes).
std::vector<uint8_t> bytes(std::initializer_list<int> list) {
    std::vector<uint8_t> b;
    for (int v : list)
        b.push_back(static_cast<uint8_t>(v));
    return b;
}
// The string's bytes, without its terminating zero.
std::vector<uint8_t> text(const char *s) {
    return std::vector<uint8_t>(s, s + std::strlen(s));
}
// Concatenates by value, so the helpers below can chain pieces with +.
std::vector<uint8_t> operator+(std::vector<uint8_t> a, const std::vector<uint8_t> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// Low byte first; bits of v above 16 are dropped.
void putLe16(std::vector<uint8_t> &b, size_t at, unsigned v) {
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}
void putLe32(std::vector<uint8_t> &b, size_t at, uint32_t v) {
    putLe16(b, at, v & 0xFFFF);
    putLe16(b, at + 2, v >> 16);
}
// Most significant byte first, as the PNG, IFF, RAS and big-endian TIFF builders here need.
void putBe32(std::vector<uint8_t> &b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; i++)
        b[at + i] = uint8_t(v >> (24 - 8 * i));
}
std::vector<uint8_t> be32(uint32_t v) {
    std::vector<uint8_t> b(4);
    putBe32(b, 0, v);
    return b;
}
// Keeps the first size bytes; size must not exceed b.size().
std::vector<uint8_t> cut(const std::vector<uint8_t> &b, size_t size) {
    return std::vector<uint8_t>(b.begin(), b.begin() + long(size));
}

// GIF: screen descriptor without colour table, an optional extension, then an image descriptor.
std::vector<uint8_t> gif(unsigned width, unsigned height, bool extension = false) {
    // The signature and the seven-byte screen descriptor (3 x 2, flags 0) make 13 bytes. The
    // extension or the image descriptor begins there.
    std::vector<uint8_t> b = text("GIF89a") + bytes({3, 0, 2, 0, 0, 0, 0});
    // The 8-byte extension shifts the image descriptor from byte 13 to byte 21.
    if (extension)
        b = b + bytes({0x21, 0xF9, 4, 1, 0, 0, 0, 0});
    // The image descriptor is 10 bytes long, with width at 5 and height at 7. Its byte 9, the
    // flags, is the byte the local-colour-table case sets.
    std::vector<uint8_t> descriptor = bytes({0x2C, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    putLe16(descriptor, 5, width);
    putLe16(descriptor, 7, height);
    // After the descriptor come the code-size byte 2, one 2-byte data sub-block, a zero terminator
    // and a closing byte. The check walks only as far as the code-size byte.
    return b + descriptor + bytes({2, 2, 0x4C, 0x01, 0, 0x3B});
}

// BMP: file and info header of a 24-bit picture, with as many pixel bytes as given.
std::vector<uint8_t> bmp(int32_t width, int32_t height, size_t pixelBytes, unsigned bits = 24,
                         uint32_t compression = 0) {
    // Fields sit at 10 (pixel offset 54), 14 (info size 40), 18 and 22 (width, height) and 26, 28
    // and 30 (planes, bits, compression). A 3 x 2 24-bit picture has 12-byte rows, so 24 pixel
    // bytes are complete, 21 lack only the last padding and 20 are too few.
    std::vector<uint8_t> b(54 + pixelBytes, 0);
    b[0] = 'B';
    b[1] = 'M';
    putLe32(b, 10, 54);
    putLe32(b, 14, 40);
    putLe32(b, 18, uint32_t(width));
    putLe32(b, 22, uint32_t(height));
    putLe16(b, 26, 1);
    putLe16(b, 28, bits);
    putLe32(b, 30, compression);
    return b;
}

// Width and height are the maximum coordinates plus one, with the minimum fields left 0: pcx(2, 1,
// 4) is 3 x 2 and 0xFFFF gives 65536. Byte 65 is the plane count and byte 66 the bytes per line.
std::vector<uint8_t> pcx(unsigned xMax, unsigned yMax, unsigned bytesPerLine) {
    std::vector<uint8_t> b(140, 0);
    b[0] = 0x0A;
    b[1] = 5;
    b[2] = 1;
    b[3] = 8;
    putLe16(b, 8, xMax);
    putLe16(b, 10, yMax);
    b[65] = 3;
    putLe16(b, 66, bytesPerLine);
    return b;
}

// An 18-byte header with the type at 2, width at 12, height at 14 and 24 bits at 16. A 3 x 2
// picture needs 18 pixel bytes, while run-length type 10 passes with only 5.
std::vector<uint8_t> tga(unsigned type, unsigned width, unsigned height, size_t pixelBytes) {
    std::vector<uint8_t> b(18 + pixelBytes, 0);
    b[2] = uint8_t(type);
    putLe16(b, 12, width);
    putLe16(b, 14, height);
    b[16] = 24;
    return b;
}

// FORM, a size filled in last, ILBM, then a 20-byte BMHD chunk with big-endian width and height
// first and the plane count at its byte 8. A BODY chunk comes after it or, with bodyFirst, before
// it.
std::vector<uint8_t> iff(unsigned width, unsigned height, bool bodyFirst = false, unsigned planes = 3) {
    std::vector<uint8_t> b = text("FORM") + bytes({0, 0, 0, 0}) + text("ILBM");
    if (bodyFirst)
        b = b + text("BODY") + bytes({0, 0, 0, 2, 0, 0});
    b = b + text("BMHD") +
        bytes({0, 0, 0, 20, uint8_t(width >> 8), uint8_t(width), uint8_t(height >> 8), uint8_t(height)}) +
        bytes({0, 0, 0, 0, int(planes)}) + std::vector<uint8_t>(11, 0);
    if (!bodyFirst)
        b = b + text("BODY") + bytes({0, 0, 0, 3, 0, 0, 0, 0});
    // The form size counts everything after its own eight bytes, so a file cut by one byte claims
    // more than it holds.
    putBe32(b, 4, uint32_t(b.size() - 8));
    return b;
}

// Big-endian 32-bit header words hold width at 4, height at 8, depth at 12 and type at 20, in 32
// bytes. For 3 x 2 at 24 bits, 20 pixel bytes pass and 19 fail, so each 9-byte row counts as 10.
std::vector<uint8_t> ras(uint32_t width, uint32_t height, uint32_t depth, uint32_t type, size_t pixelBytes) {
    std::vector<uint8_t> b(32 + pixelBytes, 0);
    putBe32(b, 0, 0x59A66A95);
    putBe32(b, 4, width);
    putBe32(b, 8, height);
    putBe32(b, 12, depth);
    putBe32(b, 20, type);
    return b;
}

// PNG: a chunk is its length, type, data and a checksum (not verified by the check, so zero here).
std::vector<uint8_t> pngChunk(const char *type, const std::vector<uint8_t> &data) {
    return be32(uint32_t(data.size())) + text(type) + data + be32(0);
}
std::vector<uint8_t> pngSignature() {
    return bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});
}
// The header chunk's 13 data bytes are width, height and five more bytes, giving 25 bytes with its
// framing.
std::vector<uint8_t> pngHeader(uint32_t width, uint32_t height) {
    return pngChunk("IHDR", be32(width) + be32(height) + bytes({8, 2, 0, 0, 0}));
}
// Signature 8, header 25, gAMA 16, IDAT 21 and IEND 12 bytes. The gAMA length field therefore sits
// at 8 + 25 = 33, and cutting 12 bytes removes exactly the end chunk.
std::vector<uint8_t> png(uint32_t width, uint32_t height) {
    return pngSignature() + pngHeader(width, height) + pngChunk("gAMA", be32(45455)) +
           pngChunk("IDAT", bytes({0x78, 0x9C, 0x63, 0, 0, 0, 1, 0, 1})) + pngChunk("IEND", {});
}

// JPEG segments: a marker and, for most, a length that counts itself and the data.
std::vector<uint8_t> jpegSegment(uint8_t marker, const std::vector<uint8_t> &data) {
    // The length counts its own two bytes, so 9 data bytes are written as length 11.
    const size_t length = data.size() + 2;
    return bytes({0xFF, marker, int(length >> 8), int(length & 0xFF)}) + data;
}
// One leading byte, then height and width as big-endian 16-bit values, then four more bytes: 9
// data bytes in all.
std::vector<uint8_t> jpegFrame(unsigned width, unsigned height) {
    return jpegSegment(0xC0, bytes({8, int(height >> 8), int(height & 0xFF), int(width >> 8),
                                    int(width & 0xFF), 1, 1, 0x11, 0}));
}
const std::vector<uint8_t> jpegStart = bytes({0xFF, 0xD8});
const std::vector<uint8_t> jpegApp = jpegSegment(0xE0, text("JFIF") + bytes({0, 1, 1, 0, 0, 1, 0, 1, 0, 0}));
const std::vector<uint8_t> jpegScan = jpegSegment(0xDA, bytes({1, 1, 0, 0, 63, 0}));
// The check stops at the first scan header, so these bytes lie beyond what it walks.
const std::vector<uint8_t> jpegScanData = bytes({0x12, 0xFF, 0, 0x34, 0xFF, 0xD0, 0x56, 0xFF, 0xD9});
// Start, an application segment, a 65-byte segment with marker 0xDB, the frame, the scan header
// and the scan data.
std::vector<uint8_t> jpeg(unsigned width, unsigned height) {
    return jpegStart + jpegApp + jpegSegment(0xDB, std::vector<uint8_t>(65, 1)) + jpegFrame(width, height) +
           jpegScan + jpegScanData;
}

// TIFF: the header, one strip of RGB pixels, then the directory with the bits per sample out of line.
struct TiffEntry {
    unsigned tag, type;
    uint32_t count, value;
};
// An 8-byte header, the strip of width * height * 3 bytes at 8, three 16-bit bit counts at bitsAt,
// then the directory at bitsAt + 6. For 3 x 2 these are 18, 26 and 32, and the file ends 2 + 7 *
// 12 + 4 bytes later, at 122.
std::vector<uint8_t> tiff(bool little, unsigned width, unsigned height, int stripExcess = 0) {
    const uint32_t stripBytes = width * height * 3;
    const uint32_t bitsAt = 8 + stripBytes;
    const uint32_t directoryAt = bitsAt + 6;
    std::vector<uint8_t> b(directoryAt, 0);
    b[0] = b[1] = little ? 'I' : 'M';
    // Writes size bytes of v in the file's own byte order.
    auto put = [&](size_t at, uint32_t v, int size) {
        for (int i = 0; i < size; i++)
            b[at + size_t(i)] = uint8_t(little ? v >> (8 * i) : v >> (8 * (size - 1 - i)));
    };
    put(2, 42, 2);
    // The directory offset sits at byte 4. The cases below read back only its low byte [4], which
    // holds all of 32 in the little-endian 3 x 2 files.
    put(4, directoryAt, 4);
    for (int i = 0; i < 3; i++)
        put(bitsAt + 2 * size_t(i), 8, 2);
    // Type 3 entries are 16-bit and type 4 entries 32-bit. Strip offset 8 points at the strip, and
    // stripExcess raises the byte count beyond what the file holds.
    const TiffEntry entries[] = {{256, 3, 1, width},
                                 {257, 4, 1, height},
                                 {258, 3, 3, bitsAt},
                                 {262, 3, 1, 2},
                                 {273, 4, 1, 8},
                                 {277, 3, 1, 3},
                                 {279, 4, 1, stripBytes + uint32_t(stripExcess)}};
    // Room for the entry count, 12 bytes per entry and the 4-byte offset after the directory.
    b.resize(directoryAt + 2 + 12 * std::size(entries) + 4, 0);
    put(directoryAt, uint32_t(std::size(entries)), 2);
    size_t at = directoryAt + 2;
    for (const TiffEntry &e : entries) {
        put(at, e.tag, 2);
        put(at + 2, e.type, 2);
        put(at + 4, e.count, 4);
        // A single SHORT sits in the first two bytes of the value field.
        put(at + 8, e.value, e.type == 3 && e.count == 1 ? 2 : 4);
        at += 12;
    }
    return b;
}

} // namespace

// Matching ignores case but takes the extension exactly, without a dot or spaces. pgm shares the
// Ppm codec and lbm the Iff codec, while iff, jpe and webp map to none.
TEST(ImageFormat, CodecFollowsTheExtensionWithoutRegardToCase) {
    struct Case {
        const char *extension;
        std::optional<ImageCodec> codec;
    } cases[] = {
        {"gif", ImageCodec::Gif},  {"GIF", ImageCodec::Gif}, {"Bmp", ImageCodec::Bmp},
        {"pcx", ImageCodec::Pcx},  {"TGA", ImageCodec::Tga}, {"ppm", ImageCodec::Ppm},
        {"pgm", ImageCodec::Ppm},  {"PGM", ImageCodec::Ppm}, {"lbm", ImageCodec::Iff},
        {"LbM", ImageCodec::Iff},  {"ras", ImageCodec::Ras}, {"png", ImageCodec::Png},
        {"PNG", ImageCodec::Png},  {"jpg", ImageCodec::Jpg}, {"JPEG", ImageCodec::Jpg},
        {"jpeg", ImageCodec::Jpg}, {"tif", ImageCodec::Tif}, {"Tiff", ImageCodec::Tif},
        {"", std::nullopt},        {"iff", std::nullopt},    {"jpe", std::nullopt},
        {"tiff2", std::nullopt},   {"gif ", std::nullopt},   {".gif", std::nullopt},
        {"gi", std::nullopt},      {"webp", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(codecForExtension(c.extension), c.codec) << '"' << c.extension << '"';
}

// Sound cases give an empty problem and their size. For example, 'ppm 16-bit samples' fails
// because 6 samples need 12 bytes and only 11 are given, and the JPEG stray-bytes case passes, so
// bytes between segments are skipped.
TEST(ImageFormat, ChecksPassSoundPicturesWithTheirSizeAndStopDamagedOnes) {
    const std::string ok;
    const std::vector<uint8_t> pcxHead = pcx(2, 1, 4);
    const std::vector<uint8_t> gifExtension = bytes({0x21, 0xF9, 4, 1, 0, 0, 0, 0});
    const std::vector<uint8_t> gifScreen = text("GIF89a") + bytes({3, 0, 2, 0, 0, 0, 0});
    std::vector<uint8_t> gifLocalTable = gif(3, 2);
    gifLocalTable[13 + 9] = 0x81; // a local colour table of 4 entries, which the file does not hold
    std::vector<uint8_t> iffCut = iff(3, 2);
    // Dropping the last byte leaves the form size claiming one byte more than the file.
    iffCut.pop_back();
    std::vector<uint8_t> iffLongChunk = iff(3, 2);
    // Byte 16 is the BMHD length field: 12 bytes of FORM, size and ILBM come first, then the
    // 4-byte chunk name.
    putBe32(iffLongChunk, 16, 256); // the bitmap header claims more bytes than the form holds
    // 12 + 28 keeps the form head and the 28-byte BMHD chunk only, and the form size is set to
    // match, so the form is complete but has no BODY.
    std::vector<uint8_t> iffNoBody = cut(iff(3, 2), 12 + 28);
    putBe32(iffNoBody, 4, 4 + 28);
    std::vector<uint8_t> gifCodeSize12 = gif(3, 2);
    // Byte 23 is the code-size byte, right after the 10-byte image descriptor that starts at 13.
    gifCodeSize12[13 + 10] = 12;
    const std::vector<uint8_t> soundPng = png(640, 480);
    std::vector<uint8_t> pngLongChunk = soundPng;
    // 33 = 8 signature bytes + 25 header chunk bytes, which is the gAMA length field.
    putBe32(pngLongChunk, 33, 63008); // the gAMA chunk claims more bytes than there are
    // tiffBitsPastEnd[4] is the low byte of the directory offset. 2 + 12 * 2 + 8 then skips the
    // entry count and two entries to the third entry's value field.
    std::vector<uint8_t> tiffBitsPastEnd = tiff(true, 3, 2);
    // The third directory entry (bits per sample) points its values past the end of the file.
    putLe32(tiffBitsPastEnd, tiffBitsPastEnd[4] + 2 + 12 * 2 + 8, 0xF000);
    // The last directory entry (strip byte counts) turned into one the reader does not know.
    std::vector<uint8_t> tiffWithoutCounts = tiff(true, 3, 2);
    // 2 + 12 * 6 reaches the tag of the seventh entry, the strip byte count, so the strip's size
    // is left unstated.
    putLe16(tiffWithoutCounts, tiffWithoutCounts[4] + 2 + 12 * 6, 999);
    std::vector<uint8_t> tiffStripPastEnd = tiffWithoutCounts;
    // 2 + 12 * 4 + 8 is the fifth entry's value field, the strip offset. It starts from the copy
    // without counts, so only the offset is wrong.
    putLe32(tiffStripPastEnd, tiffStripPastEnd[4] + 2 + 12 * 4 + 8, 0xF000); // the strip offset
    std::vector<uint8_t> tiffDirectoryPastEnd = tiff(false, 3, 2);
    // The big-endian directory is moved to 10 bytes before the end, so its 90 bytes run past the
    // file.
    putBe32(tiffDirectoryPastEnd, 4, uint32_t(tiffDirectoryPastEnd.size()) - 10);
    struct Case {
        const char *what;
        ImageCodec codec;
        std::vector<uint8_t> data;
        std::string problem; // empty: nothing speaks against decoding
        // Wide enough for 4294967295, the RAS width in one message. Width and height are compared
        // only when no problem is expected.
        int64_t width = 0, height = 0;
    } cases[] = {
        {"gif", ImageCodec::Gif, gif(3, 2), ok, 3, 2},
        {"gif after an extension", ImageCodec::Gif, gif(3, 2, true), ok, 3, 2},
        {"gif zero width", ImageCodec::Gif, gif(0, 2), "The picture size of 0 x 2 pixels is not acceptable."},
        {"gif too wide", ImageCodec::Gif, gif(40000, 2, true),
         "The picture size of 40000 x 2 pixels is not acceptable."},
        {"gif signature", ImageCodec::Gif, text("GIX89a") + gif(3, 2), "The file is not a GIF file."},
        {"gif cut in the screen descriptor", ImageCodec::Gif, text("GIF89a\3\0"),
         "The file is too short for its format."},
        {"gif without picture", ImageCodec::Gif, gifScreen + bytes({0x3B}), "The GIF file holds no picture."},
        {"gif cut after an extension", ImageCodec::Gif, gifScreen + gifExtension,
         "The file is too short for its format."},
        {"gif cut inside an extension", ImageCodec::Gif, gifScreen + cut(gifExtension, 5),
         "The file is too short for its format."},
        {"gif cut before the code size", ImageCodec::Gif, cut(gif(3, 2), 23),
         "The file is too short for its format."},
        {"gif local colour table missing", ImageCodec::Gif, cut(gifLocalTable, 30),
         "The file is too short for its format."},
        {"gif code size of 12 bits", ImageCodec::Gif, gifCodeSize12,
         "The GIF picture has an invalid code size."},
        {"gif unknown block", ImageCodec::Gif, gifScreen + bytes({0x2B, 0, 0x3B}),
         "The GIF file has a block of unknown kind."},
        {"bmp", ImageCodec::Bmp, bmp(3, 2, 24), ok, 3, 2},
        {"bmp top-down", ImageCodec::Bmp, bmp(3, -2, 24), ok, 3, 2},
        {"bmp without last padding", ImageCodec::Bmp, bmp(3, 2, 21), ok, 3, 2},
        {"bmp rows missing", ImageCodec::Bmp, bmp(3, 2, 20),
         "The file is shorter than the pixel data its header announces."},
        {"bmp huge", ImageCodec::Bmp, bmp(30000, 30000, 24),
         "The picture size of 30000 x 30000 pixels is not acceptable."},
        {"bmp negative width", ImageCodec::Bmp, bmp(-3, 2, 24),
         "The picture size of -3 x 2 pixels is not acceptable."},
        {"bmp 7 bits", ImageCodec::Bmp, bmp(3, 2, 24, 7),
         "The BMP file has an unknown number of bits per pixel."},
        {"bmp run-length coded", ImageCodec::Bmp, bmp(300, 200, 10, 8, 1), ok, 300, 200},
        {"bmp signature", ImageCodec::Bmp, text("MB") + bmp(3, 2, 24), "The file is not a BMP file."},
        {"pcx", ImageCodec::Pcx, pcx(2, 1, 4), ok, 3, 2},
        {"pcx too wide", ImageCodec::Pcx, pcx(0xFFFF, 1, 4),
         "The picture size of 65536 x 2 pixels is not acceptable."},
        {"pcx lines too short", ImageCodec::Pcx, pcx(99, 1, 4),
         "The PCX file's lines are shorter than its picture is wide."},
        {"pcx cut", ImageCodec::Pcx, cut(pcxHead, 100), "The file is too short for its format."},
        {"tga", ImageCodec::Tga, tga(2, 3, 2, 18), ok, 3, 2},
        {"tga pixels missing", ImageCodec::Tga, tga(2, 3, 2, 17),
         "The file is shorter than the pixel data its header announces."},
        {"tga run-length coded", ImageCodec::Tga, tga(10, 300, 200, 5), ok, 300, 200},
        {"tga no image", ImageCodec::Tga, tga(0, 3, 2, 18), "The file is not a TGA file."},
        {"tga zero height", ImageCodec::Tga, tga(2, 3, 0, 18),
         "The picture size of 3 x 0 pixels is not acceptable."},
        {"ppm", ImageCodec::Ppm, text("P6\n# made by hand\n3 2\n255\n") + std::vector<uint8_t>(18, 7), ok, 3,
         2},
        {"pgm", ImageCodec::Ppm, text("P5 3 2 255 ") + std::vector<uint8_t>(6, 7), ok, 3, 2},
        {"ppm pixels missing", ImageCodec::Ppm, text("P6\n3 2\n255\n") + std::vector<uint8_t>(17, 7),
         "The file is shorter than the pixel data its header announces."},
        {"ppm 16-bit samples", ImageCodec::Ppm, text("P5\n3 2\n65535\n") + std::vector<uint8_t>(11, 7),
         "The file is shorter than the pixel data its header announces."},
        {"ppm letters for numbers", ImageCodec::Ppm, text("P6\nthree 2\n255\n"),
         "The header of the PPM or PGM file cannot be read."},
        {"ppm header cut", ImageCodec::Ppm, text("P6\n3 2"),
         "The header of the PPM or PGM file cannot be read."},
        {"ppm huge", ImageCodec::Ppm, text("P6\n99999 2\n255\n"),
         "The picture size of 99999 x 2 pixels is not acceptable."},
        {"ppm endless number", ImageCodec::Ppm, text("P6\n99999999999999999999 2\n255\n"),
         "The header of the PPM or PGM file cannot be read."},
        {"ppm zero maximum", ImageCodec::Ppm, text("P6\n3 2\n0\n") + std::vector<uint8_t>(18, 7),
         "The PPM or PGM file has an invalid maximum value."},
        {"ppm signature", ImageCodec::Ppm, text("P7\n3 2\n255\n"), "The file is not a PPM or PGM file."},
        {"lbm", ImageCodec::Iff, iff(3, 2), ok, 3, 2},
        {"lbm zero width", ImageCodec::Iff, iff(0, 2), "The picture size of 0 x 2 pixels is not acceptable."},
        {"lbm form longer than the file", ImageCodec::Iff, iffCut,
         "The file is shorter than its form announces."},
        {"lbm 24 planes", ImageCodec::Iff, iff(3, 2, false, 24), ok, 3, 2},
        {"lbm 9 planes", ImageCodec::Iff, iff(3, 2, false, 9),
         "The LBM file has an unknown number of bit planes."},
        {"lbm bitmap header cut", ImageCodec::Iff, cut(iff(3, 2), 12 + 8 + 19),
         "The file is shorter than its form announces."},
        {"lbm chunk past the form", ImageCodec::Iff, iffLongChunk,
         "The LBM file has a chunk that runs past the end of its form."},
        {"lbm without body", ImageCodec::Iff, iffNoBody, "The LBM file holds no picture."},
        {"lbm body first", ImageCodec::Iff, iff(3, 2, true), "The LBM file has no bitmap header."},
        {"lbm other form", ImageCodec::Iff, text("FORM") + bytes({0, 0, 0, 16}) + text("PBM "),
         "The file is not an LBM file."},
        {"ras", ImageCodec::Ras, ras(3, 2, 24, 1, 20), ok, 3, 2},
        {"ras pixels missing", ImageCodec::Ras, ras(3, 2, 24, 1, 19),
         "The file is shorter than the pixel data its header announces."},
        {"ras run-length coded", ImageCodec::Ras, ras(300, 200, 8, 2, 4), ok, 300, 200},
        {"ras 5 bits", ImageCodec::Ras, ras(3, 2, 5, 1, 16),
         "The RAS file has an unknown number of bits per pixel."},
        {"ras huge", ImageCodec::Ras, ras(0xFFFFFFFF, 2, 8, 1, 16),
         "The picture size of 4294967295 x 2 pixels is not acceptable."},
        {"png", ImageCodec::Png, soundPng, ok, 640, 480},
        {"png with bytes after its end", ImageCodec::Png, soundPng + text("trailing"), ok, 640, 480},
        {"png signature", ImageCodec::Png, text("\x89PNG\r\n\x1a") + soundPng, "The file is not a PNG file."},
        {"png cut inside its end chunk", ImageCodec::Png, cut(soundPng, soundPng.size() - 2),
         "The PNG file ends inside a chunk or before its end chunk."},
        {"png chunk longer than the data", ImageCodec::Png, pngLongChunk,
         "The PNG file ends inside a chunk or before its end chunk."},
        {"png without end chunk", ImageCodec::Png, cut(soundPng, soundPng.size() - 12),
         "The PNG file ends inside a chunk or before its end chunk."},
        {"png without image data", ImageCodec::Png, pngSignature() + pngHeader(3, 2) + pngChunk("IEND", {}),
         "The PNG file holds no image data."},
        {"png other chunk first", ImageCodec::Png,
         pngSignature() + pngChunk("gAMA", be32(1)) + pngHeader(3, 2),
         "The PNG file does not start with its header chunk."},
        {"png huge", ImageCodec::Png, png(0x80000000u, 2),
         "The picture size of 2147483648 x 2 pixels is not acceptable."},
        {"png zero height", ImageCodec::Png, png(3, 0),
         "The picture size of 3 x 0 pixels is not acceptable."},
        {"jpeg", ImageCodec::Jpg, jpeg(4000, 3000), ok, 4000, 3000},
        {"jpeg with fill bytes and restart markers", ImageCodec::Jpg,
         jpegStart + bytes({0xFF, 0xFF, 0xD0}) + jpegFrame(3, 2) + jpegScan + jpegScanData, ok, 3, 2},
        {"jpeg signature", ImageCodec::Jpg, cut(jpeg(3, 2), 1) + jpeg(3, 2), "The file is not a JPEG file."},
        {"jpeg scan without frame", ImageCodec::Jpg, jpegStart + jpegApp + jpegScan + jpegScanData,
         "The JPEG file has no frame header before its picture data."},
        {"jpeg cut before its scan", ImageCodec::Jpg, jpegStart + jpegApp + jpegFrame(3, 2),
         "The file is too short for its format."},
        {"jpeg cut inside a segment", ImageCodec::Jpg, cut(jpegStart + jpegApp, 10),
         "The file is too short for its format."},
        {"jpeg stray bytes before a marker", ImageCodec::Jpg,
         jpegStart + jpegApp + bytes({0x12, 0x34}) + jpegFrame(3, 2) + jpegScan + jpegScanData, ok, 3, 2},
        {"tiff without strip byte counts", ImageCodec::Tif, tiffWithoutCounts, ok, 3, 2},
        {"tiff strip starting past the end", ImageCodec::Tif, tiffStripPastEnd,
         "The file is shorter than the pixel data its header announces."},
        {"jpeg ends before a picture", ImageCodec::Jpg, jpegStart + jpegApp + bytes({0xFF, 0xD9}),
         "The JPEG file holds no picture."},
        {"jpeg huge", ImageCodec::Jpg, jpeg(65535, 65535),
         "The picture size of 65535 x 65535 pixels is not acceptable."},
        {"jpeg frame too short", ImageCodec::Jpg, jpegStart + jpegSegment(0xC2, bytes({8, 0, 2})) + jpegScan,
         "The JPEG file has a damaged frame header."},
        {"tiff little-endian", ImageCodec::Tif, tiff(true, 3, 2), ok, 3, 2},
        {"tiff big-endian", ImageCodec::Tif, tiff(false, 300, 2), ok, 300, 2},
        {"tiff signature", ImageCodec::Tif, text("IM") + tiff(true, 3, 2), "The file is not a TIFF file."},
        {"tiff strip past the end", ImageCodec::Tif, tiff(true, 3, 2, 1000),
         "The file is shorter than the pixel data its header announces."},
        {"tiff directory past the end", ImageCodec::Tif, tiffDirectoryPastEnd,
         "The file is too short for its format."},
        {"tiff values past the end", ImageCodec::Tif, tiffBitsPastEnd,
         "The TIFF file's directory points past the end of the file."},
        {"tiff huge", ImageCodec::Tif, tiff(true, 40000, 0),
         "The picture size of 40000 x 0 pixels is not acceptable."},
    };
    for (const Case &c : cases) {
        // The problem text must always match, and for sound data the reported size must match too.
        const ImageCheck check = checkImageData(c.codec, c.data.data(), c.data.size());
        EXPECT_EQ(check.problem, c.problem) << c.what;
        if (c.problem.empty()) {
            EXPECT_EQ(check.width, c.width) << c.what;
            EXPECT_EQ(check.height, c.height) << c.what;
        }
    }
}

TEST(ImageFormat, EveryCutBeforeTheEndOfTheWalkedStructureIsRefused) {
    // How far each check walks: GIF to the code-size byte, PNG to the end chunk, JPEG to its first scan, and
    // the TIFF directory, which these files keep at their end.
    const std::vector<uint8_t> gifFile = gif(3, 2, true), pngFile = png(3, 2), jpegFile = jpeg(3, 2);
    const std::vector<uint8_t> tiffFile = tiff(false, 3, 2);
    struct Case {
        ImageCodec codec;
        const std::vector<uint8_t> &data;
        size_t walked;
    } cases[] = {
        {ImageCodec::Gif, gifFile, 13 + 8 + 10 + 1},
        {ImageCodec::Png, pngFile, pngFile.size()},
        {ImageCodec::Jpg, jpegFile, jpegFile.size() - jpegScanData.size()},
        {ImageCodec::Tif, tiffFile, tiffFile.size()},
    };
    for (const Case &c : cases) {
        // The walked prefix alone must pass, so nothing past it is needed. Every shorter prefix,
        // from 0 bytes up, must then be refused.
        ASSERT_EQ(checkImageData(c.codec, c.data.data(), c.walked).problem, "");
        for (size_t size = 0; size < c.walked; size++)
            EXPECT_NE(checkImageData(c.codec, c.data.data(), size).problem, "")
                << int(c.codec) << " " << size;
    }
    // A null pointer with a nonzero size must be refused by every codec.
    for (ImageCodec codec :
         {ImageCodec::Gif, ImageCodec::Bmp, ImageCodec::Pcx, ImageCodec::Tga, ImageCodec::Ppm,
          ImageCodec::Iff, ImageCodec::Ras, ImageCodec::Png, ImageCodec::Jpg, ImageCodec::Tif})
        EXPECT_NE(checkImageData(codec, nullptr, 100).problem, "");
}
