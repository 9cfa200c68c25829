#pragma once

#include <QEvent>
#include <QObject>

#include <functional>

namespace calvex::app {

// Runs an action on the events of a control that the action accepts: a click
// on a picture, the Enter key on a list. The action returns true when it took
// the event.
class FiltroEventi : public QObject {
public:
    FiltroEventi(QObject* controllo, std::function<bool(QEvent*)> azione)
        : QObject(controllo), azione_(std::move(azione)) {
        controllo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        return azione_(evento) || QObject::eventFilter(oggetto, evento);
    }

private:
    std::function<bool(QEvent*)> azione_;
};

// The left mouse button released over the control.
bool ClicSinistro(QEvent* evento);
// The Enter or Return key pressed in the control.
bool TastoInvio(QEvent* evento);

} // namespace calvex::app
