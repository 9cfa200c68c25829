#pragma once

// A rectangular editor on a new example section, with the recording
// services, as the benchmarks of the program's runs start it.

#include "../tests/app/ServiziFinti.h"
#include "editor/frmSezione.h"
#include "shell/ModCalvex.h"

#include <memory>
#include <utility>

namespace calvex::app {

struct EditoreDiProva {
    ServiziFinti servizi;
    ModCalvex mod{servizi};
    int n = 0;
    std::unique_ptr<frmSezione> e;

    EditoreDiProva() {
        mod.Avvio();
        n = mod.CreaSezioneEsempio(SezioneRettangolare);
        e = std::make_unique<frmSezione>(SezioneRettangolare, mod);
        e->MostraSezione(n);
    }

    // Types the texts into their boxes of page 0.
    template <typename Testi> void scrivi(const Testi& testi) {
        for (const auto& [i, t] : testi)
            e->Text1[i]->setTesto(QString::fromLatin1(t));
    }
    // Registers the section as it stands in the boxes; false when the input
    // check refused it.
    bool registra() {
        bool procedi = true;
        e->RegistraSezione(procedi);
        return procedi;
    }
    template <typename Testi> bool registra(const Testi& testi) {
        scrivi(testi);
        return registra();
    }

    // The example beam made valid: 300 x 500, 3f16 below, 2f14 above and on
    // each side, Nx 100 kN, My 80 kNm, Mz 20 kNm, Tz 120 kN.
    static constexpr std::pair<int, const char*> TraveEsempio[] = {
        {1, "300"}, {2, "500"},  {8, "2f14"}, {10, "3f16"}, {13, "100"},
        {14, "80"}, {15, "120"}, {16, "20"},  {18, "2f14"}, {20, "2f14"}};
};

} // namespace calvex::app
