/*
 * Draws the editors' pictures onto white pixmaps with QPainter. tela makes the blank canvas and
 * pennaSottile sets the shared thin black pen, no brush and a 10-pixel Arial font. legge plots a
 * stress-strain law given as points in axis fractions; the concrete and steel models supply those
 * points. DisegnoSezione sketches a rectangular or T section with bars and labels, and
 * DisegnoFormuleFessure lays out the crack-width formulas as five text lines.
 */
#include "editor/DisegniStatici.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace calvex::app {

namespace {

QPixmap tela(int larghezza, int altezza) {
    // A size of 0 or less is raised to 1 so the pixmap is never null and the painter can still
    // open on it.
    QPixmap p(qMax(1, larghezza), qMax(1, altezza));
    p.fill(Qt::white);
    return p;
}

void pennaSottile(QPainter& p, const QColor& colore = Qt::black) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colore, 1));
    p.setBrush(Qt::NoBrush);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(10);
    p.setFont(f);
}

// A constitutive law on its axes: the law as points in fractions of the axes
// (strain across, stress up), the strength on the stress axis and the two
// strains under the points that end its two branches.
QPixmap legge(int larghezza, int altezza, const QColor& colore, const std::vector<QPointF>& punti,
              const QString& resistenza, const QString& deformazione1, double x1,
              const QString& deformazione2, double x2) {
    QPixmap pix = tela(larghezza, altezza);
    QPainter p(&pix);
    pennaSottile(p);
    // The origin sits 10 px from the left and 14 px above the bottom, leaving room for the strain
    // labels. For example, 200 by 100 gives origin (10, 86), w 180 and h 74.
    const double x0 = 10, y0 = altezza - 14, w = larghezza - 20, h = altezza - 26;
    p.drawLine(QPointF(x0, y0), QPointF(x0 + w, y0));
    p.drawLine(QPointF(x0, y0), QPointF(x0, y0 - h));
    QPainterPath curva;
    // The path starts at the origin, so the point lists omit (0, 0). A point (u, v) maps to x0 +
    // u·w and y0 − v·h, because screen y grows downward.
    curva.moveTo(x0, y0);
    for (const QPointF& q : punti)
        curva.lineTo(x0 + q.x() * w, y0 - q.y() * h);
    p.setPen(QPen(colore, 2));
    p.drawPath(curva);
    p.setPen(Qt::black);
    // The strength label sits just above 0.8 of the stress axis, the plateau height both laws here
    // reach.
    p.drawText(QPointF(x0 + 2, y0 - 0.8 * h - 3), resistenza);
    p.drawText(QPointF(x0 + x1 * w - 10, y0 + 11), deformazione1);
    p.drawText(QPointF(x0 + x2 * w - 16, y0 + 11), deformazione2);
    return pix;
}

} // namespace

QPixmap DisegnoSezione(bool sezioneT, int larghezza, int altezza) {
    QPixmap pix = tela(larghezza, altezza);
    QPainter p(&pix);
    pennaSottile(p);
    const double w = larghezza, h = altezza;
    // Room above the section for the label B, and below the T's web for b,
    // however small the picture.
    const QFontMetricsF fm(p.font());
    const double x0 = 0.22 * w, bw = 0.56 * w;
    // The top margin is at least one text line plus 2 px, so B fits above the section. For
    // example, h 200 with a 13 px font gives y0 16, a rectangle's sotto of 24 and hh = min(160,
    // 160) = 160.
    const double y0 = qMax(0.08 * h, fm.height() + 2);
    const double sotto = sezioneT ? fm.height() + 2 : 0.12 * h;
    const double hh = qMin(0.80 * h, h - y0 - sotto);
    // The label sits 2 px above the top edge, less the descent, so descenders clear the outline.
    const double sopra = y0 - 2 - fm.descent(); // baseline of B
    QPainterPath contorno;
    if (sezioneT) {
        // The flange depth is 22 percent of hh; the web, 36 percent of the width, is centred under
        // the 56-percent-wide flange.
        const double ala = 0.22 * hh, anima = 0.36 * w;
        const double xa = x0 + (bw - anima) / 2;
        contorno.moveTo(x0, y0);
        contorno.lineTo(x0 + bw, y0);
        contorno.lineTo(x0 + bw, y0 + ala);
        contorno.lineTo(xa + anima, y0 + ala);
        contorno.lineTo(xa + anima, y0 + hh);
        contorno.lineTo(xa, y0 + hh);
        contorno.lineTo(xa, y0 + ala);
        contorno.lineTo(x0, y0 + ala);
        contorno.closeSubpath();
        p.fillPath(contorno, QColor(215, 215, 215));
        p.drawPath(contorno);
        p.drawText(QPointF(x0 + bw / 2 - 4, sopra), QStringLiteral("B"));
        p.drawText(QPointF(xa + anima / 2 - 3, y0 + hh + 1 + fm.ascent()), QStringLiteral("b"));
        p.drawText(QPointF(x0 + bw + 3, y0 + ala / 2 + 4), QStringLiteral("t"));
        p.setBrush(Qt::black);
        // Three bars near the bottom of the web and three near the top of the flange, each 8 to 10
        // px in from the edges.
        for (double x : {xa + 8, xa + anima / 2, xa + anima - 8})
            p.drawEllipse(QPointF(x, y0 + hh - 9), 3, 3);
        for (double x : {x0 + 10, x0 + bw / 2, x0 + bw - 10})
            p.drawEllipse(QPointF(x, y0 + 9), 3, 3);
    } else {
        contorno.addRect(x0, y0, bw, hh);
        p.fillPath(contorno, QColor(215, 215, 215));
        p.drawPath(contorno);
        p.setPen(QPen(QColor(0, 0, 200), 1));
        p.drawRect(QRectF(x0 + 5, y0 + 5, bw - 10, hh - 10));
        p.setPen(Qt::black);
        p.setBrush(Qt::black);
        for (double x : {x0 + 11, x0 + bw / 2, x0 + bw - 11}) {
            p.drawEllipse(QPointF(x, y0 + 11), 3, 3);
            // Bottom bars are drawn slightly larger than top bars, with radius 3.5 against 3.
            p.drawEllipse(QPointF(x, y0 + hh - 11), 3.5, 3.5);
        }
        p.drawText(QPointF(x0 + bw / 2 - 4, sopra), QStringLiteral("B"));
    }
    p.setBrush(Qt::NoBrush);
    p.drawText(QPointF(x0 + bw + 3, y0 + hh * 0.6), QStringLiteral("H"));
    p.drawText(QPointF(2, y0 + 14), QStringLiteral("A's"));
    p.drawText(QPointF(2, y0 + hh - 6), QStringLiteral("As"));
    return pix;
}

QPixmap DisegnoModelloCalcestruzzo(int larghezza, int altezza) {
    // Parabola to eps_c2, then the rectangle to eps_cu.
    std::vector<QPointF> punti;
    // Twenty samples of 2u − u², for u from 0.05 to 1, are scaled to 0.8 high and peak at x 0.57,
    // where the εc2 label goes. A flat run to 0.95 and a drop to the axis at εcu follow.
    for (int i = 1; i <= 20; ++i) {
        const double u = i / 20.0;
        punti.emplace_back(0.57 * u, 0.8 * (2 * u - u * u));
    }
    punti.emplace_back(0.95, 0.8);
    punti.emplace_back(0.95, 0.0);
    return legge(larghezza, altezza, QColor(0, 128, 128), punti, QStringLiteral("fcd"),
                 QStringLiteral("εc2"), 0.57, QStringLiteral("εcu"), 0.95);
}

QPixmap DisegnoModelloAcciaio(int larghezza, int altezza) {
    // Only two points: a rise to yield at 0.25 and a flat run to 0.95. Unlike the concrete law,
    // the curve does not drop back to the axis.
    return legge(larghezza, altezza, QColor(0, 0, 200), {{0.25, 0.8}, {0.95, 0.8}},
                 QStringLiteral("fyd"), QStringLiteral("εyd"), 0.25, QStringLiteral("εud"), 0.95);
}

QPixmap DisegnoFormuleFessure(int larghezza, int altezza) {
    QPixmap pix = tela(larghezza, altezza);
    QPainter p(&pix);
    pennaSottile(p);
    const QString righe[] = {
        QStringLiteral("wk = 1,7 · εsm · Δsm"),
        QStringLiteral("εsm = [σs − kt · fctm/ρeff · (1 + αe · ρeff)] / Es ≥ 0,6 · σs / Es"),
        QStringLiteral("Δsm = (k3 · c + k1 · k2 · k4 · φ / ρeff) / 1,7"),
        QStringLiteral("ρeff = As / Ac,eff      αe = Es / Ecm"),
        QStringLiteral("Ac,eff = b · min[2,5 (h − d); (h − x)/3; h/2]"),
    };
    // The first baseline is at 16 px, and the remaining height is split into five equal steps. For
    // example, height 116 gives steps of 20 and baselines at 16, 36, 56, 76 and 96.
    double y = 16;
    for (const auto& r : righe) {
        p.drawText(QPointF(8, y), r);
        y += (altezza - 16) / 5.0;
    }
    return pix;
}

} // namespace calvex::app
