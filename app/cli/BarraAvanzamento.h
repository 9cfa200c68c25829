#pragma once

// The progress bar on standard error: shown only for more than 100 sections
// and only on a terminal, so that a script's standard error stays empty.

#include <QByteArray>
#include <QIODevice>

namespace calvex::app {

// Sections beyond which a run shows its progress.
inline constexpr int SezioniSenzaBarra = 100;

// The line of the bar: a carriage return, the bar and the count.
QByteArray TestoBarra(int fatte, int totale);

class BarraAvanzamento {
public:
    // terminale: standard error is a terminal.
    BarraAvanzamento(QIODevice& errori, bool terminale, int totale);
    bool Visibile() const { return visibile_; }
    // Draws the bar at this count.
    void Mostra(int fatte);
    // Clears its line (before standard output writes on the same terminal,
    // and at the end).
    void Cancella();

private:
    QIODevice& errori_;
    bool visibile_;
    int totale_;
    bool disegnata_ = false;
};

} // namespace calvex::app
