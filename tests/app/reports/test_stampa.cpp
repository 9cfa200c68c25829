// Reports on paper: the PDF of the extended report with its drawings and of
// the table of every section, read back with poppler's tools (text in order,
// pages, blue vector drawings, fonts); the domain points for a spreadsheet;
// files that cannot be written.

#include "PdfLetto.h"
#include "checks/EsitoDeviata.h"
#include "checks/EsitoFessure.h"
#include "checks/EsitoFlessione.h"
#include "checks/EsitoNorma.h"
#include "checks/EsitoTaglio.h"
#include "checks/SezioniProva.h"
#include "reports/PuntiDominio.h"
#include "reports/RelazioneEstesa.h"
#include "reports/StampaRelazione.h"
#include "reports/TabellaSezioni.h"
#include "shell/Versione.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <charconv>
#include <optional>

using namespace calvex;
using namespace calvex::app;

namespace {

const QDate data(2026, 3, 7);
const QString Wlim = QStringLiteral("0,3");

// Every page carries the header and its own "Pagina n di m"; m is the
// number of pages of the file.
void pagineNumerate(const PdfLetto& pdf, const QString& intestazione) {
    for (int n = 1; n <= pdf.pagine; ++n) {
        const QString t = pdf.testo(n);
        QVERIFY2(t.contains(intestazione), qPrintable(t));
        QVERIFY(t.contains(QStringLiteral("Pagina %1 di %2").arg(n).arg(pdf.pagine)));
        QVERIFY(t.contains(QStringLiteral("07/03/2026")));
    }
}

// A section verified as the editor's run verifies it.
void verifica(clsSezBase& s) {
    QVERIFY(CalcolaFlessione(s).Procedi);
    s.setpassoStaffe(200);
    QVERIFY(CalcolaTaglio(s).Eseguita);
    QVERIFY(CalcolaFessure(s, 0.3F).Procedi);
    CalcolaRequisitiNorma(s);
}

float leggiValore(QString t) {
    const QByteArray b = t.replace(QLatin1Char(','), QLatin1Char('.')).toLatin1();
    float v = -1.0F;
    const auto r = std::from_chars(b.data(), b.data() + b.size(), v);
    if (r.ec != std::errc() || r.ptr != b.data() + b.size())
        return std::numeric_limits<float>::quiet_NaN();
    return v;
}

} // namespace

class TestStampa : public QObject {
    Q_OBJECT

private slots:
    // The extended report of a beam (one drawing) and of a column bending in
    // both planes (two N-M drawings, then the exact check after the report).
    void extendedReportPdf_data() {
        QTest::addColumn<float>("Mz");
        QTest::addColumn<int>("disegni");
        QTest::addColumn<int>("pagine");
        QTest::newRow("uniaxial") << 0.0F << 1 << 2;
        QTest::newRow("biaxial") << 40.0F << 3 << 3;
    }
    void extendedReportPdf() {
        QFETCH(float, Mz);
        QFETCH(int, disegni);
        QFETCH(int, pagine);
        RICHIEDI_POPPLER();
        SezioniProva p;
        auto s = p.rettangolo(100, -150, Mz, -120);
        verifica(*s);
        const RelazioneStampa r = StampaRelazioneEstesa(*s, 1, Wlim, data);
        QCOMPARE(static_cast<int>(r.Figure.size()), disegni);
        QTemporaryDir cartella;
        const QString file = cartella.filePath(QStringLiteral("relazione.pdf"));
        QCOMPARE(ScriviPdf(r, file), QString());

        const PdfLetto pdf(file);
        QCOMPARE(pdf.pagine, pagine);
        QVERIFY2(pdf.formato.startsWith(QStringLiteral("595 x 842")), qPrintable(pdf.formato));
        const QString intestazione = QStringLiteral("Calvex - Vers. %1.%2.%3 - Sezione N. 1 - "
                                                    "Trave: \"Prova\"")
                                         .arg(VersioneMajor)
                                         .arg(VersioneMinor)
                                         .arg(VersioneRevision);
        QCOMPARE(r.Intestazione, intestazione);
        pagineNumerate(pdf, intestazione);
        // The report's lines; the N-M drawings after the bending results,
        // the exact check after the report: its line, then its drawing.
        righeInOrdine(pdf.testo(), RigheTesto(r.Testo));
        const QString tutto = pdf.testo();
        const qsizetype verdetto = tutto.indexOf(QStringLiteral("Mrd,y"));
        const qsizetype titolo = tutto.indexOf(QStringLiteral("DOMINIO DI ROTTURA"));
        const qsizetype taglio = tutto.indexOf(QStringLiteral("VERIFICA S.L.U. di TAGLIO"));
        QVERIFY(verdetto < titolo && titolo < taglio);
        if (Mz != 0.0F) {
            QVERIFY(tutto.indexOf(QStringLiteral("DOMINIO DI ROTTURA - Asse Z")) < taglio);
            const EsitoDeviata e = CalcolaDeviata(*s);
            QVERIFY(e.Calcolato);
            const qsizetype riga = tutto.indexOf(e.Riga);
            QVERIFY(riga > tutto.indexOf(QStringLiteral("Asmax=")));
            QVERIFY(tutto.indexOf(QStringLiteral("DOMINIO DI ROTTURA My,Mz")) > riga);
        }

        // Drawn as vectors (no image in the file); the domain's outline is
        // blue, and only the pages with a drawing have blue on them.
        QVERIFY(esegui(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file})
                    .value_or(QStringLiteral("?"))
                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                    .size() == 2); // the two header lines
        int conDisegno = 0;
        for (int n = 1; n <= pdf.pagine; ++n) {
            const bool disegno = pdf.testo(n).contains(QStringLiteral("DOMINIO DI ROTTURA"));
            conDisegno += disegno;
            const int blu = pixelBlu(pdf.immagine(n, cartella.path()));
            QVERIFY2(disegno ? blu > 200 : blu == 0, qPrintable(QString::number(blu)));
        }
        QVERIFY(conDisegno >= 1);
        // The report's faces: bold serif headings, the fixed-pitch body.
        const QString font = esegui(QStringLiteral("pdffonts"), {file}).value_or(QString());
        QVERIFY2(font.contains(QStringLiteral("Serif-Bold")) ||
                     font.contains(QStringLiteral("TimesNewRoman")),
                 qPrintable(font));
        QVERIFY2(font.contains(QStringLiteral("Mono")) || font.contains(QStringLiteral("Courier")),
                 qPrintable(font));
    }

    // A long description makes a long heading line: the report stays on the
    // portrait page and the line wraps, where the drawings keep their scale.
    void longDescriptionStaysPortrait() {
        SezioniProva p;
        auto s = p.rettangolo(100, -150, 40, -120);
        s->setDescrSezione(std::string(60, 'x') + " " + std::string(60, 'y'));
        verifica(*s);
        const RelazioneStampa r = StampaRelazioneEstesa(*s, 1, Wlim, data);
        QCOMPARE(ImpaginazioneStampa(r).orientation(), QPageLayout::Portrait);
        RICHIEDI_POPPLER();
        QTemporaryDir cartella;
        const QString file = cartella.filePath(QStringLiteral("relazione.pdf"));
        QCOMPARE(ScriviPdf(r, file), QString());
        const PdfLetto pdf(file);
        QVERIFY2(pdf.formato.startsWith(QStringLiteral("595 x 842")), qPrintable(pdf.formato));
        const QString tutto = pdf.testo();
        QVERIFY(tutto.contains(QString(60, QLatin1Char('x'))));
        QVERIFY(tutto.contains(QString(60, QLatin1Char('y'))));
    }

    // The table of every rectangular section: portrait in the two-line
    // layout, landscape when a section takes the wide one; a long table
    // runs over pages, its lines in order, each section's block whole.
    void tableOfAllSectionsPdf_data() {
        QTest::addColumn<float>("Mz");
        QTest::addColumn<int>("sezioni");
        QTest::addColumn<int>("pagine");
        QTest::addColumn<QString>("formato");
        QTest::newRow("two-line") << 0.0F << 3 << 1 << "595 x 842";
        QTest::newRow("wide") << 20.0F << 3 << 1 << "842 x 595";
        QTest::newRow("long") << 0.0F << 40 << 4 << "595 x 842";
    }
    void tableOfAllSectionsPdf() {
        QFETCH(float, Mz);
        QFETCH(int, sezioni);
        QFETCH(int, pagine);
        QFETCH(QString, formato);
        RICHIEDI_POPPLER();
        SezioniProva p;
        std::vector<int32_t> tipi{0};
        for (int n = 1; n <= sezioni; ++n) {
            p.rettangolo(100, 80, n == 2 ? Mz : 0.0F)->setpassoStaffe(200);
            tipi.push_back(SezioneRettangolare);
        }
        Documento tabella;
        QVERIFY(ScriviTabellaSezioni(tabella, p.g, tipi, SezioneRettangolare, Wlim).Procedi);
        const RelazioneStampa r =
            StampaTabella(tabella, OggettoTutteLeSezioni(SezioneRettangolare), data);
        QTemporaryDir cartella;
        const QString file = cartella.filePath(QStringLiteral("tabella.pdf"));
        QCOMPARE(ScriviPdf(r, file), QString());
        const PdfLetto pdf(file);
        QCOMPARE(pdf.pagine, pagine);
        QVERIFY2(pdf.formato.startsWith(formato), qPrintable(pdf.formato));
        pagineNumerate(pdf, QStringLiteral("Tabella di tutte le Sezioni Rettangolari"));
        righeInOrdine(pdf.testo(), RigheTesto(tabella));
        // No section's block is split between two pages.
        for (int n = 1; n <= pdf.pagine; ++n) {
            const QString pagina = pdf.testo(n);
            QCOMPARE(pagina.count(QStringLiteral("Sez.N.")),
                     pagina.count(QStringLiteral("Verifica Fessurazione")));
        }
        QVERIFY(pixelBlu(pdf.immagine(1, cartella.path())) > 0); // the data are blue
    }

    // The points of the domains read back to the same floats the section
    // holds, in order; the file opens in an Italian spreadsheet as it is.
    void domainPointsCsv() {
        SezioniProva p;
        auto s = p.rettangolo(100, -150, 40, -120);
        verifica(*s);
        QTemporaryDir cartella;
        for (const char* piano : {"Y", "Z"}) {
            const PuntiDominio punti = PuntiDominioPiano(*s, QString::fromLatin1(piano));
            QVERIFY(punti.Conta() > 10);
            const QString file = cartella.filePath(QStringLiteral("punti.csv"));
            QCOMPARE(ScriviCsv(punti, file), QString());
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray b = f.readAll();
            QVERIFY(b.startsWith("\xEF\xBB\xBF"
                                 "N (kN);M (kN\xC2\xB7m)\r\n"));
            QVERIFY(b.endsWith("\r\n"));
            const QStringList righe =
                QString::fromUtf8(b.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            QCOMPARE(static_cast<std::size_t>(righe.size()), punti.Conta() + 1);
            for (std::size_t i = 1; i <= punti.Conta(); ++i) {
                const QStringList celle = righe[static_cast<qsizetype>(i)].split(';');
                QCOMPARE(celle.size(), 2);
                QVERIFY(!celle[0].contains('.') && !celle[1].contains('.'));
                QCOMPARE(leggiValore(celle[0]), punti.A[i]);
                QCOMPARE(leggiValore(celle[1]), punti.B[i]);
            }
        }
        // Decimal comma, no grouping, shortest text that reads back.
        QCOMPARE(TestoValoreCsv(-1234.5F), QStringLiteral("-1234,5"));
        QCOMPARE(TestoValoreCsv(0.1F), QStringLiteral("0,1"));
        QCOMPARE(TestoValoreCsv(250.0F), QStringLiteral("250"));
    }

    // A folder that does not exist: the message names the file, nothing is
    // written, whatever the kind of file.
    void unwritablePath() {
        SezioniProva p;
        auto s = p.rettangolo();
        verifica(*s);
        QTemporaryDir cartella;
        const QString file = cartella.filePath(QStringLiteral("manca/relazione"));
        for (const auto& scrivi : std::initializer_list<std::function<QString(const QString&)>>{
                 [&](const QString& f) {
                     return ScriviPdf(StampaRelazioneEstesa(*s, 1, Wlim, data), f);
                 },
                 [&](const QString& f) { return ScriviCsv(PuntiDominioPiano(*s, "Y"), f); }}) {
            const QString errore = scrivi(file);
            QVERIFY(errore.startsWith(QStringLiteral("Impossibile scrivere il file")));
            QVERIFY(errore.contains(QDir::toNativeSeparators(file)));
            QVERIFY(!QFileInfo::exists(file));
        }
        QVERIFY(QDir(cartella.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }
};

QTEST_MAIN(TestStampa)
#include "test_stampa.moc"
