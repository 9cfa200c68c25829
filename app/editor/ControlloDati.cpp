// The input check of the editor: the rules run over the window's boxes; the
// first fault is reported with its box focused and its page shown.

#include "editor/RegoleDati.h"
#include "editor/frmSezione.h"
#include "shell/CasellaTesto.h"

namespace calvex::app {

namespace {

class TestiFinestra : public TestiDati {
public:
    explicit TestiFinestra(const frmSezione& f) : f_(f) {}
    QString Testo(const Controllo& c) const override {
        const CasellaTesto* box = f_.Casella(c);
        return box != nullptr ? box->Testo() : QString();
    }

private:
    const frmSezione& f_;
};

} // namespace

void frmSezione::controlladati(bool& Procedi, QString& msg) {
    Procedi = true;
    // Blank boxes read as 0, and the 0 stays in the box; not the T window's
    // inertia boxes, which stay empty (a 0 there would read as a section
    // without inertia).
    for (auto* mappa : {&Text1, &Text2, &Text3})
        for (const int i : mappa->Indici()) {
            if (FinestraT() && mappa == &Text1 && i >= 4 && i <= 7)
                continue;
            if ((*mappa)[i]->Testo().trimmed().isEmpty())
                (*mappa)[i]->ScriviBloccato(QStringLiteral("0"));
        }
    if (!mod_.GestoreSezioni)
        return;
    const auto guasto = ControllaDati(TestiFinestra(*this), FinestraT(), *mod_.GestoreSezioni);
    if (!guasto)
        return;
    Procedi = false;
    CasellaTesto* box = Casella(guasto->casella);
    if (guasto->riquadroProprio) {
        mod_.servizi().Beep();
        mod_.servizi().Messaggio(guasto->messaggio, IconaMessaggio::Critica, PulsantiMessaggio::Ok,
                                 QStringLiteral("Controllo Dati"));
        ModCalvex::SelezionaTesto(box);
        return;
    }
    msg = guasto->messaggio;
    if (guasto->pagina >= 0)
        mostraPagina(guasto->pagina);
    ModCalvex::SelezionaTesto(box);
}

} // namespace calvex::app
