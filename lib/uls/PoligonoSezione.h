#pragma once

// Polygons of a cross section in the frame (h, q) of a strain plane: h along
// the direction of growing compression, q across it. Clipping by lines of
// constant h (the neutral axis, the end of the parabola) and the exact
// integrals of the monomials that a polynomial stress in h needs.

#include <vector>

namespace calvex::detail {

struct PuntoHQ {
    double h, q;
};

using Poligono = std::vector<PuntoHQ>;

// Integrals over a polygon: h[a] = integral of h^a dA (a = 0..3) and
// hq[a] = integral of h^a q dA (a = 0..2). Positive for a polygon that runs
// counterclockwise with h as the first axis and q as the second.
struct IntegraliPoligono {
    double h[4] = {0.0, 0.0, 0.0, 0.0};
    double hq[3] = {0.0, 0.0, 0.0};
};

// The part of the polygon with h >= soglia (sopra) or h <= soglia (!sopra).
// Works for non-convex polygons too: the pieces come out joined by edges that
// run along the cut both ways, which add nothing to the integrals.
void tagliaPoligono(const Poligono& dentro, double soglia, bool sopra, Poligono& fuori);

// Closed form, edge by edge (Green's theorem): exact for any polygon.
IntegraliPoligono integraPoligono(const Poligono& p);

IntegraliPoligono operator-(const IntegraliPoligono& a, const IntegraliPoligono& b);

} // namespace calvex::detail
