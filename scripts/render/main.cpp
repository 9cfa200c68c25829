// Renders the program's windows offscreen into PNG files, so that their look
// can be reviewed without a display: calvex_screenshots DIR.

#include "editor/frmSezione.h"
#include "shell/Controlli.h"
#include "shell/ModCalvex.h"
#include "shell/Servizi.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <QTextStream>

#include <clocale>

using namespace calvex::app;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QString cartella = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(cartella);
    const QDir dir(cartella);

    ServiziQt servizi;
    ModCalvex mod(servizi);
    mod.Avvio();
    frmMain finestra(mod);
    finestra.resize(1280, 800);
    finestra.show();
    QApplication::processEvents();
    finestra.displaycambia();

    QStringList scritti;
    const auto salva = [&](QWidget* w, const QString& nome) {
        QApplication::processEvents();
        const QString percorso = dir.filePath(nome);
        if (w->grab().save(percorso))
            scritti << percorso;
    };
    salva(&finestra, QStringLiteral("main.png"));

    finestra.Check1(1)->click();
    salva(&finestra, QStringLiteral("main-rettangolare.png"));
    finestra.Check1(2)->click();
    salva(&finestra, QStringLiteral("main-t.png"));

    QTextStream out(stdout);
    for (const auto& p : scritti)
        out << p << '\n';
    return scritti.isEmpty() ? 1 : 0;
}
