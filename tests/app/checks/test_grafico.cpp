// The domain plot and the text-drawing object, checked on the pixels of the
// images they draw.

#include "SezioniProva.h"
#include "checks/EsitoFlessione.h"
#include "checks/GraficoDominio.h"
#include "checks/testo.h"

#include "PixelProva.h"
#include <QFontMetrics>

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <functional>

using namespace calvex;
using namespace calvex::app;
using namespace calvex::app::prova;

namespace {

// A plot drawn on an image of 400 x 280 pixels at 96 dpi.
struct Disegno {
    QImage img;
    CorniceDominio c;
    // kx and ky turn the millimetre coordinates of the frame into pixel coordinates.
    double kx, ky; // pixels per millimetre

    explicit Disegno(const GraficoDominio& g, QSize dimensione = {400, 280})
        : img(dimensione, QImage::Format_RGB32) {
        img.fill(bianco);
        // At 96 dpi, 400 pixels are 400 * 25.4 / 96 = 105.83 mm, so kx comes out at 96 / 25.4 =
        // 3.78 pixels per millimetre.
        const QSizeF scala(dimensione.width() * 25.4 / 96.0, dimensione.height() * 25.4 / 96.0);
        // The frame is computed on the same millimetre size the drawing gets, so its coordinates
        // map to pixels through kx and ky alone.
        c = Cornice(g, scala);
        kx = dimensione.width() / scala.width();
        ky = dimensione.height() / scala.height();
        QPainter p(&img);
        DisegnaDominio(p, QRectF(img.rect()), scala, g);
    }
    int X(double mm) const { return static_cast<int>(std::lround(mm * kx)); }
    int Y(double mm) const { return static_cast<int>(std::lround(mm * ky)); }
    // Whether a pixel next to (x, y) mm has the colour.
    bool vicino(double x, double y, const QColor& colore, int raggio = 1) const {
        // Scans a square of (2 * raggio + 1) pixels per side around the rounded point, so rounding
        // in the drawing does not miss a line.
        for (int dy = -raggio; dy <= raggio; ++dy)
            for (int dx = -raggio; dx <= raggio; ++dx)
                if (img.pixelColor(X(x) + dx, Y(y) + dy) == colore)
                    return true;
        return false;
    }
};

// A text drawn with the object on an image of 300 x 200 pixels.
QImage scritto(const std::function<void(testo&)>& imposta, const QColor& fondo = bianco) {
    // Font, size and the anchor at (50, 150) are set before the caller's changes, so each test
    // overrides only what it probes.
    QImage img(300, 200, QImage::Format_RGB32);
    img.fill(fondo);
    QPainter p(&img);
    p.setPen(nero);
    testo t;
    t.setDC(&p);
    t.setcarattere_testo(QStringLiteral("Courier New"));
    t.setdimens_testo(20);
    t.setpos_testox(50);
    t.setpos_testoy(150);
    imposta(t);
    t.dis_testo();
    return img;
}

GraficoDominio graficoCon(std::vector<float> N, std::vector<float> M) {
    GraficoDominio g;
    g.Vuoto = false;
    g.Piano = QStringLiteral("Y");
    g.Titolo = QStringLiteral("DOMINIO DI ROTTURA");
    // Element 0 is a placeholder at (0, 0) and not a point of the outline, which is why every loop
    // and max_element here starts at index 1.
    N.insert(N.begin(), 0.0F);
    M.insert(M.begin(), 0.0F);
    g.N = N;
    g.M = M;
    // The extremes are widened from the record's initial values by every point after the
    // placeholder.
    for (std::size_t i = 1; i < N.size(); ++i) {
        g.Nmin = std::min(g.Nmin, N[i]);
        g.Nmax = std::max(g.Nmax, N[i]);
        g.Mmax = std::max(g.Mmax, M[i]);
    }
    return g;
}

} // namespace

// Registers the record so it can be a column of the degeneratePlots table.
Q_DECLARE_METATYPE(calvex::app::GraficoDominio)

class TestGrafico : public QObject {
    Q_OBJECT

private slots:
    void plotOfASection() {
        SezioniProva p;
        // Ned -200 is a tensile force and My -60 is hogging.
        auto s = p.rettangolo(-200, -60);
        // Copying the bottom area to the top makes the section symmetric, so the plot stores the
        // moment as 60.
        s->setAs_sup(s->As_inf()); // symmetric: the domain has no negative moment
        QVERIFY(CalcolaFlessione(*s).Procedi);
        const GraficoDominio g = GraficoDominioSezione(*s, QStringLiteral("Y"));
        QVERIFY(!g.Vuoto);
        QCOMPARE(g.Titolo, QStringLiteral("DOMINIO DI ROTTURA"));
        QCOMPARE(g.Med, 60.0F);
        // The label shows 200 for the Ned of -200 set on the section.
        QCOMPARE(g.EtichettaProgetto, QStringLiteral("(Ned,Med)=(200,60)"));
        // There is one text row per point, the placeholder aside, and the last row carries the
        // last N rounded to an integer.
        QCOMPARE(g.Righe.size() + 1, g.N.size());
        QCOMPARE(g.Righe.back().first, QString::number(std::lround(g.N.back())));
        const Disegno d(g);
        const CorniceDominio& c = d.c;
        // The corner pixel is drawn black, which the title check below has to blank out.
        QCOMPARE(d.img.pixelColor(0, 0), nero);

        // The outline: blue, inside the frame.
        QVERIFY(quanti(d.img, blu) > 100);
        // The frame runs from x0 to x0 + W and upward from y0 to y0 - H, since pixel y grows
        // downward. It is widened by 1 mm on each side for the line width.
        const QRect dentro(QPoint(d.X(c.x0 - 1), d.Y(c.y0 - c.H - 1)),
                           QPoint(d.X(c.x0 + c.W + 1), d.Y(c.y0 + 1)));
        QVERIFY(dentro.contains(zona(d.img, di(blu))));
        QVERIFY(quanti(d.img, verdeAcqua) > 100); // the grid

        // Design point (signed N, |M|) and resisting moment: black circles.
        const QPointF a = *c.Punto(g.Ned, g.Med);
        // A negative N lies left of the N = 0 line, so the design point is plotted with its sign.
        QVERIFY(a.x() < *c.X(0)); // tension: left of the M axis
        // The design and resistance circles share one x. The pixels one step left and right of
        // each centre must be black, which also checks the resistance at Mrd.
        for (const double y : {a.y(), *c.Y(g.Mrd)}) {
            QCOMPARE(d.img.pixelColor(d.X(a.x()) - 1, d.Y(y)), nero);
            QCOMPARE(d.img.pixelColor(d.X(a.x()) + 1, d.Y(y)), nero);
        }

        // The title centred on the picture, within the difference between the
        // measuring font and the drawn cell (the label of the M axis and the
        // corner point left out).
        QImage titolo = d.img.copy(0, 0, d.img.width(), 16);
        titolo.setPixelColor(0, 0, bianco);
        for (int x = d.X(*c.X(0)) - 15; x <= d.X(*c.X(0)) + 15; ++x)
            for (int y = 0; y < titolo.height(); ++y)
                titolo.setPixelColor(x, y, bianco);
        const QRect t = zona(titolo, diversoDa(bianco));
        QVERIFY(t.width() > 100);
        QVERIFY2(std::abs(t.center().x() - d.img.width() / 2) <= t.width() / 10,
                 qPrintable(QStringLiteral("%1 %2").arg(t.left()).arg(t.right())));

        // The verdict at the lower left.
        GraficoDominio conVerdetto = g;
        conVerdetto.Verdetto = QStringLiteral("Med=60,00 < Mrd(Ned)=99,00 - VERIFICA");
        const Disegno v(conVerdetto);
        QRect diversi;
        for (int y = 0; y < v.img.height(); ++y)
            for (int x = 0; x < v.img.width(); ++x)
                if (v.img.pixel(x, y) != d.img.pixel(x, y))
                    diversi |= QRect(x, y, 1, 1);
        QVERIFY(std::abs(diversi.left() - d.X(0.05 * c.SW)) <= 2);
        QVERIFY(diversi.top() > d.Y(c.SH) - 30);
        QVERIFY(diversi.bottom() < d.img.height());
    }

    // The "Z" plot scales over both planes: its outline stays lower than the
    // "Y" outline, which reaches the top of the M range.
    void zScaleTakesBothPlanes() {
        SezioniProva p;
        // An Mz of 5 makes the Z plane computed as well, with a much smaller moment than My.
        auto s = p.rettangolo(0, 10, 5);
        QVERIFY(CalcolaFlessione(*s).Procedi);
        const GraficoDominio y = GraficoDominioSezione(*s, QStringLiteral("Y"));
        const GraficoDominio z = GraficoDominioSezione(*s, QStringLiteral("Z"));
        QCOMPARE(y.Titolo, QStringLiteral("DOMINIO DI ROTTURA - Asse Y"));
        QCOMPARE(z.Titolo, QStringLiteral("DOMINIO DI ROTTURA - Asse Z"));
        const float MyMax = *std::max_element(y.M.begin() + 1, y.M.end());
        const float MzMax = *std::max_element(z.M.begin() + 1, z.M.end());
        QVERIFY(MyMax > MzMax);
        // The Z plot takes Mmax and its N range from both planes, so the two plots share one
        // scale.
        QCOMPARE(z.Mmax, MyMax);
        QCOMPARE(z.Nmin, std::min(y.Nmin, *std::min_element(z.N.begin() + 1, z.N.end())));
        QCOMPARE(z.Nmax, std::max(y.Nmax, *std::max_element(z.N.begin() + 1, z.N.end())));
        const Disegno dy(y), dz(z);
        // The Y outline reaches the top of the frame, while the Z outline peaks at its own maximum
        // more than 10 pixels lower.
        QVERIFY(std::abs(zona(dy.img, di(blu)).top() - dy.Y(dy.c.y0 - dy.c.H)) <= 1);
        const int cimaZ = zona(dz.img, di(blu)).top();
        QVERIFY(std::abs(cimaZ - dz.Y(*dz.c.Y(MzMax))) <= 1);
        QVERIFY(cimaZ > dy.Y(dy.c.y0 - dy.c.H) + 10);
    }

    // Scales that cannot be formed: the title and what can be placed stay,
    // the outline and the points go.
    void degeneratePlots_data() {
        QTest::addColumn<GraficoDominio>("g");
        QTest::addColumn<bool>("asseM");
        // All N at 0 leave no N scale, so the M axis cannot be placed. With all M at 0, N from
        // -500 to 2000 still fixes it.
        QTest::newRow("all N = 0") << graficoCon({0, 0, 0}, {0, 50, 0}) << false;
        QTest::newRow("all M = 0") << graficoCon({-500, 0, 2000}, {0, 0, 0}) << true;
        QTest::newRow("all 0") << graficoCon({0, 0}, {0, 0}) << false;
    }
    void degeneratePlots() {
        QFETCH(GraficoDominio, g);
        QFETCH(bool, asseM);
        const Disegno d(g);
        // The title is checked from column 1, skipping the black corner pixel.
        QVERIFY(zona(d.img.copy(1, 0, d.img.width() - 1, 16), diversoDa(bianco)).width() > 100);
        QCOMPARE(quanti(d.img, blu), 0);
        // The N axis runs along the bottom of the frame and is drawn even when no scale forms.
        QVERIFY(d.vicino(d.c.x0 + d.c.W / 2, d.c.y0, nero)); // the N axis
        // N = 0 lies 500 / 2500 = 0.2 of the way across the range from -500 to 2000.
        const double xz = d.c.x0 + 500.0 / 2500.0 * d.c.W;
        QCOMPARE(d.vicino(xz, d.c.y0 - d.c.H / 2, nero), asseM);
    }

    void emptyPlotDrawsNothing() {
        SezioniProva p;
        auto s = p.rettangolo();
        const GraficoDominio g = GraficoDominioSezione(*s, QStringLiteral("Y"));
        // A section never passed through CalcolaFlessione gives an empty record, and drawing it
        // leaves every pixel white.
        QVERIFY(g.Vuoto);
        const Disegno d(g);
        QCOMPARE(quanti(d.img, bianco), d.img.width() * d.img.height());
    }

    // At 90 degrees the text runs upward from the anchor: it ends at y 150 or 151, starts at x 49
    // or later, and is at most 21 pixels wide for a size of 20.
    void textAt90DegreesRunsUpwards() {
        const QImage img = scritto([](testo& t) {
            t.setstringa_testo(QStringLiteral("ABCDEFGH"));
            t.setang_testo(90);
        });
        const QRect r = zona(img, diversoDa(bianco));
        QVERIFY(r.bottom() <= 151 && r.left() >= 49);
        QVERIFY(r.height() > 3 * r.width());
        QVERIFY(r.right() <= 50 + 21);
    }

    void opaqueTextHasItsBox_data() {
        QTest::addColumn<int>("nCartesto");
        QTest::addColumn<QString>("disegnato");
        QTest::newRow("trailing spaces trimmed") << 0 << "AB";
        QTest::newRow("nCartesto keeps them") << 4 << "AB  ";
    }
    void opaqueTextHasItsBox() {
        QFETCH(int, nCartesto);
        QFETCH(QString, disegnato);
        const QColor grigio(128, 128, 128);
        // A testo with no painter still supplies the font, so its metrics give the expected box.
        testo misura;
        misura.setcarattere_testo(QStringLiteral("Courier New"));
        misura.setdimens_testo(20);
        const QFontMetrics m(misura.Font());
        const QImage img = scritto(
            [&](testo& t) {
                // Trailing spaces are trimmed unless nCartesto asks for four characters, and the
                // white box matches the advance of the drawn text.
                t.setstringa_testo(QStringLiteral("AB    "));
                t.setnCartesto(nCartesto);
                t.setopaco_testo(true);
                t.setcolore_opaco_testo(bianco);
            },
            grigio);
        const QRect scatola = zona(img, diversoDa(grigio));
        // The box starts at the anchor, so the anchor is the top left of the text cell.
        QCOMPARE(scatola.topLeft(), QPoint(50, 150));
        QCOMPARE(scatola.width(), m.horizontalAdvance(disegnato));
        QCOMPARE(scatola.height(), m.ascent() + m.descent());
        // The top right pixel of the box is white, showing that an opaque text fills its whole
        // rectangle.
        QCOMPARE(img.pixelColor(scatola.right(), scatola.top()), bianco);
    }

    void nCartestoDrawsTheFirstCharacters() {
        const QImage tre = scritto([](testo& t) {
            t.setstringa_testo(QStringLiteral("ABCDEF"));
            t.setnCartesto(3);
        });
        const QImage abc = scritto([](testo& t) { t.setstringa_testo(QStringLiteral("ABC")); });
        // This guards against two blank images comparing equal.
        QVERIFY(zona(abc, diversoDa(bianco)).width() > 20);
        QCOMPARE(tre, abc);
    }

    void cellHeight_data() {
        QTest::addColumn<float>("dimens");
        QTest::addColumn<int>("cella");
        // The cell height is the size rounded half to even, with a floor of 1, so 0 and 0.4 give 1
        // and 12.5 gives 12.
        QTest::newRow("0 counts as 1") << 0.0F << 1;
        QTest::newRow("0.4") << 0.4F << 1;
        QTest::newRow("10") << 10.0F << 10;
        QTest::newRow("12.5 to even") << 12.5F << 12;
        QTest::newRow("16") << 16.0F << 16;
        QTest::newRow("40") << 40.0F << 40;
    }
    void cellHeight() {
        QFETCH(float, dimens);
        QFETCH(int, cella);
        // The height must not depend on the face or on bold, and the real font metrics must agree
        // with it within one pixel.
        for (const char* faccia : {"Times New Roman", "Courier New"}) {
            for (const bool grassetto : {false, true}) {
                testo t;
                t.setcarattere_testo(QString::fromLatin1(faccia));
                t.setbold_testo(grassetto);
                t.setdimens_testo(dimens);
                QCOMPARE(t.AltezzaCella(), cella);
                const QFontMetrics m(t.Font());
                QVERIFY2(std::abs(m.ascent() + m.descent() - cella) <= 1, faccia);
            }
        }
        const QImage img = scritto([&](testo& t) {
            t.setdimens_testo(dimens);
            t.setstringa_testo(QStringLiteral("HHHH"));
        });
        const QRect r = zona(img, diversoDa(bianco));
        // An empty image is allowed for the smallest sizes. Otherwise the glyphs must stay inside
        // the cell below the anchor.
        QVERIFY(r.isEmpty() || (r.top() >= 150 && r.bottom() <= 150 + cella));
    }

    void faceNameKeepsItsFirst31Characters() {
        testo t;
        t.setcarattere_testo(QString(40, QLatin1Char('x')));
        // A face name is cut to its first 31 characters. A new object has size 0, black as its
        // opaque colour, no opacity, no painter and an empty string.
        QCOMPARE(t.carattere_testo(), QString(31, QLatin1Char('x')));
        QCOMPARE(t.dimens_testo(), 0.0F);
        QCOMPARE(t.colore_opaco_testo(), nero);
        QVERIFY(!t.opaco_testo() && t.DC() == nullptr && t.stringa_testo().isEmpty());
    }
};

// QTEST_MAIN creates the application object the fonts and painters need.
QTEST_MAIN(TestGrafico)
#include "test_grafico.moc"
