#pragma once

// A whole run of calvex-verifica: the file read (a project, or a CSV checked
// completely before anything is verified), every section verified on the
// threads of a team in batches, the outputs written in input order (so a
// parallel run writes exactly what a serial one does), and the exit status.

#include "cli/OpzioniVerifica.h"

#include <QIODevice>

namespace calvex::app {

// Exit statuses.
inline constexpr int UscitaVerificate = 0;    // every section passes every check
inline constexpr int UscitaNonVerificate = 1; // at least one does not
inline constexpr int UscitaErrore = 2;        // the file or the options cannot be read

struct CanaliVerifica {
    QIODevice* uscita = nullptr; // standard output
    QIODevice* errori = nullptr; // standard error
    bool uscitaTerminale = false;
    bool erroriTerminale = false; // the progress bar may show
};

int EseguiVerifica(const OpzioniVerifica& o, const CanaliVerifica& c);

} // namespace calvex::app
