/*
 * Connects the plot records and check results to the editor's controls. Each plot routine clears
 * the picture, sets its millimetre scale from the image size and screen resolution, and paints
 * through the shared drawing routines. It then fills a two-column list in one batch.
 * MostraVerdettoFlessione paints over the picture as it stands and reuses the scale stored by the
 * last redraw, so it belongs after a plot has been drawn.
 */
#include "checks/MostraEsiti.h"

#include "checks/GraficoDominio.h"
#include "checks/GraficoMyMz.h"
#include "shell/AreaDisegno.h"
#include "shell/Controlli.h"
#include "shell/Numeri.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <utility>
#include <vector>

namespace calvex::app {

namespace {

// The picture's scale: its image in millimetres at the screen's resolution.
QSizeF scalaMillimetri(AreaDisegno& picture) {
    const QImage& img = picture.Immagine();
    // 25.4 millimetres per inch: an image 960 pixels wide at 96 dpi gives 254 mm.
    picture.ScalaMm(img.width() * 25.4 / picture.logicalDpiX(),
                    img.height() * 25.4 / picture.logicalDpiY());
    return {picture.LarghezzaMm(), picture.AltezzaMm()};
}

// The rows of a list in one batch.
void riempiLista(ListaDueColonne& lista, const std::vector<std::pair<QString, QString>>& righe) {
    // With updates off, the list repaints once after all rows are added instead of once per row.
    // The new items pass to the list through addTopLevelItems.
    lista.setUpdatesEnabled(false);
    lista.Svuota();
    QList<QTreeWidgetItem*> voci;
    voci.reserve(static_cast<qsizetype>(righe.size()));
    for (const auto& [a, b] : righe)
        voci.append(new QTreeWidgetItem(QStringList{a, b}));
    lista.addTopLevelItems(voci);
    lista.setUpdatesEnabled(true);
}

// A picture drawn from scratch by a plot routine.
template <typename Disegno> void ridisegna(AreaDisegno& picture, Disegno&& disegno) {
    picture.Pulisci();
    const QSizeF scala = scalaMillimetri(picture);
    {
        // The painter lives only in this block, so painting on the image has ended before the
        // widget is asked to repaint.
        QPainter p(&picture.Immagine());
        disegno(p, QRectF(picture.Immagine().rect()), scala);
    }
    picture.update();
}

} // namespace

void MostraSfondo(QLabel* etichetta, Sfondo sfondo) {
    QPalette p = etichetta->palette();
    p.setColor(QPalette::Window, ColoreSfondo(sfondo));
    etichetta->setPalette(p);
}

void MostraDominio(const GraficoDominio& g, AreaDisegno& picture, ListaDueColonne& lista) {
    if (g.Vuoto)
        return;
    ridisegna(picture, [&](QPainter& p, const QRectF& area, QSizeF scala) {
        DisegnaDominio(p, area, scala, g);
    });
    // The last row into view.
    riempiLista(lista, g.Righe);
    lista.MostraRiga(lista.topLevelItemCount() - 1);
}

void MostraDominioMyMz(const EsitoDeviata& e, AreaDisegno& picture, ListaDueColonne& lista) {
    ridisegna(picture, [&](QPainter& p, const QRectF& area, QSizeF scala) {
        DisegnaDominioMyMz(p, area, scala, e);
    });
    std::vector<std::pair<QString, QString>> righe;
    const QString intero = QStringLiteral("0");
    // Element 0 of the arrays is unused, so rows start at 1. The shorter array bounds the loop.
    for (std::size_t i = 1; i < std::min(e.My.size(), e.Mz.size()); ++i)
        righe.emplace_back(Formato(e.My[i], intero), Formato(e.Mz[i], intero));
    riempiLista(lista, righe);
}

void MostraVerdettoFlessione(AreaDisegno& picture, const QString& verdetto) {
    // The scale is the one the last redraw stored; nothing here recomputes it.
    const QSizeF scala(picture.LarghezzaMm(), picture.AltezzaMm());
    {
        QPainter p(&picture.Immagine());
        DisegnaVerdettoFlessione(p, QRectF(picture.Immagine().rect()), scala, verdetto);
    }
    picture.update();
}

} // namespace calvex::app
