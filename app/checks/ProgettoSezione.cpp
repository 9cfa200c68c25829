// "Progetto Armature" in the editor: the shown section is registered, then
// designed by the design run, which logs into the panel over page 0's
// drawing, writes the bar and stirrup boxes and stops on "Sospendi" or Esc.

#include "checks/ProgettoArmature.h"
#include "editor/frmSezione.h"
#include "shell/CasellaTesto.h"
#include "shell/Controlli.h"
#include "shell/Numeri.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <vector>

namespace calvex::app {

namespace {

// A box written by the run: locked while written, so that it is no edit,
// and open to the user afterwards.
void scrivi(CasellaTesto* box, const QString& testo) {
    box->setLocked(true);
    box->setTesto(testo);
    box->setLocked(false);
}

// The bar-string box of a layer; its area box follows it.
int casellaStrato(PosizioneFerri strato) {
    switch (strato) {
    case PosizioneFerri::As_sup:
        return 8;
    case PosizioneFerri::As_inf:
        return 10;
    case PosizioneFerri::As_supY:
        return 18;
    case PosizioneFerri::As_infY:
        return 20;
    }
    return 10;
}

// The design run as the editor shows it.
class PannelloProgetto final : public AvanzamentoProgetto {
public:
    explicit PannelloProgetto(frmSezione& f) : f_(f), servizi_(f.Modulo().servizi()) {}

    double Orologio() override { return servizi_.Timer(); }
    void ElaboraEventi() override { servizi_.ElaboraEventi(); }
    bool Sospeso() override { return !f_.ProgettoInCorso; }

    void Inizio() override {
        f_.Command2->setText(QStringLiteral("Sospendi"));
        f_.RichTextBox2->Svuota();
        f_.ProgettoInCorso = true;
    }
    void MostraPannello() override { f_.MostraPannelloProgetto(); }
    void Registra(const QString& testo, StileRegistro stile) override {
        // The Symbol font's letters as Unicode, in the log's own font.
        f_.RichTextBox2->Accoda(stile == StileRegistro::Simbolo ? TestoSimbolo(testo) : testo,
                                QStringLiteral("Arial"), 8, false);
        QScrollBar* barra = f_.RichTextBox2->verticalScrollBar();
        barra->setValue(barra->maximum());
    }
    void Fase(FaseProgetto fase, const QString& testo) override {
        switch (fase) {
        case FaseProgetto::Flessione:
            f_.Label5->setText(testo);
            break;
        case FaseProgetto::Taglio:
            f_.Label7->setText(testo);
            break;
        case FaseProgetto::Normativa:
            f_.Label9->setText(testo);
            break;
        }
    }
    void MostraFerri(PosizioneFerri strato, const QString& barre, float area) override {
        const int i = casellaStrato(strato);
        scrivi(f_.Text1[i], barre);
        scrivi(f_.Text1[i + 1], TestoGenerale(area));
    }
    void MostraStaffe(float diametro, float passo) override {
        scrivi(f_.Text9[1], TestoGenerale(diametro));
        scrivi(f_.Text9[3], TestoGenerale(passo));
    }
    void MostraRequisitiNorma(const EsitoNorma& esito) override { f_.MostraRequisitiNorma(esito); }
    void Avviso(const QString& testo) override {
        servizi_.Messaggio(testo, IconaMessaggio::Nessuna, PulsantiMessaggio::Ok,
                           ModCalvex::TitoloProgramma());
    }
    void Fine() override {
        f_.Command2->setText(QStringLiteral("Chiudi"));
        f_.ProgettoInCorso = false;
    }

private:
    frmSezione& f_;
    Servizi& servizi_;
};

} // namespace

void frmSezione::creaPannelloProgetto(QWidget* pagina) {
    Frame16 = new QFrame(pagina);
    Frame16->setFrameShape(QFrame::Panel);
    Frame16->setFrameShadow(QFrame::Raised);
    Frame16->setAutoFillBackground(true);
    auto* colonna = new QVBoxLayout(Frame16);
    colonna->setContentsMargins(6, 4, 6, 6);
    colonna->setSpacing(4);

    auto* titolo = new QHBoxLayout;
    titolo->setSpacing(4);
    Label45 = new QLabel(QStringLiteral("Dimensionamento Armature Sezione N."));
    Label42 = new QLabel;
    Label43 = new QLabel(QStringLiteral("/"));
    Label44 = new QLabel;
    for (QLabel* l : {Label45, Label42, Label43, Label44}) {
        QFont grassetto = l->font();
        grassetto.setBold(true);
        l->setFont(grassetto);
        l->setStyleSheet(QStringLiteral("color: #0000C0;"));
        titolo->addWidget(l);
    }
    titolo->addStretch();

    Frame17 = new QFrame;
    Frame17->setFrameShape(QFrame::StyledPanel);
    Frame17->setFrameShadow(QFrame::Sunken);
    auto* fasi = new QVBoxLayout(Frame17);
    fasi->setContentsMargins(4, 2, 4, 2);
    fasi->setSpacing(1);
    Label5 = new QLabel;
    Label7 = new QLabel;
    Label9 = new QLabel;
    for (QLabel* l : {Label5, Label7, Label9})
        fasi->addWidget(l);

    RichTextBox2 = new TestoRicco;
    RichTextBox2->setReadOnly(true);
    Command2 = new QPushButton(QStringLiteral("Chiudi"));

    colonna->addLayout(titolo);
    colonna->addWidget(Frame17);
    colonna->addWidget(RichTextBox2, 1);
    colonna->addWidget(Command2, 0, Qt::AlignHCenter);
    Frame16->hide();

    connect(Command2, &QPushButton::clicked, this, [this] {
        ProgettoInCorso = false;
        Frame16->hide();
    });
    // Command2 is the window's cancel button.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, Command2, &QPushButton::click);
}

// Over the column of the section drawing and the material models, from the
// top of the page down to the models' bottom: wide enough for the stage
// lines, and the boxes of bars and actions that the run writes stay in view.
void frmSezione::MostraPannelloProgetto() {
    QWidget* pagina = Frame16->parentWidget();
    const QMargins margini = pagina->layout()->contentsMargins();
    const QRect colonna = disegnoSezione_->geometry().united(modelliMateriali_->geometry());
    Frame16->setGeometry(QRect(QPoint(colonna.left(), margini.top()),
                               QPoint(pagina->width() - 1 - margini.right(), colonna.bottom())));
    Frame16->show();
    Frame16->raise();
}

void frmSezione::ProgettoArmatureSezione() {
    if (verificaInCorso_ || !mod_.GestoreSezioni)
        return;
    std::shared_ptr<clsSezBase> sezione;
    if (FinestraT())
        sezione = mod_.SezTCorrente;
    else
        sezione = mod_.SezRettCorrente;
    if (!sezione)
        return;
    // No other run, no move to another section, no closing meanwhile.
    verificaInCorso_ = true;
    const auto finita = qScopeGuard([this] { verificaInCorso_ = false; });

    mostraPagina(0);
    Label42->setText(lblSezCorrente->text());
    Label44->setText(lblSezTot->text());
    const int16_t numero = LeggiI2(lblSezCorrente->text()).value_or(0);
    mod_.GestoreSezioni->setSezioneCorrente(numero);

    // An empty layer passes the input check as "-" with 0.01 mm2; the run
    // gives it its bars. The side layers only when there is a moment Mz.
    std::vector<int> strati = {8, 10};
    if (LeggiR4(Text1[16]->Testo()) != 0.0F)
        strati.insert(strati.end(), {18, 20});
    std::vector<int> segnaposto;
    for (const int i : strati)
        if (LeggiR4(Text1[i + 1]->Testo()) == 0.0F) {
            Text1[i]->setLocked(true);
            Text1[i + 1]->setLocked(true);
            Text1[i]->setTesto(QStringLiteral("-"));
            Text1[i + 1]->setTesto(TestoGenerale(0.01F));
            segnaposto.push_back(i);
        }
    mod_.servizi().ElaboraEventi();
    mod_.servizi().ElaboraEventi();
    bool Procedi = true;
    RegistraSezione(Procedi);
    for (const int i : segnaposto) {
        Text1[i]->setTesto(QStringLiteral("0"));
        Text1[i + 1]->setTesto(QStringLiteral("0"));
    }
    // The placeholders stay locked while the run may write the layer; a run
    // that ends before (a refused section, a stop, a failed step) must not
    // leave the layer's boxes closed to typing.
    const auto apriSegnaposto = [this, &segnaposto] {
        for (const int i : segnaposto) {
            Text1[i]->setLocked(false);
            Text1[i + 1]->setLocked(false);
        }
    };
    if (!Procedi) {
        apriSegnaposto();
        return;
    }
    // The results shown belong to the bars the run replaces: they go, and the
    // design waits to be verified.
    MarcaModificata();
    // The stirrups as the boxes show them: their legs above all, which the
    // run keeps. A diameter beyond the 16-bit range keeps the section's,
    // which the run then brings within the code's limits.
    try {
        registraStaffe(*sezione);
    } catch (const ErroreCalcolo&) { // NOLINT(bugprone-empty-catch)
    }
    PannelloProgetto pannello(*this);
    ProgettaArmature(*mod_.GestoreSezioni, numero, {PassoMinimoProgetto, DiametroMassimoProgetto},
                     pannello);
    apriSegnaposto();
}

} // namespace calvex::app
