#pragma once

// Ductility and the code's minimum and maximum reinforcement: the tension
// reinforcement ratio, the tensioned layer's area, the stirrup area per metre and
// the stirrup spacing against the code's bounds.

#include "calvexlib.h"
#include "checks/Esiti.h"

#include <QString>

#include <optional>

namespace calvex::app {

// One quantity against its bounds: below the lower bound fails first, then
// above the upper one; a bound equal to the value passes.
struct RigaNorma {
    // False when the library failed on the quantity or a bound, or gave a
    // value that is not a finite number: the row then fails with empty texts.
    bool Calcolata = false;
    float Valore = 0.0F;
    std::optional<float> Minimo;  // lower bound
    std::optional<float> Massimo; // upper bound, when the rule has one
    bool Verifica = false;
    QString TestoValore;              // "= " value and unit, beside the quantity's caption
    QString Verdetto;                 // "Verifica" or what to change
    Sfondo Colore = Sfondo::Facciata; // yellow when it fails
};

// The two bounds of a row, each judged alone: below the lower one, above
// the upper one (a bound the rule does not have is never crossed).
bool SottoMinimo(const RigaNorma& r);
bool SopraMassimo(const RigaNorma& r);

struct EsitoNorma {
    RigaNorma Percentuale; // percAs against percMinAs and percMaxAs, "0.000000"
    RigaNorma Area;        // As_inf against AsMin and AsMax (mm2), "0.00" + " mmq"
    RigaNorma Staffe;      // Astaffe_ml against AstaffeMin (mm2/m), "0.00" + " mmq/m"
    RigaNorma Passo;       // passoStaffe against its code bounds (mm), "0" + " mm"
    bool Verifica = false; // all four pass
};

// The check on the section; the area is the bottom layer's, or the top
// layer's under a hogging moment (Med_y < 0). Reading
// the stirrup area stores a spacing of 333 mm when the section has none, as
// the library does, before the spacing is judged. The passing ratio reads
// "VERIFICA" for a rectangular section and "Verifica" for a T section.
EsitoNorma CalcolaRequisitiNorma(clsSezBase& s);

} // namespace calvex::app
