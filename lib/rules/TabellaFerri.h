#pragma once

// The bar table: every set of 1 ... 100 bars of the 14 standard diameters,
// sorted by area. The design routines take the first row that satisfies
// their conditions, so the order is part of the results.

#include <cstdint>
#include <string>
#include <vector>

namespace calvex::detail {

struct RigaFerri {
    int16_t n;         // number of bars
    int16_t d;         // diameter, mm
    std::string lstAs; // area, ten significant digits with a decimal comma
    double area;       // the row's area: lstAs to the nearest whole mm2
};

// Built once, on first use; the first uses may come from several threads at
// once (a function-local static: the language makes its construction safe).
// Read-only afterwards.
const std::vector<RigaFerri>& tabellaFerri();

} // namespace calvex::detail
