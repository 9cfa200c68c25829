/*
 * Writes the tables of section results into a report document, one block per section, in the
 * narrow two-row layout or the wide one-row layout that TestiIntestazione picks. A block is always
 * written in three steps and in this order: ScriviIntestazioneTabella (block mark, rule and first
 * header), ScriviBloccoTabella (the data rows and crack-width row), then one ScriviChiusuraTabella
 * after the last block. ScriviTabellaSezioni runs this over every section of a kind. It calls the
 * PassiTabelle hooks in the order Mostra, Controlla, Intestazione, Verificata, and stops at the
 * first failure after writing its message.
 */
#include "reports/TabellaSezioni.h"

#include "checks/CalcoliVerifica.h"
#include "checks/EsitoFessure.h"
#include "editor/RegoleDati.h"
#include "reports/Pezzi.h"
#include "reports/StiliRelazione.h"
#include "shell/SezioneEsempio.h"

#include <cmath>
#include <memory>

namespace calvex::app {

using namespace pezzi;

namespace {

// Six spaces, the same as the six that open every header line, so each data row's first bar lines
// up with the header's first bar.
const QString margine = QStringLiteral("      ");

// The description cut to 19 characters and padded to 20.
QString D20(const std::string& descrizione) {
    // A description of 25 characters keeps its first 19 plus one blank, so it never touches the
    // bar after it; a short one is padded to 20.
    return Q(descrizione).left(19).leftJustified(20);
}

// A layer's bar string as the table shows it: " (3ø16)" padded to 17.
QString BAR(const std::string& stringa) {
    // leftJustified only pads and never cuts, so a longer bar string widens the cell. The 'f' to
    // 'ø' swap comes after padding and keeps the length, and it replaces every 'f' in the text.
    QString t =
        (QStringLiteral(" (") + Q(stringa).trimmed() + QStringLiteral(")")).leftJustified(17);
    t.replace(QLatin1Char('f'), QStringLiteral("ø"));
    return t;
}

// The mark after a ratio: the on-screen verdict, not the rounded text.
QString segno(bool verifica) {
    // Both marks are five characters wide, so the columns after them stay aligned whichever one is
    // shown.
    return verifica ? QStringLiteral(" < 1 ") : QStringLiteral(" > 1 ");
}

// The bending ratio of the record; infinite when a resisting moment is 0
// (Ned outside the domain).
QString rapportoFlessione(const EsitoFlessione& f) {
    return f.Rapporto ? F(*f.Rapporto, "0.000") : QStringLiteral("∞");
}

// Throws Mancante instead of handing out a shear result that was never computed. Every caller
// reaches it from inside a cell's function, so the throw happens only when that cell's text is
// built.
const EsitoTaglio& taglio(const EsitiSezione& e) {
    if (!e.Taglio.Eseguita)
        throw Mancante();
    return e.Taglio;
}

// |Ved| / Vrd; infinite when the section has no shear resistance.
QString rapportoTaglio(const EsitoTaglio& t) {
    const std::optional<float> r = RapportoTaglio(t);
    return r ? F(*r, "0.000") : QStringLiteral("∞");
}

QString norma(const EsitiSezione& e) {
    return e.Norma.Verifica ? QStringLiteral("Verifica") : QStringLiteral("Non Verif.");
}

// The narrow layout writes the first data row under strIntest1, then the second header strIntest2,
// then the second data row. Each R width plus its separators matches the header column above it.
void bloccoDueRighe(Documento& d, const clsSezBase& s, const EsitiSezione& e, int N,
                    const TestiTabella& t) {
    const StileTesto D = stili::DatiTabella();
    Scrivi(d, {D, margine + QStringLiteral("| ") + R(QString::number(N), 6)});
    Scrivi(d, {D, QStringLiteral(" | ") + R(T(s.Base()), 6)});
    Scrivi(d, {D, QStringLiteral(" | ") + R(T(s.Altezza()), 6)});
    Scrivi(d, {D, QStringLiteral(" |") + D20(s.DescrSezione())});
    Scrivi(d, {D, QStringLiteral(" |") + R(T(s.As_inf()), 5) + BAR(s.stringaAs_inf())});
    Scrivi(d, {D, QStringLiteral(" |") + R(T(s.As_sup()), 5) + BAR(s.stringaAs_sup())});
    Riga(d, {{D, QStringLiteral(" |")}});
    d.Scrivi(t.strIntest2, stili::IntestazioneTabella());
    Scrivi(d, {D, margine + QStringLiteral("|") + R(F(s.Ned_x(), "0.00"), 7)});
    Scrivi(d, {D, QStringLiteral(" |") + R(F(s.Med_y(), "0.00"), 7)});
    Scrivi(d, {D, QStringLiteral(" |") + R(F(s.Taglio_z(), "0.00"), 7)});
    Scrivi(d, {D, QStringLiteral(" |") + R(F(s.MrdY(), "0.00"), 8)});
    Scrivi(d, {D, QStringLiteral(" |") + R(rapportoFlessione(e.Flessione), 6) +
                      segno(e.Flessione.Verifica)});
    Scrivi(d, {D, QStringLiteral("|") + R(T(s.fStaffe()), 4) + QStringLiteral(" /") +
                      R(T(s.passoStaffe()), 4)});
    // Passed as a function, so Vrd and taglio's throw are reached only when Scrivi builds this
    // text.
    Scrivi(d, {D, [&] { return QStringLiteral("  | ") + R(F(taglio(e).Vrd, "0.00"), 8); }});
    Scrivi(d, {D, [&] {
                   return QStringLiteral(" | ") + R(rapportoTaglio(taglio(e)), 5) +
                          segno(taglio(e).Verifica);
               }});
    Riga(d, {{D, QStringLiteral("| ") + norma(e).leftJustified(10) + QLatin1Char('|')}});
}

// The widths of the columns between the bars of a header line.
std::vector<int> larghezzeColonne(const QString& intestazione) {
    // Each width is the distance between two consecutive bars, less one. For "  |ab|cde|\n" the
    // widths are 2 and 3, and the text after the last bar is ignored. A header without bars gives
    // no columns.
    std::vector<int> l;
    qsizetype prima = intestazione.indexOf(QLatin1Char('|'));
    for (qsizetype k = prima + 1; k < intestazione.size(); ++k)
        if (intestazione[k] == QLatin1Char('|')) {
            l.push_back(static_cast<int>(k - prima - 1));
            prima = k;
        }
    return l;
}

// One row under the wide header's columns: each cell right-aligned in its
// column, a wider one pushing the rest right. A cell that cannot be made
// stays blank.
void rigaColonne(Documento& d, const std::vector<int>& larghezze,
                 const std::vector<std::function<QString()>>& celle) {
    const StileTesto D = stili::DatiTabella();
    d.Scrivi(margine + QStringLiteral("|"), D);
    for (std::size_t i = 0; i < larghezze.size(); ++i) {
        QString testo;
        // A missing or empty cell function, or one that throws a std::exception, gives a blank
        // cell still padded to its column's width, so the bars of the row stay in place.
        try {
            if (i < celle.size() && celle[i])
                testo = celle[i]();
        } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): a blank cell
        }
        d.Scrivi(R(testo, larghezze[i]) + QStringLiteral("|"), D);
    }
    d.ACapo(D);
}

void bloccoLargo(Documento& d, const clsSezBase& s, const EsitiSezione& e, int N,
                 const TestiTabella& t) {
    // The wide layout takes its column widths from strIntest1, which has 15 columns. So the row
    // below passes 15 cells, and the second row's indices 1, 3, 4, 5, 6 and 13 name the
    // Descrizione, My, Tz, As, A's and Ved/Vrd columns.
    d.Scrivi(t.strIntest2, stili::IntestazioneTabella());
    const std::vector<int> larghezze = larghezzeColonne(t.strIntest1);
    const auto numero = [](float x) { return [x] { return F(x, "0.00"); }; };
    const auto generale = [](float x) { return [x] { return T(x); }; };
    // The padded ratio plus the five-character mark comes to 10 or 11 characters. Both fit the
    // 13-wide My/Mry+Mz/Mrz column, where the cell is then right-aligned.
    const int cifreRapporto = e.Flessione.Deviata ? 5 : 6;
    rigaColonne(
        d, larghezze,
        {[N] { return QString::number(N); },
         [&] { return QStringLiteral(" ") + D20(s.DescrSezione()); }, numero(s.Ned_x()),
         numero(s.Med_y()), numero(s.Taglio_z()), generale(s.As_inf()), generale(s.As_sup()),
         numero(s.Med_z()), numero(s.Taglio_y()), generale(s.As_infY()), generale(s.As_supY()),
         [&] {
             return R(rapportoFlessione(e.Flessione), cifreRapporto) + segno(e.Flessione.Verifica);
         },
         [&] { return R(T(s.fStaffe()), 4) + QStringLiteral(" /") + R(T(s.passoStaffe()), 4); },
         [&] { return rapportoTaglio(taglio(e)); }, [&] { return norma(e); }});
    // The values without a column of their own, under the one they belong
    // to: B x H under the description, Mrd under My, Vrd under Tz, the bar
    // strings under their areas, the shear ratio's mark under the ratio.
    std::vector<std::function<QString()>> seconda(larghezze.size());
    // Padded to the full column width, so R's right alignment leaves B x H starting at the
    // column's left edge.
    seconda[1] = [&] {
        return (QStringLiteral(" ") + T(s.Base()) + QStringLiteral(" x ") + T(s.Altezza()))
            .leftJustified(larghezze[1]);
    };
    seconda[3] = numero(s.MrdY());
    seconda[4] = [&] { return F(taglio(e).Vrd, "0.00"); };
    // Trimming removes BAR's padding so the bar string right-aligns under its area like the
    // numbers.
    seconda[5] = [&] { return BAR(s.stringaAs_inf()).trimmed(); };
    seconda[6] = [&] { return BAR(s.stringaAs_sup()).trimmed(); };
    seconda[13] = [&] { return segno(taglio(e).Verifica); };
    rigaColonne(d, larghezze, seconda);
}

// The rule and the crack-width row that end every block.
void rigaFessure(Documento& d, const clsSezBase& s, const QString& Wlim, const TestiTabella& t) {
    // The Greek letters go in runs of their own within the data style, so "ε" followed by "sm = "
    // reads εsm. The verdict comes from FessureVerificate, which compares Wk with the typed limit
    // read by LeggiR4.
    const StileTesto D = stili::DatiTabella();
    d.Scrivi(t.strLinea, D);
    Scrivi(d, {D, margine + QStringLiteral("| ")});
    Scrivi(d, {stili::EtichettaTabella(), QStringLiteral("Verifica Fessurazione  ")});
    Scrivi(d, {D, QStringLiteral("ε")});
    Scrivi(d,
           {D, QStringLiteral("sm = ") + R(F(s.EPSsm(), "0.000000"), 7) + QStringLiteral("   ")});
    Scrivi(d, {D, QStringLiteral("Δ")});
    Scrivi(d,
           {D, QStringLiteral("sm = ") + R(F(s.DELTAsm(), "0.0000"), 7) + QStringLiteral("   ")});
    Scrivi(d, {D, QStringLiteral("Wk = ") + R(F(s.Wk(), "0.000"), 6) + QStringLiteral(" ")});
    Riga(d, {{D, FessureVerificate(s.Wk(), LeggiR4(Wlim))
                     ? QStringLiteral("<  W.lim.   Verifica      |")
                     : QStringLiteral(">  W.lim.   Non Verifica  |")}});
}

} // namespace

// The layout is wide when AzioniPianoY holds for the section. In both layouts each text ends with
// "\n", so writing it also ends the line. The rule's length (145 or 98 dashes) and MargineDestro
// are set together with the layout.
TestiTabella TestiIntestazione(const clsSezBase& s) {
    TestiTabella t;
    t.Larga = AzioniPianoY(s);
    const QString a = QStringLiteral("\n");
    if (t.Larga) {
        t.strLinea = margine + QString(145, QLatin1Char('-')) + a;
        t.strIntest1 =
            QStringLiteral("      |Sez.N.| Descrizione         |   Nx  |   My  |   Tz  |   As  |"
                           "  A's  |   Mz  |   Ty  |   Asy |  A'sy |My/Mry+Mz/Mrz|f st./passo|"
                           "Ved/Vrd|Req.Dut.|") +
            a;
        t.strIntest2 =
            QStringLiteral("      |      | B  x  H             |   kN  |  kN·m |   kN  |  mm²  |"
                           "  mm²  |  kN·m |   kN  |  mm²  |  mm²  |             |      mm.  |"
                           "       |        | ") +
            a;
        t.MargineDestro = 20000;
    } else {
        t.strLinea = margine + QString(98, QLatin1Char('-')) + a;
        t.strIntest1 = QStringLiteral("      | Sez.N. |  B(mm) |  H(mm) |Descrizione          |"
                                      " As(mmq)               | A's(mmq)              |") +
                       a;
        t.strIntest2 = QStringLiteral("      | Nx(kN) |My(kN·m)| Tz(kN) |Mrd(kN·m)| My / Mrdy |"
                                      "f st./passo | Vrd (kN) | Ved / Vrd | Req. Dutt.|") +
                       a;
        t.MargineDestro = 14000;
    }
    return t;
}

void ScriviIntestazioneTabella(Documento& d, const TestiTabella& t) {
    // d.MargineDestro takes the larger of its current value and the layout's, so one wide section
    // in a run of narrow ones keeps the wide setting.
    d.Segna(QString::fromLatin1(SegnoBlocco)); // a section's header and block on one page
    d.MargineDestro = std::max(d.MargineDestro, t.MargineDestro);
    d.Scrivi(t.strLinea, stili::IntestazioneTabella());
    d.Scrivi(t.strIntest1, stili::IntestazioneTabella());
}

void ScriviBloccoTabella(Documento& d, const clsSezBase& s, const EsitiSezione& esiti, int N,
                         const QString& Wlim) {
    const TestiTabella t = TestiIntestazione(s);
    if (t.Larga)
        bloccoLargo(d, s, esiti, N, t);
    else
        bloccoDueRighe(d, s, esiti, N, t);
    rigaFessure(d, s, Wlim, t);
}

void ScriviChiusuraTabella(Documento& d, const QString& strLinea) {
    d.Scrivi(strLinea, stili::DatiTabella());
}

// A table of a single section, built by the same three steps in their required order.
// GiudicaSezione supplies the results that the block reports.
Documento TabellaSezione(clsSezBase& s, int N, const QString& Wlim) {
    Documento d;
    const TestiTabella t = TestiIntestazione(s);
    ScriviIntestazioneTabella(d, t);
    ScriviBloccoTabella(d, s, GiudicaSezione(s), N, Wlim);
    ScriviChiusuraTabella(d, t.strLinea);
    return d;
}

// The default hooks do nothing, except Controlla, which runs ControllaDati on the section's texts
// and returns the first fault's message.
PassiTabelle::~PassiTabelle() = default;

void PassiTabelle::Mostra(int /*n*/, clsSezBase& /*s*/) {}

std::optional<QString> PassiTabelle::Controlla(clsSezBase& s, const clsGenCalvex& g,
                                               const QString& Wlim) {
    const bool sezioneT = TipoDi(s) == SezioneT;
    if (const auto guasto = ControllaDati(TestiSezione(s, Wlim), sezioneT, g))
        return guasto->messaggio;
    return std::nullopt;
}

void PassiTabelle::Intestazione(const TestiTabella& /*t*/) {}

void PassiTabelle::Verificata(clsSezBase& /*s*/) {}

// Starts a new line in the style in use, then writes "testo n", a blank line and the message, all
// in that same style.
void ScriviErroreTabella(Documento& d, const char* testo, int n, const QString& messaggio) {
    const StileTesto stile = d.StileCorrente();
    d.ACapo(stile);
    d.Scrivi(QString::fromUtf8(testo) + QStringLiteral(" ") + QString::number(n) +
                 QStringLiteral("\n\n") + messaggio,
             stile);
}

// Section numbers run from 1. tipi is indexed by section number, so slot 0 is never read, and any
// section past its end is skipped. On the first failure the function returns without a closing
// rule, and the error text follows whatever was already written. If no section matches, strLinea
// stays empty and the closing rule is empty too. Success returns a default-made EsitoTabelle.
EsitoTabelle ScriviTabellaSezioni(Documento& d, const clsGenCalvex& g,
                                  const std::vector<int32_t>& tipi, int32_t tipo,
                                  const QString& Wlim, PassiTabelle& passi) {
    const auto errore = [&d](const char* testo, int n, const QString& messaggio) {
        ScriviErroreTabella(d, testo, n, messaggio);
        return EsitoTabelle{false, n, messaggio};
    };
    const auto sezioni = g.Sezioni();
    const int conta = sezioni ? sezioni->Count() : 0;
    QString strLinea;
    for (int n = 1; n <= conta; ++n) {
        if (static_cast<std::size_t>(n) >= tipi.size() || tipi[static_cast<std::size_t>(n)] != tipo)
            continue;
        const std::shared_ptr<clsSezBase> s = sezioni->Item(n);
        // A kind that does not name the section's class is not the kind's.
        if (TipoDi(*s) != tipo)
            continue;
        passi.Mostra(n, *s);
        if (const auto guasto = passi.Controlla(*s, g, Wlim))
            return errore(ErroreControlloTabella, n, *guasto);
        const TestiTabella t = TestiIntestazione(*s);
        passi.Intestazione(t);
        ScriviIntestazioneTabella(d, t);
        // Domains and crack width as a verification run computes them.
        const CalcoliVerifica c = CalcolaVerifica(*s, LeggiR4(Wlim));
        if (!c.Procedi)
            return errore(ErroreVerificaTabella, n, c.MessaggioErrore);
        passi.Verificata(*s);
        ScriviBloccoTabella(d, *s, GiudicaSezione(*s), n, Wlim);
        strLinea = t.strLinea;
    }
    ScriviChiusuraTabella(d, strLinea);
    return {};
}

EsitoTabelle ScriviTabellaSezioni(Documento& d, const clsGenCalvex& g,
                                  const std::vector<int32_t>& tipi, int32_t tipo,
                                  const QString& Wlim) {
    PassiTabelle passi;
    return ScriviTabellaSezioni(d, g, tipi, tipo, Wlim, passi);
}

} // namespace calvex::app
