#pragma once

// The text-drawing object of the plots: one string with a chosen face, cell
// height, weight, angle and background, drawn straight onto a painter.

#include <QColor>
#include <QFont>
#include <QString>

#include <cstdint>

class QPainter;

namespace calvex::app {

// Properties in the order of the object's interface; each getter gives back
// what its setter stored. Properties marked "kept" are carried for the
// drawings that use them but do not change what dis_testo draws.
class testo {
public:
    const QString& Layer() const { return Layer_; } // kept
    void setLayer(const QString& v) { Layer_ = v; }
    bool Modificato() const { return Modificato_; } // kept
    void setModificato(bool v) { Modificato_ = v; }
    int32_t Codice_Disegno() const { return Codice_Disegno_; } // kept
    void setCodice_Disegno(int32_t v) { Codice_Disegno_ = v; }
    // Character cell height (ascent + descent) in pixels, to the nearest whole
    // pixel; 0 counts as 1.
    float dimens_testo() const { return dimens_testo_; }
    void setdimens_testo(float v) { dimens_testo_ = v; }
    // Face name: at most 31 characters are kept.
    const QString& carattere_testo() const { return carattere_testo_; }
    void setcarattere_testo(const QString& v) { carattere_testo_ = v.left(31); }
    bool barrato_testo() const { return barrato_testo_; }
    void setbarrato_testo(bool v) { barrato_testo_ = v; }
    // Opaque background in colore_opaco_testo; otherwise transparent.
    bool opaco_testo() const { return opaco_testo_; }
    void setopaco_testo(bool v) { opaco_testo_ = v; }
    bool sottolineato_testo() const { return sottolineato_testo_; }
    void setsottolineato_testo(bool v) { sottolineato_testo_ = v; }
    bool corsivo_testo() const { return corsivo_testo_; }
    void setcorsivo_testo(bool v) { corsivo_testo_ = v; }
    bool bold_testo() const { return bold_testo_; }
    void setbold_testo(bool v) { bold_testo_ = v; }
    // Direction of the text line, degrees counter-clockwise from the x axis,
    // turning about the text's top-left corner (to a tenth of a degree).
    float ang_testo() const { return ang_testo_; }
    void setang_testo(float v) { ang_testo_ = v; }
    // When > 0 only the first nCartesto characters are drawn (spaces
    // included); otherwise the whole text without its trailing spaces.
    int32_t nCartesto() const { return nCartesto_; }
    void setnCartesto(int32_t v) { nCartesto_ = v; }
    int32_t spaziatura_testo() const { return spaziatura_testo_; } // kept
    void setspaziatura_testo(int32_t v) { spaziatura_testo_ = v; }
    // Kept: the text is drawn in the painter's current pen colour.
    const QColor& colore_testo() const { return colore_testo_; }
    void setcolore_testo(const QColor& v) { colore_testo_ = v; }
    const QColor& colore_opaco_testo() const { return colore_opaco_testo_; }
    void setcolore_opaco_testo(const QColor& v) { colore_opaco_testo_ = v; }
    const QString& stringa_testo() const { return stringa_testo_; }
    void setstringa_testo(const QString& v) { stringa_testo_ = v; }
    // Top-left corner of the text, in pixels of DC (to the nearest pixel).
    float pos_testox() const { return pos_testox_; }
    void setpos_testox(float v) { pos_testox_ = v; }
    // The surface to draw on.
    QPainter* DC() const { return DC_; }
    void setDC(QPainter* v) { DC_ = v; }
    float pos_testoy() const { return pos_testoy_; }
    void setpos_testoy(float v) { pos_testoy_ = v; }
    int16_t stato() const { return stato_; } // kept
    void setstato(int16_t v) { stato_ = v; }
    int16_t stampare() const { return stampare_; } // kept
    void setstampare(int16_t v) { stampare_ = v; }

    // Draws the text on DC; nothing without a DC. The painter's state is left
    // as it was.
    void dis_testo() const;

    // The font dis_testo draws with: the face, weight and styles of the
    // properties, with the pixel size whose line height is the cell height
    // within one pixel.
    QFont Font() const;
    // The text dis_testo draws.
    QString TestoDaDisegnare() const;
    // The cell height in whole pixels.
    int AltezzaCella() const;

private:
    QString Layer_;
    bool Modificato_ = false;
    int32_t Codice_Disegno_ = 0;
    float dimens_testo_ = 0.0F;
    QString carattere_testo_;
    bool barrato_testo_ = false;
    bool opaco_testo_ = false;
    bool sottolineato_testo_ = false;
    bool corsivo_testo_ = false;
    bool bold_testo_ = false;
    float ang_testo_ = 0.0F;
    int32_t nCartesto_ = 0;
    int32_t spaziatura_testo_ = 0;
    QColor colore_testo_{0, 0, 0};
    QColor colore_opaco_testo_{0, 0, 0};
    QString stringa_testo_;
    float pos_testox_ = 0.0F;
    QPainter* DC_ = nullptr;
    float pos_testoy_ = 0.0F;
    int16_t stato_ = 0;
    int16_t stampare_ = 0;
};

// A font of a face and styles whose line height (ascent + descent) is the
// given number of pixels, within one pixel: how a font is asked for by its
// cell height rather than by its em size.
QFont FontConAltezzaCella(QFont font, int altezzaCella);

} // namespace calvex::app
