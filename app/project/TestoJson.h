#pragma once

// JSON texts written by hand, so that keys keep the order the writer gives
// them: project files and the command line's records.

#include <QByteArray>
#include <QString>

namespace calvex::app {

// A text as a JSON string, quotes included (UTF-8, control characters
// escaped).
QByteArray StringaJson(const QString& s);
// A finite 4-byte float as the shortest text that reads back to it, with a
// decimal point whatever the locale.
QByteArray NumeroJson(float v);

} // namespace calvex::app
