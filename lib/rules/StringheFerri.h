#pragma once

// Readers of bar strings such as "3f14" or "2f16+1f12".

#include <cstdint>
#include <string>
#include <string_view>

namespace calvex::detail {

// True when every group reads as a positive whole count and diameter; a text
// with no group at all (empty, "0") reads as no bars and is valid.
bool stringaFerriValida(std::string_view strAs);

// Largest and smallest diameter named; 0 if none or on a reading error.
int16_t FmaxStringa(std::string_view strAs);
int16_t FminStringa(std::string_view strAs);
// Total area, each bar's area to the nearest whole mm2; 0 if none or on error.
double AsStringa(std::string_view strAs);

// Area of one bar of diameter d to the nearest whole mm2 (library pi).
double areaBarraIntera(int16_t d);

// The bar string n & "f" & d.
std::string stringaFerri(long long n, long long d);

} // namespace calvex::detail
