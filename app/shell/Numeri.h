#pragma once

// Italian number texts: decimal comma, "." for thousands only in the grouped
// patterns, never read as thousands.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace calvex::app {

// Formats with a picture pattern: "0", "0.00" ... "0.000000", "##0.00",
// "##,#0.00", "##,#0" (the "." of a pattern is the decimal separator, the ","
// asks for grouping). Halves go away from zero, on the value as a double.
QString Formato(double valore, const QString& pattern);

// As Formato and TestoGenerale, but an empty text for 0: how the editors
// show a section's values.
QString FormatoSeNonZero(double valore, const QString& pattern);
QString GeneraleSeNonZero(float valore);

// A pattern of n at-signs: the text right-aligned in n characters (a longer
// text is left as it is).
QString FormatoTesto(const QString& testo, const QString& pattern);

// The general text of a 4-byte float: the shortest text that gives the value
// back, at most seven significant digits, decimal comma, no grouping.
QString TestoGenerale(float valore);
// The widest texts TestoGenerale gives (seven digits, a sign, an exponent or
// the leading zeros of a small number): what a box of general numbers must
// hold.
QStringList TestiGeneraliPiuLarghi();

// Whether a text is a number: blanks around, optional sign, digits with an
// optional decimal part after "," (a "." is taken as the decimal separator
// too), optional exponent; within the range of a 4-byte float.
bool ENumero(const QString& testo);

// The text as a 4-byte float; 0 when it is not a number (an empty box reads 0).
float LeggiR4(const QString& testo);

// The text as a whole number, nearest with halves to even, in the 16-bit
// range; no value when it is not a number or out of range.
std::optional<int16_t> LeggiI2(const QString& testo);

} // namespace calvex::app
