/*
 * Builds a verifiable copy of a section and runs the checks on it. CopiaSezione starts from a
 * fresh example section of the same kind on a local manager, copies each input field of the field
 * table and recomputes the derived material values. Verifica moves that section into the result
 * and computes bending and crack width. Only if that proceeds does it judge shear and code rules
 * and optionally add the biaxial check, then sets Verificata from all four outcomes.
 */
#include "cli/VerificaSezione.h"

#include "checks/CalcoliVerifica.h"
#include "checks/Esiti.h"
#include "editor/CampiSezione.h"
#include "shell/Numeri.h"
#include "shell/SezioneEsempio.h"

#include <exception>

namespace calvex::app {

SezioneLetta CopiaSezione(const clsSezBase& origine, int32_t tipo, const QString& Wlim) {
    clsGenCalvex g;
    const int n = AggiungiSezioneEsempio(g, tipo);
    std::shared_ptr<clsSezBase> s = g.Sezioni()->Item(n);
    const bool T = tipo == SezioneT;
    for (const CampoSezione& c : CampiSezione()) {
        // Derived fields are skipped because DerivaMateriali below recomputes all of them. T-only
        // fields are skipped for other kinds, since their accessors cast to clsSezT by reference
        // and would throw std::bad_cast.
        if (!c.immesso || !c.DelTipo(T))
            continue;
        if (c.Testuale())
            c.scriviTesto(*s, c.leggiTesto(origine));
        else if (c.Intero())
            c.scriviI2(*s, c.leggiI2(origine));
        else
            c.scriviR4(*s, c.leggiR4(origine));
    }
    DerivaMateriali(*s);
    return {std::move(s), tipo, Wlim};
}

VerificaSezione Verifica(SezioneLetta letta, int numero, int riga, bool deviata) {
    VerificaSezione v;
    v.Numero = numero;
    v.Riga = riga;
    v.Tipo = letta.Tipo;
    v.Wlim = letta.Wlim;
    v.Sezione = std::move(letta.Sezione);
    clsSezBase& s = *v.Sezione;
    try {
        const CalcoliVerifica c = CalcolaVerifica(s, LeggiR4(v.Wlim));
        v.Fessure = c.Fessure;
        if (!c.Procedi) {
            v.TitoloErrore = c.TitoloErrore;
            v.MessaggioErrore = c.MessaggioErrore;
            return v;
        }
        // Shear and code rules, judged with the bending on what the section
        // now holds, as the reports read them.
        v.Esiti = GiudicaSezione(s);
        v.Calcolata = true;
        // A shear that could not run still leaves Calcolata true; only its title and message are
        // filled.
        if (!v.Esiti.Taglio.Eseguita) {
            v.TitoloErrore = QString::fromUtf8(TitoloErroreTaglio);
            v.MessaggioErrore = v.Esiti.Taglio.Errore;
        }
        if (deviata && FlessioneDeviata(s))
            v.Deviata = CalcolaDeviata(s, 0);
    } catch (const std::exception& e) {
        // Nothing the checks do throws; should it, the section fails.
        v.Calcolata = false;
        v.TitoloErrore = QStringLiteral("Verifica");
        v.MessaggioErrore = QString::fromUtf8(e.what());
        return v;
    }
    // Reached only when the computation proceeded, so every part read here was filled by the
    // checks above.
    v.Verificata = v.Esiti.Flessione.Verifica && v.Esiti.Taglio.Verifica && v.Fessure.Verifica &&
                   v.Esiti.Norma.Verifica;
    return v;
}

} // namespace calvex::app
