// The extended report on paper: a column bending in both planes, verified,
// its report laid out with both N-M drawings and the exact biaxial check,
// written as a PDF file (the whole "Esporta PDF..." after the file dialog).

#include "../tests/app/checks/SezioniProva.h"
#include "checks/EsitoFessure.h"
#include "checks/EsitoFlessione.h"
#include "checks/EsitoNorma.h"
#include "checks/EsitoTaglio.h"
#include "reports/StampaRelazione.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace calvex;
using namespace calvex::app;

static void BM_PdfRelazioneEstesa(benchmark::State& state) {
    SezioniProva p;
    // 300 x 500, 3f16 below, 2f14 above and on each side, Nx 100 kN,
    // My 80 kNm, Mz 20 kNm, Tz 120 kN.
    auto s = p.rettangolo(100, 80, 20, 120);
    s->setpassoStaffe(200);
    if (!CalcolaFlessione(*s).Procedi || !CalcolaFessure(*s, 0.3F).Procedi) {
        state.SkipWithError("the section does not verify");
        return;
    }
    CalcolaTaglio(*s);
    CalcolaRequisitiNorma(*s);
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("relazione.pdf"));
    std::size_t figure = 0;
    for (auto _ : state) {
        const RelazioneStampa r =
            StampaRelazioneEstesa(*s, 1, QStringLiteral("0,3"), QDate(2026, 3, 7));
        figure = r.Figure.size();
        if (!ScriviPdf(r, file).isEmpty())
            state.SkipWithError("the PDF was not written");
    }
    if (figure != 3)
        state.SkipWithError("not both N-M drawings and the My-Mz one");
    state.counters["kB"] = static_cast<double>(QFileInfo(file).size()) / 1024.0;
}
BENCHMARK(BM_PdfRelazioneEstesa)->Unit(benchmark::kMillisecond);
