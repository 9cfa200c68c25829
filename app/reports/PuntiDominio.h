#pragma once

// The points of a domain for a spreadsheet: a CSV file that a spreadsheet
// set for Italy opens as it is (UTF-8 with a byte-order mark, ";" between
// the columns, a decimal comma, a header row, lines ended by CR LF). Each
// value is the shortest text that reads back to the same 4-byte float.

#include "calvexlib.h"
#include "checks/EsitoDeviata.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <vector>

namespace calvex::app {

struct PuntiDominio {
    QString Colonna1, Colonna2; // the header's cells
    // Points 1 ... n (element 0 unused), as the library gives them.
    std::vector<float> A, B;
    // The number of points.
    std::size_t Conta() const {
        const std::size_t n = std::min(A.size(), B.size());
        return n > 0 ? n - 1 : 0;
    }
};

// The N-M domain of a plane ("Y", any other text "Z") as the section holds
// it, "N (kN)" and "M (kN·m)"; no point when the plane was never computed.
PuntiDominio PuntiDominioPiano(const clsSezBase& s, const QString& Piano);
// The My-Mz curve of the exact biaxial check, "My (kN·m)" and "Mz (kN·m)".
PuntiDominio PuntiCurvaMyMz(const EsitoDeviata& e);

// A value as the file writes it: "-1234,5677".
QString TestoValoreCsv(float v);
// The file's bytes.
QByteArray TestoCsv(const PuntiDominio& p);
// Writes the file atomically. Returns an empty text when written, otherwise
// the message; on failure the file that was there, if any, is left whole.
QString ScriviCsv(const PuntiDominio& p, const QString& percorso);

} // namespace calvex::app
