// The verification run of the editor: "Registra Dati e Verifica" stores the
// edited data and runs the four checks on the shown section, then writes the
// report; an edit clears every result until the next run.

#include "editor/frmSezione.h"
#include "shell/CasellaTesto.h"
#include "shell/Controlli.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

namespace calvex::app {

namespace {

// The busy pointer for the time of a run.
class Clessidra {
public:
    explicit Clessidra(Servizi& servizi) : servizi_(servizi) { servizi_.CursoreAttesa(true); }
    ~Clessidra() { servizi_.CursoreAttesa(false); }
    Clessidra(const Clessidra&) = delete;
    Clessidra& operator=(const Clessidra&) = delete;

private:
    Servizi& servizi_;
};

} // namespace

void frmSezione::RegistraEVerifica() {
    if (verificaInCorso_)
        return;
    bool Procedi = true;
    RegistraSezione(Procedi);
    if (!Procedi)
        return;
    mostraPagina(2);
    Verifica(Procedi);
    if (Procedi) {
        // The views of the code minimums follow the kind exactly as typed.
        const bool trave = Text1[22]->Testo() == QLatin1String("Trave");
        Option1->setEnabled(trave);
        Option2->setEnabled(!trave);
    }
}

void frmSezione::Verifica(bool& Procedi) {
    Procedi = true;
    if (verificaInCorso_) {
        Procedi = false;
        return;
    }
    verificaInCorso_ = true;
    const auto finita = qScopeGuard([this] { verificaInCorso_ = false; });
    const Clessidra clessidra(mod_.servizi());
    VerificaFlessione(Procedi);
    if (!Procedi)
        return;
    VerificaTaglio(Procedi);
    VerificaSLE(Procedi);
    if (!Procedi)
        return;
    VerificaRequisitiNorma();
    scriviRisultati();
    SezioneModificata = 0;
    Command8->setEnabled(false);
}

void frmSezione::scriviRisultati() {
    if (Option3->isChecked()) {
        ScriviRelazione(RichTextBox1);
        return;
    }
    if (Option4->isChecked()) {
        if (Check1->isChecked())
            ScriviTabellaCorrente(RichTextBox1);
        else
            ScriviTabelle(RichTextBox1);
    }
}

} // namespace calvex::app
