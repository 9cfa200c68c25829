/*
 * Maps each verdict background to its colour and builds the error text of a failed library call;
 * both are free functions with no shared state.
 */
#include "checks/Esiti.h"

#include <QGuiApplication>
#include <QPalette>

namespace calvex::app {

QColor ColoreSfondo(Sfondo sfondo) {
    switch (sfondo) {
    case Sfondo::AzzurroChiaro:
        return {128, 255, 255};
    case Sfondo::GialloChiaro:
        return {255, 255, 128};
    case Sfondo::Giallo:
        return {255, 255, 0};
    case Sfondo::Facciata:
        break;
    }
    // Facciata leaves the switch and falls through to here, so it follows the application's
    // current palette rather than a fixed colour.
    return QGuiApplication::palette().color(QPalette::Button);
}

QString TestoErroreLibreria(const QString& messaggio) {
    return QStringLiteral("Errore nell'esecuzione della DLL CalvexCa\n") + messaggio;
}

} // namespace calvex::app
