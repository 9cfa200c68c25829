#pragma once

// The program's only way to show a dialog, beep, change the pointer, read the
// clock or the date, process pending events and open a document. Each window
// receives it; tests give a recording fake.

#include <QDate>
#include <QPageLayout>
#include <QString>

#include <functional>

class QPagedPaintDevice;

namespace calvex::app {

enum class IconaMessaggio { Nessuna, Critica, Domanda };
enum class PulsantiMessaggio { Ok, SiNoAnnulla };
enum class RispostaMessaggio { Ok, Si, No, Annulla };
enum class EsitoStampa { Stampata, Annullata, Rifiutata };

struct VersioneProgramma {
    int major, minor, revision;
};

class Servizi {
public:
    virtual ~Servizi();

    // A modal message box; returns the button pressed.
    virtual RispostaMessaggio Messaggio(const QString& testo, IconaMessaggio icona,
                                        PulsantiMessaggio pulsanti, const QString& titolo) = 0;
    virtual void Beep() = 0;
    // The hourglass pointer on or off.
    virtual void CursoreAttesa(bool attivo) = 0;
    // Seconds since midnight.
    virtual double Timer() = 0;
    virtual QDate Oggi() = 0;
    // Lets pending window events be processed.
    virtual void ElaboraEventi() = 0;
    // Opens a web address, a mail address or a document with the program the
    // desktop associates with it; false when nothing could open it.
    virtual bool ApriEsterno(const QString& indirizzo) = 0;
    // The file dialogs: a file to open, or a file to save into, among those
    // the filter shows ("Progetto Calvex (*.calvex)"), starting from a folder
    // or a file; an empty text when the user cancelled. The name to save into
    // ends with the filter's extension, added when the user left it out.
    virtual QString NomeFileApri(const QString& titolo, const QString& filtro,
                                 const QString& dove) = 0;
    virtual QString NomeFileSalva(const QString& titolo, const QString& filtro,
                                  const QString& dove) = 0;
    // The system print dialog for a document (titolo names it in the print
    // queue) laid out on pagina; when the user confirms, disegna paints the
    // pages onto the printer chosen and returns how many it painted, 0 when
    // the printer refused them.
    virtual EsitoStampa Stampa(const QString& titolo, const QPageLayout& pagina,
                               const std::function<int(QPagedPaintDevice&)>& disegna) = 0;
    virtual VersioneProgramma Versione() const;
};

// Qt's own texts in Italian (the standard buttons "Sì", "No", "Annulla", the
// context menus of the boxes), from the qtbase_it translation in the folder,
// Qt's translations folder when none is given. False, and the texts stay in
// English, when the file is missing.
bool InstallaTraduzioniQt(const QString& cartella = QString());

// The real services, on Qt.
class ServiziQt : public Servizi {
public:
    RispostaMessaggio Messaggio(const QString& testo, IconaMessaggio icona,
                                PulsantiMessaggio pulsanti, const QString& titolo) override;
    void Beep() override;
    void CursoreAttesa(bool attivo) override;
    double Timer() override;
    QDate Oggi() override;
    void ElaboraEventi() override;
    bool ApriEsterno(const QString& indirizzo) override;
    QString NomeFileApri(const QString& titolo, const QString& filtro,
                         const QString& dove) override;
    QString NomeFileSalva(const QString& titolo, const QString& filtro,
                          const QString& dove) override;
    EsitoStampa Stampa(const QString& titolo, const QPageLayout& pagina,
                       const std::function<int(QPagedPaintDevice&)>& disegna) override;
};

} // namespace calvex::app
