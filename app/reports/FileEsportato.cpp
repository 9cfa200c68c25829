#include "reports/FileEsportato.h"

#include <QDir>
#include <QSaveFile>

namespace calvex::app {

QString ScriviFileAtomico(const QString& percorso,
                          const std::function<QString(QIODevice&)>& scrivi) {
    const auto fallito = [&](const QString& problema, const QString& motivo) {
        return QStringLiteral("Impossibile scrivere il file \"%1\":\n%2 (%3).\nIl file che c'era "
                              "con questo nome, se c'era, è rimasto com'era.")
            .arg(QDir::toNativeSeparators(percorso), problema, motivo);
    };
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly))
        return fallito(QStringLiteral("il file non si può creare"), file.errorString());
    QString motivo = scrivi(file);
    if (motivo.isEmpty() && file.error() != QFileDevice::NoError)
        motivo = file.errorString();
    if (!motivo.isEmpty()) {
        file.cancelWriting();
        return fallito(QStringLiteral("errore di scrittura"), motivo);
    }
    if (!file.commit())
        return fallito(QStringLiteral("il file non si può completare"), file.errorString());
    return {};
}

} // namespace calvex::app
