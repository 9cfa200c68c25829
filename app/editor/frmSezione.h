#pragma once

#include "shell/ModCalvex.h"

#include <QWidget>

class QLabel;

namespace calvex::app {

// The section editor, one implementation for both kinds of section.
class frmSezione : public QWidget {
    Q_OBJECT

public:
    frmSezione(TipoSezioneEditor tipo, ModCalvex& mod, QWidget* parent = nullptr);
    ~frmSezione() override;

    TipoSezioneEditor Tipo() const { return tipo_; }
    // Shows section n of the collection.
    void MostraSezione(int n);
    // The number of sections, shown at the top of the window.
    QLabel* lblSezTot = nullptr;

signals:
    // The window is closing: the main window puts its button up again.
    void Chiusura(int tipo);

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    TipoSezioneEditor tipo_;
    ModCalvex& mod_;
    QLabel* descrizione_ = nullptr;
};

} // namespace calvex::app
