#include "shell/CasellaTesto.h"

#include <QClipboard>
#include <QGuiApplication>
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

namespace {
const QChar effe(u'f');
const QChar phi(u'\u03C6');
} // namespace

QString CasellaTesto::Testo() const {
    QString t = text();
    if (segnoDiametro_)
        t.replace(phi, effe);
    return t;
}

void CasellaTesto::setTesto(const QString& testo) {
    QString t = testo;
    if (segnoDiametro_)
        t.replace(effe, phi);
    setText(t);
}

void CasellaTesto::ScriviBloccato(const QString& testo) {
    const bool prima = bloccata_;
    setLocked(true);
    setTesto(testo);
    setLocked(prima);
}

void CasellaTesto::keyPressEvent(QKeyEvent* evento) {
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) && invio_) {
        invio_();
        return;
    }
    if (evento->matches(QKeySequence::Paste) && !isReadOnly()) {
        // Pasted text goes through the same filter as typed keys.
        QString incollato;
        for (const QChar c : QGuiApplication::clipboard()->text()) {
            const auto filtrato = filtro_ ? filtro_(c) : std::optional<QChar>(c);
            if (filtrato && filtrato->isPrint())
                incollato.append(segnoDiametro_ && *filtrato == effe ? phi : *filtrato);
        }
        insert(incollato);
        return;
    }
    const QString testo = evento->text();
    if (testo.size() != 1 || !testo.at(0).isPrint() || (!filtro_ && !segnoDiametro_)) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    const auto sostituto = filtro_ ? filtro_(testo.at(0)) : std::optional<QChar>(testo.at(0));
    if (!sostituto)
        return;
    const QChar mostrato = segnoDiametro_ && *sostituto == effe ? phi : *sostituto;
    if (mostrato == testo.at(0)) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    QKeyEvent altro(evento->type(), 0, evento->modifiers(), QString(mostrato));
    QLineEdit::keyPressEvent(&altro);
}

} // namespace calvex::app
