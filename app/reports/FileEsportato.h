#pragma once

// Files the program writes for other programs (PDF, spreadsheet): written
// whole or not at all.

#include <QString>

#include <functional>

class QIODevice;

namespace calvex::app {

// Writes a file atomically: `scrivi` writes into the device and returns an
// empty text, or the reason it failed. Returns an empty text when the file
// was written, otherwise the message; on failure the file that was there, if
// any, is left whole.
QString ScriviFileAtomico(const QString& percorso,
                          const std::function<QString(QIODevice&)>& scrivi);

} // namespace calvex::app
