#include "cli/BarraAvanzamento.h"

#include <QString>

namespace calvex::app {

QByteArray TestoBarra(int fatte, int totale) {
    constexpr int larghezza = 30;
    const int piene = totale > 0
                          ? static_cast<int>(static_cast<long long>(fatte) * larghezza / totale)
                          : larghezza;
    return QStringLiteral("\rcalvex-verifica [%1%2] %3/%4 sezioni")
        .arg(QString(piene, QLatin1Char('#')), QString(larghezza - piene, QLatin1Char('.')))
        .arg(fatte)
        .arg(totale)
        .toUtf8();
}

BarraAvanzamento::BarraAvanzamento(QIODevice& errori, bool terminale, int totale)
    : errori_(errori), visibile_(terminale && totale > SezioniSenzaBarra), totale_(totale) {}

void BarraAvanzamento::Mostra(int fatte) {
    if (!visibile_)
        return;
    errori_.write(TestoBarra(fatte, totale_));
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
