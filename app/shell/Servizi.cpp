#include "shell/Servizi.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTime>
#include <QUrl>

namespace calvex::app {

Servizi::~Servizi() = default;

VersioneProgramma Servizi::Versione() const {
    return {CALVEX_VERSIONE_MAJOR, CALVEX_VERSIONE_MINOR, CALVEX_VERSIONE_REVISION};
}

RispostaMessaggio ServiziQt::Messaggio(const QString& testo, IconaMessaggio icona,
                                       PulsantiMessaggio pulsanti, const QString& titolo) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(titolo);
    box.setText(testo);
    switch (icona) {
    case IconaMessaggio::Critica:
        box.setIcon(QMessageBox::Critical);
        break;
    case IconaMessaggio::Domanda:
        box.setIcon(QMessageBox::Question);
        break;
    case IconaMessaggio::Nessuna:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    if (pulsanti == PulsantiMessaggio::SiNoAnnulla) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return RispostaMessaggio::Si;
    case QMessageBox::No:
        return RispostaMessaggio::No;
    case QMessageBox::Cancel:
        return RispostaMessaggio::Annulla;
    default:
        return RispostaMessaggio::Ok;
    }
}

void ServiziQt::Beep() {
    QApplication::beep();
}

// One pointer state, as the screen's pointer: on or off, never stacked.
void ServiziQt::CursoreAttesa(bool attivo) {
    if (attivo) {
        if (QGuiApplication::overrideCursor() == nullptr)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::changeOverrideCursor(Qt::WaitCursor);
        return;
    }
    while (QGuiApplication::overrideCursor() != nullptr)
        QGuiApplication::restoreOverrideCursor();
}

double ServiziQt::Timer() {
    return QTime(0, 0).msecsTo(QTime::currentTime()) / 1000.0;
}

QDate ServiziQt::Oggi() {
    return QDate::currentDate();
}

void ServiziQt::ElaboraEventi() {
    QApplication::processEvents();
}

bool ServiziQt::ApriEsterno(const QString& indirizzo) {
    if (indirizzo.startsWith(QLatin1String("http")) ||
        indirizzo.startsWith(QLatin1String("mailto")))
        return QDesktopServices::openUrl(QUrl(indirizzo));
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(indirizzo).absoluteFilePath()));
}

} // namespace calvex::app
