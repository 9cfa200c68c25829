/*
 * Reads the library's vertical shear resistances of a section, without and with stirrups, and
 * judges |Ved| against them by one shared rule. Both results take their comparison line and colour
 * from the same helpers, and RapportoTaglio turns a stirrup result into a utilisation.
 */
#include "checks/EsitoTaglio.h"

#include "shell/Numeri.h"

#include <cmath>
#include <exception>

namespace calvex::app {

namespace {

const char* const Z = "Z";

// "kN > Ved=" |Ved| "kN" when the resistance covers the shear, else " < ".
QString confrontoVed(bool verifica, float VedModulo) {
    // A passing check reads ">" even when Vrd equals |Ved|, since equality passes.
    return (verifica ? QStringLiteral("kN > Ved=") : QStringLiteral("kN < Ved=")) +
           Formato(VedModulo, QStringLiteral("0.00")) + QStringLiteral("kN");
}

Sfondo coloreTaglio(bool verifica) {
    return verifica ? Sfondo::AzzurroChiaro : Sfondo::GialloChiaro;
}

} // namespace

bool TaglioVerificato(float Vr, float Ved) {
    // A negative resistance never covers a shear, not even a shear of 0, and a NaN on either side
    // fails.
    return std::fabs(Ved) <= Vr;
}

std::optional<float> RapportoTaglio(const EsitoTaglio& t) {
    if (t.Vrd != 0.0F)
        return t.VedModulo / t.Vrd;
    if (t.VedModulo == 0.0F)
        return 0.0F;
    return std::nullopt;
}

EsitoTaglioCls CalcolaTaglioCls(const clsSezBase& s) {
    EsitoTaglioCls e;
    try {
        e.VrdCls = s.Vrd_cls(Z);
        e.Ved = s.Ved(Z);
    } catch (const std::exception& err) {
        e.Errore = QString::fromUtf8(err.what());
        return e;
    }
    e.Eseguita = true;
    e.VedModulo = std::fabs(e.Ved);
    e.Verifica = TaglioVerificato(e.VrdCls, e.Ved);
    e.Riga = QStringLiteral("Vrd =") + Formato(e.VrdCls, QStringLiteral("0.00")) +
             confrontoVed(e.Verifica, e.VedModulo);
    e.Consiglio = e.Verifica ? QStringLiteral("Armatura a Taglio minima")
                             : QStringLiteral("Occorre Armatura a Taglio");
    e.Colore = coloreTaglio(e.Verifica);
    return e;
}

EsitoTaglio CalcolaTaglio(const clsSezBase& s) {
    EsitoTaglio e;
    try {
        e.Vrcd = s.Vrcd(Z);
        e.Vrsd = s.Vrsd(Z);
        e.Ved = s.Ved(Z);
    } catch (const std::exception& err) {
        e.Errore = QString::fromUtf8(err.what());
        return e;
    }
    e.Eseguita = true;
    const QString due = QStringLiteral("0.00");
    e.TestoVrsd = Formato(e.Vrsd, due);
    e.TestoVrcd = Formato(e.Vrcd, due);
    // Example: Vrcd 300 and Vrsd 180 give Vrd 180; a Ved of -200 then fails, since |Ved| 200
    // exceeds it.
    e.Vrd = e.Vrcd >= e.Vrsd ? e.Vrsd : e.Vrcd;
    e.VedModulo = std::fabs(e.Ved);
    e.Verifica = TaglioVerificato(e.Vrd, e.Ved);
    e.Riga = QStringLiteral("Vrd = min(Vrcd,Vrsd) = ") + Formato(e.Vrd, due) +
             confrontoVed(e.Verifica, e.VedModulo);
    e.Verdetto = e.Verifica ? QStringLiteral("VERIFICA") : QStringLiteral("NON VERIFICA");
    e.Colore = coloreTaglio(e.Verifica);
    return e;
}

} // namespace calvex::app
