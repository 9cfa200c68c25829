#pragma once

// Shear at the ultimate limit state: the vertical shear "Z", which acts with
// Med_y, against the concrete alone and against stirrups and struts. A shear
// of either sign loads the section alike: |Ved| is compared and shown.

#include "calvexlib.h"
#include "checks/Esiti.h"

#include <QString>

#include <optional>

namespace calvex::app {

// The shear rule: a resistance Vr covers the design shear Ved when |Ved| <= Vr.
bool TaglioVerificato(float Vr, float Ved);

// The member without shear reinforcement (written when a section is
// registered).
struct EsitoTaglioCls {
    bool Eseguita = false; // false: the library failed (Errore), nothing else is set
    QString Errore;
    float VrdCls = 0.0F;              // Vrd,c, kN
    float Ved = 0.0F;                 // design shear Taglio_z as the library gives it, signed, kN
    float VedModulo = 0.0F;           // |Ved|, kN
    bool Verifica = false;            // Vrd,c >= |Ved|: the code's minimum stirrups suffice
    QString Riga;                     // "Vrd =" Vrd,c "kN > Ved=" |Ved| "kN" (or " < ")
    QString Consiglio;                // "Armatura a Taglio minima" / "Occorre Armatura a Taglio"
    Sfondo Colore = Sfondo::Facciata; // light cyan when it passes, light yellow otherwise
};

// The member with the stirrups the section holds.
struct EsitoTaglio {
    bool Eseguita = false; // false: the library failed (Errore), nothing else is set
    QString Errore;
    float Vrsd = 0.0F;      // resistance of the stirrups, kN
    float Vrcd = 0.0F;      // resistance of the concrete struts, kN
    float Vrd = 0.0F;       // min(Vrcd, Vrsd), kN (Vrsd when they are equal)
    float Ved = 0.0F;       // design shear Taglio_z as the library gives it, signed, kN
    float VedModulo = 0.0F; // |Ved|, kN
    bool Verifica = false;  // |Ved| <= Vrd
    QString TestoVrsd;      // Vrsd "0.00"
    QString TestoVrcd;      // Vrcd "0.00"
    QString Riga;           // "Vrd = min(Vrcd,Vrsd) = " Vrd "kN > Ved=" |Ved| "kN" (or " < ")
    QString Verdetto;       // "VERIFICA" / "NON VERIFICA"
    Sfondo Colore = Sfondo::Facciata; // light cyan when it passes, light yellow otherwise
};

// |Ved| / Vrd; 0 when both are 0, none (infinite) when the section has no
// shear resistance against a shear.
std::optional<float> RapportoTaglio(const EsitoTaglio& t);

EsitoTaglioCls CalcolaTaglioCls(const clsSezBase& s);
EsitoTaglio CalcolaTaglio(const clsSezBase& s);

} // namespace calvex::app
