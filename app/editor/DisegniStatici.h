#pragma once

// The editors' static pictures, drawn by the program: the section sketch,
// the two material models and the crack-width formulas.

#include <QPixmap>

namespace calvex::app {

QPixmap DisegnoSezione(bool sezioneT, int larghezza, int altezza);
QPixmap DisegnoModelloCalcestruzzo(int larghezza, int altezza);
QPixmap DisegnoModelloAcciaio(int larghezza, int altezza);
QPixmap DisegnoFormuleFessure(int larghezza, int altezza);

} // namespace calvex::app
