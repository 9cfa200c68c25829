#pragma once

// Where the bars of a layer sit: the bar string gives their number and
// diameters, the layer's area their total area.

#include "uls/SezioneDeviata.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace calvex::detail {

// Diameters of the bars named by a bar string, read group by group with the
// bar-string readers; empty when the string names no bars or cannot be read.
std::vector<int16_t> diametriStringa(std::string_view stringa);

// The bars of a layer of area As along the segment da-a: spread evenly from
// end to end (one bar in the middle) when agliEstremi, else strictly between
// the ends. Equal bars go in pairs symmetric about the middle of the layer,
// the larger pairs outside, the unpaired bars in the middle. Each bar takes the
// share d^2 / sum d^2 of As; a layer whose string names no bars is one bar of
// area As in the middle.
void disponiFila(double As, std::string_view stringa, VerticeSezione da, VerticeSezione a,
                 bool agliEstremi, std::vector<BarraSezione>& barre);

} // namespace calvex::detail
