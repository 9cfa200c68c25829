#pragma once

// One section verified as "Registra Dati e Verifica" verifies it in an
// editor, on library objects of its own (so that sections verify on several
// threads at once): bending on the interaction domains, shear with the
// section's stirrups, crack width against W.lim, ductility and code rules.

#include "checks/EsitoDeviata.h"
#include "checks/EsitoFessure.h"
#include "cli/LettoreCsv.h"
#include "reports/EsitiSezione.h"

#include <QString>

#include <memory>
#include <optional>

namespace calvex::app {

// The section of a project as a fresh section on a manager of its own: the
// example of its kind, every input copied, the derived values recomputed.
SezioneLetta CopiaSezione(const clsSezBase& origine, int32_t tipo, const QString& Wlim);

struct VerificaSezione {
    int Numero = 0; // the section's number in the project, or the CSV's data row
    int Riga = 0;   // the CSV line of its row; 0 for a project
    int32_t Tipo = 0;
    QString Wlim;
    std::shared_ptr<clsSezBase> Sezione;

    // False when a domain or the crack width could not be computed: the run
    // stopped there, as the editor's does, and the records are not filled.
    bool Calcolata = false;
    QString TitoloErrore;    // of the failed computation, or of a failed shear
    QString MessaggioErrore; // the library's message
    EsitiSezione Esiti;      // bending, shear, code rules, as the reports read them
    EsitoFessure Fessure;
    // The exact biaxial check, beside the others, when asked and Med_z is not 0.
    std::optional<EsitoDeviata> Deviata;
    // Every check passes: bending, shear, crack width, code rules.
    bool Verificata = false;
};

// Verifies a section read; with deviata, the exact biaxial resistance too.
VerificaSezione Verifica(SezioneLetta letta, int numero, int riga, bool deviata);

} // namespace calvex::app
