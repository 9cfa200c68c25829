#pragma once

// What the report builders share: the field formats and the writing of runs
// that may fail one at a time.

#include "reports/Documento.h"
#include "shell/Numeri.h"

#include <QString>

#include <exception>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace calvex::app::pezzi {

// A value a run needs is missing (a check that failed): the run is skipped.
struct Mancante : std::exception {
    const char* what() const noexcept override { return "valore mancante"; }
};

template <typename T> const T& valore(const std::optional<T>& v) {
    if (!v)
        throw Mancante();
    return *v;
}

// F(x, p): the number with a picture pattern.
inline QString F(double x, const char* pattern) {
    return Formato(x, QString::fromLatin1(pattern));
}
// R(t, n): the text right-aligned in n characters, never cut.
inline QString R(const QString& t, int n) {
    return FormatoTesto(t, QString(n, QLatin1Char('@')));
}
// T(x): the default text of a number.
inline QString T(float x) {
    return TestoGenerale(x);
}
inline QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// One run: its style and its text, made when it is written.
struct Pezzo {
    StileTesto stile;
    std::function<QString()> testo;
    Pezzo(StileTesto s, QString t) : stile(std::move(s)), testo([t = std::move(t)] { return t; }) {}
    template <typename F>
    requires std::is_invocable_r_v<QString, F> Pezzo(StileTesto s, F&& f)
        : stile(std::move(s)), testo(std::forward<F>(f)) {}
};

// Writes a run; a failure while making its text skips that run only.
inline void Scrivi(Documento& d, const Pezzo& p) {
    try {
        d.Scrivi(p.testo(), p.stile);
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): the report goes on
    }
}

// A line: its runs, then a line feed in the style of the last one.
inline void Riga(Documento& d, std::initializer_list<Pezzo> pezzi) {
    for (const Pezzo& p : pezzi)
        Scrivi(d, p);
    d.ACapo(pezzi.size() > 0 ? (pezzi.end() - 1)->stile : d.StileCorrente());
}

} // namespace calvex::app::pezzi
