#include "editor/CampiSezione.h"
#include "project/FileProgetto.h"
#include "shell/SezioneEsempio.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace calvex;
using namespace calvex::app;

namespace {

// A project of n registered sections, rectangular and T in turn, each with
// its own dimensions, bars and actions.
Progetto progetto(int n) {
    Progetto p;
    for (int i = 0; i < n; ++i) {
        const int32_t tipo = i % 2 == 0 ? SezioneRettangolare : SezioneT;
        clsSezBase& s = AggiungiSezioneEsempio(p, tipo);
        const auto imposta = [&](const char* chiave, const QString& testo) {
            ScriviCampo(*CampoConChiave(QString::fromLatin1(chiave)), s, testo);
        };
        imposta("Base", QString::number(tipo == SezioneT ? 800 : 300 + i % 7 * 50));
        imposta("Altezza", QString::number(400 + i % 11 * 50));
        if (tipo == SezioneT) {
            imposta("BaseInf", QStringLiteral("300"));
            imposta("SpessoreT", QStringLiteral("150"));
        }
        imposta("stringaAs_sup", QStringLiteral("2f16"));
        imposta("As_sup", QStringLiteral("402"));
        imposta("stringaAs_inf", QStringLiteral("4f20+1f14"));
        imposta("As_inf", QStringLiteral("1410"));
        imposta("Copriferro", QStringLiteral("40"));
        imposta("Ned_x", QString::number(i * 1.25, 'f', 2));
        imposta("Med_y", QString::number(80 + i * 0.37, 'f', 2));
        imposta("Taglio_z", QString::number(60 + i * 0.11, 'f', 2));
        imposta("DescrSezione",
                QStringLiteral("Trave %1 piano %2 - campata %3").arg(i).arg(i % 5).arg(i % 9));
        DerivaMateriali(s);
    }
    return p;
}

constexpr int sezioni = 1000;

} // namespace

// Saving a project of 1000 sections: the text and the atomic write.
static void BM_SalvaProgetto(benchmark::State& state) {
    const Progetto p = progetto(sezioni);
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("progetto.calvex"));
    for (auto _ : state) {
        if (!SalvaProgetto(p, percorso).isEmpty())
            state.SkipWithError("saving failed");
    }
}
BENCHMARK(BM_SalvaProgetto)->Unit(benchmark::kMillisecond);

// Opening it: reading the file, every section built and checked.
static void BM_ApriProgetto(benchmark::State& state) {
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("progetto.calvex"));
    if (!SalvaProgetto(progetto(sezioni), percorso).isEmpty())
        state.SkipWithError("saving failed");
    for (auto _ : state) {
        const LetturaProgetto letto = ApriProgetto(percorso);
        if (!letto.progetto)
            state.SkipWithError(qPrintable(letto.errore));
        benchmark::DoNotOptimize(letto.progetto);
    }
}
BENCHMARK(BM_ApriProgetto)->Unit(benchmark::kMillisecond);

// The input check's share of opening.
static void BM_ControllaProgetto(benchmark::State& state) {
    const Progetto p = progetto(sezioni);
    for (auto _ : state)
        benchmark::DoNotOptimize(ControllaProgetto(p));
}
BENCHMARK(BM_ControllaProgetto)->Unit(benchmark::kMillisecond);

// Whether the run still equals its file: the main window writes the project's
// text and compares it with the one last saved, a moment after each click or
// key while no editor holds an edit.
static void BM_ConfrontaConSalvato(benchmark::State& state) {
    const Progetto p = progetto(sezioni);
    const QByteArray salvato = ScriviProgetto(p);
    for (auto _ : state)
        benchmark::DoNotOptimize(ScriviProgetto(p) == salvato);
}
BENCHMARK(BM_ConfrontaConSalvato)->Unit(benchmark::kMillisecond);
