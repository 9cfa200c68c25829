/*
 * Writes files through QSaveFile, which writes to a temporary file and replaces the target only on
 * commit, and builds Italian messages that name the path and the action. The general overload
 * takes a writer that returns an empty text on success or a reason; the byte overload wraps it.
 */
#include "reports/FileEsportato.h"

#include <QDir>
#include <QSaveFile>

namespace calvex::app {

QString MessaggioNonScritto(const QString& percorso, const QString& azione,
                            const QString& problema) {
    return QStringLiteral("Impossibile %1 \"%2\":\n%3")
        .arg(azione, QDir::toNativeSeparators(percorso), problema);
}

QString ScriviFileAtomico(const QString& percorso, const std::function<QString(QIODevice&)>& scrivi,
                          const QString& azione) {
    const auto fallito = [&](const QString& problema, const QString& motivo) {
        return MessaggioNonScritto(percorso, azione,
                                   QStringLiteral("%1 (%2).\nIl file che c'era con questo nome, "
                                                  "se c'era, è rimasto com'era.")
                                       .arg(problema, motivo));
    };
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly))
        return fallito(QStringLiteral("Il file non si può creare"), file.errorString());
    QString motivo = scrivi(file);
    // A writer that reports no problem may still have left a device error; in that case the
    // device's error becomes the reason.
    if (motivo.isEmpty() && file.error() != QFileDevice::NoError)
        motivo = file.errorString();
    if (!motivo.isEmpty()) {
        // Discards the temporary file; since commit is never reached, any file already at the path
        // stays as it was.
        file.cancelWriting();
        return fallito(QStringLiteral("Errore di scrittura"), motivo);
    }
    if (!file.commit())
        return fallito(QStringLiteral("Il file non si può completare"), file.errorString());
    return {};
}

QString ScriviFileAtomico(const QString& percorso, const QByteArray& dati, const QString& azione) {
    return ScriviFileAtomico(
        percorso,
        [&](QIODevice& file) {
            // A short write counts as a failure, with the device's error string as the reason.
            return file.write(dati) == dati.size() ? QString() : file.errorString();
        },
        azione);
}

} // namespace calvex::app
