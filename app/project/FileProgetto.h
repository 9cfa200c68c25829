#pragma once

// Project files (.calvex): UTF-8 JSON with the format's name and version
// first, the W.lim of each editor, then every section in creation order with
// its kind and each input of the field table by its key. Numbers are written
// as the shortest text that reads back to the same 4-byte float, with a
// decimal point whatever the locale. Results are not stored.
//
// A file is read completely into a new project; any fault gives no project
// and an Italian message that names the file and the problem, so the caller
// changes nothing.

#include "project/Progetto.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace calvex::app {

inline constexpr const char* EstensioneProgetto = ".calvex";
inline constexpr const char* NomeFormatoProgetto = "calvex-progetto";
// The version this program writes and the newest it reads.
inline constexpr int VersioneFormatoProgetto = 1;

// The file's bytes.
QByteArray ScriviProgetto(const Progetto& p);

// Writes the file atomically: on failure the file that was there is left
// whole. A project the input check refuses is not written (every file
// written reads back). Returns an empty text when saved, otherwise the
// message.
QString SalvaProgetto(const Progetto& p, const QString& percorso);

// The outcome of reading: a project, only when everything read well and
// passed the input check, or the message.
struct LetturaProgetto {
    std::optional<Progetto> progetto;
    QString errore;
};

// Reads the file at a path.
LetturaProgetto ApriProgetto(const QString& percorso);
// Reads the bytes of a file; the messages name it nomeFile.
LetturaProgetto LeggiProgetto(const QByteArray& dati, const QString& nomeFile);

} // namespace calvex::app
