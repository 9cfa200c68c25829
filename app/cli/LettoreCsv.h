#pragma once

// A CSV of sections, as finite-element programs export actions: a header row
// that names the columns (the keys of the field table, "forma" and "Wlim"),
// then one row per section and load combination. The rows are read one at a
// time, so a file of any length takes the memory of one row.
//
// Fields are separated by ";" when the header holds a ";", otherwise by ",";
// the decimal separator is then "," or "." respectively, and a number written
// with the other one is refused (never read as thousands). A field in double
// quotes may hold the separator, line feeds and doubled quotes; other fields
// are trimmed. Rows whose every field is empty are skipped.

#include "editor/CampiSezione.h"

#include <QIODevice>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace calvex::app {

// What cannot be read, and where.
struct ErroreIngresso {
    int Riga = 0;    // the file's line (from 1); 0 for the file as a whole
    QString Colonna; // the column's name; empty when the fault is not in one
    QString Messaggio;
};

// The names of the two columns beside the field table's keys.
inline constexpr const char* ColonnaForma = "forma";
inline constexpr const char* ColonnaWlim = "Wlim";

// The header: the separators and what each column holds.
struct IntestazioneCsv {
    QChar Separatore = QLatin1Char(';');
    QChar Decimale = QLatin1Char(',');
    int Riga = 0; // the header's line
    QStringList Nomi;
    int Forma = -1; // the kind's column, or -1
    int Wlim = -1;  // W.lim's column, or -1
    // Element k: the column of field k of CampiSezione(), or -1.
    std::vector<int> ColonnaCampo;

    int ColonnaDi(const CampoSezione& campo) const;
};

// A data row: where it starts, its number among the data rows and its cells.
struct RigaCsv {
    int Riga = 0;
    int Numero = 0;
    QStringList Celle;
};

class LettoreCsv {
public:
    // Reads the header from the device, which the reader then owns.
    std::optional<ErroreIngresso> Apri(std::unique_ptr<QIODevice> dispositivo);
    const IntestazioneCsv& Intestazione() const { return intestazione_; }
    // The next data row. False at the end of the file, or on a fault, which
    // is then in errore.
    bool Prossima(RigaCsv& riga, std::optional<ErroreIngresso>& errore);
    // The part of the file read, from 0 to 1.
    double Avanzamento() const;

private:
    // The next record that is not blank: its first line and its fields. The
    // first one, the header, decides the separator.
    bool record(int& inizio, QStringList& campi, std::optional<ErroreIngresso>& errore);
    bool leggiRiga(QString& riga, std::optional<ErroreIngresso>& errore);

    std::unique_ptr<QIODevice> dispositivo_;
    QByteArray bytesRiga_;
    IntestazioneCsv intestazione_;
    int riga_ = 0;   // lines read
    int numero_ = 0; // data rows read
};

// Splits a record into its fields (quotes removed, unquoted fields trimmed).
// None when a quoted field is not closed.
std::optional<QStringList> CampiCsv(const QString& record, QChar separatore);

// The section of a row, made on a manager of its own as an editor registers
// it: the example section of its kind, every cell that is not empty written
// into its field, then what the editor derives: the area of a layer from its
// bar string when the area is not given, Rck from the concrete class and fck
// from Rck when they are not given, and the design values of the materials.
// Then the editor's input check, with the row's W.lim.
struct SezioneLetta {
    std::shared_ptr<clsSezBase> Sezione;
    int32_t Tipo = 0;
    QString Wlim; // as the editor's box shows it (decimal comma)
};
struct LetturaSezione {
    std::optional<SezioneLetta> sezione;
    ErroreIngresso errore;
};
LetturaSezione LeggiSezioneCsv(const IntestazioneCsv& h, const RigaCsv& r);

} // namespace calvex::app
