/*
 * Reads sections from a CSV, taking a device that has been opened. Apri reads the first non-blank
 * record as the header, where it fixes the separator and decimal mark and maps each column name to
 * a section field. Prossima then hands out data rows whose field count matches the header.
 * LeggiSezioneCsv turns one row into a checked section using only the header and the row. Beneath
 * these, record joins physical lines while a quote is open, and leggiRiga reads one line with a
 * size cap and a per-line encoding fallback; riga_ counts physical lines for the messages.
 */
#include "cli/LettoreCsv.h"

#include "editor/RegoleDati.h"
#include "editor/RegoleMateriali.h"
#include "project/Progetto.h"
#include "shell/Numeri.h"
#include "shell/SezioneEsempio.h"

#include <QStringDecoder>

#include <cmath>
#include <exception>
#include <limits>

namespace calvex::app {

namespace {

// Longer records are not rows of sections: the reader stops there rather
// than hold the file in memory.
constexpr qsizetype lunghezzaMassima = 1 << 20;

QString tra(const QString& s) {
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// Only the first list is required in every header; the T columns are required per row, since each
// row chooses its own shape.
const char* const obbligatorie[] = {"Base", "Altezza"};
const char* const obbligatorieT[] = {"BaseInf", "SpessoreT"};

// Pointer difference, so campo must be an element of the CampiSezione() sequence itself, not a
// copy.
std::size_t indice(const CampoSezione& campo) {
    return static_cast<std::size_t>(&campo - CampiSezione().data());
}

// What is wrong with a number written in a cell, or none.
std::optional<QString> problemaNumero(const QString& testo, QChar decimale) {
    // The other mark is rejected before parsing: in a file using ',' as decimal, "2.5" is refused
    // with a message naming the comma.
    const QChar altro = decimale == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    if (testo.contains(altro))
        return QStringLiteral("%1: in questo file il separatore decimale è %2.")
            .arg(tra(testo), decimale == QLatin1Char(',') ? QStringLiteral("la virgola")
                                                          : QStringLiteral("il punto"));
    if (!ENumero(testo))
        return QStringLiteral("%1 non è un numero.").arg(tra(testo));
    return std::nullopt;
}

// A whole number between the bounds, or what is wrong.
std::optional<QString> problemaIntero(const QString& testo, int minimo, int massimo) {
    // The value must equal its floor and lie within the bounds: with bounds 0 to 2, both "3.5" and
    // "-1" fail.
    const double v = LeggiR4(testo);
    if (v != std::floor(v) || v < minimo || v > massimo)
        return QStringLiteral("%1: deve essere un numero intero da %2 a %3.")
            .arg(tra(testo))
            .arg(minimo)
            .arg(massimo);
    return std::nullopt;
}

// The names a mistyped column may have meant.
QString suggerimento(const QString& nome) {
    // The candidates are the Forma and Wlim columns and the typed-in fields. A suggestion is made
    // only when the names differ in letter case alone, e.g. "base" for "Base".
    QStringList nomi = {QLatin1String(ColonnaForma), QLatin1String(ColonnaWlim)};
    for (const CampoSezione& c : CampiSezione())
        if (c.immesso)
            nomi << QLatin1String(c.chiave);
    for (const QString& n : nomi)
        if (n.compare(nome, Qt::CaseInsensitive) == 0)
            return QStringLiteral(" (forse %1?)").arg(tra(n));
    return {};
}

} // namespace

// Fraction of the device's bytes consumed; with no device, or a size of 0, it reports 1.
double LettoreCsv::Avanzamento() const {
    const qint64 dimensione = dispositivo_ ? dispositivo_->size() : 0;
    return dimensione > 0
               ? static_cast<double>(dispositivo_->pos()) / static_cast<double>(dimensione)
               : 1.0;
}

// -1 both when the field has no column and before Apri has filled ColonnaCampo.
int IntestazioneCsv::ColonnaDi(const CampoSezione& campo) const {
    const std::size_t k = indice(campo);
    return k < ColonnaCampo.size() ? ColonnaCampo[k] : -1;
}

// Splits one record. Unquoted fields are trimmed, while quoted ones are kept as written, with a
// doubled quote giving one quote. For example, with ';', the record a; " b ""x"" " ;c yields "a",
// ' b "x" ' and "c". The result is nullopt while a quote is still open, so that the caller can
// append the next line.
std::optional<QStringList> CampiCsv(const QString& record, QChar separatore) {
    QStringList campi;
    QString campo;
    bool virgolette = false; // inside a quoted field
    bool citato = false;     // the field was quoted: it is not trimmed
    const auto chiudi = [&] {
        campi << (citato ? campo : campo.trimmed());
        campo.clear();
        citato = false;
    };
    for (qsizetype i = 0; i < record.size(); ++i) {
        const QChar c = record[i];
        if (virgolette) {
            if (c != QLatin1Char('"'))
                campo += c;
            else if (i + 1 < record.size() && record[i + 1] == QLatin1Char('"'))
                campo += record[++i];
            else
                virgolette = false;
        } else if (c == separatore) {
            chiudi();
        } else if (c == QLatin1Char('"') && !citato && campo.trimmed().isEmpty()) {
            // A quoted field: blanks before the quote are dropped.
            virgolette = true;
            citato = true;
            campo.clear();
        } else if (citato && c.isSpace()) {
            // Blanks after the closing quote.
        } else {
            campo += c;
        }
    }
    if (virgolette)
        return std::nullopt;
    chiudi();
    return campi;
}

// Reads one physical line in 4096-byte chunks until a newline or the end of the device. riga_ also
// counts blank lines, so the numbers in messages match the lines of the file. It returns false
// with no error at the end, and false with an error when a read fails or the line passes the cap.
bool LettoreCsv::leggiRiga(QString& riga, std::optional<ErroreIngresso>& errore) {
    if (dispositivo_->atEnd())
        return false;
    QByteArray& byte = bytesRiga_;
    byte.clear();
    ++riga_;
    for (;;) {
        char blocco[4096];
        const qint64 letti = dispositivo_->readLine(blocco, sizeof blocco);
        if (letti < 0) {
            errore = ErroreIngresso{
                riga_,
                {},
                QStringLiteral("errore di lettura (%1).").arg(dispositivo_->errorString())};
            return false;
        }
        byte.append(blocco, letti);
        // A read of 0 bytes also ends the line, so a device that yields nothing does not loop.
        if (letti == 0 || byte.endsWith('\n') || dispositivo_->atEnd())
            break;
        if (byte.size() > lunghezzaMassima) {
            errore =
                ErroreIngresso{riga_, {}, QStringLiteral("la riga è troppo lunga (più di 1 MB).")};
            return false;
        }
    }
    // Removes the whole trailing run of LF and CR, so both LF and CRLF endings are handled.
    while (byte.endsWith('\n') || byte.endsWith('\r'))
        byte.chop(1);
    // UTF-8, the byte-order mark skipped; a line that is not UTF-8 is read as
    // Latin-1, as older spreadsheets write it.
    QStringDecoder utf8(QStringDecoder::Utf8);
    riga = utf8.decode(byte);
    // The fallback is decided line by line, so a file that mixes encodings is decoded one line at
    // a time.
    if (utf8.hasError())
        riga = QString::fromLatin1(byte);
    return true;
}

// Produces one logical record. Blank lines are skipped, and inizio is the line on which the record
// starts, even when its quoted fields go on over further lines.
bool LettoreCsv::record(int& inizio, QStringList& campi, std::optional<ErroreIngresso>& errore) {
    QString testo;
    for (;;) {
        if (!leggiRiga(testo, errore))
            return false;
        inizio = riga_;
        if (testo.trimmed().isEmpty())
            continue;
        // The header decides the separator.
        if (intestazione_.Riga == 0) {
            intestazione_.Separatore =
                testo.contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(',');
            intestazione_.Decimale =
                intestazione_.Separatore == QLatin1Char(';') ? QLatin1Char(',') : QLatin1Char('.');
        }
        // A quoted field not closed goes on in the next line.
        for (;;) {
            if (auto letti = CampiCsv(testo, intestazione_.Separatore)) {
                campi = std::move(*letti);
                return true;
            }
            QString seguito;
            if (!leggiRiga(seguito, errore)) {
                // The end of the file inside quotes, without a read error, is reported at the
                // record's first line.
                if (!errore)
                    errore = ErroreIngresso{inizio, {}, QStringLiteral("virgolette non chiuse.")};
                return false;
            }
            // Joined with '\n', so a quoted field keeps its line break; the cap applies to the
            // joined text.
            testo += QLatin1Char('\n') + seguito;
            if (testo.size() > lunghezzaMassima) {
                errore = ErroreIngresso{
                    inizio, {}, QStringLiteral("la riga è troppo lunga (più di 1 MB).")};
                return false;
            }
        }
    }
}

std::optional<ErroreIngresso> LettoreCsv::Apri(std::unique_ptr<QIODevice> dispositivo) {
    dispositivo_ = std::move(dispositivo);
    IntestazioneCsv& h = intestazione_;
    std::optional<ErroreIngresso> errore;
    int riga = 0;
    if (!record(riga, h.Nomi, errore))
        return errore ? errore
                      : ErroreIngresso{1,
                                       {},
                                       QStringLiteral("il file è vuoto: manca la riga "
                                                      "d'intestazione con i nomi delle colonne.")};
    h.Riga = riga;
    h.ColonnaCampo.assign(CampiSezione().size(), -1);
    const auto guasto = [&](const QString& colonna, const QString& messaggio) {
        return ErroreIngresso{h.Riga, colonna, messaggio};
    };
    for (int k = 0; k < h.Nomi.size(); ++k) {
        const QString& nome = h.Nomi[k];
        if (nome.isEmpty())
            return guasto(QString::number(k + 1), QStringLiteral("la colonna non ha nome."));
        // indexOf finds the earlier occurrence, so a duplicate is reported at its second
        // appearance; an empty name is reported by its 1-based position.
        if (h.Nomi.indexOf(nome) != k)
            return guasto(nome, QStringLiteral("la colonna è ripetuta."));
        if (nome == QLatin1String(ColonnaForma)) {
            h.Forma = k;
            continue;
        }
        if (nome == QLatin1String(ColonnaWlim)) {
            h.Wlim = k;
            continue;
        }
        const CampoSezione* campo = CampoConChiave(nome);
        if (campo == nullptr)
            return guasto(nome, QStringLiteral("la colonna non è prevista") + suggerimento(nome) +
                                    QLatin1Char('.'));
        // Known fields that the program derives from others are refused as columns.
        if (!campo->immesso)
            return guasto(nome, QStringLiteral("è un valore che il programma ricava dagli altri: "
                                               "non si indica."));
        h.ColonnaCampo[indice(*campo)] = k;
    }
    for (const char* chiave : obbligatorie)
        if (!h.Nomi.contains(QLatin1String(chiave)))
            return guasto(QLatin1String(chiave), QStringLiteral("manca la colonna, obbligatoria."));
    return std::nullopt;
}

// Clears errore on entry. Records whose cells are all empty, such as ";;;", are skipped. numero_
// counts only the rows returned, so the first section has Numero 1 while Riga keeps its line in
// the file.
bool LettoreCsv::Prossima(RigaCsv& riga, std::optional<ErroreIngresso>& errore) {
    errore.reset();
    for (;;) {
        QStringList campi;
        int inizio = 0;
        if (!record(inizio, campi, errore))
            return false;
        bool vuota = true;
        for (const QString& c : campi)
            vuota = vuota && c.isEmpty();
        if (vuota)
            continue;
        const auto n = intestazione_.Nomi.size();
        // Names the first missing column: with a header of 5 names and a row of 3 fields, that is
        // Nomi[3], the fourth.
        if (campi.size() < n) {
            errore = ErroreIngresso{
                inizio, intestazione_.Nomi[campi.size()],
                QStringLiteral("mancano colonne: la riga ha %1 campi, l'intestazione %2.")
                    .arg(campi.size())
                    .arg(n)};
            return false;
        }
        if (campi.size() > n) {
            errore = ErroreIngresso{
                inizio, QString::number(n + 1),
                QStringLiteral("campi in più: la riga ha %1 campi, l'intestazione %2.")
                    .arg(campi.size())
                    .arg(n)};
            return false;
        }
        riga.Riga = inizio;
        riga.Numero = ++numero_;
        riga.Celle = std::move(campi);
        return true;
    }
}

// Works only on its arguments and holds no reader state.
LetturaSezione LeggiSezioneCsv(const IntestazioneCsv& h, const RigaCsv& r) {
    const auto guasto = [&](const QString& colonna, const QString& messaggio) {
        return LetturaSezione{std::nullopt, ErroreIngresso{r.Riga, colonna, messaggio}};
    };
    // An absent column (-1) reads as an empty cell, so an absent column and an empty value are
    // treated alike.
    const auto cella = [&](int colonna) {
        return colonna >= 0 && colonna < r.Celle.size() ? r.Celle[colonna] : QString();
    };
    const auto cellaCampo = [&](const char* chiave) {
        return cella(h.ColonnaDi(*CampoConChiave(QLatin1String(chiave))));
    };

    // The shape is rectangular when Forma is absent or empty; the name is matched ignoring letter
    // case.
    int32_t tipo = SezioneRettangolare;
    if (const QString forma = cella(h.Forma); !forma.isEmpty()) {
        if (forma.compare(NomeTipo(SezioneT), Qt::CaseInsensitive) == 0)
            tipo = SezioneT;
        else if (forma.compare(NomeTipo(SezioneRettangolare), Qt::CaseInsensitive) != 0)
            return guasto(
                QLatin1String(ColonnaForma),
                QStringLiteral("%1 non è una forma nota (%2 o %3).")
                    .arg(tra(forma), tra(NomeTipo(SezioneRettangolare)), tra(NomeTipo(SezioneT))));
    }
    const bool T = tipo == SezioneT;
    if (T)
        for (const char* chiave : obbligatorieT) {
            if (!h.Nomi.contains(QLatin1String(chiave)))
                return guasto(QLatin1String(chiave),
                              QStringLiteral("manca la colonna, obbligatoria per le sezioni a T."));
        }
    for (const char* chiave : obbligatorie)
        if (cellaCampo(chiave).isEmpty())
            return guasto(QLatin1String(chiave), QStringLiteral("manca il valore, obbligatorio."));
    if (T)
        for (const char* chiave : obbligatorieT)
            if (cellaCampo(chiave).isEmpty())
                return guasto(QLatin1String(chiave),
                              QStringLiteral("manca il valore, obbligatorio per le sezioni a T."));

    // The section is created as the example of its type in a new clsGenCalvex. Cells left empty
    // are skipped below, so those fields keep the values the section was created with.
    clsGenCalvex g;
    const int n = AggiungiSezioneEsempio(g, tipo);
    const std::shared_ptr<clsSezBase> s = g.Sezioni() ? g.Sezioni()->Item(n) : nullptr;
    if (!s)
        return guasto({}, QStringLiteral("la sezione non si può creare."));
    for (const CampoSezione& campo : CampiSezione()) {
        const int colonna = h.ColonnaDi(campo);
        const QString testo = cella(colonna);
        if (testo.isEmpty())
            continue;
        const QString nome = h.Nomi[colonna];
        if (!campo.DelTipo(T))
            return guasto(nome, QStringLiteral("il campo è solo delle sezioni a T, e la riga è di "
                                               "una sezione rettangolare."));
        if (!campo.Testuale()) {
            if (auto problema = problemaNumero(testo, h.Decimale))
                return guasto(nome, *problema);
            if (campo.Intero()) {
                const bool lista = campo.vociLista > 0;
                // List fields accept indices from 0 to vociLista-1, e.g. 0 to 2 for three entries;
                // other integer fields accept the int16_t range, -32768 to 32767.
                if (auto problema = problemaIntero(
                        testo, lista ? 0 : std::numeric_limits<int16_t>::min(),
                        lista ? campo.vociLista - 1 : std::numeric_limits<int16_t>::max()))
                    return guasto(nome, *problema);
            }
        }
        // A value that ScriviCampo rejects becomes a row error naming the column and giving the
        // exception's text.
        try {
            ScriviCampo(campo, *s, testo);
        } catch (const std::exception& e) {
            return guasto(nome, QStringLiteral("%1 non è accettato (%2).")
                                    .arg(tra(testo), QString::fromUtf8(e.what())));
        }
    }

    // What the editor derives as the values are typed.
    for (const CampoSezione& campo : CampiSezione()) {
        // The area is derived only when the field paired with it has a value and the area's own
        // cell is empty, so an explicit area cell takes precedence.
        const CampoSezione* area = AreaDellaStringa(campo);
        if (area == nullptr || cella(h.ColonnaDi(campo)).isEmpty() ||
            !cella(h.ColonnaDi(*area)).isEmpty())
            continue;
        area->scriviR4(*s, g.EstraiAs(campo.leggiTesto(*s)));
    }
    const QString classe = cellaCampo("ClasseCls");
    const bool Rck = !cellaCampo("Rck").isEmpty();
    // Rck is taken from the program's class list only when the row gives a class but no Rck; an
    // unknown class is an error.
    if (!Rck && !classe.isEmpty()) {
        const auto* c = materiali::ClasseCalcestruzzoDi(classe.toStdString());
        if (c == nullptr)
            return guasto(QStringLiteral("ClasseCls"),
                          QStringLiteral("la classe %1 non è nell'elenco del programma: indicare "
                                         "anche Rck e fck.")
                              .arg(tra(classe)));
        s->setRck(LeggiR4(QString::fromLatin1(c->Rck)));
    }
    if ((Rck || !classe.isEmpty()) && cellaCampo("fck").isEmpty())
        // As the editor's box holds it: 0.83 Rck with two decimals.
        s->setfck(LeggiR4(Formato(materiali::fck(s->Rck()), QStringLiteral("0.00"))));
    // Runs after Rck and fck are settled, so it works from their final values.
    DerivaMateriali(*s);

    QString Wlim = cella(h.Wlim);
    if (Wlim.isEmpty()) {
        Wlim = QString::fromLatin1(WlimIniziale);
    } else if (auto problema = problemaNumero(Wlim, h.Decimale)) {
        return guasto(QLatin1String(ColonnaWlim), *problema);
    }
    // Wlim defaults to WlimIniziale. Otherwise it is checked with the file's decimal mark and then
    // rewritten with a comma, so "0.3" becomes "0,3" before the check and in the result.
    Wlim.replace(QLatin1Char('.'), QLatin1Char(','));

    // A fault is reported under the column of the field it names; otherwise it goes under Wlim.
    // Newlines in the message become spaces, so the message stays on one line.
    if (const auto fault = ControllaDati(TestiSezione(*s, Wlim), T, g)) {
        QString colonna = QLatin1String(ColonnaWlim);
        if (const CampoSezione* c = CampoDi(fault->casella.nome, fault->casella.indice))
            colonna = QLatin1String(c->chiave);
        return guasto(colonna,
                      QString(fault->messaggio).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    return {SezioneLetta{s, tipo, Wlim}, {}};
}

} // namespace calvex::app
