#pragma once

// The My-Mz resistance curve of the exact biaxial check as a drawing: the
// frame it is drawn in and the one routine that draws it onto any painter
// (the editor's picture, a printed page, an image), in the colours, lines and
// faces of the N-M domain plot.

#include "checks/EsitoDeviata.h"

#include <QPointF>
#include <QSizeF>

class QPainter;
class QRectF;

namespace calvex::app {

// The frame of the plot on a surface of SW x SH millimetres, y downwards.
// My runs to the right, Mz upwards, with the same scale on both axes, so
// that the curve keeps its shape and a direction its angle.
struct CorniceMyMz {
    double SW = 0.0, SH = 0.0;
    // The grid: lines every Passo kNm from MyMin to MyMax and from MzMin to
    // MzMax (multiples of Passo, 0 within), holding the curve, the design
    // point and the origin.
    double Passo = 0.0;
    double MyMin = 0.0, MyMax = 0.0, MzMin = 0.0, MzMax = 0.0;
    double Scala = 0.0;        // mm per kNm; 0 when nothing can be scaled
    double x0 = 0.0, y0 = 0.0; // the origin, mm from the top-left corner

    bool Valida() const { return Scala > 0.0; }
    double X(double My) const { return x0 + My * Scala; }
    double Y(double Mz) const { return y0 - Mz * Scala; }
    QPointF Punto(double My, double Mz) const { return {X(My), Y(Mz)}; }
};

// The frame of a record's plot; not valid for a record not computed.
CorniceMyMz CorniceDominioMyMz(const EsitoDeviata& e, QSizeF scalaMm);

// Draws the plot into the rectangle of the painter (which it clears first),
// the rectangle being scalaMm millimetres wide and high; text sizes are in
// units of the painter. The title names Ned; then the grid with its values,
// the My and Mz axes, the curve, the direction of the design moment from the
// origin, the design point and the resistance point on it with their
// labels, and the verdict line at the lower left, where the N-M plot has
// its verdict. A record not computed gets the title and its message.
void DisegnaDominioMyMz(QPainter& p, const QRectF& area, QSizeF scalaMm, const EsitoDeviata& e);

} // namespace calvex::app
