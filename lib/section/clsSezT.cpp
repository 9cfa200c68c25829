/*
 * Gives the base class what a T supplies: fibre widths from each edge, gross area and outline, the
 * side carrying each bar layer and the shear geometry; the outline throws unless the flange
 * thickness is in (0, Altezza].
 */
#include "section/clsSezT.h"

#include "section/Aritmetica.h"

namespace calvex {

clsSezT::clsSezT() = default;
clsSezT::~clsSezT() = default;

float clsSezT::bX(int16_t Bordo, float X) const {
    switch (Bordo) {
    case static_cast<int16_t>(TipoBordo::Superiore):
        // With Base 800, BaseInf 300 and SpessoreT 150, X = 150 gives 800 and X = 151 gives 300.
        return X <= SpessoreT() ? Base() : BaseInf();
    case static_cast<int16_t>(TipoBordo::Inferiore):
        return X <= Altezza() - SpessoreT() ? BaseInf() : Base();
    case static_cast<int16_t>(TipoBordo::Sinistro):
    case static_cast<int16_t>(TipoBordo::Destro): {
        // The web's band, each limit rounded to a 4-byte float.
        const float da = (Base() - BaseInf()) / 2.0F;
        const float a = (Base() + BaseInf()) / 2.0F;
        // With Base 800 and BaseInf 300 the web band is 250 to 550; inside it the fibre spans
        // Altezza, outside only the flange.
        return (da <= X && X <= a) ? Altezza() : SpessoreT();
    }
    default:
        return 0.0F;
    }
}

float clsSezT::larghezzaAnima() const {
    return BaseInf();
}

float clsSezT::AreaLordaT(float Base, float BaseInf, float Altezza, float SpessoreT) {
    return detail::R4(static_cast<double>(SpessoreT) * Base +
                      (static_cast<double>(Altezza) - SpessoreT) * BaseInf);
}

float clsSezT::AreaLorda() const {
    return AreaLordaT(Base(), BaseInf(), Altezza(), SpessoreT());
}

float clsSezT::latoDellaFila(int16_t PosFer) const {
    if (PosFer == 1)
        return BaseInf();
    if (PosFer == 2)
        return Base();
    return Altezza();
}

clsSezBase::GeometriaTaglio clsSezT::geometriaTaglio(bool verticale) const {
    // The shear area is the web over the full height, not the gross area.
    const double Ac = static_cast<double>(Altezza()) * BaseInf();
    if (verticale)
        return {BaseInf(), H_Utile(), H_Utile(), BaseInf(), H_Utile(), Ac};
    const double d = static_cast<double>(Base()) - Copriferro_Inf();
    const double dBielle = static_cast<double>(BaseInf()) - Copriferro_Inf();
    // Horizontal shear takes the flange thickness as concrete width with depth Base minus cover,
    // and the struts Altezza wide with depth BaseInf minus cover.
    return {SpessoreT(), d, d, Altezza(), dBielle, Ac};
}

std::vector<clsSezBase::VerticeContorno> clsSezT::contornoLordo() const {
    const double B = Base(), H = Altezza(), t = SpessoreT();
    // The negated test also rejects NaN.
    if (!(t > 0.0 && t <= H))
        throw ErroreCalcolo(CodiceErrore::ValoreNonValido,
                            "Spessore dell'ala non compreso tra 0 e l'altezza della sezione");
    // Flange across the top, web centred under it.
    const double sinistra = (B - BaseInf()) / 2.0, destra = (B + BaseInf()) / 2.0;
    return {{0.0, 0.0},  {B, 0.0},      {B, t},        {destra, t},
            {destra, H}, {sinistra, H}, {sinistra, t}, {0.0, t}};
}

} // namespace calvex
