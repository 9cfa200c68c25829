#include "calvexlib.h"

#include <benchmark/benchmark.h>

using namespace calvex;

// Reading a bar string, as the editor does on every keystroke.
static void BM_EstraiAs(benchmark::State& state) {
    clsGenCalvex g;
    for (auto _ : state)
        benchmark::DoNotOptimize(g.EstraiAs("2f20+2f16+1f12"));
}
BENCHMARK(BM_EstraiAs);

// A table search for the smallest bar set of an area.
static void BM_EstraiFerriMin(benchmark::State& state) {
    clsGenCalvex g;
    bool procedi = true;
    std::string msg;
    for (auto _ : state)
        benchmark::DoNotOptimize(g.EstraiFerriMin(3000, 260, 2, 12, 20, procedi, msg));
}
BENCHMARK(BM_EstraiFerriMin);
