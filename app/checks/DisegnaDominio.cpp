// The domain plot of the current section of a kind, drawn into a picture and
// listed: the two kinds differ only in the section they read.

#include "checks/GraficoDominio.h"
#include "checks/MostraEsiti.h"
#include "shell/ModCalvex.h"

namespace calvex::app {

namespace {

void disegnaDominio(const clsSezBase* s, const QString& Piano, AreaDisegno* Picture,
                    ListaDueColonne* List) {
    if (s == nullptr || Picture == nullptr || List == nullptr)
        return;
    MostraDominio(GraficoDominioSezione(*s, Piano), *Picture, *List);
}

} // namespace

void ModCalvex::DisegnaDominioSezRett(const QString& Piano, AreaDisegno* Picture,
                                      ListaDueColonne* List) const {
    disegnaDominio(SezRettCorrente.get(), Piano, Picture, List);
}

void ModCalvex::DisegnaDominioSezT(const QString& Piano, AreaDisegno* Picture,
                                   ListaDueColonne* List) const {
    disegnaDominio(SezTCorrente.get(), Piano, Picture, List);
}

} // namespace calvex::app
