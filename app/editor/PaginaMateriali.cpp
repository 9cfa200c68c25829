// Page 1 "Materiali": concrete and steel classes, partial factors and strains
// the user may change, and the design values derived from them.

#include "editor/DisegniStatici.h"
#include "editor/RegoleDati.h"
#include "editor/RegoleMateriali.h"
#include "editor/frmSezione.h"
#include "shell/CasellaTesto.h"
#include "shell/Controlli.h"
#include "shell/FiltroEventi.h"
#include "shell/Numeri.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace calvex::app {

namespace {

// Fallback position in Combo1 when the section has no concrete class, or one that is not in the
// list. Combo1 is filled from ClassiCalcestruzzo in order, so a position in the list box is also a
// position in that list.
constexpr int posizioneC25 = 4;
// The class at a position of the list.
const materiali::ClasseCalcestruzzo& classe(int posizione) {
    // Not range-checked: callers pass a position of Combo1, which cambioCombo1 checks and
    // compilaTextMateriali reads back from the list after selecting.
    return materiali::ClassiCalcestruzzo()[static_cast<std::size_t>(posizione)];
}
// Fallback position in Combo2, whose entries are B450A, then B450C.
constexpr int posizioneB450C = 1;

// These are the two captions of fctm's note. Which one shows depends on materiali::fctmLogaritmica
// of Rck, both when a section is loaded and when Rck is edited.
const QString formulaPotenza = QStringLiteral("N/mm²   = 0.3·fck^2/3");
const QString formulaLogaritmo = QStringLiteral("N/mm²   = 2,12·ln(1+ fcm/10)");

// The rows of the page: symbol, whether the user may change the value, the
// hint beside it, and design values in bold blue. Their captions are those the
// input check quotes.
struct RigaMateriale {
    // Shown as the label beside the box, read as UTF-8.
    const char* simbolo;
    // When false, the box is disabled and sized for the widest derived value instead of being
    // editable.
    bool modificabile;
    // An editable row whose note does not start with "N/" gets a grey note.
    const char* nota;
    // Marks design values: the caption and note are bold, and the note is blue.
    bool progetto;
};

// Position k is Text2[k] and also q[k] in cambioText2: 1 Rck, 2 fck, 3 γc, 4 αcc, 5 fcm, 6 fctm, 7
// fctk,0.05, 8 fctk,0.95, 9 Ecm, 10 εc2, 11 εcu, 12 fcd, 13 fctd. Position 0 is empty so the
// numbering starts at 1, like the boxes. Row 6's note is blank because its formula caption is set
// afterwards.
const RigaMateriale righeCls[] = {
    {},
    {"Rck", true, "N/mm²", false},
    {"fck", true, "N/mm²", false},
    {"γc", true, "1,50", false},
    {"αcc", true, "0,85", false},
    {"fcm", false, "N/mm²   = fck+8", false},
    {"fctm", false, "", false},
    {"fctk,0.05", false, "N/mm²   = 0,7·fctm", false},
    {"fctk,0.95", false, "N/mm²   = 1,3·fctm", false},
    {"Ecm", false, "N/mm²   = 22000·[fcm/10]^0,3", false},
    {"εc2", true, "0,002", false},
    {"εcu", true, "0,0035", false},
    {"fcd", false, "αcc·fck/γc", true},
    {"fctd", false, "fctk,0.05/γc", true},
};

// Position j is Text3[j] in cambioText3: 1 fyk, 2 γs, 3 Es, 4 εyd, 5 εud, 6 fyd; position 0 is
// empty.
const RigaMateriale righeAcciaio[] = {
    {},
    {"fyk", true, "N/mm²", false},
    {"γs", true, "1,15", false},
    {"Es", true, "N/mm²", false},
    {"εyd", false, "fyd / Es", false},
    {"εud", true, "0,01", false},
    {"fyd", false, "fyk/γs", true},
};

// The widest text of a derived value: the strengths and moduli of the
// strongest classes fit in five whole digits, the strain in six decimals.
QStringList testiPiuLarghiMateriali(const char* simbolo) {
    // εyd is the only derived value written with six decimals, in cambioText3; every other derived
    // value uses two.
    if (QString::fromUtf8(simbolo) == QStringLiteral("εyd"))
        return {Formato(-9.999999, QStringLiteral("0.000000"))};
    return {Formato(-99999.99, QStringLiteral("0.00"))};
}

void coloreTesto(QLabel* etichetta, const QColor& colore) {
    QPalette p = etichetta->palette();
    // WindowText is the palette role a QLabel draws its text with.
    p.setColor(QPalette::WindowText, colore);
    etichetta->setPalette(p);
}

} // namespace

void frmSezione::creaPaginaMateriali(QWidget* pagina) {
    auto* griglia = new QGridLayout(pagina);
    griglia->setContentsMargins(4, 4, 4, 4);

    // Builds one row: caption, symbol, box and note in columns 0 to 3, with the caption and box
    // registered at indice. Returns the note so a caller can keep it, as row 6 does. Note colours:
    // γc, editable with note "1,50", is grey; Rck, editable with note "N/mm²", keeps the default
    // colour; fcd is bold blue.
    const auto riempi = [&](QGridLayout* g, int r, const QString& testo, const RigaMateriale& riga,
                            ArrayControlli<QLabel>& didascalie,
                            ArrayControlli<CasellaTesto>& caselle, int indice) {
        auto* didascalia = new QLabel(testo);
        auto* simbolo = new QLabel(QString::fromUtf8(riga.simbolo));
        auto* box = nuovaCasella(nullptr, true);
        box->setFont(QFont(QStringLiteral("Courier New"), 8));
        box->setEnabled(riga.modificabile);
        if (!riga.modificabile)
            box->setCalcolata(testiPiuLarghiMateriali(riga.simbolo));
        auto* nota = new QLabel(QString::fromUtf8(riga.nota));
        if (riga.progetto) {
            // Only the weight is set: face and size stay the window's.
            QFont grassetto;
            grassetto.setBold(true);
            didascalia->setFont(grassetto);
            nota->setFont(grassetto);
            coloreTesto(nota, Qt::blue);
        } else if (riga.modificabile &&
                   !QString::fromUtf8(riga.nota).startsWith(QLatin1String("N/"))) {
            coloreTesto(nota, Qt::darkGray);
        }
        g->addWidget(didascalia, r, 0);
        g->addWidget(simbolo, r, 1);
        g->addWidget(box, r, 2);
        g->addWidget(nota, r, 3);
        didascalie.Aggiungi(indice, didascalia);
        caselle.Aggiungi(indice, box);
        return nota;
    };

    auto* cls = new QGroupBox(QStringLiteral("Calcestruzzo"));
    auto* gc = new QGridLayout(cls);
    gc->setVerticalSpacing(1);
    gc->addWidget(
        new QLabel(QStringLiteral("Classe di Resistenza . . . . . . . . . . . . . . . . . ")), 0, 0,
        1, 2);
    Combo1 = new QComboBox;
    // Names are added in list order, so Combo1's index equals the position in ClassiCalcestruzzo
    // that classe() expects.
    for (const auto& c : materiali::ClassiCalcestruzzo())
        Combo1->addItem(QString::fromLatin1(c.nome));
    gc->addWidget(Combo1, 0, 2);
    // Shows the category of the chosen class beside the list.
    Label30.Aggiungi(7, new QLabel);
    gc->addWidget(Label30[7], 0, 3);
    for (int i = 1; i <= 13; ++i) {
        QLabel* nota = riempi(gc, i, DidascaliaCls(i), righeCls[i], Label2, Text2, i);
        // Row 6's note is kept as Label3[13]. Label3 also holds the steel captions at 1 to 6, so
        // 13 does not collide, and the formula caption is later swapped through that index.
        if (i == 6) {
            Label3.Aggiungi(13, nota);
            nota->setText(formulaPotenza);
        }
    }

    auto* acciaio = new QGroupBox(QStringLiteral("Acciaio"));
    auto* ga = new QGridLayout(acciaio);
    ga->setVerticalSpacing(1);
    ga->addWidget(
        new QLabel(QStringLiteral("Classe dell'Acciaio . . . . . . . . . . . . . . . . . . ")), 0,
        0, 1, 2);
    Combo2 = new QComboBox;
    Combo2->addItems({QStringLiteral("B450A"), QStringLiteral("B450C")});
    ga->addWidget(Combo2, 0, 2);
    // The steel captions go into Label3, the array that also holds fctm's note at 13.
    for (int j = 1; j <= 6; ++j)
        riempi(ga, j, DidascaliaAcciaio(j), righeAcciaio[j], Label3, Text3, j);

    auto* modello = new QGroupBox(QStringLiteral("Modello Parabola Rettangolo"));
    auto* gm = new QVBoxLayout(modello);
    auto* figura = new QLabel;
    figura->setPixmap(DisegnoModelloCalcestruzzo(Twip(this, 2600), Twip(this, 1800)));
    gm->addWidget(figura);

    griglia->addWidget(cls, 0, 0, 1, 2);
    griglia->addWidget(acciaio, 1, 0);
    griglia->addWidget(modello, 1, 1);
    griglia->setRowStretch(2, 1);

    // Enter moves down the concrete boxes; from the last one, fctd, it goes to the steel class
    // list.
    for (int i = 1; i <= 13; ++i) {
        connect(Text2[i], &CasellaTesto::Modificato, this, [this, i] { cambioText2(i); });
        Text2[i]->setAzioneInvio([this, i] {
            if (i == 13)
                Combo2->setFocus();
            else
                ModCalvex::SelezionaTesto(Text2[i + 1]);
        });
    }
    for (int j = 1; j <= 6; ++j) {
        connect(Text3[j], &CasellaTesto::Modificato, this, [this, j] { cambioText3(j); });
        // Enter on fyd, the last steel box, does nothing, since there is no box 7.
        Text3[j]->setAzioneInvio([this, j] {
            if (Text3.contains(j + 1))
                ModCalvex::SelezionaTesto(Text3[j + 1]);
        });
    }
    // The user's pick, also of the class already shown (which writes its Rck
    // again); the program's own selections are silent.
    connect(Combo1, &QComboBox::activated, this, [this] { cambioCombo1(); });
    // This handler only marks the section modified and moves to fyk; choosing a steel class writes
    // no values into the boxes here.
    connect(Combo2, &QComboBox::activated, this, [this] {
        if (combo2Bloccata_)
            return;
        MarcaModificata();
        ModCalvex::SelezionaTesto(Text3[1]);
    });
    // Enter on a class list moves to the first box of its frame.
    const auto invio = [](QComboBox* lista, CasellaTesto* box) {
        new FiltroEventi(lista, [box](QEvent* e) {
            if (!TastoInvio(e))
                return false;
            ModCalvex::SelezionaTesto(box);
            return true;
        });
    };
    invio(Combo1, Text2[1]);
    invio(Combo2, Text3[1]);
}

void frmSezione::compilaTextMateriali() {
    // Both flags stay raised for the whole fill, and every box is locked while it is emptied and
    // refilled, so cambioText2 and cambioText3 return at once for the writes made here.
    combo1Bloccata_ = true;
    combo2Bloccata_ = true;
    for (auto* box : Text2) {
        box->setLocked(true);
        box->setTesto(QString());
    }
    for (auto* box : Text3) {
        box->setLocked(true);
        box->setTesto(QString());
    }
    const clsSezBase* s = Sezione();
    // Selects the exact, case-sensitive entry, or the fallback position when it is not found (also
    // for the empty name used when no section is loaded), and returns the index the list ends on.
    const auto seleziona = [](QComboBox* lista, const std::string& voce, int altrimenti) {
        const int posizione = lista->findText(QString::fromStdString(voce),
                                              Qt::MatchExactly | Qt::MatchCaseSensitive);
        lista->setCurrentIndex(posizione < 0 ? altrimenti : posizione);
        return lista->currentIndex();
    };
    const int posizione =
        seleziona(Combo1, s != nullptr ? s->ClasseCls() : std::string(), posizioneC25);
    seleziona(Combo2, s != nullptr ? s->ClasseAcciaio() : std::string(), posizioneB450C);
    if (s != nullptr)
        scriviCampi(GruppoCampo::Materiali, *s);
    // The category follows the selected position, so a class that is not in the list shows the
    // fallback class's category.
    Label30[7]->setText(QString::fromUtf8(classe(posizione).categoria));
    // With no section loaded, the power-law caption is shown.
    Label3[13]->setText(s != nullptr && materiali::fctmLogaritmica(s->Rck()) ? formulaLogaritmo
                                                                             : formulaPotenza);
    for (auto* box : Text2)
        box->setLocked(false);
    for (auto* box : Text3)
        box->setLocked(false);
    combo1Bloccata_ = false;
    combo2Bloccata_ = false;
}

void frmSezione::cambioCombo1() {
    if (combo1Bloccata_)
        return;
    // The range check keeps classe() inside the list, also when the list has no selection (-1).
    const int posizione = Combo1->currentIndex();
    if (posizione < 0 || posizione >= static_cast<int>(materiali::ClassiCalcestruzzo().size()))
        return;
    // Only Rck is written here, from the class's text.
    Text2[1]->setTesto(QString::fromLatin1(classe(posizione).Rck));
    Label30[7]->setText(QString::fromUtf8(classe(posizione).categoria));
    MarcaModificata();
    ModCalvex::SelezionaTesto(Text2[1]);
}

void frmSezione::cambioText2(int i) {
    CasellaTesto* box = Text2[i];
    // Disabled derived boxes, and boxes locked during a fill, are skipped.
    if (box->Locked() || !box->isEnabled())
        return;
    // The values of this run: every box read once, each replaced by its new
    // result at once (not by the rounded text).
    float q[14] = {};
    // q[k] mirrors Text2[k], and q[0] stays unused; a box that is not a number reads as 0.
    for (int k = 1; k <= 13; ++k) {
        const QString testo = Text2[k]->Testo();
        q[k] = ENumero(testo) ? LeggiR4(testo) : 0.0F;
    }
    // Writes the box with two decimals but keeps the unrounded value in q, so later steps of the
    // same run use full precision.
    const auto scrivi = [&](int k, float valore) {
        q[k] = valore;
        Text2[k]->setTesto(Formato(valore, QStringLiteral("0.00")));
    };
    const auto fcd = [&] { scrivi(12, materiali::fcd(q[4], q[2], q[3])); };
    const auto fctd = [&] { scrivi(13, materiali::fctd(q[7], q[3])); };
    const auto fctk95 = [&] { scrivi(8, materiali::fctk95(q[6])); };
    // fctk,0.05 feeds fctd, fctm feeds both fctk values, and fcm feeds Ecm and fctm; each chain
    // recomputes everything below the value it starts from.
    const auto catenaFctk05 = [&] {
        scrivi(7, materiali::fctk05(q[6]));
        fctd();
    };
    const auto catenaFctm = [&] {
        Label3[13]->setText(materiali::fctmLogaritmica(q[1]) ? formulaLogaritmo : formulaPotenza);
        scrivi(6, materiali::fctm(q[1], q[2], q[5]));
        catenaFctk05();
        fctk95();
    };
    const auto Ec = [&] { scrivi(9, materiali::Ec(q[5])); };
    const auto catenaFcm = [&] {
        scrivi(5, materiali::fcm(q[2]));
        Ec();
        catenaFctm();
    };
    // Editing Rck (1) runs the longest path. fck comes from Rck, fcm from fck, and Ecm from fcm.
    // fctm comes from Rck, fck and fcm, with its caption. fctk,0.05 comes from fctm, then fctd
    // from it and γc, and fctk,0.95 from fctm. Finally fcd comes from αcc, fck and γc. Editing γc
    // (3) touches only fcd and fctd, and αcc (4) only fcd. εc2, εcu and boxes 8, 9, 12 and 13 fall
    // to default and only mark the section modified.
    switch (i) {
    case 1:
        scrivi(2, materiali::fck(q[1]));
        catenaFcm();
        fcd();
        break;
    case 2:
        catenaFcm();
        fcd();
        break;
    case 3:
        fcd();
        fctd();
        break;
    case 4:
        fcd();
        break;
    case 5:
        catenaFctm();
        Ec();
        break;
    case 6:
        catenaFctk05();
        fctk95();
        break;
    case 7:
        fctd();
        break;
    default:
        break;
    }
    MarcaModificata();
}

void frmSezione::cambioText3(int j) {
    CasellaTesto* box = Text3[j];
    if (box->Locked() || !box->isEnabled())
        return;
    // Unlike cambioText2, each value is read from the box's current text. So after a change of fyk
    // or γs, εyd uses fyd as it was just written, with two decimals.
    const auto numero = [&](int k) {
        const QString testo = Text3[k]->Testo();
        return ENumero(testo) ? LeggiR4(testo) : 0.0F;
    };
    const auto epsYd = [&] {
        Text3[4]->setTesto(
            Formato(materiali::eps_yd(numero(6), numero(3)), QStringLiteral("0.000000")));
    };
    // fyk or γs recompute fyd and then εyd; Es or fyd recompute only εyd; εud only marks the
    // section modified.
    if (j == 1 || j == 2) {
        Text3[6]->setTesto(Formato(materiali::fyd(numero(1), numero(2)), QStringLiteral("0.00")));
        epsYd();
    } else if (j == 3 || j == 6) {
        epsYd();
    }
    MarcaModificata();
}

} // namespace calvex::app
