// Turning the picture: the fine-rotation mapping alone, and the whole fine-step command of the window until
// the display has the picture, on a 4000 x 3000 and a 400 x 300 picture, with the workspace's memory per
// picture pixel while a fine rotation is shown. The window benchmark needs an X display (xvfb-run).
#include "BenchApp.h"
#include "app/Ordinax.h"
#include "image/Rotation.h"

#include <benchmark/benchmark.h>

#include <map>
#include <vector>

namespace {

// One window per picture size with the picture shown as a paste shows it.
Ordinax *rotationWindow(int width, int height) {
    static std::map<int, Ordinax *> windows;
    if (windows.count(width))
        return windows[width];
    return windows[width] = newPictureWindow(width, height);
}
} // namespace

static void BM_RotatePicture(benchmark::State &state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const std::vector<uint32_t> source = benchPicture(w, h);
    std::vector<uint32_t> target(source.size());
    int angle = 0;
    for (auto _ : state) {
        angle += 100;
        rotatePicture(source.data(), w, h, angle, 0, h - 1, 0xFF00FF00, target.data());
        benchmark::DoNotOptimize(target.data());
    }
}
BENCHMARK(BM_RotatePicture)->Args({4000, 3000})->Args({400, 300})->Unit(benchmark::kMillisecond);

// One click of "rotate clockwise 0.1": the tables emptied, the turn rendered from the clean picture, the
// read-out, and the display synchronised.
static void BM_FineRotationStep(benchmark::State &state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Ordinax *win = rotationWindow(w, h);
    if (!win) {
        state.SkipWithError("no X display");
        return;
    }
    FXButton *button = win->rotationButtons[2];
    for (auto _ : state) {
        win->handle(button, FXSEL(SEL_COMMAND, CommandId::ID_ROTATE_CW_FINE), nullptr);
        win->getApp()->flush(true);
    }
    // Clean and turned pixels, the image's own pixels for the display, and the overlay log.
    const double pixels = static_cast<double>(w) * h;
    const double bytes = (win->cleanPixels.capacity() + win->finePixels.capacity()) * sizeof(uint32_t) +
                         pixels * sizeof(FXColor) + win->overlayLog.memoryBytes();
    state.counters["bytes_per_pixel"] = bytes / pixels;
}
BENCHMARK(BM_FineRotationStep)->Args({4000, 3000})->Args({400, 300})->Unit(benchmark::kMillisecond);
