/*
 * Benchmarks the exact biaxial resistance and the 72-step My-Mz domain of one column. The column
 * is built once before timing, and each iteration repeats the calculation on that same section.
 * The procedi flag is looked at only after the loop, so a failure marks the run with the library's
 * message but does not stop it.
 */
#include "../tests/lib/SezioniEsempio.h"

#include <benchmark/benchmark.h>

using namespace calvex;

namespace {

// Column 400 x 600, cover 40, 4f20 top and bottom, 2f20 on each side (12
// bars), Ned 800 kN.
void colonna(clsGenCalvex& g, clsSezRett& s) {
    esempi::colonna(g, s, 400, 600, 40, "4f20", "4f20", "2f20", "2f20");
    s.setNed_x(800);
    // Moments set in both planes, so the section bends about both axes.
    s.setMed_y(150);
    s.setMed_z(80);
}

} // namespace

static void BM_MrdDeviata(benchmark::State& state) {
    clsGenCalvex g;
    clsSezRett s;
    colonna(g, s);
    bool procedi = true;
    std::string msg;
    for (auto _ : state) {
        s.CalcolaMrdDeviata(procedi, msg);
        benchmark::DoNotOptimize(s.MrdDeviata());
    }
    if (!procedi)
        state.SkipWithError(msg.c_str());
}
BENCHMARK(BM_MrdDeviata)->Unit(benchmark::kMicrosecond);

static void BM_DominioMyMz_72(benchmark::State& state) {
    clsGenCalvex g;
    clsSezRett s;
    colonna(g, s);
    bool procedi = true;
    std::string msg;
    std::vector<float> My, Mz;
    for (auto _ : state) {
        // The My and Mz vectors are declared outside the loop and passed into every iteration.
        s.DominioMyMz(72, My, Mz, procedi, msg);
        benchmark::DoNotOptimize(My.data());
    }
    if (!procedi)
        state.SkipWithError(msg.c_str());
}
BENCHMARK(BM_DominioMyMz_72)->Unit(benchmark::kMillisecond);
