#pragma once

// A report on paper: a report document (the extended report or a table) laid
// out on A4 pages with a header and a footer, the domain drawings among its
// lines, painted by one routine onto any paged device: the PDF writer, or the
// printer the user chose. Fonts, bold, colours and Greek letters are those of
// the document, as in the results box.
//
// No widget is involved, only fonts: a QGuiApplication must exist (on a
// machine without a display, the "offscreen" platform serves).
//
// A PDF, from the window or from the command line:
//
//     // The extended report of section n, verified (its domains computed):
//     const RelazioneStampa r = StampaRelazioneEstesa(s, n, Wlim, QDate::currentDate());
//     // or the table of every section of a kind, as ScriviTabellaSezioni wrote it:
//     const RelazioneStampa r = StampaTabella(tabella, OggettoTutteLeSezioni(tipo), data);
//     const QString errore = ScriviPdf(r, "relazione.pdf"); // empty when written

#include "calvexlib.h"
#include "reports/Documento.h"
#include "shell/SezioneEsempio.h"

#include <QDate>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace calvex::app {

// A drawing among the lines of a printed report, as wide as the page's text.
struct FiguraStampa {
    int DopoRiga = 0;         // placed after this many lines of the text
    double Proporzione = 0.6; // height over width
    // Draws into the rectangle of the painter, which stands for scalaMm
    // millimetres. The painter's unit is a screen pixel (1/96 inch), the
    // unit the plots give their text sizes in.
    std::function<void(QPainter&, const QRectF&, QSizeF)> Disegna;
};

// What goes on the pages.
struct RelazioneStampa {
    QString Intestazione; // the header line of every page
    Documento Testo;
    std::vector<FiguraStampa> Figure; // in the order of their places
    QDate Data;                       // the date in the footer
    // A table turns the page to landscape when its widest line does not fit
    // portrait (the wide layout); a report stays portrait and wraps.
    bool Tabella = false;
};

// The header: the program's name and version, then what is printed.
QString IntestazioneStampa(const QString& oggetto);
// What a section's report or table is about: its number and description,
// "Sezione N. 3 - Trave: "Pilastrata A"".
QString OggettoSezione(int numero, const clsSezBase& s);
// What the table of every section of a kind is about.
QString OggettoTutteLeSezioni(TipoSezioneEditor tipo);

// The extended report of section `numero` as written (`relazione`, the
// document of RelazioneEstesa for it) with its drawings: after the bending
// results, the N-M domain of each plane computed, with the bending verdict as
// on screen; when Med_z is not 0, after the report, the exact biaxial check:
// a heading, its My-Mz drawing and its "Verifica esatta" line (computed here,
// on the section as it stands). The section must hold the results of a run.
RelazioneStampa StampaRelazioneEstesa(const Documento& relazione, clsSezBase& s, int numero,
                                      const QDate& data);
// The same, the report written from the section's records and the typed
// limit crack width Wlim.
RelazioneStampa StampaRelazioneEstesa(clsSezBase& s, int numero, const QString& Wlim,
                                      const QDate& data);
// A table as written (of one section, or ScriviTabellaSezioni's of every
// section of a kind), about `oggetto`.
RelazioneStampa StampaTabella(const Documento& tabella, const QString& oggetto, const QDate& data);

// A4 with margins of 20 mm: portrait, or landscape for a table whose widest
// line does not fit the portrait page (the wide table).
QPageLayout ImpaginazioneStampa(const RelazioneStampa& r);

// The one routine that paints a report onto pages: lays the text and the
// drawings out on the device's page as its layout stands (ImpaginazioneStampa,
// or as the user changed it in the print dialog), each page with the header
// line and the footer "Pagina n di m" with the date. Returns the number of
// pages painted; 0 when the device refused to be painted on.
int DisegnaPagineStampa(QPagedPaintDevice& dispositivo, const RelazioneStampa& r);

// Writes the report as a PDF file, atomically, with Qt's PDF writer. Returns
// an empty text when written, otherwise the message (in Italian); on failure
// the file that was there, if any, is left whole.
QString ScriviPdf(const RelazioneStampa& r, const QString& percorso);

} // namespace calvex::app
