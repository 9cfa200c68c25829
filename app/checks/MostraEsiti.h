#pragma once

// Showing the check records in the editor's controls.

#include "checks/Esiti.h"

class QLabel;
class QString;

namespace calvex::app {

class AreaDisegno;
class ListaDueColonne;
struct GraficoDominio;

// The background of a verdict label.
void MostraSfondo(QLabel* etichetta, Sfondo sfondo);

// A domain plot drawn into a picture (its millimetre scale taken from its
// size and resolution) and its points listed, the list scrolled to the last
// row. An empty plot leaves both as they are.
void MostraDominio(const GraficoDominio& g, AreaDisegno& picture, ListaDueColonne& lista);

// The bending verdict at the lower left of a picture already drawn.
void MostraVerdettoFlessione(AreaDisegno& picture, const QString& verdetto);

} // namespace calvex::app
