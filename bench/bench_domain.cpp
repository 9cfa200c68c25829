/*
 * Times the N-M domain of the reference section in the plane named by a string, at a given step.
 * The shared helper dominioRett runs the rectangular cases, which differ only in plane and step.
 * The T case sets its own flange and web sizes before timing. In every case procedi is checked
 * once, after timing, and a failure skips the run with the library's message.
 */
#include "../tests/lib/SezioniEsempio.h"

#include <benchmark/benchmark.h>

using namespace calvex;

namespace {

// The section and the "Y" layer areas are set once, so only CalcolaNMDominioSezRett is timed.
void dominioRett(benchmark::State& state, const char* direz, float passo) {
    clsGenCalvex g;
    clsSezRett s;
    esempi::sezioneRiferimento(s, passo);
    s.setAs_infY(402.12F);
    s.setAs_supY(402.12F);
    bool procedi = true;
    std::string msg;
    for (auto _ : state) {
        s.CalcolaNMDominioSezRett(direz, procedi, msg);
        benchmark::DoNotOptimize(s.MrdY());
    }
    if (!procedi)
        state.SkipWithError(msg.c_str());
}

} // namespace

static void BM_DominioRett_Y_1mm(benchmark::State& state) {
    dominioRett(state, "Y", 1.0F);
}
BENCHMARK(BM_DominioRett_Y_1mm)->Unit(benchmark::kMillisecond);

// Same plane as the 1 mm case at a tenth of the step, which shows how the cost grows as the step
// shrinks.
static void BM_DominioRett_Y_01mm(benchmark::State& state) {
    dominioRett(state, "Y", 0.1F);
}
BENCHMARK(BM_DominioRett_Y_01mm)->Unit(benchmark::kMillisecond);

static void BM_DominioRett_Z_1mm(benchmark::State& state) {
    dominioRett(state, "Z", 1.0F);
}
BENCHMARK(BM_DominioRett_Z_1mm)->Unit(benchmark::kMillisecond);

// T 1000/300/150/600 in "Y" at 1 mm.
static void BM_DominioT_Y_1mm(benchmark::State& state) {
    clsGenCalvex g;
    clsSezT s;
    // The reference step is applied first, then the four T dimensions are set.
    esempi::sezioneRiferimento(s, 1.0F);
    s.setBase(1000);
    s.setBaseInf(300);
    s.setSpessoreT(150);
    s.setAltezza(600);
    bool procedi = true;
    std::string msg;
    for (auto _ : state) {
        s.CalcolaNMDominioSezT("Y", procedi, msg);
        benchmark::DoNotOptimize(s.MrdY());
    }
    if (!procedi)
        state.SkipWithError(msg.c_str());
}
BENCHMARK(BM_DominioT_Y_1mm)->Unit(benchmark::kMillisecond);
