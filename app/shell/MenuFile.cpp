// The "File" menu of the main window: a new run, opening a project file in
// place of the run's sections, saving them; the file's name and the marker of
// changes not saved in the caption.

#include "editor/frmSezione.h"
#include "project/FileProgetto.h"
#include "project/Progetto.h"
#include "shell/CasellaTesto.h"
#include "shell/Controlli.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>

namespace calvex::app {

namespace {

QString filtroProgetti() {
    return QStringLiteral("Progetto Calvex (*%1)").arg(QLatin1String(EstensioneProgetto));
}

const TipoSezioneEditor tipi[] = {SezioneRettangolare, SezioneT};

} // namespace

void frmMain::creaMenuFile() {
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&File"));
    menu->setObjectName(QStringLiteral("mnuFile"));
    const struct {
        const char* nome;
        const char* testo;
        QKeySequence tasti;
        void (frmMain::*comando)();
    } voci[] = {
        {"mnuNuovo", "&Nuovo", QKeySequence(Qt::CTRL | Qt::Key_N), &frmMain::Nuovo},
        {"mnuApri", "&Apri...", QKeySequence(Qt::CTRL | Qt::Key_O), &frmMain::Apri},
        {"mnuSalva", "&Salva", QKeySequence(Qt::CTRL | Qt::Key_S), nullptr},
        {"mnuSalvaConNome", "Salva con &nome...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
         nullptr},
    };
    for (std::size_t i = 0; i < std::size(voci); ++i) {
        QAction* a = menu->addAction(QString::fromUtf8(voci[i].testo));
        a->setObjectName(QString::fromLatin1(voci[i].nome));
        a->setShortcut(voci[i].tasti);
        comandiFile_[i] = a;
        if (voci[i].comando != nullptr)
            connect(a, &QAction::triggered, this, voci[i].comando);
    }
    connect(comandiFile_[2], &QAction::triggered, this, [this] { Salva(); });
    connect(comandiFile_[3], &QAction::triggered, this, [this] { SalvaConNome(); });

    // Whatever the user did may have changed a section (registering, adding,
    // a run storing its stirrups, the view of the code minimums): a moment
    // after each click or key the caption's marker is brought up to date.
    controlloModifiche_ = new QTimer(this);
    controlloModifiche_->setSingleShot(true);
    controlloModifiche_->setInterval(150);
    connect(controlloModifiche_, &QTimer::timeout, this, [this] {
        // Not in the middle of a run or while a dialog waits: later.
        if (corsaInCorso() || QApplication::activeModalWidget() != nullptr)
            controlloModifiche_->start();
        else
            aggiornaModificato();
    });
    QCoreApplication::instance()->installEventFilter(this);
}

bool frmMain::eventFilter(QObject* oggetto, QEvent* evento) {
    switch (evento->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
    case QEvent::Close:
        if (controlloModifiche_ != nullptr && !controlloModifiche_->isActive())
            controlloModifiche_->start();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(oggetto, evento);
}

void frmMain::aggiornaTitolo() {
    QString titolo = titolo_;
    if (!percorso_.isEmpty())
        titolo += QStringLiteral(" - ") + QFileInfo(percorso_).fileName();
    setWindowTitle(titolo + QStringLiteral("[*]"));
}

void frmMain::aggiornaModificato() {
    modificato_ = ModificheNonSalvate();
    setWindowModified(modificato_);
}

bool frmMain::corsaInCorso() const {
    for (const auto tipo : tipi)
        if (const frmSezione* e = Editore(tipo); e != nullptr && e->VerificaInCorso())
            return true;
    return false;
}

Progetto frmMain::progettoCorrente() const {
    const auto wlim = [this](int tipo) {
        const frmSezione* e = Editore(tipo);
        return e != nullptr ? e->txtSLE[6]->Testo() : wlim_[static_cast<std::size_t>(tipo)];
    };
    return ProgettoInCorso(*mod_.GestoreSezioni, wlim(SezioneRettangolare), wlim(SezioneT));
}

bool frmMain::ModificheNonSalvate() const {
    if (!mod_.GestoreSezioni)
        return false;
    for (const auto tipo : tipi)
        if (const frmSezione* e = Editore(tipo); e != nullptr && e->SezioneModificata == 1)
            return true;
    const Progetto p = progettoCorrente();
    // A run never saved is worth saving only when it holds more than new
    // example sections.
    if (salvato_.isEmpty())
        return !SoloEsempi(p);
    return ScriviProgetto(p) != salvato_;
}

bool frmMain::confermaAbbandono(const QString& azione) {
    if (!ModificheNonSalvate())
        return true;
    const QString progetto =
        percorso_.isEmpty()
            ? QStringLiteral("al progetto")
            : QStringLiteral("al progetto \"%1\"").arg(QFileInfo(percorso_).fileName());
    const auto risposta = mod_.servizi().Messaggio(
        QStringLiteral("Attenzione!\n\nLe modifiche %1 non sono state salvate\n\nSalvare le "
                       "modifiche prima di %2?")
            .arg(progetto, azione),
        IconaMessaggio::Domanda, PulsantiMessaggio::SiNoAnnulla, ModCalvex::TitoloProgramma());
    if (risposta == RispostaMessaggio::Si)
        return Salva();
    return risposta == RispostaMessaggio::No;
}

void frmMain::Nuovo() {
    if (corsaInCorso()) {
        mod_.servizi().Beep();
        return;
    }
    if (!mod_.GestoreSezioni || !confermaAbbandono(QStringLiteral("creare un nuovo progetto")))
        return;
    prendiProgetto(Progetto{}, QString());
}

void frmMain::Apri() {
    if (corsaInCorso()) {
        mod_.servizi().Beep();
        return;
    }
    if (!mod_.GestoreSezioni || !confermaAbbandono(QStringLiteral("aprire un altro progetto")))
        return;
    const QString dove = percorso_.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                             : QFileInfo(percorso_).absolutePath();
    const QString percorso =
        mod_.servizi().NomeFileApri(QStringLiteral("Apri progetto"), filtroProgetti(), dove);
    if (percorso.isEmpty())
        return;
    // Read whole first: a file that does not read well changes nothing.
    mod_.servizi().CursoreAttesa(true);
    const LetturaProgetto lettura = ApriProgetto(percorso);
    mod_.servizi().CursoreAttesa(false);
    if (!lettura.progetto) {
        mod_.servizi().Messaggio(lettura.errore, IconaMessaggio::Critica, PulsantiMessaggio::Ok,
                                 ModCalvex::TitoloProgramma());
        return;
    }
    prendiProgetto(*lettura.progetto, QFileInfo(percorso).absoluteFilePath());
}

bool frmMain::Salva() {
    return salva(percorso_);
}

bool frmMain::SalvaConNome() {
    return salva(QString());
}

bool frmMain::salva(QString percorso) {
    if (corsaInCorso() || !mod_.GestoreSezioni) {
        mod_.servizi().Beep();
        return false;
    }
    // Edits an editor holds: registered and verified first, on request.
    for (const auto tipo : tipi)
        if (frmSezione* e = Editore(tipo);
            e != nullptr && !e->RegistraModifiche(QStringLiteral("salvare il Progetto")))
            return false;
    if (percorso.isEmpty()) {
        // A name to start from: the project's own, or a new one among the
        // user's documents.
        const QString dove =
            percorso_.isEmpty()
                ? QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                      .filePath(QStringLiteral("Progetto.calvex"))
                : percorso_;
        percorso = mod_.servizi().NomeFileSalva(QStringLiteral("Salva progetto con nome"),
                                                filtroProgetti(), dove);
        if (percorso.isEmpty())
            return false;
    }
    const Progetto p = progettoCorrente();
    mod_.servizi().CursoreAttesa(true);
    const QString errore = SalvaProgetto(p, percorso);
    mod_.servizi().CursoreAttesa(false);
    if (!errore.isEmpty()) {
        mod_.servizi().Messaggio(errore, IconaMessaggio::Critica, PulsantiMessaggio::Ok,
                                 ModCalvex::TitoloProgramma());
        return false;
    }
    percorso_ = QFileInfo(percorso).absoluteFilePath();
    salvato_ = ScriviProgetto(p);
    wlim_[SezioneRettangolare] = p.WlimRett;
    wlim_[SezioneT] = p.WlimT;
    aggiornaTitolo();
    aggiornaModificato();
    return true;
}

void frmMain::prendiProgetto(const Progetto& p, const QString& percorso) {
    // The first section of each kind.
    std::array<int, 3> primo{};
    for (int n = p.Conta(); n >= 1; --n)
        if (const int32_t tipo = p.TipiSezione[static_cast<std::size_t>(n)];
            tipo == SezioneRettangolare || tipo == SezioneT)
            primo[static_cast<std::size_t>(tipo)] = n;
    // An editor has nothing to show when the project holds no section of its
    // kind: it closes, and its button launches a new example section again.
    for (const auto tipo : tipi)
        if (primo[tipo] == 0)
            if (QMdiSubWindow* finestra = editori_[tipo]) {
                Editore(static_cast<int>(tipo))->ChiusuraSenzaDomanda();
                finestra->close();
            }

    clsGenCalvex& g = *mod_.GestoreSezioni;
    g.setSezioni(p.Sezioni);
    g.setSezioneCorrente(0);
    mod_.TipiSezione = p.TipiSezione;
    wlim_[SezioneRettangolare] = p.WlimRett;
    wlim_[SezioneT] = p.WlimT;
    percorso_ = percorso;

    // Each other kind's editor, opened when it is closed, shows the first
    // section of its kind as browsing arrives at it; the editor of section 1
    // ends in front.
    std::vector<TipoSezioneEditor> ordine;
    for (const auto tipo : tipi)
        if (primo[tipo] != 0)
            ordine.insert(primo[tipo] == 1 ? ordine.end() : ordine.begin(), tipo);
    for (const auto tipo : ordine) {
        QMdiSubWindow* finestra = finestraEditore(tipo);
        frmSezione* e = Editore(tipo);
        // As launched: the button down, disabled first so that it opens
        // nothing.
        PulsanteDueStati* b = Check1(tipo);
        b->setEnabled(false);
        b->setChecked(true);
        e->txtSLE[6]->ScriviBloccato(wlim_[tipo]);
        e->lblSezTot->setText(QString::number(p.Conta()));
        e->SSTab1->setCurrentIndex(0);
        finestra->show();
        portaDavanti(tipo);
        e->MostraSezioneVerificata(primo[tipo]);
    }
    salvato_ = percorso_.isEmpty() ? QByteArray() : ScriviProgetto(progettoCorrente());
    aggiornaTitolo();
    aggiornaModificato();
}

} // namespace calvex::app
