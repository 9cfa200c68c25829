#pragma once

// Number texts inside library messages and the bar table.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace calvex::detail {

// Fixed format with the given decimals and a decimal comma, halves away from
// zero on the value as a double ("0.00" -> 70686,00).
std::string fisso(double v, int decimali);

// General form of a 4-byte float with a point as decimal separator, at most
// seven significant digits, and a leading space when it is not negative.
std::string generaleConSegno(float v);

// A whole number with a leading space when it is not negative.
std::string interoConSegno(long long v);
std::string interoConSegno(double interoGiaArrotondato);

// Ten significant digits, decimal comma, no trailing zeros ("19,63495408").
std::string dieciCifre(double v);

// Reads a text as a whole number: optional sign, digits, optional decimal part
// after "," or "."; a decimal value goes to the nearest whole number with
// halves to even. Empty text, other characters or a value outside the 16-bit
// range give no value.
std::optional<int16_t> leggiIntero(std::string_view testo);

} // namespace calvex::detail
