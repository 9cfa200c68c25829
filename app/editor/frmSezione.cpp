/*
 * Builds and runs the section editor window for either a rectangular or a T section: a header with
 * the section counter and browse buttons, seven tab pages made by separate page builders, and a
 * bottom row of commands. The kind given at construction picks the titles, the object name and
 * which of the module's current sections (SezTCorrente or SezRettCorrente) the window reads and,
 * on closing, releases. Every edit goes through MarcaModificata, which enables "Registra Dati e
 * Verifica" and clears every result display. Browsing and adding keep the counter labels and the
 * browse buttons in step through cambioContatore. While a run is in progress, design, adding and
 * closing are ignored.
 */
#include "editor/frmSezione.h"

#include "checks/EsitoFessure.h"
#include "editor/CampiSezione.h"

#include "shell/AreaDisegno.h"
#include "shell/CasellaTesto.h"
#include "shell/Controlli.h"
#include "shell/Numeri.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace calvex::app {

frmSezione::frmSezione(TipoSezioneEditor tipo, ModCalvex& mod, QWidget* parent)
    : QWidget(parent), tipo_(tipo), mod_(mod) {
    // One flag picks every text that differs between the two kinds of window.
    const bool t = FinestraT();
    setObjectName(t ? QStringLiteral("frmSezT") : QStringLiteral("frmSezRett"));
    setWindowTitle(t ? QStringLiteral("[Karnel srl] - Sezione a T")
                     : QStringLiteral("[Karnel srl] - Sezione Rettangolare"));
    // The small dialog font such windows were drawn for: every page fits.
    QFont base(QStringLiteral("Arial"));
    base.setPointSize(8);
    setFont(base);

    // A fixed-size window, as large as its content: it cannot be dragged
    // larger, and no blank band surrounds the pages.
    auto* colonna = new QVBoxLayout(this);
    colonna->setSizeConstraint(QLayout::SetFixedSize);
    colonna->setContentsMargins(4, 4, 4, 4);
    colonna->setSpacing(3);

    auto* alto = new QHBoxLayout;
    lblTitolo = new QLabel(t ? QStringLiteral("Calvex - Sezione a T in Cemento Armato")
                             : QStringLiteral("Calvex - Sezione Rettangolare in Cemento Armato"));
    QFont titolo = base;
    titolo.setBold(true);
    titolo.setPointSize(10);
    lblTitolo->setFont(titolo);
    lblTitolo->setStyleSheet(QStringLiteral("color: #0000C0;"));
    lblSezCorrente = new QLabel(QStringLiteral("0"));
    lblSezTot = new QLabel(QStringLiteral("0"));
    Command3 = new QPushButton(QStringLiteral("Aggiungi Sezione"));
    Command4 = new QPushButton(QStringLiteral("<"));
    Command4->setToolTip(QStringLiteral("Indietro"));
    // Both browse buttons start disabled; cambioContatore enables each one only when a section of
    // this window's kind lies in that direction.
    Command4->setEnabled(false);
    Command5 = new QPushButton(QStringLiteral(">"));
    Command5->setToolTip(QStringLiteral("Avanti"));
    Command5->setEnabled(false);
    Command7 = new QPushButton(QStringLiteral("?"));
    Command7->setToolTip(QStringLiteral("Appunti SL"));
    for (auto* b : {Command4, Command5, Command7})
        b->setFixedWidth(Twip(this, 400));
    alto->addWidget(lblTitolo);
    alto->addStretch();
    alto->addWidget(new QLabel(QStringLiteral("Sezione")));
    alto->addWidget(lblSezCorrente);
    alto->addWidget(new QLabel(QStringLiteral("/")));
    alto->addWidget(lblSezTot);
    alto->addWidget(Command4);
    alto->addWidget(Command5);
    alto->addWidget(Command3);
    alto->addWidget(Command7);
    colonna->addLayout(alto);

    SSTab1 = new QTabWidget;
    const QString pagine[] = {QStringLiteral("Dati Sezione"),
                              QStringLiteral("Materiali"),
                              QStringLiteral("S.L.U. Normale + Flessione"),
                              QStringLiteral("S.L.U. Taglio"),
                              QStringLiteral("S.L.E. Fessurazione"),
                              QStringLiteral("Duttilità / Arm. Minima"),
                              QStringLiteral("Risultati Verifiche")};
    // The pages are added in this order, so the indexes passed to mostraPagina follow it (0 is
    // "Dati Sezione").
    QWidget* p[7];
    for (int i = 0; i < 7; ++i) {
        p[i] = new QWidget;
        SSTab1->addTab(p[i], pagine[i]);
    }
    creaPaginaDatiSezione(p[0]);
    creaPaginaMateriali(p[1]);
    creaPaginaFlessione(p[2]);
    creaPaginaTaglio(p[3]);
    creaPaginaFessurazione(p[4]);
    creaPaginaDuttilita(p[5]);
    creaPaginaRisultati(p[6]);
    colonna->addWidget(SSTab1, 1);

    auto* basso = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("Progetto Armature"));
    Command1->setToolTip(
        QStringLiteral("Fissate Dimensioni e Sollecitazioni -  Progetta le Armature"));
    Command8 = new QPushButton(QStringLiteral("Registra Dati e Verifica"));
    // Disabled until the first edit, when MarcaModificata enables it.
    Command8->setEnabled(false);
    Command9 = new QPushButton(QStringLiteral("Esci"));
    basso->addWidget(Command1);
    basso->addStretch();
    basso->addWidget(Command8);
    basso->addWidget(Command9);
    colonna->addLayout(basso);

    // Ignored during a run. Page 0 is shown first because the design run's progress panel sits
    // over that page's section drawing.
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (verificaInCorso_)
            return;
        mostraPagina(0);
        ProgettoArmatureSezione();
    });
    connect(Command3, &QPushButton::clicked, this, &frmSezione::AggiungiSezione);
    connect(Command8, &QPushButton::clicked, this, &frmSezione::RegistraEVerifica);
    connect(Command4, &QPushButton::clicked, this, [this] { Sfoglia(false); });
    connect(Command5, &QPushButton::clicked, this, [this] { Sfoglia(true); });
    // Inside an MDI subwindow, the subwindow is closed rather than this widget, so the frame goes
    // away with it.
    connect(Command9, &QPushButton::clicked, this, [this] {
        if (parentWidget() != nullptr && parentWidget()->inherits("QMdiSubWindow"))
            parentWidget()->close();
        else
            close();
    });
    // The guide's path comes from the module, and the module also opens it.
    const auto apriGuida = [this] {
        QString guida = ModCalvex::PercorsoGuida();
        mod_.ApriDocumento(guida);
    };
    connect(Command7, &QPushButton::clicked, this, apriGuida);

    // Must come after the page builders: the controls it names start as null pointers and only the
    // builders create them.
    nominaControlli();

    // Load: the design run's settings.
    PassoMinimoProgetto = 50.0F;
    DiametroMassimoProgetto = 30.0F;
}

frmSezione::~frmSezione() = default;

void frmSezione::nominaControlli() {
    // Each single control is found by its name, as the arrays' controls are
    // by name and index ("Text1_8").
#define NOMINA(controllo) controllo->setObjectName(QStringLiteral(#controllo))
    NOMINA(lblTitolo);
    NOMINA(lblSezCorrente);
    NOMINA(lblSezTot);
    NOMINA(Command1);
    NOMINA(Command3);
    NOMINA(Command4);
    NOMINA(Command5);
    NOMINA(Command7);
    NOMINA(Command8);
    NOMINA(Command9);
    NOMINA(SSTab1);
    NOMINA(Combo1);
    NOMINA(Combo2);
    NOMINA(Text6);
    NOMINA(Text7);
    NOMINA(SSTab2);
    NOMINA(Picture6);
    NOMINA(Picture7);
    NOMINA(ListView1);
    NOMINA(ListView2);
    NOMINA(Picture8);
    NOMINA(ListView3);
    NOMINA(Combo3);
    NOMINA(Label6);
    NOMINA(Label8);
    NOMINA(Picture12);
    NOMINA(Option1);
    NOMINA(Option2);
    NOMINA(Label21);
    NOMINA(Label22);
    NOMINA(Label24);
    NOMINA(Label25);
    NOMINA(Label27);
    NOMINA(Label28);
    NOMINA(Label29);
    NOMINA(Label31);
    NOMINA(Option3);
    NOMINA(Option4);
    NOMINA(Check1);
    NOMINA(Check2);
    NOMINA(RichTextBox1);
    NOMINA(Frame16);
    NOMINA(Label45);
    NOMINA(Label42);
    NOMINA(Label43);
    NOMINA(Label44);
    NOMINA(Frame17);
    NOMINA(Label5);
    NOMINA(Label7);
    NOMINA(Label9);
    NOMINA(RichTextBox2);
    NOMINA(Command2);
#undef NOMINA
}

// Returns the module's current section of the window's kind; the result is null when the module
// holds none.
clsSezBase* frmSezione::Sezione() const {
    if (FinestraT())
        return mod_.SezTCorrente.get();
    return mod_.SezRettCorrente.get();
}

CasellaTesto* frmSezione::Casella(const Controllo& controllo) const {
    // Only the eight text-box arrays are searched, in this order; the result is null when none of
    // them has the control's name.
    for (const auto* array : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text8, &Text9, &txtSLE})
        if (array->Nome() == QLatin1String(controllo.nome))
            return array->value(controllo.indice);
    return nullptr;
}

QString frmSezione::TestoControllo(const Controllo& controllo) const {
    // Text boxes are tried first; only after that are the three combos matched by name.
    if (const CasellaTesto* box = Casella(controllo))
        return box->Testo();
    const QLatin1String nome(controllo.nome);
    if (nome == QLatin1String("Combo1"))
        return Combo1->currentText();
    if (nome == QLatin1String("Combo2"))
        return Combo2->currentText();
    // The environment list is read by position; with no selection the index is -1, which is
    // clamped so it reads as "0".
    if (nome == QLatin1String("Combo3"))
        return QString::number(std::max(0, Combo3->currentIndex()));
    return QString();
}

void frmSezione::scriviCampi(GruppoCampo gruppo, const clsSezBase& s) {
    // Only the fields of the requested group that belong to this window's kind are written, and
    // only when they have a text box in these arrays.
    for (const CampoSezione& campo : CampiSezione())
        if (campo.gruppo == gruppo && campo.DelTipo(FinestraT()))
            if (CasellaTesto* box = Casella(campo.controllo)) {
                // A zero or an empty text is not written: the box keeps what
                // it had (the display routines empty their boxes first).
                const QString testo = TestoMostrato(campo, s);
                if (!testo.isEmpty())
                    box->setTesto(testo);
            }
}

void frmSezione::MostraSezione(int n) {
    // The boxes are filled first, and the bending planes are then drawn from the section itself.
    compilaTextDatiSezione();
    compilaTextMateriali();
    compilaTextStaffe();
    // The domain tabs follow the shown section, so that a section bending in
    // both planes, reached by browsing, is drawn where it can be seen.
    if (const clsSezBase* s = Sezione())
        mostraPianiFlessione(*s);
    // The label must be set before cambioContatore, which reads the current number back from it.
    lblSezCorrente->setText(QString::number(n));
    cambioContatore();
}

void frmSezione::MarcaModificata() {
    SezioneModificata = 1;
    Command8->setEnabled(true);
    // The results of the last verification no longer match the edited data, so they are cleared.
    PulisciVerifiche();
}

void frmSezione::PulisciVerifiche() {
    Picture6->Pulisci();
    Picture7->Pulisci();
    Picture8->Pulisci();
    ListView1->Svuota();
    ListView2->Svuota();
    ListView3->Svuota();
    Text8[2]->ScriviBloccato(QString());
    // The shear labels use indexes 1 to 4, and the ductility boxes below use 1 to 3.
    for (int i = 1; i <= 4; ++i)
        Label19[i]->clear();
    Text9[4]->ScriviBloccato(QString());
    Text9[5]->ScriviBloccato(QString());
    lblSLE[0]->setText(TestoFessureNonEseguita());
    Label6->setText(TestoEpsilonPulito());
    Label8->setText(TestoDeltaPulito());
    for (int i = 1; i <= 3; ++i)
        Text4[i]->ScriviBloccato(QString());
    for (auto* l : {Label21, Label22, Label24, Label25, Label27, Label28, Label29, Label31})
        l->clear();
    RichTextBox1->Svuota();
    // The stored document and its kind are reset together with the box, so they keep matching what
    // the box shows.
    risultati_ = Documento();
    tipoRisultati_ = Risultati::Nessuno;
}

void frmSezione::mostraPagina(int pagina) {
    SSTab1->setEnabled(false);
    SSTab1->setCurrentIndex(pagina);
    SSTab1->setEnabled(true);
}

void frmSezione::cambioContatore() {
    // Counter texts that cannot be read count as 0, which leaves both buttons disabled.
    const int i = LeggiI2(lblSezCorrente->text()).value_or(0);
    const int N = LeggiI2(lblSezTot->text()).value_or(0);
    Command4->setEnabled(false);
    Command5->setEnabled(false);
    const auto& tipi = mod_.TipiSezione;
    // Guards the index, so a counter beyond the module's list of kinds enables nothing.
    const auto delTipo = [&](int n) {
        return n >= 0 && static_cast<std::size_t>(n) < tipi.size() &&
               tipi[static_cast<std::size_t>(n)] == tipo_;
    };
    // Each direction is scanned for the nearest section of this kind, skipping sections of the
    // other kind. For example, with kinds rect, T, rect at 1, 2 and 3, a rectangular window at 1
    // enables ">" because of section 3, while the T window at 2 enables neither button.
    if (N > 1) {
        for (int n = i - 1; n >= 1 && i > 1; --n)
            if (delTipo(n)) {
                Command4->setEnabled(true);
                break;
            }
        for (int n = i + 1; n <= N && i < N; ++n)
            if (delTipo(n)) {
                Command5->setEnabled(true);
                break;
            }
    }
    // The scope buttons only make sense for the tables of several sections, so they are shown only
    // with Option4 checked and more than one section.
    const bool ambito = Option4->isChecked() && N > 1;
    Check1->setVisible(ambito);
    Check2->setVisible(ambito);
}

void frmSezione::AggiungiSezione() {
    if (verificaInCorso_)
        return;
    // Pending edits are registered without verifying them; a Cancel or a fault stops the adding.
    if (!RegistraModifiche(QStringLiteral("creare nuova Sezione"), false))
        return;
    // The new section's number is both the new total and the section shown.
    const int n = mod_.CreaSezioneEsempio(tipo_);
    lblSezTot->setText(QString::number(n));
    MostraSezione(n);
    // The results on the pages, and a finished design run's log, were the
    // previous section's.
    mostraPulita();
    mostraPagina(0);
    ModCalvex::SelezionaTesto(Text1[1]);
}

void frmSezione::Attivata() {
    // Both the manager and its list are checked before the count is read.
    if (mod_.GestoreSezioni && mod_.GestoreSezioni->Sezioni())
        lblSezTot->setText(QString::number(mod_.GestoreSezioni->Sezioni()->Count()));
}

bool frmSezione::event(QEvent* evento) {
    // The total is refreshed on activation, and the default handling still follows.
    if (evento->type() == QEvent::WindowActivate)
        Attivata();
    return QWidget::event(evento);
}

void frmSezione::closeEvent(QCloseEvent* evento) {
    // A run that lets pending events run works on this window to its end.
    if (verificaInCorso_) {
        evento->ignore();
        return;
    }
    // Edits not registered are not dropped without a question.
    if (!chiusuraSenzaDomanda_ && !RegistraModifiche(QStringLiteral("chiudere la Sezione"))) {
        evento->ignore();
        return;
    }
    // The module's section of this kind is released before the main window learns of the closing
    // through Chiusura.
    if (FinestraT())
        mod_.SezTCorrente.reset();
    else
        mod_.SezRettCorrente.reset();
    emit Chiusura(tipo_);
    evento->accept();
}

} // namespace calvex::app
