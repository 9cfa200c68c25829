/*
 * Implements the shared program state: Avvio builds the section manager and routes its error
 * notices and beeps through the services, CreaSezioneEsempio and RendiCorrente keep
 * SezRettCorrente, SezTCorrente, TipiSezione and the manager's current section in step, and
 * SvuotaSezioni takes all of it down. Avvio has to run first, since without a manager
 * CreaSezioneEsempio returns 0 and RendiCorrente returns false. The remaining routines, opening a
 * document, selecting a box's text and finding the guide, use only the services or Qt.
 */
#include "shell/ModCalvex.h"

#include "shell/SezioneEsempio.h"
#include "shell/Versione.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace calvex::app {

namespace {

const QString titoloProgramma = QString::fromLatin1(NomeProgramma);

// Runs one step and swallows any exception it throws, so what was assigned before the failure
// stays and the caller goes on with its next steps.
template <typename F> void ignoraErrori(F&& passo) {
    try {
        passo();
    } catch (...) { // NOLINT(bugprone-empty-catch): each step runs whatever came before
    }
}

} // namespace

ModCalvex::ModCalvex(Servizi& servizi) : servizi_(servizi) {}

QString ModCalvex::TitoloProgramma() {
    return titoloProgramma;
}

void ModCalvex::Avvio() {
    GestoreSezioni = std::make_unique<clsGenCalvex>();
    // The first callback shows the manager's error text as a critical message under the manager's
    // own title, the second only beeps.
    GestoreSezioni->setNotifiche({[this](const std::string& testo, const std::string& titolo) {
                                      servizi_.Messaggio(
                                          QString::fromStdString(testo), IconaMessaggio::Critica,
                                          PulsantiMessaggio::Ok, QString::fromStdString(titolo));
                                  },
                                  [this] { servizi_.Beep(); }});
}

int ModCalvex::CreaSezioneEsempio(int32_t tipo) {
    if (!GestoreSezioni)
        return 0;
    auto& g = *GestoreSezioni;
    const int n = AggiungiSezioneEsempio(g, tipo);
    // n is the section count after the addition, so the vector is sized n+1 to give section n its
    // own slot, with new slots at 0: from 2 sections, n is 3 and TipiSezione gets 4 elements,
    // index 0 unused.
    TipiSezione.resize(static_cast<std::size_t>(n) + 1, 0);
    // A failed lookup of the new section leaves that kind's current section as it was, yet the
    // kind is still recorded below.
    ignoraErrori([&] {
        if (tipo == SezioneRettangolare)
            SezRettCorrente = g.SezRet(static_cast<int16_t>(n));
        else if (tipo == SezioneT)
            SezTCorrente = g.SezT(static_cast<int16_t>(n));
    });
    // n of 0 means nothing was added, and any other kind keeps its slot at 0.
    if (n > 0 && (tipo == SezioneRettangolare || tipo == SezioneT))
        TipiSezione[static_cast<std::size_t>(n)] = tipo;
    return n;
}

bool ModCalvex::RendiCorrente(int32_t tipo, int n) {
    // 32767 is the largest number the 16-bit section index holds, so the cast below cannot wrap.
    if (!GestoreSezioni || n < 1 || n > 32767)
        return false;
    const auto numero = static_cast<int16_t>(n);
    try {
        // The reference changes only once the new one is taken: a section
        // of the other kind leaves the editor on the one it shows.
        if (tipo == SezioneRettangolare) {
            SezRettCorrente = GestoreSezioni->SezRet(numero);
        } else if (tipo == SezioneT) {
            SezTCorrente = GestoreSezioni->SezT(numero);
        } else {
            return false;
        }
    } catch (const ErroreCalcolo&) {
        return false;
    }
    // Reached only after a successful lookup, so the manager's current section and the kind's
    // current section agree.
    GestoreSezioni->setSezioneCorrente(numero);
    return true;
}

void ModCalvex::SvuotaSezioni() {
    if (GestoreSezioni && GestoreSezioni->Sezioni()) {
        auto sezioni = GestoreSezioni->Sezioni();
        // Removes from the last section down, one at a time; a removal that throws ends the loop,
        // and the manager and both sections are released in any case.
        while (sezioni->Count() >= 1) {
            try {
                sezioni->Remove(sezioni->Count());
            } catch (...) {
                break;
            }
        }
    }
    GestoreSezioni.reset();
    SezRettCorrente.reset();
    SezTCorrente.reset();
}

void ModCalvex::ApriDocumento(QString& file) {
    servizi_.CursoreAttesa(true);
    // Lets the wait cursor show before the open, which may take a while.
    servizi_.ElaboraEventi();
    // Addresses skip the existence check, which only files on disk can pass.
    const bool indirizzo =
        file.startsWith(QLatin1String("http")) || file.startsWith(QLatin1String("mailto"));
    if (!indirizzo && !QFileInfo::exists(file)) {
        servizi_.Beep();
        servizi_.Messaggio(QStringLiteral("Il file specificato:\n") + file +
                               QStringLiteral("\nNon esiste nell'Archivio Server."),
                           IconaMessaggio::Nessuna, PulsantiMessaggio::Ok, titoloProgramma);
    } else if (!servizi_.ApriEsterno(file)) {
        // The desktop opener tells only success or failure: a failure is
        // the shell's "call failed" followed by its unknown-error message.
        servizi_.Messaggio(QStringLiteral("Impossibile aprire il file associato.\nNessun Programma "
                                          "installato in Windows è in grado di aprire il file "
                                          "suddetto."),
                           IconaMessaggio::Nessuna, PulsantiMessaggio::Ok, titoloProgramma);
        servizi_.Messaggio(QStringLiteral("Errore non individuabile nell'apertura del File"),
                           IconaMessaggio::Nessuna, PulsantiMessaggio::Ok, titoloProgramma);
    }
    servizi_.CursoreAttesa(false);
}

void ModCalvex::SelezionaTesto(QLineEdit* box) {
    if (box == nullptr)
        return;
    box->setFocus(Qt::OtherFocusReason);
    box->setSelection(0, static_cast<int>(box->text().size()));
}

QString ModCalvex::PercorsoGuida() {
    const QDir dir(QCoreApplication::applicationDirPath());
    // Tried in order: beside the executable, an installed share folder, then a docs folder.
    for (const auto& candidato : {dir.filePath(QStringLiteral("guida.html")),
                                  dir.filePath(QStringLiteral("../share/calvex/guida.html")),
                                  dir.filePath(QStringLiteral("docs/guida.html"))}) {
        if (QFileInfo::exists(candidato))
            return QDir::cleanPath(candidato);
    }
    // With no guide found the first candidate is still returned, so the caller always gets a path.
    return QDir::cleanPath(dir.filePath(QStringLiteral("guida.html")));
}

} // namespace calvex::app
