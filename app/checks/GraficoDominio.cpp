/*
 * Turns the domain points a section holds into a plot record (points, extremes, labels and listed
 * rows) and draws that record with QPainter. GraficoDominioSezione fills a GraficoDominio from the
 * section. Cornice maps the record's extremes into a frame whose X, Y and Punto convert N and M
 * into picture coordinates. DisegnaDominio draws the title, axes, scales, outline and design point
 * through the Superficie built by SuperficieMm, then hands any verdict to
 * DisegnaVerdettoFlessione, which writes it at the foot of the area.
 */
#include "checks/GraficoDominio.h"

#include "checks/EsitoFlessione.h"
#include "checks/SuperficieDisegno.h"
#include "checks/testo.h"
#include "shell/Numeri.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <exception>

namespace calvex::app {

using namespace disegno;

namespace {

// A copy of domain points; none while the plane was never computed.
template <typename Lettura> std::vector<float> punti(Lettura&& leggi) {
    std::vector<float> v;
    try {
        // A read that throws is treated like an uncomputed plane: whatever it partly filled is
        // cleared.
        leggi(v);
    } catch (const std::exception&) {
        v.clear();
    }
    return v;
}

// Smallest and largest value of points 1 ... n, into the running extremes.
void estendi(const std::vector<float>& v, float& minimo, float& massimo) {
    // Starts at index 1, so element 0 never counts; a vector of size 0 or 1 leaves the extremes
    // unchanged.
    for (std::size_t i = 1; i < v.size(); ++i) {
        minimo = std::min(minimo, v[i]);
        massimo = std::max(massimo, v[i]);
    }
}

} // namespace

GraficoDominio GraficoDominioSezione(const clsSezBase& s, const QString& Piano) {
    GraficoDominio g;
    g.Piano = Piano;
    const bool pianoY = Piano == QLatin1String("Y");
    const std::vector<float> Ny = punti([&](std::vector<float>& v) { s.Ny_Dominio(v); });
    const std::vector<float> My = punti([&](std::vector<float>& v) { s.My_Dominio(v); });
    // Emptiness is judged on the "Y" plane's N points even for "Z", since CalcolaFlessione
    // computes "Y" before "Z".
    g.Vuoto = Ny.size() <= 1;
    if (g.Vuoto)
        return g;
    if (pianoY) {
        g.N = Ny;
        g.M = My;
    } else {
        g.N = punti([&](std::vector<float>& v) { s.Nz_Dominio(v); });
        g.M = punti([&](std::vector<float>& v) { s.Mz_Dominio(v); });
    }
    g.Titolo = QStringLiteral("DOMINIO DI ROTTURA");
    if (FlessioneDeviata(s))
        g.Titolo += QStringLiteral(" - Asse ") + Piano;
    estendi(g.N, g.Nmin, g.Nmax);
    estendi(g.M, g.Mmin, g.Mmax);
    // A "Z" plot is widened to the "Y" domain's extremes too, so both planes are drawn on the same
    // scales.
    if (!pianoY) {
        estendi(Ny, g.Nmin, g.Nmax);
        estendi(My, g.Mmin, g.Mmax);
    }
    // Set after the extremes, so the M scale always starts at 0 on the N axis; a negative moment
    // would map below that axis.
    g.Mmin = 0.0F;
    g.Ned = s.Ned_x();
    // Med is stored as a magnitude, while Mrd keeps its sign and only its label uses |Mrd|.
    g.Med = std::fabs(pianoY ? s.Med_y() : s.Med_z());
    g.Mrd = pianoY ? s.MrdY() : s.MrdZ();
    const QString intero = QStringLiteral("0");
    // Both labels share |Ned|, since the resisting point lies at the same axial force.
    const QString N = Formato(std::fabs(g.Ned), intero);
    g.EtichettaProgetto = QStringLiteral("(Ned,Med)=(") + N + QLatin1Char(',') +
                          Formato(g.Med, intero) + QLatin1Char(')');
    g.EtichettaResistenza = QStringLiteral("(Nrd,Mrd)=(") + N + QLatin1Char(',') +
                            Formato(std::fabs(g.Mrd), intero) + QLatin1Char(')');
    // Rows pair N and M by index up to the shorter vector, skipping element 0.
    const std::size_t n = std::min(g.N.size(), g.M.size());
    for (std::size_t i = 1; i < n; ++i)
        g.Righe.emplace_back(Formato(g.N[i], intero), Formato(g.M[i], intero));
    return g;
}

std::optional<double> CorniceDominio::X(double N) const {
    // A zero N range gives no coordinate; the outline, the M axis and the design point below are
    // then skipped.
    if (Nmax - Nmin == 0.0)
        return std::nullopt;
    // Example: x0 5, W 85, Nmin -1000 and Nmax 3000 place N = 1000 at 5 + 2000 × 85 / 4000 = 47.5.
    return x0 + (N - Nmin) * W / (Nmax - Nmin);
}

std::optional<double> CorniceDominio::Y(double M) const {
    if (Mmax - Mmin == 0.0)
        return std::nullopt;
    // Y grows downwards, so M = Mmin lands on y0 and Mmax on y0 - H.
    return y0 - (M - Mmin) * H / (Mmax - Mmin);
}

std::optional<QPointF> CorniceDominio::Punto(double N, double M) const {
    const auto x = X(N);
    const auto y = Y(M);
    if (!x || !y)
        return std::nullopt;
    return QPointF(*x, *y);
}

CorniceDominio Cornice(const GraficoDominio& g, QSizeF scalaMm) {
    CorniceDominio c;
    c.SW = scalaMm.width();
    c.SH = scalaMm.height();
    // For a 100 × 100 scale: x0 5, W 85, N axis at y0 80, plot height 70, which leaves the top 10
    // for the title.
    c.x0 = 0.05 * c.SW;
    c.y0 = 0.8 * c.SH;
    c.W = 0.85 * c.SW;
    c.H = 0.7 * c.SH;
    // The grid step is 100 when that side of the frame is at least 200, else 10; W 85 gives marks
    // at 0, 10 … 80 plus the end mark.
    c.passoN = c.W >= 200.0 ? 100.0 : 10.0;
    c.passoM = c.H >= 200.0 ? 100.0 : 10.0;
    c.Nmin = g.Nmin;
    c.Nmax = g.Nmax;
    c.Mmin = g.Mmin;
    c.Mmax = g.Mmax;
    return c;
}

void DisegnaDominio(QPainter& p, const QRectF& area, QSizeF scalaMm, const GraficoDominio& g) {
    if (g.Vuoto || area.isEmpty())
        return;
    const CorniceDominio c = Cornice(g, scalaMm);
    const Superficie s = SuperficieMm(p, area, scalaMm);
    const double x0 = c.x0, y0 = c.y0, W = c.W, H = c.H;
    p.save();
    p.setClipRect(area);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(area, bianco);
    p.setPen(QPen(nero, 1));
    p.drawPoint(area.topLeft());

    // Texts are placed by their size in the picture's own font, bold Times
    // New Roman of 12 points, which is larger than the cells they are drawn in.
    const QFontMetricsF misura(s.fontPicture(QStringLiteral("Times New Roman"), 12.0));
    // Font metrics come in device units; dividing by kx and ky brings them to the units of the
    // frame coordinates.
    const auto larghezza = [&](const QString& t) { return misura.horizontalAdvance(t) / s.kx; };
    const double altezza = misura.height() / s.ky;

    testo t;
    t.setDC(&p);
    t.setcarattere_testo(QStringLiteral("Times New Roman"));
    t.setdimens_testo(16);
    t.setbold_testo(true);
    s.scrivi(t, c.SW / 2.0 - larghezza(g.Titolo) / 2.0, 0.0, g.Titolo);

    // N axis with its arrow.
    s.linea(x0 - 1, y0, x0 + W + 2, y0, nero);
    s.linea(x0 + W + 2, y0, x0 + W + 1, y0 - 1, nero);
    s.linea(x0 + W + 2, y0, x0 + W + 1, y0 + 1, nero);
    s.scrivi(t, x0 + W + 2, y0 + 1, QStringLiteral("N"));

    // N scale: marks, grid and the values written upwards under the axis.
    t.setcarattere_testo(QStringLiteral("Courier New"));
    t.setdimens_testo(10);
    t.setang_testo(90);
    const auto marcaN = [&](double x) {
        s.linea(x, y0 + 1, x, y0 - 1, nero);
        s.linea(x, y0 - 1, x, y0 - H, verdeAcqua, true);
        // The written value inverts CorniceDominio::X and is rotated 90 degrees near the bottom
        // edge.
        const double valore = c.Nmin + (x - x0) * (c.Nmax - c.Nmin) / W;
        s.scrivi(t, x - 1, c.SH - 4,
                 FormatoTesto(Formato(valore, QStringLiteral("##,#0")), QStringLiteral("@@@@@@@")));
    };
    // The tolerance keeps a last mark that lands on W despite rounding; marcaN(x0 + W) still marks
    // the end when the step does not divide W.
    constexpr double tolleranza = 1e-9;
    for (int k = 0; k * c.passoN <= W + tolleranza; ++k)
        marcaN(x0 + k * c.passoN);
    marcaN(x0 + W);

    // M scale: marks and grid above the axis, the values at the left edge.
    t.setang_testo(0);
    t.setdimens_testo(12);
    for (int k = 0; k * c.passoM <= H + tolleranza; ++k) {
        const double y = y0 - H + k * c.passoM;
        // The mark where k × passoM equals H lies on the N axis itself, so only its value is
        // written there, with no grid line.
        if (std::fabs(k * c.passoM - H) > tolleranza) {
            s.linea(x0 - 1, y, x0 + 1, y, nero);
            s.linea(x0 + 1, y, x0 + W, y, verdeAcqua, true);
        }
        // Inverts CorniceDominio::Y with the sign flipped because y grows downwards; with Mmin 0,
        // y = y0 - H writes Mmax and y = y0 writes 0.
        const double valore = -(c.Mmin + (y - y0) * (c.Mmax - c.Mmin) / H);
        t.setpos_testox(static_cast<float>(area.left()));
        t.setpos_testoy(static_cast<float>(s.Y(y - altezza / 2.0)));
        t.setstringa_testo(
            FormatoTesto(Formato(valore, QStringLiteral("##,#0")), QStringLiteral("@@@@@")));
        p.setPen(nero);
        t.dis_testo();
    }

    // The outline, from the left end of the N axis through the points, in the
    // dotted style the grid leaves.
    QPointF precedente(x0, y0);
    const std::size_t n = std::min(g.N.size(), g.M.size());
    for (std::size_t i = 1; i < n; ++i) {
        const auto punto = c.Punto(g.N[i], g.M[i]);
        // X and Y fail only on a zero range, so either every point is drawn or none is.
        if (!punto)
            break;
        s.linea(precedente.x(), precedente.y(), punto->x(), punto->y(), blu, true);
        precedente = *punto;
    }

    // M axis at N = 0 with its arrow and labels.
    t.setcarattere_testo(QStringLiteral("Times New Roman"));
    t.setdimens_testo(16);
    // Drawn only when N has a range; at N = 0 it can fall outside the frame and then the clip
    // hides it.
    if (const auto xz = c.X(0.0)) {
        s.linea(*xz, y0 + 1, *xz, y0 - H - 2, nero);
        s.linea(*xz, y0 - H - 2, *xz - 1, y0 - H - 1, nero);
        s.linea(*xz, y0 - H - 2, *xz + 1, y0 - H - 1, nero);
        const QString m = QStringLiteral("M");
        s.scrivi(t, *xz - larghezza(m) / 2.0, y0 - H - 1.2 * altezza, m);
        s.scrivi(t, *xz, y0 + 1, QStringLiteral("0"));
    }

    // The design point and the resisting moment at the same axial force.
    t.setcarattere_testo(QStringLiteral("Courier New"));
    t.setdimens_testo(10);
    if (const auto progetto = c.Punto(g.Ned, g.Med)) {
        const double xa = progetto->x(), ya = progetto->y();
        s.cerchioPieno(xa, ya, 0.5);
        t.setdimens_testo(14);
        t.setopaco_testo(true);
        t.setcolore_opaco_testo(bianco);
        s.scrivi(t, xa + 1, ya - altezza / 2.0, g.EtichettaProgetto);
        // Y is known to exist here, because the design point already needed it.
        const double yr = *c.Y(g.Mrd);
        s.linea(xa, ya, xa, yr, blu);
        s.cerchioPieno(xa, yr, 0.5);
        s.scrivi(t, xa + 1, yr - 1, g.EtichettaResistenza);
        t.setopaco_testo(false);
    }
    // Restored before the verdict, which saves and clips the painter on its own.
    p.restore();

    if (!g.Verdetto.isEmpty())
        DisegnaVerdettoFlessione(p, area, scalaMm, g.Verdetto);
}

void DisegnaVerdettoFlessione(QPainter& p, const QRectF& area, QSizeF scalaMm,
                              const QString& verdetto) {
    const Superficie s = SuperficieMm(p, area, scalaMm);
    // The verdict takes its frame size from the area rather than from scalaMm, and sits one text
    // height plus 1 above the bottom, 5% in from the left.
    const double SW = area.width() / s.kx, SH = area.height() / s.ky;
    const QFontMetricsF misura(s.fontPicture(QStringLiteral("Courier New"), 12.0));
    p.save();
    p.setClipRect(area);
    testo t;
    t.setDC(&p);
    t.setcarattere_testo(QStringLiteral("Courier New"));
    t.setdimens_testo(12);
    s.scrivi(t, 0.05 * SW, SH - misura.height() / s.ky - 1.0, verdetto);
    p.restore();
}

} // namespace calvex::app
