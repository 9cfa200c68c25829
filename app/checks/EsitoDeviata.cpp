/*
 * Runs the library's exact biaxial resistance and, when asked, its My-Mz curve on a section,
 * copies the results into an EsitoDeviata and then sets its verdict and line through
 * GiudicaDeviata.
 */
#include "checks/EsitoDeviata.h"

#include "shell/Numeri.h"

#include <exception>
#include <string>

namespace calvex::app {

void GiudicaDeviata(EsitoDeviata& e) {
    e.Verifica = e.UtilizzoDeviata <= 1.0F; // NaN does not pass
    e.Riga = QStringLiteral("Verifica esatta: |Med|/|Mrd| = ") +
             Formato(e.UtilizzoDeviata, QStringLiteral("0.00")) +
             (e.Verifica ? QStringLiteral(" - VERIFICA") : QStringLiteral(" - NON VERIFICA"));
}

EsitoDeviata CalcolaDeviata(clsSezBase& s, int16_t nPunti) {
    EsitoDeviata e;
    e.Ned = s.Ned_x();
    e.MedY = s.Med_y();
    e.MedZ = s.Med_z();
    bool Procedi = true;
    std::string msg;
    std::vector<float> My, Mz;
    try {
        s.CalcolaMrdDeviata(Procedi, msg);
        // The curve is computed only after the resistance succeeds; with nPunti 0 or less it is
        // skipped and My and Mz stay empty.
        if (Procedi && nPunti > 0)
            s.DominioMyMz(nPunti, My, Mz, Procedi, msg);
    } catch (const std::exception& errore) {
        Procedi = false;
        msg = errore.what();
    }
    // Any failure returns before a result is read, so every number keeps 0 and Riga stays empty.
    if (!Procedi) {
        e.Messaggio = QString::fromStdString(msg);
        return e;
    }
    e.Calcolato = true;
    e.MrdDeviataY = s.MrdDeviataY();
    e.MrdDeviataZ = s.MrdDeviataZ();
    e.MrdDeviata = s.MrdDeviata();
    e.UtilizzoDeviata = s.UtilizzoDeviata();
    e.My = std::move(My);
    e.Mz = std::move(Mz);
    GiudicaDeviata(e);
    return e;
}

} // namespace calvex::app
