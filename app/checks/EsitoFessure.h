#pragma once

// Crack width at the serviceability limit state against the limit width.

#include "calvexlib.h"
#include "checks/Esiti.h"

#include <QString>

namespace calvex::app {

// The texts of the result lines before a crack width is computed.
QString TestoFessureNonEseguita(); // "Verifica non eseguita"
QString TestoEpsilonZero();        // "ε = 0,00"
QString TestoDeltaZero();          // "Δ = 0,00"
// The texts of the two lines when the results are cleared (and in a new window).
QString TestoEpsilonPulito(); // "ε  = 0"
QString TestoDeltaPulito();   // "Δ  = 0"

// The crack-width rule: a width equal to the limit passes; a width that is
// not a number does not.
bool FessureVerificate(float Wk, float WLim);

struct EsitoFessure {
    // False when the computation failed: the library reported it (Messaggio,
    // shown in the error box with its title) or threw (Imprevisto: the
    // description alone, in a plain box). The texts then keep their zero
    // values and Verifica is false.
    bool Procedi = true;
    bool Imprevisto = false;
    QString Messaggio;

    float Wk = 0.0F;                              // crack width, mm
    float WLim = 0.0F;                            // the limit width, mm
    float EPSsm = 0.0F;                           // mean strain difference
    float DELTAsm = 0.0F;                         // mean crack spacing, mm
    bool Verifica = false;                        // Wk <= W.lim
    QString Verdetto = TestoFessureNonEseguita(); // "Wk =" Wk " mm. < W.lim.   - VERIFICA" ...
    QString TestoEpsilon = TestoEpsilonZero();    // "ε = " EPSsm "0.000000"
    QString TestoDelta = TestoDeltaZero();        // "Δ = " DELTAsm "0.000"
    Sfondo Colore = Sfondo::Facciata;             // light yellow when it fails
};

// The check: the library's crack width of the section against WLim, for the
// design moment My the section holds (Med_Fes is set from it at each check),
// with the top bars in tension under a hogging moment.
EsitoFessure CalcolaFessure(clsSezBase& s, float WLim);

} // namespace calvex::app
