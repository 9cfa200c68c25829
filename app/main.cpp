#include "shell/frmMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    calvex::app::frmMain finestra;
    finestra.showMaximized();
    return QApplication::exec();
}
