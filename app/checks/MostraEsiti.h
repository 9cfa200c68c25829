#pragma once

// Showing the check records in the editor's controls.

#include "checks/Esiti.h"

class QLabel;
class QString;

namespace calvex::app {

class AreaDisegno;
class ListaDueColonne;
struct EsitoDeviata;
struct GraficoDominio;

// The background of a verdict label.
void MostraSfondo(QLabel* etichetta, Sfondo sfondo);

// A domain plot drawn into a picture (its millimetre scale taken from its
// size and resolution) and its points listed, the list scrolled to the last
// row. An empty plot leaves both as they are.
void MostraDominio(const GraficoDominio& g, AreaDisegno& picture, ListaDueColonne& lista);

// The bending verdict at the lower left of a picture already drawn.
void MostraVerdettoFlessione(AreaDisegno& picture, const QString& verdetto);

// The exact biaxial check drawn into a picture (its millimetre scale taken
// from its size and resolution) and its curve listed, My and Mz of each
// point; a check not computed draws its message and leaves the list empty.
void MostraDominioMyMz(const EsitoDeviata& e, AreaDisegno& picture, ListaDueColonne& lista);

} // namespace calvex::app
