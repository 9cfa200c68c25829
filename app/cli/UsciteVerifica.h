#pragma once

// What calvex-verifica writes: each output prepares the text of a verified
// section on the thread that verified it, then writes it on the main thread
// in input order, and closes with the count of the sections.

#include "cli/OpzioniVerifica.h"
#include "cli/VerificaSezione.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>
#include <vector>

namespace calvex::app {

struct Riepilogo {
    int Sezioni = 0;
    int Verificate = 0;
    int NonVerificate = 0;
};

// "N sezioni: V verificate, F non verificate" and a line feed.
QByteArray RigaRiepilogo(const Riepilogo& r);

class Uscita {
public:
    virtual ~Uscita();
    // On a worker thread: reads only v.
    virtual QByteArray Prepara(const VerificaSezione& v) const = 0;
    // On the main thread, the sections in input order.
    virtual void Scrivi(const VerificaSezione& v, const QByteArray& preparato) = 0;
    // After the last section.
    virtual void Chiudi(const Riepilogo& r) = 0;
    // Whether it wants the exact biaxial check of the sections.
    virtual bool Deviata() const { return false; }
    // After Chiudi: why the output could not be written, or nothing.
    virtual QString Errore() const { return {}; }
};

// The outputs the options ask for: standard output's, in its format, first.
// (A further output of an option is one more element.)
std::vector<std::unique_ptr<Uscita>> UsciteVerifica(const OpzioniVerifica& o, QIODevice& standard);

// The JSON record of a section, ending in a line feed.
QByteArray RecordJson(const VerificaSezione& v);

} // namespace calvex::app
