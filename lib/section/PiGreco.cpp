#include "section/PiGreco.h"

#include <cmath>

namespace calvex::detail {

namespace {
float pi_libreria = 0.0F;
}

float piGreco() {
    return pi_libreria;
}

void impostaPiGreco() {
    pi_libreria = static_cast<float>(4.0 * std::atan(1.0));
}

} // namespace calvex::detail
