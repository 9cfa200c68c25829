/*
 * Builds, inspects and checks projects. ProgettoInCorso wraps the running manager's collection and
 * reads each section's kind from the section itself. AggiungiSezioneEsempio appends an example
 * section through a temporary manager that shares the project's collection, then records its kind
 * in TipiSezione. SezioniMaiRegistrate compares every section's inputs with freshly made examples
 * of each kind. SoloEsempi uses that result to tell whether a project holds nothing worth saving,
 * and ControllaProgetto uses it to skip never-registered sections when running the editors' input
 * check.
 */
#include "project/Progetto.h"

#include "editor/CampiSezione.h"
#include "editor/RegoleDati.h"
#include "shell/SezioneEsempio.h"

#include <algorithm>

namespace calvex::app {

namespace {

// Whether every input of a section equals that of another of the same kind.
bool stessiDati(const clsSezBase& a, const clsSezBase& b) {
    // The kind is taken from a alone, so the caller must pass a b of the same kind. Only fields
    // marked immesso that belong to that kind are compared, each by its own reader: text, 2-byte
    // integer or 4-byte float.
    const bool T = TipoDi(a) == SezioneT;
    for (const CampoSezione& c : CampiSezione()) {
        if (!c.immesso || !c.DelTipo(T))
            continue;
        if (c.Testuale() ? c.leggiTesto(a) != c.leggiTesto(b)
            : c.Intero() ? c.leggiI2(a) != c.leggiI2(b)
                         : c.leggiR4(a) != c.leggiR4(b))
            return false;
    }
    return true;
}

} // namespace

const QString& Progetto::Wlim(int32_t tipo) const {
    return tipo == SezioneT ? WlimT : WlimRett;
}

clsSezBase& AggiungiSezioneEsempio(Progetto& p, int32_t tipo) {
    clsGenCalvex g;
    // The temporary manager shares p.Sezioni, so the new section lands in the project's own
    // collection.
    g.setSezioni(p.Sezioni);
    const int n = AggiungiSezioneEsempio(g, tipo);
    // The returned number n sizes TipiSezione to n+1 before the kind is stored. For example, n=3
    // gives four elements, with element 0 left unused.
    p.TipiSezione.resize(static_cast<std::size_t>(n) + 1, 0);
    p.TipiSezione[static_cast<std::size_t>(n)] = tipo;
    return *p.Sezioni->Item(n);
}

Progetto ProgettoInCorso(const clsGenCalvex& gestore, const QString& WlimRett,
                         const QString& WlimT) {
    Progetto p;
    // With no collection in the manager, the project keeps its own empty one, so Conta gives 0
    // instead of failing.
    if (gestore.Sezioni())
        p.Sezioni = gestore.Sezioni();
    for (int n = 1; n <= p.Conta(); ++n)
        p.TipiSezione.push_back(TipoDi(*p.Sezioni->Item(n)));
    p.WlimRett = WlimRett;
    p.WlimT = WlimT;
    return p;
}

std::vector<bool> SezioniMaiRegistrate(const Progetto& p) {
    // The example of each kind.
    Progetto esempi;
    // The examples go into a separate scratch project, so p gains no sections.
    const clsSezBase& esempioRett = AggiungiSezioneEsempio(esempi, SezioneRettangolare);
    const clsSezBase& esempioT = AggiungiSezioneEsempio(esempi, SezioneT);
    // Elements 1..Conta are filled below; element 0 stays false.
    std::vector<bool> mai(static_cast<std::size_t>(p.Conta()) + 1, false);
    for (int n = 1; n <= p.Conta(); ++n) {
        const clsSezBase& s = *p.Sezioni->Item(n);
        mai[static_cast<std::size_t>(n)] =
            stessiDati(s, TipoDi(s) == SezioneT ? esempioT : esempioRett);
    }
    return mai;
}

bool SoloEsempi(const Progetto& p) {
    const QString iniziale = QString::fromLatin1(WlimIniziale);
    if (p.WlimRett != iniziale || p.WlimT != iniziale)
        return false;
    const std::vector<bool> mai = SezioniMaiRegistrate(p);
    // Starting at begin()+1 skips the unused element 0. With no sections the range is empty and
    // all_of gives true, so an empty project with both initial W.lim counts as only examples.
    return std::all_of(mai.begin() + 1, mai.end(), [](bool m) { return m; });
}

std::optional<GuastoProgetto> ControllaProgetto(const Progetto& p) {
    const std::vector<bool> maiRegistrate = SezioniMaiRegistrate(p);
    const clsGenCalvex gestore;
    for (int n = 1; n <= p.Conta(); ++n) {
        if (maiRegistrate[static_cast<std::size_t>(n)])
            continue;
        const clsSezBase& s = *p.Sezioni->Item(n);
        const int32_t tipo = TipoDi(s);
        // Each section is checked with its own texts and the W.lim of its kind, against a
        // default-made manager. The first refusal ends the loop and reports that section's number.
        if (const auto guasto =
                ControllaDati(TestiSezione(s, p.Wlim(tipo)), tipo == SezioneT, gestore))
            return GuastoProgetto{n, guasto->messaggio};
    }
    return std::nullopt;
}

QString NomeTipo(int32_t tipo) {
    return tipo == SezioneT ? QStringLiteral("T") : QStringLiteral("rettangolare");
}

} // namespace calvex::app
