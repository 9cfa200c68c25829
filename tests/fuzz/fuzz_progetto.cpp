// Coverage-guided fuzzing of the project reader (libFuzzer). Any bytes give a
// project or a message, never a crash or undefined behaviour; a project that
// reads well is written, and that text reads back and writes the same again.

#include "project/FileProgetto.h"

#include <cstdint>
#include <cstdlib>

using namespace calvex::app;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    const QByteArray testo =
        QByteArray::fromRawData(reinterpret_cast<const char*>(dati), static_cast<qsizetype>(n));
    const QString nome = QStringLiteral("fuzz.calvex");
    const LetturaProgetto letto = LeggiProgetto(testo, nome);
    if (!letto.progetto) {
        if (letto.errore.isEmpty())
            std::abort();
        return 0;
    }
    const QByteArray scritto = ScriviProgetto(*letto.progetto);
    const LetturaProgetto riletto = LeggiProgetto(scritto, nome);
    if (!riletto.progetto || ScriviProgetto(*riletto.progetto) != scritto)
        std::abort();
    return 0;
}
