#pragma once

#include <QLineEdit>
#include <QStringList>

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
    // The box's text as the program stores it (a bar string with f, also when
    // the box draws the f as the diameter sign).
    QString Testo() const;
    // Writes a text as the program stores it; runs the change handlers unless
    // the box is locked.
    void setTesto(const QString& testo);
    // Writes the text with the box locked for the time of the write.
    void ScriviBloccato(const QString& testo);
    void setFiltroTasti(FiltroTasti filtro) { filtro_ = std::move(filtro); }
    // The Enter key runs this instead of its usual work.
    void setAzioneInvio(std::function<void()> azione) { invio_ = std::move(azione); }
    // Bar strings: the letter f is drawn as the diameter sign.
    void setSegnoDiametro(bool v) { segnoDiametro_ = v; }
    // A box whose value the program writes: never narrower than the widest
    // of these texts in the box's own font, its whole value in the tooltip,
    // and each write of the program shows the start of the text.
    void DimensionaPer(const QStringList& testiPiuLarghi);
    // A box the program computes and the user only reads: also dark text on
    // grey, locked or disabled alike, and no stop for the Tab key.
    void setCalcolata(const QStringList& testiPiuLarghi);
    // Width of the box that shows this text whole, frame and margins included.
    int LarghezzaPer(const QString& testo) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The text changed while the box was not locked.
    void Modificato();

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    // The width of the widest text the box must hold; 0 when none is given.
    int larghezzaMinima() const;

    bool bloccata_ = false;
    bool segnoDiametro_ = false;
    QStringList testiPiuLarghi_;
    FiltroTasti filtro_;
    std::function<void()> invio_;
};

} // namespace calvex::app
