// The four checks of a verification run on the example section, bending in
// both planes: as the editor runs them (both domains and the exact biaxial
// check drawn into the pictures and listed), and as records with the plots
// drawn into images.

#include "EditoreDiProva.h"
#include "checks/EsitoDeviata.h"
#include "checks/EsitoFessure.h"
#include "checks/EsitoFlessione.h"
#include "checks/EsitoNorma.h"
#include "checks/EsitoTaglio.h"
#include "checks/GraficoDominio.h"
#include "checks/GraficoMyMz.h"
#include "editor/frmSezione.h"
#include "shell/CasellaTesto.h"
#include "shell/Controlli.h"
#include "shell/ModCalvex.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QTabWidget>

#include <benchmark/benchmark.h>

using namespace calvex;
using namespace calvex::app;

static void BM_VerificheEditore(benchmark::State& state) {
    EditoreDiProva f;
    frmSezione& e = *f.e;
    ServiziFinti& servizi = f.servizi;
    f.scrivi(EditoreDiProva::TraveEsempio);
    e.show();
    e.SSTab1->setCurrentIndex(2);
    bool procedi = f.registra();
    if (!procedi)
        state.SkipWithError("registering failed");
    for (auto _ : state) {
        e.VerificaFlessione(procedi);
        e.VerificaTaglio(procedi);
        e.VerificaSLE(procedi);
        benchmark::DoNotOptimize(e.VerificaRequisitiNorma());
    }
    if (!procedi || !servizi.messaggi.empty())
        state.SkipWithError("a check failed");
}
BENCHMARK(BM_VerificheEditore)->Unit(benchmark::kMillisecond);

// One complete run as "Registra Dati e Verifica" starts it, the extended
// report or the table of the section written into the results page.
static void BM_VerificaCompleta(benchmark::State& state) {
    EditoreDiProva f;
    frmSezione& e = *f.e;
    ServiziFinti& servizi = f.servizi;
    f.scrivi(EditoreDiProva::TraveEsempio);
    e.show();
    e.SSTab1->setCurrentIndex(2);
    bool procedi = f.registra();
    (state.range(0) == 0 ? e.Option3 : e.Option4)->setChecked(true);
    for (auto _ : state) {
        e.Verifica(procedi);
        if (!procedi)
            state.SkipWithError("the run failed");
    }
    if (!servizi.messaggi.empty() || e.RichTextBox1->toPlainText().isEmpty())
        state.SkipWithError("no report");
}
// 0: the extended report; 1: the table of the section.
BENCHMARK(BM_VerificaCompleta)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same checks without the window: records, both plots drawn into images
// of the pictures' size.
static void BM_VerificheRecord(benchmark::State& state) {
    EditoreDiProva f;
    frmSezione& e = *f.e;
    if (!f.registra(EditoreDiProva::TraveEsempio))
        state.SkipWithError("registering failed");
    clsSezBase& s = *e.Sezione();
    QImage img(450, 450, QImage::Format_ARGB32_Premultiplied);
    const QSizeF scala(450 * 25.4 / 96, 450 * 25.4 / 96);
    for (auto _ : state) {
        const EsitoFlessione f = CalcolaFlessione(s);
        for (const char* piano : {"Y", "Z"}) {
            GraficoDominio g = GraficoDominioSezione(s, QString::fromLatin1(piano));
            g.Verdetto = f.Verdetto;
            QPainter p(&img);
            DisegnaDominio(p, QRectF(img.rect()), scala, g);
        }
        benchmark::DoNotOptimize(CalcolaTaglio(s));
        benchmark::DoNotOptimize(CalcolaFessure(s, 0.3F));
        benchmark::DoNotOptimize(CalcolaRequisitiNorma(s));
    }
}
BENCHMARK(BM_VerificheRecord)->Unit(benchmark::kMillisecond);

// The exact biaxial check of the same section: the record (resistance and
// 72-point curve) and its plot drawn into an image of the picture's size.
static void BM_DeviataRecord(benchmark::State& state) {
    EditoreDiProva f;
    frmSezione& e = *f.e;
    if (!f.registra(EditoreDiProva::TraveEsempio))
        state.SkipWithError("registering failed");
    clsSezBase& s = *e.Sezione();
    QImage img(604, 418, QImage::Format_ARGB32_Premultiplied);
    const QSizeF scala(604 * 25.4 / 96, 418 * 25.4 / 96);
    for (auto _ : state) {
        const EsitoDeviata d = CalcolaDeviata(s);
        if (!d.Calcolato)
            state.SkipWithError("the exact check failed");
        QPainter p(&img);
        DisegnaDominioMyMz(p, QRectF(img.rect()), scala, d);
    }
}
BENCHMARK(BM_DeviataRecord)->Unit(benchmark::kMillisecond);

// The windows need an application; without a display they draw offscreen.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
