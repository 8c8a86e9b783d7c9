// How long the window waits for a picture: sound pictures of 4000 x 3000 pixels in every format, and the
// worst of 300 damaged variants of a small file of every format, all through the decoding child.
#include "core/SamplePictures.h"
#include "image/ImageDecode.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>

namespace {

const char *const extensions[] = {"bmp", "gif", "jpg", "lbm", "pcx", "pgm",
                                  "png", "ppm", "ras", "tga", "tif"};

// A temporary folder with the eleven sample files of one picture, removed at the end.
class SampleFolder {
  public:
    SampleFolder(const samples::Picture &picture) {
        std::string name = (std::filesystem::temp_directory_path() / "ordinax-bench-XXXXXX").string();
        if (mkdtemp(name.data()))
            dir = name;
        for (const samples::Sample &s : samples::writeSamples(dir, "sample", picture))
            files.push_back(s);
    }
    ~SampleFolder() { std::filesystem::remove_all(dir); }
    const samples::Sample *find(const std::string &extension) const {
        for (const samples::Sample &s : files)
            if (std::filesystem::path(s.path).extension() == "." + extension)
                return &s;
        return nullptr;
    }
    std::string dir;
    std::vector<samples::Sample> files;
};

// A plot-like picture: white with a grid, axes and three curves in the palette's colours.
samples::Picture plot(int width, int height) {
    samples::Picture p{width, height, std::vector<uint8_t>(size_t(width) * size_t(height), 4)};
    for (int x = 0; x < width; x++)
        for (int curve = 1; curve <= 3; curve++) {
            const int y = int(height / 2 + height / 3.0 * std::sin(x / (150.0 * curve)));
            for (int t = -1; t <= 1; t++)
                p.indexes[size_t(std::clamp(y + t, 0, height - 1)) * width + x] = uint8_t(curve);
        }
    for (int y = 0; y < height; y += 100)
        for (int x = 0; x < width; x++)
            p.indexes[size_t(y) * width + x] = 7;
    return p;
}

void SoundPicture4000x3000(benchmark::State &state) {
    static const SampleFolder folder(plot(4000, 3000));
    const samples::Sample *sample = folder.find(extensions[state.range(0)]);
    if (!sample) {
        state.SkipWithError("no sample");
        return;
    }
    for (auto _ : state) {
        DecodedImage image = decodeImageFile(sample->path, sample->codec);
        if (!image.ok)
            state.SkipWithError(image.message.c_str());
    }
    state.SetLabel(extensions[state.range(0)]);
    state.counters["limit_s"] = decodeTimeLimit(4000 * 3000);
}
BENCHMARK(SoundPicture4000x3000)->DenseRange(0, 10)->Unit(benchmark::kMillisecond)->Iterations(2);

// The largest acceptable picture as a PNG, the slowest of the codecs; the counter gives its time limit.
void LargestPicturePng(benchmark::State &state) {
    const std::string dir = std::filesystem::temp_directory_path() / "ordinax-bench-largest.png";
    if (!samples::saveWithToolkit(dir, "png", plot(16384, 16384))) {
        state.SkipWithError("cannot save");
        return;
    }
    for (auto _ : state) {
        DecodedImage image = decodeImageFile(dir, ImageCodec::Png);
        if (!image.ok)
            state.SkipWithError(image.message.c_str());
    }
    std::filesystem::remove(dir);
    state.counters["limit_s"] = decodeTimeLimit(int64_t(16384) * 16384);
}
BENCHMARK(LargestPicturePng)->Unit(benchmark::kMillisecond)->Iterations(1);

// The 300 damaged variants of one format's small file, each decoded once; the counters give the worst wait,
// how many variants met the time limit and how many still decoded to a picture.
void DamagedVariants(benchmark::State &state) {
    static const SampleFolder folder(samples::pattern(12, 8));
    const samples::Sample *sample = folder.find(extensions[state.range(0)]);
    if (!sample) {
        state.SkipWithError("no sample");
        return;
    }
    const std::string damagedPath = sample->path + ".damaged";
    double worst = 0;
    int timedOut = 0, decoded = 0;
    for (auto _ : state) {
        std::mt19937 random(20240607);
        for (const std::string &bytes :
             samples::damagedVariants(samples::readBytes(sample->path), 300, random)) {
            samples::writeBytes(damagedPath, bytes);
            const auto start = std::chrono::steady_clock::now();
            DecodedImage image = decodeImageFile(damagedPath, sample->codec);
            worst = std::max(worst,
                             std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            timedOut += image.message.rfind("Decoding took longer", 0) == 0;
            decoded += image.ok;
        }
    }
    state.SetLabel(extensions[state.range(0)]);
    state.counters["worst_s"] = worst;
    state.counters["timed_out"] = timedOut;
    state.counters["decoded"] = decoded;
}
BENCHMARK(DamagedVariants)->DenseRange(0, 10)->Unit(benchmark::kMillisecond)->Iterations(1);

// The damaged pictures kept for the tests, each decoded as a file and the PNG and BMP ones also as clipboard
// pictures; the counter gives the worst wait.
void DamagedPictureCollection(benchmark::State &state) {
    double worst = 0;
    int refused = 0;
    for (auto _ : state) {
        for (const auto &entry : std::filesystem::directory_iterator(DAMAGED_PICTURES_DIR)) {
            const std::optional<ImageCodec> codec =
                codecForExtension(entry.path().extension().string().substr(1));
            if (!codec)
                continue;
            const std::string bytes = samples::readBytes(entry.path());
            for (int source = 0; source < 3; source++) {
                const auto start = std::chrono::steady_clock::now();
                DecodedImage image;
                if (source == 0)
                    image = decodeImageFile(entry.path(), *codec);
                else if (source == 1 && codec == ImageCodec::Png)
                    image = decodeClipboardPng(std::vector<uint8_t>(bytes.begin(), bytes.end()));
                else if (source == 2 && codec == ImageCodec::Bmp)
                    image = decodeClipboardBitmap(std::vector<uint8_t>(bytes.begin(), bytes.end()));
                else
                    continue;
                worst = std::max(
                    worst, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
                refused += !image.ok;
            }
        }
    }
    state.counters["worst_s"] = worst;
    state.counters["refused"] = refused;
}
BENCHMARK(DamagedPictureCollection)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
