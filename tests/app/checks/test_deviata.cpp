// The exact biaxial check as a record and as a drawing: the verdict line at
// its bound, the worked column, a failed computation, and the My-Mz plot on
// the pixels of an image.

#include "SezioniProva.h"
#include "checks/EsitoDeviata.h"
#include "checks/EsitoFlessione.h"
#include "checks/GraficoMyMz.h"

#include "PixelProva.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <functional>
#include <numbers>

using namespace calvex;
using namespace calvex::app;
using namespace calvex::app::prova;

namespace {

// A plot drawn on an image of 450 x 320 pixels at 96 dpi.
struct Disegno {
    QImage img{450, 320, QImage::Format_RGB32};
    CorniceMyMz c;
    double k = 96.0 / 25.4; // pixels per millimetre

    explicit Disegno(const EsitoDeviata& e) {
        img.fill(nero); // the routine clears its rectangle
        const QSizeF scala(img.width() / k, img.height() / k);
        c = CorniceDominioMyMz(e, scala);
        QPainter p(&img);
        DisegnaDominioMyMz(p, QRectF(img.rect()), scala, e);
    }
    QPoint pixel(double My, double Mz) const {
        const QPointF mm = c.Punto(My, Mz);
        return {static_cast<int>(std::lround(mm.x() * k)),
                static_cast<int>(std::lround(mm.y() * k))};
    }
};

// The column of the worked example: 500 x 500, cover 50, 4f20 top and
// bottom, 2f20 on each side, C25/30 and B450C, Ned 0.
std::shared_ptr<clsSezRett> colonnaEsempio(SezioniProva& p, float My, float Mz, float Ned = 0) {
    return p.colonna(500, 500, 50, "4f20", "4f20", "2f20", "2f20", Ned, My, Mz);
}

} // namespace

class TestDeviata : public QObject {
    Q_OBJECT

private slots:
    void verdictLine_data() {
        QTest::addColumn<float>("utilizzo");
        QTest::addColumn<QString>("riga");
        QTest::addColumn<bool>("verifica");
        QTest::newRow("no moment")
            << 0.0F << "Verifica esatta: |Med|/|Mrd| = 0,00 - VERIFICA" << true;
        QTest::newRow("equal passes")
            << 1.0F << "Verifica esatta: |Med|/|Mrd| = 1,00 - VERIFICA" << true;
        QTest::newRow("just above fails")
            << std::nextafter(1.0F, 2.0F) << "Verifica esatta: |Med|/|Mrd| = 1,00 - NON VERIFICA"
            << false;
        QTest::newRow("above") << 1.25F << "Verifica esatta: |Med|/|Mrd| = 1,25 - NON VERIFICA"
                               << false;
    }
    void verdictLine() {
        QFETCH(float, utilizzo);
        QFETCH(QString, riga);
        QFETCH(bool, verifica);
        EsitoDeviata e;
        e.Calcolato = true;
        e.UtilizzoDeviata = utilizzo;
        GiudicaDeviata(e);
        QCOMPARE(e.Riga, riga);
        QCOMPARE(e.Verifica, verifica);
    }

    // An independent exact integration gives 299.53 kNm along the axes and
    // 287.57 kNm at 45 degrees. At 150 kNm on both axes the exact check
    // passes where the linear rule of the plane domains fails.
    void workedExample() {
        SezioniProva p;
        auto s = colonnaEsempio(p, 150, 150);
        QVERIFY(CalcolaFlessione(*s).Procedi);
        const EsitoFlessione lineare = GiudicaFlessione(*s);
        QVERIFY(!lineare.Verifica);

        const EsitoDeviata e = CalcolaDeviata(*s);
        QVERIFY2(e.Calcolato, qPrintable(e.Messaggio));
        QVERIFY(e.Messaggio.isEmpty());
        QCOMPARE(e.Ned, 0.0F);
        QCOMPARE(e.MedY, 150.0F);
        QCOMPARE(e.MedZ, 150.0F);
        QVERIFY(std::abs(e.MrdDeviata - 287.57) < 0.001 * 287.57);
        const double r2 = std::numbers::sqrt2 / 2.0;
        QVERIFY(std::abs(e.MrdDeviataY - e.MrdDeviata * r2) < 1e-3);
        QVERIFY(std::abs(e.MrdDeviataZ - e.MrdDeviata * r2) < 1e-3);
        QVERIFY(std::abs(e.UtilizzoDeviata - 150.0 * std::numbers::sqrt2 / e.MrdDeviata) < 1e-5);
        QCOMPARE(e.Riga, QStringLiteral("Verifica esatta: |Med|/|Mrd| = 0,74 - VERIFICA"));
        QVERIFY(e.Verifica);
        // 72 points from +My, 5 degrees apart: 0, 45 and 90 degrees.
        QCOMPARE(e.My.size(), std::size_t{73});
        QCOMPARE(e.Mz.size(), std::size_t{73});
        QVERIFY(std::abs(e.My[1] - 299.53) < 0.001 * 299.53);
        QCOMPARE(e.Mz[1], 0.0F);
        QVERIFY(std::abs(e.My[10] - e.MrdDeviataY) < 1e-3 * e.MrdDeviata);
        QVERIFY(std::abs(e.Mz[10] - e.MrdDeviataZ) < 1e-3 * e.MrdDeviata);
        QVERIFY(std::abs(e.Mz[19] - e.My[1]) < 1e-4 * e.My[1]);
        // The linear verdict is what it was.
        QCOMPARE(GiudicaFlessione(*s).Verdetto, lineare.Verdetto);
    }

    void failedComputation() {
        SezioniProva p;
        auto s = colonnaEsempio(p, 150, 150, 10000);
        const EsitoDeviata e = CalcolaDeviata(*s);
        QVERIFY(!e.Calcolato);
        QVERIFY2(e.Messaggio.startsWith(
                     QStringLiteral("Errore nel calcolo del Momento Resistente a flessione "
                                    "deviata\nNed = 10000,00 kN è fuori dal campo resistente")),
                 qPrintable(e.Messaggio));
        QVERIFY(e.Riga.isEmpty());
        QVERIFY(!e.Verifica);
        QCOMPARE(e.MrdDeviata, 0.0F);
        QVERIFY(e.My.empty() && e.Mz.empty());
        QCOMPARE(e.Ned, 10000.0F);
    }

    // The curve in blue inside the grid, as wide as it is high for the
    // square column; the design and resistance points as black circles on
    // the blue direction; the grid in teal.
    void plotOfTheWorkedExample() {
        SezioniProva p;
        auto s = colonnaEsempio(p, 150, 150);
        const EsitoDeviata e = CalcolaDeviata(*s);
        QVERIFY(e.Calcolato);
        const Disegno d(e);
        QVERIFY(d.c.Valida());
        const QRect griglia(d.pixel(d.c.MyMin, d.c.MzMax), d.pixel(d.c.MyMax, d.c.MzMin));
        QVERIFY(griglia.width() > 150 && griglia.height() > 150);
        QVERIFY(d.img.rect().adjusted(30, 30, -10, -30).contains(griglia)); // room for the texts

        const QRect curva = zona(d.img, di(blu));
        QVERIFY(griglia.adjusted(-1, -1, 1, 1).contains(curva));
        // From -299.5 to +299.5 on both axes: the same scale on both.
        QVERIFY(std::abs(curva.left() - d.pixel(-e.My[1], 0).x()) <= 1);
        QVERIFY(std::abs(curva.right() - d.pixel(e.My[1], 0).x()) <= 1);
        QVERIFY(std::abs(curva.top() - d.pixel(0, e.My[1]).y()) <= 1);
        QVERIFY(std::abs(curva.width() - curva.height()) <= 1);
        QVERIFY(!zona(d.img, di(verdeAcqua)).isEmpty());

        for (const QPoint punto :
             {d.pixel(e.MedY, e.MedZ), d.pixel(e.MrdDeviataY, e.MrdDeviataZ)}) {
            QCOMPARE(d.img.pixelColor(punto), nero);
            QCOMPARE(d.img.pixelColor(punto + QPoint(1, 0)), nero);
            QCOMPARE(d.img.pixelColor(punto - QPoint(1, 0)), nero);
        }
        // The direction: blue halfway between the origin and the design point.
        const QPoint meta = d.pixel(e.MedY / 2, e.MedZ / 2);
        QVERIFY(zona(d.img.copy(QRect(meta - QPoint(1, 1), QSize(3, 3))), di(blu)).isValid());

        // The verdict line at the lower left, below the grid.
        EsitoDeviata senzaRiga = e;
        senzaRiga.Riga.clear();
        const Disegno v(senzaRiga);
        QRect diversi;
        for (int y = 0; y < d.img.height(); ++y)
            for (int x = 0; x < d.img.width(); ++x)
                if (v.img.pixel(x, y) != d.img.pixel(x, y))
                    diversi |= QRect(x, y, 1, 1);
        QVERIFY(std::abs(diversi.left() - 0.05 * d.img.width()) <= 2);
        QVERIFY(diversi.top() > griglia.bottom() + 10);
        QVERIFY(diversi.bottom() < d.img.height());
    }

    // A computation that failed: the title and the message, no curve.
    void plotOfAFailure() {
        SezioniProva p;
        auto s = colonnaEsempio(p, 150, 150, 10000);
        const EsitoDeviata e = CalcolaDeviata(*s);
        const Disegno d(e);
        QVERIFY(!d.c.Valida());
        QVERIFY(zona(d.img, di(blu)).isEmpty());
        const QRect scritto =
            zona(d.img.copy(0, 20, d.img.width(), d.img.height() - 20), diversoDa(bianco));
        QVERIFY(scritto.height() > 20); // the message, on more than one line
        QVERIFY(scritto.left() >= 0.05 * d.img.width() - 1);
        QVERIFY(scritto.right() <= 0.95 * d.img.width() + 1);
    }
};

QTEST_MAIN(TestDeviata)
#include "test_deviata.moc"
