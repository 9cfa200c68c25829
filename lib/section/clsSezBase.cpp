/*
 * Setters of the section base that keep derived fields in step: the capped largest bar diameter,
 * the effective depth and the whole-number stirrup diameter.
 */
#include "section/clsSezBase.h"

#include "section/Aritmetica.h"

#include <cmath>

namespace calvex {

clsSezBase::clsSezBase() = default;
clsSezBase::~clsSezBase() = default;

void clsSezBase::setdFerriMassimo(int16_t v) {
    m_dFerriMassimo = v > 30 ? int16_t{30} : v;
}

void clsSezBase::setAltezza(float v) {
    m_Altezza = v;
    // Height 500 then cover 40, or the reverse order, both leave H_Utile at 460.
    if (m_Copriferro_Inf != 0.0F)
        setH_Utile(v - m_Copriferro_Inf);
}

void clsSezBase::setCopriferro_Inf(float v) {
    m_Copriferro_Inf = v;
    if (m_Altezza != 0.0F)
        setH_Utile(m_Altezza - v);
}

void clsSezBase::setfStaffe(float v) {
    if (!std::isfinite(v))
        detail::fallisci(CodiceErrore::Overflow);
    m_fStaffe = detail::I2(detail::arrotondaPari(static_cast<double>(v)));
}

} // namespace calvex
