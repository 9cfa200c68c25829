#include "section/FormatoNumeri.h"

#include <charconv>
#include <cmath>

namespace calvex::detail {

namespace {

// Adds one unit in the last place of a string of decimal digits.
void incrementaCifre(std::string& cifre) {
    for (auto i = cifre.size(); i-- > 0;) {
        if (cifre[i] != '9') {
            ++cifre[i];
            return;
        }
        cifre[i] = '0';
    }
    cifre.insert(cifre.begin(), '1');
}

// printf-like text of a number, whatever the process's locale.
std::string stampa(double v, std::chars_format forma, int precisione) {
    char buffer[512];
    const auto esito = std::to_chars(buffer, buffer + sizeof buffer, v, forma, precisione);
    return std::string(buffer, esito.ptr);
}

} // namespace

std::string fisso(double v, int decimali) {
    if (!std::isfinite(v))
        return std::isnan(v) ? "NaN" : (v > 0 ? "Inf" : "-Inf");
    // Exact decimal expansion of |v|; the first digit past the kept ones
    // decides the rounding (five or more: away from zero).
    const std::string esteso = stampa(std::fabs(v), std::chars_format::fixed, 70);
    const auto punto = esteso.find('.');
    std::string cifre = esteso.substr(0, punto) + esteso.substr(punto + 1, decimali);
    if (esteso[punto + 1 + decimali] >= '5')
        incrementaCifre(cifre);
    std::string intera = cifre.substr(0, cifre.size() - decimali);
    const std::string frazione = cifre.substr(cifre.size() - decimali);
    std::string testo = intera;
    if (decimali > 0) {
        testo.push_back(',');
        testo += frazione;
    }
    const bool tuttoZero = cifre.find_first_not_of('0') == std::string::npos;
    if (v < 0 && !tuttoZero)
        testo.insert(testo.begin(), '-');
    return testo;
}

std::string generaleConSegno(float v) {
    if (v == 0.0F)
        return " 0";
    std::string testo = stampa(v, std::chars_format::general, 7);
    for (auto& c : testo)
        if (c == 'e')
            c = 'E';
    // A leading zero before the point is not written (".5", "-.25").
    if (testo.rfind("0.", 0) == 0)
        testo.erase(0, 1);
    else if (testo.rfind("-0.", 0) == 0)
        testo.erase(1, 1);
    if (v > 0.0F)
        testo.insert(testo.begin(), ' ');
    return testo;
}

namespace {
// A leading space before a text that is not negative.
std::string conSegno(bool negativo, std::string testo) {
    if (!negativo)
        testo.insert(testo.begin(), ' ');
    return testo;
}
} // namespace

std::string interoConSegno(long long v) {
    return conSegno(v < 0, std::to_string(v));
}

std::string interoConSegno(double interoGiaArrotondato) {
    if (std::isfinite(interoGiaArrotondato) && std::fabs(interoGiaArrotondato) < 9e18)
        return interoConSegno(static_cast<long long>(interoGiaArrotondato));
    return conSegno(!(interoGiaArrotondato >= 0), fisso(interoGiaArrotondato, 0));
}

std::string dieciCifre(double v) {
    std::string testo = stampa(v, std::chars_format::general, 10);
    for (auto& c : testo)
        if (c == '.')
            c = ',';
    return testo;
}

std::optional<int16_t> leggiIntero(std::string_view testo) {
    std::string normale;
    normale.reserve(testo.size());
    std::size_t i = 0;
    bool negativo = false;
    if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) {
        negativo = testo[i] == '-';
        ++i;
    }
    bool cifre = false;
    bool separatore = false;
    for (; i < testo.size(); ++i) {
        const char c = testo[i];
        if (c >= '0' && c <= '9') {
            cifre = true;
            normale.push_back(c);
        } else if ((c == ',' || c == '.') && !separatore) {
            separatore = true;
            normale.push_back('.');
        } else {
            return std::nullopt;
        }
    }
    if (!cifre)
        return std::nullopt;
    double valore = 0.0;
    const auto esito = std::from_chars(normale.data(), normale.data() + normale.size(), valore);
    if (esito.ec == std::errc::result_out_of_range) {
        // Out of range with no whole part is an underflow: a decimal below the
        // smallest double (hundreds of zero decimals), whose nearest whole
        // number is 0. With a whole part it is an overflow.
        const auto interi = normale.substr(0, normale.find('.'));
        if (interi.find_first_not_of('0') != std::string::npos)
            return std::nullopt;
        valore = 0.0;
    } else if (esito.ec != std::errc() || !std::isfinite(valore)) {
        return std::nullopt;
    }
    if (negativo)
        valore = -valore;
    const double intero = std::nearbyint(valore);
    if (intero < -32768.0 || intero > 32767.0)
        return std::nullopt;
    return static_cast<int16_t>(intero);
}

} // namespace calvex::detail
