/*
 * Turns doubles and floats into Italian number texts and reads such texts back. Formato rounds
 * through arrotonda, which works on the double's exact decimal expansion, and groups thousands
 * with raggruppa; TestoGenerale searches the fewest significant digits that give a float back.
 * Every reading goes through leggiDouble, a quick scan for plain decimals and then a regular
 * expression for the rest, and ENumero, LeggiR4 and LeggiI2 then check the double against their
 * own ranges.
 */
#include "shell/Numeri.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace calvex::app {

namespace {

// Adds one to a digit string read as a whole number, carrying through nines: "199" becomes "200",
// "99" becomes "100".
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

// |v| with the given decimals, halves away from zero on the exact double:
// integer digits and decimal digits.
std::pair<std::string, std::string> arrotonda(double v, int decimali) {
    char buffer[512];
    const auto fine =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(v), std::chars_format::fixed, 70);
    const std::string esteso(buffer, fine.ptr);
    const auto punto = esteso.find('.');
    std::string cifre = esteso.substr(0, punto) + esteso.substr(punto + 1, decimali);
    // Only the first dropped digit is looked at: on the exact expansion a 5 there means half or
    // more, so 2.5 with no decimals turns "2" into "3".
    if (esteso[punto + 1 + decimali] >= '5')
        incrementaCifre(cifre);
    // A carry may add a digit, which goes to the integer part: 9.99 with one decimal gives "99",
    // then "100", split as "10" and "0".
    const auto nInteri = cifre.size() - static_cast<std::size_t>(decimali);
    return {cifre.substr(0, nInteri), cifre.substr(nInteri)};
}

std::string raggruppa(const std::string& interi) {
    std::string r;
    const auto n = interi.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A dot goes before each digit whose count of digits left is a multiple of three:
        // "1234567" gives "1.234.567".
        if (i > 0 && (n - i) % 3 == 0)
            r.push_back('.');
        r.push_back(interi[i]);
    }
    return r;
}

const QRegularExpression& formaNumero() {
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*([+-])?\s*(\d*)(?:[.,](\d*))?(?:[eE]([+-]?\d+))?\s*$)"));
    return re;
}

// The plain decimals that most texts are ("150,5", " -12 ", "0.3"): blanks,
// a sign, digits with one decimal separator, no exponent, short enough to be
// a finite double. None for any other text, which the general reading takes.
// Both readings round to the nearest double, so they give the same value.
std::optional<double> leggiDecimaleSemplice(const QString& testo) {
    constexpr qsizetype massimo = 64;
    // Longer texts go to the general reading; each character adds at most one to the buffer, so 64
    // fit.
    if (testo.size() > massimo)
        return std::nullopt;
    char cifre[massimo + 2];
    std::size_t n = 0;
    qsizetype i = 0;
    const qsizetype fine = testo.size();
    const auto spazio = [&](qsizetype k) {
        const char16_t c = testo[k].unicode();
        // Blanks are the space and the controls from tab to carriage return.
        return c == u' ' || (c >= u'\t' && c <= u'\r');
    };
    while (i < fine && spazio(i))
        ++i;
    if (i < fine && (testo[i] == QLatin1Char('-') || testo[i] == QLatin1Char('+'))) {
        if (testo[i] == QLatin1Char('-'))
            cifre[n++] = '-';
        ++i;
        while (i < fine && spazio(i))
            ++i;
    }
    bool separatore = false;
    std::size_t numeri = 0;
    for (; i < fine && !spazio(i); ++i) {
        const char16_t c = testo[i].unicode();
        if (c >= u'0' && c <= u'9') {
            cifre[n++] = static_cast<char>(c);
            ++numeri;
        } else if ((c == u',' || c == u'.') && !separatore) {
            separatore = true;
            cifre[n++] = '.';
        } else {
            return std::nullopt;
        }
    }
    while (i < fine && spazio(i))
        ++i;
    // Text left after the trailing blanks, or no digit at all as in "-" or ",", leaves the text to
    // the general reading.
    if (i != fine || numeri == 0)
        return std::nullopt;
    double v = 0.0;
    // from_chars reads with "." whatever the user's locale, and an out-of-range value reports an
    // error.
    const auto letto = std::from_chars(cifre, cifre + n, v);
    if (letto.ec != std::errc() || letto.ptr != cifre + n)
        return std::nullopt;
    return v;
}

std::optional<double> leggiDouble(const QString& testo) {
    if (const auto v = leggiDecimaleSemplice(testo))
        return v;
    const auto m = formaNumero().match(testo);
    if (!m.hasMatch())
        return std::nullopt;
    const QString interi = m.captured(2);
    const QString decimali = m.captured(3);
    // A lone sign or separator is not a number.
    if (interi.isEmpty() && decimali.isEmpty())
        return std::nullopt;
    // Rebuilt with "." and a leading 0 for the C locale: "-,5E3" becomes "-0.5e3".
    QString normale = m.captured(1) + (interi.isEmpty() ? QStringLiteral("0") : interi);
    if (!decimali.isEmpty())
        normale += QLatin1Char('.') + decimali;
    if (m.hasCaptured(4) && !m.captured(4).isEmpty())
        normale += QLatin1Char('e') + m.captured(4);
    bool ok = false;
    const double v = QLocale::c().toDouble(normale, &ok);
    // A well-formed number that fails with the value 0 underflowed (hundreds of
    // zero decimals, 1E-400): its value is 0, like that of any tiny decimal.
    if (!ok && v == 0.0)
        ok = true;
    // Overflow such as 1E400 ends here with no value.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Texts of the values that have no digits.
QString NonFinito(double valore) {
    if (std::isnan(valore))
        return QStringLiteral("NaN");
    return valore > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
}

} // namespace

QString Formato(double valore, const QString& pattern) {
    if (!std::isfinite(valore))
        return NonFinito(valore);
    const auto punto = pattern.indexOf(QLatin1Char('.'));
    // The decimals are the characters after the pattern's dot: "##0.00" gives 2.
    const int decimali = punto < 0 ? 0 : static_cast<int>(pattern.size() - punto - 1);
    const bool gruppi = pattern.contains(QLatin1Char(','));
    auto [interi, frazione] = arrotonda(valore, decimali);
    std::string testo = gruppi ? raggruppa(interi) : interi;
    if (decimali > 0)
        testo += "," + frazione;
    // A value that rounds to all zeros loses its sign: -0.004 with "0.00" gives "0,00".
    const bool zero = (interi + frazione).find_first_not_of('0') == std::string::npos;
    if (valore < 0 && !zero)
        testo.insert(testo.begin(), '-');
    return QString::fromStdString(testo);
}

QString FormatoSeNonZero(double valore, const QString& pattern) {
    return valore == 0.0 ? QString() : Formato(valore, pattern);
}

QString GeneraleSeNonZero(float valore) {
    return valore == 0.0F ? QString() : TestoGenerale(valore);
}

QStringList TestiGeneraliPiuLarghi() {
    // Seven digits with a sign in the three widest shapes: leading zeros (exponent -4), the
    // exponent form, and plain digits just below 1E7.
    return {TestoGenerale(-8.888888e-4F), TestoGenerale(-8.888888e+8F), TestoGenerale(-8888888.0F)};
}

QString FormatoTesto(const QString& testo, const QString& pattern) {
    // Only the pattern's length is used, as the width.
    return testo.rightJustified(pattern.size(), QLatin1Char(' '));
}

QString TestoGenerale(float valore) {
    if (valore == 0.0F)
        return QStringLiteral("0");
    if (!std::isfinite(valore))
        return NonFinito(valore);
    // The fewest significant digits that give the value back, at most seven.
    char buffer[64];
    int cifre = 1;
    // Digits grow from one until the float reads back exactly, 0.1F stopping at one; a value that
    // still fails at six takes seven, the most a float needs.
    for (; cifre < 7; ++cifre) {
        const auto fine = std::to_chars(buffer, buffer + sizeof buffer, valore,
                                        std::chars_format::scientific, cifre - 1);
        float riletto = 0.0F;
        std::from_chars(buffer, fine.ptr, riletto);
        if (riletto == valore)
            break;
    }
    // Plain digits from 1E-4 up to 1E7, the exponent form outside.
    auto fine = std::to_chars(buffer, buffer + sizeof buffer, valore, std::chars_format::scientific,
                              cifre - 1);
    const std::string_view scientifica(buffer, static_cast<std::size_t>(fine.ptr - buffer));
    int esponente = 0;
    const auto e = scientifica.find('e');
    const char* inizio = scientifica.data() + e + 1;
    if (*inizio == '+')
        ++inizio;
    std::from_chars(inizio, fine.ptr, esponente);
    // The plain form keeps the same significant digits: 1.5E-3 with 2 digits gets 2-1+3 = 4
    // decimals, "0,0015", while 12345 with 5 digits gets none.
    if (esponente >= -4 && esponente < 7)
        fine = std::to_chars(buffer, buffer + sizeof buffer, valore, std::chars_format::fixed,
                             std::max(0, cifre - 1 - esponente));
    QString testo = QString::fromLatin1(buffer, static_cast<int>(fine.ptr - buffer));
    testo.replace(QLatin1Char('.'), QLatin1Char(','));
    testo.replace(QLatin1Char('e'), QLatin1Char('E'));
    return testo;
}

bool ENumero(const QString& testo) {
    const auto v = leggiDouble(testo);
    // The float bound makes ENumero accept exactly the texts LeggiR4 turns into a value.
    return v && std::fabs(*v) <= std::numeric_limits<float>::max();
}

float LeggiR4(const QString& testo) {
    const auto v = leggiDouble(testo);
    if (!v || std::fabs(*v) > std::numeric_limits<float>::max())
        return 0.0F;
    return static_cast<float>(*v);
}

std::optional<int16_t> LeggiI2(const QString& testo) {
    const auto v = leggiDouble(testo);
    if (!v)
        return std::nullopt;
    // nearbyint follows the current rounding mode, to nearest with halves to even by default, so
    // 2.5 gives 2.
    const double intero = std::nearbyint(*v);
    if (intero < -32768.0 || intero > 32767.0)
        return std::nullopt;
    return static_cast<int16_t>(intero);
}

} // namespace calvex::app
