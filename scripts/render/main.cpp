// Renders the program's windows offscreen into PNG files, so that their look
// can be reviewed without a display: calvex_screenshots DIR.

#include "editor/frmSezione.h"
#include "shell/CasellaTesto.h"
#include "shell/Controlli.h"

#include "shell/ModCalvex.h"
#include "shell/Servizi.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextStream>

#include <clocale>

using namespace calvex::app;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    InstallaTraduzioniQt();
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

    // Every page of both editors, on a filled example section, verified.
    const auto riempi = [](frmSezione& e) {
        const auto scrivi = [&](int i, const char* testo) {
            e.Text1[i]->setTesto(QString::fromUtf8(testo));
        };
        scrivi(1, e.FinestraT() ? "800" : "300");
        scrivi(2, "500");
        if (e.FinestraT()) {
            scrivi(24, "300");
            scrivi(25, "150");
        }
        scrivi(8, "2f14");
        scrivi(10, "4f16");
        scrivi(12, "40");
        scrivi(13, "100");
        scrivi(14, "120");
        scrivi(15, "80");
        scrivi(23, "Trave 1 Piano 1");
        if (!e.FinestraT()) {
            // The rectangle bends in both planes: both domains and the exact
            // biaxial check are drawn.
            scrivi(16, "30");
            scrivi(18, "2f14");
            scrivi(20, "2f14");
        }
        // Registered and verified, as "Registra Dati e Verifica" does.
        e.Command8->click();
    };
    for (const int tipo : {1, 2}) {
        finestra.Check1(tipo)->click();
        frmSezione* editore = finestra.Editore(tipo);
        riempi(*editore);
        const QString nome = tipo == 1 ? QStringLiteral("rett") : QStringLiteral("t");
        for (int pagina = 0; pagina < editore->SSTab1->count(); ++pagina) {
            editore->SSTab1->setCurrentIndex(pagina);
            salva(editore, QStringLiteral("editor-%1-%2.png").arg(nome).arg(pagina));
        }
        // Every domain tab of the bending page, and the extended report.
        editore->SSTab1->setCurrentIndex(2);
        for (int tab = 1; tab < editore->SSTab2->count(); ++tab)
            if (editore->SSTab2->isTabVisible(tab)) {
                editore->SSTab2->setCurrentIndex(tab);
                salva(editore, QStringLiteral("editor-%1-2-%2.png").arg(nome).arg(tab));
            }
        editore->SSTab2->setCurrentIndex(0);
        editore->SSTab1->setCurrentIndex(6);
        editore->Option3->click();
        salva(editore, QStringLiteral("editor-%1-6-relazione.png").arg(nome));
    }
    salva(&finestra, QStringLiteral("main-editors.png"));

    QTextStream out(stdout);
    for (const auto& p : scritti)
        out << p << '\n';
    return scritti.isEmpty() ? 1 : 0;
}
