/*
 * Builds the example section through the manager. It first creates a rectangular or T section with
 * fixed dimensions, then sets its materials from MaterialeEsempio. Each of the two steps runs
 * inside ignoraErrori, so an exception in one does not stop the other. It returns the manager's
 * section count.
 */
#include "shell/SezioneEsempio.h"

#include "editor/RegoleMateriali.h"

namespace calvex::app {

namespace {

// Swallows any exception the step throws.
template <typename F> void ignoraErrori(F&& passo) {
    try {
        passo();
    } catch (...) { // NOLINT(bugprone-empty-catch): each step runs whatever came before
    }
}

} // namespace

int AggiungiSezioneEsempio(clsGenCalvex& g, int32_t tipo) {
    ignoraErrori([&] {
        // A tipo other than 1 or 2 creates no section, but the materials step still runs.
        if (tipo == SezioneRettangolare)
            g.CreaSezRett("Trave", "Esempio 1", 0, 0, 30, 30, 0, 0, 0, 0, 0, 2, 14, 14);
        else if (tipo == SezioneT)
            g.CreaSezT("Trave", "Esempio 1", 0, 0, 0, 0, 30, 30, 0, 0, 0, 0, 0, 2, 14, 14);
    });
    const materiali::Materiale m = materiali::MaterialeEsempio();
    ignoraErrori([&] {
        g.CreaMateriale_Sezione(m.ClasseCls, m.Rck, m.fck, m.gammaC, m.alfaCC, m.fcm, m.fctm,
                                m.fctk05, m.fctk95, m.Ec, m.eps_c2, m.eps_cu, m.fcd, m.fctd,
                                m.ClasseAcciaio, m.fyk, m.gammaS, m.Es, m.fyd, m.eps_yd, m.eps_ud);
    });
    // A null collection counts as 0 sections.
    return g.Sezioni() ? g.Sezioni()->Count() : 0;
}

} // namespace calvex::app
