#pragma once

// The summary table: one block of fixed-width lines per section, under a
// header of its layout. The two-line layout serves a section bending in one
// plane; a section with Med_z or Taglio_y takes the wide layout, one row
// under the header's columns.

#include "calvexlib.h"
#include "reports/Documento.h"
#include "reports/EsitiSezione.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace calvex::app {

// The texts of a layout, each ending in a line feed, and the line width that
// keeps them from wrapping (twentieths of a point).
struct TestiTabella {
    bool Larga = false;
    QString strLinea;   // the rule
    QString strIntest1; // the first header line
    QString strIntest2; // the second header line, written inside each block
    int MargineDestro = 0;
};

// The layout of a section: wide when it carries Med_z or Taglio_y.
TestiTabella TestiIntestazione(const clsSezBase& s);

// The header: the document's line width at least the layout's, then the rule
// and the first header line, bold black.
void ScriviIntestazioneTabella(Documento& d, const TestiTabella& t);
// The block of section N in its layout, from what the section holds and its
// records; the crack width against the typed limit Wlim.
void ScriviBloccoTabella(Documento& d, const clsSezBase& s, const EsitiSezione& esiti, int N,
                         const QString& Wlim);
// The rule that closes a table, in the data's style.
void ScriviChiusuraTabella(Documento& d, const QString& strLinea);

// The table of one section: header, block and closing rule, the records
// judged on what the section holds.
Documento TabellaSezione(clsSezBase& s, int N, const QString& Wlim);

// The steps of a whole table where a window takes part; alone, nothing is
// shown and the sections are checked as their texts read.
class PassiTabelle {
public:
    virtual ~PassiTabelle();
    // Section n becomes the current one.
    virtual void Mostra(int n, clsSezBase& s);
    // The input check: the fault's message, or none. By default the editor's
    // rules over the section's texts with the limit crack width.
    virtual std::optional<QString> Controlla(clsSezBase& s, const clsGenCalvex& g,
                                             const QString& Wlim);
    // The header of section n was written with these texts.
    virtual void Intestazione(const TestiTabella& t);
    // The domains were computed: the shear and code-rule checks may show.
    virtual void Verificata(clsSezBase& s);
};

// How a whole table ended: when not Procedi, the section that stopped it and
// the message written under the rows already there.
struct EsitoTabelle {
    bool Procedi = true;
    int Sezione = 0;
    QString Messaggio;
};

inline const char* const ErroreControlloTabella =
    "Impossibile Procedere, Errore nel Controllo dati della Sezione N.";
inline const char* const ErroreVerificaTabella =
    "Impossibile Procedere, Errore nella Verifica della Sezione N.";

// The message a whole table stops with, under the rows already written: a
// line feed, the text (ErroreControlloTabella or ErroreVerificaTabella), a
// space and the section's number, two line feeds and the message, all in the
// style of the last text written. The last line stays open.
void ScriviErroreTabella(Documento& d, const char* testo, int n, const QString& messaggio);

// The table of every section of a kind (tipi[n] == tipo, and the section of
// that kind's class), in order: each
// checked, its domains ("Z" when Med_z is not 0) and crack width computed,
// its block written, then the closing rule. A section that fails the check,
// a domain or the crack width ends the table with its message.
EsitoTabelle ScriviTabellaSezioni(Documento& d, const clsGenCalvex& g,
                                  const std::vector<int32_t>& tipi, int32_t tipo,
                                  const QString& Wlim, PassiTabelle& passi);
EsitoTabelle ScriviTabellaSezioni(Documento& d, const clsGenCalvex& g,
                                  const std::vector<int32_t>& tipi, int32_t tipo,
                                  const QString& Wlim);

} // namespace calvex::app
