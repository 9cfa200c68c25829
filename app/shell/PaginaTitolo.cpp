/*
 * Paints the title page image and the small logo. Positions and sizes are kept in twips and turned
 * into pixels through the pxPerTwip factor, so one layout scales to any device. Scrittore draws
 * each line of text and returns its width, which lets a following piece of text sit right after it
 * on the same row. disegnaIllustrazione draws the beam sketch under the last line of text.
 */
#include "shell/PaginaTitolo.h"

#include <QFontMetricsF>
#include <QPainter>

namespace calvex::app {

namespace {

// The 16 console colours used by the title page.
const QColor nero(0, 0, 0);
const QColor ciano(0, 128, 128);
const QColor bluChiaro(0, 0, 255);
const QColor biancoBrillante(255, 255, 255);

struct Scrittore {
    QPainter& p;
    double pxPerTwip;

    // Text with its top-left corner at (x, y) twips; returns its width in twips.
    double scrivi(const QString& testo, int punti, bool corsivo, const QColor& colore, double x,
                  double y) {
        // All lines share one bold family; only size, slant and colour change.
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(punti);
        font.setBold(true);
        font.setItalic(corsivo);
        p.setFont(font);
        p.setPen(colore);
        const QFontMetricsF m(font, p.device());
        // drawText takes the baseline, so the ascent is added to put the text's top at y.
        p.drawText(QPointF(x * pxPerTwip, y * pxPerTwip + m.ascent()), testo);
        return m.horizontalAdvance(testo) / pxPerTwip;
    }
};

// A beam section with its bars and stirrup, the compressed block and the
// strain diagram beside it: the program's subject at a glance.
void disegnaIllustrazione(QPainter& p, QPointF origine, double pxPerTwip) {
    // Turns twips, measured from the illustration's origin, into pixels.
    const auto t = [&](double x, double y) {
        return QPointF(origine.x() + x * pxPerTwip, origine.y() + y * pxPerTwip);
    };
    // save and restore keep antialiasing, pen and brush from carrying over into later painting.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Concrete.
    p.setPen(QPen(nero, 2));
    p.setBrush(QColor(200, 200, 200));
    // The section is 1800 by 3000 twips, and its top 900 are the compressed block, level with the
    // dashed axis line drawn below.
    p.drawRect(QRectF(t(0, 0), t(1800, 3000)));
    // Compressed block.
    p.setBrush(QColor(0, 128, 128, 90));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(t(0, 0), t(1800, 900)));
    // Stirrup and bars.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(bluChiaro, 2));
    p.drawRoundedRect(QRectF(t(150, 150), t(1650, 2850)), 60 * pxPerTwip, 60 * pxPerTwip);
    p.setBrush(nero);
    p.setPen(Qt::NoPen);
    for (const double x : {300.0, 900.0, 1500.0}) {
        p.drawEllipse(t(x, 300), 90 * pxPerTwip, 90 * pxPerTwip);
        p.drawEllipse(t(x, 2700), 110 * pxPerTwip, 110 * pxPerTwip);
    }
    // Strain diagram: 3.5 per mille at the top, the neutral axis, the steel.
    p.setPen(QPen(nero, 1, Qt::DashLine));
    p.drawLine(t(3000, 0), t(3000, 3000));
    p.drawLine(t(0, 900), t(3600, 900));
    p.setPen(QPen(QColor(200, 0, 0), 2));
    p.drawLine(t(3000, 0), t(3400, 0));
    p.drawLine(t(3400, 0), t(2200, 2700));
    p.drawLine(t(2200, 2700), t(3000, 2700));
    p.restore();
}

} // namespace

QImage DisegnaPaginaTitolo(QSize dimensione, double pxPerTwip, const VersioneProgramma& v) {
    // expandedTo keeps the image at least one pixel each way, so an empty size still gives a
    // paintable image.
    QImage immagine(dimensione.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::white);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::TextAntialiasing);
    Scrittore s{p, pxPerTwip};
    const QString titolo = QStringLiteral("CalvexCa.2020");
    s.scrivi(titolo, 40, false, ciano, 200, 300);
    // Drawn after the cyan copy and offset from it, the blue title sits in front of a shadow.
    s.scrivi(titolo, 40, false, bluChiaro, 160, 280);
    const double largo =
        s.scrivi(QStringLiteral("CALVEX (Stati Limite)"), 16, false, bluChiaro, 160, 1280);
    // The version goes on the subtitle's row, 200 twips after its measured width.
    s.scrivi(QStringLiteral("Vers.ne :  %1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision), 12,
             true, nero, 160 + largo + 200, 1340);
    const QString metodo = QStringLiteral(
        "Software di calcolo con il metodo di verifica della sicurezza agli stati limite.");
    s.scrivi(metodo, 14, true, nero, 200, 2040);
    // The white copy, offset 15 twips, lies over the black one, which shows as its shadow.
    s.scrivi(metodo, 14, true, biancoBrillante, 215, 2055);
    s.scrivi(QStringLiteral("D.M. 17/01/2018  Aggiornamento delle \"Norme Tecniche per le "
                            "Costruzioni\""),
             10, false, nero, 215, 2555);
    s.scrivi(QStringLiteral("Circ. 21/01/2019  N.7 C.S.LL.PP. Istruzioni per l'Applicazione "
                            "delle \"Norme Tecniche per le Costruzioni\""),
             10, false, nero, 215, 2855);
    s.scrivi(
        QStringLiteral("Verifica S.L.U. - Verifica S.L.E. - Verifica Taglio - Verifica Duttilità"),
        10, true, nero, 215, 3555);
    disegnaIllustrazione(p, QPointF(215 * pxPerTwip, 3955 * pxPerTwip), pxPerTwip);
    return immagine;
}

QPixmap DisegnaLogo(double pxPerTwip) {
    QPixmap logo(qRound(2000 * pxPerTwip), qRound(800 * pxPerTwip));
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 128, 128));
    p.setPen(QPen(Qt::white, 2));
    // Inset by one pixel so the 2-pixel border is not cut off at the edges.
    p.drawRoundedRect(logo.rect().adjusted(1, 1, -1, -1), 8, 8);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    // The font follows the scale but never drops below 8 pixels.
    font.setPixelSize(qMax(8, qRound(360 * pxPerTwip)));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(logo.rect(), Qt::AlignCenter, QStringLiteral("Calvex"));
    return logo;
}

} // namespace calvex::app
