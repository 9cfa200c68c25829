/*
 * Holds a report as a list of lines, each a sequence of styled runs, and renders it as plain text
 * or into a QTextDocument. Scrivi is where text enters: it splits at line feeds, appends pieces to
 * the open last line obtained from rigaAperta, and closes lines. Accoda replays another document
 * through Scrivi after shifting its marks. Marks are line counts kept in segni_ in the order they
 * were set.
 */
#include "reports/Documento.h"

#include "reports/StiliRelazione.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace calvex::app {

QString RigaDocumento::Testo() const {
    QString t;
    for (const Frammento& f : Frammenti)
        t += f.Testo;
    return t;
}

// A new line is opened only when something is written after a closed line (or into an empty
// document).
RigaDocumento& Documento::rigaAperta() {
    if (righe_.empty() || righe_.back().Chiusa)
        righe_.emplace_back();
    return righe_.back();
}

void Documento::Scrivi(const QString& testo, const StileTesto& stile) {
    qsizetype inizio = 0;
    // Trace "ab\ncd": "ab" is appended, the line is closed, inizio becomes 3, then "cd" opens a
    // new line and the loop breaks. Trace "ab\n": after closing, inizio equals size, the length is
    // 0 and the loop breaks, so no empty line is added. Empty text writes nothing.
    while (inizio <= testo.size()) {
        const qsizetype fine = testo.indexOf(QLatin1Char('\n'), inizio);
        const qsizetype lunghezza = (fine < 0 ? testo.size() : fine) - inizio;
        if (lunghezza > 0) {
            RigaDocumento& r = rigaAperta();
            if (!r.Frammenti.empty() && r.Frammenti.back().Stile == stile)
                r.Frammenti.back().Testo += testo.mid(inizio, lunghezza);
            else
                r.Frammenti.push_back({testo.mid(inizio, lunghezza), stile});
        }
        if (fine < 0)
            break;
        // A line feed with nothing before it still opens a line and closes it, so "\n\n" gives two
        // closed empty lines.
        RigaDocumento& r = rigaAperta();
        r.Chiusa = true;
        r.StileFine = stile;
        inizio = fine + 1;
    }
}

void Documento::Accoda(const Documento& altro) {
    // The other's first line continues an open last line.
    const bool aperta = !righe_.empty() && !righe_.back().Chiusa;
    const int prima = static_cast<int>(righe_.size()) - (aperta ? 1 : 0);
    for (const auto& [nome, riga] : altro.segni_)
        segni_.emplace_back(nome, prima + riga);
    for (const RigaDocumento& r : altro.righe_) {
        for (const Frammento& f : r.Frammenti)
            Scrivi(f.Testo, f.Stile);
        if (r.Chiusa)
            ACapo(r.StileFine);
    }
    MargineDestro = std::max(MargineDestro, altro.MargineDestro);
}

void Documento::Segna(const QString& nome) {
    // An open last line is counted, so a mark set after writing "ab" with no line feed is 1 and
    // falls after that line.
    segni_.emplace_back(nome, static_cast<int>(righe_.size()));
}

std::optional<int> Documento::Segno(const QString& nome) const {
    for (const auto& [n, riga] : segni_)
        if (n == nome)
            return riga;
    return std::nullopt;
}

std::vector<int> Documento::Segni(const QString& nome) const {
    std::vector<int> righe;
    for (const auto& [n, riga] : segni_)
        if (n == nome)
            righe.push_back(riga);
    return righe;
}

StileTesto Documento::StileCorrente() const {
    if (righe_.empty())
        return stili::Corpo();
    const RigaDocumento& r = righe_.back();
    // For a closed line, the current style is the one its line feed was written in.
    if (r.Chiusa || r.Frammenti.empty())
        return r.StileFine;
    return r.Frammenti.back().Stile;
}

QString TestoSemplice(const Documento& d) {
    QString t;
    for (const RigaDocumento& r : d.Righe()) {
        t += r.Testo();
        if (r.Chiusa)
            t += QLatin1Char('\n');
    }
    return t;
}

QStringList RigheTesto(const Documento& d) {
    QStringList righe;
    for (const RigaDocumento& r : d.Righe())
        righe << r.Testo();
    return righe;
}

namespace {

QTextCharFormat formato(const StileTesto& s) {
    QTextCharFormat f;
    f.setFontFamilies({s.Font});
    if (s.PassoFisso) {
        // A style hint set alongside the fixed-pitch flag makes font matching pick a monospaced
        // substitute when the family is missing, so columns still line up.
        f.setFontFixedPitch(true);
        f.setFontStyleHint(QFont::TypeWriter);
    }
    f.setFontPointSize(s.Punti);
    f.setFontWeight(s.Grassetto ? QFont::Bold : QFont::Normal);
    // An invalid colour leaves the foreground unset, so the device's own text colour applies.
    if (s.Colore.isValid())
        f.setForeground(s.Colore);
    return f;
}

} // namespace

QFont Carattere(const StileTesto& s) {
    return formato(s).font();
}

void ScriviInDocumentoTesto(QTextDocument& destinazione, const Documento& d) {
    QTextCursor cursore(&destinazione);
    cursore.movePosition(QTextCursor::End);
    // The edit block makes the whole appended report a single undo step in the destination.
    cursore.beginEditBlock();
    for (const RigaDocumento& r : d.Righe()) {
        for (const Frammento& f : r.Frammenti)
            cursore.insertText(f.Testo, formato(f.Stile));
        if (r.Chiusa)
            cursore.insertText(QStringLiteral("\n"), formato(r.StileFine));
    }
    cursore.endEditBlock();
}

} // namespace calvex::app
