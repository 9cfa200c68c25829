/*
 * Computes a section's crack width through the library and turns it into an EsitoFessure: the
 * verdict, its line, its colour, and the strain and spacing texts. The fixed-text helpers supply
 * the texts shown before a computation or after clearing. A thrown exception is kept apart from a
 * reported failure through Imprevisto.
 */
#include "checks/EsitoFessure.h"

#include "shell/Numeri.h"

#include <exception>
#include <string>

namespace calvex::app {

QString TestoFessureNonEseguita() {
    return QStringLiteral("Verifica non eseguita");
}

QString TestoEpsilonZero() {
    return QStringLiteral("ε = 0,00");
}

QString TestoDeltaZero() {
    return QStringLiteral("Δ = 0,00");
}

QString TestoEpsilonPulito() {
    return QStringLiteral("ε  = 0");
}

QString TestoDeltaPulito() {
    return QStringLiteral("Δ  = 0");
}

bool FessureVerificate(float Wk, float WLim) {
    // With <=, a width exactly at the limit passes; any comparison with NaN is false, so a NaN
    // width fails.
    return Wk <= WLim;
}

EsitoFessure CalcolaFessure(clsSezBase& s, float WLim) {
    EsitoFessure e;
    e.WLim = WLim;
    bool Procedi = true;
    std::string msg;
    try {
        // The program has no separate serviceability moment: the crack width
        // is always that of the design moment My the section holds now, not
        // of the one of an earlier check.
        s.setMed_Fes(0.0F);
        s.CalcolaWkFessure(Procedi, msg);
    } catch (const std::exception& err) {
        e.Procedi = false;
        e.Imprevisto = true;
        e.Messaggio = QString::fromUtf8(err.what());
        return e;
    }
    // A reported failure returns before any result is read, so Wk, EPSsm and DELTAsm stay 0 and
    // the texts keep their defaults.
    if (!Procedi) {
        e.Procedi = false;
        e.Messaggio = QString::fromStdString(msg);
        return e;
    }
    e.Wk = s.Wk();
    e.EPSsm = s.EPSsm();
    e.DELTAsm = s.DELTAsm();
    e.Verifica = FessureVerificate(e.Wk, WLim);
    const QString wk = QStringLiteral("Wk =") + Formato(e.Wk, QStringLiteral("0.000"));
    e.Verdetto = e.Verifica ? wk + QStringLiteral(" mm. < W.lim.   - VERIFICA")
                            : wk + QStringLiteral(" mm. > W.lim.   - NON VERIFICA");
    e.Colore = e.Verifica ? Sfondo::Facciata : Sfondo::GialloChiaro;
    e.TestoEpsilon = QStringLiteral("ε = ") + Formato(e.EPSsm, QStringLiteral("0.000000"));
    e.TestoDelta = QStringLiteral("Δ = ") + Formato(e.DELTAsm, QStringLiteral("0.000"));
    return e;
}

} // namespace calvex::app
