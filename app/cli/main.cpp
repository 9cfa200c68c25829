// calvex-verifica: the verifications of the program from the command line,
// for the sections of a project or of a CSV. No display is needed: only the
// PDF of --pdf draws and measures text, on Qt's offscreen platform.

#include "cli/EseguiVerifica.h"
#include "cli/OpzioniVerifica.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <memory>

#include <unistd.h>

int main(int argc, char* argv[]) {
    using namespace calvex::app;
    // Fonts for the PDF need Qt Gui; without a display, its offscreen platform.
    const bool pdf = std::any_of(argv + 1, argv + argc,
                                 [](const char* a) { return std::strncmp(a, "--pdf", 5) == 0; });
    if (pdf && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Standard error carries the program's own messages only, not Qt's
    // remarks about its environment.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const std::unique_ptr<QCoreApplication> app =
        pdf ? std::make_unique<QGuiApplication>(argc, argv)
            : std::make_unique<QCoreApplication>(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QFile uscita;
    QFile errori;
    uscita.open(stdout, QIODevice::WriteOnly);
    errori.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);

    const LetturaOpzioni l = LeggiOpzioni(QCoreApplication::arguments().mid(1));
    if (!l.opzioni) {
        errori.write(QStringLiteral("calvex-verifica: %1\nPer l'aiuto: calvex-verifica --help\n")
                         .arg(l.errore)
                         .toUtf8());
        return UscitaErrore;
    }
    if (l.opzioni->Aiuto) {
        uscita.write(TestoAiuto().toUtf8());
        return UscitaVerificate;
    }
    CanaliVerifica c;
    c.uscita = &uscita;
    c.errori = &errori;
    c.erroriTerminale = isatty(fileno(stderr)) != 0;
    const int esito = EseguiVerifica(*l.opzioni, c);
    // A full disk or a closed pipe: the results are not all there.
    if (!uscita.flush() || uscita.error() != QFileDevice::NoError) {
        errori.write(QStringLiteral("calvex-verifica: i risultati non si scrivono sullo standard "
                                    "output (%1).\n")
                         .arg(uscita.errorString())
                         .toUtf8());
        return UscitaErrore;
    }
    return esito;
}
