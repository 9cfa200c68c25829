/*
 * Maps each CodiceErrore to its Italian message and builds ErroreCalcolo exceptions from a code.
 * The message comes either from that map or from text the caller supplies.
 */
#include "section/ErroreCalcolo.h"

namespace calvex {

// A value outside the listed enumerators, reachable through a cast, falls past the switch to the
// generic text.
std::string ErroreCalcolo::Descrizione(CodiceErrore codice) {
    switch (codice) {
    case CodiceErrore::ArgomentoNonValido:
        return "Chiamata di routine o argomento non validi";
    case CodiceErrore::Overflow:
        return "Overflow";
    case CodiceErrore::MemoriaEsaurita:
        return "Memoria esaurita";
    case CodiceErrore::IndiceFuoriIntervallo:
        return "Indice non compreso nell'intervallo";
    case CodiceErrore::DivisionePerZero:
        return "Divisione per zero";
    case CodiceErrore::TipoNonCorrispondente:
        return "Tipo non corrispondente";
    case CodiceErrore::OggettoNonImpostato:
        return "Variabile oggetto o variabile del blocco With non impostata";
    case CodiceErrore::ValoreNonValido:
        return "Valore numerico non valido (non finito)";
    case CodiceErrore::PassoTroppoPiccolo:
        return "Passo di calcolo troppo piccolo per la precisione numerica";
    }
    return "Errore non previsto";
}

ErroreCalcolo::ErroreCalcolo(CodiceErrore codice)
    : std::runtime_error(Descrizione(codice)), codice_(codice) {}

// The caller's text replaces the standard description, while Codice still reports the given code.
ErroreCalcolo::ErroreCalcolo(CodiceErrore codice, const std::string& descrizione)
    : std::runtime_error(descrizione), codice_(codice) {}

ErroreCalcolo::~ErroreCalcolo() = default;

} // namespace calvex
