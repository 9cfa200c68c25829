#pragma once

// A PDF read back as a person reads it, with poppler-utils (pdftotext,
// pdftoppm, pdfinfo, pdfimages, pdffonts): its pages, its text, its pages as
// pictures.

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QtTest>

#include <optional>

namespace calvex::app {

// poppler-utils, installed by scripts/install-deps.sh.
#define RICHIEDI_POPPLER()                                                                         \
    do {                                                                                           \
        for (const char* t : {"pdftotext", "pdftoppm", "pdfinfo", "pdfimages", "pdffonts"})        \
            if (QStandardPaths::findExecutable(QString::fromLatin1(t)).isEmpty())                  \
                QSKIP("poppler-utils (pdftotext, pdftoppm, pdfinfo) is not installed: "            \
                      "scripts/install-deps.sh installs it");                                      \
    } while (false)

// What a tool prints; none when it fails.
inline std::optional<QString> esegui(const QString& programma, const QStringList& argomenti) {
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A PDF as poppler reads it.
struct PdfLetto {
    QString percorso;
    int pagine = 0;
    QString formato; // "Page size" of pdfinfo

    explicit PdfLetto(const QString& file) : percorso(file) {
        const QString info = esegui(QStringLiteral("pdfinfo"), {file}).value_or(QString());
        pagine =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
        formato = QRegularExpression(QStringLiteral("Page size:\\s+([^\\n]+)"))
                      .match(info)
                      .captured(1)
                      .trimmed();
    }
    // The text of a page (0: all), in the order it was written.
    QString testo(int pagina = 0) const {
        QStringList a{QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
        if (pagina > 0)
            a << QStringLiteral("-f") << QString::number(pagina) << QStringLiteral("-l")
              << QString::number(pagina);
        a << percorso << QStringLiteral("-");
        return esegui(QStringLiteral("pdftotext"), a).value_or(QString());
    }
    // A page rendered at 100 dpi, vectors without smoothing.
    QImage immagine(int pagina, const QString& cartella) const {
        const QString radice = cartella + QStringLiteral("/pagina");
        esegui(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-aaVector"),
                QStringLiteral("no"), QStringLiteral("-singlefile"), QStringLiteral("-png"),
                QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"),
                QString::number(pagina), percorso, radice});
        return QImage(radice + QStringLiteral(".png"));
    }
};

inline int pixelBlu(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            n += c.blue() > 200 && c.red() < 100 && c.green() < 100;
        }
    return n;
}

// A text without its spaces: how wide a space is on paper (kerning, the
// gaps of fixed columns) is the extractor's guess.
inline QString senzaSpazi(QString t) {
    static const QRegularExpression spazi(QStringLiteral("\\s+"));
    return t.remove(spazi);
}

// Every line of the document that has text stands in the PDF's text, in
// order, each within one line of the page.
inline void righeInOrdine(const QString& testoPdf, const QStringList& righe) {
    QStringList righePdf;
    for (const QString& r : testoPdf.split(QLatin1Char('\n')))
        righePdf << senzaSpazi(r);
    const QString pdf = righePdf.join(QLatin1Char('\n'));
    qsizetype da = 0;
    for (const QString& riga : righe) {
        const QString r = senzaSpazi(riga);
        if (r.isEmpty())
            continue;
        const qsizetype dove = pdf.indexOf(r, da);
        QVERIFY2(dove >= 0, qPrintable(QStringLiteral("missing or out of order: ") + riga));
        da = dove + r.size();
    }
}

} // namespace calvex::app
