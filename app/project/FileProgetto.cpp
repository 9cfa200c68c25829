/*
 * Saves and loads a project as JSON. The writer lays out the text by hand, in the order of the
 * field table, and Qt's parser reads it back. The reader then checks the format name, the version,
 * the keys allowed at every level, the type and range of each field, and finally the whole project
 * through ControllaProgetto. Any refusal is thrown as Rifiuto from inside Lettore and caught once
 * in LeggiProgetto, which turns it into a message that names the file. ApriProgetto checks the
 * file itself before reading it, and SalvaProgetto refuses to write a project that
 * ControllaProgetto refuses. Writing and reading walk the same CampiSezione table, filtered by the
 * immesso flag and by kind.
 */
#include "project/FileProgetto.h"

#include "editor/CampiSezione.h"
#include "project/TestoJson.h"
#include "reports/FileEsportato.h"
#include "shell/SezioneEsempio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace calvex::app {

namespace {

const QString chiaveFormato = QStringLiteral("formato");
const QString chiaveVersione = QStringLiteral("versione");
const QString chiaveWlim = QStringLiteral("Wlim");
const QString chiaveSezioni = QStringLiteral("sezioni");
const QString chiaveForma = QStringLiteral("forma");

// Far more than any project holds: 1000 sections take about 1.3 MB.
constexpr qint64 dimensioneMassima = 64LL * 1024 * 1024;
// Sections are numbered with 16 bits.
constexpr int sezioniMassime = std::numeric_limits<int16_t>::max();

// The two known kinds; leggiSezione matches a section's "forma" text against their names.
const int32_t tipi[] = {SezioneRettangolare, SezioneT};

// ---- Writing --------------------------------------------------------------

// QJsonObject keeps its keys sorted; the file keeps the order of the field
// table, so the writer lays out the text itself. Qt's reader reads it back.
class Scrittore {
public:
    QByteArray testo;

    // Writes 4 spaces per level, then the quoted key and ": "; the caller writes the value. For
    // example, riga(3, "forma") gives 12 spaces followed by "forma": .
    void riga(int livello, const QString& chiave) {
        testo += QByteArray(4 * livello, ' ');
        stringa(chiave);
        testo += ": ";
    }
    void stringa(const QString& s) { testo += StringaJson(s); }
    // The shortest text that reads back to the same float (never NaN or
    // infinite: the library's sections hold no such input the editors accept,
    // and JSON has no text for them, so they are written as 0).
    void numero(float v) { testo += NumeroJson(std::isfinite(v) ? v : 0.0F); }
    void intero(int v) { testo += QByteArray::number(v); }
};

// A section is an object indented 8 spaces, with its keys at level 3. "forma" comes first, and
// every other line starts with ",\n", so no comma is left after the last field. Each value is
// written as text, as a 16-bit integer or as a float, as the field says.
void scriviSezione(Scrittore& w, const clsSezBase& s, int32_t tipo) {
    const bool T = tipo == SezioneT;
    w.testo += "        {\n";
    w.riga(3, chiaveForma);
    w.stringa(NomeTipo(tipo));
    for (const CampoSezione& c : CampiSezione()) {
        if (!c.immesso || !c.DelTipo(T))
            continue;
        w.testo += ",\n";
        w.riga(3, QString::fromLatin1(c.chiave));
        if (c.Testuale())
            w.stringa(QString::fromStdString(c.leggiTesto(s)));
        else if (c.Intero())
            w.intero(c.leggiI2(s));
        else
            w.numero(c.leggiR4(s));
    }
    w.testo += "\n        }";
}

// ---- Reading --------------------------------------------------------------

// Why a file is refused: thrown while reading, caught once.
struct Rifiuto {
    QString problema;
};

// Never returns, so callers can use it as a guard with nothing written after it.
[[noreturn]] void rifiuta(const QString& problema) {
    throw Rifiuto{problema};
}

QString tra(const QString& s) {
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// Gives an Italian clause for each Qt parse error; any code not listed gets the generic one.
QString motivoJson(QJsonParseError::ParseError e) {
    switch (e) {
    case QJsonParseError::UnterminatedObject:
        return QStringLiteral("un oggetto non è chiuso");
    case QJsonParseError::MissingNameSeparator:
        return QStringLiteral("manca \":\" dopo un nome");
    case QJsonParseError::UnterminatedArray:
        return QStringLiteral("un elenco non è chiuso");
    case QJsonParseError::MissingValueSeparator:
        return QStringLiteral("manca \",\" tra due valori");
    case QJsonParseError::IllegalValue:
        return QStringLiteral("valore non valido");
    case QJsonParseError::TerminationByNumber:
        return QStringLiteral("il testo finisce dentro un numero");
    case QJsonParseError::IllegalNumber:
        return QStringLiteral("numero non valido o fuori dall'intervallo");
    case QJsonParseError::IllegalEscapeSequence:
        return QStringLiteral("sequenza di escape non valida");
    case QJsonParseError::IllegalUTF8String:
        return QStringLiteral("testo UTF-8 non valido");
    case QJsonParseError::UnterminatedString:
        return QStringLiteral("un testo non è chiuso");
    case QJsonParseError::MissingObject:
        return QStringLiteral("manca l'oggetto principale");
    case QJsonParseError::DeepNesting:
        return QStringLiteral("annidamento troppo profondo");
    case QJsonParseError::DocumentTooLarge:
        return QStringLiteral("documento troppo grande");
    case QJsonParseError::GarbageAtEnd:
        return QStringLiteral("altro testo dopo la fine del documento");
    default:
        return QStringLiteral("errore di sintassi");
    }
}

// Line and column (from 1) of a byte offset, counting characters.
QString posizione(const QByteArray& dati, int offset) {
    const auto fine = std::min<qsizetype>(std::max(offset, 0), dati.size());
    qsizetype inizioRiga = 0;
    int riga = 1;
    for (qsizetype i = 0; i < fine; ++i) {
        if (dati[i] == '\n') {
            ++riga;
            inizioRiga = i + 1;
        }
    }
    const auto colonna = QString::fromUtf8(dati.constData() + inizioRiga, fine - inizioRiga).size();
    return QStringLiteral("riga %1, colonna %2").arg(riga).arg(colonna + 1);
}

// A JSON number as a 4-byte float: the float nearest to the number's shortest
// text, so that the text a float was written as reads back to that float
// (true of every float; rounding the double instead fails for 7.038531e-26).
// A number below the smallest float reads as 0; none beyond the largest.
std::optional<float> comeR4(double d) {
    if (!std::isfinite(d))
        return std::nullopt;
    char cifre[32];
    // Writes the double's shortest round-trip text; 32 characters hold any double.
    const auto fine = std::to_chars(cifre, cifre + sizeof cifre, d);
    float f = 0.0F;
    // Parses that text as a float, which gives the float nearest to the decimal.
    const auto letto = std::from_chars(cifre, fine.ptr, f);
    // Out of range with a magnitude below 1 means underflow, which reads as a zero of the same
    // sign; any other out-of-range value is overflow and gives no value.
    if (letto.ec == std::errc::result_out_of_range)
        return std::fabs(d) < 1.0 ? std::optional<float>(std::copysign(0.0F, static_cast<float>(d)))
                                  : std::nullopt;
    if (letto.ec != std::errc() || !std::isfinite(f))
        return std::nullopt;
    return f;
}

class Lettore {
public:
    explicit Lettore(const QByteArray& dati) : dati_(dati) {}

    // The steps run in this order: blank text, parse, root object, format name, version, unknown
    // root keys, Wlim, the sections, and finally the whole-project check. The first failure
    // throws.
    Progetto leggi() {
        // Text with only whitespace counts as empty and gets its own message instead of a parse
        // error.
        if (dati_.trimmed().isEmpty())
            rifiuta(QStringLiteral("il file è vuoto."));
        QJsonParseError errore{};
        const QJsonDocument doc = QJsonDocument::fromJson(dati_, &errore);
        if (errore.error != QJsonParseError::NoError)
            rifiuta(QStringLiteral("il file non è JSON valido: %1 (%2).")
                        .arg(motivoJson(errore.error), posizione(dati_, errore.offset)));
        if (!doc.isObject())
            rifiuta(nonProgetto() + QLatin1Char('.'));
        const QJsonObject radice = doc.object();
        const QJsonValue formato = radice.value(chiaveFormato);
        if (formato.toString() != QLatin1String(NomeFormatoProgetto))
            rifiuta(nonProgetto() +
                    (formato.isString()
                         ? QStringLiteral(" (formato %1).").arg(tra(formato.toString()))
                         : QStringLiteral(".")));
        leggiVersione(radice.value(chiaveVersione));
        // The version is checked before unknown keys, so a file from a newer format gets the
        // version message rather than one about a key it added.
        for (auto i = radice.begin(); i != radice.end(); ++i)
            if (i.key() != chiaveFormato && i.key() != chiaveVersione && i.key() != chiaveWlim &&
                i.key() != chiaveSezioni)
                rifiuta(QStringLiteral("il campo %1 non è previsto.").arg(tra(i.key())));

        Progetto p;
        const QJsonValue valoreWlim = richiesto(radice, chiaveWlim, QString());
        if (!valoreWlim.isObject())
            rifiuta(QStringLiteral("il campo %1 deve essere un oggetto con %2 e %3.")
                        .arg(tra(chiaveWlim), tra(NomeTipo(SezioneRettangolare)),
                             tra(NomeTipo(SezioneT))));
        const QJsonObject wlim = valoreWlim.toObject();
        p.WlimRett = testo(wlim, NomeTipo(SezioneRettangolare), chiaveWlim + QLatin1Char('.'));
        p.WlimT = testo(wlim, NomeTipo(SezioneT), chiaveWlim + QLatin1Char('.'));
        // Wlim must hold exactly the two kind-named texts; any other key inside it is refused by
        // its dotted name.
        for (auto i = wlim.begin(); i != wlim.end(); ++i)
            if (i.key() != NomeTipo(SezioneRettangolare) && i.key() != NomeTipo(SezioneT))
                rifiuta(QStringLiteral("il campo %1 non è previsto.")
                            .arg(tra(chiaveWlim + QLatin1Char('.') + i.key())));

        const QJsonValue sezioni = richiesto(radice, chiaveSezioni, QString());
        if (!sezioni.isArray())
            rifiuta(QStringLiteral("il campo %1 deve essere un elenco.").arg(tra(chiaveSezioni)));
        const QJsonArray elenco = sezioni.toArray();
        // Sections are numbered with 16 bits, so longer lists are refused before any section is
        // read.
        if (elenco.size() > sezioniMassime)
            rifiuta(QStringLiteral("il file ha %1 sezioni: al massimo se ne leggono %2.")
                        .arg(elenco.size())
                        .arg(sezioniMassime));
        for (qsizetype i = 0; i < elenco.size(); ++i)
            leggiSezione(p, elenco.at(i), static_cast<int>(i) + 1);
        if (const auto guasto = ControllaProgetto(p))
            rifiuta(QStringLiteral("sezione %1: %2").arg(guasto->sezione).arg(guasto->messaggio));
        return p;
    }

private:
    static QString nonProgetto() { return QStringLiteral("il file non è un progetto Calvex"); }

    // The version must be present, be a JSON number, be whole and be at least 1; for example, 2.5
    // or "1" is refused. A version above the one this program writes gets its own message.
    static void leggiVersione(const QJsonValue& v) {
        if (v.isUndefined())
            rifiuta(QStringLiteral("manca il campo %1.").arg(tra(chiaveVersione)));
        const double versione = v.toDouble(-1.0);
        if (!v.isDouble() || versione < 1.0 || versione != std::floor(versione))
            rifiuta(QStringLiteral("la versione del formato non è valida: deve essere un numero "
                                   "intero da 1 in su."));
        if (versione > VersioneFormatoProgetto)
            rifiuta(QStringLiteral("il file è stato salvato da una versione più recente del "
                                   "programma (formato versione %1): questa versione legge fino "
                                   "alla %2.")
                        .arg(QString::number(versione, 'g', 15))
                        .arg(VersioneFormatoProgetto));
    }

    // Only checks that the key is present; the caller checks the type. The section prefix (such as
    // "sezione 3: ") starts the message.
    static QJsonValue richiesto(const QJsonObject& o, const QString& chiave,
                                const QString& sezione) {
        const QJsonValue v = o.value(chiave);
        if (v.isUndefined())
            rifiuta(sezione + QStringLiteral("manca il campo %1.").arg(tra(chiave)));
        return v;
    }

    // The prefix is shown only in messages, so a key k read from inside Wlim is reported as
    // "Wlim.k".
    static QString testo(const QJsonObject& o, const QString& chiave, const QString& prefisso,
                         const QString& sezione = QString()) {
        const QJsonValue v = o.value(chiave);
        if (v.isUndefined())
            rifiuta(sezione + QStringLiteral("manca il campo %1.").arg(tra(prefisso + chiave)));
        if (!v.isString())
            rifiuta(
                sezione +
                QStringLiteral("il campo %1 deve essere un testo.").arg(tra(prefisso + chiave)));
        return v.toString();
    }

    static void leggiSezione(Progetto& p, const QJsonValue& valore, int n) {
        const QString sezione = QStringLiteral("sezione %1: ").arg(n);
        if (!valore.isObject())
            rifiuta(sezione + QStringLiteral("deve essere un oggetto con i campi della sezione."));
        const QJsonObject o = valore.toObject();
        // A section is refused when its kind name is missing, is not a text, or matches neither
        // kind.
        const QString forma = testo(o, chiaveForma, QString(), sezione);
        int32_t tipo = 0;
        for (const int32_t t : tipi)
            if (forma == NomeTipo(t))
                tipo = t;
        if (tipo == 0)
            rifiuta(sezione + QStringLiteral("la forma %1 non è nota (%2 o %3).")
                                  .arg(tra(forma), tra(NomeTipo(SezioneRettangolare)),
                                       tra(NomeTipo(SezioneT))));
        const bool T = tipo == SezioneT;
        // The section is added to the project first and the file's fields then overwrite it, so
        // fields that are not entered keep the values AggiungiSezioneEsempio gave them.
        clsSezBase& s = AggiungiSezioneEsempio(p, tipo);
        // Counts "forma" plus each required field. A missing field throws, so when the object's
        // size equals this count there is no extra key.
        qsizetype letti = 1; // the kind
        for (const CampoSezione& c : CampiSezione()) {
            if (!c.immesso || !c.DelTipo(T))
                continue;
            const QString chiave = QString::fromLatin1(c.chiave);
            if (c.Testuale()) {
                c.scriviTesto(s, testo(o, chiave, QString(), sezione).toStdString());
            } else {
                scriviNumero(c, s, richiesto(o, chiave, sezione), sezione);
            }
            ++letti;
        }
        // The key scan runs only on a size mismatch, to name the first key that is not an entered
        // field of this kind.
        if (o.size() != letti) {
            for (auto i = o.begin(); i != o.end(); ++i) {
                const CampoSezione* c = CampoConChiave(i.key());
                if (i.key() != chiaveForma && (c == nullptr || !c->immesso || !c->DelTipo(T)))
                    rifiuta(sezione +
                            QStringLiteral("il campo %1 non è previsto in una sezione "
                                           "%2.")
                                .arg(tra(i.key()), T ? QStringLiteral("a T") : NomeTipo(tipo)));
            }
        }
        // Runs after every field is read, so the derived material values follow the values read
        // from the file.
        DerivaMateriali(s);
    }

    static void scriviNumero(const CampoSezione& c, clsSezBase& s, const QJsonValue& v,
                             const QString& sezione) {
        const auto campo = [&] {
            return sezione + QStringLiteral("il campo %1 ").arg(tra(QString::fromLatin1(c.chiave)));
        };
        if (!v.isDouble())
            rifiuta(campo() + QStringLiteral("deve essere un numero."));
        const double d = v.toDouble();
        if (c.Intero()) {
            // List fields accept an index from 0 to one less than the number of entries, and other
            // integers accept the int16 range. For example, with 4 entries, 3.0 is read as 3,
            // while 4 and 2.5 are refused.
            const int minimo = c.vociLista > 0 ? 0 : std::numeric_limits<int16_t>::min();
            const int massimo =
                c.vociLista > 0 ? c.vociLista - 1 : std::numeric_limits<int16_t>::max();
            if (d != std::floor(d) || d < minimo || d > massimo)
                rifiuta(campo() + QStringLiteral("deve essere un numero intero da %1 a %2.")
                                      .arg(minimo)
                                      .arg(massimo));
            c.scriviI2(s, static_cast<int16_t>(d));
            return;
        }
        // Floats go through comeR4, so a value written by ScriviProgetto reads back to the same
        // float.
        const std::optional<float> f = comeR4(d);
        if (!f)
            rifiuta(campo() + QStringLiteral("è fuori dall'intervallo dei numeri a 4 byte (al "
                                             "più 3,4028235E+38 in valore assoluto)."));
        // The section's setter may refuse a value with ErroreCalcolo; its message becomes part of
        // the refusal.
        try {
            c.scriviR4(s, *f);
        } catch (const ErroreCalcolo& e) {
            rifiuta(campo() +
                    QStringLiteral("non è accettato (%1).").arg(QString::fromUtf8(e.what())));
        }
    }

    // A reference: the Lettore must not outlive the array, and LeggiProgetto uses it within a
    // single expression.
    const QByteArray& dati_;
};

QString nomeMostrato(const QString& percorso) {
    return QDir::toNativeSeparators(percorso);
}

// The problem is written as a clause; the message starts it with a capital.
LetturaProgetto fallita(const QString& nomeFile, QString problema) {
    // The first character is made upper case so the clause can start the message's second line;
    // the result holds no project.
    if (!problema.isEmpty())
        problema[0] = problema[0].toUpper();
    return {std::nullopt,
            QStringLiteral("Impossibile aprire il progetto %1:\n%2").arg(tra(nomeFile), problema)};
}

} // namespace

QByteArray ScriviProgetto(const Progetto& p) {
    Scrittore w;
    // Reserves about 1400 bytes for each section plus 1024 for the rest, in line with the size
    // estimate at the top of the file.
    w.testo.reserve(1024 + qsizetype{1400} * p.Conta());
    w.testo += "{\n";
    w.riga(1, chiaveFormato);
    w.stringa(QString::fromLatin1(NomeFormatoProgetto));
    w.testo += ",\n";
    w.riga(1, chiaveVersione);
    w.intero(VersioneFormatoProgetto);
    w.testo += ",\n";
    w.riga(1, chiaveWlim);
    w.testo += "{\n";
    w.riga(2, NomeTipo(SezioneRettangolare));
    w.stringa(p.WlimRett);
    w.testo += ",\n";
    w.riga(2, NomeTipo(SezioneT));
    w.stringa(p.WlimT);
    w.testo += "\n    },\n";
    w.riga(1, chiaveSezioni);
    w.testo += "[";
    // Sections are numbered from 1, and the kind of each one comes from the section itself.
    for (int n = 1; n <= p.Conta(); ++n) {
        w.testo += n == 1 ? "\n" : ",\n";
        const clsSezBase& s = *p.Sezioni->Item(n);
        scriviSezione(w, s, TipoDi(s));
    }
    // An empty list is closed as "[]" on the same line; otherwise the closing bracket gets a line
    // of its own.
    w.testo += p.Conta() > 0 ? "\n    ]\n}\n" : "]\n}\n";
    return w.testo;
}

QString SalvaProgetto(const Progetto& p, const QString& percorso) {
    const QString azione = QStringLiteral("salvare il progetto");
    // What is written must read back: an editor's W.lim box may hold a text
    // that the input check refuses.
    if (const auto guasto = ControllaProgetto(p))
        return MessaggioNonScritto(percorso, azione,
                                   QStringLiteral("Sezione %1: %2")
                                       .arg(QString::number(guasto->sezione), guasto->messaggio));
    return ScriviFileAtomico(percorso, ScriviProgetto(p), azione);
}

LetturaProgetto ApriProgetto(const QString& percorso) {
    const QString nome = nomeMostrato(percorso);
    const QFileInfo info(percorso);
    // The size is first checked from the file's information, so a file over the limit is refused
    // without being opened.
    if (!info.exists())
        return fallita(nome, QStringLiteral("il file non esiste."));
    if (info.isDir())
        return fallita(nome, QStringLiteral("è una cartella, non un file."));
    if (info.size() > dimensioneMassima)
        return fallita(nome, QStringLiteral("il file è troppo grande per un progetto (più di "
                                            "64 MB)."));
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return fallita(nome,
                       QStringLiteral("il file non si può leggere (%1).").arg(file.errorString()));
    // Reads at most one byte past the limit, so a file that grew after the first check is still
    // caught by the second size test.
    const QByteArray dati = file.read(dimensioneMassima + 1);
    if (file.error() != QFileDevice::NoError)
        return fallita(nome, QStringLiteral("errore di lettura (%1).").arg(file.errorString()));
    if (dati.size() > dimensioneMassima)
        return fallita(nome, QStringLiteral("il file è troppo grande per un progetto (più di "
                                            "64 MB)."));
    return LeggiProgetto(dati, nome);
}

LetturaProgetto LeggiProgetto(const QByteArray& dati, const QString& nomeFile) {
    // Only Rifiuto is caught here; any other exception passes on to the caller.
    try {
        return {Lettore(dati).leggi(), QString()};
    } catch (const Rifiuto& r) {
        return fallita(nomeFile, r.problema);
    }
}

} // namespace calvex::app
