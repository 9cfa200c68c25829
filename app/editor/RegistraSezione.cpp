// Writing the window's boxes into the current section, and the displays
// derived from it.

#include "editor/RegoleMateriali.h"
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
const QColor azzurroChiaro(128, 255, 255); // &H00FFFF80
const QColor gialloChiaro(255, 255, 128);  // &H0080FFFF

// The library's rules may fail on absurd data: such a value is left out, the
// rest is shown.
template <typename F> void seRiesce(F&& passo) {
    try {
        passo();
    } catch (const ErroreCalcolo&) {
    }
}

void sfondo(QLabel* l, const QColor& colore) {
    QPalette p = l->palette();
    p.setColor(QPalette::Window, colore);
    l->setPalette(p);
}
} // namespace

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
    clsSezBase* s = Sezione();
    if (s == nullptr)
        return;
    const auto v = [](CasellaTesto* box) { return LeggiR4(box->Testo()); };
    const auto t = [](CasellaTesto* box) { return box->Testo().toStdString(); };

    s->setBase(v(Text1[1]));
    s->setAltezza(v(Text1[2]));
    if (auto* tee = dynamic_cast<clsSezT*>(s)) {
        tee->setBaseInf(v(Text1[24]));
        tee->setSpessoreT(v(Text1[25]));
    }
    s->setstringaAs_sup(t(Text1[8]));
    s->setAs_sup(v(Text1[9]));
    s->setstringaAs_inf(t(Text1[10]));
    s->setAs_inf(v(Text1[11]));
    s->setCopriferro_Sup(v(Text1[12]));
    s->setCopriferro_Inf(v(Text1[12]));
    s->setNed_x(v(Text1[13]));
    s->setMed_y(v(Text1[14]));
    s->setTaglio_z(v(Text1[15]));
    s->setMed_z(v(Text1[16]));
    s->setTaglio_y(v(Text1[17]));
    s->setstringaAs_supY(t(Text1[18]));
    s->setAs_supY(v(Text1[19]));
    s->setstringaAs_infY(t(Text1[20]));
    s->setAs_infY(v(Text1[21]));
    s->setTipoSezione(t(Text1[22]));
    s->setDescrSezione(t(Text1[23]));

    s->setClasseCls(Combo1->currentText().toStdString());
    s->setRck(v(Text2[1]));
    s->setfck(v(Text2[2]));
    s->setgammaC(v(Text2[3]));
    s->setalfaCC(v(Text2[4]));
    s->setfcm(materiali::fcm(s->fck()));
    s->setfctm(materiali::fctm(s->Rck(), s->fck(), s->fcm()));
    s->setfctk05(materiali::fctk05(s->fctm()));
    s->setfctk95(materiali::fctk95(s->fctm()));
    s->setEc(materiali::Ec(s->fcm()));
    s->seteps_c2(v(Text2[10]));
    s->seteps_cu(v(Text2[11]));
    if (s->gammaC() == 0.0F)
        s->setgammaC(1.0F);
    s->setfcd(static_cast<float>(static_cast<double>(s->fck()) * s->alfaCC() / s->gammaC()));
    s->setfctd(materiali::fctd(s->fctk05(), s->gammaC()));

    s->setClasseAcciaio(Combo2->currentText().toStdString());
    s->setfyk(v(Text3[1]));
    s->setgammaS(v(Text3[2]));
    s->setEs(v(Text3[3]));
    if (s->gammaS() == 0.0F)
        s->setgammaS(1.0F);
    s->setfyd(materiali::fyd(s->fyk(), s->gammaS()));
    if (s->Es() == 0.0F)
        s->setEs(210000.0F);
    s->seteps_yd(materiali::eps_yd(s->fyd(), s->Es()));
    s->seteps_ud(v(Text3[5]));

    s->setCondizioniAmbientali(static_cast<int16_t>(std::max(0, Combo3->currentIndex())));
    s->setkt(v(txtSLE[1]));
    s->setk1(v(txtSLE[2]));
    s->setk2(v(txtSLE[3]));
    s->setk3(v(txtSLE[4]));
    s->setk4(v(txtSLE[5]));

    // Displays derived from the section.
    if (s->Med_z() != 0.0F) {
        SSTab2->setTabVisible(1, true);
        Text5[0]->ScriviBloccato(QStringLiteral("Sforzo Normale e Flessione Deviata (Nx,My,Mz)"));
        SSTab2->setTabText(0, QStringLiteral("Dominio Nrd,Myrd"));
        SSTab2->setTabText(1, QStringLiteral("Dominio Nrd,Mzrd"));
    } else {
        SSTab2->setTabVisible(1, false);
        Text5[0]->ScriviBloccato(QStringLiteral("Sforzo Normale e Flessione Semplice (Nx,My)"));
        SSTab2->setTabText(0, QStringLiteral("Dominio Nrd,Mrd"));
    }
    Text8[2]->ScriviBloccato(TestoGenerale(s->Ved("Z")));
    seRiesce([&] {
        const float V = s->Vrd_cls("Z");
        const float E = s->Ved("Z");
        const QString due = QStringLiteral("0.00");
        if (V >= E) {
            Label19[1]->setText(QStringLiteral("Vrd =") + Formato(V, due) +
                                QStringLiteral("kN > Ved=") + Formato(E, due) +
                                QStringLiteral("kN"));
            Label19[2]->setText(QStringLiteral("Armatura a Taglio minima"));
            sfondo(Label19[2], azzurroChiaro);
        } else {
            Label19[1]->setText(QStringLiteral("Vrd =") + Formato(V, due) +
                                QStringLiteral("kN < Ved=") + Formato(E, due) +
                                QStringLiteral("kN"));
            Label19[2]->setText(QStringLiteral("Occorre Armatura a Taglio"));
            sfondo(Label19[2], gialloChiaro);
        }
    });
    const QString sei = QStringLiteral("0.000000");
    seRiesce([&] { Text4[1]->ScriviBloccato(Formato(s->percMinAs(), sei)); });
    seRiesce([&] { Text4[2]->ScriviBloccato(Formato(s->percA1s(), sei)); });
    seRiesce([&] { Text4[3]->ScriviBloccato(Formato(s->percMaxAs(), sei)); });
    if (s->TipoSezione() == "Pilastro")
        Option2->setChecked(true);
    else
        Option1->setChecked(true);
    aggiornaPannelliMinimi(*s);
}

void frmSezione::aggiornaPannelliMinimi(const clsSezBase& s) {
    const double b = FinestraT() ? dynamic_cast<const clsSezT&>(s).BaseInf() : s.Base();
    const double d = s.H_Utile();
    const QString due = QStringLiteral("0.00");
    const QString mmq = QStringLiteral(" mmq");
    const auto quoziente = [](double a, double b) { return b == 0.0 ? 0.0 : a / b; };
    Label14[1]->setText(Formato(quoziente(0.26 * s.fctm() * b * d, s.fyk()), due) + mmq);
    Label14[3]->setText(Formato(b * 0.0013 * d, due) + mmq);
    seRiesce([&] { Label14[5]->setText(Formato(s.AsMax(), due) + mmq); });
    seRiesce(
        [&] { Label14[7]->setText(TestoGenerale(s.AstaffeMin()) + QStringLiteral(" mmq/m")); });
    Label14[10]->setText(Formato(0.8 * d, due) + QStringLiteral(" mm"));
    Label14[12]->setText(Formato(quoziente(0.1 * (1000.0 * s.Ned_x()), s.fyd()), due) + mmq);
    seRiesce([&] { Label14[14]->setText(Formato(0.003 * s.AreaLorda(), due) + mmq); });
    seRiesce([&] { Label14[16]->setText(Formato(s.AsMax(), due) + mmq); });
    if (mod_.GestoreSezioni) {
        const auto& g = *mod_.GestoreSezioni;
        Label14[17]->setText(QStringLiteral("Passo staffe < 12 Fmin = ") +
                             Formato(12.0 * g.EstraiFmin(s.stringaAs_inf()), due) +
                             QStringLiteral(" mm"));
        Label14[18]->setText(QStringLiteral("Passo staffe > Fmax/4 = ") +
                             Formato(g.EstraiFmax(s.stringaAs_inf()) / 4.0, due) +
                             QStringLiteral(" mm"));
    }
}

} // namespace calvex::app
