#pragma once

// Every input of a section, described once: the section property, the
// editor's control that shows and reads it, its display pattern and the key
// that files and the command line use. Showing a section, registering the
// boxes, the project file and the command line's columns all walk this table.

#include "calvexlib.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace calvex::app {

// The editor's control of a field: a control array and its index, or a single
// control (index -1).
struct Controllo {
    const char* nome;
    int indice = -1;
};

// Where a field is shown: the routine that fills it and the page it is on.
enum class GruppoCampo { DatiSezione, Materiali, Staffe, Fessurazione };

// The type of the property and the pattern it is shown with.
enum class FormaCampo {
    Testo,         // shown as stored
    Intero,        // pattern "0"
    DueDecimali,   // "0.00"
    QuattroDec,    // "0.0000"
    Generale,      // shortest text of the 4-byte value
    NumeroIntero,  // a 16-bit whole number
    VoceLista,     // the text of a drop-down list's entry
    PosizioneLista // the position of a drop-down list's entry
};

struct CampoSezione {
    const char* chiave; // the key in files and the command line
    Controllo controllo;
    GruppoCampo gruppo;
    FormaCampo forma;
    bool soloT = false;
    // An input: registered from its control and kept in files. Otherwise a
    // value derived from the inputs, only shown.
    bool immesso = true;
    // A list position: the number of the list's entries (positions 0 ... n-1).
    int16_t vociLista = 0;
    // Exactly one pair is set, by the type of the property.
    float (*leggiR4)(const clsSezBase&) = nullptr;
    void (*scriviR4)(clsSezBase&, float) = nullptr;
    int16_t (*leggiI2)(const clsSezBase&) = nullptr;
    void (*scriviI2)(clsSezBase&, int16_t) = nullptr;
    std::string (*leggiTesto)(const clsSezBase&) = nullptr;
    void (*scriviTesto)(clsSezBase&, const std::string&) = nullptr;

    bool Numerico() const { return leggiR4 != nullptr; }
    bool Intero() const { return leggiI2 != nullptr; }
    bool Testuale() const { return leggiTesto != nullptr; }
    // Whether the field belongs to a section of this kind.
    bool DelTipo(bool sezioneT) const { return sezioneT || !soloT; }
};

// All fields in the order the editor shows and registers them.
const std::vector<CampoSezione>& CampiSezione();

// The field of a control, or none.
const CampoSezione* CampoDi(const char* controllo, int indice = -1);
// The field of a key, or none.
const CampoSezione* CampoConChiave(const QString& chiave);

// The area a bar-string field fills, as typing a bar string writes its area
// into the box beside it ("stringaAs_inf" fills "As_inf"); none for any other
// field.
const CampoSezione* AreaDellaStringa(const CampoSezione& campo);

// The text the editor shows for the field of a section: empty for a number
// that is 0 and for an empty text. List fields give the entry's text or its
// position as a number.
QString TestoMostrato(const CampoSezione& campo, const clsSezBase& s);

// Writes the text of a control into the section as registering does (a
// number that does not read is 0, a text is kept as typed).
void ScriviCampo(const CampoSezione& campo, clsSezBase& s, const QString& testo);

// The derived material values of a registered section, from its inputs:
// fcm ... Ec, a partial factor of 0 stored as 1, fcd and fctd, fyd, an
// elastic modulus of steel of 0 stored as 210000, eps_yd.
void DerivaMateriali(clsSezBase& s);

} // namespace calvex::app
