/*
 * Reads the command line of calvex-verifica by matching each argument against one static table of
 * options, where each row holds a name, the name of its value, a help line and a setter lambda.
 * LeggiOpzioni walks the arguments, collects those that are not options as files, finds each
 * option through cerca and passes its value to the row's setter. The setter writes into a single
 * OpzioniVerifica and may refuse the value with a message. TestoAiuto builds the help from the
 * same table, so an option added as a row is both parsed and listed in the help.
 */
#include "cli/OpzioniVerifica.h"

#include <functional>
#include <vector>

namespace calvex::app {

namespace {

// An option: its name, the name of its value (none for a switch), its line
// of help and what it sets. A new option is one more row.
struct Opzione {
    const char* nome;
    const char* valore;
    const char* aiuto;
    // Sets the option; a message when the value is not acceptable.
    std::function<std::optional<QString>(OpzioniVerifica&, const QString&)> imposta;
};

// Allows --relazione and --json to be repeated but not mixed: the format is refused only when it
// already differs from the default Tabella and from f. For example, "--json --json" passes, while
// "--json --relazione" fails on the second option.
std::optional<QString> formato(OpzioniVerifica& o, FormatoUscita f) {
    if (o.Formato != FormatoUscita::Tabella && o.Formato != f)
        return QStringLiteral("--relazione e --json si escludono a vicenda.");
    o.Formato = f;
    return std::nullopt;
}

// The table is a function-local static, built on the first call and shared by cerca and
// TestoAiuto; the order of its rows is the order of the help.
const std::vector<Opzione>& opzioni() {
    static const std::vector<Opzione> tabella = {
        {"--relazione", nullptr,
         "scrive la relazione estesa di ogni sezione, sotto la riga\n"
         "\"Sezione N\", invece della tabella.",
         [](OpzioniVerifica& o, const QString&) { return formato(o, FormatoUscita::Relazione); }},
        {"--json", nullptr,
         "scrive un record JSON per sezione, uno per riga (JSON\n"
         "Lines): numero e riga, azioni, ogni valore resistente (MrdY,\n"
         "MrdZ, Vrd,c, Vrsd, Vrcd, Wk, rapporti, MrdDeviata) e ogni\n"
         "esito; nessuna riga di conteggio alla fine.",
         [](OpzioniVerifica& o, const QString&) { return formato(o, FormatoUscita::Json); }},
        {"--pdf", "FILE.pdf",
         "scrive anche la relazione stampabile in un PDF, come \"Esporta\n"
         "PDF...\" del programma: la tabella di tutte le sezioni, o con\n"
         "--relazione la relazione estesa di ognuna con i suoi domini\n"
         "di rottura. Il file si scrive alla fine, solo se tutte le\n"
         "sezioni si leggono.",
         [](OpzioniVerifica& o, const QString& v) -> std::optional<QString> {
             // An empty value, as from "--pdf=", is refused here, because LeggiOpzioni checks only
             // that some value was given.
             if (v.isEmpty())
                 return QStringLiteral("--pdf vuole il nome del file PDF da scrivere.");
             o.Pdf = v;
             return std::nullopt;
         }},
        {"--thread", "N",
         "verifica con N thread (1: una sezione dopo l'altra); senza,\n"
         "uno per processore. Il risultato non cambia.",
         [](OpzioniVerifica& o, const QString& v) -> std::optional<QString> {
             bool ok = false;
             const int n = v.toInt(&ok);
             // toInt leaves ok false for text that is not a whole number, such as "4x" or "". Zero
             // is refused as well, so the default 0 (one thread per core) is reached only by
             // leaving the option out.
             if (!ok || n < 1 || n > 256)
                 return QStringLiteral("--thread vuole un numero intero da 1 a 256, non \"%1\".")
                     .arg(v);
             o.Thread = n;
             return std::nullopt;
         }},
        {"--help", nullptr, "mostra questo aiuto.",
         [](OpzioniVerifica& o, const QString&) {
             // Only sets the flag; LeggiOpzioni then returns before any check on the files, so
             // "-h" alone is accepted.
             o.Aiuto = true;
             return std::optional<QString>();
         }},
    };
    return tabella;
}

const Opzione* cerca(const QString& nome) {
    // "-h" is the only short alias. It resolves to the --help row by a recursive call, so it
    // follows that row's rules, and "-h=x" is refused as a switch given a value.
    if (nome == QLatin1String("-h"))
        return cerca(QStringLiteral("--help"));
    for (const Opzione& o : opzioni())
        if (nome == QLatin1String(o.nome))
            return &o;
    // Null for an unknown name, which LeggiOpzioni reports with the name as written before any
    // "=".
    return nullptr;
}

} // namespace

// Stops at the first fault and returns its message with no options; on success it returns the
// options with an empty message.
LetturaOpzioni LeggiOpzioni(const QStringList& argomenti) {
    OpzioniVerifica o;
    QStringList file;
    // Set by "--": every later argument is a file, even one that starts with "-".
    bool soloFile = false;
    const auto errore = [](const QString& messaggio) {
        return LetturaOpzioni{std::nullopt, messaggio};
    };
    for (qsizetype i = 0; i < argomenti.size(); ++i) {
        const QString& a = argomenti[i];
        // A lone "-" is collected as a file, so it reaches the standard-input message at the end
        // instead of being read as an unknown option.
        if (soloFile || !a.startsWith(QLatin1Char('-')) || a == QLatin1String("-")) {
            file << a;
            continue;
        }
        if (a == QLatin1String("--")) {
            soloFile = true;
            continue;
        }
        // --nome=valore or --nome valore.
        const qsizetype uguale = a.indexOf(QLatin1Char('='));
        // Only the text before the first "=" is the name, so "--pdf=a=b.pdf" names --pdf with the
        // value "a=b.pdf".
        const QString nome = uguale < 0 ? a : a.left(uguale);
        const Opzione* opzione = cerca(nome);
        if (opzione == nullptr)
            return errore(QStringLiteral("opzione sconosciuta: %1.").arg(nome));
        QString valore;
        // An option that takes a value reads it after "=" or, without one, from the next argument.
        // That argument is consumed even when it starts with "-", so "--thread --json" tries to
        // read "--json" as the number and fails.
        if (opzione->valore != nullptr) {
            if (uguale >= 0)
                valore = a.mid(uguale + 1);
            else if (i + 1 < argomenti.size())
                valore = argomenti[++i];
            else
                return errore(QStringLiteral("%1 vuole un valore (%2).")
                                  .arg(nome, QLatin1String(opzione->valore)));
        } else if (uguale >= 0) {
            return errore(QStringLiteral("%1 non vuole un valore.").arg(nome));
        }
        // A setter's message ends the reading; options set before it are discarded with the rest.
        if (const auto problema = opzione->imposta(o, valore))
            return errore(*problema);
    }
    // Help takes precedence over the file checks, including an empty or repeated file list.
    if (o.Aiuto)
        return {o, QString()};
    if (file.isEmpty())
        return errore(QStringLiteral("manca il file da verificare."));
    if (file.size() > 1)
        return errore(QStringLiteral("un solo file per volta (%1 indicati).").arg(file.size()));
    if (file.front() == QLatin1String("-"))
        return errore(QStringLiteral("il file va indicato per nome: lo standard input non si "
                                     "legge."));
    o.File = file.front();
    return {o, QString()};
}

// Each option line is two spaces, then the name with its value's name padded to 17 characters, a
// space and the help. leftJustified does not cut a longer name; it only shifts that line's help to
// the right.
QString TestoAiuto() {
    QString opzioniTesto;
    for (const Opzione& o : opzioni()) {
        QString nome = QLatin1String(o.nome);
        if (o.valore != nullptr)
            nome += QLatin1Char(' ') + QLatin1String(o.valore);
        // The help row is shown together with its alias, which cerca accepts.
        if (nome == QLatin1String("--help"))
            nome = QStringLiteral("-h, --help");
        // Further lines of help under the first one.
        QString aiuto = QString::fromUtf8(o.aiuto);
        // The help's later lines are indented by 20 spaces (2 + 17 + 1) so they line up under its
        // first line.
        aiuto.replace(QLatin1Char('\n'), QLatin1Char('\n') + QString(20, QLatin1Char(' ')));
        opzioniTesto += QStringLiteral("  ") + nome.leftJustified(17) + QLatin1Char(' ') + aiuto +
                        QLatin1Char('\n');
    }
    // The fixed text surrounds the generated option lines, so the usage and exit codes stay in
    // this single string.
    return QStringLiteral(
               "Uso: calvex-verifica [OPZIONI] FILE\n"
               "\n"
               "Verifica ogni sezione di FILE come \"Registra Dati e Verifica\" del programma\n"
               "Calvex (NTC 2018): flessione con sforzo normale sul dominio di rottura, taglio\n"
               "con le staffe della sezione, ampiezza delle fessure contro W.lim, duttilità e\n"
               "minimi di normativa. Una sezione è verificata quando supera tutte e quattro\n"
               "le verifiche.\n"
               "\n"
               "FILE è un progetto di Calvex (.calvex), di cui si verificano le sezioni\n"
               "registrate, oppure una tabella CSV di sezioni: una riga per sezione e\n"
               "combinazione di carico, dopo una riga d'intestazione che nomina le colonne con\n"
               "le chiavi dei campi della sezione (Base, Altezza, stringaAs_inf, As_inf,\n"
               "Copriferro, Ned_x, Med_y, Taglio_z, Med_z, Taglio_y, TipoSezione, ...), più\n"
               "\"forma\" (rettangolare o T) e \"Wlim\". Base e Altezza sono obbligatorie, e per\n"
               "le sezioni a T anche BaseInf e SpessoreT. Le altre colonne, e le celle vuote,\n"
               "valgono come nella sezione \"Esempio 1\" del programma (C25/30, B450C,\n"
               "copriferro 30 mm, staffe f8 a 2 braccia passo 250, W.lim 0,3 mm); come\n"
               "nell'editor, l'area di uno strato senza area viene dalla sua stringa di ferri\n"
               "e Rck dalla classe del calcestruzzo. Ogni riga passa il controllo dei dati\n"
               "dell'editor.\n"
               "\n"
               "Se l'intestazione contiene \";\" i campi sono separati da \";\" e i decimali\n"
               "dalla virgola (0,3); altrimenti i campi sono separati da \",\" e i decimali dal\n"
               "punto (0.3). Un numero con l'altro separatore decimale è un errore; le\n"
               "migliaia non si separano. Un campo tra virgolette doppie può contenere il\n"
               "separatore. Colonne e record JSON sono descritti in docs/calvex-verifica.md.\n"
               "\n"
               "Senza opzioni scrive la tabella riassuntiva di tutte le sezioni, come la\n"
               "\"Tabella\" di \"Tutte le Sezioni\" del programma, e finisce con la riga\n"
               "\"N sezioni: V verificate, F non verificate\".\n"
               "\n"
               "Opzioni:\n") +
           opzioniTesto +
           QStringLiteral(
               "\n"
               "Con più di 100 sezioni, se lo standard error è un terminale, vi mostra una\n"
               "barra di avanzamento; altrimenti non vi scrive nulla, salvo gli errori.\n"
               "\n"
               "Stato d'uscita:\n"
               "  0  tutte le sezioni sono verificate;\n"
               "  1  almeno una sezione non è verificata;\n"
               "  2  il file non si legge o contiene un dato non valido (il messaggio, sullo\n"
               "     standard error, nomina il file, la riga e la colonna), oppure le opzioni\n"
               "     sono sbagliate.\n");
}

} // namespace calvex::app
