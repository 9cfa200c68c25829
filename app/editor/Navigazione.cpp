// Moving between the sections of the window's kind, and the view of the code
// minimums for beams or columns.

#include "editor/frmSezione.h"
#include "shell/Controlli.h"
#include "shell/Numeri.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace calvex::app {

QString frmSezione::DomandaRegistrazione(const QString& azione) {
    return QStringLiteral("Attenzione!\n\nLe modifiche apportate alla Sezione non sono state "
                          "registrate\n\nRegistrare Modifiche prima di ") +
           azione + QLatin1Char('?');
}

bool frmSezione::RegistraModifiche(const QString& azione, bool verifica) {
    if (SezioneModificata != 1)
        return true;
    const auto risposta =
        mod_.servizi().Messaggio(DomandaRegistrazione(azione), IconaMessaggio::Domanda,
                                 PulsantiMessaggio::SiNoAnnulla, ModCalvex::TitoloProgramma());
    if (risposta == RispostaMessaggio::Annulla)
        return false;
    if (risposta == RispostaMessaggio::Si) {
        bool Procedi = true;
        RegistraSezione(Procedi);
        if (!Procedi)
            return false;
        if (verifica)
            Verifica(Procedi);
        if (!Procedi)
            return false;
    }
    return true;
}

void frmSezione::Sfoglia(bool avanti) {
    if (verificaInCorso_)
        return;
    if (!RegistraModifiche(avanti ? QStringLiteral("spostarsi alla Sezione Successiva")
                                  : QStringLiteral("spostarsi alla Sezione Precedente")))
        return;

    // The nearest section of the window's kind in that direction.
    const int corrente = LeggiI2(lblSezCorrente->text()).value_or(0);
    const int totale = LeggiI2(lblSezTot->text()).value_or(0);
    const auto& tipi = mod_.TipiSezione;
    const auto delTipo = [&](int n) {
        return n >= 1 && static_cast<std::size_t>(n) < tipi.size() &&
               tipi[static_cast<std::size_t>(n)] == tipo_;
    };
    int n = 0;
    if (avanti) {
        for (int k = corrente + 1; k <= totale && n == 0; ++k)
            if (delTipo(k))
                n = k;
    } else {
        for (int k = corrente - 1; k >= 1 && n == 0; --k)
            if (delTipo(k))
                n = k;
    }
    if (n == 0 || !MostraSezioneVerificata(n))
        mod_.servizi().Beep();
}

bool frmSezione::RendiCorrente(int n) {
    if (!mod_.RendiCorrente(tipo_, n))
        return false;
    MostraSezione(n);
    return true;
}

void frmSezione::mostraPulita() {
    PulisciVerifiche();
    Frame16->hide();
    if (clsSezBase* s = Sezione())
        MostraDerivati(*s);
    Command8->setEnabled(false);
    SezioneModificata = 0;
}

bool frmSezione::MostraSezioneVerificata(int n) {
    if (!RendiCorrente(n))
        return false;
    // The results on the pages were the other section's: they go, and come
    // back only if this section passes the input check and is verified; what
    // follows from its stored data alone is shown at once. So does the log of
    // a finished design run, which was the other section's.
    mostraPulita();
    bool Procedi = true;
    QString msg;
    controlladati(Procedi, msg);
    if (Procedi)
        Verifica(Procedi);
    return true;
}

void frmSezione::VistaMinimi(bool pilastri) {
    if (SezioneModificata == 1)
        return;
    clsSezBase* s = Sezione();
    if (s == nullptr)
        return;
    const QString due = QStringLiteral("0.00");
    const QString mm = QStringLiteral(" mm");
    const auto regola = [&](auto&& valore) -> QString {
        try {
            return Formato(valore(), due);
        } catch (const ErroreCalcolo&) {
            return {};
        }
    };
    if (!pilastri) {
        s->setTipoSezione(Option1->isChecked() ? "Trave" : "Pilastro");
        pannelloMinimiTravi(*s);
        Label14[10]->setText(regola([&] { return s->passoStaffeMaxNorm(); }) + mm);
    } else {
        s->setTipoSezione(Option2->isChecked() ? "Pilastro" : "Trave");
        pannelloMinimiPilastri(*s);
        Label14[17]->setText(QStringLiteral("Passo staffe < 12 Fmin = ") +
                             regola([&] { return s->passoStaffeMaxNorm(); }) + mm);
        Label14[18]->setText(QStringLiteral("Passo staffe > Fmax/4 = ") +
                             regola([&] { return s->passoStaffeMinNorm(); }) + mm);
    }
    VerificaRequisitiNorma();
}

} // namespace calvex::app
