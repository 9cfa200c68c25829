#pragma once

#include <QLineEdit>

#include <functional>
#include <optional>

namespace calvex::app {

// A text box with the "locked" state: read-only for the user, and a state
// the change handlers test, so that what the program writes itself never
// counts as an edit. A key filter may drop a typed character or replace it.
class CasellaTesto : public QLineEdit {
    Q_OBJECT

public:
    using FiltroTasti = std::function<std::optional<QChar>(QChar)>;

    explicit CasellaTesto(QWidget* parent = nullptr);

    bool Locked() const { return bloccata_; }
    void setLocked(bool v);
    // Writes the text with the box locked for the time of the write.
    void ScriviBloccato(const QString& testo);
    void setFiltroTasti(FiltroTasti filtro) { filtro_ = std::move(filtro); }

signals:
    // The text changed while the box was not locked.
    void Modificato();

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    bool bloccata_ = false;
    FiltroTasti filtro_;
};

} // namespace calvex::app
