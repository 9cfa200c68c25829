#pragma once

// The example section that every new editor section starts from: a beam
// "Esempio 1" with covers of 30 mm, every other dimension and action 0, the
// manager's design defaults and the materials C25/30 and B450C.

#include "calvexlib.h"

#include <cstdint>

namespace calvex::app {

// The kind of a section, as the program records it for every section number.
enum TipoSezioneEditor : int32_t { SezioneRettangolare = 1, SezioneT = 2 };

// The kind of a section object, from its class.
inline TipoSezioneEditor TipoDi(const clsSezBase& s) {
    return dynamic_cast<const clsSezT*>(&s) != nullptr ? SezioneT : SezioneRettangolare;
}

// Appends the example section of a kind to the manager's collection and
// makes it the manager's current section. Each step runs even if an earlier
// one failed; a failure is not reported. Returns the number of sections.
int AggiungiSezioneEsempio(clsGenCalvex& g, int32_t tipo);

} // namespace calvex::app
