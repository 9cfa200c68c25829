/*
 * Computes the N-M interaction domains of a section in the library and judges the design moments
 * against the resisting moments the domains leave in the section. CalcolaFlessione runs "Y", then
 * "Z" for biaxial bending, then GiudicaFlessione reads Ned, Med and Mrd from the section;
 * TestoVerdettoFlessione writes the line and can be called again with another Med format.
 */
#include "checks/EsitoFlessione.h"

#include "checks/Esiti.h"
#include "shell/Numeri.h"

#include <cmath>
#include <exception>

namespace calvex::app {

void CalcolaDominioSezione(clsSezBase& s, const std::string& Direz, bool& Procedi,
                           std::string& msg) {
    Procedi = true;
    try {
        // The T kind is tried first; a section of neither kind computes nothing and Procedi stays
        // true.
        if (auto* t = dynamic_cast<clsSezT*>(&s))
            t->CalcolaNMDominioSezT(Direz, Procedi, msg);
        else if (auto* r = dynamic_cast<clsSezRett*>(&s))
            r->CalcolaNMDominioSezRett(Direz, Procedi, msg);
    } catch (const std::exception& e) {
        Procedi = false;
        msg = e.what();
    }
}

bool FlessioneDeviata(const clsSezBase& s) {
    return s.Med_z() != 0.0F;
}

QString TestoFuoriDominio() {
    return QStringLiteral("Ned fuori dal dominio di rottura - NON VERIFICA");
}

bool VerdettoFuoriDominio(const EsitoFlessione& e) {
    // Uniaxial bending with a moment keeps the comparison text even when Mrd is 0, printing Mrd
    // 0.00 and NON VERIFICA; only Med_y = 0 gives the outside-domain text.
    return e.FuoriDominio && (e.Deviata || e.MedY == 0.0F);
}

EsitoFlessione GiudicaFlessione(float Ned, float MedY, float MrdY, float MedZ, float MrdZ,
                                bool deviata) {
    EsitoFlessione e;
    e.Deviata = deviata;
    e.Ned = Ned;
    e.MedY = MedY;
    e.MedZ = MedZ;
    e.MrdY = MrdY;
    e.MrdZ = MrdZ;
    if (deviata) {
        // Either Mrd at 0 means Ned lies outside that plane's domain; the ratio is then never
        // formed, so Rapporto stays empty and no division by 0 occurs.
        e.FuoriDominio = MrdY == 0.0F || MrdZ == 0.0F;
        if (!VerdettoFuoriDominio(e)) {
            // Linear interaction of the two planes, in single precision.
            const float r = std::fabs(MedY / MrdY) + std::fabs(MedZ / MrdZ);
            e.Rapporto = r;
            // Example: MedY 60, MrdY 120, MedZ 20, MrdZ 50 gives 0.5 + 0.4 = 0.9, which passes.
            e.Verifica = r <= 1.0F;
        }
    } else {
        e.FuoriDominio = MrdY == 0.0F;
        if (!e.FuoriDominio)
            e.Rapporto = std::fabs(MedY / MrdY);
        // No moment, but the axial force alone exceeds the section: the
        // verdict is the text of Ned outside the domain.
        if (!VerdettoFuoriDominio(e))
            e.Verifica = !e.FuoriDominio && std::fabs(MrdY) >= std::fabs(MedY);
    }
    e.Verdetto = TestoVerdettoFlessione(e, QStringLiteral("0.00"));
    return e;
}

QString TestoVerdettoFlessione(const EsitoFlessione& e, const QString& formatoMed) {
    if (VerdettoFuoriDominio(e))
        return TestoFuoriDominio();
    if (e.Deviata)
        return QStringLiteral("(Med,y/Mrd,y)+(Med,z/Mrd,z) = ") +
               Formato(e.Rapporto.value_or(0.0F), QStringLiteral("0.00")) +
               (e.Verifica ? QStringLiteral(" < 1 - VERIFICA")
                           : QStringLiteral(" > 1 - NON VERIFICA"));
    return QStringLiteral("Med=") + Formato(std::fabs(e.MedY), formatoMed) +
           (e.Verifica ? QStringLiteral(" < Mrd(Ned)=") : QStringLiteral(" > Mrd(Ned)=")) +
           Formato(std::fabs(e.MrdY), QStringLiteral("0.00")) +
           (e.Verifica ? QStringLiteral(" - VERIFICA") : QStringLiteral(" - NON VERIFICA"));
}

EsitoFlessione GiudicaFlessione(const clsSezBase& s) {
    return GiudicaFlessione(s.Ned_x(), s.Med_y(), s.MrdY(), s.Med_z(), s.MrdZ(),
                            FlessioneDeviata(s));
}

EsitoFlessione CalcolaFlessione(clsSezBase& s) {
    const bool deviata = FlessioneDeviata(s);
    // Builds the record of a failed plane, with its title and message and whether "Y" was already
    // done; no verdict is judged.
    const auto fallita = [deviata](const char* titolo, const std::string& msg, bool calcolatoY) {
        EsitoFlessione e;
        e.Procedi = false;
        e.Deviata = deviata;
        e.TitoloErrore = QString::fromUtf8(titolo);
        e.MessaggioErrore = QString::fromStdString(msg);
        e.CalcolatoY = calcolatoY;
        return e;
    };
    bool Procedi = true;
    std::string msg;
    CalcolaDominioSezione(s, "Y", Procedi, msg);
    if (!Procedi)
        return fallita(TitoloErroreDominioY, msg, false);
    if (deviata) {
        // Cleared so that a "Z" failure reports only its own text.
        msg.clear();
        CalcolaDominioSezione(s, "Z", Procedi, msg);
        if (!Procedi)
            return fallita(TitoloErroreDominioZ, msg, true);
    }
    EsitoFlessione e = GiudicaFlessione(s);
    e.CalcolatoY = true;
    e.CalcolatoZ = deviata;
    return e;
}

} // namespace calvex::app
