#pragma once

// What the plots share: their colours and a surface that takes millimetres of
// a plot to units of the painter, with the few strokes the plots are made of.

#include "checks/testo.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QSizeF>

#include <algorithm>
#include <cmath>

namespace calvex::app::disegno {

inline const QColor nero(0, 0, 0);
inline const QColor blu(0, 0, 255);
inline const QColor verdeAcqua(0, 128, 128);
inline const QColor bianco(255, 255, 255);

struct Superficie {
    QPainter& p;
    QRectF area;
    double kx, ky; // units per millimetre

    double X(double mm) const { return area.left() + mm * kx; }
    double Y(double mm) const { return area.top() + mm * ky; }
    QPointF P(double x, double y) const { return {X(x), Y(y)}; }

    void linea(double x1, double y1, double x2, double y2, const QColor& colore,
               bool punteggiata = false) const {
        p.setPen(QPen(colore, 1, punteggiata ? Qt::DotLine : Qt::SolidLine));
        p.drawLine(P(x1, y1), P(x2, y2));
    }
    void cerchioPieno(double x, double y, double raggio) const {
        p.setPen(QPen(nero, 1));
        p.setBrush(nero);
        p.drawEllipse(P(x, y), raggio * kx, raggio * ky);
        p.setBrush(Qt::NoBrush);
    }
    // A text with its top-left corner at (x, y) mm, in black.
    void scrivi(testo& t, double x, double y, const QString& s) const {
        t.setpos_testox(static_cast<float>(X(x)));
        t.setpos_testoy(static_cast<float>(Y(y)));
        t.setstringa_testo(s);
        p.setPen(nero);
        t.dis_testo();
    }
    // A font of so many points at the surface's resolution: how the picture's
    // own font measures texts for placing them.
    QFont fontPicture(const QString& faccia, double punti) const {
        QFont f(faccia);
        f.setBold(true);
        const double dpi = ky * 25.4;
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(punti * dpi / 72.0))));
        return f;
    }
};

// The surface of a rectangle of the painter that stands for scalaMm
// millimetres (a scale of no size counts as 1 mm).
inline Superficie SuperficieMm(QPainter& p, const QRectF& area, QSizeF scalaMm) {
    const double sw = scalaMm.width() > 0 ? scalaMm.width() : 1.0;
    const double sh = scalaMm.height() > 0 ? scalaMm.height() : 1.0;
    return {p, area, area.width() / sw, area.height() / sh};
}

} // namespace calvex::app::disegno
