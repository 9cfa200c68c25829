/*
 * Lays out and paints the left button panel. The constructor gives it a fixed grey background.
 * Imposta stores the buttons and logo and places them at once, and resizeEvent places them again
 * on every resize. paintEvent draws a band of horizontal lines that grows lighter from top to
 * bottom. Both routines read pixel sizes through the shared twip_ converter, and both skip their
 * work while the top window is minimised.
 */
#include "shell/PannelloPulsanti.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace calvex::app {

PannelloPulsanti::PannelloPulsanti(std::function<int(double)> twip, QWidget* parent)
    : QWidget(parent), twip_(std::move(twip)) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(p);
}

void PannelloPulsanti::Imposta(std::vector<QWidget*> pulsanti, QWidget* logo) {
    pulsanti_ = std::move(pulsanti);
    logo_ = logo;
    Disponi();
}

void PannelloPulsanti::paintEvent(QPaintEvent*) {
    if (window()->isMinimized())
        return;
    // In twips: lines every h/1000 twips, each 0.255 lighter than the last.
    const double pxPerTwip = twip_(1440.0) / 1440.0;
    const double w = width() / pxPerTwip;
    const double h = height() / pxPerTwip;
    // A panel 500 twips high or less keeps its plain grey background.
    if (h <= 500.0)
        return;
    // At 6000 twips the step is 6, giving about 1000 lines; adding 0.255 per line brings the grey
    // to 255 near the bottom, and min() caps it there.
    const double passo = std::max(1.0, std::round(h / 1000.0));
    QPainter p(this);
    double grigio = 0.0;
    for (double y = 0.0; y <= h; y += passo) {
        grigio += 0.255;
        const int g = std::min(255, static_cast<int>(std::round(grigio)));
        p.setPen(QColor(g, g, g));
        const int yPx = static_cast<int>(y * pxPerTwip);
        p.drawLine(0, yPx, static_cast<int>(w * pxPerTwip), yPx);
    }
}

void PannelloPulsanti::resizeEvent(QResizeEvent*) {
    Disponi();
}

void PannelloPulsanti::Disponi() {
    if (window()->isMinimized())
        return;
    // Check1(1) at 100 twips, Check1(2) 20 below, Check1(0) 200 below that;
    // each as wide as the panel less 400 twips, centred.
    const int larghezza = std::max(0, width() - twip_(400));
    int y = twip_(100);
    const int scarti[] = {0, twip_(20), twip_(200)};
    for (std::size_t i = 0; i < pulsanti_.size(); ++i) {
        QWidget* b = pulsanti_[i];
        y += i < 3 ? scarti[i] : 0;
        b->setGeometry((width() - larghezza) / 2, y, larghezza, b->sizeHint().height() * 2);
        // Each following button starts below this one's real height, which is twice its size hint.
        y += b->height();
    }
    if (logo_ != nullptr)
        logo_->move((width() - logo_->width()) / 2,
                    height() - static_cast<int>(1.1 * logo_->height()));
}

} // namespace calvex::app
