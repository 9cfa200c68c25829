#include "calvexlib.h"

#include <benchmark/benchmark.h>

using namespace calvex;

namespace {

// 300 x 500, covers 40, 3f16 top and bottom, C25/30 and B450C.
template <typename Sezione> void riferimento(Sezione& s, float passo) {
    s.setBase(300);
    s.setAltezza(500);
    s.setCopriferro_Inf(40);
    s.setCopriferro_Sup(40);
    s.setAs_inf(603.19F);
    s.setAs_sup(603.19F);
    s.setAs_infY(402.12F);
    s.setAs_supY(402.12F);
    s.setfcd(14.11F);
    s.setfyd(391.30F);
    s.setEs(210000.0F);
    s.seteps_yd(391.30F / 210000.0F);
    s.seteps_ud(0.01F);
    s.seteps_cu(0.0035F);
    s.setDeltaN(passo);
    s.setDeltaX(passo);
}

void dominioRett(benchmark::State& state, const char* direz, float passo) {
    clsGenCalvex g;
    clsSezRett s;
    riferimento(s, passo);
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
    riferimento(s, 1.0F);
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
