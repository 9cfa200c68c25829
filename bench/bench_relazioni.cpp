// The table of all sections of a kind: 200 rectangular beams, each shown in
// the editor, checked, its domain computed, its shear and code rules shown,
// the table rendered into the results box; and the same table built without
// a window, as plain text.

#include "../tests/app/ServiziFinti.h"
#include "editor/frmSezione.h"
#include "reports/TabellaSezioni.h"
#include "shell/Controlli.h"
#include "shell/ModCalvex.h"

#include <QLabel>
#include <QTabWidget>

#include <benchmark/benchmark.h>

using namespace calvex;
using namespace calvex::app;

namespace {

constexpr int nSezioni = 200;

// 200 beams 300 x 500 with 3f16 below and 2f14 above, the moment growing
// from one to the next.
void sezioni(ModCalvex& mod) {
    mod.Avvio();
    clsGenCalvex& g = *mod.GestoreSezioni;
    for (int n = 1; n <= nSezioni; ++n) {
        mod.CreaSezioneEsempio(SezioneRettangolare);
        clsSezBase& s = *g.SezRet(static_cast<int16_t>(n));
        s.setDescrSezione("Trave " + std::to_string(n));
        s.setBase(300);
        s.setAltezza(500);
        s.setCopriferro_Sup(40);
        s.setCopriferro_Inf(40);
        s.setstringaAs_inf("3f16");
        s.setAs_inf(g.EstraiAs("3f16"));
        s.setstringaAs_sup("2f14");
        s.setAs_sup(g.EstraiAs("2f14"));
        s.setNed_x(100);
        s.setMed_y(50.0F + static_cast<float>(n));
        s.setTaglio_z(80);
    }
}

} // namespace

static void BM_ScriviTabelle200(benchmark::State& state) {
    ServiziFinti servizi;
    ModCalvex mod(servizi);
    sezioni(mod);
    frmSezione e(SezioneRettangolare, mod);
    e.RendiCorrente(1);
    e.lblSezTot->setText(QString::number(nSezioni));
    e.SSTab1->setCurrentIndex(6);
    e.show();
    for (auto _ : state)
        e.ScriviTabelle(e.RichTextBox1);
    if (!servizi.messaggi.empty() || !e.RichTextBox1->toPlainText().contains("|    200 |"))
        state.SkipWithError("the table did not reach the last section");
}
BENCHMARK(BM_ScriviTabelle200)->Unit(benchmark::kMillisecond);

static void BM_TabellaSezioniTesto200(benchmark::State& state) {
    ServiziFinti servizi;
    ModCalvex mod(servizi);
    sezioni(mod);
    for (auto _ : state) {
        Documento d;
        const EsitoTabelle esito = ScriviTabellaSezioni(d, *mod.GestoreSezioni, mod.TipiSezione,
                                                        SezioneRettangolare, QStringLiteral("0,3"));
        if (!esito.Procedi)
            state.SkipWithError("a section failed");
        benchmark::DoNotOptimize(TestoSemplice(d));
    }
}
BENCHMARK(BM_TabellaSezioniTesto200)->Unit(benchmark::kMillisecond);
