// Saving and opening a data file that holds 10 000 xy rows: the whole write (every setting and the rows) and
// the whole read with the controls brought in line afterwards. Needs an X display (xvfb-run).
#include "BenchApp.h"
#include "app/Ordinax.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>

namespace {
constexpr int rows = 10000;

// One window with 10 000 rows in its xy values table, made on first use.
Ordinax *dataFileWindow() {
    static Ordinax *win = nullptr;
    if (win || !(win = newBenchWindow()))
        return win;
    win->numRowsInXYTable_LB->setCurrentItem(win->numRowsInXYTable_LB->getNumItems() - 1); // "10,000"
    win->resizeXyTables();
    char text[64];
    for (int i = 0; i < rows; i++) {
        std::snprintf(text, sizeof text, "%.6f", 1 + 0.01 * i);
        win->xyValuesTable->setCellText(i, 0, text);
        std::snprintf(text, sizeof text, "%.6e", 3.5 * i * i);
        win->xyValuesTable->setCellText(i, 1, text);
    }
    settleBenchWindow();
    return win;
}

std::string benchFile() {
    return "/tmp/ordinax-bench-" + std::to_string(getpid()) + ".odx";
}

void BM_WriteDataFile(benchmark::State &state) {
    Ordinax *win = dataFileWindow();
    if (!win) {
        state.SkipWithError("no X display");
        return;
    }
    const FXString path = benchFile().c_str();
    for (auto _ : state)
        benchmark::DoNotOptimize(win->writeSettingsFile(path));
    state.counters["rows"] = rows;
}
BENCHMARK(BM_WriteDataFile)->Unit(benchmark::kMillisecond);

// What "Open data file" does after the dialog: clear the tables, read the file, apply the stored state.
void BM_ReadDataFile(benchmark::State &state) {
    Ordinax *win = dataFileWindow();
    if (!win) {
        state.SkipWithError("no X display");
        return;
    }
    const FXString path = benchFile().c_str();
    win->writeSettingsFile(path);
    for (auto _ : state)
        win->readDataFile(path);
    state.counters["rows"] = win->xyValuesTable->isCellEmpty(rows - 1, 0) ? 0 : rows;
    std::remove(path.text());
}
BENCHMARK(BM_ReadDataFile)->Unit(benchmark::kMillisecond);
} // namespace
