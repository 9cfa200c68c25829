#include "shell/ModCalvex.h"
#include "shell/Servizi.h"
#include "shell/frmMain.h"

#include <QApplication>

#include <clocale>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Numbers are read and written by the program itself, never through the
    // C library's locale.
    std::setlocale(LC_NUMERIC, "C");
    calvex::app::InstallaTraduzioniQt();
    calvex::app::ServiziQt servizi;
    calvex::app::ModCalvex mod(servizi);
    mod.Avvio();
    calvex::app::frmMain finestra(mod);
    finestra.showMaximized();
    return QApplication::exec();
}
