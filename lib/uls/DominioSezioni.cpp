// The two shapes' entries to the domain computation: each chooses the depth,
// the layers and covers for the direction and the sign of the moment, and
// gives the engine its strip width and moment axis.

#include "section/Aritmetica.h"
#include "section/clsSezRett.h"
#include "section/clsSezT.h"
#include "uls/ErroreDominio.h"

namespace calvex {

namespace {

struct Strati {
    float As, c, Asp, cp;
};

// Tensioned and compressed layers: a negative moment swaps them.
Strati strati(const clsSezBase& s, bool direzioneY, bool positivo) {
    const float teso = direzioneY ? s.As_inf() : s.As_infY();
    const float compresso = direzioneY ? s.As_sup() : s.As_supY();
    if (positivo)
        return {teso, s.Copriferro_Inf(), compresso, s.Copriferro_Sup()};
    return {compresso, s.Copriferro_Sup(), teso, s.Copriferro_Inf()};
}

bool momentoPositivo(const clsSezBase& s, bool direzioneY) {
    return direzioneY ? s.Med_y() >= 0.0F : s.Med_z() >= 0.0F;
}

} // namespace

void clsSezRett::CalcolaNMDominioSezRett(const std::string& Direz, bool& Procedi,
                                         std::string& msg) {
    const bool direzioneY = Direz == "Y";
    const float H = direzioneY ? Altezza() : Base();
    const float B = direzioneY ? Base() : Altezza();
    const Strati st = strati(*this, direzioneY, momentoPositivo(*this, direzioneY));
    azzeraDominio(direzioneY);
    const float h = H / 2.0F;
    calcolaDominio(direzioneY, {H, st.As, st.c, st.Asp, st.cp, h, h, [B](float) { return B; }},
                   Procedi, msg);
}

void clsSezT::CalcolaNMDominioSezT(const std::string& Direz, bool& Procedi, std::string& msg) {
    Procedi = true;
    const bool direzioneY = Direz == "Y";
    // Reset first, so that a failed set-up leaves no points or results of an
    // earlier computation behind.
    azzeraDominio(direzioneY);
    ImpostazioneDominio imp;
    int16_t bordo = 0;
    try {
        using detail::R4;
        const float Af = R4(static_cast<double>(Base()) * SpessoreT());
        const float Aw = R4((static_cast<double>(Altezza()) - SpessoreT()) * BaseInf());
        const bool positivo = momentoPositivo(*this, direzioneY);
        const Strati st = strati(*this, direzioneY, positivo);
        float H = 0.0F, yf = 0.0F, yw = 0.0F;
        if (direzioneY) {
            H = Altezza();
            bordo = static_cast<int16_t>(positivo ? TipoBordo::Superiore : TipoBordo::Inferiore);
            yf = positivo ? SpessoreT() / 2.0F : Altezza() - SpessoreT() / 2.0F;
            yw = positivo ? SpessoreT() + (Altezza() - SpessoreT()) / 2.0F
                          : (Altezza() - SpessoreT()) / 2.0F;
        } else {
            H = Base();
            bordo = static_cast<int16_t>(positivo ? TipoBordo::Sinistro : TipoBordo::Destro);
            yf = Base() / 2.0F;
            yw = Base() / 2.0F;
        }
        const float yG =
            R4(detail::dividi(static_cast<double>(yw) * Aw + static_cast<double>(yf) * Af,
                              static_cast<double>(Aw) + Af));
        imp = {H, st.As, st.c, st.Asp, st.cp, yG, R4(static_cast<double>(H) - yG), {}};
    } catch (const ErroreCalcolo& e) {
        Procedi = false;
        msg = std::string(detail::prefissoErroreDominio) + "\n" + e.what();
        return;
    }
    imp.larghezza = [this, bordo](float y) { return bX(bordo, y); };
    calcolaDominio(direzioneY, imp, Procedi, msg);
}

} // namespace calvex
