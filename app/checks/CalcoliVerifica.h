#pragma once

// The computations of a verification that can stop it, in the run's order:
// the N-M domains (the "Z" plane when Med_z is not 0), then the crack width
// for the limit width. Shear and code rules never stop a run and are judged
// afterwards from what the section holds.

#include "calvexlib.h"
#include "checks/EsitoFessure.h"
#include "checks/EsitoFlessione.h"

#include <QString>

namespace calvex::app {

struct CalcoliVerifica {
    // False when a domain or the crack width failed: the run stops there.
    bool Procedi = true;
    QString TitoloErrore;    // of the failed computation
    QString MessaggioErrore; // the library's message
    EsitoFlessione Flessione;
    EsitoFessure Fessure; // not computed when a domain failed
};

CalcoliVerifica CalcolaVerifica(clsSezBase& s, float WLim);

} // namespace calvex::app
