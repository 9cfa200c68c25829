#pragma once

// A project: every section of a run in creation order with its kind, and the
// limit crack width W.lim of each editor. A file is read into a new project,
// which the program takes in only when all of it read well: the manager's
// collection becomes the project's (clsGenCalvex::setSezioni), TipiSezione
// the project's, each editor its W.lim; the manager's current section and the
// editors' sections are then the program's to set. Saving writes a project
// made from the running program (ProgettoInCorso).

#include "calvexlib.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace calvex::app {

// The limit crack width an editor starts with, as its box shows it (mm).
inline constexpr const char* WlimIniziale = "0,3";

struct Progetto {
    // The sections, numbered from 1 in creation order.
    std::shared_ptr<CollezioneSezioni> Sezioni = std::make_shared<CollezioneSezioni>();
    // Element n: SezioneRettangolare or SezioneT for section n; element 0
    // unused. What the program keeps in ModCalvex::TipiSezione.
    std::vector<int32_t> TipiSezione{0};
    // W.lim of the rectangular and of the T editor, as typed (decimal comma).
    QString WlimRett = QString::fromLatin1(WlimIniziale);
    QString WlimT = QString::fromLatin1(WlimIniziale);

    int Conta() const { return Sezioni->Count(); }
    // The W.lim of the editor of a kind.
    const QString& Wlim(int32_t tipo) const;
};

// Appends the example section of a kind to the project (as a new section of
// an editor starts) and returns it; the caller then writes its fields
// (ScriviCampo or the field table's setters) and DerivaMateriali.
clsSezBase& AggiungiSezioneEsempio(Progetto& p, int32_t tipo);

// The running program's sections as a project, for saving at once: it shares
// the manager's collection and takes each section's kind from the section.
Progetto ProgettoInCorso(const clsGenCalvex& gestore, const QString& WlimRett,
                         const QString& WlimT);

// For each section n (element n; element 0 unused): whether every input is
// still that of a new example section of its kind, so that it has never been
// registered.
std::vector<bool> SezioniMaiRegistrate(const Progetto& p);
// Whether the project holds nothing worth saving: only new example sections,
// with the W.lim every editor starts with.
bool SoloEsempi(const Progetto& p);

// The first section, in order, that the editors' input check refuses (the
// section's texts as its editor would show them, with the W.lim of its kind):
// its number and the check's message. A section whose every input is still
// the example's has never been registered and is not judged.
struct GuastoProgetto {
    int sezione = 0;
    QString messaggio;
};
std::optional<GuastoProgetto> ControllaProgetto(const Progetto& p);

// The section's kind named in files and messages: "rettangolare" or "T".
QString NomeTipo(int32_t tipo);

} // namespace calvex::app
