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
    return Wk <= WLim;
}

namespace {

// The crack width of a hogging section: the library's method takes the bottom
// layer as the tensioned one, so it runs on the section turned upside down
// (the layers swapped, the moment's magnitude) - a rectangle of the width the
// method uses, the web for a T section - and the results go back to the
// section. A hogging beam's top bars are the ones that crack.
void wkCapovolta(clsSezBase& s, bool& Procedi, std::string& msg) {
    clsSezRett c;
    const auto* tee = dynamic_cast<const clsSezT*>(&s);
    c.setBase(tee != nullptr ? tee->BaseInf() : s.Base());
    c.setAltezza(s.Altezza());
    c.setCopriferro_Sup(s.Copriferro_Inf());
    c.setCopriferro_Inf(s.Copriferro_Sup());
    c.setAs_inf(s.As_sup());
    c.setAs_sup(s.As_inf());
    c.setstringaAs_inf(s.stringaAs_sup());
    c.setstringaAs_sup(s.stringaAs_inf());
    c.setMed_y(-s.Med_y());
    c.setfctm(s.fctm());
    c.setEs(s.Es());
    c.setEc(s.Ec());
    c.setkt(s.kt());
    c.setk1(s.k1());
    c.setk2(s.k2());
    c.setk3(s.k3());
    c.setk4(s.k4());
    c.CalcolaWkFessure(Procedi, msg);
    s.setMed_Fes(s.Med_y());
    s.setEPSsm(c.EPSsm());
    s.setDELTAsm(c.DELTAsm());
    s.setWk(c.Wk());
}

} // namespace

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
        if (s.Med_y() < 0.0F)
            wkCapovolta(s, Procedi, msg);
        else
            s.CalcolaWkFessure(Procedi, msg);
    } catch (const std::exception& err) {
        e.Procedi = false;
        e.Imprevisto = true;
        e.Messaggio = QString::fromUtf8(err.what());
        return e;
    }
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
