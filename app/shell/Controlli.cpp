/*
 * Converts twips to pixels and gives three shared widgets their behaviour: appending formatted
 * text, a flat two-column list, and a checkable button whose background colour can be set.
 */
#include "shell/Controlli.h"

#include <QApplication>
#include <QHeaderView>
#include <QTextCharFormat>
#include <QTextCursor>

namespace calvex::app {

int Twip(const QWidget* finestra, double twips) {
    // There are 1440 twips per inch: at 96 dpi, 720 twips gives 720 * 96 / 1440 = 48 pixels.
    return qRound(twips * finestra->logicalDpiX() / 1440.0);
}

TestoRicco::TestoRicco(QWidget* parent) : QTextEdit(parent) {
    // Pasted or dropped text arrives plain, so formats come only from Accoda.
    setAcceptRichText(false);
}

void TestoRicco::Accoda(const QString& testo, const QString& font, double punti, bool grassetto,
                        const QColor& colore) {
    QTextCharFormat formato;
    formato.setFontFamilies({font});
    formato.setFontPointSize(punti);
    formato.setFontWeight(grassetto ? QFont::Bold : QFont::Normal);
    formato.setForeground(colore);
    // A fresh cursor placed at the end is used, so appended text never lands at the user's cursor
    // or replaces a selection.
    QTextCursor cursore(document());
    cursore.movePosition(QTextCursor::End);
    cursore.insertText(testo, formato);
}

void TestoRicco::MargineDestro(int pixel) {
    if (pixel > 0) {
        // The line wraps at this pixel width whatever the box's own width is.
        setLineWrapMode(QTextEdit::FixedPixelWidth);
        setLineWrapColumnOrWidth(pixel);
    } else {
        setLineWrapMode(QTextEdit::WidgetWidth);
    }
}

ListaDueColonne::ListaDueColonne(const QString& prima, const QString& seconda, QWidget* parent)
    : QTreeWidget(parent) {
    setColumnCount(2);
    setHeaderLabels({prima, seconda});
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    header()->setStretchLastSection(true);
}

void ListaDueColonne::Aggiungi(const QString& prima, const QString& seconda) {
    addTopLevelItem(new QTreeWidgetItem(QStringList{prima, seconda}));
}

void ListaDueColonne::MostraRiga(int indice) {
    // An index outside the list yields no row, and nothing scrolls.
    if (auto* riga = topLevelItem(indice))
        scrollToItem(riga);
}

PulsanteDueStati::PulsanteDueStati(const QString& testo, QWidget* parent)
    : QPushButton(testo, parent) {
    setCheckable(true);
    // Without filling its background, the button would not show the colour set by ImpostaSfondo.
    setAutoFillBackground(true);
}

void PulsanteDueStati::ImpostaSfondo(const QColor& colore) {
    QPalette p = palette();
    p.setColor(QPalette::Button, colore);
    setPalette(p);
    update();
}

QColor PulsanteDueStati::ColoreFacciata() {
    return QApplication::palette().color(QPalette::Button);
}

} // namespace calvex::app
