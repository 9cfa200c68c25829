// calvex-verifica on 10 000 sections of a CSV, beams and columns, both kinds,
// of varied size, bars and actions (a third of the columns bending in both
// planes), the domains at the program's steps (1 mm, 1 kN): the whole run
// with the table written (to /dev/null), on one thread and on two.

#include "cli/EseguiVerifica.h"
#include "cli/OpzioniVerifica.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace calvex::app;

namespace {

constexpr int nSezioni = 10000;

// Writes a header and nSezioni rows. Row k is a T when k%5==4 and a column when it is not a T and
// k%3==0. For example, k=3 gives a column with Base 250+150=400, Altezza 400+150=550, Ned_x
// 150*3=450, Med_y "131,5" (20+111), Taglio_z 49, Med_z 8 (k odd), and an empty Taglio_y (k%4 is
// 3, not 1).
QByteArray csv() {
    QByteArray t = "DescrSezione;forma;Base;Altezza;BaseInf;SpessoreT;stringaAs_inf;stringaAs_sup;"
                   "stringaAs_infY;stringaAs_supY;Copriferro;Ned_x;Med_y;Taglio_z;Med_z;Taglio_y;"
                   "TipoSezione;fStaffe;nBracciaStaffe;passoStaffe\n";
    const char* inf[] = {"3f16", "4f16", "3f20", "4f20", "5f20", "3f24", "2f20+2f16"};
    const char* sup[] = {"2f14", "2f16", "3f16"};
    for (int k = 0; k < nSezioni; ++k) {
        const bool T = k % 5 == 4;
        const bool colonna = !T && k % 3 == 0;
        QStringList c;
        c << QStringLiteral("S%1 comb %2").arg(k / 7).arg(k % 7) << (T ? "T" : "rettangolare")
          << QString::number(T ? 600 + 100 * (k % 4) : 250 + 50 * (k % 5))
          << QString::number(400 + 50 * (k % 7)) << (T ? QString::number(250 + 50 * (k % 2)) : "")
          << (T ? QString::number(120 + 30 * (k % 3)) : "") << inf[k % 7] << sup[k % 3]
          << (colonna ? "2f16" : "") << (colonna ? "2f16" : "") << "40"
          << QString::number(colonna ? 150 * (k % 6) : 25 * (k % 3) - 25)
          << QString::number(20 + (k * 37) % 280) + ",5" << QString::number(10 + (k * 13) % 190)
          << (colonna && k % 2 ? QString::number(5 + k % 50) : "")
          << (colonna && k % 4 == 1 ? "15" : "") << (colonna ? "Pilastro" : "Trave") << "8"
          << "2" << QString::number(100 + 50 * (k % 3));
        t += c.join(QLatin1Char(';')).toUtf8() + "\n";
    }
    return t;
}

// The static directory and path are built on the first call only. The CSV is written once, shared
// by both thread counts, and kept until the program exits.
const QString& fileCsv() {
    static QTemporaryDir cartella;
    static const QString percorso = [] {
        const QString p = cartella.filePath(QStringLiteral("sezioni.csv"));
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(csv());
        return p;
    }();
    return percorso;
}

} // namespace

static void BM_Verifica10000Tabella(benchmark::State& state) {
    OpzioniVerifica o;
    o.File = fileCsv();
    o.Thread = static_cast<int>(state.range(0));
    // Table and errors both go to /dev/null, so the writing is timed but nothing is shown.
    QFile nulla(QStringLiteral("/dev/null"));
    nulla.open(QIODevice::WriteOnly);
    CanaliVerifica c;
    c.uscita = &nulla;
    c.errori = &nulla;
    for (auto _ : state) {
        // Only UscitaErrore skips the run; any other exit code counts as a completed run.
        const int esito = EseguiVerifica(o, c);
        if (esito == UscitaErrore)
            state.SkipWithError("the CSV did not read");
    }
    // kIsRate divides sections times iterations by the elapsed time, giving sections per second.
    state.counters["sezioni/s"] =
        benchmark::Counter(static_cast<double>(nSezioni) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
// Three fixed iterations on wall-clock time, since CPU time would not show the gain of the second
// thread.
BENCHMARK(BM_Verifica10000Tabella)
    ->ArgName("thread")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
