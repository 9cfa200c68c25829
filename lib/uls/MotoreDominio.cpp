// N-M interaction domain at the ultimate limit state: parabola-rectangle
// concrete, elastic-perfectly-plastic steel, the neutral axis swept through
// the seven regions of failure planes. One engine for every shape: a shape
// gives the depth, the two layers, the moment axis and the strip width.

#include "section/Aritmetica.h"
#include "section/clsSezBase.h"
#include "uls/ErroreDominio.h"

#include <algorithm>
#include <array>
#include <new>
#include <vector>

namespace calvex {

using detail::dividi;
using detail::R4;

namespace {

// Caps on the work of one computation: far beyond any real section (a 500 mm
// section swept at 0.1 mm takes about 12 000 points and 5 000 strips).
constexpr std::size_t massimoPunti = 4'000'000;
constexpr std::size_t massimoStrisce = 4'000'000;

[[noreturn]] void troppoLavoro() {
    throw ErroreCalcolo(CodiceErrore::PassoTroppoPiccolo,
                        "Troppi punti o strisce di calcolo: aumentare il passo Dxn o DX");
}

// The concrete strips of the sweep. Their upper faces y0 = 0, y1 = y0 + DX, ...
// are the same for every point (4-byte additions), so they are laid out once,
// with running sums of w, w*y, w*y^2 and w*y^3 (w the strip width): the stress
// of the parabola-rectangle law is a polynomial in y, and so the integral over
// any run of strips comes from four differences instead of a loop. Only the
// section is integrated: a strip reaching past the far edge H counts only with
// its part inside the section, also when the neutral axis lies below H.
class Strisce {
public:
    Strisce(float dX, float H, const std::function<float(float)>& larghezza)
        : dX_(dX), H_(H), larghezza_(larghezza) {
        somme_[0].push_back(0.0);
        somme_[1].push_back(0.0);
        somme_[2].push_back(0.0);
        somme_[3].push_back(0.0);
    }

    // Lays out the strips of a point with the neutral axis at x.
    void estendiFino(float x) {
        const float v = std::min(x, H_);
        while (y_.empty() || y_.back() <= v) {
            float y = 0.0F;
            if (!y_.empty()) {
                y = y_.back() + dX_;
                if (y == y_.back())
                    throw ErroreCalcolo(CodiceErrore::PassoTroppoPiccolo,
                                        "Spessore delle strisce DX troppo piccolo per la "
                                        "precisione di calcolo");
            }
            if (y_.size() >= massimoStrisce)
                troppoLavoro();
            const double yy = y;
            double w = larghezza_(y);
            if (yy + dX_ > H_)
                w *= std::max(0.0, (static_cast<double>(H_) - yy) / dX_);
            y_.push_back(y);
            if (y < H_)
                dentro_ = y_.size();
            somme_[0].push_back(somme_[0].back() + w);
            somme_[1].push_back(somme_[1].back() + w * yy);
            somme_[2].push_back(somme_[2].back() + w * yy * yy);
            somme_[3].push_back(somme_[3].back() + w * yy * yy * yy);
        }
    }

    // Number of strips of a point with the neutral axis at x: upper face at
    // depth <= x and above the far edge.
    std::size_t conta(float x) const { return x < H_ ? contaFino(x) : dentro_; }

    // Number of strips whose upper face is at depth <= v.
    std::size_t contaFino(float v) const {
        return static_cast<std::size_t>(std::upper_bound(y_.begin(), y_.end(), v) - y_.begin());
    }

    // Sum of w*y^j over the strips da ... a-1.
    double somma(int j, std::size_t da, std::size_t a) const {
        return somme_[j][a] - somme_[j][da];
    }

private:
    float dX_;
    float H_;
    const std::function<float(float)>& larghezza_;
    std::vector<float> y_;
    std::size_t dentro_ = 0; // strips starting above the far edge
    std::vector<double> somme_[4];
};

struct Azioni {
    double N;           // N
    double M;           // N mm
    bool pieno = false; // every strip at fcd
};

// Concrete of one point: strips with upper face y <= x inside the section;
// stress fcd down to y0, then fcd*(2u - u^2) with u = a*(x - y). Moments about
// the axis at depth C.
Azioni calcestruzzo(const Strisce& s, float x, float y0, double a, double fcd, double dX,
                    double C) {
    const std::size_t k = s.conta(x);
    const std::size_t k0 = std::min(s.contaFino(y0), k);
    const double w0 = s.somma(0, 0, k0);
    Azioni r{fcd * dX * w0, fcd * dX * (C * w0 - s.somma(1, 0, k0)), k0 == k};
    if (k0 < k) {
        const double xx = x;
        const double s0 = s.somma(0, k0, k), s1 = s.somma(1, k0, k);
        const double s2 = s.somma(2, k0, k), s3 = s.somma(3, k0, k);
        // Sums of w*t^p with t = x - y.
        const double t1 = xx * s0 - s1;
        const double t2 = xx * xx * s0 - 2.0 * xx * s1 + s2;
        const double t3 = xx * xx * xx * s0 - 3.0 * xx * xx * s1 + 3.0 * xx * s2 - s3;
        const double leva = C - xx;
        r.N += fcd * dX * (2.0 * a * t1 - a * a * t2);
        r.M += fcd * dX * (2.0 * a * leva * t1 + 2.0 * a * t2 - a * a * leva * t2 - a * a * t3);
    }
    return r;
}

struct Materiali {
    float fcd, fyd, Es, eps_yd, eps_ud, eps_cu;
};

// Elastic-perfectly-plastic steel, compression positive.
float acciaio(const Materiali& m, float eps) {
    if (eps >= m.eps_yd)
        return m.fyd;
    if (eps <= -m.eps_yd)
        return -m.fyd;
    return R4(static_cast<double>(m.Es) * eps);
}

void richiediFinito(float v) {
    if (!std::isfinite(v))
        throw ErroreCalcolo(CodiceErrore::ValoreNonValido,
                            "Dati della sezione, dei materiali o passi di calcolo non finiti");
}

// Depths of the neutral axis that bound the seven regions of failure planes.
std::array<float, 8> limitiRegioni(const Materiali& mat, float H, float d, float cp) {
    return {
        R4(dividi(static_cast<double>(mat.eps_ud) * cp - static_cast<double>(mat.eps_yd) * d,
                  static_cast<double>(mat.eps_ud) - mat.eps_yd)),
        0.0F,
        R4(0.166666666 * d),
        R4(static_cast<double>(d) * 0.35 / 1.35),
        R4(dividi(static_cast<double>(mat.eps_cu) * d,
                  static_cast<double>(mat.eps_cu) + mat.eps_yd)),
        d,
        H,
        R4(2000.0 * H),
    };
}

Materiali materialiDi(const clsSezBase& s) {
    return {s.fcd(), s.fyd(), s.Es(), s.eps_yd(), s.eps_ud(), s.eps_cu()};
}

struct MomentoResistente {
    float Mrd = 0.0F;
    float xn = 0.0F;
};

// Resisting moment for Ned from the points (N, M) with their neutral-axis
// depths x: interpolated between the last point below Ned and the first at or
// above it, whose depth is xn. Beyond either end of the domain Mrd is 0 and xn
// 1e-14.
MomentoResistente cercaMomentoResistente(const std::vector<float>& N, const std::vector<float>& M,
                                         const std::vector<float>& x, float Ned) {
    float N1 = N.front(), N2 = N.front(), M1 = 0.0F, M2 = 0.0F;
    MomentoResistente r;
    for (std::size_t j = 0; j < N.size(); ++j) {
        if (N[j] <= Ned) {
            N1 = N[j];
            M1 = M[j];
        }
        if (N[j] >= Ned) {
            N2 = N[j];
            M2 = M[j];
        }
        if (N1 <= Ned && Ned <= N2) {
            r.Mrd = N2 != N1
                        ? R4(M1 + (static_cast<double>(M2) - M1) * (static_cast<double>(Ned) - N1) /
                                      (static_cast<double>(N2) - N1))
                        : M1;
            r.xn = x[j];
            if (r.Mrd == 0.0F)
                r.Mrd = 1e-15F;
            break;
        }
    }
    if (r.xn == 0.0F)
        r.xn = 1e-14F;
    return r;
}

} // namespace

// The points of a sweep in kN and kN m, in sweep order, with the neutral-axis
// depth of each, and the axial force (N) of the first point of region 4.
struct clsSezBase::PuntiDominio {
    std::vector<float> N, M, x;
    float NB = 0.0F;
};

void clsSezBase::azzeraDominio(bool direzioneY) {
    auto& dom = dominio(direzioneY);
    dom.calcolato = true;
    dom.N.clear();
    dom.M.clear();
    if (direzioneY) {
        setMrdY(0);
        setSigmaInfY(0);
        setSigmaSupY(0);
        setxnY(0);
    } else {
        setMrdZ(0);
        setSigmaInfZ(0);
        setSigmaSupZ(0);
        setxnZ(0);
    }
}

void clsSezBase::calcolaDominio(bool direzioneY, const ImpostazioneDominio& imp, bool& Procedi,
                                std::string& msg) {
    Procedi = true;
    PuntiDominio punti;
    try {
        punti = spazzaDominio(imp);
    } catch (const ErroreCalcolo& e) {
        Procedi = false;
        msg = std::string(detail::prefissoErroreDominio) + "\n" + e.what();
        return;
    } catch (const std::bad_alloc&) {
        Procedi = false;
        msg = std::string(detail::prefissoErroreDominio) + "\n" +
              ErroreCalcolo::Descrizione(CodiceErrore::MemoriaEsaurita);
        return;
    }
    registraStatoResistente(direzioneY, imp, std::move(punti));
}

clsSezBase::PuntiDominio clsSezBase::spazzaDominio(const ImpostazioneDominio& imp) const {
    const float dN = DeltaN() > 0.0F ? DeltaN() : 1.0F;
    const float dX = DeltaX() > 0.0F ? DeltaX() : 1.0F;
    const Materiali mat = materialiDi(*this);
    const float H = imp.H;
    const float d = H - imp.c;
    for (const float v : {H, imp.As, imp.c, imp.Asp, imp.cp, imp.centro, imp.centroLontano, mat.fcd,
                          mat.fyd, mat.Es, mat.eps_yd, mat.eps_ud, mat.eps_cu, dN, dX, d})
        richiediFinito(v);
    if (!std::isfinite(Ned_x()))
        throw ErroreCalcolo(CodiceErrore::ValoreNonValido, "Sforzo assiale Nx non finito");

    PuntiDominio punti;
    const auto xl = limitiRegioni(mat, H, d, imp.cp);

    Strisce strisce(dX, H, imp.larghezza);
    const double C = imp.centro;
    const double levaCompresso = static_cast<double>(imp.centro) - imp.cp;
    const double levaTeso = static_cast<double>(imp.centroLontano) - imp.c;
    // Most sweeps end by x = 7/3 H, where the concrete is wholly at fcd.
    const auto guess = (2.5 * H - xl[0]) / dN + 16.0;
    const auto riserva = static_cast<std::size_t>(std::clamp(guess, 16.0, 65536.0));
    punti.N.reserve(riserva);
    punti.M.reserve(riserva);
    punti.x.reserve(riserva);

    for (int regione = 1; regione <= 7; ++regione) {
        float x = xl[regione - 1];
        if (!(x <= xl[regione]))
            continue;
        bool primo = true;
        do {
            const float xp = (regione >= 6 && x == 0.0F) ? 1e-20F : x;
            const double xd = xp;
            float epsCompresso = 0.0F;
            float sigmaS = -mat.fyd;
            bool finale = false;
            Azioni cls{0.0, 0.0};
            if (regione <= 3) {
                // Plane through the tensioned layer at -eps_ud.
                epsCompresso = R4(dividi((xd - imp.cp) * mat.eps_ud, static_cast<double>(d) - xd));
                if (regione >= 2) {
                    const float y0 = R4(xd - 0.2 * (static_cast<double>(d) - xd));
                    strisce.estendiFino(xp);
                    const bool parabola = strisce.conta(xp) > strisce.contaFino(y0);
                    const double a = parabola ? dividi(5.0, static_cast<double>(d) - xd) : 0.0;
                    cls = calcestruzzo(strisce, xp, y0, a, mat.fcd, dX, C);
                }
            } else {
                // Plane through the compressed edge at eps_cu.
                epsCompresso = R4(dividi((xd - imp.cp) * mat.eps_cu, xd));
                float epsTeso = -mat.eps_yd;
                if (regione >= 5) {
                    epsTeso = R4(dividi(-(static_cast<double>(d) - xd) * mat.eps_cu, xd));
                    sigmaS = acciaio(mat, epsTeso);
                }
                const float y0 = R4(xd * 0.015 / 0.035);
                strisce.estendiFino(xp);
                cls = calcestruzzo(strisce, xp, y0, dividi(1.75, xd), mat.fcd, dX, C);
                // From the first plane with every strip of the section at fcd (the
                // parabola has left it) and both layers yielded in compression, or
                // without bars, nothing changes any more: that point is the
                // crushing load.
                finale = cls.pieno && (imp.Asp == 0.0F || epsCompresso >= mat.eps_yd) &&
                         (imp.As == 0.0F || epsTeso >= mat.eps_yd);
            }
            const double sigmaCompresso = acciaio(mat, epsCompresso);
            const double forzaCompresso = static_cast<double>(imp.Asp) * sigmaCompresso;
            const double forzaTeso = static_cast<double>(sigmaS) * imp.As;
            const float N = R4(forzaCompresso + cls.N + forzaTeso);
            const float M = R4(levaCompresso * forzaCompresso + cls.M - levaTeso * forzaTeso);
            if (punti.N.size() >= massimoPunti)
                troppoLavoro();
            punti.N.push_back(N);
            punti.M.push_back(M);
            punti.x.push_back(xp);
            if (regione == 4 && primo)
                punti.NB = N;
            primo = false;
            if (regione == 7 && (M <= 0.0F || finale))
                break;
            const float successivo = x + dN;
            if (successivo == x)
                throw ErroreCalcolo(CodiceErrore::PassoTroppoPiccolo,
                                    "Passo Dxn dell'asse neutro troppo piccolo per la "
                                    "precisione di calcolo");
            x = successivo;
        } while (x <= xl[regione]);
    }

    // kN and kNm.
    for (auto& n : punti.N)
        n = static_cast<float>(static_cast<double>(n) / 1000.0);
    for (auto& m : punti.M)
        m = static_cast<float>(static_cast<double>(m) / 1000000.0);
    return punti;
}

void clsSezBase::registraStatoResistente(bool direzioneY, const ImpostazioneDominio& imp,
                                         PuntiDominio&& punti) {
    if (punti.N.empty())
        detail::fallisci(CodiceErrore::IndiceFuoriIntervallo);
    const Materiali mat = materialiDi(*this);
    const float d = imp.H - imp.c;
    const float Ned = Ned_x();
    const MomentoResistente r = cercaMomentoResistente(punti.N, punti.M, punti.x, Ned);

    // Steel stresses of the resisting state: tension positive for the
    // tensioned layer, compression positive for the compressed one.
    const auto sollecitazione = [&](double eps) {
        if (eps > mat.eps_yd)
            return mat.fyd;
        if (eps < -mat.eps_yd)
            return -mat.fyd;
        return R4(mat.Es * eps);
    };
    const double xnd = r.xn;
    const float sigmaInf = static_cast<double>(punti.NB) / 1000.0 >= Ned
                               ? mat.fyd
                               : sollecitazione((static_cast<double>(d) - xnd) * mat.eps_cu / xnd);
    const float sigmaSup = sollecitazione((xnd - imp.cp) * mat.eps_cu / xnd);

    auto& dom = dominio(direzioneY);
    dom.calcolato = true;
    dom.N = std::move(punti.N);
    dom.M = std::move(punti.M);
    if (direzioneY) {
        setMrdY(r.Mrd);
        setSigmaInfY(sigmaInf);
        setSigmaSupY(sigmaSup);
        setxnY(r.xn);
    } else {
        setMrdZ(r.Mrd);
        setSigmaInfZ(sigmaInf);
        setSigmaSupZ(sigmaSup);
        setxnZ(r.xn);
    }
}

namespace {

void copiaDominio(const std::vector<float>& punti, bool calcolato, std::vector<float>& Matr) {
    if (!calcolato)
        detail::fallisci(CodiceErrore::IndiceFuoriIntervallo);
    Matr.assign(punti.size() + 1, 0.0F);
    std::copy(punti.begin(), punti.end(), Matr.begin() + 1);
}

} // namespace

void clsSezBase::Ny_Dominio(std::vector<float>& Matr) const {
    copiaDominio(dominio(true).N, dominio(true).calcolato, Matr);
}
void clsSezBase::My_Dominio(std::vector<float>& Matr) const {
    copiaDominio(dominio(true).M, dominio(true).calcolato, Matr);
}
void clsSezBase::Nz_Dominio(std::vector<float>& Matr) const {
    copiaDominio(dominio(false).N, dominio(false).calcolato, Matr);
}
void clsSezBase::Mz_Dominio(std::vector<float>& Matr) const {
    copiaDominio(dominio(false).M, dominio(false).calcolato, Matr);
}

} // namespace calvex
