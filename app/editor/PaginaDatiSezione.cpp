// Page 0 "Dati Sezione": geometry, bars, actions, kind and description.

#include "editor/DisegniStatici.h"
#include "editor/frmSezione.h"
#include "shell/CasellaTesto.h"
#include "shell/Controlli.h"
#include "shell/Numeri.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include <array>
#include <limits>

namespace calvex::app {

namespace {

// Picks out the four boxes that take a bar string: the top, bottom, left and right layers, which
// rigaFerri registers at 8, 10, 18 and 20. The area of each string goes to the box at the next
// index.
bool eStringaFerri(int i) {
    return i == 8 || i == 10 || i == 18 || i == 20;
}

// Gross-section values of a B x H rectangle, in the order of their boxes:
// A (a 4-byte float), Iy, Wy, Iz, Wz.
// The library's gross area; beyond the float range it shows as infinite.
template <typename F> float areaLorda(F&& calcola) {
    // Only ErroreCalcolo is turned into infinity; any other exception thrown by the calculation
    // still leaves the function.
    try {
        return calcola();
    } catch (const ErroreCalcolo&) {
        return std::numeric_limits<float>::infinity();
    }
}

// Only the area goes through the library, in float; the four moments and moduli are worked out
// here in double. For B = 300, H = 500: Iy = 300·500³/12 = 3 125 000 000, Wy = 300·500²/6 = 12 500
// 000, Iz = 500·300³/12 = 1 125 000 000, Wz = 500·300²/6 = 7 500 000.
std::array<double, 5> valoriRettangolo(double B, double H) {
    return {areaLorda([&] {
                return clsSezRett::AreaLordaRett(static_cast<float>(B), static_cast<float>(H));
            }),
            B * H * H * H / 12.0, B * H * H / 6.0, H * B * B * B / 12.0, H * B * B / 6.0};
}

// CalcolaAreaSez writes the gross-section boxes with this pattern and testoPiuLargoValore sizes
// them with it, so a box is never sized for a shorter text than it later shows.
const QString patternValoriSezione = QStringLiteral("##0.00");

// The widest text each gross-section box receives: the values of the
// largest section the program is meant for, 5000 x 5000 mm, with a sign.
QString testoPiuLargoValore(int casella) {
    // casella is a box index from 3 to 7, mapped to positions 0 to 4 of the array; box 5, Wy,
    // takes 5000·5000²/6. Each call recomputes all five values and keeps one.
    constexpr double latoMassimo = 5000.0;
    return QLatin1Char('-') +
           Formato(
               valoriRettangolo(latoMassimo, latoMassimo)[static_cast<std::size_t>(casella - 3)],
               patternValoriSezione);
}

} // namespace

// Numeric boxes are right-aligned, and their key filter puts a comma where a point is typed, so
// both keys give the same decimal separator; every other character passes as typed.
CasellaTesto* frmSezione::nuovaCasella(QWidget* genitore, bool numerica) {
    auto* box = new CasellaTesto(genitore);
    if (numerica) {
        box->setAlignment(Qt::AlignRight);
        box->setFiltroTasti([](QChar c) -> std::optional<QChar> {
            return c == QLatin1Char('.') ? QLatin1Char(',') : c;
        });
    }
    return box;
}

void frmSezione::creaPaginaDatiSezione(QWidget* pagina) {
    // Decides whether the rows of b and t (boxes 24 and 25) exist; the same test chooses the
    // sketch further down.
    const bool t = FinestraT();
    auto* griglia = new QGridLayout(pagina);
    griglia->setContentsMargins(4, 4, 4, 4);
    griglia->setHorizontalSpacing(6);
    griglia->setVerticalSpacing(2);

    // Boxes are made without a parent and take their parent from the layout's widget when placed.
    // Each is registered in Text1 under its index, which every later lookup and the signal loop at
    // the end depend on. Bar strings and the kind and description boxes (22, 23) are text; every
    // other box is numeric.
    const auto riga = [&](QGridLayout* g, int r, const QString& etichetta, int indice,
                          int colonna = 0) {
        g->addWidget(new QLabel(etichetta), r, colonna);
        auto* box = nuovaCasella(nullptr, !eStringaFerri(indice) && indice != 22 && indice != 23);
        g->addWidget(box, r, colonna + 1);
        Text1.Aggiungi(indice, box);
        return box;
    };

    // Geometry.
    auto* geometria = new QGroupBox(QStringLiteral("Caratteristiche Geometriche"));
    auto* gg = new QGridLayout(geometria);
    // A running row, so in the T window A to Wz move two rows down below b and t without changing
    // their indices.
    int r = 0;
    riga(gg, r++, QStringLiteral("B (mm) ="), 1);
    riga(gg, r++, QStringLiteral("H (mm) ="), 2);
    if (t) {
        riga(gg, r++, QStringLiteral("b (mm) ="), 24);
        riga(gg, r++, QStringLiteral("t (mm) ="), 25);
    }
    riga(gg, r++, QStringLiteral("A (mm²) ="), 3);
    riga(gg, r++, QStringLiteral("Iy       ="), 4);
    riga(gg, r++, QStringLiteral("Wy     ="), 5);
    riga(gg, r++, QStringLiteral("Iz       ="), 6);
    riga(gg, r++, QStringLiteral("Wz     ="), 7);
    // Boxes 3 to 7 are only ever written by CalcolaAreaSez: cambioText1 ignores them while they
    // are locked, and compilaTextDatiSezione never unlocks them.
    for (int i = 3; i <= 7; ++i) {
        Text1[i]->setLocked(true);
        Text1[i]->setCalcolata({testoPiuLargoValore(i)});
    }

    // Bars of the top and bottom layers.
    auto* armature = new QGroupBox(QStringLiteral("Armature"));
    auto* ga = new QGridLayout(armature);
    ga->addWidget(new QLabel(QStringLiteral("N° e Diametro       A(mmq)")), 0, 1, 1, 2);
    // Builds a bar-string box at indice and its area box at indice + 1. The string's filter drops
    // points and commas and turns F into f, so a string is typed as in the tooltip, "4 f14". The
    // area box is left editable, and cambioText1 overwrites it when the string changes.
    const auto rigaFerri = [&](QGridLayout* g, int rr, const QString& etichetta, int indice,
                               const QString& suggerimento) {
        g->addWidget(new QLabel(etichetta), rr, 0);
        auto* stringa = nuovaCasella(nullptr, false);
        stringa->setSegnoDiametro(true);
        stringa->setToolTip(suggerimento);
        stringa->setFiltroTasti([](QChar c) -> std::optional<QChar> {
            if (c == QLatin1Char('.') || c == QLatin1Char(','))
                return std::nullopt;
            if (c == QLatin1Char('F'))
                return QLatin1Char('f');
            return c;
        });
        auto* area = nuovaCasella(nullptr, true);
        area->DimensionaPer(TestiGeneraliPiuLarghi());
        g->addWidget(stringa, rr, 1);
        g->addWidget(area, rr, 2);
        Text1.Aggiungi(indice, stringa);
        Text1.Aggiungi(indice + 1, area);
    };
    rigaFerri(ga, 1, QStringLiteral("A's ="), 8,
              QStringLiteral("ARMATURA SUPERIORE:  Stringa A's  (Es. 4 f14)"));
    rigaFerri(ga, 2, QStringLiteral("As ="), 10,
              QStringLiteral("ARMATURA INFERIORE:  Stringa As  (Es. 3 f14)"));
    ga->addWidget(new QLabel(QStringLiteral("Copriferro d'=d'' (mm.) =")), 3, 0, 1, 2);
    // The cover box goes in the same grid column as the area boxes above it, with its label
    // spanning the two columns to the left.
    Text1.Aggiungi(12, nuovaCasella(nullptr, true));
    ga->addWidget(Text1[12], 3, 2);

    // Actions in the vertical plane.
    auto* azioni = new QGroupBox(QStringLiteral("Sollecitazioni"));
    auto* gs = new QGridLayout(azioni);
    riga(gs, 0, QStringLiteral("Sforzo Assiale Nx (kN)"), 13);
    riga(gs, 1, QStringLiteral("Momento My   (kN·m)"), 14);
    riga(gs, 2, QStringLiteral("Taglio Tz . . . . . . (kN)"), 15);

    // Actions and bars of the horizontal plane.
    auto* pianoY =
        new QGroupBox(QStringLiteral("Sollecitazioni piano y (eventuale Flessione Deviata)"));
    auto* gy = new QGridLayout(pianoY);
    // Mz and Ty sit in column 2, leaving column 1 empty, so their numbers line up with the area
    // boxes of the side layers below.
    gy->addWidget(new QLabel(QStringLiteral("Momento Mz   (kN·m)")), 0, 0);
    Text1.Aggiungi(16, nuovaCasella(nullptr, true));
    gy->addWidget(Text1[16], 0, 2);
    gy->addWidget(new QLabel(QStringLiteral("Taglio Ty . . . . . .  (kN)")), 1, 0);
    Text1.Aggiungi(17, nuovaCasella(nullptr, true));
    gy->addWidget(Text1[17], 1, 2);
    rigaFerri(gy, 2, QStringLiteral("A's ="), 18,
              QStringLiteral("ARMATURA LATO SX:  Stringa A's  (Es. 4 f14)"));
    rigaFerri(gy, 3, QStringLiteral("As ="), 20,
              QStringLiteral("ARMATURA LATO DX:  Stringa As  (Es. 3 f14)"));

    // Kind and description.
    auto* tipoRiga = new QGridLayout;
    tipoRiga->addWidget(new QLabel(QStringLiteral("Tipo Sezione:")), 0, 0);
    Text1.Aggiungi(22, nuovaCasella(nullptr, false));
    Text1[22]->setToolTip(QStringLiteral("Tipo Sezione: 'Trave' o 'Pilastro'"));
    tipoRiga->addWidget(Text1[22], 0, 1);
    tipoRiga->addWidget(new QLabel(QStringLiteral("Descriz.:")), 0, 2);
    Text1.Aggiungi(23, nuovaCasella(nullptr, false));
    Text1[23]->setToolTip(
        QStringLiteral("Descrizione Sezione Es. Trave1 Piano 1, Pilastro1 - Testa, etc."));
    tipoRiga->addWidget(Text1[23], 0, 3);
    // Column 3 takes all the spare width, so the description box stretches while the other three
    // keep their size.
    tipoRiga->setColumnStretch(3, 1);

    // The section sketch and the two material models.
    auto* schizzo = new QLabel;
    // The sketch follows the same T test as the rows, so it shows the kind of section the boxes
    // describe.
    schizzo->setPixmap(DisegnoSezione(t, Twip(this, 2600), Twip(this, 2300)));
    auto* modelli = new QGroupBox(QStringLiteral("Modelli Costitutivi Materiali"));
    auto* gm = new QGridLayout(modelli);
    auto* cls = new QLabel;
    cls->setPixmap(DisegnoModelloCalcestruzzo(Twip(this, 1900), Twip(this, 1100)));
    auto* acciaio = new QLabel;
    acciaio->setPixmap(DisegnoModelloAcciaio(Twip(this, 1900), Twip(this, 1100)));
    gm->addWidget(cls, 0, 0);
    gm->addWidget(acciaio, 0, 1);
    gm->addWidget(new QLabel(QStringLiteral(
                      "CLS.: Parabola Rettangolo    Acciaio:  Elastico perfettamente Plastico")),
                  1, 0, 1, 2);

    // Geometry spans rows 0 and 1, beside bars stacked over actions, with the sketch spanning both
    // rows on the right. The horizontal-plane frame takes row 2 under the first two columns, with
    // the material models beside it, and the kind and description row runs under all three.
    griglia->addWidget(geometria, 0, 0, 2, 1);
    griglia->addWidget(armature, 0, 1);
    griglia->addWidget(azioni, 1, 1);
    griglia->addWidget(schizzo, 0, 2, 2, 1, Qt::AlignCenter);
    griglia->addWidget(pianoY, 2, 0, 1, 2);
    griglia->addWidget(modelli, 2, 2);
    griglia->addLayout(tipoRiga, 3, 0, 1, 3);
    // The page is as tall as the tallest page of the window: the frames share
    // the height, so that no empty band is left below them.
    griglia->setRowStretch(0, 1);
    griglia->setRowStretch(1, 1);
    griglia->setRowStretch(2, 1);

    // Wires every box registered so far, so a box added to Text1 after this loop gets no change or
    // Enter handling. Each handler receives the box's index, and cambioText1 and invioText1 use it
    // to decide what follows.
    for (const int i : Text1.Indici()) {
        connect(Text1[i], &CasellaTesto::Modificato, this, [this, i] { cambioText1(i); });
        Text1[i]->setAzioneInvio([this, i] { invioText1(i); });
    }

    disegnoSezione_ = schizzo;
    modelliMateriali_ = modelli;
    creaPannelloProgetto(pagina);
}

// Enter moves to the box at the next index unless a jump below says otherwise; the target must
// exist and be enabled, or focus stays where it is. On a rectangular section, Enter in H (2) goes
// to the top bar string (8), skipping the computed boxes 3 to 7. In the T window it goes 2 → 24 →
// 25 → 8. Enter in the description (23) opens page 1 at the concrete class list.
void frmSezione::invioText1(int i) {
    const bool t = FinestraT();
    int prossima = i + 1;
    if (i == 23) {
        mostraPagina(1);
        Combo1->setFocus();
        return;
    }
    if (t) {
        if (i == 2)
            prossima = 24;
        else if (i == 24)
            prossima = 25;
        else if (i == 25)
            prossima = 8;
    } else if (i >= 2 && i <= 7) {
        prossima = 8;
    }
    if (Text1.contains(prossima) && Text1[prossima]->isEnabled())
        ModCalvex::SelezionaTesto(Text1[prossima]);
}

// Locked or disabled boxes are written by the program, so nothing is recomputed or marked for
// them. For a bar string the area comes from the section manager when there is one; a change in
// box 8, for example, writes box 9. Without a manager the area box keeps its text. Only B, H and,
// in the T window, b and t trigger the gross-section values.
void frmSezione::cambioText1(int i) {
    CasellaTesto* box = Text1[i];
    if (box->Locked() || !box->isEnabled())
        return;
    if (eStringaFerri(i) && mod_.GestoreSezioni) {
        const float area = mod_.GestoreSezioni->EstraiAs(box->Testo().toStdString());
        Text1[i + 1]->setTesto(TestoGenerale(area));
    }
    if (i == 1 || i == 2 || (FinestraT() && (i == 24 || i == 25)))
        CalcolaAreaSez();
    MarcaModificata();
}

void frmSezione::compilaTextDatiSezione() {
    // Every box is locked while it is emptied and filled, so cambioText1 neither recomputes nor
    // marks the section modified for the writes made here.
    for (auto* box : Text1) {
        box->setLocked(true);
        box->setTesto(QString());
    }
    if (const clsSezBase* s = Sezione())
        scriviCampi(GruppoCampo::DatiSezione, *s);
    // Runs after the fields are written, so the computed boxes match the loaded dimensions; with
    // no section and a rectangular window it leaves them empty.
    CalcolaAreaSez();
    // Every box except the computed boxes 3 to 7 is opened to the user again.
    for (const int i : Text1.Indici())
        if (i < 3 || i > 7)
            Text1[i]->setLocked(false);

    const clsSezBase* s = Sezione();
    // A stored condition outside 0 to 2 leaves the list on its previous choice. The flag is the
    // one the list's handler checks before marking the section modified.
    combo3Bloccata_ = true;
    if (s != nullptr && s->CondizioniAmbientali() >= 0 && s->CondizioniAmbientali() <= 2)
        Combo3->setCurrentIndex(s->CondizioniAmbientali());
    combo3Bloccata_ = false;
    // Crack-width boxes 1 to 5 are locked the same way while the crack-width fields are written,
    // so their change handlers do not mark the section modified.
    for (int k = 1; k <= 5; ++k)
        txtSLE[k]->setLocked(true);
    if (s != nullptr)
        scriviCampi(GruppoCampo::Fessurazione, *s);
    for (int k = 1; k <= 5; ++k)
        txtSLE[k]->setLocked(false);
}

void frmSezione::compilaTextStaffe() {
    // Only the three stirrup inputs are cleared and refilled; boxes 4 and 5, the computed
    // resistances, are not touched here.
    for (int i = 1; i <= 3; ++i) {
        Text9[i]->setLocked(true);
        Text9[i]->setTesto(QString());
    }
    if (const clsSezBase* s = Sezione())
        scriviCampi(GruppoCampo::Staffe, *s);
    for (int i = 1; i <= 3; ++i)
        Text9[i]->setLocked(false);
}

void frmSezione::CalcolaAreaSez() {
    // The boxes are emptied first, so a return below leaves no value from an earlier section in
    // them.
    for (int i = 3; i <= 7; ++i)
        Text1[i]->ScriviBloccato(QString());
    // A box's number rounded to two decimals, 0 when it is not a number.
    const auto valore = [&](int i) -> double {
        const QString testo = Text1[i]->Testo();
        return ENumero(testo) ? Formato(LeggiR4(testo), QStringLiteral("0.00"))
                                    .replace(QLatin1Char(','), QLatin1Char('.'))
                                    .toDouble()
                              : 0.0;
    };
    // For a T section only the area is computed, and Iy to Wz stay empty. The arguments go in the
    // order B, b, H, t, taken from boxes 1, 24, 2 and 25; a box that is not a number counts as 0.
    if (FinestraT()) {
        const float A = areaLorda([&] {
            return clsSezT::AreaLordaT(
                static_cast<float>(valore(1)), static_cast<float>(valore(24)),
                static_cast<float>(valore(2)), static_cast<float>(valore(25)));
        });
        Text1[3]->ScriviBloccato(Formato(A, patternValoriSezione));
        return;
    }
    // A rectangle needs both B and H filled in; a filled box that is not a number still counts as
    // 0.
    if (Text1[1]->Testo().trimmed().isEmpty() || Text1[2]->Testo().trimmed().isEmpty())
        return;
    const auto valori = valoriRettangolo(valore(1), valore(2));
    // Box i gets array position i - 3, matching the order A, Iy, Wy, Iz, Wz in which
    // valoriRettangolo returns them.
    for (int i = 3; i <= 7; ++i)
        Text1[i]->ScriviBloccato(
            Formato(valori[static_cast<std::size_t>(i - 3)], patternValoriSezione));
}

} // namespace calvex::app
