#include "checks/testo.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace calvex::app {

namespace {

// A coordinate to the nearest whole pixel (halves to even), kept within a
// range that any surface clips anyway.
int pixelIntero(double v) {
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(std::nearbyint(std::clamp(v, -1.0e7, 1.0e7)));
}

int altezzaRiga(const QFont& font) {
    const QFontMetrics m(font);
    return m.ascent() + m.descent();
}

} // namespace

QFont FontConAltezzaCella(QFont font, int altezzaCella) {
    const int cella = std::max(1, altezzaCella);
    // A first guess from the face's proportions at a large size, then one
    // pixel at a time until the line height is within one pixel of the cell.
    constexpr int riferimento = 100;
    font.setPixelSize(riferimento);
    const int hRif = std::max(1, altezzaRiga(font));
    int px = std::max(1, static_cast<int>(std::lround(double(cella) * riferimento / hRif)));
    font.setPixelSize(px);
    int h = altezzaRiga(font);
    for (int passi = 0; passi < 8 && h > cella + 1 && px > 1; ++passi) {
        font.setPixelSize(--px);
        h = altezzaRiga(font);
    }
    for (int passi = 0; passi < 8 && h < cella - 1; ++passi) {
        font.setPixelSize(++px);
        h = altezzaRiga(font);
    }
    return font;
}

int testo::AltezzaCella() const {
    return std::max(1, pixelIntero(dimens_testo_));
}

QFont testo::Font() const {
    QFont f(carattere_testo_);
    f.setBold(bold_testo_);
    f.setItalic(corsivo_testo_);
    f.setUnderline(sottolineato_testo_);
    f.setStrikeOut(barrato_testo_);
    return FontConAltezzaCella(f, AltezzaCella());
}

QString testo::TestoDaDisegnare() const {
    if (nCartesto_ > 0)
        return stringa_testo_.left(nCartesto_);
    qsizetype fine = stringa_testo_.size();
    while (fine > 0 && stringa_testo_.at(fine - 1) == QLatin1Char(' '))
        --fine;
    return stringa_testo_.left(fine);
}

void testo::dis_testo() const {
    if (DC_ == nullptr)
        return;
    QPainter& p = *DC_;
    const QFont font = Font();
    const QString s = TestoDaDisegnare();
    const QFontMetrics m(font);
    // Tenths of a degree, counter-clockwise on the screen (y grows down).
    const double decimi = std::nearbyint(static_cast<double>(ang_testo_) * 10.0);
    p.save();
    p.translate(pixelIntero(pos_testox_), pixelIntero(pos_testoy_));
    if (std::isfinite(decimi) && decimi != 0.0)
        p.rotate(-decimi / 10.0);
    p.setFont(font);
    p.setBackgroundMode(Qt::TransparentMode);
    if (opaco_testo_)
        p.fillRect(QRect(0, 0, m.horizontalAdvance(s), m.ascent() + m.descent()),
                   colore_opaco_testo_);
    p.drawText(QPoint(0, m.ascent()), s);
    p.restore();
}

} // namespace calvex::app
