#pragma once

// The command line of calvex-verifica: its options as a table, read into
// OpzioniVerifica, and the Italian help that describes them.

#include <QString>
#include <QStringList>

#include <optional>

namespace calvex::app {

// What the program writes on standard output.
enum class FormatoUscita {
    Tabella,   // the summary table of every section, then the count line
    Relazione, // the extended report of every section, then the count line
    Json,      // one JSON record per section, one per line
};

struct OpzioniVerifica {
    QString File; // the project (.calvex) or the CSV of sections
    FormatoUscita Formato = FormatoUscita::Tabella;
    int Thread = 0; // threads that verify; 0: one per core
    QString Pdf;    // the printable report also written to this PDF file, when given
    bool Aiuto = false;
};

// The options read, or the message of what is wrong with them.
struct LetturaOpzioni {
    std::optional<OpzioniVerifica> opzioni;
    QString errore;
};

// Reads the arguments that follow the program's name.
LetturaOpzioni LeggiOpzioni(const QStringList& argomenti);

// The text of --help.
QString TestoAiuto();

} // namespace calvex::app
