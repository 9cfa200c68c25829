/*
 * Turns a section's N-M domain or a biaxial check's My-Mz curve into CSV bytes: TestoValoreCsv
 * writes each value, TestoCsv joins the header and the rows, and ScriviCsv hands the bytes to the
 * atomic writer.
 */
#include "reports/PuntiDominio.h"

#include "checks/GraficoDominio.h"
#include "reports/FileEsportato.h"

#include <QIODevice>

#include <array>
#include <charconv>

namespace calvex::app {

PuntiDominio PuntiDominioPiano(const clsSezBase& s, const QString& Piano) {
    GraficoDominio g = GraficoDominioSezione(s, Piano);
    return {QStringLiteral("N (kN)"), QStringLiteral("M (kN·m)"), std::move(g.N), std::move(g.M)};
}

PuntiDominio PuntiCurvaMyMz(const EsitoDeviata& e) {
    return {QStringLiteral("My (kN·m)"), QStringLiteral("Mz (kN·m)"), e.My, e.Mz};
}

QString TestoValoreCsv(float v) {
    std::array<char, 64> testo{};
    const auto fine =
        std::to_chars(testo.data(), testo.data() + testo.size(), v, std::chars_format::fixed);
    // With no precision given, to_chars writes the shortest fixed text that reads back to the same
    // float; fine.ptr marks where that text ends.
    QString t = QString::fromLatin1(testo.data(), fine.ptr - testo.data());
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

QByteArray TestoCsv(const PuntiDominio& p) {
    const QString aCapo = QStringLiteral("\r\n");
    const QChar separatore = QLatin1Char(';');
    QString t = p.Colonna1 + separatore + p.Colonna2 + aCapo;
    // Starts at 1 because element 0 is unused: with 4 values in A and 3 in B, Conta gives 2, so
    // rows 1 and 2 are written.
    for (std::size_t i = 1; i <= p.Conta(); ++i)
        t += TestoValoreCsv(p.A[i]) + separatore + TestoValoreCsv(p.B[i]) + aCapo;
    return QByteArrayLiteral("\xEF\xBB\xBF") + t.toUtf8();
}

QString ScriviCsv(const PuntiDominio& p, const QString& percorso) {
    return ScriviFileAtomico(percorso, TestoCsv(p));
}

} // namespace calvex::app
