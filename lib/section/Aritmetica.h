#pragma once

// Checked arithmetic. C++ floating point does not trap, so every place where a
// calculation must fail (division by zero, a value beyond the 4-byte range,
// roots and fractional powers of negative numbers, 16-bit overflow) goes
// through these helpers, which throw ErroreCalcolo.

#include "section/ErroreCalcolo.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace calvex::detail {

[[noreturn]] inline void fallisci(CodiceErrore codice) {
    throw ErroreCalcolo(codice);
}

// A finite double, or the failure an unchecked expression would have met.
inline double finito(double v) {
    if (std::isnan(v))
        fallisci(CodiceErrore::ValoreNonValido);
    if (std::isinf(v))
        fallisci(CodiceErrore::Overflow);
    return v;
}

// Rounds to a 4-byte float; a value beyond its range is an overflow.
inline float R4(double v) {
    finito(v);
    const float r = static_cast<float>(v);
    if (std::isinf(r))
        fallisci(CodiceErrore::Overflow);
    return r;
}

inline double dividi(double a, double b) {
    if (b == 0.0)
        fallisci(a == 0.0 ? CodiceErrore::Overflow : CodiceErrore::DivisionePerZero);
    return finito(a / b);
}

inline double radice(double v) {
    if (v < 0.0)
        fallisci(CodiceErrore::ArgomentoNonValido);
    return finito(std::sqrt(v));
}

inline double potenza(double base, double esponente) {
    if (base < 0.0 && esponente != std::floor(esponente))
        fallisci(CodiceErrore::ArgomentoNonValido);
    if (base == 0.0 && esponente < 0.0)
        fallisci(CodiceErrore::DivisionePerZero);
    return finito(std::pow(base, esponente));
}

// A whole value into a 16-bit integer, failing outside its range.
inline int16_t I2(double interoGiaArrotondato) {
    finito(interoGiaArrotondato);
    if (interoGiaArrotondato < std::numeric_limits<int16_t>::min() ||
        interoGiaArrotondato > std::numeric_limits<int16_t>::max())
        fallisci(CodiceErrore::Overflow);
    return static_cast<int16_t>(interoGiaArrotondato);
}

// Nearest whole number, halves to even (the conversion of a number to I2).
inline double arrotondaPari(double v) {
    return std::nearbyint(v);
}

// Nearest whole number, halves away from zero.
inline double arrotondaLontanoDaZero(double v) {
    return std::round(v);
}

} // namespace calvex::detail
