// Shear at the ultimate limit state (NTC 2018 4.1.2.3.5): members without
// shear reinforcement, stirrups, and concrete struts. 4-byte arithmetic.

#include "section/Aritmetica.h"
#include "section/PiGreco.h"
#include "section/clsSezBase.h"

#include <cmath>

namespace calvex {

using detail::dividi;
using detail::R4;

namespace {

struct Angoli {
    float cotAlfa, cotTeta, senAlfa;
};

// A sine this small comes from an angle of 0 or 180 degrees (in 4-byte
// arithmetic sin(pi) is -8.7e-8, not 0): it counts as 0, so that such an angle
// fails instead of giving a resistance of millions of kN.
constexpr float senoNullo = 1e-6F;

float cotangente(float angolo, float seno) {
    return R4(dividi(std::cos(angolo), std::fabs(seno) < senoNullo ? 0.0F : seno));
}

// Stirrup and strut angles with the library's 4-byte pi: cot 90 degrees is a
// tiny negative number, not 0. A sine of 0 fails as a division by zero, and so
// does every angle while pi is still 0 (no manager created yet).
Angoli angoli(float alfaGradi, float tetaGradi) {
    const float pi = detail::piGreco();
    const float alfa = R4(static_cast<double>(alfaGradi) * pi / 180.0);
    const float teta = R4(static_cast<double>(tetaGradi) * pi / 180.0);
    const float senA = std::sin(alfa);
    return {cotangente(alfa, senA), cotangente(teta, std::sin(teta)), senA};
}

} // namespace

float clsSezBase::Ved(const std::string& Dir) const {
    if (Dir == "Y")
        return Taglio_y();
    if (Dir == "Z")
        return Taglio_z();
    return 0.0F;
}

float clsSezBase::Vrd_cls(const std::string& Direz) const {
    const GeometriaTaglio g = geometriaTaglio(Direz == "Z");
    const float bw = R4(g.bwCls);
    const float d = R4(g.dCls);
    if (bw <= 0.0F || d <= 0.0F)
        return 0.0F;
    const float Asl = Direz == "Z" ? R4(static_cast<double>(As_sup()) + As_inf())
                                   : R4(static_cast<double>(As_supY()) + As_infY());
    const float Ac = R4(static_cast<double>(bw) * d);
    float k = R4(1.0 + detail::radice(dividi(200.0, d)));
    if (k > 2.0F)
        k = 2.0F;
    const float vmin = R4(0.035 * detail::potenza(k, 1.5) * detail::radice(fck()));
    const float rho = R4(dividi(Asl, Ac));
    float sigmaCp = R4(dividi(1000.0 * Ned_x(), Ac));
    const float limite = R4(0.2 * fcd());
    if (sigmaCp > limite)
        sigmaCp = limite;
    const float v1 =
        R4(dividi(0.18 * k * detail::potenza(100.0 * rho * fck(), 1.0 / 3.0), gammaC()) +
           0.15 * sigmaCp);
    const float V1tot = R4(static_cast<double>(v1) * bw * d);
    const float V2tot = R4((static_cast<double>(vmin) + 0.15 * sigmaCp) * bw * d);
    return R4((V1tot > V2tot ? V1tot : V2tot) / 1000.0);
}

float clsSezBase::Vrsd(const std::string& Direz) const {
    if (Base() <= 0.0F || Altezza() <= 0.0F)
        return 0.0F;
    const Angoli a = angoli(AlfaStaffe(), tetaBielle());
    if (passoStaffe() == 0.0F)
        return 1000.0F;
    const float d = R4(geometriaTaglio(Direz == "Z").dStaffe);
    return R4(0.9 * d * Astaffa() / passoStaffe() * fyd() *
              (static_cast<double>(a.cotAlfa) + a.cotTeta) * a.senAlfa / 1000.0);
}

float clsSezBase::Vrcd(const std::string& Direz) const {
    if (Base() <= 0.0F || Altezza() <= 0.0F)
        return 0.0F;
    const Angoli a = angoli(AlfaStaffe(), tetaBielle());
    const GeometriaTaglio g = geometriaTaglio(Direz == "Z");
    const float bw = R4(g.bwBielle);
    const float d = R4(g.dBielle);
    const float sigmaCp = R4(dividi(1000.0 * Ned_x(), R4(g.AcBielle)));
    const float f = fcd();
    float alfaC = 0.0F;
    if (Ned_x() == 0.0F || sigmaCp < 0.0F)
        alfaC = 1.0F;
    else if (sigmaCp < R4(0.25 * f))
        alfaC = R4(1.0 + dividi(sigmaCp, f));
    else if (sigmaCp < R4(0.5 * f))
        alfaC = 1.25F;
    else if (sigmaCp < f)
        alfaC = R4(2.5 * (1.0 - dividi(sigmaCp, f)));
    else
        alfaC = 0.0F; // mean compression beyond fcd: the struts are crushed
    const double cotT = a.cotTeta;
    return R4(0.9 * d * bw * alfaC * 0.5 * f * (cotT + a.cotAlfa) / (1.0 + cotT * cotT) / 1000.0);
}

} // namespace calvex
