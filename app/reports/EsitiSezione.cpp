/*
 * Gathers a section's four check records by running each check on the section in turn;
 * AzioniPianoY tests its second-plane actions.
 */
#include "reports/EsitiSezione.h"

namespace calvex::app {

EsitiSezione GiudicaSezione(clsSezBase& s) {
    EsitiSezione e;
    e.Flessione = GiudicaFlessione(s);
    e.TaglioCls = CalcolaTaglioCls(s);
    e.Taglio = CalcolaTaglio(s);
    e.Norma = CalcolaRequisitiNorma(s);
    return e;
}

bool AzioniPianoY(const clsSezBase& s) {
    return s.Med_z() != 0.0F || s.Taglio_y() != 0.0F;
}

} // namespace calvex::app
