/*
 * Builds the progress line and writes it to the error device, only on a terminal and only once
 * more than SezioniSenzaBarra sections are done; disegnata_ records that a bar is on screen, so
 * Cancella erases only what Mostra drew.
 */
#include "cli/BarraAvanzamento.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace calvex::app {

QByteArray TestoBarra(double frazione, int sezioni) {
    constexpr int larghezza = 30;
    frazione = std::clamp(frazione, 0.0, 1.0);
    // The bar has 30 cells and the percentage is floored: a fraction of 0.5 fills 15 cells with
    // '#', and 0.999 shows 99%, never 100% before the end.
    const int piene = static_cast<int>(std::floor(frazione * larghezza));
    return QStringLiteral("\rcalvex-verifica [%1%2] %3% %4 sezioni")
        .arg(QString(piene, QLatin1Char('#')), QString(larghezza - piene, QLatin1Char('.')))
        .arg(static_cast<int>(std::floor(frazione * 100.0)), 3)
        .arg(sezioni)
        .toUtf8();
}

void BarraAvanzamento::Mostra(double frazione, int sezioni) {
    if (!terminale_ || sezioni <= SezioniSenzaBarra)
        return;
    errori_.write(TestoBarra(frazione, sezioni));
    disegnata_ = true;
}

void BarraAvanzamento::Cancella() {
    if (!disegnata_)
        return;
    // Back to the start of the line and erase it.
    errori_.write("\r\x1b[K");
    disegnata_ = false;
}

} // namespace calvex::app
