// Code rules for longitudinal bars and stirrups (NTC 2018 4.1.6, 7.4.6).

#include "rules/StringheFerri.h"
#include "rules/TipoElemento.h"
#include "section/Aritmetica.h"
#include "section/PiGreco.h"
#include "section/clsSezBase.h"

#include <cmath>

namespace calvex {

using detail::dividi;
using detail::ePilastro;
using detail::R4;

// The minimum steel ratio is 1.4/fyk: fyk = 450 gives about 0.00311. A zero fyk fails with
// DivisionePerZero.
float clsSezBase::percMinAs() const {
    return R4(dividi(1.4, fyk()));
}

// A positive Med_y puts the bottom bars in tension. A zero or negative moment counts the top bars
// as tensioned instead.
float clsSezBase::AsTesa() const {
    return Med_y() > 0.0F ? As_inf() : As_sup();
}

float clsSezBase::AsCompressa() const {
    return Med_y() > 0.0F ? As_sup() : As_inf();
}

// Written as !(a > 0 && b > 0), so that a NaN base or height also returns 0 rather than dividing.
float clsSezBase::percA1s() const {
    if (!(Base() > 0.0F && Altezza() > 0.0F))
        return 0.0F;
    return R4(dividi(AsCompressa(), AreaLorda()));
}

float clsSezBase::percAs() const {
    if (!(Base() > 0.0F && Altezza() > 0.0F))
        return 0.0F;
    return R4(dividi(AsTesa(), AreaLorda()));
}

// The maximum ratio is the compressed-steel ratio plus 3.5/fyk.
float clsSezBase::percMaxAs() const {
    return R4(static_cast<double>(percA1s()) + dividi(3.5, fyk()));
}

// Takes the larger of two limits. For a beam with bw 300, d 450, fctm 2.56 and fyk 450, the first
// limit is 199.68 and the second is 175.5, so the result is 199.68.
float clsSezBase::AsMin() const {
    const double bw = larghezzaAnima();
    float primo = 0.0F;
    float secondo = 0.0F;
    if (ePilastro(*this)) {
        // For a column, the first limit is 10% of the axial force in N divided by fyd.
        const double N = static_cast<double>(Ned_x()) * 1000.0; // kN -> N
        primo = R4(dividi(0.10 * N, fyd()));
        secondo = R4(0.003 * bw * Altezza());
    } else {
        primo = R4(dividi(0.26 * fctm() * bw * H_Utile(), fyk()));
        secondo = R4(0.0013 * bw * H_Utile());
    }
    return secondo > primo ? secondo : primo;
}

float clsSezBase::AsMax() const {
    return R4(0.04 * AreaLorda());
}

float clsSezBase::AstaffeMin() const {
    return ePilastro(*this) ? 0.0F : R4(1.5 * larghezzaAnima());
}

float clsSezBase::fStaffeMinNorm() const {
    return 6.0F;
}

float clsSezBase::passoStaffeMinNorm() const {
    // For a column, the starting value is a quarter of the largest bottom diameter, which is 0
    // when the bar string is unreadable. The result is never below the stirrup diameter.
    const float inizio = ePilastro(*this) ? R4(detail::FmaxStringa(stringaAs_inf()) / 4.0) : 10.0F;
    return inizio < fStaffe() ? fStaffe() : inizio;
}

float clsSezBase::passoStaffeMaxNorm() const {
    if (ePilastro(*this)) {
        // For a column, a 14 mm smallest bar gives 168. For a beam, d = 450 gives 360, which is
        // capped at 333.
        const double passo = 12.0 * detail::FminStringa(stringaAs_inf());
        return passo >= 250.0 ? 250.0F : static_cast<float>(passo);
    }
    const float passo = R4(0.8 * H_Utile());
    return passo >= 333.0F ? 333.0F : passo;
}

float clsSezBase::Astaffa() const {
    const double f = fStaffe();
    // An 8 mm stirrup with 2 legs gives about 100.53 mm2.
    return R4(static_cast<double>(detail::piGreco()) * f * f / 4.0 * nBracciaStaffe());
}

// Not const: a zero spacing is replaced by 333 and stored before dividing. The result is mm2 per
// metre, e.g. 100.53*1000/250 is about 402.1.
float clsSezBase::Astaffe_ml() {
    if (passoStaffe() == 0.0F)
        setpassoStaffe(333.0F);
    return R4(dividi(static_cast<double>(Astaffa()) * 1000.0, passoStaffe()));
}

int16_t clsSezBase::NFerriMassimo(int16_t PosFer, int16_t dFer) const {
    // A diameter of 0 makes the division below fail. For side 300, cover 40 and d 16:
    // floor(220/32) = 6, minus ferriInMenoPerFila.
    const int16_t dueDiametri = detail::I2(2.0 * dFer); // formed in 16-bit arithmetic
    const double utile = static_cast<double>(latoDellaFila(PosFer)) - 2.0 * Copriferro_Inf();
    const double q = dividi(utile, dueDiametri);
    return detail::I2(std::floor(q) - ferriInMenoPerFila());
}

} // namespace calvex
