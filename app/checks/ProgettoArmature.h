#pragma once

// The reinforcement design run: code-minimum bars grown until the resisting
// moment covers the design moment in each bending plane, stirrups tightened
// or thickened until they carry the shear, bars raised to the minimum
// ductility ratio, then the code rules. It works on one section of the
// manager and shows itself only through a progress object (the editor's
// panel, a test's recorder), which also owns the clock, the processing of
// pending events and the user's request to stop.

#include "calvexlib.h"
#include "checks/EsitoNorma.h"

#include <QString>

#include <cstdint>

namespace calvex::app {

// How a piece of the log is drawn: Arial 8, or the Symbol font 8 of the bar
// strings, in which the letter f is the diameter sign.
enum class StileRegistro { Arial, Simbolo };

// A text of the Symbol font as the program shows it: f is φ.
QString TestoSimbolo(const QString& testo);

// The three stage lines of the progress panel, top to bottom.
enum class FaseProgetto { Flessione, Taglio, Normativa };

class AvanzamentoProgetto {
public:
    virtual ~AvanzamentoProgetto();

    // Seconds since midnight.
    virtual double Orologio() = 0;
    // Lets pending events run: the user may ask to stop meanwhile.
    virtual void ElaboraEventi() = 0;
    // The user asked the run to stop.
    virtual bool Sospeso() = 0;

    // The run begins: the log is emptied and stopping is offered.
    virtual void Inizio() = 0;
    // The first bars are set: the panel comes into view.
    virtual void MostraPannello() = 0;
    // Appends a text at the end of the log; a line ends with "\n".
    virtual void Registra(const QString& testo, StileRegistro stile) = 0;
    virtual void Fase(FaseProgetto fase, const QString& testo) = 0;
    // The bars of a layer and the stirrups, as the section now holds them.
    virtual void MostraFerri(PosizioneFerri strato, const QString& barre, float area) = 0;
    virtual void MostraStaffe(float diametro, float passo) = 0;
    // The code rules of the finished design.
    virtual void MostraRequisitiNorma(const EsitoNorma& esito) = 0;
    // A message box with the OK button only.
    virtual void Avviso(const QString& testo) = 0;
    // The run is over, however it ended; not called when it never began.
    virtual void Fine() = 0;
};

struct ImpostazioniProgetto {
    // Stirrup spacing (mm) below which the run no longer tightens them.
    float PassoMinimo = 50.0F;
    // Stirrup diameter (mm) at which the run gives up on shear.
    float DiametroMassimo = 30.0F;
};

enum class FineProgetto {
    Completato,      // every stage ran; the code rules decide Verifica
    Sospeso,         // the user stopped it
    Fallito,         // a library step failed: Messaggio, also the last log line
    TaglioEccessivo, // the thickest stirrups at the closest spacing do not carry the shear
};

struct EsitoProgetto {
    FineProgetto Fine = FineProgetto::Completato;
    bool Verifica = false; // completed, and the code rules pass
    QString Messaggio;
};

inline const char* const TestoTaglioEccessivo = "Taglio Eccessivo";

// Designs the reinforcement of section `numero` of the manager, which works
// on it as its current section. The section keeps whatever the run reached.
// Every failure ends the run: the library's message is the last log line.
EsitoProgetto ProgettaArmature(clsGenCalvex& g, int16_t numero, const ImpostazioniProgetto& imp,
                               AvanzamentoProgetto& av);

} // namespace calvex::app
