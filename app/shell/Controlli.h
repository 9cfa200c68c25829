#pragma once

// Small controls the windows share: a rich-text box, a two-column list and a
// two-state push button.

#include <QColor>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidget>

namespace calvex::app {

// Twips (1/1440 inch) in pixels of a widget's screen, at its logical DPI.
int Twip(const QWidget* finestra, double twips);

// Appends text with a font, a size, bold and a colour; the right margin is
// the line width before wrapping.
class TestoRicco : public QTextEdit {
    Q_OBJECT

public:
    explicit TestoRicco(QWidget* parent = nullptr);
    void Svuota() { clear(); }
    void Accoda(const QString& testo, const QString& font, double punti, bool grassetto,
                const QColor& colore = Qt::black);
    // Line width in pixels; 0 wraps at the box's width.
    void MargineDestro(int pixel);
};

class ListaDueColonne : public QTreeWidget {
    Q_OBJECT

public:
    explicit ListaDueColonne(const QString& prima, const QString& seconda,
                             QWidget* parent = nullptr);
    void Svuota() { clear(); }
    void Aggiungi(const QString& prima, const QString& seconda);
    void MostraRiga(int indice);
};

// A push button that stays down or up; its background shows the state.
class PulsanteDueStati : public QPushButton {
    Q_OBJECT

public:
    explicit PulsanteDueStati(const QString& testo, QWidget* parent = nullptr);
    void ImpostaSfondo(const QColor& colore);
    // The system's button-face colour.
    static QColor ColoreFacciata();
};

} // namespace calvex::app
