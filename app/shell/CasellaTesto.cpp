#include "shell/CasellaTesto.h"

#include <QKeyEvent>

namespace calvex::app {

CasellaTesto::CasellaTesto(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!bloccata_)
            emit Modificato();
    });
}

void CasellaTesto::setLocked(bool v) {
    bloccata_ = v;
    setReadOnly(v);
}

void CasellaTesto::ScriviBloccato(const QString& testo) {
    const bool prima = bloccata_;
    setLocked(true);
    setText(testo);
    setLocked(prima);
}

void CasellaTesto::keyPressEvent(QKeyEvent* evento) {
    const QString testo = evento->text();
    if (!filtro_ || testo.size() != 1 || !testo.at(0).isPrint()) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    const auto sostituto = filtro_(testo.at(0));
    if (!sostituto)
        return;
    if (*sostituto == testo.at(0)) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    QKeyEvent altro(evento->type(), 0, evento->modifiers(), QString(*sostituto));
    QLineEdit::keyPressEvent(&altro);
}

} // namespace calvex::app
