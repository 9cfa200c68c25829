#pragma once

// Reading the plots back pixel by pixel: their colours, where a colour lies,
// how much of it there is.

#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>

namespace calvex::app::prova {

inline const QColor bianco(255, 255, 255);
inline const QColor nero(0, 0, 0);
inline const QColor blu(0, 0, 255);
inline const QColor verdeAcqua(0, 128, 128);

// The smallest rectangle holding the pixels that pass a test; empty if none.
inline QRect zona(const QImage& img, const std::function<bool(QRgb)>& test) {
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (test(img.pixel(x, y)))
                r |= QRect(x, y, 1, 1);
    return r;
}

inline int quanti(const QImage& img, const QColor& colore) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixelColor(x, y) == colore ? 1 : 0;
    return n;
}

inline std::function<bool(QRgb)> di(const QColor& colore) {
    return [rgb = colore.rgb()](QRgb p) { return p == rgb; };
}

inline std::function<bool(QRgb)> diversoDa(const QColor& colore) {
    return [rgb = colore.rgb()](QRgb p) { return p != rgb; };
}

} // namespace calvex::app::prova
