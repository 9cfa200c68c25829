#include "checks/MostraEsiti.h"

#include "checks/GraficoDominio.h"
#include "shell/AreaDisegno.h"
#include "shell/Controlli.h"

#include <QLabel>
#include <QPainter>

namespace calvex::app {

namespace {

// The picture's scale: its image in millimetres at the screen's resolution.
QSizeF scalaMillimetri(AreaDisegno& picture) {
    const QImage& img = picture.Immagine();
    picture.ScalaMm(img.width() * 25.4 / picture.logicalDpiX(),
                    img.height() * 25.4 / picture.logicalDpiY());
    return {picture.LarghezzaMm(), picture.AltezzaMm()};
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
    picture.Pulisci();
    const QSizeF scala = scalaMillimetri(picture);
    {
        QPainter p(&picture.Immagine());
        DisegnaDominio(p, QRectF(picture.Immagine().rect()), scala, g);
    }
    picture.update();
    // The rows in one batch, then the last one into view.
    lista.setUpdatesEnabled(false);
    lista.Svuota();
    QList<QTreeWidgetItem*> righe;
    righe.reserve(static_cast<qsizetype>(g.Righe.size()));
    for (const auto& [n, m] : g.Righe)
        righe.append(new QTreeWidgetItem(QStringList{n, m}));
    lista.addTopLevelItems(righe);
    lista.setUpdatesEnabled(true);
    lista.MostraRiga(lista.topLevelItemCount() - 1);
}

void MostraVerdettoFlessione(AreaDisegno& picture, const QString& verdetto) {
    const QSizeF scala(picture.LarghezzaMm(), picture.AltezzaMm());
    {
        QPainter p(&picture.Immagine());
        DisegnaVerdettoFlessione(p, QRectF(picture.Immagine().rect()), scala, verdetto);
    }
    picture.update();
}

} // namespace calvex::app
