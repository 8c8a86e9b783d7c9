// Splitting clipboard text for a table paste: 100 000 lines must stay linear.
#include "tables/NumberText.h"

#include <benchmark/benchmark.h>

#include <string>

// Builds `lines` rows such as "7,25\t21,5\r\n" once, outside the timed loop, so each iteration
// times only splitPasteText on the same text, with the row count and 2.
static void BM_SplitPasteText(benchmark::State &state) {
    const int lines = static_cast<int>(state.range(0));
    std::string text;
    for (int i = 0; i < lines; ++i)
        text += std::to_string(i) + ",25\t" + std::to_string(i * 3) + ",5\r\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(splitPasteText(text, lines, 2));
    state.SetComplexityN(lines);
}
// The range with multiplier 10 gives runs at 1000, 10000 and 100000 lines; Complexity(oN) fits
// their timings to linear growth.
BENCHMARK(BM_SplitPasteText)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);
