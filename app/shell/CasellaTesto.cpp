#include "shell/CasellaTesto.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>

namespace calvex::app {

CasellaTesto::CasellaTesto(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!testiPiuLarghi_.isEmpty())
            setToolTip(Testo());
        if (!bloccata_)
            emit Modificato();
    });
}

void CasellaTesto::DimensionaPer(const QStringList& testiPiuLarghi) {
    testiPiuLarghi_ = testiPiuLarghi;
    setToolTip(Testo());
    updateGeometry();
}

void CasellaTesto::setCalcolata(const QStringList& testiPiuLarghi) {
    DimensionaPer(testiPiuLarghi);
    // The text keeps its colour when the box is disabled: these are numbers
    // to read, not inputs switched off.
    QPalette p = palette();
    const QColor grigio(224, 224, 224);
    for (const auto gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(gruppo, QPalette::Base, grigio);
    p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
    setPalette(p);
    setFocusPolicy(Qt::ClickFocus);
}

int CasellaTesto::LarghezzaPer(const QString& testo) const {
    QStyleOptionFrame opzioni;
    initStyleOption(&opzioni);
    // The frame and the margins do not depend on the width.
    opzioni.rect = QRect(0, 0, 1000, qMax(height(), 1));
    const QRect contenuto = style()->subElementRect(QStyle::SE_LineEditContents, &opzioni, this);
    const QMargins margini = textMargins();
    // QLineEdit keeps 2 pixels on each side of the text, one more after it
    // and the cursor's width: with less room it scrolls the text.
    const int bordi = opzioni.rect.width() - contenuto.width() + margini.left() + margini.right() +
                      2 * 2 + 1 + style()->pixelMetric(QStyle::PM_TextCursorWidth, &opzioni, this);
    return static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(testo))) + bordi;
}

int CasellaTesto::larghezzaMinima() const {
    int larghezza = 0;
    for (const auto& t : testiPiuLarghi_)
        larghezza = qMax(larghezza, LarghezzaPer(t));
    return larghezza;
}

QSize CasellaTesto::sizeHint() const {
    QSize s = QLineEdit::sizeHint();
    s.setWidth(qMax(s.width(), larghezzaMinima()));
    return s;
}

QSize CasellaTesto::minimumSizeHint() const {
    QSize s = QLineEdit::minimumSizeHint();
    s.setWidth(qMax(s.width(), larghezzaMinima()));
    return s;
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
    // What the program writes is read from its start (a number's first
    // digits), not from where a typing cursor would stand.
    if (bloccata_ || !testiPiuLarghi_.isEmpty())
        setCursorPosition(0);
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
