#include "editor/frmSezione.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace calvex::app {

frmSezione::frmSezione(TipoSezioneEditor tipo, ModCalvex& mod, QWidget* parent)
    : QWidget(parent), tipo_(tipo), mod_(mod) {
    setWindowTitle(tipo == SezioneRettangolare ? QStringLiteral("Sezione Rettangolare")
                                               : QStringLiteral("Sezione a T"));
    auto* layout = new QVBoxLayout(this);
    lblSezTot = new QLabel(this);
    descrizione_ = new QLabel(this);
    layout->addWidget(lblSezTot);
    layout->addWidget(descrizione_);
    layout->addStretch();
}

frmSezione::~frmSezione() = default;

void frmSezione::MostraSezione(int n) {
    if (!mod_.GestoreSezioni)
        return;
    try {
        const auto sezione = mod_.GestoreSezioni->Sezioni()->Item(n);
        descrizione_->setText(QString::fromStdString(sezione->DescrSezione()));
    } catch (const ErroreCalcolo&) {
        descrizione_->clear();
    }
}

void frmSezione::closeEvent(QCloseEvent* evento) {
    if (tipo_ == SezioneRettangolare)
        mod_.SezRettCorrente.reset();
    else
        mod_.SezTCorrente.reset();
    emit Chiusura(tipo_);
    evento->accept();
}

} // namespace calvex::app
