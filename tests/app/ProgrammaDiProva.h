#pragma once

// The program as the GUI tests start it: the recording services, the module
// state and the main window, shown and active.

#include "ServiziFinti.h"
#include "editor/frmSezione.h"
#include "shell/CasellaTesto.h"
#include "shell/Controlli.h"
#include "shell/ModCalvex.h"
#include "shell/frmMain.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <QPushButton>

#include <map>
#include <memory>

namespace calvex::app {

// Picks a row of a drop-down list as the user does: a click opens the list,
// a click on the row chooses it (also the row already shown).
inline void Scegli(QComboBox* lista, int riga) {
    QVERIFY(lista->isVisible());
    QTest::mouseClick(lista, Qt::LeftButton);
    QAbstractItemView* vista = lista->view();
    QTRY_VERIFY(vista->isVisible());
    const QModelIndex voce = lista->model()->index(riga, lista->modelColumn());
    vista->scrollTo(voce);
    const QPoint punto = vista->visualRect(voce).center();
    QTest::mouseMove(vista->viewport(), punto);
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, punto);
    QTRY_VERIFY(!vista->isVisible());
}

// Shows a page of a page control by a click on its tab.
inline void ApriPagina(QTabWidget* pagine, int pagina) {
    QTabBar* linguette = pagine->tabBar();
    QTest::mouseClick(linguette, Qt::LeftButton, {}, linguette->tabRect(pagina).center());
    QCOMPARE(pagine->currentIndex(), pagina);
}

// Types each text into its box of page 0 as the user does, replacing what
// the box held; an empty text deletes it.
inline void Digita(frmSezione& e, const std::map<int, QString>& testi) {
    ApriPagina(e.SSTab1, 0);
    for (const auto& [i, testo] : testi) {
        ModCalvex::SelezionaTesto(e.Text1[i]);
        if (testo.isEmpty())
            QTest::keyClick(e.Text1[i], Qt::Key_Delete);
        else
            QTest::keyClicks(e.Text1[i], testo);
    }
}

// A valid section of the window's kind, with bars and actions (for the T an
// 800 x 150 flange on a 300 web); the extra texts replace or add boxes.
inline std::map<int, QString> SezioneValida(const frmSezione& e,
                                            const std::map<int, QString>& altro = {}) {
    std::map<int, QString> testi = {{1, "300"},  {2, "500"}, {8, "2f14"}, {10, "3f16"},
                                    {13, "100"}, {14, "80"}, {15, "60"}};
    if (e.FinestraT()) {
        testi[1] = QStringLiteral("800");
        testi[24] = QStringLiteral("300");
        testi[25] = QStringLiteral("150");
    }
    for (const auto& [i, t] : altro)
        testi[i] = t;
    return testi;
}

// A click on a button the user can press.
inline void Premi(QPushButton* pulsante) {
    QVERIFY(pulsante->isEnabled());
    QTest::mouseClick(pulsante, Qt::LeftButton);
}

// Whether a picture holds nothing but white.
inline bool Bianca(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

struct ProgrammaDiProva {
    ServiziFinti servizi;
    ModCalvex mod{servizi};
    std::unique_ptr<frmMain> finestra;

    ProgrammaDiProva() {
        mod.Avvio();
        finestra = std::make_unique<frmMain>(mod);
        finestra->resize(1300, 900);
        finestra->show();
        if (QTest::qWaitForWindowExposed(finestra.get())) {
            finestra->activateWindow();
            (void)QTest::qWaitForWindowActive(finestra.get());
        }
    }

    // Launches a kind from its button and returns its editor.
    frmSezione& apri(int tipo) {
        finestra->Check1(tipo)->click();
        return *finestra->Editore(tipo);
    }
};

} // namespace calvex::app
