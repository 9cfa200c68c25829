// The editor's reports on the results page: the extended report, the table
// of the current section or of every section of the window's kind, and the
// page's buttons that choose them. The documents are built in the core and
// reach the box only through the renderer.

#include "editor/frmSezione.h"
#include "reports/MostraDocumento.h"
#include "reports/RelazioneEstesa.h"
#include "reports/TabellaSezioni.h"
#include "shell/CasellaTesto.h"
#include "shell/Controlli.h"
#include "shell/Numeri.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalBlocker>

#include <utility>

namespace calvex::app {

namespace {

// The window's part in a whole table: each section shown as it is visited,
// checked on the window's boxes (the faulty box focused), its header texts
// kept, its shear and code-rule results shown.
class PassiFinestra : public PassiTabelle {
public:
    explicit PassiFinestra(frmSezione& f) : f_(f) {}
    void Mostra(int n, clsSezBase& /*s*/) override { f_.RendiCorrente(n); }
    std::optional<QString> Controlla(clsSezBase& /*s*/, const clsGenCalvex& /*g*/,
                                     const QString& /*Wlim*/) override {
        bool Procedi = true;
        QString msg;
        f_.controlladati(Procedi, msg);
        if (Procedi)
            return std::nullopt;
        return msg;
    }
    void Intestazione(const TestiTabella& t) override {
        f_.strLinea = t.strLinea;
        f_.strIntest1 = t.strIntest1;
        f_.strIntest2 = t.strIntest2;
    }
    void Verificata(clsSezBase& /*s*/) override {
        bool Procedi = true;
        f_.VerificaTaglio(Procedi);
        f_.VerificaRequisitiNorma();
    }

private:
    frmSezione& f_;
};

int numeroMostrato(const QLabel* l) {
    return LeggiI2(l->text()).value_or(0);
}

} // namespace

void frmSezione::ScriviRelazione(TestoRicco* box) {
    clsSezBase* s = Sezione();
    if (s == nullptr) {
        mostraRisultati(box, Documento(), Risultati::Nessuno);
        return;
    }
    mostraRisultati(box, RelazioneEstesa(*s, GiudicaSezione(*s), txtSLE[6]->Testo()),
                    Risultati::RelazioneEstesa);
}

void frmSezione::ScriviIntest_Tabella(TestoRicco* box) {
    const clsSezBase* s = Sezione();
    if (s == nullptr)
        return;
    const TestiTabella t = TestiIntestazione(*s);
    strLinea = t.strLinea;
    strIntest1 = t.strIntest1;
    strIntest2 = t.strIntest2;
    Documento d;
    ScriviIntestazioneTabella(d, t);
    accodaRisultati(box, d);
}

void frmSezione::ScriviTabellaSezione(TestoRicco* box) {
    clsSezBase* s = Sezione();
    if (s == nullptr)
        return;
    // The last cell is the code-rule check, which shows its verdicts too.
    VerificaRequisitiNorma();
    Documento d;
    ScriviBloccoTabella(d, *s, GiudicaSezione(*s), numeroMostrato(lblSezCorrente),
                        txtSLE[6]->Testo());
    accodaRisultati(box, d);
}

void frmSezione::ScriviTabellaCorrente(TestoRicco* box) {
    mostraRisultati(box, Documento(), Risultati::TabellaSezione);
    ScriviIntest_Tabella(box);
    ScriviTabellaSezione(box);
    Documento chiusura;
    ScriviChiusuraTabella(chiusura, strLinea);
    accodaRisultati(box, chiusura);
}

void frmSezione::ScriviTabelle(TestoRicco* box) {
    // A long task that lets events run: no other run starts meanwhile (a run
    // that writes the table keeps its own mark).
    const bool prima = std::exchange(verificaInCorso_, true);
    const auto finita = qScopeGuard([this, prima] { verificaInCorso_ = prima; });
    Servizi& servizi = mod_.servizi();
    servizi.CursoreAttesa(true);
    const int ricordata = numeroMostrato(lblSezCorrente);
    mostraRisultati(box, Documento(), Risultati::Nessuno);
    if (FinestraT())
        servizi.ElaboraEventi();
    Documento d;
    EsitoTabelle esito;
    if (mod_.GestoreSezioni) {
        PassiFinestra passi(*this);
        esito = ScriviTabellaSezioni(d, *mod_.GestoreSezioni, mod_.TipiSezione, tipo_,
                                     txtSLE[6]->Testo(), passi);
    }
    if (esito.Procedi) {
        if (ricordata > 0) {
            // Back on the section shown before, with its own shear and
            // code-rule results (the pages showed the last section's).
            RendiCorrente(ricordata);
            bool Procedi = true;
            VerificaTaglio(Procedi);
            VerificaRequisitiNorma();
            Command8->setEnabled(false);
            SezioneModificata = 0;
        }
    } else {
        // The window stays on the failing section, which has no results.
        PulisciVerifiche();
    }
    // A table that stopped at a section shows its message, not for paper.
    if (esito.Procedi)
        mostraRisultati(box, d, Risultati::TabelleSezioni);
    else
        MostraDocumento(*box, d);
    servizi.CursoreAttesa(false);
}

void frmSezione::mostraRisultati(TestoRicco* box, const Documento& d, Risultati tipo) {
    MostraDocumento(*box, d);
    if (box != RichTextBox1)
        return;
    risultati_ = d;
    tipoRisultati_ = tipo;
}

void frmSezione::accodaRisultati(TestoRicco* box, const Documento& d) {
    AccodaDocumento(*box, d);
    if (box == RichTextBox1)
        risultati_.Accoda(d);
}

void frmSezione::collegaRelazioni() {
    for (QRadioButton* opzione : {Option3, Option4})
        connect(opzione, &QRadioButton::clicked, this,
                [this, opzione] { clicTipoRelazione(opzione); });
    for (PulsanteDueStati* pulsante : {Check1, Check2})
        connect(pulsante, &QPushButton::clicked, this,
                [this, pulsante] { clicAmbitoRelazione(pulsante); });
}

namespace {

void sezioneNonVerificata(ModCalvex& mod) {
    mod.servizi().Beep();
    mod.servizi().Messaggio(QStringLiteral("Sezione non Verificata"), IconaMessaggio::Nessuna,
                            PulsantiMessaggio::Ok, ModCalvex::TitoloProgramma());
}

} // namespace

bool frmSezione::risultatiEsportabili(bool mostrati) {
    if (verificaInCorso_)
        return false;
    if (SezioneModificata == 1 || !mostrati || Sezione() == nullptr) {
        sezioneNonVerificata(mod_);
        return false;
    }
    return true;
}

void frmSezione::clicTipoRelazione(QRadioButton* opzione) {
    if (verificaInCorso_)
        return;
    if (SezioneModificata == 1) {
        sezioneNonVerificata(mod_);
        return;
    }
    if (!opzione->isChecked())
        return;
    const bool ambito = numeroMostrato(lblSezTot) > 1;
    const auto sezioneCorrente = [this] {
        Check1->setChecked(true);
        Check2->setChecked(false);
    };
    if (opzione == Option3) {
        if (ambito) {
            Check1->setVisible(false);
            Check2->setVisible(false);
            sezioneCorrente();
        }
        ScriviRelazione(RichTextBox1);
        return;
    }
    if (ambito) {
        Check1->setVisible(true);
        Check2->setVisible(true);
        sezioneCorrente();
    }
    ScriviTabellaCorrente(RichTextBox1);
}

void frmSezione::clicAmbitoRelazione(PulsanteDueStati* pulsante) {
    if (verificaInCorso_) {
        // Ignored: the button goes back as it was.
        const QSignalBlocker blocco(pulsante);
        pulsante->setChecked(!pulsante->isChecked());
        return;
    }
    if (SezioneModificata == 1) {
        // The click does not count: the button goes back as it was.
        const QSignalBlocker blocco(pulsante);
        pulsante->setChecked(!pulsante->isChecked());
        sezioneNonVerificata(mod_);
        return;
    }
    PulsanteDueStati* altro = pulsante == Check1 ? Check2 : Check1;
    altro->setChecked(!pulsante->isChecked());
    if (Option4->isChecked()) {
        if (Check1->isChecked())
            ScriviTabellaCorrente(RichTextBox1);
        else
            ScriviTabelle(RichTextBox1);
    }
    RichTextBox1->setFocus();
}

} // namespace calvex::app
