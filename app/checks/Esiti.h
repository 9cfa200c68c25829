#pragma once

// What the check records share: the background colours of the verdicts and
// the text of a failed library computation.

#include <QColor>
#include <QString>

namespace calvex::app {

// Background of a verdict label.
enum class Sfondo {
    Facciata,      // the system's button face: the normal label background
    AzzurroChiaro, // light cyan (128, 255, 255): a shear verdict that passes
    GialloChiaro,  // light yellow (255, 255, 128): shear and crack width failing
    Giallo,        // yellow (255, 255, 0): a code rule failing
};

// The colour of a background; the button face from the application's palette.
QColor ColoreSfondo(Sfondo sfondo);

// The text of the error box of a failed library computation: the fixed first
// line, a line feed, the library's message.
QString TestoErroreLibreria(const QString& messaggio);

// Titles of the error boxes.
inline const char* const TitoloErroreDominioY = "Calcolo Dominio di Rottura";
inline const char* const TitoloErroreDominioZ = "Calcolo Dominio di Rottura Direzione Z";
inline const char* const TitoloErroreFessure = "Calcolo Ampiezza Fessure";
inline const char* const TitoloErroreTaglio = "Calcolo Resistenza a Taglio";

} // namespace calvex::app
