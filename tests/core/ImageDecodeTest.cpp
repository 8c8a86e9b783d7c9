// Pictures of every format and from the clipboard decode to their pixels in the decoding child; damaged ones
// fail cleanly and quickly, and a reader that crashes or never ends costs only the child.
#include "image/ImageDecode.h"

#include "SamplePictures.h"
#include "image/Dib.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sys/stat.h>

using namespace samples;

namespace {

// Each test writes into its own new temporary directory, removed with everything in it afterwards,
// so one test's samples, FIFO and damaged copies never meet another's.
class ImageDecode : public testing::Test {
  protected:
    void SetUp() override {
        std::string name = (std::filesystem::temp_directory_path() / "ordinax-decode-XXXXXX").string();
        // mkdtemp fills in the trailing XXXXXX in place, hence name's own buffer; a fatal failure
        // here skips the test body, so dir is never used empty.
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        dir = name;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string path(const std::string &name) const { return dir + "/" + name; }

    std::string dir;
};

// The clipboard decoders take bytes; this copies a string's characters one for one, zero bytes
// included.
std::vector<uint8_t> asBytes(const std::string &s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}

// The mean difference of the colour channels of two pictures of the same size.
double meanChannelDifference(const std::vector<uint32_t> &a, const std::vector<uint32_t> &b) {
    // Only the blue, green and red bytes (shifts 0, 8 and 16) are compared, not alpha, and b must
    // be at least as long as a; one pixel off by 6 in each channel gives 18 / 3 = 6.
    double sum = 0;
    for (size_t i = 0; i < a.size(); i++)
        for (int shift : {0, 8, 16})
            sum += std::abs(int(a[i] >> shift & 0xFF) - int(b[i] >> shift & 0xFF));
    return sum / (3.0 * double(a.size()));
}

} // namespace

// Each picture is written once per format; its Sample holds the path, the codec, the pixels
// expected back and whether the format is lossy.
TEST_F(ImageDecode, EveryFormatDecodesToItsOpaquePixels) {
    // The GIF saver marks one colour transparent; the decoded picture is opaque all the same. JPEG is lossy:
    // its patches come back close to their colours.
    for (const Picture &picture : {pattern(3, 2), pattern(37, 23), patches(40, 24)}) {
        // Checking the count of 11 first keeps a saver that wrote nothing from passing with an
        // empty loop.
        const std::vector<Sample> written = writeSamples(dir, "p" + std::to_string(picture.width), picture);
        ASSERT_EQ(written.size(), 11u);
        for (const Sample &s : written) {
            DecodedImage image = decodeImageFile(s.path, s.codec);
            ASSERT_TRUE(image.ok) << s.path << ": " << image.message;
            EXPECT_EQ(image.width, picture.width) << s.path;
            EXPECT_EQ(image.height, picture.height) << s.path;
            EXPECT_EQ(image.message, "");
            ASSERT_EQ(image.pixels.size(), s.pixels.size()) << s.path;
            // Every pixel must carry alpha 0xFF, the GIF's transparent colour included.
            for (uint32_t p : image.pixels)
                ASSERT_EQ(p >> 24, 0xFFu) << s.path;
            // Lossy samples are compared only for the 40 x 24 patches, on a mean within 12 per
            // channel; the two patterns go unchecked when lossy.
            if (!s.lossy) {
                EXPECT_EQ(image.pixels, s.pixels) << s.path;
            } else if (picture.width == 40) {
                EXPECT_LT(meanChannelDifference(image.pixels, s.pixels), 12) << s.path;
            }
        }
    }
}

TEST_F(ImageDecode, LargePicturesComeThroughThePipeWhole) {
    // 900 x 700 is 630,000 pixels, or 2,520,000 bytes of ARGB, so a short transfer from the child
    // shows up as unequal pixels.
    const Picture picture = pattern(900, 700);
    for (const char *extension : {"bmp", "png"}) {
        const std::string file = path(std::string("large.") + extension);
        ASSERT_TRUE(saveWithToolkit(file, extension, picture));
        DecodedImage image = decodeImageFile(file, *codecForExtension(extension));
        ASSERT_TRUE(image.ok) << image.message;
        EXPECT_EQ(image.pixels, picture.argb());
    }
}

// Each case expects failure, no pixels and the exact reason; real.bmp asked for as GIF and as PNG
// shows that the format is checked by content, not by the file's extension.
TEST_F(ImageDecode, UnusableFilesFailWithAReason) {
    const Picture picture = pattern(8, 8);
    ASSERT_TRUE(saveWithToolkit(path("real.bmp"), "bmp", picture));
    const std::string bmp = readBytes(path("real.bmp"));
    writeBytes(path("empty.gif"), "");
    writeBytes(path("half.bmp"), bmp.substr(0, bmp.size() / 2));
    std::filesystem::create_directory(path("folder.gif"));
    // A FIFO must be refused like the directory; opening it for reading would wait for a writer
    // that never comes.
    ASSERT_EQ(mkfifo(path("pipe.gif").c_str(), 0600), 0);
    struct Case {
        std::string file;
        ImageCodec codec;
        std::string message;
    } cases[] = {
        {"missing.gif", ImageCodec::Gif, "The file cannot be opened."},
        {"folder.gif", ImageCodec::Gif, "The file is not a regular file."},
        {"pipe.gif", ImageCodec::Gif, "The file is not a regular file."},
        {"empty.gif", ImageCodec::Gif, "The file is empty."},
        {"real.bmp", ImageCodec::Gif, "The file is not a GIF file."},
        {"real.bmp", ImageCodec::Png, "The file is not a PNG file."},
        {"half.bmp", ImageCodec::Bmp, "The file is shorter than the pixel data its header announces."},
    };
    for (const Case &c : cases) {
        DecodedImage image = decodeImageFile(path(c.file), c.codec);
        EXPECT_FALSE(image.ok) << c.file;
        EXPECT_TRUE(image.pixels.empty()) << c.file;
        EXPECT_EQ(image.message, c.message) << c.file;
    }
}

TEST_F(ImageDecode, DamagedPicturesThatOnceHungOrCrashedTheDecoderFailCleanly) {
    // The ones that hung are stopped by the structure check, before any decoder runs.
    const std::string stoppedInChunks = "The PNG file ends inside a chunk or before its end chunk.";
    const std::string shortGif = "The file is too short for its format.";
    struct Case {
        const char *file;
        ImageCodec codec;
        std::string message; // empty: any reason
    } cases[] = {
        {"hang-png-cut-inside-IEND-549of557.png", ImageCodec::Png, stoppedInChunks},
        {"hang-chunk-length-past-end.png", ImageCodec::Png, stoppedInChunks},
        {"leak-minimal-bad-idat-crc-h100.png", ImageCodec::Png, ""},
        {"small-cut-after-gce-size-byte-784.gif", ImageCodec::Gif, shortGif},
        {"small-cut-inside-app-extension-800.gif", ImageCodec::Gif, shortGif},
        {"small-cut-right-before-image-descriptor-818.gif", ImageCodec::Gif, shortGif},
        {"gif_huge_034.gif", ImageCodec::Gif, "The GIF picture has an invalid code size."},
        {"lbm_huge_038.lbm", ImageCodec::Iff, "The LBM file has an unknown number of bit planes."},
    };
    for (const Case &c : cases) {
        DecodedImage image = decodeImageFile(std::string(DAMAGED_PICTURES_DIR) + "/" + c.file, c.codec);
        EXPECT_FALSE(image.ok) << c.file;
        EXPECT_FALSE(image.message.empty()) << c.file;
        if (!c.message.empty()) {
            EXPECT_EQ(image.message, c.message) << c.file;
        }
    }
}

TEST_F(ImageDecode, DamagedFilesOfEveryFormatNeverTakeTheProcessDown) {
    // A fixed seed makes the damaged variants the same on every run, so a failure can be
    // reproduced.
    std::mt19937 random(20240607);
    for (const Sample &s : writeSamples(dir, "sound", pattern(12, 8))) {
        const std::string damagedPath = s.path + ".damaged";
        // 300 damaged variants of each sample's bytes are written over one file and decoded in
        // turn; what names the sample and the variant's size.
        for (const std::string &bytes : damagedVariants(readBytes(s.path), 300, random)) {
            writeBytes(damagedPath, bytes);
            DecodedImage image = decodeImageFile(damagedPath, s.codec);
            const std::string what =
                s.path + " cut to or damaged at " + std::to_string(bytes.size()) + " bytes";
            // A damaged file may still decode, but then its result must hold together: width times
            // height pixels (counted in size_t), at least 1 x 1, all opaque.
            if (image.ok) {
                ASSERT_EQ(image.pixels.size(), size_t(image.width) * size_t(image.height)) << what;
                ASSERT_TRUE(image.width >= 1 && image.height >= 1) << what;
                for (uint32_t p : image.pixels)
                    ASSERT_EQ(p >> 24, 0xFFu) << what;
            } else {
                ASSERT_TRUE(image.pixels.empty()) << what;
                ASSERT_FALSE(image.message.empty()) << what;
                // The checks and the decoders answer at once; only a decoder that never ends meets the limit.
                ASSERT_NE(image.message.rfind("Decoding took longer", 0), 0u) << what;
            }
        }
    }
}

TEST_F(ImageDecode, ClipboardPicturesDecodeInTheChildWithMessagesForTheUser) {
    const Picture picture = pattern(5, 3);
    ASSERT_TRUE(saveWithToolkit(path("clip.png"), "png", picture));
    const std::string png = readBytes(path("clip.png"));
    const std::vector<uint32_t> pixels = picture.argb();
    // The same pixels arrive as a PNG file and as a 24-bit BMP built in memory, and both must
    // decode to them.
    std::vector<uint8_t> bmp = buildBmpFile(pixels.data(), picture.width, picture.height, 24);

    DecodedImage fromPng = decodeClipboardPng(asBytes(png));
    ASSERT_TRUE(fromPng.ok) << fromPng.message;
    EXPECT_EQ(fromPng.pixels, pixels);
    DecodedImage fromBmp = decodeClipboardBitmap(bmp);
    ASSERT_TRUE(fromBmp.ok) << fromBmp.message;
    EXPECT_EQ(fromBmp.pixels, pixels);

    const std::string unreadablePng = "The PNG picture on the clipboard cannot be read.";
    // A PNG cut by 3 bytes, text that is no picture and no bytes at all all give the same reason.
    EXPECT_EQ(decodeClipboardPng(asBytes(png.substr(0, png.size() - 3))).message, unreadablePng);
    EXPECT_EQ(decodeClipboardPng(asBytes("not a picture")).message, unreadablePng);
    EXPECT_EQ(decodeClipboardPng({}).message, unreadablePng);
    // The clipboard bitmap reader's own reasons come back from the child.
    bmp[28] = 16;
    EXPECT_EQ(
        decodeClipboardBitmap(bmp).message,
        "The bitmap on the clipboard has 16 bits per pixel; only 24-bit and 32-bit bitmaps can be pasted.");
    EXPECT_EQ(decodeClipboardBitmap({}).message, "The picture on the clipboard is not a BMP file.");
    const std::string overread =
        readBytes(std::string(DAMAGED_PICTURES_DIR) + "/bmpfile-bitfields-44-byte-header-overread.bmp");
    EXPECT_FALSE(decodeClipboardBitmap(asBytes(overread)).ok);
}

// decodeInChild runs the reader on the bytes under a limit in seconds; each case misbehaves in one
// way and must come back as a failure with its own reason.
TEST(DecodingChild, ReadersThatCrashNeverEndOrAnswerBadlyFailWithAReason) {
    const std::vector<uint8_t> bytes = {1, 2, 3};
    // The address sanitizer catches the signal itself and ends the child without an answer.
#if defined(__SANITIZE_ADDRESS__)
    const char *const crashMessage = "The decoder's answer was incomplete.";
#else
    const char *const crashMessage = "The decoder stopped on signal 11.";
#endif
    struct Case {
        const char *what;
        PictureReader reader;
        std::string message;
    } cases[] = {
        {"endless",
         [](const uint8_t *, size_t) -> DecodedImage {
             // pause waits for a signal; the loop keeps the reader from returning if one wakes it.
             for (;;)
                 pause();
         },
         "Decoding took longer than 0.3 seconds."},
        {"crash",
         [](const uint8_t *, size_t) -> DecodedImage {
             raise(SIGSEGV);
             return {};
         },
         crashMessage},
        {"refusal",
         [](const uint8_t *, size_t) {
             DecodedImage refused;
             refused.message = "No picture here.";
             return refused;
         },
         "No picture here."},
        {"size and pixels disagree",
         [](const uint8_t *, size_t) {
             DecodedImage wrong;
             wrong.ok = true;
             wrong.width = wrong.height = 2;
             // Three pixels for a 2 x 2 picture: a success whose pixel count disagrees with its
             // size is replaced by the generic reason.
             wrong.pixels = {1, 2, 3};
             return wrong;
         },
         "The file cannot be decoded."},
        {"exit without answer", [](const uint8_t *, size_t) -> DecodedImage { _exit(0); },
         "The decoder's answer was incomplete."},
    };
    for (const Case &c : cases) {
        // All cases share the 0.3-second limit, which the endless case's reason quotes.
        DecodedImage image = decodeInChild(bytes, 0.3, c.reader);
        EXPECT_FALSE(image.ok) << c.what;
        EXPECT_EQ(image.message, c.message) << c.what;
    }
}

TEST(DecodingChild, TheReaderSeesTheBytesAndItsPixelsComeBackOpaque) {
    // Each byte becomes one pixel of a single row as wide as the input, under a 5-second limit.
    DecodedImage image = decodeInChild({7, 8, 9}, 5, [](const uint8_t *data, size_t size) {
        DecodedImage read;
        read.ok = true;
        read.width = int(size);
        read.height = 1;
        for (size_t i = 0; i < size; i++)
            read.pixels.push_back(data[i]);
        return read;
    });
    ASSERT_TRUE(image.ok) << image.message;
    EXPECT_EQ(image.width, 3);
    // 7, 8 and 9 come back as 0xFF000007 to 0xFF000009: the returned pixels get alpha 0xFF, and
    // their other bits are unchanged.
    EXPECT_EQ(image.pixels, (std::vector<uint32_t>{0xFF000007, 0xFF000008, 0xFF000009}));
}

#if !defined(__SANITIZE_ADDRESS__)
TEST(DecodingChild, ARunawayAllocationMeetsTheMemoryCap) {
    DecodedImage image = decodeInChild({1}, 5, [](const uint8_t *, size_t) {
        // Address space only: the pages are never touched, so the cap stops it without using the memory.
        std::vector<char *> taken;
        // Each request is 256 << 20 = 268,435,456 bytes, and the loop has no other way out than a
        // failing allocation.
        for (;;)
            taken.push_back(new char[size_t(256) << 20]);
        // Never reached; this return lets the lambda's return type be deduced as DecodedImage.
        return DecodedImage{};
    });
    EXPECT_FALSE(image.ok);
    EXPECT_EQ(image.message, "There is not enough memory for the picture.");
}
#endif
