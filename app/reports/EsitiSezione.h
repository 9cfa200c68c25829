#pragma once

// The check records of a section as the reports read them: judged on what
// the section holds from its last computations, nothing recomputed.

#include "calvexlib.h"
#include "checks/EsitoFlessione.h"
#include "checks/EsitoNorma.h"
#include "checks/EsitoTaglio.h"

namespace calvex::app {

struct EsitiSezione {
    EsitoFlessione Flessione; // the resisting moments and stresses the section holds
    EsitoTaglioCls TaglioCls; // the member without shear reinforcement
    EsitoTaglio Taglio;       // the section's stirrups
    EsitoNorma Norma;         // ductility and code minimums
};

// The section's records. Reading the stirrup area stores a spacing of 333 mm
// when the section has none, as every code-rule check does.
EsitiSezione GiudicaSezione(clsSezBase& s);

// Whether the section carries actions in its second plane (Med_z or
// Taglio_y not 0): the report then lists that plane's data and the table
// takes its wide layout.
bool AzioniPianoY(const clsSezBase& s);

} // namespace calvex::app
