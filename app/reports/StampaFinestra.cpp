// The results on paper and in files: the report or table of the results page
// printed or written as a PDF, the points of the shown domain written for a
// spreadsheet. What goes out is what the page shows, laid out by the core.

#include "checks/EsitoDeviata.h"
#include "editor/frmSezione.h"
#include "reports/PuntiDominio.h"
#include "reports/StampaRelazione.h"
#include "shell/Controlli.h"
#include "shell/Numeri.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QStandardPaths>
#include <QTabWidget>

namespace calvex::app {

namespace {

// Gives the number in the label, or 0 when LeggiI2 reads none; the section numbers are taken from
// the window's labels.
int numeroMostrato(const QLabel* l) {
    return LeggiI2(l->text()).value_or(0);
}

// Shows a critical message with one OK button under the program's title.
void errore(ModCalvex& mod, const QString& testo) {
    mod.servizi().Messaggio(testo, IconaMessaggio::Critica, PulsantiMessaggio::Ok,
                            ModCalvex::TitoloProgramma());
}

} // namespace

// Dereferences Sezione() without a check: both callers here reach it only after
// risultatiEsportabili, which returns false for a null section. The kind of the stored results
// picks the layout: the extended report, the table of every section of kind tipo_, or, for any
// other kind, the table of the shown section n.
RelazioneStampa frmSezione::relazioneDaStampare() {
    clsSezBase& s = *Sezione();
    const int n = numeroMostrato(lblSezCorrente);
    const QDate oggi = mod_.servizi().Oggi();
    switch (tipoRisultati_) {
    case Risultati::RelazioneEstesa:
        return StampaRelazioneEstesa(risultati_, s, n, oggi);
    case Risultati::TabelleSezioni:
        return StampaTabella(risultati_, OggettoTutteLeSezioni(tipo_), oggi);
    default:
        return StampaTabella(risultati_, OggettoSezione(n, s), oggi);
    }
}

// Proposes the name in the folder of the last export, or in the user's documents folder until an
// export has been made.
QString frmSezione::proponiFile(const QString& nome) const {
    const QString cartella =
        cartellaEsportazioni_.isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
            : cartellaEsportazioni_;
    return QDir(cartella).filePath(nome);
}

void frmSezione::StampaRisultati() {
    if (!risultatiEsportabili(!risultati_.Vuoto()))
        return;
    const RelazioneStampa r = relazioneDaStampare();
    const EsitoStampa esito = mod_.servizi().Stampa(
        r.Intestazione, ImpaginazioneStampa(r),
        [&r](QPagedPaintDevice& stampante) { return DisegnaPagineStampa(stampante, r); });
    // Only a refused document is reported; any other outcome of Stampa shows no message.
    if (esito == EsitoStampa::Rifiutata)
        errore(mod_, QStringLiteral("Impossibile stampare: la stampante non ha accettato il "
                                    "documento."));
}

void frmSezione::EsportaPdf() {
    if (!risultatiEsportabili(!risultati_.Vuoto()))
        return;
    // For shown section 3, the extended report is named "Sezione 3 - Relazione" and a table
    // "Sezione 3 - Tabella"; the whole table takes its name from OggettoTutteLeSezioni.
    const QString nome =
        tipoRisultati_ == Risultati::TabelleSezioni
            ? OggettoTutteLeSezioni(tipo_)
            : QStringLiteral("Sezione %1 - %2")
                  .arg(numeroMostrato(lblSezCorrente))
                  .arg(tipoRisultati_ == Risultati::RelazioneEstesa ? QStringLiteral("Relazione")
                                                                    : QStringLiteral("Tabella"));
    const QString percorso = mod_.servizi().NomeFileSalva(
        QStringLiteral("Esporta PDF"), QStringLiteral("Documento PDF (*.pdf)"),
        proponiFile(nome + QStringLiteral(".pdf")));
    if (percorso.isEmpty())
        return;
    // The folder is remembered before writing, so even a failed write makes it the next proposal.
    cartellaEsportazioni_ = QFileInfo(percorso).absolutePath();
    Servizi& servizi = mod_.servizi();
    servizi.CursoreAttesa(true);
    // The document is rebuilt from the stored results under a wait cursor; an empty return means
    // the file was written.
    const QString fallito = ScriviPdf(relazioneDaStampare(), percorso);
    servizi.CursoreAttesa(false);
    if (!fallito.isEmpty())
        errore(mod_, fallito);
}

void frmSezione::EsportaPuntiDominio() {
    // The run's bending check has drawn and listed the "Y" domain.
    if (!risultatiEsportabili(ListView1->topLevelItemCount() > 0))
        return;
    clsSezBase& s = *Sezione();
    const int scheda = SSTab2->currentIndex();
    PuntiDominio punti;
    QString piano;
    // Tab 2 computes the My-Mz curve now with CalcolaDeviata, and a failure shows its message
    // before any file dialog; tab 1 takes plane Z, and any other tab plane Y.
    if (scheda == 2) {
        const EsitoDeviata e = CalcolaDeviata(s);
        if (!e.Calcolato) {
            errore(mod_, e.Messaggio);
            return;
        }
        punti = PuntiCurvaMyMz(e);
        piano = QStringLiteral("My-Mz");
    } else {
        piano = scheda == 1 ? QStringLiteral("Z") : QStringLiteral("Y");
        punti = PuntiDominioPiano(s, piano);
    }
    // With section 3 shown on the My-Mz tab, the proposed name is "Sezione 3 - Dominio My-Mz.csv".
    const QString nome = QStringLiteral("Sezione %1 - Dominio %2.csv")
                             .arg(numeroMostrato(lblSezCorrente))
                             .arg(piano);
    const QString percorso = mod_.servizi().NomeFileSalva(
        QStringLiteral("Esporta Punti Dominio"), QStringLiteral("Foglio di calcolo CSV (*.csv)"),
        proponiFile(nome));
    if (percorso.isEmpty())
        return;
    cartellaEsportazioni_ = QFileInfo(percorso).absolutePath();
    const QString fallito = ScriviCsv(punti, percorso);
    if (!fallito.isEmpty())
        errore(mod_, fallito);
}

} // namespace calvex::app
