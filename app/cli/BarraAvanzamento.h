#pragma once

// The progress bar on standard error: shown only on a terminal and only once
// the input has proved to hold more than 100 sections, so that a script's
// standard error stays empty.

#include <QByteArray>
#include <QIODevice>

namespace calvex::app {

// Sections beyond which a run shows its progress.
inline constexpr int SezioniSenzaBarra = 100;

// The line of the bar: a carriage return, the bar, the part done and the
// sections verified.
QByteArray TestoBarra(double frazione, int sezioni);

class BarraAvanzamento {
public:
    // terminale: standard error is a terminal.
    BarraAvanzamento(QIODevice& errori, bool terminale) : errori_(errori), terminale_(terminale) {}
    // Draws the bar: the part of the input done (0 to 1), the sections so far.
    void Mostra(double frazione, int sezioni);
    // Clears its line, at the end or before a message.
    void Cancella();

private:
    QIODevice& errori_;
    bool terminale_;
    bool disegnata_ = false;
};

} // namespace calvex::app
