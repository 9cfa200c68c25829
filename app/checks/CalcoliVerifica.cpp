#include "checks/CalcoliVerifica.h"

namespace calvex::app {

CalcoliVerifica CalcolaVerifica(clsSezBase& s, float WLim) {
    CalcoliVerifica c;
    c.Flessione = CalcolaFlessione(s);
    if (!c.Flessione.Procedi) {
        c.Procedi = false;
        c.TitoloErrore = c.Flessione.TitoloErrore;
        c.MessaggioErrore = c.Flessione.MessaggioErrore;
        return c;
    }
    // The crack width too: a section not verified since it was opened holds
    // none, and a row of zeros would read as a pass.
    c.Fessure = CalcolaFessure(s, WLim);
    if (!c.Fessure.Procedi) {
        c.Procedi = false;
        c.TitoloErrore = QString::fromUtf8(TitoloErroreFessure);
        c.MessaggioErrore = c.Fessure.Messaggio;
    }
    return c;
}

} // namespace calvex::app
