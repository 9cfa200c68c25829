// Writing the window's boxes into the current section, and the displays
// derived from it.

#include "checks/EsitoTaglio.h"
#include "checks/MostraEsiti.h"
#include "editor/CampiSezione.h"
#include "editor/frmSezione.h"
#include "shell/CasellaTesto.h"
#include "shell/Controlli.h"
#include "shell/Numeri.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

namespace calvex::app {

namespace {
// The library's rules may fail on absurd data: such a value is left out, the
// rest is shown.
template <typename F> void seRiesce(F&& passo) {
    // A step that throws ErroreCalcolo is abandoned, so its control keeps whatever it showed
    // before. Any other exception type still propagates to the caller.
    try {
        passo();
    } catch (const ErroreCalcolo&) {
    }
}
} // namespace

// Procedi starts true and controlladati may clear it and fill msg. A failed check with an empty
// message returns with no message box. In either failure case nothing is written into the section.
void frmSezione::RegistraSezione(bool& Procedi) {
    Procedi = true;
    QString msg;
    controlladati(Procedi, msg);
    if (!Procedi) {
        if (!msg.isEmpty())
            mod_.servizi().Messaggio(msg, IconaMessaggio::Critica, PulsantiMessaggio::Ok,
                                     QStringLiteral("Controllo Dati Sezione e Materiali"));
        return;
    }
    // With no current section the check has already run, but nothing is written or redisplayed.
    clsSezBase* s = Sezione();
    if (s == nullptr)
        return;
    // Every input of the window's pages, in the table's order; the stirrups
    // are stored by the shear check.
    for (const CampoSezione& campo : CampiSezione())
        if (campo.immesso && campo.DelTipo(FinestraT()) && campo.gruppo != GruppoCampo::Staffe)
            ScriviCampo(campo, *s, TestoControllo(campo.controllo));
    // Runs only after every box has been written, so the derivation sees the new inputs, and the
    // displays below read the updated section.
    DerivaMateriali(*s);
    MostraDerivati(*s);
}

void frmSezione::MostraDerivati(clsSezBase& s) {
    mostraPianiFlessione(s);
    Text8[2]->ScriviBloccato(TestoGenerale(s.Ved("Z")));
    const EsitoTaglioCls cls = CalcolaTaglioCls(s);
    // When the concrete shear check was not run, both Label19 captions and the background colour
    // keep their previous contents.
    if (cls.Eseguita) {
        Label19[1]->setText(cls.Riga);
        Label19[2]->setText(cls.Consiglio);
        MostraSfondo(Label19[2], cls.Colore);
    }
    const QString sei = QStringLiteral("0.000000");
    // Each percentage has its own guard, so a failure in one leaves only that box unchanged and
    // the other two are still refreshed.
    seRiesce([&] { Text4[1]->ScriviBloccato(Formato(s.percMinAs(), sei)); });
    seRiesce([&] { Text4[2]->ScriviBloccato(Formato(s.percA1s(), sei)); });
    seRiesce([&] { Text4[3]->ScriviBloccato(Formato(s.percMaxAs(), sei)); });
    // Only the exact text "Pilastro" selects Option2. Any other kind, including an empty one,
    // selects Option1.
    if (s.TipoSezione() == "Pilastro")
        Option2->setChecked(true);
    else
        Option1->setChecked(true);
    aggiornaPannelliMinimi(s);
}

void frmSezione::mostraPianiFlessione(const clsSezBase& s) {
    // A nonzero Mz means biaxial bending: tabs 1 and 2 are shown, and tabs 0 and 1 are named after
    // the My and Mz domains. An Mz of exactly zero hides both extra tabs and leaves tab 1's old
    // caption hidden.
    if (s.Med_z() != 0.0F) {
        SSTab2->setTabVisible(1, true);
        SSTab2->setTabVisible(2, true);
        Text5[0]->ScriviBloccato(QStringLiteral("Sforzo Normale e Flessione Deviata (Nx,My,Mz)"));
        SSTab2->setTabText(0, QStringLiteral("Dominio Nrd,Myrd"));
        SSTab2->setTabText(1, QStringLiteral("Dominio Nrd,Mzrd"));
    } else {
        SSTab2->setTabVisible(1, false);
        SSTab2->setTabVisible(2, false);
        Text5[0]->ScriviBloccato(QStringLiteral("Sforzo Normale e Flessione Semplice (Nx,My)"));
        SSTab2->setTabText(0, QStringLiteral("Dominio Nrd,Mrd"));
    }
}

void frmSezione::aggiornaPannelliMinimi(const clsSezBase& s) {
    const QString due = QStringLiteral("0.00");
    pannelloMinimiTravi(s);
    // For example, an effective depth of 450 gives "360.00 mm".
    Label14[10]->setText(Formato(0.8 * s.H_Utile(), due) + QStringLiteral(" mm"));
    pannelloMinimiPilastri(s);
    // Without a section manager, the two stirrup-spacing labels keep their previous text.
    if (mod_.GestoreSezioni) {
        const auto& g = *mod_.GestoreSezioni;
        // For example, a smallest lower diameter of 12 gives "144.00 mm", and a largest of 16
        // gives "4.00 mm" in Label14[18].
        Label14[17]->setText(QStringLiteral("Passo staffe < 12 Fmin = ") +
                             Formato(12.0 * g.EstraiFmin(s.stringaAs_inf()), due) +
                             QStringLiteral(" mm"));
        Label14[18]->setText(QStringLiteral("Passo staffe > Fmax/4 = ") +
                             Formato(g.EstraiFmax(s.stringaAs_inf()) / 4.0, due) +
                             QStringLiteral(" mm"));
    }
}

namespace {
double larghezzaAnima(const clsSezBase& s) {
    // A T section uses its lower base as the web width; every other section uses its base.
    if (const auto* tee = dynamic_cast<const clsSezT*>(&s))
        return tee->BaseInf();
    return s.Base();
}
double quoziente(double a, double b) {
    // A zero divisor yields 0, so the label shows "0.00" instead of an infinite or undefined
    // quotient.
    return b == 0.0 ? 0.0 : a / b;
}
} // namespace

void frmSezione::pannelloMinimiTravi(const clsSezBase& s) {
    const double b = larghezzaAnima(s);
    const double d = s.H_Utile();
    const QString due = QStringLiteral("0.00");
    const QString mmq = QStringLiteral(" mmq");
    // 0.26 fctm b d / fyk: for example, fctm 2.56, b 300, d 450 and fyk 450 give 199.68. Below it,
    // 0.0013 b d gives 175.50 for the same b and d.
    Label14[1]->setText(Formato(quoziente(0.26 * s.fctm() * b * d, s.fyk()), due) + mmq);
    Label14[3]->setText(Formato(b * 0.0013 * d, due) + mmq);
    seRiesce([&] { Label14[5]->setText(Formato(s.AsMax(), due) + mmq); });
    seRiesce(
        [&] { Label14[7]->setText(TestoGenerale(s.AstaffeMin()) + QStringLiteral(" mmq/m")); });
}

void frmSezione::pannelloMinimiPilastri(const clsSezBase& s) {
    const QString due = QStringLiteral("0.00");
    const QString mmq = QStringLiteral(" mmq");
    // Ned_x is scaled by 1000 and 10% of it is divided by fyd. For example, Ned_x 500 and fyd
    // 391.3 give 127.78.
    Label14[12]->setText(Formato(quoziente(0.1 * (1000.0 * s.Ned_x()), s.fyd()), due) + mmq);
    // 0.3% of the gross area: for example, 300 x 300 = 90000 gives 270.00.
    seRiesce([&] { Label14[14]->setText(Formato(0.003 * s.AreaLorda(), due) + mmq); });
    seRiesce([&] { Label14[16]->setText(Formato(s.AsMax(), due) + mmq); });
}

} // namespace calvex::app
