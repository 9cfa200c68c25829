/*
 * Gives the base class what a rectangle supplies: web width, gross area, outline, the side
 * carrying each bar layer and the shear geometry.
 */
#include "section/clsSezRett.h"

#include "section/Aritmetica.h"

namespace calvex {

clsSezRett::clsSezRett() = default;
clsSezRett::~clsSezRett() = default;

float clsSezRett::larghezzaAnima() const {
    return Base();
}

float clsSezRett::AreaLordaRett(float Base, float Altezza) {
    return detail::R4(static_cast<double>(Base) * Altezza);
}

float clsSezRett::AreaLorda() const {
    return AreaLordaRett(Base(), Altezza());
}

float clsSezRett::latoDellaFila(int16_t PosFer) const {
    // Layers 1 and 2 lie along Base; the side layers lie along Altezza.
    return (PosFer == 1 || PosFer == 2) ? Base() : Altezza();
}

clsSezBase::GeometriaTaglio clsSezRett::geometriaTaglio(bool verticale) const {
    const double Ac = static_cast<double>(Altezza()) * Base();
    if (verticale)
        return {Base(), H_Utile(), H_Utile(), Base(), H_Utile(), Ac};
    // Horizontal shear swaps width and depth: Base 300, cover 40 give d = 260 across Altezza.
    const double d = static_cast<double>(Base()) - Copriferro_Inf();
    return {Altezza(), d, d, Altezza(), d, Ac};
}

std::vector<clsSezBase::VerticeContorno> clsSezRett::contornoLordo() const {
    const double B = Base(), H = Altezza();
    return {{0.0, 0.0}, {B, 0.0}, {B, H}, {0.0, H}};
}

} // namespace calvex
