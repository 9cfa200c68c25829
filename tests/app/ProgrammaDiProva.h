#pragma once

// The program as the GUI tests start it: the recording services, the module
// state and the main window, shown and active.

#include "ServiziFinti.h"
#include "editor/frmSezione.h"
#include "shell/Controlli.h"
#include "shell/ModCalvex.h"
#include "shell/frmMain.h"

#include <QtTest>

#include <memory>

namespace calvex::app {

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
