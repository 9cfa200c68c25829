#include "checks/GraficoMyMz.h"

#include "checks/GraficoDominio.h"
#include "checks/SuperficieDisegno.h"
#include "checks/testo.h"
#include "shell/Numeri.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace calvex::app {

using namespace disegno;

namespace {

// Where the grid may go, as fractions of the picture: room above for the
// title and the Mz label, at the left for the Mz values, at the right for
// the My label, below for the My values and the verdict line.
constexpr double margineSinistro = 0.14, margineDestro = 0.10;
constexpr double margineAlto = 0.12, margineBasso = 0.16;

// The smallest step of 1, 2 or 5 times a power of ten not below the value.
double passoTondo(double grezzo) {
    const double decade = std::pow(10.0, std::floor(std::log10(grezzo)));
    for (const double m : {1.0, 2.0, 5.0})
        if (m * decade >= grezzo * (1.0 - 1e-12))
            return m * decade;
    return 10.0 * decade;
}

struct Estremi {
    double MyMin = 0.0, MyMax = 0.0, MzMin = 0.0, MzMax = 0.0;
    void estendi(double My, double Mz) {
        if (!std::isfinite(My) || !std::isfinite(Mz))
            return;
        MyMin = std::min(MyMin, My);
        MyMax = std::max(MyMax, My);
        MzMin = std::min(MzMin, Mz);
        MzMax = std::max(MzMax, Mz);
    }
};

QString intero(double valore) {
    return Formato(valore, QStringLiteral("0"));
}

QString etichettaPunto(const char* nome, double My, double Mz) {
    return QString::fromLatin1(nome) + QStringLiteral("=(") + intero(My) + QLatin1Char(';') +
           intero(Mz) + QLatin1Char(')');
}

} // namespace

CorniceMyMz CorniceDominioMyMz(const EsitoDeviata& e, QSizeF scalaMm) {
    CorniceMyMz c;
    c.SW = scalaMm.width();
    c.SH = scalaMm.height();
    if (!e.Calcolato)
        return c;
    Estremi est;
    const std::size_t n = std::min(e.My.size(), e.Mz.size());
    for (std::size_t i = 1; i < n; ++i)
        est.estendi(e.My[i], e.Mz[i]);
    est.estendi(e.MedY, e.MedZ);
    est.estendi(e.MrdDeviataY, e.MrdDeviataZ);
    const double ampiezza = std::max(est.MyMax - est.MyMin, est.MzMax - est.MzMin);
    const double larghezza = (1.0 - margineSinistro - margineDestro) * c.SW;
    const double altezza = (1.0 - margineAlto - margineBasso) * c.SH;
    if (!(ampiezza > 0.0) || !std::isfinite(ampiezza) || !(larghezza > 0.0) || !(altezza > 0.0))
        return c;
    // About six intervals over the larger extent.
    c.Passo = passoTondo(ampiezza / 6.0);
    c.MyMin = std::floor(est.MyMin / c.Passo) * c.Passo;
    c.MyMax = std::ceil(est.MyMax / c.Passo) * c.Passo;
    c.MzMin = std::floor(est.MzMin / c.Passo) * c.Passo;
    c.MzMax = std::ceil(est.MzMax / c.Passo) * c.Passo;
    c.Scala = std::min(larghezza / (c.MyMax - c.MyMin), altezza / (c.MzMax - c.MzMin));
    // The grid in the middle of its room.
    const double sinistra =
        margineSinistro * c.SW + (larghezza - c.Scala * (c.MyMax - c.MyMin)) / 2;
    const double alto = margineAlto * c.SH + (altezza - c.Scala * (c.MzMax - c.MzMin)) / 2;
    c.x0 = sinistra - c.MyMin * c.Scala;
    c.y0 = alto + c.MzMax * c.Scala;
    return c;
}

void DisegnaDominioMyMz(QPainter& p, const QRectF& area, QSizeF scalaMm, const EsitoDeviata& e) {
    if (area.isEmpty())
        return;
    const Superficie s = SuperficieMm(p, area, scalaMm);
    const CorniceMyMz c = CorniceDominioMyMz(e, scalaMm);
    const double SW = area.width() / s.kx;
    p.save();
    p.setClipRect(area);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(area, bianco);

    testo t;
    t.setDC(&p);
    t.setbold_testo(true);
    // Measures of a text in the font t draws with, in millimetres.
    const auto larghezza = [&](const QString& testo) {
        return QFontMetricsF(t.Font()).horizontalAdvance(testo) / s.kx;
    };
    const auto altezza = [&] { return t.AltezzaCella() / s.ky; };

    t.setcarattere_testo(QStringLiteral("Times New Roman"));
    t.setdimens_testo(16);
    const QString titolo =
        QStringLiteral("DOMINIO DI ROTTURA My,Mz (Ned=") + intero(e.Ned) + QStringLiteral(" kN)");
    s.scrivi(t, SW / 2.0 - larghezza(titolo) / 2.0, 0.0, titolo);
    const double sottoTitolo = altezza() + 2.0;

    if (!e.Calcolato) {
        // The library's message, wrapped within the picture.
        t.setcarattere_testo(QStringLiteral("Courier New"));
        t.setdimens_testo(12);
        t.setbold_testo(false);
        p.setFont(t.Font());
        p.setPen(nero);
        const QRectF riquadro(s.P(0.05 * SW, sottoTitolo), s.P(0.95 * SW, area.height() / s.ky));
        p.drawText(riquadro, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, e.Messaggio);
        p.restore();
        return;
    }
    if (!c.Valida()) {
        p.restore();
        DisegnaVerdettoFlessione(p, area, scalaMm, e.Riga);
        return;
    }

    const double sinistra = c.X(c.MyMin), destra = c.X(c.MyMax);
    const double alto = c.Y(c.MzMax), basso = c.Y(c.MzMin);
    const int nMy = static_cast<int>(std::lround((c.MyMax - c.MyMin) / c.Passo));
    const int nMz = static_cast<int>(std::lround((c.MzMax - c.MzMin) / c.Passo));
    const auto valore = [&](double v) { return Formato(v, QStringLiteral("##,#0")); };

    // The grid, its marks and values: My under the grid, one value every so
    // many lines when they would touch, Mz at its left.
    t.setcarattere_testo(QStringLiteral("Courier New"));
    t.setdimens_testo(10);
    double piuLargo = 0.0;
    for (int i = 0; i <= nMy; ++i)
        piuLargo = std::max(piuLargo, larghezza(valore(c.MyMin + i * c.Passo)));
    const int ogni =
        std::max(1, static_cast<int>(std::ceil((piuLargo + 1.5) / (c.Passo * c.Scala))));
    for (int i = 0; i <= nMy; ++i) {
        const double My = c.MyMin + i * c.Passo;
        const double x = c.X(My);
        s.linea(x, alto, x, basso, verdeAcqua, true);
        s.linea(x, basso, x, basso + 1, nero);
        const long daZero = std::lround(My / c.Passo);
        if (daZero % ogni == 0)
            s.scrivi(t, x - larghezza(valore(My)) / 2.0, basso + 1.5, valore(My));
    }
    for (int i = 0; i <= nMz; ++i) {
        const double Mz = c.MzMin + i * c.Passo;
        const double y = c.Y(Mz);
        s.linea(sinistra, y, destra, y, verdeAcqua, true);
        s.linea(sinistra - 1, y, sinistra, y, nero);
        s.scrivi(t, sinistra - 1.5 - larghezza(valore(Mz)), y - altezza() / 2.0, valore(Mz));
    }

    // The axes through the origin with their arrows and names.
    s.linea(sinistra - 1, c.y0, destra + 2, c.y0, nero);
    s.linea(destra + 2, c.y0, destra + 1, c.y0 - 1, nero);
    s.linea(destra + 2, c.y0, destra + 1, c.y0 + 1, nero);
    s.linea(c.x0, basso + 1, c.x0, alto - 2, nero);
    s.linea(c.x0, alto - 2, c.x0 - 1, alto - 1, nero);
    s.linea(c.x0, alto - 2, c.x0 + 1, alto - 1, nero);
    t.setcarattere_testo(QStringLiteral("Times New Roman"));
    t.setdimens_testo(16);
    const QString My = QStringLiteral("My"), Mz = QStringLiteral("Mz");
    const QRectF nomeMy(destra + 2.5, c.y0 - altezza() / 2.0, larghezza(My), altezza());
    const QRectF nomeMz(c.x0 + 1.5, alto - 2.0 - altezza() / 2.0, larghezza(Mz), altezza());
    s.scrivi(t, nomeMy.left(), nomeMy.top(), My);
    s.scrivi(t, nomeMz.left(), nomeMz.top(), Mz);

    // The curve, closed.
    const std::size_t n = std::min(e.My.size(), e.Mz.size());
    for (std::size_t i = 1; i + 1 < n; ++i)
        s.linea(c.X(e.My[i]), c.Y(e.Mz[i]), c.X(e.My[i + 1]), c.Y(e.Mz[i + 1]), blu);
    if (n > 2)
        s.linea(c.X(e.My[n - 1]), c.Y(e.Mz[n - 1]), c.X(e.My[1]), c.Y(e.Mz[1]), blu);

    // The direction of the design moment from the origin through both
    // points, the farther one last.
    const double med = std::hypot(e.MedY, e.MedZ);
    const bool progettoFuori = med > e.MrdDeviata;
    const QPointF progetto = c.Punto(e.MedY, e.MedZ);
    const QPointF resistenza = c.Punto(e.MrdDeviataY, e.MrdDeviataZ);
    const QPointF lontano = progettoFuori ? progetto : resistenza;
    s.linea(c.x0, c.y0, lontano.x(), lontano.y(), blu);
    s.cerchioPieno(progetto.x(), progetto.y(), 0.5);
    s.cerchioPieno(resistenza.x(), resistenza.y(), 0.5);

    // Labels on white, each beside its point where it hides least: within
    // the picture, clear of the other label, of the direction, of the axes
    // and their names. Of equal places the first is taken: the farther
    // point's label first outwards, the nearer point's first on the other
    // side of the direction.
    t.setcarattere_testo(QStringLiteral("Courier New"));
    t.setdimens_testo(14);
    t.setopaco_testo(true);
    t.setcolore_opaco_testo(bianco);
    const int versoX = e.MedY >= 0.0F ? 1 : -1;
    const int versoY = e.MedZ >= 0.0F ? -1 : 1; // y downwards
    const QRectF pagina(0.0, 0.0, SW, area.height() / s.ky);
    const QLineF direzione(c.x0, c.y0, lontano.x(), lontano.y());
    const auto taglia = [](const QRectF& r, const QLineF& l) {
        if (r.contains(l.p1()) || r.contains(l.p2()))
            return true;
        const QLineF lati[] = {{r.topLeft(), r.topRight()},
                               {r.topRight(), r.bottomRight()},
                               {r.bottomRight(), r.bottomLeft()},
                               {r.bottomLeft(), r.topLeft()}};
        for (const QLineF& lato : lati)
            if (l.intersects(lato, nullptr) == QLineF::BoundedIntersection)
                return true;
        return false;
    };
    // The box of a label beside a point: sx, sy -1, 0 or 1 for left of,
    // centred on or right of the point, and above, centred on or below it.
    const auto accanto = [&](const QPointF& punto, double w, int sx, int sy) {
        const double x = sx > 0    ? punto.x() + 1.0
                         : sx == 0 ? punto.x() - w / 2.0
                                   : punto.x() - 1.0 - w;
        const double y = sy > 0    ? punto.y() + 0.7
                         : sy == 0 ? punto.y() - altezza() / 2.0
                                   : punto.y() - 0.7 - altezza();
        return QRectF(x, y, w, altezza());
    };
    const auto colloca = [&](const QPointF& punto, const QString& testo, bool primoFuori,
                             const QRectF& altra) {
        const double w = larghezza(testo);
        const int vx = versoX, vy = primoFuori ? versoY : -versoY;
        const std::pair<int, int> posti[] = {{vx, vy},  {0, vy},  {vx, 0},  {-vx, vy},
                                             {vx, -vy}, {0, -vy}, {-vx, 0}, {-vx, -vy}};
        QRectF scelta;
        int migliore = 0;
        const auto valuta = [&](const QRectF& r) {
            const int danno = (pagina.contains(r) ? 0 : 16) + (r.intersects(altra) ? 8 : 0) +
                              (taglia(r, direzione) ? 4 : 0) +
                              (r.left() < c.x0 && r.right() > c.x0 ? 1 : 0) +
                              (r.top() < c.y0 && r.bottom() > c.y0 ? 1 : 0) +
                              (r.intersects(nomeMy) || r.intersects(nomeMz) ? 1 : 0);
            if (scelta.isNull() || danno < migliore) {
                scelta = r;
                migliore = danno;
            }
        };
        for (const auto& [sx, sy] : posti) {
            const QRectF r = accanto(punto, w, sx, sy);
            valuta(r);
            // Across an axis: also the place just clear of it, on the side
            // the label lies from its point (of most of the label when
            // centred on it).
            const bool sotto = sy != 0 ? sy > 0 : r.center().y() > c.y0;
            const bool destraAsse = sx != 0 ? sx > 0 : r.center().x() > c.x0;
            if (r.top() < c.y0 && r.bottom() > c.y0)
                valuta(r.translated(0.0, sotto ? c.y0 + 0.7 - r.top() : c.y0 - 0.7 - r.bottom()));
            if (r.left() < c.x0 && r.right() > c.x0)
                valuta(
                    r.translated(destraAsse ? c.x0 + 1.0 - r.left() : c.x0 - 1.0 - r.right(), 0.0));
        }
        s.scrivi(t, scelta.left(), scelta.top(), testo);
        return scelta;
    };
    const QString etichettaProgetto = etichettaPunto("Med", e.MedY, e.MedZ);
    const QString etichettaResistenza = etichettaPunto("Mrd", e.MrdDeviataY, e.MrdDeviataZ);
    if (progettoFuori)
        colloca(resistenza, etichettaResistenza, false,
                colloca(progetto, etichettaProgetto, true, {}));
    else
        colloca(progetto, etichettaProgetto, false,
                colloca(resistenza, etichettaResistenza, true, {}));
    t.setopaco_testo(false);
    p.restore();

    DisegnaVerdettoFlessione(p, area, scalaMm, e.Riga);
}

} // namespace calvex::app
