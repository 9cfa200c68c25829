// Pages 2 to 6: bending domains, shear, crack width, ductility and code
// minimums, reports. The verification run fills them.

#include "checks/EsitoFessure.h"
#include "editor/DisegniStatici.h"
#include "editor/RegoleDati.h"
#include "editor/frmSezione.h"
#include "shell/AreaDisegno.h"
#include "shell/CasellaTesto.h"
#include "shell/Controlli.h"
#include "shell/FiltroEventi.h"
#include "shell/Numeri.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace calvex::app {

namespace {

// The auto-filled background lets a palette background colour show behind the text; the minimum
// width keeps room for a result message.
QLabel* etichettaRisultato(QWidget* genitore = nullptr) {
    auto* l = new QLabel(genitore);
    l->setAutoFillBackground(true);
    l->setMinimumWidth(160);
    return l;
}

} // namespace

void frmSezione::creaPaginaFlessione(QWidget* pagina) {
    auto* colonna = new QVBoxLayout(pagina);
    auto* slu = new QGroupBox(QStringLiteral("SLU"));
    auto* g = new QGridLayout(slu);
    // Text5[0] is locked and sized for the longer of its two texts, so switching between simple
    // and biaxial bending does not resize the row; it starts on simple bending.
    Text5.Aggiungi(0, new CasellaTesto);
    Text5[0]->setLocked(true);
    Text5[0]->setCalcolata({QStringLiteral("x Sforzo Normale e Flessione Semplice (Nx,My)"),
                            QStringLiteral("Sforzo Normale e Flessione Deviata (Nx,My,Mz)")});
    Text5[0]->ScriviBloccato(QStringLiteral("x Sforzo Normale e Flessione Semplice (Nx,My)"));
    g->addWidget(Text5[0], 0, 0, 1, 4);
    g->addWidget(
        new QLabel(QStringLiteral("Incremento asse neutro per calcolo Nrd,Mrd:   Dxn=mm.")), 1, 0);
    // Text6 and Text7 show a fixed step of 1 and are disabled, so the user cannot change them.
    Text6 = nuovaCasella(nullptr, true);
    Text6->ScriviBloccato(QStringLiteral("1"));
    Text6->setEnabled(false);
    g->addWidget(Text6, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Porzione infinitesima Calcolo Integrali DX=")), 1, 2);
    Text7 = nuovaCasella(nullptr, true);
    Text7->ScriviBloccato(QStringLiteral("1"));
    Text7->setEnabled(false);
    g->addWidget(Text7, 1, 3);
    colonna->addWidget(slu);

    SSTab2 = new QTabWidget;
    // Builds one tab: a drawing area taking three parts of the width and a two-column list taking
    // one, both handed back through the reference arguments. Tabs are added in call order, so the
    // first call makes tab 0.
    const auto pagDominio = [&](AreaDisegno*& figura, ListaDueColonne*& lista,
                                const QString& titolo, const QString& prima,
                                const QString& seconda) {
        auto* p = new QWidget;
        auto* riga = new QHBoxLayout(p);
        figura = new AreaDisegno;
        figura->setMinimumSize(Twip(this, 6000), Twip(this, 4200));
        lista = new ListaDueColonne(prima, seconda);
        riga->addWidget(figura, 3);
        riga->addWidget(lista, 1);
        SSTab2->addTab(p, titolo);
    };
    const QString Nrd = QStringLiteral("Nrd"), Mrd = QStringLiteral("Mrd");
    pagDominio(Picture6, ListView1, QStringLiteral("Dominio Nrd,Myrd"), Nrd, Mrd);
    pagDominio(Picture7, ListView2, QStringLiteral("Dominio Nrd,Mzrd"), Nrd, Mrd);
    // The exact biaxial check, shown by registering a section with Med_z.
    pagDominio(Picture8, ListView3, QStringLiteral("Dominio My,Mz (Ned)"), QStringLiteral("Mrd,y"),
               QStringLiteral("Mrd,z"));
    // Index 2 is the third tab added, the My,Mz domain.
    SSTab2->setTabVisible(2, false);
    // The points of the shown tab, beside the tabs.
    cmdEsportaPunti = new QPushButton(QStringLiteral("Esporta Punti Dominio..."));
    // In the tab bar's corner, the button stays visible whichever domain tab is shown.
    SSTab2->setCornerWidget(cmdEsportaPunti, Qt::TopRightCorner);
    connect(cmdEsportaPunti, &QPushButton::clicked, this, [this] { EsportaPuntiDominio(); });
    colonna->addWidget(SSTab2, 1);
}

void frmSezione::creaPaginaTaglio(QWidget* pagina) {
    auto* g = new QGridLayout(pagina);
    g->addWidget(new QLabel(QStringLiteral("Inclinazione staffe     α =")), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Inclinazione bielle     θ =")), 1, 0);
    // Text8 0 to 2 hold the stirrup angle α, the strut angle θ and the design shear. All three are
    // disabled, and α starts at 90 degrees and θ at 45.
    Text8.Aggiungi(0, nuovaCasella(nullptr, true));
    Text8.Aggiungi(1, nuovaCasella(nullptr, true));
    Text8[0]->ScriviBloccato(QStringLiteral("90"));
    Text8[1]->ScriviBloccato(QStringLiteral("45"));
    g->addWidget(Text8[0], 0, 1);
    g->addWidget(Text8[1], 1, 1);
    g->addWidget(new QLabel(QStringLiteral("gradi")), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("gradi")), 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Taglio di Calcolo : Ved = Tz =")), 2, 0);
    Text8.Aggiungi(2, nuovaCasella(nullptr, true));
    g->addWidget(Text8[2], 2, 1);
    g->addWidget(new QLabel(QStringLiteral("kN")), 2, 2);
    for (int i = 0; i <= 2; ++i) {
        Text8[i]->setEnabled(false);
        // Sized by TestiGeneraliPiuLarghi, so the values written later fit.
        Text8[i]->setCalcolata(TestiGeneraliPiuLarghi());
    }

    auto* cls = new QGroupBox(QStringLiteral("Elementi senza armature a taglio"));
    auto* gc = new QVBoxLayout(cls);
    // Label19 1 and 2 take the results for members without shear reinforcement; 3 and 4 take those
    // for members with stirrups.
    Label19.Aggiungi(1, etichettaRisultato());
    Label19.Aggiungi(2, etichettaRisultato());
    gc->addWidget(Label19[1]);
    gc->addWidget(Label19[2]);
    g->addWidget(cls, 3, 0, 1, 4);

    auto* staffe = new QGroupBox(QStringLiteral("Elementi con armature a taglio"));
    auto* gs = new QGridLayout(staffe);
    // Index 0 is empty, so caption i belongs to Text9[i] and sits on row i - 1.
    const char* didascalie[] = {nullptr,
                                "Diametro staffe        mm.      φ =",
                                "Numero Braccia     n =",
                                "Passo Staffe      s = mm.",
                                "Resistenza armatura a taglio  Vrsd = kN",
                                "Resistenza a taglio bielle cls. Vrcd = kN"};
    for (int i = 1; i <= 5; ++i) {
        gs->addWidget(new QLabel(QString::fromUtf8(didascalie[i])), i - 1, 0);
        Text9.Aggiungi(i, nuovaCasella(nullptr, true));
        Text9[i]->setAlignment(Qt::AlignCenter);
        gs->addWidget(Text9[i], i - 1, 1);
    }
    // Boxes 4 and 5 are results: they are locked here and never unlocked by compilaTextStaffe,
    // which opens only 1 to 3.
    for (int i = 4; i <= 5; ++i) {
        Text9[i]->setLocked(true);
        Text9[i]->setCalcolata(TestiGeneraliPiuLarghi());
    }
    Label19.Aggiungi(3, etichettaRisultato());
    Label19.Aggiungi(4, etichettaRisultato());
    gs->addWidget(Label19[3], 5, 0, 1, 2);
    gs->addWidget(Label19[4], 6, 0, 1, 2);
    g->addWidget(staffe, 4, 0, 1, 4);
    g->setRowStretch(5, 1);
    g->setColumnStretch(3, 1);

    // Changing the diameter, legs or spacing clears the two stirrup results, which no longer match
    // the inputs. Writes made during a fill, while the box is locked, leave the results and the
    // modified mark alone.
    for (int i = 1; i <= 3; ++i)
        connect(Text9[i], &CasellaTesto::Modificato, this, [this, i] {
            if (Text9[i]->Locked())
                return;
            Label19[3]->clear();
            Label19[4]->clear();
            MarcaModificata();
        });
}

void frmSezione::creaPaginaFessurazione(QWidget* pagina) {
    auto* g = new QGridLayout(pagina);
    g->addWidget(new QLabel(QStringLiteral(
                     "Parametri Circolare 21/01/2019 N.7 CSLLPP.  Punto C.4.1.2.2.4.5")),
                 0, 0, 1, 3);
    // lblSLE[8] is the caption of the environment list; captions 1 to 6 and the result at 0 share
    // the same array.
    lblSLE.Aggiungi(8, new QLabel(DidascaliaFessure(8)));
    Combo3 = new QComboBox;
    Combo3->addItems({QStringLiteral("Ordinarie"), QStringLiteral("Aggressive"),
                      QStringLiteral("Molto Aggressive")});
    g->addWidget(lblSLE[8], 1, 0);
    g->addWidget(Combo3, 1, 1);
    // Tooltip and initial text of each row; the captions are those the input
    // check quotes.
    const struct {
        const char* suggerimento;
        const char* iniziale;
    } righe[] = {
        {},
        {"kt=0,6 per carichi di breve durata;   kt=0,4 per carichi di lunga durata", "0,6"},
        {"k1=0,8 x Barre ad Aderenza Migliorata;    k1=1,6 x Barre Lisce", "0,8"},
        {"", FinestraT() ? "1,0" : "0,5"},
        {"", "3,4"},
        {"", "0,425"},
        {"", "0,3"},
    };
    // The empty position 0 of righe makes row k match lblSLE[k] and txtSLE[k]. Row 3 starts at 1,0
    // in the T window and at 0,5 otherwise.
    for (int k = 1; k <= 6; ++k) {
        lblSLE.Aggiungi(k, new QLabel(DidascaliaFessure(k)));
        lblSLE[k]->setToolTip(QString::fromUtf8(righe[k].suggerimento));
        txtSLE.Aggiungi(k, nuovaCasella(nullptr, true));
        txtSLE[k]->setToolTip(QString::fromUtf8(righe[k].suggerimento));
        txtSLE[k]->ScriviBloccato(QString::fromLatin1(righe[k].iniziale));
        g->addWidget(lblSLE[k], k + 1, 0);
        g->addWidget(txtSLE[k], k + 1, 1);
        // Only user edits, made while the box is unlocked, mark the section modified;
        // compilaTextDatiSezione locks boxes 1 to 5 while it writes them.
        connect(txtSLE[k], &CasellaTesto::Modificato, this, [this, k] {
            if (!txtSLE[k]->Locked())
                MarcaModificata();
        });
    }
    auto* formule = new QLabel;
    formule->setPixmap(DisegnoFormuleFessure(Twip(this, 5600), Twip(this, 1700)));
    // The formula picture spans rows 1 to 6 in column 2, beside the list and the six parameters.
    g->addWidget(formule, 1, 2, 6, 1);

    // lblSLE[0] holds the crack-width result in bold and starts with the not-yet-run text; Label6
    // and Label8 start with their own initial texts.
    lblSLE.Aggiungi(0, etichettaRisultato());
    QFont grassetto = lblSLE[0]->font();
    grassetto.setBold(true);
    lblSLE[0]->setFont(grassetto);
    lblSLE[0]->setText(TestoFessureNonEseguita());
    Label6 = new QLabel(TestoEpsilonPulito());
    Label8 = new QLabel(TestoDeltaPulito());
    g->addWidget(lblSLE[0], 8, 0, 1, 2);
    g->addWidget(Label6, 9, 0);
    g->addWidget(Label8, 10, 0);

    auto* pannello = new QLabel;
    pannello->setCursor(Qt::PointingHandCursor);
    // A left click opens the program's guide through mod_; the filter returns true only for that
    // click and false for any other event.
    new FiltroEventi(pannello, [this](QEvent* e) {
        if (!ClicSinistro(e))
            return false;
        QString guida = ModCalvex::PercorsoGuida();
        mod_.ApriDocumento(guida);
        return true;
    });
    // The same sketch as on page 0, smaller, following this window's T test.
    pannello->setPixmap(DisegnoSezione(FinestraT(), Twip(this, 1500), Twip(this, 1300)));
    pannello->setToolTip(QStringLiteral("Guida di Calvex"));
    Picture12 = pannello;
    // Spans rows 8 to 10, beside the result lines, aligned right.
    g->addWidget(Picture12, 8, 2, 3, 1, Qt::AlignRight);
    g->setRowStretch(11, 1);

    // activated is emitted only for the user's picks; the flag still keeps a pick from marking the
    // section while compilaTextDatiSezione holds it raised.
    connect(Combo3, &QComboBox::activated, this, [this] {
        if (!combo3Bloccata_)
            MarcaModificata();
    });
}

void frmSezione::creaPaginaDuttilita(QWidget* pagina) {
    auto* g = new QGridLayout(pagina);
    auto* duttilita = new QGroupBox(QStringLiteral("Duttilità"));
    auto* gd = new QGridLayout(duttilita);
    // Index 0 is empty, so caption i belongs to Text4[i]. The ρcom caption divides by Ac in the T
    // window and by B·H otherwise.
    const QString didascalie[] = {QString(), QStringLiteral("ρmin = 1,4/fyk"),
                                  FinestraT() ? QStringLiteral("ρcom =A's/Ac=")
                                              : QStringLiteral("ρcom =A's/BH="),
                                  QStringLiteral("ρmax =     +3,5/fyk=")};
    for (int i = 1; i <= 3; ++i) {
        gd->addWidget(new QLabel(didascalie[i]), i - 1, 0);
        Text4.Aggiungi(i, nuovaCasella(nullptr, true));
        Text4[i]->setEnabled(false);
        // Disabled and sized for a signed value with six decimals, the width of the ratios written
        // later.
        Text4[i]->setCalcolata({Formato(-9.999999, QStringLiteral("0.000000"))});
        gd->addWidget(Text4[i], i - 1, 1);
    }
    g->addWidget(duttilita, 0, 0);

    auto* verifiche = new QGroupBox(QStringLiteral("Verifica Requisiti di Normativa"));
    auto* gv = new QGridLayout(verifiche);
    // Adds one check row: a caption, a plain label for the value and a result label that can show
    // a background colour. The pairs are Label21/Label22, Label25/Label24, Label28/Label27 and
    // Label29/Label31.
    const auto rigaVerifica = [&](int r, const QString& testo, QLabel*& valore, QLabel*& esito) {
        gv->addWidget(new QLabel(testo), r, 0);
        valore = new QLabel;
        esito = etichettaRisultato();
        gv->addWidget(valore, r, 1);
        gv->addWidget(esito, r, 2);
    };
    rigaVerifica(0,
                 QStringLiteral("Percentuale Armatura Tesa . . . .  . . . . . . . . .    = As/BH "
                                "ρ"),
                 Label21, Label22);
    rigaVerifica(1, QStringLiteral("Area Armatura Tesa:  . . . . . . . . . . . . . . . . . . As"),
                 Label25, Label24);
    rigaVerifica(
        2, QStringLiteral("Area Staffe: . . . . . . . . . . . . . . . . . . . . . . . . . Aw"),
        Label28, Label27);
    rigaVerifica(3,
                 QStringLiteral("Passo Staffe: . . . . . . . . . . . . . . . . . . . . . . . . P"),
                 Label29, Label31);
    g->addWidget(verifiche, 0, 1);

    // The two panels of code minimums, for beams and for columns.
    auto* minimi = new QGroupBox(QStringLiteral("Armatura Minima"));
    auto* gm = new QGridLayout(minimi);
    Option1 = new QRadioButton(QStringLiteral("Armatura Minima Travi c.a."));
    Option2 = new QRadioButton(QStringLiteral("Armatura Minima Pilastri c.a."));
    gm->addWidget(Option1, 0, 0, 1, 2);
    gm->addWidget(Option2, 0, 2, 1, 2);
    // The two buttons only switch which panel VistaMinimi shows: false for beams, true for
    // columns.
    connect(Option1, &QRadioButton::clicked, this, [this] { VistaMinimi(false); });
    connect(Option2, &QRadioButton::clicked, this, [this] { VistaMinimi(true); });
    // Places a formula caption and, beside it, Label14[indice] for its value; column 0 holds the
    // beam formulas and column 2 the column ones.
    const auto voce = [&](int colonna, int r, const QString& formula, int indice) {
        gm->addWidget(new QLabel(formula), r, colonna);
        Label14.Aggiungi(indice, new QLabel);
        gm->addWidget(Label14[indice], r, colonna + 1);
    };
    voce(0, 1, QStringLiteral("As >= 0,26·ftcm·b·d/fyk = "), 1);
    voce(0, 2, QStringLiteral("As >= 0,0013·b·d = "), 3);
    voce(0, 3, QStringLiteral("As <= 0,04·Ac = "), 5);
    voce(0, 4, QStringLiteral("Ast >= 1,5·b = "), 7);
    voce(0, 5, QStringLiteral("Passo staffe <= 0,8·d = "), 10);
    voce(2, 1, QStringLiteral("As >= 0,10·Ned/fyd = "), 12);
    voce(2, 2,
         FinestraT() ? QStringLiteral("As >= 0,003·Ac = ") : QStringLiteral("As >= 0,003·b·H = "),
         14);
    voce(2, 3, QStringLiteral("As <= 0,04·Ac = "), 16);
    // Label14 17 and 18 are full lines spanning both columns of the column panel, with no formula
    // caption.
    Label14.Aggiungi(17, new QLabel);
    Label14.Aggiungi(18, new QLabel);
    gm->addWidget(Label14[17], 4, 2, 1, 2);
    gm->addWidget(Label14[18], 5, 2, 1, 2);
    g->addWidget(minimi, 1, 0, 1, 2);
    g->setRowStretch(2, 1);
}

void frmSezione::creaPaginaRisultati(QWidget* pagina) {
    auto* g = new QGridLayout(pagina);
    auto* tipo = new QGroupBox(QStringLiteral("Tipo di Relazione"));
    auto* gt = new QHBoxLayout(tipo);
    Option3 = new QRadioButton(QStringLiteral("Relazione Estesa"));
    Option4 = new QRadioButton(QStringLiteral("Tabella"));
    // Table is the default report type.
    Option4->setChecked(true);
    gt->addWidget(Option3);
    gt->addWidget(Option4);
    Check1 = new PulsanteDueStati(QStringLiteral("Sezione Corrente"));
    Check2 = new PulsanteDueStati(QStringLiteral("Tutte le Sezioni"));
    // Both scope buttons are hidden; Check1 starts checked, so the current section is the scope.
    Check1->setChecked(true);
    Check1->setVisible(false);
    Check2->setVisible(false);
    gt->addWidget(Check1);
    gt->addWidget(Check2);
    gt->addStretch();
    cmdStampa = new QPushButton(QStringLiteral("Stampa..."));
    cmdEsportaPdf = new QPushButton(QStringLiteral("Esporta PDF..."));
    gt->addWidget(cmdStampa);
    gt->addWidget(cmdEsportaPdf);
    connect(cmdStampa, &QPushButton::clicked, this, [this] { StampaRisultati(); });
    connect(cmdEsportaPdf, &QPushButton::clicked, this, [this] { EsportaPdf(); });
    RichTextBox1 = new TestoRicco;
    g->addWidget(tipo, 0, 0);
    g->addWidget(RichTextBox1, 1, 0);
    g->setRowStretch(1, 1);
    // Called last, once the report buttons and RichTextBox1 exist.
    collegaRelazioni();
}

} // namespace calvex::app
