#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

namespace calvex::app {

// A picture area with a persistent image and a millimetre scale: the
// drawing calls take millimetres from the top-left corner.
class AreaDisegno : public QWidget {
    Q_OBJECT

public:
    explicit AreaDisegno(QWidget* parent = nullptr);

    // Scale in millimetres of the whole area (width and height).
    void ScalaMm(double larghezza, double altezza);
    double LarghezzaMm() const { return larghezzaMm_; }
    double AltezzaMm() const { return altezzaMm_; }
    double MmInPixelX(double mm) const;
    double MmInPixelY(double mm) const;

    void Pulisci(const QColor& sfondo = Qt::white);
    void Linea(double x1, double y1, double x2, double y2, const QColor& colore,
               bool tratteggiata = false);
    void Punto(double x, double y, const QColor& colore);
    void CerchioPieno(double x, double y, double raggio, const QColor& colore);
    // Text with its top-left corner at (x, y), in the current font.
    void Testo(double x, double y, const QString& testo, const QColor& colore = Qt::black);
    void setFontDisegno(const QFont& font) { font_ = font; }
    const QFont& fontDisegno() const { return font_; }
    // Width and height of a text in the current font, in millimetres.
    double LarghezzaTesto(const QString& testo) const;
    double AltezzaTesto(const QString& testo) const;

    QImage& Immagine() { return immagine_; }
    const QImage& Immagine() const { return immagine_; }

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    QPointF inPixel(double x, double y) const;

    QImage immagine_;
    double larghezzaMm_ = 100.0;
    double altezzaMm_ = 100.0;
    QFont font_;
};

} // namespace calvex::app
