#include "uls/DisposizioneFerri.h"

#include "rules/StringheFerri.h"
#include "section/ErroreCalcolo.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace calvex::detail {

namespace {

// Far beyond any real layer (the bar table stops at 100 bars).
constexpr std::size_t massimoFerri = 10000;

} // namespace

std::vector<int16_t> diametriStringa(std::string_view stringa) {
    const double totale = AsStringa(stringa);
    if (!(totale > 0.0))
        return {};
    // The groups are the pieces between the "+" signs; each is read by the
    // readers on its own, and together they must give the whole string.
    std::vector<int16_t> diametri;
    double somma = 0.0;
    std::size_t inizio = 0;
    for (;;) {
        const auto fine = stringa.find('+', inizio);
        const auto gruppo = stringa.substr(
            inizio, fine == std::string_view::npos ? std::string_view::npos : fine - inizio);
        const int16_t d = FmaxStringa(gruppo);
        if (d != 0) {
            const double area = AsStringa(gruppo);
            const double unaBarra = areaBarraIntera(d);
            if (FminStringa(gruppo) != d || d < 0 || !(unaBarra > 0.0))
                return {};
            const double n = area / unaBarra;
            if (!(n >= 1.0) || n != std::floor(n))
                return {};
            if (diametri.size() + static_cast<std::size_t>(n) > massimoFerri)
                throw ErroreCalcolo(CodiceErrore::ValoreNonValido,
                                    "Troppi ferri nella stringa " + std::string(stringa));
            diametri.insert(diametri.end(), static_cast<std::size_t>(n), d);
            somma += area;
        }
        if (fine == std::string_view::npos)
            break;
        inizio = fine + 1;
    }
    if (somma != totale)
        return {};
    return diametri;
}

void disponiFila(double As, std::string_view stringa, VerticeSezione da, VerticeSezione a,
                 bool agliEstremi, std::vector<BarraSezione>& barre) {
    if (As == 0.0)
        return;
    const auto punto = [&](double s) {
        return VerticeSezione{da.u + s * (a.u - da.u), da.v + s * (a.v - da.v)};
    };
    std::vector<int16_t> diametri = diametriStringa(stringa);
    if (diametri.empty()) {
        const VerticeSezione p = punto(0.5);
        barre.push_back({p.u, p.v, As});
        return;
    }
    // Pairs of equal bars from the ends inwards, the larger first; the odd
    // bars left over fill the middle. A layer such as 2f14+1f20 is then
    // symmetric, with its resultant on the axis.
    std::sort(diametri.begin(), diametri.end(), std::greater<>());
    const std::size_t n = diametri.size();
    std::vector<int16_t> posti(n, 0);
    std::vector<int16_t> spaiati;
    std::size_t sinistra = 0, destra = n;
    for (std::size_t i = 0; i < n;) {
        if (i + 1 < n && diametri[i + 1] == diametri[i]) {
            posti[sinistra++] = diametri[i];
            posti[--destra] = diametri[i];
            i += 2;
        } else {
            spaiati.push_back(diametri[i++]);
        }
    }
    for (std::size_t k = 0; k < spaiati.size(); ++k)
        posti[k % 2 == 0 ? sinistra++ : --destra] = spaiati[k];

    double sommaD2 = 0.0;
    for (const int16_t d : posti)
        sommaD2 += static_cast<double>(d) * d;
    for (std::size_t k = 0; k < n; ++k) {
        double s = 0.5;
        if (agliEstremi && n > 1)
            s = static_cast<double>(k) / static_cast<double>(n - 1);
        else if (!agliEstremi)
            s = static_cast<double>(k + 1) / static_cast<double>(n + 1);
        const VerticeSezione p = punto(s);
        const double d = posti[k];
        barre.push_back({p.u, p.v, As * d * d / sommaD2});
    }
}

} // namespace calvex::detail
