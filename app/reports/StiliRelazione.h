#pragma once

// The character styles of the extended report and of the tables.

#include "reports/Documento.h"

namespace calvex::app::stili {

// The report's headings: Times New Roman 12, bold.
inline StileTesto Titolo() {
    return {QStringLiteral("Times New Roman"), 12.0, true, QColor(), false};
}
// The report's subheadings: Courier New 8, bold.
inline StileTesto Sottotitolo() {
    return {QStringLiteral("Courier New"), 8.0, true, QColor(), true};
}
// The report's body: Courier New 8. The Greek letters σ, ε, Δ are written in
// the style around them.
inline StileTesto Corpo() {
    return {QStringLiteral("Courier New"), 8.0, false, QColor(), true};
}

// The tables: Courier New 8; headers bold black, data blue, the label of the
// crack-width row black.
inline StileTesto IntestazioneTabella() {
    return {QStringLiteral("Courier New"), 8.0, true, QColor(0, 0, 0), true};
}
inline StileTesto DatiTabella() {
    return {QStringLiteral("Courier New"), 8.0, false, QColor(0, 0, 255), true};
}
inline StileTesto EtichettaTabella() {
    return {QStringLiteral("Courier New"), 8.0, false, QColor(0, 0, 0), true};
}

} // namespace calvex::app::stili
