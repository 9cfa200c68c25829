#pragma once

// Bending with axial force at the ultimate limit state: the interaction
// domains of the section and the verdict on the design moments.

#include "calvexlib.h"

#include <QString>

#include <optional>
#include <string>

namespace calvex::app {

// The domain of a plane ("Y", or any other text for "Z") of either section
// kind, with the section's own member. A thrown library error is turned into
// Procedi false and its description in msg, like a reported failure.
void CalcolaDominioSezione(clsSezBase& s, const std::string& Direz, bool& Procedi,
                           std::string& msg);

// Whether the section bends in both planes: a moment Med_z not 0.
bool FlessioneDeviata(const clsSezBase& s);

// The outcome of the bending check.
struct EsitoFlessione {
    // False when a domain computation failed; nothing below the failure
    // was judged. The "Z" plane is not attempted after a failed "Y".
    bool Procedi = true;
    QString TitoloErrore;    // title of the error box of the failed plane
    QString MessaggioErrore; // the library's message
    bool CalcolatoY = false; // the "Y" domain was computed (its points are in the section)
    bool CalcolatoZ = false; // the "Z" domain was computed

    // The judgement, from the values the section holds (kN, kNm).
    bool Deviata = false; // Med_z not 0: both planes, the two-term ratio
    float Ned = 0.0F;     // Ned_x, positive in compression
    float MedY = 0.0F, MedZ = 0.0F;
    float MrdY = 0.0F, MrdZ = 0.0F; // resisting moments at Ned; 0 when Ned is outside a domain
    // Deviata: |Med_y / MrdY| + |Med_z / MrdZ|; otherwise |Med_y / MrdY|;
    // single precision. None when a resisting moment it needs is 0.
    std::optional<float> Rapporto;
    // Ned outside the domain of a plane the verdict needs (its Mrd is 0).
    bool FuoriDominio = false;
    bool Verifica = false; // the section passes
    QString Verdetto;      // the verdict line drawn under the domain
};

// The verdict when the section cannot take Ned at all: "Ned fuori dal
// dominio di rottura - NON VERIFICA".
QString TestoFuoriDominio();
// Whether the verdict is that text rather than a comparison of moments:
// biaxial bending with Ned outside a domain, or no moment and Ned outside.
bool VerdettoFuoriDominio(const EsitoFlessione& e);

// The verdict line of a judgement, Med written with the picture formatoMed
// ("0.00" under the domain, "0" in the report).
QString TestoVerdettoFlessione(const EsitoFlessione& e, const QString& formatoMed);

// The verdict on the design and resisting moments: uniaxial compares
// magnitudes (|Mrd| >= |Med| passes), biaxial the linear sum of ratios
// (r <= 1 passes); a resisting moment of 0 (Ned outside the domain) fails.
EsitoFlessione GiudicaFlessione(float Ned, float MedY, float MrdY, float MedZ, float MrdZ,
                                bool deviata);
// The verdict on what the section holds from its last domain computations.
EsitoFlessione GiudicaFlessione(const clsSezBase& s);

// The check: the "Y" domain, the "Z" domain when Med_z is not 0, then the
// verdict. DeltaN and DeltaX are taken as the section holds them.
EsitoFlessione CalcolaFlessione(clsSezBase& s);

} // namespace calvex::app
