#pragma once

// A recording fake of the program's services: answers questions with preset
// buttons, never shows a window.

#include "shell/Servizi.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace calvex::app {

struct DialogoFileRegistrato {
    QString titolo;
    QString filtro;
    QString dove;
    bool salva;
};

struct StampaRegistrata {
    QString titolo;
    QPageLayout pagina;
    int pagine; // painted onto the printer; 0 when it refused or was never reached
};

struct MessaggioRegistrato {
    QString testo;
    IconaMessaggio icona;
    PulsantiMessaggio pulsanti;
    QString titolo;
};

class ServiziFinti : public Servizi {
public:
    RispostaMessaggio Messaggio(const QString& testo, IconaMessaggio icona,
                                PulsantiMessaggio pulsanti, const QString& titolo) override {
        messaggi.push_back({testo, icona, pulsanti, titolo});
        if (!risposte.empty()) {
            const auto r = risposte.front();
            risposte.pop_front();
            return r;
        }
        return pulsanti == PulsantiMessaggio::Ok ? RispostaMessaggio::Ok
                                                 : RispostaMessaggio::Annulla;
    }
    void Beep() override { ++beep; }
    void CursoreAttesa(bool attivo) override { cursore.push_back(attivo); }
    double Timer() override { return orologio; }
    QDate Oggi() override { return oggi; }
    void ElaboraEventi() override {
        ++eventi;
        if (allElaborazione)
            allElaborazione();
    }
    bool ApriEsterno(const QString& indirizzo) override {
        aperti << indirizzo;
        return apriRiesce;
    }
    QString NomeFileApri(const QString& titolo, const QString& filtro,
                         const QString& dove) override {
        return fileScelto({titolo, filtro, dove, false});
    }
    QString NomeFileSalva(const QString& titolo, const QString& filtro,
                          const QString& dove) override {
        return fileScelto({titolo, filtro, dove, true});
    }

    // The print dialog: the user confirms unless told to cancel; the printer
    // is a PDF writer in memory (its bytes kept in pdfStampato), or refuses.
    EsitoStampa Stampa(const QString& titolo, const QPageLayout& pagina,
                       const std::function<int(QPagedPaintDevice&)>& disegna) override {
        stampe.push_back({titolo, pagina, 0});
        if (annullaStampa)
            return EsitoStampa::Annullata;
        if (stampanteRifiuta)
            return EsitoStampa::Rifiutata;
        QBuffer buffer(&pdfStampato);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter stampante(&buffer);
        stampante.setPageLayout(pagina);
        stampe.back().pagine = disegna(stampante);
        return stampe.back().pagine > 0 ? EsitoStampa::Stampata : EsitoStampa::Rifiutata;
    }

    std::vector<MessaggioRegistrato> messaggi;
    std::deque<RispostaMessaggio> risposte;
    int beep = 0;
    int eventi = 0;
    // What the user does while a long task lets pending events run.
    std::function<void()> allElaborazione;
    std::vector<bool> cursore;
    double orologio = 36000.0;
    QDate oggi{2026, 3, 7};
    QStringList aperti;
    bool apriRiesce = true;
    // The files the user picks in the file dialogs, in turn; an empty name
    // or none left: the dialog is cancelled.
    std::deque<QString> fileScelti;
    std::vector<DialogoFileRegistrato> dialoghiFile;
    std::vector<StampaRegistrata> stampe;
    bool annullaStampa = false;
    bool stampanteRifiuta = false;
    QByteArray pdfStampato;

private:
    QString fileScelto(DialogoFileRegistrato dialogo) {
        dialoghiFile.push_back(std::move(dialogo));
        if (fileScelti.empty())
            return {};
        QString nome = fileScelti.front();
        fileScelti.pop_front();
        return nome;
    }
};

} // namespace calvex::app
