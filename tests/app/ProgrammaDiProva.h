#pragma once

// The program as the GUI tests start it: the recording services, the module
// state and the main window, shown and active.

#include "ServiziFinti.h"
#include "editor/frmSezione.h"
#include "shell/Controlli.h"
#include "shell/ModCalvex.h"
#include "shell/frmMain.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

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
