/*
 * Writes JSON strings and numbers by hand, byte by byte, with no JSON library.
 */
#include "project/TestoJson.h"

#include <charconv>
#include <cstdio>

namespace calvex::app {

QByteArray StringaJson(const QString& s) {
    QByteArray testo;
    testo.reserve(s.size() + 2);
    testo += '"';
    // Bytes of multi-byte UTF-8 characters pass through unchanged. The unsigned cast keeps them
    // (negative when char is signed) out of the below-0x20 test.
    for (const char c : s.toUtf8()) {
        switch (c) {
        case '"':
            testo += "\\\"";
            break;
        case '\\':
            testo += "\\\\";
            break;
        case '\n':
            testo += "\\n";
            break;
        case '\r':
            testo += "\\r";
            break;
        case '\t':
            testo += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char u[8];
                std::snprintf(u, sizeof u, "\\u%04x", static_cast<unsigned char>(c));
                testo += u;
            } else {
                testo += c;
            }
        }
    }
    testo += '"';
    return testo;
}

QByteArray NumeroJson(float v) {
    char cifre[32];
    // Without a format argument, to_chars gives the shortest text that reads back to the same
    // float, and it ignores the locale. For example, 0.3f gives "0.3".
    const auto fine = std::to_chars(cifre, cifre + sizeof cifre, v);
    return {cifre, static_cast<qsizetype>(fine.ptr - cifre)};
}

} // namespace calvex::app
