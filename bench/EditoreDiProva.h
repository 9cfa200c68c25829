#pragma once

// A rectangular editor on a new example section, with the recording
// services, as the benchmarks of the program's runs start it.

#include "../tests/app/ServiziFinti.h"
#include "editor/frmSezione.h"
#include "shell/ModCalvex.h"

#include <memory>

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

    // Types the texts into their boxes of page 0 and registers the section;
    // false when the input check refused it.
    template <typename Testi> bool registra(const Testi& testi) {
        for (const auto& [i, t] : testi)
            e->Text1[i]->setTesto(QString::fromLatin1(t));
        bool procedi = true;
        e->RegistraSezione(procedi);
        return procedi;
    }
};

} // namespace calvex::app
