// The four checks of a verification run in the editor: each computes its
// record on the current section and shows it. No check lets an error out.

#include "checks/EsitoDeviata.h"
#include "checks/EsitoFessure.h"
#include "checks/EsitoFlessione.h"
#include "checks/EsitoNorma.h"
#include "checks/EsitoTaglio.h"
#include "checks/MostraEsiti.h"
#include "editor/frmSezione.h"
#include "shell/AreaDisegno.h"
#include "shell/CasellaTesto.h"
#include "shell/Controlli.h"
#include "shell/Numeri.h"

#include <QLabel>
#include <QTabWidget>

#include <exception>

namespace calvex::app {

namespace {

void erroreLibreria(ModCalvex& mod, const QString& messaggio, const QString& titolo) {
    mod.servizi().Messaggio(TestoErroreLibreria(messaggio), IconaMessaggio::Critica,
                            PulsantiMessaggio::Ok, titolo);
}

// Drawing is a picture of results already judged: a failure while drawing
// leaves the drawing unfinished and changes nothing else.
template <typename F> void disegnaComunque(F&& disegno) {
    try {
        disegno();
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch)
    }
}

} // namespace

void frmSezione::VerificaFlessione(bool& Procedi) {
    Procedi = true;
    clsSezBase* s = Sezione();
    if (s == nullptr)
        return;
    s->setDeltaN(LeggiR4(Text6->Testo()));
    s->setDeltaX(LeggiR4(Text7->Testo()));
    SSTab2->setCurrentIndex(0);
    const EsitoFlessione e = CalcolaFlessione(*s);
    const auto disegna = [&](const char* piano, AreaDisegno* picture, ListaDueColonne* lista) {
        disegnaComunque([&] {
            if (FinestraT())
                mod_.DisegnaDominioSezT(QString::fromLatin1(piano), picture, lista);
            else
                mod_.DisegnaDominioSezRett(QString::fromLatin1(piano), picture, lista);
        });
    };
    if (!e.CalcolatoY) {
        Procedi = false;
        erroreLibreria(mod_, e.MessaggioErrore, e.TitoloErrore);
        return;
    }
    mod_.servizi().ElaboraEventi();
    disegna("Y", Picture6, ListView1);
    if (e.Deviata) {
        SSTab2->setCurrentIndex(1);
        if (!e.CalcolatoZ) {
            Procedi = false;
            erroreLibreria(mod_, e.MessaggioErrore, e.TitoloErrore);
            return;
        }
        disegna("Z", Picture7, ListView2);
        disegnaComunque([&] { MostraVerdettoFlessione(*Picture7, e.Verdetto); });
    }
    disegnaComunque([&] { MostraVerdettoFlessione(*Picture6, e.Verdetto); });
    // Beside the linear verdict, the exact one in its own tab. It changes
    // neither that verdict nor Procedi: a failure only shows its message.
    // A page is laid out only while shown: the picture is drawn on its page,
    // then the page of the "Z" plane is shown again.
    if (e.Deviata) {
        SSTab2->setCurrentIndex(2);
        disegnaComunque([&] { MostraDominioMyMz(CalcolaDeviata(*s), *Picture8, *ListView3); });
        SSTab2->setCurrentIndex(1);
    }
}

void frmSezione::VerificaTaglio(bool& Procedi) {
    Procedi = true; // the shear check never stops a run
    clsSezBase* s = Sezione();
    if (s == nullptr)
        return;
    EsitoTaglio e;
    try {
        registraStaffe(*s);
        e = CalcolaTaglio(*s);
    } catch (const std::exception& errore) {
        e.Errore = QString::fromUtf8(errore.what());
    }
    if (!e.Eseguita) {
        erroreLibreria(mod_, e.Errore, QString::fromUtf8(TitoloErroreTaglio));
        return;
    }
    Text9[4]->ScriviBloccato(e.TestoVrsd);
    Text9[5]->ScriviBloccato(e.TestoVrcd);
    Label19[3]->setText(e.Riga);
    Label19[4]->setText(e.Verdetto);
    MostraSfondo(Label19[4], e.Colore);
}

// The diameter last: it alone may fail (beyond the 16-bit range), and then
// it keeps its old value while legs and spacing are stored.
void frmSezione::registraStaffe(clsSezBase& s) {
    if (const auto braccia = LeggiI2(Text9[2]->Testo()))
        s.setnBracciaStaffe(*braccia);
    s.setpassoStaffe(LeggiR4(Text9[3]->Testo()));
    s.setfStaffe(LeggiR4(Text9[1]->Testo()));
}

void frmSezione::VerificaSLE(bool& Procedi) {
    Procedi = true;
    lblSLE[0]->setText(TestoFessureNonEseguita());
    Label6->setText(TestoEpsilonZero());
    Label8->setText(TestoDeltaZero());
    clsSezBase* s = Sezione();
    if (s == nullptr)
        return;
    const EsitoFessure e = CalcolaFessure(*s, LeggiR4(txtSLE[6]->Testo()));
    if (!e.Procedi) {
        Procedi = false;
        if (e.Imprevisto)
            mod_.servizi().Messaggio(e.Messaggio, IconaMessaggio::Nessuna, PulsantiMessaggio::Ok,
                                     ModCalvex::TitoloProgramma());
        else
            erroreLibreria(mod_, e.Messaggio, QString::fromUtf8(TitoloErroreFessure));
        return;
    }
    lblSLE[0]->setText(e.Verdetto);
    MostraSfondo(lblSLE[0], e.Colore);
    Label6->setText(e.TestoEpsilon);
    Label8->setText(e.TestoDelta);
    mod_.servizi().ElaboraEventi();
}

bool frmSezione::VerificaRequisitiNorma() {
    clsSezBase* s = Sezione();
    if (s == nullptr)
        return false;
    const EsitoNorma e = CalcolaRequisitiNorma(*s);
    MostraRequisitiNorma(e);
    return e.Verifica;
}

void frmSezione::MostraRequisitiNorma(const EsitoNorma& e) {
    const struct {
        QLabel* valore;
        QLabel* verdetto;
        const RigaNorma& riga;
    } righe[] = {{Label21, Label22, e.Percentuale},
                 {Label25, Label24, e.Area},
                 {Label28, Label27, e.Staffe},
                 {Label29, Label31, e.Passo}};
    for (const auto& r : righe) {
        r.valore->setText(r.riga.TestoValore);
        r.verdetto->setText(r.riga.Verdetto);
        if (r.riga.Calcolata)
            MostraSfondo(r.verdetto, r.riga.Colore);
    }
}

} // namespace calvex::app
