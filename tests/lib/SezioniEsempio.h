#pragma once

// Sections and materials shared by the library's tests and benchmarks.

#include "calvexlib.h"

namespace calvex::esempi {

// C25/30 and B450C, design values as the program derives them.
inline void materialeC25B450C(clsGenCalvex& g, float Rck = 30) {
    g.CreaMateriale_Sezione("C25/30", Rck, 24.9F, 1.5F, 0.85F, 32.9F, 2.56F, 1.79F, 3.33F,
                            31447.16F, 0.002F, 0.0035F, 14.11F, 1.19F, "B450C", 450, 1.15F, 210000,
                            391.3F, 391.3F / 210000, 0.01F);
}

// The reference section of the domain: 300 x 500, covers 40, 3f16 top and
// bottom (603.19 mm2), the ULS values of C25/30 and B450C.
inline void sezioneRiferimento(clsSezBase& s, float passo = 1.0F) {
    s.setBase(300);
    s.setAltezza(500);
    s.setCopriferro_Inf(40);
    s.setCopriferro_Sup(40);
    s.setAs_inf(603.19F);
    s.setAs_sup(603.19F);
    s.setfcd(14.11F);
    s.setfyd(391.30F);
    s.setEs(210000.0F);
    s.seteps_yd(391.30F / 210000.0F);
    s.seteps_ud(0.01F);
    s.seteps_cu(0.0035F);
    s.setDeltaN(passo);
    s.setDeltaX(passo);
}

// The code of the library error a call ends with, or 0 when it ends well.
template <typename F> CodiceErrore codiceDi(F&& chiamata) {
    try {
        chiamata();
    } catch (const ErroreCalcolo& e) {
        return e.Codice();
    }
    return CodiceErrore{};
}

} // namespace calvex::esempi

namespace calvex::esempi {

// A column B x H, covers c to the bar axes, the bars of the four sides as bar
// strings with each layer's area read from its string, and the ULS values of
// C25/30 and B450C (eps_c2 0.002, eps_cu 0.0035, eps_ud 0.01).
inline void colonna(clsGenCalvex& g, clsSezBase& s, float B, float H, float c, const char* sup,
                    const char* inf, const char* sinistra, const char* destra) {
    s.setBase(B);
    s.setAltezza(H);
    s.setCopriferro_Inf(c);
    s.setCopriferro_Sup(c);
    s.setstringaAs_sup(sup);
    s.setstringaAs_inf(inf);
    s.setstringaAs_supY(sinistra);
    s.setstringaAs_infY(destra);
    s.setAs_sup(g.EstraiAs(sup));
    s.setAs_inf(g.EstraiAs(inf));
    s.setAs_supY(g.EstraiAs(sinistra));
    s.setAs_infY(g.EstraiAs(destra));
    s.setfcd(14.11F);
    s.setfyd(391.30F);
    s.setEs(210000.0F);
    s.seteps_yd(391.30F / 210000.0F);
    s.seteps_ud(0.01F);
    s.seteps_c2(0.002F);
    s.seteps_cu(0.0035F);
    s.setDeltaN(1.0F);
    s.setDeltaX(1.0F);
}

} // namespace calvex::esempi
