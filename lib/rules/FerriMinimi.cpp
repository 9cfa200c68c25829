// Smallest bar set of the bar table that reaches a required area.

#include "rules/StringheFerri.h"
#include "rules/TabellaFerri.h"
#include "section/Aritmetica.h"
#include "section/FormatoNumeri.h"
#include "section/clsGenCalvex.h"

#include <cmath>

namespace calvex {

using detail::fisso;

std::string clsGenCalvex::EstraiFerriMin(float AreaFerri, float Butile, int16_t minNfer,
                                         int16_t minDfer, int16_t maxDFer, bool& Procedi,
                                         std::string& msg) {
    const auto& tabella = detail::tabellaFerri();
    const auto& ultima = tabella.back();
    const double Amax = ultima.area;
    const std::string intestazione =
        "Area Ferri Necessaria=" + detail::generaleConSegno(AreaFerri) + " mmq\n\n";
    // Limits are compared so that a NaN fails them.
    if (!(AreaFerri <= Amax)) {
        Procedi = false;
        msg = intestazione + "Il limite superiore imposto dal software è di " +
              detail::stringaFerri(ultima.n, ultima.d) + "\nCui corrisponde As =" + fisso(Amax, 2) +
              " mmq";
        return "";
    }

    for (const auto& riga : tabella) {
        const double nMax = std::floor((static_cast<double>(Butile) / 2.0) / riga.d);
        if (riga.n < minNfer || !(riga.n <= nMax) || riga.d < minDfer || riga.d > maxDFer)
            continue;
        if (riga.area >= AreaFerri) {
            Procedi = true;
            return detail::stringaFerri(riga.n, riga.d);
        }
    }

    // No table row will do: try counts and diameters freely, below maxDFer.
    int16_t n = minNfer;
    int16_t d = minDfer;
    double nMax = 0.0;
    const auto basta = [&](long long nn) {
        return detail::AsStringa(detail::stringaFerri(nn, d)) >= AreaFerri;
    };
    for (;;) {
        nMax = std::floor(detail::dividi(static_cast<double>(Butile) / 2.0, d));
        // The area of a set grows with its count: when even the last count of
        // this diameter falls short, go straight to it.
        const double ultimoN = std::min(nMax, 32767.0);
        if (ultimoN > n && !basta(static_cast<long long>(ultimoN))) {
            if (nMax > 32767.0)
                detail::fallisci(CodiceErrore::Overflow); // the count leaves the 16-bit range
            n = static_cast<int16_t>(ultimoN);
        }
        if (basta(n)) {
            Procedi = true;
            return detail::stringaFerri(n, d);
        }
        if (n < nMax) {
            n = detail::I2(n + 1.0);
        } else {
            d = d == 5 ? int16_t{6} : detail::I2(d + 2.0);
            if (d >= maxDFer)
                break;
            n = minNfer;
        }
    }

    Procedi = false;
    std::string s = fisso(nMax, 0) + "f" + std::to_string(maxDFer);
    const double A = detail::AsStringa(s);
    std::string mostrata;
    for (const char c : s) {
        if (c == 'f')
            mostrata += "ø";
        else
            mostrata.push_back(c);
    }
    msg = intestazione + "In base ai dati inseriti:\nDiametro Massimo Ferri    : D    =" +
          std::to_string(maxDFer) + " mm.\nBase Utile Sezione             : B-c =" +
          fisso(static_cast<double>(Butile) / 10.0, 2) +
          " cm.\n\nal massimo si potrebbero inserire: N = " + mostrata +
          "\ncui corrisponde As =" + fisso(A, 1) + "mmq   < " + fisso(AreaFerri, 1) + " mmq";
    return "";
}

} // namespace calvex
