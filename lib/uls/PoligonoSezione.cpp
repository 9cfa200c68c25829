#include "uls/PoligonoSezione.h"

namespace calvex::detail {

void tagliaPoligono(const Poligono& dentro, double soglia, bool sopra, Poligono& fuori) {
    fuori.clear();
    if (dentro.empty())
        return;
    const auto tiene = [&](const PuntoHQ& p) { return sopra ? p.h >= soglia : p.h <= soglia; };
    PuntoHQ prec = dentro.back();
    bool precDentro = tiene(prec);
    for (const PuntoHQ& p : dentro) {
        const bool pDentro = tiene(p);
        if (pDentro != precDentro) {
            const double s = (soglia - prec.h) / (p.h - prec.h);
            fuori.push_back({soglia, prec.q + s * (p.q - prec.q)});
        }
        if (pDentro)
            fuori.push_back(p);
        prec = p;
        precDentro = pDentro;
    }
}

// Over an edge from (h0, q0) to (h1, q1), with h and q linear in s on [0, 1]:
//   integral of h^n ds   = sum_k h0^k h1^(n-k) / (n+1)
//   integral of h^n q ds = sum_k h0^k h1^(n-k) ((k+1) q0 + (n-k+1) q1) / ((n+1)(n+2))
// and by Green's theorem the integral of h^a q^b over the polygon is the sum
// over its edges of (q1 - q0)/(a+1) times the integral of h^(a+1) q^b ds.
IntegraliPoligono integraPoligono(const Poligono& p) {
    IntegraliPoligono r;
    if (p.size() < 3)
        return r;
    PuntoHQ a = p.back();
    for (const PuntoHQ& b : p) {
        const double dq = b.q - a.q;
        if (dq != 0.0) {
            // Powers of the two ends, up to the fourth.
            double p0[5] = {1.0, a.h, 0.0, 0.0, 0.0};
            double p1[5] = {1.0, b.h, 0.0, 0.0, 0.0};
            for (int k = 2; k <= 4; ++k) {
                p0[k] = p0[k - 1] * a.h;
                p1[k] = p1[k - 1] * b.h;
            }
            for (int n = 1; n <= 4; ++n) {
                double somma = 0.0;
                double sommaQ = 0.0;
                for (int k = 0; k <= n; ++k) {
                    const double termine = p0[k] * p1[n - k];
                    somma += termine;
                    sommaQ += termine * ((k + 1) * a.q + (n - k + 1) * b.q);
                }
                r.h[n - 1] += dq * somma / (n + 1) / n;
                if (n <= 3)
                    r.hq[n - 1] += dq * sommaQ / ((n + 1) * (n + 2)) / n;
            }
        }
        a = b;
    }
    return r;
}

IntegraliPoligono operator-(const IntegraliPoligono& a, const IntegraliPoligono& b) {
    IntegraliPoligono r;
    for (int k = 0; k < 4; ++k)
        r.h[k] = a.h[k] - b.h[k];
    for (int k = 0; k < 3; ++k)
        r.hq[k] = a.hq[k] - b.hq[k];
    return r;
}

} // namespace calvex::detail
