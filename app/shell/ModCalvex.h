#pragma once

// The program's shared state and the routines every window uses: the one
// section manager, the section each editor shows, the kind of every section.

#include "calvexlib.h"
#include "shell/Servizi.h"
#include "shell/SezioneEsempio.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QLineEdit;

namespace calvex::app {

class AreaDisegno;
class ListaDueColonne;

class ModCalvex {
public:
    explicit ModCalvex(Servizi& servizi);

    // Start: a new manager whose messages and beeps go through the services.
    void Avvio();

    // Creates the example section of a kind with the default materials and
    // makes it that kind's current section; returns the number of sections.
    int CreaSezioneEsempio(int32_t tipo);

    // Makes section n the current section of a kind and the manager's
    // current one; false, and nothing changed, when section n is missing or
    // of the other kind.
    bool RendiCorrente(int32_t tipo, int n);

    // Empties the collection and releases the manager and both sections.
    void SvuotaSezioni();

    // Opens a web address, a mail address or a document; failures are shown.
    void ApriDocumento(QString& file);

    // Focus to a box and its whole text selected; failures are ignored.
    static void SelezionaTesto(QLineEdit* box);

    // The user guide shipped with the program.
    static QString PercorsoGuida();

    // The domain of a plane ("Y" or "Z") of the current rectangular (T)
    // section drawn into a picture, its points listed.
    void DisegnaDominioSezRett(const QString& Piano, AreaDisegno* Picture,
                               ListaDueColonne* List) const;
    void DisegnaDominioSezT(const QString& Piano, AreaDisegno* Picture,
                            ListaDueColonne* List) const;

    // The title of the program's plain message boxes.
    static QString TitoloProgramma();

    Servizi& servizi() const { return servizi_; }

    std::unique_ptr<clsGenCalvex> GestoreSezioni;
    std::shared_ptr<clsSezRett> SezRettCorrente;
    std::shared_ptr<clsSezT> SezTCorrente;
    // Element n: 1 for a rectangular section n, 2 for a T section; 0 unused.
    std::vector<int32_t> TipiSezione{0};

private:
    Servizi& servizi_;
};

} // namespace calvex::app
