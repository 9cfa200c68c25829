#pragma once

// A whole run of calvex-verifica: the sections read from a project or a CSV
// in batches, each batch made, checked and verified on the threads of a team,
// the texts written in input order (so a parallel run writes exactly what a
// serial one does), and the exit status.
//
// The texts of a CSV are held in a temporary file until its last row has read
// and passed the input check, so that a file with a faulty row writes nothing
// on standard output; memory holds one batch whatever the file's length.

#include "cli/OpzioniVerifica.h"

#include <QIODevice>

namespace calvex::app {

// Exit statuses.
inline constexpr int UscitaVerificate = 0;    // every section passes every check
inline constexpr int UscitaNonVerificate = 1; // at least one does not
inline constexpr int UscitaErrore = 2;        // the file or the options cannot be read

struct CanaliVerifica {
    QIODevice* uscita = nullptr;  // standard output
    QIODevice* errori = nullptr;  // standard error
    bool erroriTerminale = false; // the progress bar may show
};

int EseguiVerifica(const OpzioniVerifica& o, const CanaliVerifica& c);

} // namespace calvex::app
