/*
 * Judges four reinforcement quantities against the code's bounds. Each is read from the section by
 * its own lambda and passed through one shared routine that sets its text, verdict and colour. The
 * section passes only when all four rows pass.
 */
#include "checks/EsitoNorma.h"

#include "shell/Numeri.h"
#include "shell/SezioneEsempio.h"

#include <cmath>
#include <exception>
#include <functional>

namespace calvex::app {

namespace {

struct Testi {
    QString pattern, unita, passa, sotto, sopra;
};

// Reads the quantity and its bounds (in the library's order) and judges it.
RigaNorma giudica(const std::function<void(RigaNorma&)>& leggi, const Testi& t) {
    RigaNorma r;
    try {
        leggi(r);
    } catch (const std::exception&) {
        // A library exception yields an empty row: Calcolata and Verifica false with no texts, so
        // the overall result fails.
        return {};
    }
    const auto finito = [](const std::optional<float>& v) { return !v || std::isfinite(*v); };
    // An absent bound counts as finite; a NaN or infinite value or bound empties the row just as
    // an exception does.
    if (!std::isfinite(r.Valore) || !finito(r.Minimo) || !finito(r.Massimo))
        return {};
    r.Calcolata = true;
    r.TestoValore = QStringLiteral("= ") + Formato(r.Valore, t.pattern) + t.unita;
    // When both bounds are crossed, which needs a minimum above the maximum, the below-minimum
    // text wins.
    if (SottoMinimo(r))
        r.Verdetto = t.sotto;
    else if (SopraMassimo(r))
        r.Verdetto = t.sopra;
    else
        r.Verifica = true;
    if (r.Verifica)
        r.Verdetto = t.passa;
    r.Colore = r.Verifica ? Sfondo::Facciata : Sfondo::Giallo;
    return r;
}

} // namespace

bool SottoMinimo(const RigaNorma& r) {
    return r.Minimo && r.Valore < *r.Minimo;
}

bool SopraMassimo(const RigaNorma& r) {
    return r.Massimo && r.Valore > *r.Massimo;
}

EsitoNorma CalcolaRequisitiNorma(clsSezBase& s) {
    // The section kind only picks the passing text of the ratio row; the bounds come from the
    // section for both kinds.
    const bool sezioneT = TipoDi(s) == SezioneT;
    const QString verifica = QStringLiteral("Verifica");
    const QString aumentaTesa = QStringLiteral("Non Verifica - Aumentare Armatura Tesa");
    const QString diminuisciTesa = QStringLiteral("Non Verifica - Diminuire Armatura Tesa");
    EsitoNorma e;
    e.Percentuale = giudica(
        [&](RigaNorma& r) {
            r.Valore = s.percAs();
            r.Minimo = s.percMinAs();
            r.Massimo = s.percMaxAs();
        },
        {QStringLiteral("0.000000"), QString(), sezioneT ? verifica : QStringLiteral("VERIFICA"),
         aumentaTesa, diminuisciTesa});
    e.Area = giudica(
        [&](RigaNorma& r) {
            // The layer the design moment stretches, as the ratio above.
            r.Valore = s.AsTesa();
            r.Minimo = s.AsMin();
            r.Massimo = s.AsMax();
        },
        {QStringLiteral("0.00"), QStringLiteral(" mmq"), verifica, aumentaTesa, diminuisciTesa});
    e.Staffe = giudica(
        [&](RigaNorma& r) {
            r.Valore = s.Astaffe_ml();
            // The stirrup row has no upper bound, so its above-maximum text is empty and never
            // reached.
            r.Minimo = s.AstaffeMin();
        },
        {QStringLiteral("0.00"), QStringLiteral(" mmq/m"), verifica,
         QStringLiteral("Non Verifica - Aumentare Armatura Staffe / Diminuire Passo"), QString()});
    e.Passo = giudica(
        [&](RigaNorma& r) {
            r.Valore = s.passoStaffe();
            r.Minimo = s.passoStaffeMinNorm();
            r.Massimo = s.passoStaffeMaxNorm();
        },
        {QStringLiteral("0"), QStringLiteral(" mm"), verifica,
         QStringLiteral("Non Verifica - Aumentare Passo Staffe"),
         QStringLiteral("Non Verifica - Diminuire Passo Staffe")});
    e.Verifica = e.Percentuale.Verifica && e.Area.Verifica && e.Staffe.Verifica && e.Passo.Verifica;
    return e;
}

} // namespace calvex::app
