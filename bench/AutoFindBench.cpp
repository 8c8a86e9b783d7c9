// The whole "Full auto" and "Auto-find curve" commands in the window on a 4000 x 3000 picture with one
// curve: search, table writing, recalculation, markers and the copy. Needs an X display (xvfb-run).
#include "BenchApp.h"
#include "app/Ordinax.h"
#include "tracing/TracingControls.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int pictureWidth = 4000, pictureHeight = 3000;
constexpr uint32_t curveColor = 0xFF000000;

double curveRow(double x) {
    return 1500 + 900 * std::sin(x / 600);
}

// A white picture with a black curve 3 pixels thick across its whole width.
std::vector<uint32_t> curvePicture() {
    std::vector<uint32_t> pixels(static_cast<size_t>(pictureWidth) * pictureHeight, 0xFFFFFFFF);
    for (int x = 0; x < pictureWidth; ++x) {
        int a = static_cast<int>(std::lround(curveRow(x))),
            b = static_cast<int>(std::lround(curveRow(x + 1)));
        for (int y = std::min(a, b) - 1; y <= std::max(a, b) + 1; ++y)
            pixels[static_cast<size_t>(y) * pictureWidth + x] = curveColor;
    }
    return pixels;
}

// One window for all benchmarks, with the picture shown and the axes defined; null without a display.
Ordinax *calibratedWindow() {
    static Ordinax *window = nullptr;
    static bool tried = false;
    if (tried)
        return window;
    tried = true;
    window = newPictureWindow(curvePicture(), pictureWidth, pictureHeight);
    if (window)
        calibrateBenchWindow(window, pictureWidth, pictureHeight, "0", "100", "50");
    return window;
}

void addCurvePoint(Ordinax *window, int ix) {
    window->writePointRow(window->nextPointRow(), window->viewOffsetX + ix,
                          window->viewOffsetY + std::lround(curveRow(ix + 0.5)));
}

} // namespace

static void BM_FullAutoCommand(benchmark::State &state) {
    Ordinax *window = calibratedWindow();
    if (!window) {
        state.SkipWithError("no X display");
        return;
    }
    window->proMode_Chk->setCheck(TRUE);
    window->fullAuto_Chk->setCheck(TRUE);
    window->syncPointSearchControls();
    for (auto _ : state)
        window->autoFindCurve();
    state.counters["points"] = window->lastPointRow() + 1;
    window->proMode_Chk->setCheck(FALSE);
    window->fullAuto_Chk->setCheck(FALSE);
    window->syncPointSearchControls();
}
BENCHMARK(BM_FullAutoCommand)->Unit(benchmark::kMillisecond);

static void BM_AutoFindCurveThousandPoints(benchmark::State &state) {
    Ordinax *window = calibratedWindow();
    if (!window) {
        state.SkipWithError("no X display");
        return;
    }
    window->numAutoFindPoints_LB->setCurrentItem(autoFindPointChoiceCount - 1);
    for (auto _ : state) {
        state.PauseTiming();
        window->moveToBackup();
        addCurvePoint(window, 20);
        addCurvePoint(window, pictureWidth - 20);
        state.ResumeTiming();
        window->autoFindCurve();
    }
    state.counters["points"] = window->lastPointRow() + 1;
}
BENCHMARK(BM_AutoFindCurveThousandPoints)->Unit(benchmark::kMillisecond);
