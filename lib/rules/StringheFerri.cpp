#include "rules/StringheFerri.h"

#include "section/Aritmetica.h"
#include "section/FormatoNumeri.h"
#include "section/PiGreco.h"

#include <optional>

namespace calvex::detail {

namespace {

// Walks the groups of a bar string, calling accumula(count, diameter) for
// each. Returns false on a reading error: a count or diameter that is not a
// number, lies beyond 16 bits, or is not a positive whole number of bars or
// millimetres (a missing diameter reads as 0), so that no caller ever computes
// with a negative or empty bar.
template <typename Accumula> bool leggiGruppi(std::string_view strAs, Accumula accumula) {
    std::string testo;
    testo.reserve(strAs.size());
    for (const char c : strAs) {
        if (c == ' ')
            continue;
        testo.push_back(c == 'F' ? 'f' : c);
    }
    const auto gruppo = [&](std::optional<int16_t> numero, std::optional<int16_t> diametro) {
        if (!numero || !diametro || *numero <= 0 || *diametro <= 0)
            return false;
        accumula(*numero, *diametro);
        return true;
    };
    std::string_view resto(testo);
    for (;;) {
        const auto p = resto.find('f');
        const auto q = resto.find('+');
        if (p == std::string_view::npos)
            return true;
        const auto numero = leggiIntero(resto.substr(0, p));
        std::optional<int16_t> diametro = int16_t{0};
        if (q == std::string_view::npos) {
            if (p + 1 < resto.size())
                diametro = leggiIntero(resto.substr(p + 1));
            return gruppo(numero, diametro);
        }
        if (q > p)
            diametro = leggiIntero(resto.substr(p + 1, q - p - 1));
        if (!gruppo(numero, diametro))
            return false;
        if (q + 1 >= resto.size())
            return true;
        resto = resto.substr(q + 1);
    }
}

} // namespace

bool stringaFerriValida(std::string_view strAs) {
    return leggiGruppi(strAs, [](int16_t, int16_t) {});
}

int16_t FmaxStringa(std::string_view strAs) {
    int16_t risultato = 0;
    const bool letta = leggiGruppi(strAs, [&](int16_t, int16_t d) {
        if (risultato == 0 || d >= risultato)
            risultato = d;
    });
    return letta ? risultato : int16_t{0};
}

int16_t FminStringa(std::string_view strAs) {
    int16_t risultato = 0;
    const bool letta = leggiGruppi(strAs, [&](int16_t, int16_t d) {
        if (risultato == 0 || d <= risultato)
            risultato = d;
    });
    return letta ? risultato : int16_t{0};
}

double areaBarraIntera(int16_t d) {
    const double dd = d;
    return arrotondaLontanoDaZero(static_cast<double>(piGreco()) * dd * dd / 4.0);
}

double AsStringa(std::string_view strAs) {
    double risultato = 0.0;
    const bool letta = leggiGruppi(strAs, [&](int16_t n, int16_t d) {
        risultato += static_cast<double>(n) * areaBarraIntera(d);
    });
    return letta ? risultato : 0.0;
}

std::string stringaFerri(long long n, long long d) {
    return std::to_string(n) + "f" + std::to_string(d);
}

} // namespace calvex::detail
