#include "shell/frmMain.h"

#include <QMdiArea>

namespace calvex::app {

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent), gestore_(std::make_unique<clsGenCalvex>()), area_(new QMdiArea(this)) {
    setWindowTitle(QStringLiteral("[Karnel] - Calvex - Sezioni in c.a. - Vers. %1.%2")
                       .arg(CALVEX_VERSIONE_MAJOR)
                       .arg(CALVEX_VERSIONE_MINOR));
    setCentralWidget(area_);
}

frmMain::~frmMain() = default;

} // namespace calvex::app
