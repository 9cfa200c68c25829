#include "reports/StampaRelazione.h"

#include "checks/EsitoDeviata.h"
#include "checks/EsitoFlessione.h"
#include "checks/GraficoDominio.h"
#include "checks/GraficoMyMz.h"
#include "reports/EsitiSezione.h"
#include "reports/FileEsportato.h"
#include "reports/Pezzi.h"
#include "reports/RelazioneEstesa.h"
#include "reports/StiliRelazione.h"
#include "shell/Versione.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <deque>
#include <exception>

namespace calvex::app {

namespace {

constexpr double margineMm = 20.0;
constexpr double spazioFiguraMm = 3.0;       // above and below a drawing
constexpr double spazioIntestazioneMm = 4.0; // between the header's rule and the text
constexpr double distanzaFiletto = 1.2;      // between a header or footer line and its rule, mm
constexpr double spessoreFilettoMm = 0.2;
constexpr double pixelSchermo = 96.0; // the plots' unit: a screen pixel, per inch
constexpr double risoluzionePdf = 1200.0;

// The header and footer lines.
StileTesto stileMargine() {
    return {QStringLiteral("Times New Roman"), 9.0, false, QColor(0, 0, 0), false};
}

// The fonts of the styles on one device, each measured once.
class Caratteri {
public:
    explicit Caratteri(const QPaintDevice* dispositivo) : dispositivo_(dispositivo) {}

    const QFont& font(const StileTesto& s) { return voce(s).font; }
    const QFontMetricsF& misura(const StileTesto& s) { return voce(s).metriche; }

private:
    struct Voce {
        StileTesto stile;
        QFont font;
        QFontMetricsF metriche;
    };
    const Voce& voce(const StileTesto& s) {
        for (const Voce& v : voci_)
            if (v.stile == s)
                return v;
        QFont f = Carattere(s);
        voci_.push_back({s, f, QFontMetricsF(f, dispositivo_)});
        return voci_.back();
    }
    const QPaintDevice* dispositivo_;
    std::deque<Voce> voci_; // a deque: what was handed out stays where it is
};

// A line as it stands on the page: the runs of a line of the text (or a part
// of a line too long for the page) and its height.
struct RigaPagina {
    std::vector<Frammento> frammenti;
    double ascesa = 0.0, altezza = 0.0;
    bool vuota = true;
};

// The runs of a line without the spaces that end it, which show nothing.
std::vector<Frammento> senzaSpaziFinali(std::vector<Frammento> frammenti) {
    while (!frammenti.empty()) {
        QString& t = frammenti.back().Testo;
        qsizetype fine = t.size();
        while (fine > 0 && t.at(fine - 1) == QLatin1Char(' '))
            --fine;
        t.truncate(fine);
        if (!t.isEmpty())
            break;
        frammenti.pop_back();
    }
    return frammenti;
}

double larghezza(Caratteri& c, const std::vector<Frammento>& frammenti) {
    double w = 0.0;
    for (const Frammento& f : frammenti)
        w += c.misura(f.Stile).horizontalAdvance(f.Testo);
    return w;
}

// The width of the spaces a line starts with; none for a line without text.
std::optional<double> rientroRiga(Caratteri& c, const RigaDocumento& r) {
    double w = 0.0;
    for (const Frammento& f : r.Frammenti) {
        qsizetype spazi = 0;
        while (spazi < f.Testo.size() && f.Testo.at(spazi) == QLatin1Char(' '))
            ++spazi;
        w += c.misura(f.Stile).horizontalAdvance(f.Testo.left(spazi));
        if (spazi < f.Testo.size())
            return w;
    }
    return std::nullopt;
}

// The indent every line of the text shares: on paper the page's margin takes
// the place of the box's, so the text moves left by it.
double rientroComune(Caratteri& c, const Documento& d) {
    std::optional<double> minimo;
    for (const RigaDocumento& r : d.Righe())
        if (const auto w = rientroRiga(c, r))
            minimo = minimo ? std::min(*minimo, *w) : *w;
    return minimo.value_or(0.0);
}

// Splits a line into lines of the page's width, at a space where the part
// holds one, else between two characters.
std::vector<RigaPagina> righePagina(Caratteri& c, const RigaDocumento& r, double disponibile) {
    std::vector<RigaPagina> righe(1);
    const auto altezze = [&](RigaPagina& riga, const StileTesto& s) {
        const QFontMetricsF& m = c.misura(s);
        riga.ascesa = std::max(riga.ascesa, m.ascent());
        riga.altezza = std::max(riga.altezza, m.lineSpacing());
    };
    double x = 0.0;
    for (const Frammento& f : senzaSpaziFinali(r.Frammenti)) {
        const QFontMetricsF& m = c.misura(f.Stile);
        QString resto = f.Testo;
        while (!resto.isEmpty()) {
            RigaPagina& riga = righe.back();
            altezze(riga, f.Stile);
            const double w = m.horizontalAdvance(resto);
            if (x + w <= disponibile + 0.5) {
                riga.frammenti.push_back({resto, f.Stile});
                riga.vuota = false;
                x += w;
                break;
            }
            // The most characters that fit, found by halving.
            qsizetype basso = 0, alto = resto.size();
            while (basso < alto) {
                const qsizetype medio = (basso + alto + 1) / 2;
                if (x + m.horizontalAdvance(resto.left(medio)) <= disponibile + 0.5)
                    basso = medio;
                else
                    alto = medio - 1;
            }
            qsizetype taglio = basso;
            const qsizetype spazio =
                taglio > 0 ? resto.lastIndexOf(QLatin1Char(' '), taglio - 1) : qsizetype(-1);
            if (spazio > 0)
                taglio = spazio + 1;
            if (taglio == 0 && riga.vuota)
                taglio = 1; // a character wider than the page stands alone
            if (taglio > 0) {
                riga.frammenti.push_back({resto.left(taglio), f.Stile});
                riga.vuota = false;
            }
            resto = resto.mid(taglio);
            while (resto.startsWith(QLatin1Char(' ')))
                resto.remove(0, 1);
            righe.emplace_back();
            x = 0.0;
        }
    }
    for (RigaPagina& riga : righe)
        if (riga.altezza == 0.0)
            altezze(riga, r.StileFine);
    return righe;
}

// Where a thing goes on a page: a line of the page, or a drawing.
struct Posto {
    bool figura = false;
    std::size_t indice = 0; // into the page lines, or into the drawings
    double y = 0.0;         // top, from the top of the text's area
    QRectF rettangolo;      // the drawing's, within the text's area
};

struct Impaginato {
    std::vector<RigaPagina> righe;
    std::vector<std::vector<Posto>> pagine;
    double rientro = 0.0;
};

// The text and drawings on pages of the text's area of width x altezza,
// device pixels at dpi. A drawing goes after the lines before its place; a
// block (SegnoBlocco) that fits a page but not what is left of one starts
// the next page, the drawings within it counted.
Impaginato impagina(Caratteri& c, const RelazioneStampa& r, double larghezzaArea,
                    double altezzaArea, double dpi) {
    Impaginato imp;
    imp.rientro = rientroComune(c, r.Testo);
    imp.pagine.emplace_back();
    double y = 0.0;
    const auto nuovaPagina = [&] {
        imp.pagine.emplace_back();
        y = 0.0;
    };
    const auto posa = [&](Posto posto, double altezza, bool vuota) {
        if (y > 0.0 && y + altezza > altezzaArea)
            nuovaPagina();
        // An empty line does not open a page.
        if (vuota && y == 0.0 && imp.pagine.size() > 1)
            return;
        posto.y = y;
        if (posto.figura)
            posto.rettangolo.translate(0.0, y);
        imp.pagine.back().push_back(posto);
        y += altezza;
    };

    // Each drawing as wide as the text, or shrunk to a page's height.
    const double spazio = spazioFiguraMm * dpi / 25.4;
    std::vector<QRectF> figure;
    for (const FiguraStampa& f : r.Figure) {
        const double proporzione = std::max(0.05, f.Proporzione);
        double w = larghezzaArea;
        double h = w * proporzione;
        if (h + 2 * spazio > altezzaArea) {
            h = std::max(1.0, altezzaArea - 2 * spazio);
            w = h / proporzione;
        }
        figure.emplace_back((larghezzaArea - w) / 2.0, spazio, w, h);
    }
    std::size_t prossima = 0;
    const auto figureFinoA = [&](int righeScritte, bool tutte) {
        for (; prossima < r.Figure.size() && (tutte || r.Figure[prossima].DopoRiga <= righeScritte);
             ++prossima) {
            Posto p;
            p.figura = true;
            p.indice = prossima;
            p.rettangolo = figure[prossima];
            posa(p, figure[prossima].height() + 2 * spazio, false);
        }
    };

    const auto& righe = r.Testo.Righe();
    const int n = static_cast<int>(righe.size());
    std::vector<std::vector<RigaPagina>> perRiga;
    perRiga.reserve(righe.size());
    for (const RigaDocumento& riga : righe)
        perRiga.push_back(righePagina(c, riga, larghezzaArea + imp.rientro));
    std::vector<int> blocchi = r.Testo.Segni(QString::fromLatin1(SegnoBlocco));
    std::sort(blocchi.begin(), blocchi.end());
    const auto altezzaBlocco = [&](int inizio) {
        const auto dopo = std::upper_bound(blocchi.begin(), blocchi.end(), inizio);
        const int fine = dopo == blocchi.end() ? n : *dopo;
        double h = 0.0;
        for (int i = inizio; i < fine; ++i)
            for (const RigaPagina& riga : perRiga[static_cast<std::size_t>(i)])
                h += riga.altezza;
        for (std::size_t k = 0; k < r.Figure.size(); ++k)
            if (const int dove = r.Figure[k].DopoRiga; dove > inizio && (dove <= fine || fine == n))
                h += figure[k].height() + 2 * spazio;
        return h;
    };

    for (int i = 0; i < n; ++i) {
        figureFinoA(i, false);
        if (std::binary_search(blocchi.begin(), blocchi.end(), i) && y > 0.0) {
            const double h = altezzaBlocco(i);
            if (h <= altezzaArea && y + h > altezzaArea)
                nuovaPagina();
        }
        for (RigaPagina& riga : perRiga[static_cast<std::size_t>(i)]) {
            Posto p;
            p.indice = imp.righe.size();
            const double altezza = riga.altezza;
            const bool vuota = riga.vuota;
            imp.righe.push_back(std::move(riga));
            posa(p, altezza, vuota);
        }
    }
    figureFinoA(n, true);
    return imp;
}

QColor coloreStampa(const StileTesto& s) {
    return s.Colore.isValid() ? s.Colore : QColor(0, 0, 0);
}

// The header above the text and the footer below it, each with a rule.
struct Margini {
    double alto = 0.0, basso = 0.0;
};

Margini margini(Caratteri& c, double dpi) {
    const QFontMetricsF& m = c.misura(stileMargine());
    const double mm = dpi / 25.4;
    return {m.height() + distanzaFiletto * mm + spazioIntestazioneMm * mm,
            m.height() + distanzaFiletto * mm + spazioIntestazioneMm * mm};
}

void disegnaMargini(QPainter& p, Caratteri& c, const RelazioneStampa& r, double larghezzaPagina,
                    double altezzaPagina, double dpi, int pagina, int pagine) {
    const StileTesto s = stileMargine();
    const QFontMetricsF& m = c.misura(s);
    const double mm = dpi / 25.4;
    p.setFont(c.font(s));
    p.setPen(coloreStampa(s));
    p.drawText(QPointF(0.0, m.ascent()),
               m.elidedText(r.Intestazione, Qt::ElideRight, larghezzaPagina));
    const QString numero = QStringLiteral("Pagina %1 di %2").arg(pagina).arg(pagine);
    const double basePiede = altezzaPagina - m.descent();
    p.drawText(QPointF(0.0, basePiede), r.Data.toString(QStringLiteral("dd/MM/yyyy")));
    p.drawText(QPointF(larghezzaPagina - m.horizontalAdvance(numero), basePiede), numero);
    p.setPen(QPen(coloreStampa(s), spessoreFilettoMm * mm));
    const double yAlto = m.height() + distanzaFiletto * mm;
    const double yBasso = altezzaPagina - m.height() - distanzaFiletto * mm;
    p.drawLine(QPointF(0.0, yAlto), QPointF(larghezzaPagina, yAlto));
    p.drawLine(QPointF(0.0, yBasso), QPointF(larghezzaPagina, yBasso));
}

void disegnaRiga(QPainter& p, Caratteri& c, const RigaPagina& riga, double x, double y) {
    const double base = y + riga.ascesa;
    for (const Frammento& f : riga.frammenti) {
        p.setFont(c.font(f.Stile));
        p.setPen(coloreStampa(f.Stile));
        p.drawText(QPointF(x, base), f.Testo);
        x += c.misura(f.Stile).horizontalAdvance(f.Testo);
    }
}

// A drawing in its rectangle (device pixels), the painter's unit made a
// screen pixel. A drawing that fails is left unfinished; the pages go on.
void disegnaFigura(QPainter& p, const FiguraStampa& f, const QRectF& rettangolo, double dpi) {
    if (!f.Disegna)
        return;
    const double k = dpi / pixelSchermo;
    p.save();
    p.translate(rettangolo.topLeft());
    p.scale(k, k);
    const QRectF area(0.0, 0.0, rettangolo.width() / k, rettangolo.height() / k);
    const QSizeF mm(rettangolo.width() / dpi * 25.4, rettangolo.height() / dpi * 25.4);
    try {
        f.Disegna(p, area, mm);
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch)
    }
    p.restore();
}

// The widest line of the text in millimetres, its common indent left out.
double larghezzaTestoMm(const Documento& d) {
    QImage misura(1, 1, QImage::Format_Mono);
    const int puntiMetro = static_cast<int>(std::lround(risoluzionePdf / 0.0254));
    misura.setDotsPerMeterX(puntiMetro);
    misura.setDotsPerMeterY(puntiMetro);
    Caratteri c(&misura);
    const double rientro = rientroComune(c, d);
    double massima = 0.0;
    for (const RigaDocumento& r : d.Righe())
        massima = std::max(massima, larghezza(c, senzaSpaziFinali(r.Frammenti)) - rientro);
    return massima / misura.logicalDpiX() * 25.4;
}

} // namespace

QString IntestazioneStampa(const QString& oggetto) {
    return QStringLiteral("%1 - Vers. %2.%3.%4 - %5")
        .arg(QString::fromLatin1(NomeProgramma))
        .arg(VersioneMajor)
        .arg(VersioneMinor)
        .arg(VersioneRevision)
        .arg(oggetto);
}

QString OggettoSezione(int numero, const clsSezBase& s) {
    return QStringLiteral("Sezione N. %1 - %2: \"%3\"")
        .arg(numero)
        .arg(QString::fromStdString(s.TipoSezione()), QString::fromStdString(s.DescrSezione()));
}

QString OggettoTutteLeSezioni(TipoSezioneEditor tipo) {
    return tipo == SezioneT ? QStringLiteral("Tabella di tutte le Sezioni a T")
                            : QStringLiteral("Tabella di tutte le Sezioni Rettangolari");
}

RelazioneStampa StampaRelazioneEstesa(const Documento& relazione, clsSezBase& s, int numero,
                                      const QDate& data) {
    RelazioneStampa r;
    r.Intestazione = IntestazioneStampa(OggettoSezione(numero, s));
    r.Testo = relazione;
    r.Data = data;
    const int righe = static_cast<int>(relazione.Righe().size());
    const int dopoFlessione =
        relazione.Segno(QString::fromLatin1(SegnoDisegniFlessione)).value_or(righe);

    // The domains of the planes computed, each with the verdict as on screen.
    const bool deviata = FlessioneDeviata(s);
    const QString verdetto = GiudicaFlessione(s).Verdetto;
    for (const char* piano : {"Y", "Z"}) {
        if (piano[0] == 'Z' && !deviata)
            break;
        GraficoDominio g = GraficoDominioSezione(s, QString::fromLatin1(piano));
        if (g.Vuoto || g.N.size() <= 1)
            continue;
        g.Verdetto = verdetto;
        r.Figure.push_back(
            {dopoFlessione, 0.6, [g = std::move(g)](QPainter& p, const QRectF& area, QSizeF mm) {
                 DisegnaDominio(p, area, mm, g);
             }});
    }

    // The exact biaxial check after the report.
    if (deviata) {
        const EsitoDeviata e = CalcolaDeviata(s);
        Documento& d = r.Testo;
        d.ACapo(stili::Corpo());
        d.Segna(QString::fromLatin1(SegnoBlocco));
        pezzi::Riga(d, {{stili::Titolo(), QStringLiteral(" VERIFICA ESATTA A FLESSIONE DEVIATA")}});
        const QString riga = e.Calcolato ? e.Riga : e.Messaggio;
        for (const QString& testo : riga.split(QLatin1Char('\n')))
            pezzi::Riga(d, {{stili::Corpo(), QStringLiteral(" ") + testo}});
        r.Figure.push_back({static_cast<int>(d.Righe().size()), 0.75,
                            [e](QPainter& p, const QRectF& area, QSizeF mm) {
                                DisegnaDominioMyMz(p, area, mm, e);
                            }});
    }
    return r;
}

RelazioneStampa StampaRelazioneEstesa(clsSezBase& s, int numero, const QString& Wlim,
                                      const QDate& data) {
    return StampaRelazioneEstesa(RelazioneEstesa(s, GiudicaSezione(s), Wlim), s, numero, data);
}

RelazioneStampa StampaTabella(const Documento& tabella, const QString& oggetto, const QDate& data) {
    RelazioneStampa r;
    r.Intestazione = IntestazioneStampa(oggetto);
    r.Testo = tabella;
    r.Data = data;
    r.Tabella = true;
    return r;
}

QPageLayout ImpaginazioneStampa(const RelazioneStampa& r) {
    const QPageSize a4(QPageSize::A4);
    const double larghezzaVerticale = a4.size(QPageSize::Millimeter).width() - 2 * margineMm;
    const auto orientamento = !r.Tabella || larghezzaTestoMm(r.Testo) <= larghezzaVerticale + 0.01
                                  ? QPageLayout::Portrait
                                  : QPageLayout::Landscape;
    return QPageLayout(a4, orientamento, QMarginsF(margineMm, margineMm, margineMm, margineMm),
                       QPageLayout::Millimeter);
}

int DisegnaPagineStampa(QPagedPaintDevice& dispositivo, const RelazioneStampa& r) {
    QPainter p;
    if (!p.begin(&dispositivo))
        return 0;
    // The painter starts at the top-left corner of the area within the
    // margins; device pixels.
    const double dpi = dispositivo.logicalDpiY();
    const double larghezzaPagina = dispositivo.width();
    const double altezzaPagina = dispositivo.height();
    Caratteri c(&dispositivo);
    const Margini m = margini(c, dpi);
    const double altezzaArea = std::max(1.0, altezzaPagina - m.alto - m.basso);
    const Impaginato imp = impagina(c, r, larghezzaPagina, altezzaArea, dpi);
    const int pagine = static_cast<int>(imp.pagine.size());
    for (int n = 0; n < pagine; ++n) {
        if (n > 0 && !dispositivo.newPage()) {
            p.end();
            return 0;
        }
        disegnaMargini(p, c, r, larghezzaPagina, altezzaPagina, dpi, n + 1, pagine);
        for (const Posto& posto : imp.pagine[static_cast<std::size_t>(n)]) {
            if (posto.figura)
                disegnaFigura(p, r.Figure[posto.indice], posto.rettangolo.translated(0.0, m.alto),
                              dpi);
            else
                disegnaRiga(p, c, imp.righe[posto.indice], -imp.rientro, m.alto + posto.y);
        }
    }
    if (!p.end())
        return 0;
    return pagine;
}

QString ScriviPdf(const RelazioneStampa& r, const QString& percorso) {
    return ScriviFileAtomico(percorso, [&](QIODevice& file) -> QString {
        QPdfWriter pdf(&file);
        pdf.setResolution(static_cast<int>(risoluzionePdf));
        pdf.setCreator(IntestazioneStampa(QStringLiteral("Sezioni in c.a.")));
        pdf.setTitle(r.Intestazione);
        pdf.setPageLayout(ImpaginazioneStampa(r));
        if (DisegnaPagineStampa(pdf, r) == 0)
            return QStringLiteral("il documento PDF non si può comporre");
        return {};
    });
}

} // namespace calvex::app
