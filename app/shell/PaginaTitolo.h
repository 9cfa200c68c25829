#pragma once

#include "shell/Servizi.h"

#include <QImage>
#include <QPixmap>

namespace calvex::app {

// The title page of the main window: nine lines of text and a section sketch,
// positions in twips converted with pxPerTwip.
QImage DisegnaPaginaTitolo(QSize dimensione, double pxPerTwip, const VersioneProgramma& v);

// The program's logo for the foot of the left panel.
QPixmap DisegnaLogo(double pxPerTwip);

} // namespace calvex::app
