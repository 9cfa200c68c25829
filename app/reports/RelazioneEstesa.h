#pragma once

// The extended calculation report of a section: its data, its materials and
// the results of the four checks, from what the section holds and its
// records; the crack-width limit as the window's box shows it.

#include "calvexlib.h"
#include "reports/Documento.h"
#include "reports/EsitiSezione.h"

#include <QString>

namespace calvex::app {

Documento RelazioneEstesa(const clsSezBase& s, const EsitiSezione& esiti, const QString& Wlim);

// The mark of the report (Documento::Segno) after the bending results, where
// a printed report draws the domains.
inline constexpr const char* SegnoDisegniFlessione = "disegni flessione";

// The heading of the bending results, by the actions: " VERIFICA S.L.U. di "
// and what acts ("SFORZO NORMALE - ", "FLESSIONE SEMPLICE " ...).
QString TitoloFlessione(float Ned, float MedY, float MedZ);

} // namespace calvex::app
