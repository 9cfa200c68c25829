#pragma once

// Reports into the results page's rich-text box: the only way a report
// reaches a widget.

#include "reports/Documento.h"

namespace calvex::app {

class TestoRicco;

// Empties the box and writes the document; the box wraps its lines at the
// document's margin, or at its own width when the document sets none.
void MostraDocumento(TestoRicco& box, const Documento& d);
// Appends the document; a document with a margin sets the box's.
void AccodaDocumento(TestoRicco& box, const Documento& d);

} // namespace calvex::app
