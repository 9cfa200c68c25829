#pragma once

// Files the program writes for other programs (PDF, spreadsheet): written
// whole or not at all.

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace calvex::app {

// Writes a file atomically: `scrivi` writes into the device and returns an
// empty text, or the reason it failed. Returns an empty text when the file
// was written, otherwise the message, which begins "Impossibile " + azione
// + the file's name; on failure the file that was there, if any, is left
// whole.
QString ScriviFileAtomico(const QString& percorso, const std::function<QString(QIODevice&)>& scrivi,
                          const QString& azione = QStringLiteral("scrivere il file"));
// The same for bytes already made.
QString ScriviFileAtomico(const QString& percorso, const QByteArray& dati,
                          const QString& azione = QStringLiteral("scrivere il file"));
// The message of a file that was not written: "Impossibile " + azione + the
// file's name, then what went wrong.
QString MessaggioNonScritto(const QString& percorso, const QString& azione,
                            const QString& problema);

} // namespace calvex::app
