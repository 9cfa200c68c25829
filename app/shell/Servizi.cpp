/*
 * Implements the Servizi interface with Qt's static application, dialog and desktop calls.
 * Messaggio turns the enums into a QMessageBox and widens it so its title fits. NomeFileSalva
 * calls Messaggio itself to ask about replacing a file once an extension has been added. Stampa
 * passes the painting to a caller-supplied function and reads its page count. A free function
 * installs Qt's Italian translation.
 */
#include "shell/Servizi.h"

#include "shell/Versione.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QTime>
#include <QTranslator>
#include <QUrl>

namespace calvex::app {

Servizi::~Servizi() = default;

VersioneProgramma Servizi::Versione() const {
    // The version comes from the constants in Versione.h.
    return {VersioneMajor, VersioneMinor, VersioneRevision};
}

bool InstallaTraduzioniQt(const QString& cartella) {
    const QString dove =
        cartella.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : cartella;
    // Parented to the application so the installed translator lives as long as it does; it is
    // deleted when loading fails, so a failed call leaves nothing behind.
    auto* traduzione = new QTranslator(QCoreApplication::instance());
    if (!traduzione->load(QStringLiteral("qtbase_it"), dove)) {
        delete traduzione;
        return false;
    }
    QCoreApplication::installTranslator(traduzione);
    return true;
}

namespace {

// The window manager draws a box's title in its own font, larger and bold
// on most desktops, between the window icon and up to three buttons; Qt
// sizes a message box for its text and leaves too little room for that.
int larghezzaPerTitolo(const QString& titolo) {
    QFont carattere = QApplication::font("QMdiSubWindowTitleBar");
    carattere.setBold(true);
    // A font sized in pixels reports a point size of -1 and is left as it is. A 9 pt font becomes
    // max(10.8, 11) = 11 pt.
    if (carattere.pointSizeF() > 0)
        carattere.setPointSizeF(qMax(carattere.pointSizeF() * 1.2, 11.0));
    const QFontMetrics fm(carattere);
    // For example, an advance of 200 px at a line height of 16 gives 200 + 64 + 48 = 312 px.
    return fm.horizontalAdvance(titolo) + 4 * fm.height() + 48;
}

} // namespace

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
    // The spacer fills a new bottom row spanning every column, so the box can be no narrower than
    // the title needs; this is done only when the layout is a grid.
    if (auto* griglia = qobject_cast<QGridLayout*>(box.layout()))
        griglia->addItem(new QSpacerItem(larghezzaPerTitolo(titolo), 0, QSizePolicy::Minimum,
                                         QSizePolicy::Minimum),
                         griglia->rowCount(), 0, 1, griglia->columnCount());
    // Any result other than the three named buttons maps to Ok, which covers the single-button
    // box.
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
        // Swapping the existing override instead of pushing another keeps the cursor stack at one
        // level.
        if (QGuiApplication::overrideCursor() == nullptr)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::changeOverrideCursor(Qt::WaitCursor);
        return;
    }
    // Pops every level, including any pushed outside this class.
    while (QGuiApplication::overrideCursor() != nullptr)
        QGuiApplication::restoreOverrideCursor();
}

double ServiziQt::Timer() {
    // Milliseconds since midnight in seconds: 01:00:00.500 gives 3600.5.
    return QTime(0, 0).msecsTo(QTime::currentTime()) / 1000.0;
}

QDate ServiziQt::Oggi() {
    return QDate::currentDate();
}

void ServiziQt::ElaboraEventi() {
    QApplication::processEvents();
}

bool ServiziQt::ApriEsterno(const QString& indirizzo) {
    // The "http" prefix also matches "https"; any other text is taken as a local path and made
    // absolute first.
    if (indirizzo.startsWith(QLatin1String("http")) ||
        indirizzo.startsWith(QLatin1String("mailto")))
        return QDesktopServices::openUrl(QUrl(indirizzo));
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(indirizzo).absoluteFilePath()));
}

namespace {

// The extension of a filter's first pattern: "calvex" for "Progetto Calvex
// (*.calvex)"; empty when it names none.
QString estensioneFiltro(const QString& filtro) {
    // Static, so the pattern is compiled once. Only the first match counts: "Testo (*.txt *.csv)"
    // yields "txt".
    static const QRegularExpression modello(QStringLiteral(R"(\*\.([A-Za-z0-9_]+))"));
    const QRegularExpressionMatch m = modello.match(filtro);
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace

QString ServiziQt::NomeFileApri(const QString& titolo, const QString& filtro, const QString& dove) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), titolo, dove, filtro);
}

QString ServiziQt::NomeFileSalva(const QString& titolo, const QString& filtro,
                                 const QString& dove) {
    const QString estensione = estensioneFiltro(filtro);
    QFileDialog dialogo(QApplication::activeWindow(), titolo, dove, filtro);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    // A name without any extension gets it before the dialog asks whether to
    // replace an existing file.
    dialogo.setDefaultSuffix(estensione);
    // The dialog reopens only after a No; cancelling or selecting nothing ends the loop with an
    // empty result.
    while (dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty()) {
        QString nome = dialogo.selectedFiles().constFirst();
        const QString finale = QLatin1Char('.') + estensione;
        // With estensione "calvex", "a.calvex" or "A.CALVEX" is returned as typed, while "a.txt"
        // goes on to become "a.txt.calvex".
        if (estensione.isEmpty() || nome.endsWith(finale, Qt::CaseInsensitive))
            return nome;
        // A name with another extension: the dialog asked about the name
        // typed, the question for the file really written is asked here.
        nome += finale;
        if (!QFileInfo::exists(nome))
            return nome;
        const auto risposta =
            Messaggio(QStringLiteral("Il file %1 esiste già.\nSostituirlo?")
                          .arg(QDir::toNativeSeparators(nome)),
                      IconaMessaggio::Domanda, PulsantiMessaggio::SiNoAnnulla, titolo);
        if (risposta == RispostaMessaggio::Si)
            return nome;
        // Annulla, or any answer other than Sì or No, ends the loop; No reopens the dialog with
        // the extended name preselected.
        if (risposta != RispostaMessaggio::No)
            break;
        dialogo.selectFile(nome);
    }
    return {};
}

EsitoStampa ServiziQt::Stampa(const QString& titolo, const QPageLayout& pagina,
                              const std::function<int(QPagedPaintDevice&)>& disegna) {
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setDocName(titolo);
    stampante.setPageLayout(pagina);
    QPrintDialog dialogo(&stampante, QApplication::activeWindow());
    dialogo.setWindowTitle(QStringLiteral("Stampa"));
    if (dialogo.exec() != QDialog::Accepted)
        return EsitoStampa::Annullata;
    // A painter that reports zero pages, or a printer left in its error state, counts as refused.
    if (disegna(stampante) == 0 || stampante.printerState() == QPrinter::Error)
        return EsitoStampa::Rifiutata;
    return EsitoStampa::Stampata;
}

} // namespace calvex::app
