#pragma once

// The N-M interaction domain of a plane as a drawing: the record of what is
// drawn, the frame it is drawn in, and the one routine that draws it onto any
// painter (the editor's picture, a printed page, an image).

#include "calvexlib.h"

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class QPainter;
class QRectF;

namespace calvex::app {

struct GraficoDominio {
    QString Piano; // "Y" or "Z"
    // The "Y" domain holds no point: nothing is drawn and the list is left
    // as it is.
    bool Vuoto = true;
    // "DOMINIO DI ROTTURA", followed by " - Asse " and the plane when the
    // section bends in both planes.
    QString Titolo;
    // The plane's points 1 ... n in sweep order (element 0 unused), N in kN
    // and M in kNm, as the library gives them.
    std::vector<float> N, M;
    // Extremes of the scales, 0 included (Nmin <= 0 <= Nmax, Mmin = 0 <=
    // Mmax); for the "Z" plane over the points of both planes.
    float Nmin = 0.0F, Nmax = 0.0F, Mmin = 0.0F, Mmax = 0.0F;
    float Ned = 0.0F;            // design axial force, signed: the design point's N
    float Med = 0.0F;            // |Med| of the plane: the design point's M
    float Mrd = 0.0F;            // resisting moment of the plane as the section holds it
    QString EtichettaProgetto;   // "(Ned,Med)=(" |Ned| "," |Med| ")", whole numbers
    QString EtichettaResistenza; // "(Nrd,Mrd)=(" |Ned| "," |Mrd| ")", whole numbers
    // The rows of the point list: N(i) and M(i) as whole numbers.
    std::vector<std::pair<QString, QString>> Righe;
    // The bending verdict, drawn at the lower left when not empty.
    QString Verdetto;
};

// The plot of a plane ("Y", or any other text for "Z") from the domain arrays
// and resisting moment the section holds; without a verdict.
GraficoDominio GraficoDominioSezione(const clsSezBase& s, const QString& Piano);

// The frame of a plot on a surface of SW x SH millimetres: where the axes,
// marks and points go, in millimetres from the top-left corner, y downwards.
struct CorniceDominio {
    double SW = 0.0, SH = 0.0;
    double x0 = 0.0;                     // left end of the N axis
    double y0 = 0.0;                     // height of the N axis
    double W = 0.0;                      // length of the N axis
    double H = 0.0;                      // height of the M range
    double passoN = 10.0, passoM = 10.0; // steps of the scale marks
    double Nmin = 0.0, Nmax = 0.0, Mmin = 0.0, Mmax = 0.0;

    // x of an axial force; none when the N range is empty.
    std::optional<double> X(double N) const;
    // y of a moment; none when the M range is empty.
    std::optional<double> Y(double M) const;
    std::optional<QPointF> Punto(double N, double M) const;
};

CorniceDominio Cornice(const GraficoDominio& g, QSizeF scalaMm);

// Draws the plot into the rectangle of the painter (which it clears first),
// the rectangle being scalaMm millimetres wide and high; text sizes are in
// units of the painter. Nothing is drawn for an empty plot. A scale that
// cannot be formed (all N, or all M, equal to 0) leaves out what it would
// place: the outline, the points and the axis that needs it.
void DisegnaDominio(QPainter& p, const QRectF& area, QSizeF scalaMm, const GraficoDominio& g);

// The verdict line at the lower left of a plot: Courier New, 12-pixel cell,
// in the painter's pen colour, its height measured in Courier New 12 points.
void DisegnaVerdettoFlessione(QPainter& p, const QRectF& area, QSizeF scalaMm,
                              const QString& verdetto);

} // namespace calvex::app
