#include "reports/MostraDocumento.h"

#include "shell/Controlli.h"

namespace calvex::app {

void MostraDocumento(TestoRicco& box, const Documento& d) {
    box.Svuota();
    box.MargineDestro(0);
    AccodaDocumento(box, d);
}

void AccodaDocumento(TestoRicco& box, const Documento& d) {
    // Twentieths of a point are twips: converted at the box's logical DPI.
    if (d.MargineDestro > 0)
        box.MargineDestro(Twip(&box, d.MargineDestro));
    ScriviInDocumentoTesto(*box.document(), d);
}

} // namespace calvex::app
