/*
 * Keeps the drawing in an off-screen image and paints that image onto the widget. Callers give
 * coordinates in millimetres, which are scaled to pixels by the ratio of the image's size to the
 * millimetre extent set with ScalaMm. Each drawing call paints into the image and then schedules a
 * repaint; paintEvent only copies the image. Pulisci resizes the image to the widget and fills it,
 * while resizeEvent carries the old drawing into a new image.
 */
#include "shell/AreaDisegno.h"

#include <QFontMetricsF>
#include <QPainter>

namespace calvex::app {

AreaDisegno::AreaDisegno(QWidget* parent)
    : QWidget(parent), immagine_(1, 1, QImage::Format_ARGB32_Premultiplied),
      font_(QStringLiteral("Arial"), 8) {
    immagine_.fill(Qt::white);
}

void AreaDisegno::ScalaMm(double larghezza, double altezza) {
    // A non-positive extent falls back to 1 mm, so the divisions in the pixel and text conversions
    // never divide by zero.
    larghezzaMm_ = larghezza > 0 ? larghezza : 1.0;
    altezzaMm_ = altezza > 0 ? altezza : 1.0;
}

double AreaDisegno::MmInPixelX(double mm) const {
    // The scale follows the image's size, not the widget's: 50 mm on a 400-pixel image over a 100
    // mm width gives 50 * 400 / 100 = 200 pixels.
    return mm * immagine_.width() / larghezzaMm_;
}

double AreaDisegno::MmInPixelY(double mm) const {
    return mm * immagine_.height() / altezzaMm_;
}

QPointF AreaDisegno::inPixel(double x, double y) const {
    return {MmInPixelX(x), MmInPixelY(y)};
}

void AreaDisegno::Pulisci(const QColor& sfondo) {
    // A picture not laid out yet is drawn at its minimum size.
    QSize dimensione = size().expandedTo(minimumSize());
    // A size with zero or negative width or height falls back to 1x1, so the image always has
    // pixels to scale against.
    if (dimensione.isEmpty())
        dimensione = QSize(1, 1);
    if (immagine_.size() != dimensione)
        immagine_ = QImage(dimensione, QImage::Format_ARGB32_Premultiplied);
    immagine_.fill(sfondo);
    update();
}

void AreaDisegno::Linea(double x1, double y1, double x2, double y2, const QColor& colore,
                        bool tratteggiata) {
    QPainter p(&immagine_);
    p.setPen(QPen(colore, 1, tratteggiata ? Qt::DotLine : Qt::SolidLine));
    p.drawLine(inPixel(x1, y1), inPixel(x2, y2));
    update();
}

void AreaDisegno::Punto(double x, double y, const QColor& colore) {
    QPainter p(&immagine_);
    p.setPen(colore);
    p.drawPoint(inPixel(x, y));
    update();
}

void AreaDisegno::CerchioPieno(double x, double y, double raggio, const QColor& colore) {
    QPainter p(&immagine_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(colore);
    p.setBrush(colore);
    p.drawEllipse(inPixel(x, y), MmInPixelX(raggio), MmInPixelY(raggio));
    update();
}

void AreaDisegno::Testo(double x, double y, const QString& testo, const QColor& colore) {
    QPainter p(&immagine_);
    p.setFont(font_);
    p.setPen(colore);
    const QFontMetricsF m(font_, &immagine_);
    // drawText places the text's baseline at the point, so moving down by the ascent puts the
    // text's top-left corner at (x, y).
    p.drawText(inPixel(x, y) + QPointF(0, m.ascent()), testo);
    update();
}

double AreaDisegno::LarghezzaTesto(const QString& testo) const {
    const QFontMetricsF m(font_, const_cast<QImage*>(&immagine_));
    // The pixel advance is turned back into millimetres, the inverse of MmInPixelX.
    return m.horizontalAdvance(testo) * larghezzaMm_ / immagine_.width();
}

double AreaDisegno::AltezzaTesto(const QString& testo) const {
    const QFontMetricsF m(font_, const_cast<QImage*>(&immagine_));
    return m.boundingRect(testo).height() * altezzaMm_ / immagine_.height();
}

void AreaDisegno::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, immagine_);
}

void AreaDisegno::resizeEvent(QResizeEvent*) {
    // The old drawing stays at the top-left and the new area is white; shrinking the widget crops
    // the drawing.
    if (immagine_.size() == size() || size().isEmpty())
        return;
    QImage nuova(size(), QImage::Format_ARGB32_Premultiplied);
    nuova.fill(Qt::white);
    QPainter p(&nuova);
    p.drawImage(0, 0, immagine_);
    immagine_ = nuova;
}

} // namespace calvex::app
