#include "rules/TabellaFerri.h"

#include "section/FormatoNumeri.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <utility>

namespace calvex::detail {

namespace {

constexpr int16_t diametri[] = {5, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30};

// Moves the row (n, d) to stand just before the row (nPrima, dPrima).
void anteponi(std::vector<std::pair<double, RigaFerri>>& righe, int16_t n, int16_t d,
              int16_t nPrima, int16_t dPrima) {
    auto trova = [&](int16_t nn, int16_t dd) {
        return std::find_if(righe.begin(), righe.end(),
                            [&](const auto& r) { return r.second.n == nn && r.second.d == dd; });
    };
    auto da = trova(n, d);
    auto a = trova(nPrima, dPrima);
    if (da > a)
        std::rotate(a, da, da + 1);
}

std::vector<RigaFerri> costruisci() {
    std::vector<std::pair<double, RigaFerri>> righe;
    righe.reserve(1400);
    for (const int16_t d : diametri) {
        for (int16_t n = 1; n <= 100; ++n) {
            const double A = (n * std::numbers::pi) * std::pow(d / 2.0, 2);
            const std::string testo = dieciCifre(A);
            std::string letto = testo;
            std::replace(letto.begin(), letto.end(), ',', '.');
            double valore = 0.0;
            std::from_chars(letto.data(), letto.data() + letto.size(), valore);
            righe.push_back({A, RigaFerri{n, d, testo, std::round(valore)}});
        }
    }
    // Equal areas keep the order of generation (diameter, then count) ...
    std::stable_sort(righe.begin(), righe.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // ... except the two pairs of equal area where 6 mm bars come before 5 mm
    // bars (225*pi and 450*pi mm2), as in the table the design rules were set
    // against.
    anteponi(righe, 25, 6, 36, 5);
    anteponi(righe, 50, 6, 72, 5);
    std::vector<RigaFerri> tabella;
    tabella.reserve(righe.size());
    for (auto& r : righe)
        tabella.push_back(std::move(r.second));
    return tabella;
}

} // namespace

const std::vector<RigaFerri>& tabellaFerri() {
    static const std::vector<RigaFerri> tabella = costruisci();
    return tabella;
}

} // namespace calvex::detail
