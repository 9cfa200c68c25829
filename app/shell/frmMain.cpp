#include "shell/frmMain.h"

#include "editor/frmSezione.h"
#include "project/Progetto.h"
#include "shell/CasellaTesto.h"
#include "shell/Controlli.h"
#include "shell/FiltroEventi.h"
#include "shell/PaginaTitolo.h"
#include "shell/PannelloPulsanti.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QWindow>

namespace calvex::app {

namespace {

// Down: light yellow (&H0080FFFF); up: the button face.
const QColor coloreGiu(255, 255, 128);

} // namespace

std::array<int, 3> LarghezzePannelli(int larghezzaTwips) {
    if (larghezzaTwips > 5600)
        return {larghezzaTwips - 5600, 2000, 1500};
    const double w = larghezzaTwips;
    return {static_cast<int>(0.6 * w), static_cast<int>(0.2 * w), static_cast<int>(0.15 * w)};
}

frmMain::frmMain(ModCalvex& mod, QWidget* parent) : QMainWindow(parent), mod_(mod) {
    const auto v = mod_.servizi().Versione();
    titolo_ = QStringLiteral("[Karnel] - Calvex - Sezioni in c.a. - Vers. %1.%2")
                  .arg(v.major)
                  .arg(v.minor);
    wlim_ = {QString(), QString::fromLatin1(WlimIniziale), QString::fromLatin1(WlimIniziale)};
    aggiornaTitolo();
    QPalette sfondo = palette();
    sfondo.setColor(QPalette::Window, Qt::white);
    setPalette(sfondo);

    // Picture4, the left panel with the three buttons and the logo, beside
    // the document area.
    auto* centro = new QWidget(this);
    auto* disposizione = new QHBoxLayout(centro);
    disposizione->setContentsMargins(0, 0, 0, 0);
    disposizione->setSpacing(0);
    pannello_ = new PannelloPulsanti([this](double t) { return Twip(this, t); }, centro);
    pannello_->setObjectName(QStringLiteral("Picture4"));
    pannello_->setFixedWidth(Twip(this, 2565));
    area_ = new QMdiArea(centro);
    // An editor larger than the area is scrolled into view, its bottom
    // buttons included.
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(area_, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* finestra) {
        if (auto* editore =
                finestra != nullptr ? qobject_cast<frmSezione*>(finestra->widget()) : nullptr)
            editore->Attivata();
    });
    disposizione->addWidget(pannello_);
    disposizione->addWidget(area_, 1);
    setCentralWidget(centro);

    const QString testi[] = {QStringLiteral("Esci"), QStringLiteral("Sezione Rettangolare"),
                             QStringLiteral("Sezione a T")};
    for (int i = 0; i < 3; ++i) {
        auto* b = new PulsanteDueStati(testi[i], pannello_);
        b->setObjectName(QStringLiteral("Check1_%1").arg(i));
        b->ImpostaSfondo(PulsanteDueStati::ColoreFacciata());
        connect(b, &QPushButton::toggled, this, [this, i] { clicPulsante(i); });
        check1_[static_cast<std::size_t>(i)] = b;
    }
    auto* logo = new QLabel(pannello_);
    logo->setObjectName(QStringLiteral("Picture1"));
    logo->setPixmap(DisegnaLogo(Twip(this, 1440) / 1440.0));
    logo->resize(logo->pixmap().size());
    logo->setCursor(Qt::PointingHandCursor);
    logo->setToolTip(QStringLiteral("Guida di Calvex"));
    new FiltroEventi(logo, [this](QEvent* e) {
        if (!ClicSinistro(e))
            return false;
        apriGuida();
        return true;
    });
    pannello_->Imposta({check1_[1], check1_[2], check1_[0]}, logo);

    creaMenuFile();
    menuBar()->addAction(QStringLiteral("&Help"), this, [this] { apriGuida(); });
    menuBar()->addAction(QStringLiteral("&Esci"), this, [this] { close(); });

    // StatusBar1 in the bottom strip Picture5, 390 twips high.
    auto* barra = new QStatusBar(this);
    barra->setObjectName(QStringLiteral("StatusBar1"));
    barra->setFixedHeight(Twip(this, 390));
    // The panels' widths follow the window's (displaycambia), never the
    // other way round: the window can be made narrower than they were.
    barra->setMinimumWidth(1);
    barra->setSizeGripEnabled(false);
    for (std::size_t i = 0; i < 3; ++i) {
        pannelli_[i] = new QLabel(barra);
        pannelli_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        barra->addWidget(pannelli_[i]);
    }
    setStatusBar(barra);
}

frmMain::~frmMain() {
    QCoreApplication::instance()->removeEventFilter(this);
}

QWidget* frmMain::Picture4() const {
    return pannello_;
}

QWidget* frmMain::Picture1() const {
    return pannello_->findChild<QLabel*>(QStringLiteral("Picture1"));
}

frmSezione* frmMain::Editore(int tipo) const {
    auto* finestra = editori_[static_cast<std::size_t>(tipo)];
    return finestra != nullptr ? qobject_cast<frmSezione*>(finestra->widget()) : nullptr;
}

void frmMain::clicPulsante(int indice) {
    PulsanteDueStati* b = Check1(indice);
    if (b->isEnabled()) {
        if (indice == 0) {
            if (close())
                return;
            // The program goes on (a question answered Cancel, an editor in
            // the middle of a run): the button comes up again.
            const QSignalBlocker bloccato(b);
            b->setChecked(false);
        }
        if (b->isChecked()) {
            const auto tipo = indice == 1 ? SezioneRettangolare : SezioneT;
            avvia(tipo);
            b->setEnabled(false);
            // Disabling the button that had the focus hands the focus on to
            // the next widget, which may be in the other editor: the one just
            // launched is made the active one again.
            portaDavanti(tipo);
        }
    }
    b->ImpostaSfondo(b->isChecked() ? coloreGiu : PulsanteDueStati::ColoreFacciata());
}

void frmMain::AvviaSezRett() {
    avvia(SezioneRettangolare);
}
void frmMain::AvviaSezT() {
    avvia(SezioneT);
}

void frmMain::avvia(TipoSezioneEditor tipo) {
    const int n = mod_.CreaSezioneEsempio(tipo);
    QMdiSubWindow* finestra = finestraEditore(tipo);
    auto* editore = Editore(tipo);
    editore->lblSezTot->setText(QString::number(n));
    editore->MostraSezione(n);
    editore->SSTab1->setCurrentIndex(0);
    finestra->show();
    portaDavanti(tipo);
}

QMdiSubWindow* frmMain::finestraEditore(TipoSezioneEditor tipo) {
    auto*& finestra = editori_[static_cast<std::size_t>(tipo)];
    if (finestra != nullptr)
        return finestra;
    auto* editore = new frmSezione(tipo, mod_);
    connect(editore, &frmSezione::Chiusura, this, &frmMain::editoreChiuso);
    // The project's W.lim of the kind.
    editore->txtSLE[6]->ScriviBloccato(wlim_[static_cast<std::size_t>(tipo)]);
    // Fixed single border: a close box, no minimise or maximise box.
    finestra = area_->addSubWindow(editore, Qt::SubWindow | Qt::CustomizeWindowHint |
                                                Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    // Fixed single border: the frame keeps the editor's size.
    finestra->layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(finestra, &QObject::destroyed, this, [this, tipo, finestra] {
        if (editori_[static_cast<std::size_t>(tipo)] == finestra)
            editori_[static_cast<std::size_t>(tipo)] = nullptr;
    });
    return finestra;
}

void frmMain::portaDavanti(int tipo) {
    QMdiSubWindow* finestra = editori_[static_cast<std::size_t>(tipo)];
    if (finestra == nullptr)
        return;
    finestra->raise();
    area_->setActiveSubWindow(finestra);
    // The focus in the editor, on the first box when it has none there yet.
    if (!finestra->isAncestorOf(QApplication::focusWidget()))
        ModCalvex::SelezionaTesto(Editore(tipo)->Text1[1]);
}

void frmMain::editoreChiuso(int tipo) {
    // The closed window is deleted later; a launch meanwhile opens a new one.
    editori_[static_cast<std::size_t>(tipo)] = nullptr;
    PulsanteDueStati* b = Check1(tipo);
    b->setChecked(false); // disabled: the handler only changes the colour
    b->setEnabled(true);
}

void frmMain::apriGuida() {
    QString guida = ModCalvex::PercorsoGuida();
    mod_.ApriDocumento(guida);
}

void frmMain::scriviData() {
    Pannello(2)->setText(mod_.servizi().Oggi().toString(QStringLiteral("dd/MM/yyyy")));
}

void frmMain::displaycambia() {
    if (isMinimized())
        return;
    const double pxPerTwip = Twip(this, 1440) / 1440.0;
    const auto larghezze = LarghezzePannelli(static_cast<int>(width() / pxPerTwip));
    for (std::size_t i = 0; i < 3; ++i)
        pannelli_[i]->setFixedWidth(qRound(larghezze[i] * pxPerTwip));
    pannello_->Disponi();
    ImpostaSfondo();
}

void frmMain::ImpostaSfondo() {
    const QImage pagina =
        DisegnaPaginaTitolo(size(), Twip(this, 1440) / 1440.0, mod_.servizi().Versione());
    area_->setBackground(QBrush(pagina));
}

void frmMain::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    if (caricata_)
        return;
    caricata_ = true;
    if (QWindow* w = windowHandle()) {
        connect(w, &QWindow::screenChanged, this, [this](QScreen* schermo) {
            displaycambia();
            if (schermo != nullptr)
                connect(schermo, &QScreen::logicalDotsPerInchChanged, this, &frmMain::displaycambia,
                        Qt::UniqueConnection);
        });
        if (QScreen* schermo = w->screen()) {
            connect(schermo, &QScreen::logicalDotsPerInchChanged, this, &frmMain::displaycambia,
                    Qt::UniqueConnection);
            connect(schermo, &QScreen::geometryChanged, this, &frmMain::displaycambia,
                    Qt::UniqueConnection);
        }
    }
    displaycambia();
    scriviData();
}

void frmMain::changeEvent(QEvent* evento) {
    QMainWindow::changeEvent(evento);
    if (evento->type() == QEvent::ModifiedChange) {
        // A document window of the area that closes clears the main window's
        // marker (Qt does so for its own maximised windows): the marker is
        // the program's.
        if (isWindowModified() != modificato_)
            setWindowModified(modificato_);
    } else if (evento->type() == QEvent::ActivationChange && isActiveWindow()) {
        scriviData();
        displaycambia();
    } else if (evento->type() == QEvent::WindowStateChange && !isMinimized()) {
        displaycambia();
    }
}

void frmMain::resizeEvent(QResizeEvent* evento) {
    QMainWindow::resizeEvent(evento);
    if (caricata_)
        displaycambia();
}

void frmMain::closeEvent(QCloseEvent* evento) {
    // An editor in the middle of a run keeps the program open, and so does
    // the question about changes not saved answered Cancel, or a failed save.
    if (corsaInCorso() || !confermaAbbandono(QStringLiteral("uscire"))) {
        evento->ignore();
        return;
    }
    for (const int tipo : {SezioneRettangolare, SezioneT})
        if (frmSezione* e = Editore(tipo))
            e->ChiusuraSenzaDomanda();
    area_->closeAllSubWindows();
    if (!area_->subWindowList().isEmpty()) {
        evento->ignore();
        return;
    }
    mod_.SvuotaSezioni();
    evento->accept();
}

} // namespace calvex::app
