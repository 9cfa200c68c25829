#pragma once

// Sections for the checks' tests: made by the manager as the program makes
// them, with the example materials, bars and the manager's stirrups.

#include "calvexlib.h"
#include "editor/RegoleMateriali.h"

#include <memory>

namespace calvex::app {

struct SezioniProva {
    clsGenCalvex g;

    // 300 x 500, covers 40, 3f16 below and 2f14 above, 2f14 on each side.
    std::shared_ptr<clsSezRett> rettangolo(float Ned = 0, float My = 150, float Mz = 0,
                                           float Tz = 100) {
        g.CreaSezRett("Trave", "Prova", 300, 500, 40, 40, My, Mz, Ned, 0, Tz, 2, 14, 14);
        materiale();
        auto s = g.SezRet(numero());
        barre(*s);
        return s;
    }

    // Flange 800 x 150 on a web 300 wide, 500 deep; the same bars.
    std::shared_ptr<clsSezT> sezioneT(float Ned = 0, float My = 150, float Mz = 0, float Tz = 100) {
        g.CreaSezT("Trave", "Prova T", 800, 300, 500, 150, 40, 40, My, Mz, Ned, 0, Tz, 2, 14, 14);
        materiale();
        auto s = g.SezT(numero());
        barre(*s);
        return s;
    }

    // A column B x H with covers c and the bars of the bottom, top, right
    // and left layers (bar strings, areas from the manager).
    std::shared_ptr<clsSezRett> colonna(float B, float H, float c, const char* inf, const char* sup,
                                        const char* infY, const char* supY, float Ned, float My,
                                        float Mz) {
        g.CreaSezRett("Pilastro", "Colonna", B, H, c, c, My, Mz, Ned, 0, 0, 2, 14, 14);
        materiale();
        auto s = g.SezRet(numero());
        barre(*s, inf, sup, infY, supY);
        return s;
    }

private:
    int16_t numero() const { return static_cast<int16_t>(g.Sezioni()->Count()); }
    void materiale() {
        const auto m = materiali::MaterialeEsempio();
        g.CreaMateriale_Sezione(m.ClasseCls, m.Rck, m.fck, m.gammaC, m.alfaCC, m.fcm, m.fctm,
                                m.fctk05, m.fctk95, m.Ec, m.eps_c2, m.eps_cu, m.fcd, m.fctd,
                                m.ClasseAcciaio, m.fyk, m.gammaS, m.Es, m.fyd, m.eps_yd, m.eps_ud);
    }
    void barre(clsSezBase& s, const char* inf = "3f16", const char* sup = "2f14",
               const char* infY = "2f14", const char* supY = "2f14") const {
        const auto strato = [&](auto set, auto setArea, const char* barre) {
            (s.*set)(barre);
            (s.*setArea)(g.EstraiAs(barre));
        };
        strato(&clsSezBase::setstringaAs_inf, &clsSezBase::setAs_inf, inf);
        strato(&clsSezBase::setstringaAs_sup, &clsSezBase::setAs_sup, sup);
        strato(&clsSezBase::setstringaAs_infY, &clsSezBase::setAs_infY, infY);
        strato(&clsSezBase::setstringaAs_supY, &clsSezBase::setAs_supY, supY);
    }
};

} // namespace calvex::app
