#include "uls/SezioneDeviata.h"

#include "section/Aritmetica.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace calvex::detail {

namespace {

constexpr double duePi = 2.0 * std::numbers::pi;

// An angle brought into [-pi, pi].
double riduci(double angolo) {
    return angolo - duePi * std::nearbyint(angolo / duePi);
}

[[noreturn]] void nonConverge() {
    throw ErroreCalcolo(CodiceErrore::ValoreNonValido,
                        "Il calcolo iterativo del piano di rottura non converge");
}

// Illinois false position on a bracket [xa, xb] with fa <= 0 < fb of a
// non-decreasing function, with a bisection whenever the bracket shrinks
// slowly. valuta(x) returns the value; fatto(x, f) ends the search.
template <typename Valuta, typename Fatto>
void cercaRadice(double xa, double fa, double xb, double fb, int massimo, double larghezzaMinima,
                 Valuta valuta, Fatto fatto) {
    int lato = 0;
    int lenti = 0;
    for (int i = 0; i < massimo; ++i) {
        const double larghezza = xb - xa;
        double x = 0.5 * (xa + xb);
        if (lenti < 2 && fb != fa) {
            const double falsa = xa - fa * (xb - xa) / (fb - fa);
            if (falsa > xa && falsa < xb)
                x = falsa;
        } else {
            lenti = 0;
        }
        const double f = valuta(x);
        if (fatto(x, f))
            return;
        if (f <= 0.0) {
            xa = x;
            fa = f;
            if (lato == -1)
                fb *= 0.5;
            lato = -1;
        } else {
            xb = x;
            fb = f;
            if (lato == 1)
                fa *= 0.5;
            lato = 1;
        }
        lenti = (xb - xa) > 0.5 * larghezza ? lenti + 1 : 0;
        if (xb - xa <= larghezzaMinima)
            return;
    }
}

} // namespace

SezioneDeviata::SezioneDeviata(const std::vector<VerticeSezione>& contorno,
                               const std::vector<BarraSezione>& barre,
                               const MaterialiDeviata& materiali)
    : m_(materiali) {
    // Area and centroid of the outline (shoelace).
    double area2 = 0.0, su = 0.0, sv = 0.0;
    for (std::size_t i = 0; i < contorno.size(); ++i) {
        const auto& p = contorno[i];
        const auto& s = contorno[(i + 1) % contorno.size()];
        const double c = p.u * s.v - s.u * p.v;
        area2 += c;
        su += (p.u + s.u) * c;
        sv += (p.v + s.v) * c;
    }
    if (!std::isfinite(area2) || area2 == 0.0)
        throw ErroreCalcolo(CodiceErrore::ValoreNonValido,
                            "La sezione di calcestruzzo non ha area");
    const double uG = finito(su / (3.0 * area2));
    const double vG = finito(sv / (3.0 * area2));
    for (const auto& p : contorno) {
        contorno_.push_back({uG - p.u, vG - p.v});
        raggio_ = std::max(raggio_, std::hypot(uG - p.u, vG - p.v));
    }
    // The frame (h, q) of every direction is a reflection of (u, v): a
    // clockwise outline there runs counterclockwise in (h, q).
    if (area2 > 0.0)
        std::reverse(contorno_.begin(), contorno_.end());
    const double areaCls = std::fabs(area2) / 2.0;

    double Ntrazione = 0.0, Ncompressione = 0.0;
    for (const auto& b : barre) {
        if (b.A <= 0.0)
            continue;
        barre_.push_back({{uG - b.u, vG - b.v}, b.A});
        Ntrazione += b.A * sigmaAcciaio(-m_.eps_ud);
        Ncompressione += b.A * sigmaAcciaio(m_.eps_cu);
    }
    Nmin_ = finito(Ntrazione);
    Nmax_ = finito(sigmaCls(m_.eps_cu) * areaCls + Ncompressione);
}

double SezioneDeviata::sigmaCls(double eps) const {
    if (eps <= 0.0)
        return 0.0;
    if (eps >= m_.eps_c2)
        return m_.fcd;
    const double e = eps / m_.eps_c2;
    return m_.fcd * (2.0 * e - e * e);
}

double SezioneDeviata::sigmaAcciaio(double eps) const {
    return std::clamp(m_.Es * eps, -m_.fyd, m_.fyd);
}

DirezioneDeviata::DirezioneDeviata(const SezioneDeviata& s, double phi)
    : s_(s), cos_(std::cos(phi)), sin_(std::sin(phi)) {
    const auto ruota = [this](const SezioneDeviata::Punto& p) {
        return PuntoHQ{p.a * sin_ + p.b * cos_, p.a * cos_ - p.b * sin_};
    };
    double hMin = 0.0;
    for (const auto& p : s.contorno_) {
        poligono_.push_back(ruota(p));
        hMax_ = poligono_.size() == 1 ? poligono_.back().h : std::max(hMax_, poligono_.back().h);
        hMin = poligono_.size() == 1 ? poligono_.back().h : std::min(hMin, poligono_.back().h);
    }
    totale_ = integraPoligono(poligono_);
    // The steel limit acts at the most stretched bar; without bars, or with
    // the bars all on the most compressed corner, at the farthest corner.
    double hBarra = hMax_;
    for (const auto& b : s.barre_) {
        const PuntoHQ p = ruota(b.p);
        barre_.push_back({p.h, p.q, b.A});
        hBarra = std::min(hBarra, p.h);
    }
    D_ = hMax_ - hBarra;
    if (!(D_ > 1e-9 * (hMax_ - hMin)))
        D_ = hMax_ - hMin;
    compresso_.reserve(poligono_.size() + 4);
    costante_.reserve(poligono_.size() + 4);
}

Risultanti DirezioneDeviata::piano(double t) const {
    const MaterialiDeviata& m = s_.m_;
    const double escursione = m.eps_cu + m.eps_ud;
    const double epsC = t <= 1.0 ? -m.eps_ud + t * escursione : m.eps_cu;          // top corner
    const double epsS = t <= 1.0 ? -m.eps_ud : -m.eps_ud + (t - 1.0) * escursione; // bar
    // Strain a + b h, compression positive.
    const double b = (epsC - epsS) / D_;
    const double a = epsC - b * hMax_;

    double N = 0.0, Mh = 0.0, Mq = 0.0;
    if (b <= 0.0) {
        const double sigma = s_.sigmaCls(a);
        N = sigma * totale_.h[0];
        Mh = sigma * totale_.h[1];
        Mq = sigma * totale_.hq[0];
    } else if (const double h0 = -a / b; h0 < hMax_) {
        // Compressed part, and within it the part beyond the parabola.
        tagliaPoligono(poligono_, h0, true, compresso_);
        const IntegraliPoligono C = integraPoligono(compresso_);
        IntegraliPoligono K;
        if (const double h2 = (m.eps_c2 - a) / b; h2 < hMax_) {
            tagliaPoligono(compresso_, h2, true, costante_);
            K = integraPoligono(costante_);
        }
        const IntegraliPoligono P = C - K;
        // Parabola fcd (2e - e^2), e = (a + b h)/eps_c2 = al + ga h.
        const double al = a / m.eps_c2, ga = b / m.eps_c2;
        const double c0 = m.fcd * (2.0 * al - al * al);
        const double c1 = 2.0 * m.fcd * ga * (1.0 - al);
        const double c2 = -m.fcd * ga * ga;
        N = m.fcd * K.h[0] + c0 * P.h[0] + c1 * P.h[1] + c2 * P.h[2];
        Mh = m.fcd * K.h[1] + c0 * P.h[1] + c1 * P.h[2] + c2 * P.h[3];
        Mq = m.fcd * K.hq[0] + c0 * P.hq[0] + c1 * P.hq[1] + c2 * P.hq[2];
    }
    for (const auto& barra : barre_) {
        const double forza = barra.A * s_.sigmaAcciaio(a + b * barra.h);
        N += forza;
        Mh += forza * barra.h;
        Mq += forza * barra.q;
    }
    return {N, Mh * cos_ - Mq * sin_, Mh * sin_ + Mq * cos_, Mh};
}

Risultanti DirezioneDeviata::pianoConN(double Ned) const {
    const double fa = s_.Nmin_ - Ned;
    const double fb = s_.Nmax_ - Ned;
    if (fa >= 0.0)
        return piano(0.0);
    if (fb <= 0.0)
        return piano(2.0);
    const double tolleranza = 1e-10 * (s_.Nmax_ - s_.Nmin_);
    Risultanti r{};
    bool trovato = false;
    cercaRadice(
        0.0, fa, 2.0, fb, 200, 1e-15,
        [&](double t) {
            r = piano(t);
            return r.N - Ned;
        },
        [&](double, double f) { return trovato = std::fabs(f) <= tolleranza; });
    // A bracket narrower than the rounding of t: the plane found is as close
    // as the arithmetic allows.
    if (!std::isfinite(r.N) || !std::isfinite(r.My) || !std::isfinite(r.Mz))
        nonConverge();
    if (!trovato && std::fabs(r.N - Ned) > 1e-6 * (s_.Nmax_ - s_.Nmin_))
        nonConverge();
    return r;
}

CurvaMyMz::CurvaMyMz(const SezioneDeviata& s, double Ned, double phi0) : s_(s), Ned_(Ned) {
    constexpr int iniziali = 24;
    constexpr std::size_t massimo = 4096;
    for (int j = 0; j <= iniziali; ++j)
        campioni_.push_back(campione(phi0 + duePi * j / iniziali));
    // Where the moment turns by more than a right angle between two samples,
    // halve the step: a slender section turns quickly near its weak axis.
    for (std::size_t i = 0; i + 1 < campioni_.size();) {
        const auto& p = campioni_[i];
        const auto& s2 = campioni_[i + 1];
        if (std::fabs(riduci(s2.beta - p.beta)) > std::numbers::pi / 2.0 &&
            campioni_.size() < massimo && s2.phi - p.phi > 1e-9) {
            campioni_.insert(campioni_.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                             campione(0.5 * (p.phi + s2.phi)));
        } else {
            ++i;
        }
    }
    // The curve must wind once around the origin, the moment turning with
    // the direction of the plane and never against it.
    const double tolleranzaM = 1e-9 * std::max(std::fabs(s.Nmin()), s.Nmax()) * s.raggio();
    bool racchiude = true;
    for (std::size_t i = 0; i < campioni_.size(); ++i) {
        if (!(campioni_[i].Mh > tolleranzaM))
            racchiude = false;
        if (i > 0) {
            const double passo = riduci(campioni_[i].beta - campioni_[i - 1].beta);
            if (passo < -1e-9 || passo > std::numbers::pi / 2.0)
                racchiude = false;
            campioni_[i].beta = campioni_[i - 1].beta + passo;
        }
    }
    racchiude_ =
        racchiude && std::fabs(campioni_.back().beta - campioni_.front().beta - duePi) <= 1e-6;
}

CurvaMyMz::Campione CurvaMyMz::campione(double phi) const {
    const Risultanti r = DirezioneDeviata(s_, phi).pianoConN(Ned_);
    return {phi, std::atan2(r.Mz, r.My), r.My, r.Mz, r.Mh};
}

PuntoMyMz CurvaMyMz::resistenza(double beta) const {
    if (!racchiude_)
        nonConverge();
    const double B0 = campioni_.front().beta;
    double B = B0 + riduci(beta - B0);
    if (B < B0)
        B += duePi;
    const auto dopo = std::upper_bound(campioni_.begin() + 1, campioni_.end() - 1, B,
                                       [](double v, const Campione& c) { return v < c.beta; });
    Campione a = *(dopo - 1);
    Campione b = *dopo;
    const double ex = std::cos(beta), ey = std::sin(beta);
    const auto lungo = [&](double My, double Mz) {
        const double modulo = My * ex + Mz * ey;
        if (!(modulo > 0.0))
            nonConverge();
        return PuntoMyMz{modulo * ex, modulo * ey};
    };
    if (a.beta == B)
        return lungo(a.My, a.Mz);
    if (b.beta <= B)
        return lungo(b.My, b.Mz);

    // Direction of the plane whose moment is parallel to beta.
    const Campione* esatto = nullptr;
    Campione ultimo{};
    cercaRadice(
        a.phi, a.beta - B, b.phi, b.beta - B, 100, 1e-13,
        [&](double phi) {
            ultimo = campione(phi);
            ultimo.beta = B + riduci(ultimo.beta - B);
            if (ultimo.beta <= B)
                a = ultimo;
            else
                b = ultimo;
            return ultimo.beta - B;
        },
        [&](double, double f) {
            if (std::fabs(f) <= 1e-12)
                esatto = &ultimo;
            return esatto != nullptr;
        });
    if (esatto)
        return lungo(esatto->My, esatto->Mz);
    // A straight stretch of the curve: the bracket closes on a jump of the
    // direction, and the resistance lies on the chord between its ends.
    const double ca = ex * a.Mz - ey * a.My;
    const double cb = ex * b.Mz - ey * b.My;
    const double lambda = cb != ca ? std::clamp(ca / (ca - cb), 0.0, 1.0) : 0.5;
    return lungo(a.My + lambda * (b.My - a.My), a.Mz + lambda * (b.Mz - a.Mz));
}

} // namespace calvex::detail
