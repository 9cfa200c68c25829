#pragma once

#include "section/Esportazione.h"

#include <stdexcept>
#include <string>

namespace calvex {

// Error numbers of the failures a calculation can meet; the descriptions are
// the Italian texts an engineer sees in the program's error boxes.
enum class CodiceErrore : int {
    ArgomentoNonValido = 5,
    Overflow = 6,
    MemoriaEsaurita = 7,
    IndiceFuoriIntervallo = 9,
    DivisionePerZero = 11,
    TipoNonCorrispondente = 13,
    OggettoNonImpostato = 91,
    ValoreNonValido = 1001,
    PassoTroppoPiccolo = 1002,
};

// The one exception type of the library: a failed call.
class CALVEX_API ErroreCalcolo : public std::runtime_error {
public:
    explicit ErroreCalcolo(CodiceErrore codice);
    ErroreCalcolo(CodiceErrore codice, const std::string& descrizione);
    ~ErroreCalcolo() override;

    CodiceErrore Codice() const noexcept { return codice_; }
    static std::string Descrizione(CodiceErrore codice);

private:
    CodiceErrore codice_;
};

} // namespace calvex
