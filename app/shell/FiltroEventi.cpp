/*
 * Predicates for FiltroEventi actions; each checks the event's type first, so the cast only ever
 * sees a mouse or key event.
 */
#include "shell/FiltroEventi.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace calvex::app {

bool ClicSinistro(QEvent* evento) {
    return evento->type() == QEvent::MouseButtonRelease &&
           static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton;
}

bool TastoInvio(QEvent* evento) {
    if (evento->type() != QEvent::KeyPress)
        return false;
    const int tasto = static_cast<QKeyEvent*>(evento)->key();
    return tasto == Qt::Key_Return || tasto == Qt::Key_Enter;
}

} // namespace calvex::app
