// Crack width at the serviceability limit state (Circolare 2019,
// C4.1.2.2.4.5): cracked elastic section with n = 15, the bars the moment
// stretches in tension: the bottom ones under a sagging moment, the top ones
// under a hogging moment (the section read upside down: layers and covers
// swapped, the moment's magnitude). The T section counts as a rectangle of
// the web width.

#include "rules/StringheFerri.h"
#include "section/Aritmetica.h"
#include "section/clsSezBase.h"

#include <cmath>

namespace calvex {

using detail::dividi;
using detail::R4;
using detail::radice;

void clsSezBase::CalcolaWkFessure(bool& Procedi, std::string& msg_err) {
    // Every statement is guarded on its own: a failing one is skipped, its
    // value stays as it was, and the computation goes on.
    std::string ultimoErrore;
    const auto passo = [&](auto&& istruzione) {
        try {
            istruzione();
        } catch (const ErroreCalcolo& e) {
            ultimoErrore = e.what();
        }
    };

    double M = 0.0;
    passo([&] {
        if (Med_Fes() == 0.0F)
            setMed_Fes(Med_y());
        M = detail::finito(static_cast<double>(Med_Fes()) * 1e6);
        if (M == 0.0)
            M = 1e-10;
    });
    const bool capovolta = M < 0.0;
    if (capovolta)
        M = -M;

    constexpr double n = 15.0;
    const double b = larghezzaAnima();
    const double H = Altezza();
    const double c = capovolta ? Copriferro_Sup() : Copriferro_Inf();
    const double As = capovolta ? As_sup() : As_inf();
    const double Asp = capovolta ? As_inf() : As_sup();
    const double d = H - c;
    const double phi = detail::FmaxStringa(capovolta ? stringaAs_sup() : stringaAs_inf());

    float a = 0, r = 0, x = 0, I = 0, sigmaC = 0, sigmaS = 0, hcEff = 0, AcEff = 0, rhoEff = 0;
    passo([&] { a = R4(dividi(n * (As + Asp), b)); });
    passo([&] { r = R4(dividi(2.0 * b * (d * As + c * Asp), n * (As + Asp) * (As + Asp))); });
    passo([&] { x = R4(a * (radice(1.0 + r) - 1.0)); });
    passo([&] {
        const double xx = x;
        I = R4(b * xx * xx * xx / 3.0 + n * Asp * (xx - c) * (xx - c) +
               n * As * (d - xx) * (d - xx));
    });
    passo([&] { sigmaC = R4(dividi(M * x, I)); });
    passo([&] { sigmaS = R4(dividi(n * sigmaC * (d - x), x)); });
    // The section's effective depth is that of its bottom bars; upside down
    // the depth of the top bars serves here alone.
    if (!capovolta)
        passo([&] { setH_Utile(R4(H - c)); });
    passo([&] {
        hcEff = R4((H - x) / 3.0);
        const double dTeso = capovolta ? static_cast<double>(R4(H - c)) : H_Utile();
        const float daCopriferro = R4(2.5 * (H - dTeso));
        if (daCopriferro < hcEff)
            hcEff = daCopriferro;
        const float meta = R4(H / 2.0);
        if (meta < hcEff)
            hcEff = meta;
    });
    passo([&] { AcEff = R4(b * hcEff); });
    passo([&] { rhoEff = R4(dividi(As, AcEff)); });
    passo([&] {
        setDELTAsm(R4((static_cast<double>(k3()) * c +
                       dividi(static_cast<double>(k1()) * k2() * k4() * phi, rhoEff)) /
                      1.7));
    });
    passo([&] {
        const double rho = rhoEff;
        setEPSsm(R4(
            dividi(sigmaS - kt() * dividi(fctm(), rho) * (1.0 + rho * dividi(Es(), Ec())), Es())));
    });
    passo([&] {
        const float minimo = R4(dividi(0.6 * sigmaS, Es()));
        if (minimo > EPSsm())
            setEPSsm(minimo);
    });
    passo([&] { setWk(R4(static_cast<double>(EPSsm()) * 1.7 * DELTAsm())); });

    Procedi = ultimoErrore.empty();
    if (!Procedi)
        msg_err = ultimoErrore;
}

} // namespace calvex
