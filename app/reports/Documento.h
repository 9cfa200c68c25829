#pragma once

// A written report as lines of styled runs, apart from where it goes: the
// results page's rich-text box, plain text (tests, the command line), or a
// text document to print. Every report and table is built as one of these.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

class QTextDocument;

namespace calvex::app {

// The character style of a run.
struct StileTesto {
    QString Font = QStringLiteral("Courier New");
    double Punti = 8.0;
    bool Grassetto = false;
    QColor Colore;           // not valid: the device's own text colour
    bool PassoFisso = false; // a fixed-pitch face: columns must line up

    bool operator==(const StileTesto&) const = default;
};

struct Frammento {
    QString Testo; // never holds a line feed
    StileTesto Stile;
};

struct RigaDocumento {
    std::vector<Frammento> Frammenti;
    bool Chiusa = false;  // ended by a line feed
    StileTesto StileFine; // the style the line feed was written in
    QString Testo() const;
};

class Documento {
public:
    // Appends text in a style; each line feed in it ends the current line
    // (in that style). Runs of the same style next to each other merge.
    void Scrivi(const QString& testo, const StileTesto& stile);
    void ACapo(const StileTesto& stile) { Scrivi(QStringLiteral("\n"), stile); }
    // Appends another document as it was written, keeping the wider margin.
    void Accoda(const Documento& altro);

    const std::vector<RigaDocumento>& Righe() const { return righe_; }
    bool Vuoto() const { return righe_.empty(); }
    // The style of the last text written: what a write "in the current
    // style" takes. The body style of the reports when nothing was written.
    StileTesto StileCorrente() const;

    // The width of the lines before they wrap, in twentieths of a point; 0
    // leaves the device's own width.
    int MargineDestro = 0;

    // A named place between lines, where a printed report puts a drawing or
    // starts a block of lines: the number of lines written before it (an
    // open last line counts). A name may mark several places.
    void Segna(const QString& nome);
    // The first place of the name; all its places, in order.
    std::optional<int> Segno(const QString& nome) const;
    std::vector<int> Segni(const QString& nome) const;

private:
    RigaDocumento& rigaAperta();
    std::vector<RigaDocumento> righe_;
    std::vector<std::pair<QString, int>> segni_;
};

// The mark where a block of lines starts that paper keeps on one page when
// it can: a section's block of a table, a chapter of the report.
inline constexpr const char* SegnoBlocco = "blocco";

// Plain text: each line's runs joined; every closed line ends with a line
// feed, a last open line does not.
QString TestoSemplice(const Documento& d);
// The lines' texts, an open last line included.
QStringList RigheTesto(const Documento& d);

// The font a run is written in, the same in the box and on paper.
QFont Carattere(const StileTesto& s);

// Appends the document at the end of a text document, each run with its
// font, size, weight and colour (a fixed-pitch face asked for as such).
void ScriviInDocumentoTesto(QTextDocument& destinazione, const Documento& d);

} // namespace calvex::app
