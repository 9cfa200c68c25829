/*
 * Checks the project file format: writing sections to text with ScriviProgetto and reading them
 * back with LeggiProgetto, and saving and opening files on disk with SalvaProgetto and
 * ApriProgetto. Helpers set section fields by key through the field table (CampiSezione). They
 * build either a typical section or one holding extreme accepted values. The tests then compare
 * every field bit for bit, compare the verification results, and check that numbers are short and
 * do not depend on the locale. A table of spoiled files is matched against exact error messages,
 * and the test confirms that a failed read leaves another project untouched. On Linux a file-size
 * limit makes a save fail halfway, to check that the old file is kept.
 */
#include "editor/CampiSezione.h"
#include "project/FileProgetto.h"
#include "shell/SezioneEsempio.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

#include <cfloat>
#include <cmath>
#include <cstring>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace calvex;
using namespace calvex::app;

namespace {

// Looks a field up in the table by its key. An unknown key stops the whole run through qFatal, so
// the returned reference never comes from a null pointer.
const CampoSezione& campo(const char* chiave) {
    const CampoSezione* c = CampoConChiave(QString::fromLatin1(chiave));
    if (c == nullptr)
        qFatal("no field %s", chiave);
    return *c;
}
// Float fields are written through scriviR4 and text fields through scriviTesto. The two 16-bit
// integer fields are written directly with scriviI2 further down.
void imposta(clsSezBase& s, const char* chiave, float v) {
    campo(chiave).scriviR4(s, v);
}
void imposta(clsSezBase& s, const char* chiave, const char* testo) {
    campo(chiave).scriviTesto(s, testo);
}

// A section as an engineer registers it: 300 x 500 (T: flange 800 x 150 on a
// 300 web), covers 40, bars top and bottom, actions in both planes.
clsSezBase& sezioneTipica(Progetto& p, int32_t tipo) {
    // AggiungiSezioneEsempio adds the section to p and returns it. Every field set below
    // overwrites its starting value.
    clsSezBase& s = AggiungiSezioneEsempio(p, tipo);
    imposta(s, "Base", tipo == SezioneT ? 800.0F : 300.0F);
    imposta(s, "Altezza", 500.0F);
    // In a T section, Base is the flange width (800) and BaseInf the web (300), so the flange-only
    // fields are written only for that kind.
    if (tipo == SezioneT) {
        imposta(s, "BaseInf", 300.0F);
        imposta(s, "SpessoreT", 150.0F);
    }
    // Each bar string and its area are written separately; the area is not computed from the
    // string here, so both are kept as given.
    imposta(s, "stringaAs_sup", "2f16");
    imposta(s, "As_sup", 402.0F);
    imposta(s, "stringaAs_inf", "4f20");
    imposta(s, "As_inf", 1257.0F);
    imposta(s, "Copriferro", 40.0F);
    imposta(s, "Ned_x", 150.0F);
    imposta(s, "Med_y", 180.0F);
    imposta(s, "Taglio_z", 120.0F);
    imposta(s, "Med_z", 25.0F);
    imposta(s, "Taglio_y", 10.0F);
    imposta(s, "stringaAs_supY", "2f14");
    imposta(s, "As_supY", 308.0F);
    imposta(s, "stringaAs_infY", "2f14");
    imposta(s, "As_infY", 308.0F);
    imposta(s, "passoStaffe", 150.0F);
    imposta(s, "Rck", 37.0F);
    imposta(s, "fck", 30.71F);
    // Recomputes the derived material values from the inputs just set. Derived values are not
    // stored in the file, so both the written and the re-read section depend on this step.
    DerivaMateriali(s);
    return s;
}

// Every field set to an unusual value that the input check still accepts.
clsSezBase& sezioneInsolita(Progetto& p) {
    clsSezBase& s = AggiungiSezioneEsempio(p, SezioneRettangolare);
    QString descrizione;
    // Repeats a line mixing quotes, a backslash, a tab, accented and non-Latin characters, an
    // emoji and a newline. These are characters the text format has to escape or encode.
    while (descrizione.size() < 10000)
        descrizione += QStringLiteral("Trave \"A\" à \\ 1.2\t€ 😀\n");
    descrizione.truncate(10000);
    // Index 17 falls inside the first repetition, so the control character sits among ordinary
    // text.
    descrizione[17] = QChar(1); // a control character
    // toStdString converts to UTF-8 before the text goes through scriviTesto.
    imposta(s, "DescrSezione", descrizione.toStdString().c_str());
    imposta(s, "Base", FLT_MAX);
    imposta(s, "Altezza", 1e30F);
    imposta(s, "stringaAs_sup", "3f16.0+2 F12");
    imposta(s, "As_sup", 0.0F);
    imposta(s, "stringaAs_inf", "");
    imposta(s, "As_inf", 123456.7F);
    imposta(s, "Copriferro", 0.1F);
    imposta(s, "Ned_x", -FLT_MAX);
    imposta(s, "Med_y", -1e-45F); // the smallest subnormal
    imposta(s, "Taglio_z", FLT_MIN);
    imposta(s, "Med_z", -3.3333333F);
    imposta(s, "Taglio_y", 16777217.0F); // 16777216: above 2^24 floats step by 2
    imposta(s, "TipoSezione", " Pilastro ");
    imposta(s, "ClasseCls", "C90/105");
    imposta(s, "Rck", 0.1F);
    imposta(s, "fck", 3.3e38F);
    imposta(s, "gammaC", 0.0F); // registered as 1
    imposta(s, "alfaCC", -0.85F);
    // The one float whose shortest text, read as a double and that rounded to
    // a float, gives its neighbour.
    imposta(s, "eps_c2", 7.038531e-26F);
    imposta(s, "eps_cu", 0.0035F);
    imposta(s, "ClasseAcciaio", "B450A");
    imposta(s, "fyk", 3.4e38F);
    imposta(s, "gammaS", 1.15F);
    imposta(s, "Es", -210000.0F);
    imposta(s, "eps_ud", 0.0F);
    imposta(s, "fStaffe", -32768.0F);
    // 32767 is the largest value a 16-bit signed field holds, so it tests the upper end of
    // scriviI2.
    campo("nBracciaStaffe").scriviI2(s, 32767);
    imposta(s, "passoStaffe", 1.17549421e-38F); // a subnormal
    // 2 is the highest value the reader accepts for this field; the bad-file table refuses 3 with
    // the range 0 to 2.
    campo("CondizioniAmbientali").scriviI2(s, 2);
    imposta(s, "kt", 1e-45F);
    imposta(s, "k1", 3.4e38F);
    imposta(s, "k2", 0.1F);
    imposta(s, "k3", 1.0F / 3.0F);
    imposta(s, "k4", 0.425F);
    DerivaMateriali(s);
    return s;
}

// Compares bit patterns rather than using ==. So +0 and -0 count as different, a NaN equals
// itself, and a round trip must keep the exact float.
bool stessoFloat(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every input and derived value of the table, and the effective depth.
void confronta(const clsSezBase& a, const clsSezBase& b, bool T) {
    // DelTipo(T) filters the table to the fields of the section's kind, so T-only fields such as
    // BaseInf are skipped for rectangles.
    for (const CampoSezione& c : CampiSezione()) {
        if (!c.DelTipo(T))
            continue;
        const QByteArray chiave(c.chiave);
        // Each field is read through its own type. Floats are printed with 9 significant digits on
        // failure, which is enough to tell any two floats apart.
        if (c.Testuale())
            QVERIFY2(c.leggiTesto(a) == c.leggiTesto(b), chiave);
        else if (c.Intero())
            QVERIFY2(c.leggiI2(a) == c.leggiI2(b), chiave);
        else
            QVERIFY2(stessoFloat(c.leggiR4(a), c.leggiR4(b)),
                     chiave + ": " + QByteArray::number(c.leggiR4(a), 'g', 9) + " / " +
                         QByteArray::number(c.leggiR4(b), 'g', 9));
    }
    // The effective depth and top cover are derived values, outside the table, so they are
    // compared separately.
    QVERIFY(stessoFloat(a.H_Utile(), b.H_Utile()));
    QVERIFY(stessoFloat(a.Copriferro_Sup(), b.Copriferro_Sup()));
}

// What verifying a section computes: the domains, the shear resistances, the
// crack width and the biaxial resistance.
QVector<float> risultati(clsSezBase& s) {
    // procedi and msg are passed by reference to every step. The last element of the returned
    // vector records whether procedi was still true after all steps.
    bool procedi = true;
    std::string msg;
    for (const char* direzione : {"Y", "Z"}) {
        // T sections and rectangles have separate domain routines. The reference dynamic_cast
        // throws std::bad_cast for a section that is neither kind.
        if (auto* t = dynamic_cast<clsSezT*>(&s))
            t->CalcolaNMDominioSezT(direzione, procedi, msg);
        else
            dynamic_cast<clsSezRett&>(s).CalcolaNMDominioSezRett(direzione, procedi, msg);
    }
    // Runs after both domain directions have been computed, following the same order as a
    // section's verification.
    s.CalcolaWkFessure(procedi, msg);
    s.CalcolaMrdDeviata(procedi, msg);
    if (!procedi)
        qWarning("%s", msg.c_str());
    return {s.MrdY(),
            s.MrdZ(),
            s.xnY(),
            s.SigmaInfY(),
            s.Vrd_cls("Z"),
            s.Vrsd("Z"),
            s.Vrcd("Z"),
            s.Vrd_cls("Y"),
            s.Wk(),
            s.EPSsm(),
            s.DELTAsm(),
            s.MrdDeviata(),
            s.UtilizzoDeviata(),
            procedi ? 1.0F : 0.0F};
}

// A project of one registered rectangular section, as text to spoil.
QByteArray fileBuono() {
    // The result depends on the exact text of ScriviProgetto, so the row and column numbers in the
    // bad-file messages move whenever this layout changes.
    Progetto p;
    sezioneTipica(p, SezioneRettangolare);
    return ScriviProgetto(p);
}

// A missing pattern stops the run. This keeps a layout change from turning a bad-file row into a
// test of the unspoiled file. replace swaps every occurrence.
QByteArray sostituito(QByteArray testo, const char* da, const char* a) {
    if (!testo.contains(da))
        qFatal("'%s' not in the file", da);
    return testo.replace(da, a);
}

} // namespace

class TestProgetto : public QObject {
    Q_OBJECT

private slots:
    void roundTripKeepsEveryField() {
        // Confirms the premise behind eps_c2: rounding the double literal to float gives a
        // different float from the float literal itself.
        QVERIFY(static_cast<float>(7.038531e-26) != 7.038531e-26F);
        Progetto p;
        sezioneInsolita(p);
        sezioneTipica(p, SezioneT);
        AggiungiSezioneEsempio(p, SezioneT); // never registered: Base 0 is kept
        sezioneTipica(p, SezioneRettangolare);
        // One limit uses a decimal comma and the other a dot; both are kept as the typed strings.
        p.WlimRett = QStringLiteral("0,25");
        p.WlimT = QStringLiteral("0.2");

        const QByteArray testo = ScriviProgetto(p);
        const LetturaProgetto letto = LeggiProgetto(testo, QStringLiteral("giro.calvex"));
        QVERIFY2(letto.progetto, qPrintable(letto.errore));
        const Progetto& q = *letto.progetto;
        QCOMPARE(q.Conta(), 4);
        // Index 0 is a leading entry and sections are numbered from 1. The order of additions
        // (unusual rectangle, T, blank T, rectangle) shows that a rectangle is 1 and a T is 2.
        QCOMPARE(q.TipiSezione, (std::vector<int32_t>{0, 1, 2, 2, 1}));
        QCOMPARE(q.WlimRett, p.WlimRett);
        QCOMPARE(q.WlimT, p.WlimT);
        // Item is 1-based, matching TipiSezione[n].
        for (int n = 1; n <= 4; ++n)
            confronta(*p.Sezioni->Item(n), *q.Sezioni->Item(n), q.TipiSezione[n] == SezioneT);
        // What was read is written back byte for byte.
        QCOMPARE(ScriviProgetto(q), testo);
    }

    // Both kinds are verified before and after a round trip, and the results must match exactly.
    void roundTripGivesTheSameResults() {
        Progetto p;
        sezioneTipica(p, SezioneRettangolare);
        sezioneTipica(p, SezioneT);
        const LetturaProgetto letto =
            LeggiProgetto(ScriviProgetto(p), QStringLiteral("risultati.calvex"));
        QVERIFY2(letto.progetto, qPrintable(letto.errore));
        for (int n = 1; n <= 2; ++n) {
            const QVector<float> attesi = risultati(*p.Sezioni->Item(n));
            // 1.0 in the last slot means no step cleared procedi.
            QCOMPARE(attesi.back(), 1.0F);
            QVERIFY(attesi[0] > 100.0F); // a real domain
            // QCOMPARE on the vectors compares each float with ==, so any drift in a re-read input
            // shows up here.
            QCOMPARE(risultati(*letto.progetto->Sezioni->Item(n)), attesi);
        }
    }

    void numbersAreShortAndLocaleFree() {
        const QLocale prima;
        // The Italian locale uses a decimal comma, so a writer that follows the default locale
        // would produce "0,1" and fail the checks below.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        Progetto p;
        clsSezBase& s = sezioneTipica(p, SezioneRettangolare);
        imposta(s, "k2", 0.1F);
        // The float nearest -1234.5678 prints in its shortest round-tripping form as -1234.5677,
        // as the check expects.
        imposta(s, "Med_y", -1234.5678F);
        const QByteArray testo = ScriviProgetto(p);
        // Restored before any check, because a failing QVERIFY returns early and would otherwise
        // leave the Italian locale in place for later tests.
        QLocale::setDefault(prima);
        QVERIFY(testo.contains("\"k2\": 0.1,\n"));
        QVERIFY(testo.contains("\"Med_y\": -1234.5677,\n"));
        QVERIFY(testo.contains("\"fck\": 30.71,\n"));
        // The header fields come first with 4-space indentation, and the format version is 1.
        QVERIFY(testo.startsWith("{\n    \"formato\": \"calvex-progetto\",\n    \"versione\": 1,"));
        // Derived values and results are not kept.
        QVERIFY(!testo.contains("\"fcd\""));
        QVERIFY(!testo.contains("\"MrdY\""));
    }

    void emptyProject() {
        // A default-constructed project has no sections and a default rectangular limit of "0,3".
        const LetturaProgetto letto = LeggiProgetto(ScriviProgetto({}), QStringLiteral("v"));
        QVERIFY2(letto.progetto, qPrintable(letto.errore));
        QCOMPARE(letto.progetto->Conta(), 0);
        QCOMPARE(letto.progetto->WlimRett, QStringLiteral("0,3"));
    }

    void badFiles_data() {
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<QString>("problema");
        const QByteArray buono = fileBuono();
        const struct {
            const char* nome;
            QByteArray testo;
            const char* problema;
        } casi[] = {
            {"empty", "", "Il file è vuoto."},
            {"blanks", " \r\n\t", "Il file è vuoto."},
            {"truncated", buono.left(buono.size() / 2),
             "Il file non è JSON valido: un oggetto non è chiuso (riga 27, colonna 8)."},
            {"not JSON", "Base;Altezza\n300;500\n",
             "Il file non è JSON valido: valore non valido (riga 1, colonna 2)."},
            {"array", "[1, 2]", "Il file non è un progetto Calvex."},
            {"no format", sostituito(buono, "\"formato\"", "\"formati\""),
             "Il file non è un progetto Calvex."},
            {"another format", sostituito(buono, "\"calvex-progetto\"", "\"calvex-progetto-2\""),
             "Il file non è un progetto Calvex (formato \"calvex-progetto-2\")."},
            {"version 999", sostituito(buono, "\"versione\": 1", "\"versione\": 999"),
             "Il file è stato salvato da una versione più recente del programma (formato "
             "versione 999): questa versione legge fino alla 1."},
            {"version as text", sostituito(buono, "\"versione\": 1", "\"versione\": \"1\""),
             "La versione del formato non è valida: deve essere un numero intero da 1 in su."},
            {"unknown top field", sostituito(buono, "\"Wlim\"", "\"commento\": 1,\n    \"Wlim\""),
             "Il campo \"commento\" non è previsto."},
            {"no W.lim of T", sostituito(buono, "\"T\": \"0,3\"", "\"t\": \"0,3\""),
             "Manca il campo \"Wlim.T\"."},
            {"no sections", sostituito(buono, "\"sezioni\"", "\"Sezioni\""),
             "Il campo \"Sezioni\" non è previsto."},
            {"missing field", sostituito(buono, "\"Altezza\": 500,\n", ""),
             "Sezione 1: manca il campo \"Altezza\"."},
            {"text for a number", sostituito(buono, "\"Altezza\": 500", "\"Altezza\": \"500\""),
             "Sezione 1: il campo \"Altezza\" deve essere un numero."},
            {"number for a text",
             sostituito(buono, "\"stringaAs_inf\": \"4f20\"", "\"stringaAs_inf\": 420"),
             "Sezione 1: il campo \"stringaAs_inf\" deve essere un testo."},
            {"NaN", sostituito(buono, "\"Altezza\": 500", "\"Altezza\": NaN"),
             "Il file non è JSON valido: numero non valido o fuori dall'intervallo (riga 12, "
             "colonna 24)."},
            {"infinite", sostituito(buono, "\"Altezza\": 500", "\"Altezza\": 1e999"),
             "Il file non è JSON valido: numero non valido o fuori dall'intervallo (riga 12, "
             "colonna 29)."},
            {"10^40", sostituito(buono, "\"Altezza\": 500", "\"Altezza\": 1e40"),
             "Sezione 1: il campo \"Altezza\" è fuori dall'intervallo dei numeri a 4 byte (al "
             "più 3,4028235E+38 in valore assoluto)."},
            {"unknown kind", sostituito(buono, "\"rettangolare\",\n", "\"circolare\",\n"),
             "Sezione 1: la forma \"circolare\" non è nota (\"rettangolare\" o \"T\")."},
            {"field of the other kind",
             sostituito(buono, "\"Altezza\"", "\"BaseInf\": 300,\n            \"Altezza\""),
             "Sezione 1: il campo \"BaseInf\" non è previsto in una sezione rettangolare."},
            {"legs not whole",
             sostituito(buono, "\"nBracciaStaffe\": 2", "\"nBracciaStaffe\": 2.5"),
             "Sezione 1: il campo \"nBracciaStaffe\" deve essere un numero intero da -32768 a "
             "32767."},
            {"environment 3",
             sostituito(buono, "\"CondizioniAmbientali\": 0", "\"CondizioniAmbientali\": 3"),
             "Sezione 1: il campo \"CondizioniAmbientali\" deve essere un numero intero da 0 a "
             "2."},
            {"stirrup beyond 16 bits", sostituito(buono, "\"fStaffe\": 8", "\"fStaffe\": 1e6"),
             "Sezione 1: il campo \"fStaffe\" non è accettato (Overflow)."},
            {"refused by the check", sostituito(buono, "\"Base\": 300", "\"Base\": 40"),
             "Sezione 1: La Base della Sezione deve essere Maggiore del Copriferro."},
            {"bar string refused", sostituito(buono, "\"4f20\"", "\"4f\""),
             "Sezione 1: Stringa armatura non valida: As (Es. 3f14+2f12)"},
            {"W.lim refused",
             sostituito(buono, "\"rettangolare\": \"0,3\"", "\"rettangolare\": \"0,3 mm\""),
             "Sezione 1: Inserire W.lim. = mm.\ncon Formato numerico corretto."},
            {"second section", sostituito(buono, "\n    ]", ",\n        {\"forma\": \"T\"}\n    ]"),
             "Sezione 2: manca il campo \"Base\"."},
        };
        // QString::fromUtf8 decodes the accented letters in the expected messages.
        for (const auto& c : casi)
            QTest::newRow(c.nome) << c.testo << QString::fromUtf8(c.problema);
    }
    void badFiles() {
        QFETCH(QByteArray, testo);
        QFETCH(QString, problema);
        // The program's sections, which a failed read must leave alone.
        Progetto inCorso;
        sezioneTipica(inCorso, SezioneT);
        const QByteArray prima = ScriviProgetto(inCorso);

        const LetturaProgetto letto = LeggiProgetto(testo, QStringLiteral("cattivo.calvex"));
        // On failure, progetto is empty and errore holds a prefix naming the file, followed by the
        // specific problem.
        QVERIFY(!letto.progetto);
        QCOMPARE(letto.errore,
                 QStringLiteral("Impossibile aprire il progetto \"cattivo.calvex\":\n") + problema);
        QCOMPARE(ScriviProgetto(inCorso), prima);
    }

    void savingAndOpening() {
        QTemporaryDir cartella;
        QVERIFY(cartella.isValid());
        const QString percorso = cartella.filePath(QStringLiteral("travi.calvex"));
        Progetto p;
        sezioneTipica(p, SezioneT);
        // An empty string from SalvaProgetto means success.
        QCOMPARE(SalvaProgetto(p, percorso), QString());
        const LetturaProgetto letto = ApriProgetto(percorso);
        QVERIFY2(letto.progetto, qPrintable(letto.errore));
        QCOMPARE(ScriviProgetto(*letto.progetto), ScriviProgetto(p));

        const QString assente = cartella.filePath(QStringLiteral("nessuno.calvex"));
        // The file name in the message uses the platform's native separators.
        QCOMPARE(ApriProgetto(assente).errore,
                 QStringLiteral("Impossibile aprire il progetto \"%1\":\nIl file non esiste.")
                     .arg(QDir::toNativeSeparators(assente)));
        // A project the input check refuses is not written: the message names
        // the file as it is (a "%2" in it stays) and the section.
        Progetto rifiutato = p;
        rifiutato.WlimT = QStringLiteral("abc");
        // The file name contains a "%2". The expected prefix is built with arg, which substitutes
        // only %1 and does not rescan the inserted path.
        const QString strano = cartella.filePath(QStringLiteral("travi %2.calvex"));
        const QString errore = SalvaProgetto(rifiutato, strano);
        QVERIFY2(errore.startsWith(QStringLiteral("Impossibile salvare il progetto \"%1\":\n"
                                                  "Sezione 1: ")
                                       .arg(QDir::toNativeSeparators(strano))),
                 qPrintable(errore));
        // Not even a partial file is left behind for a refused project.
        QVERIFY(!QFileInfo::exists(strano));
        // The folder "no" does not exist, so creating the file fails and the reason follows in
        // parentheses.
        const QString senzaCartella = cartella.filePath(QStringLiteral("no/travi.calvex"));
        QVERIFY(SalvaProgetto(p, senzaCartella)
                    .startsWith(QStringLiteral("Impossibile salvare il progetto \"%1\":\nIl file "
                                               "non si può creare (")
                                    .arg(QDir::toNativeSeparators(senzaCartella))));
    }

    // The format's description names every field and its example reads.
    void documentation() {
        // CALVEX_SORGENTI is a macro naming the source tree, used to locate the format document.
        QFile file(QStringLiteral(CALVEX_SORGENTI "/docs/formato-progetto.md"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray testo = file.readAll();
        // Only input fields (immesso) must appear in the documentation, each written between
        // backticks.
        for (const CampoSezione& c : CampiSezione())
            if (c.immesso)
                QVERIFY2(testo.contains(QByteArray("`") + c.chiave + "`"), c.chiave);
        // The +8 skips the "```json\n" fence itself, and the example runs up to the next closing
        // fence.
        const auto inizio = testo.indexOf("```json\n") + 8;
        const QByteArray esempio = testo.mid(inizio, testo.indexOf("```", inizio) - inizio);
        const LetturaProgetto letto = LeggiProgetto(esempio, QStringLiteral("esempio"));
        QVERIFY2(letto.progetto, qPrintable(letto.errore));
        QCOMPARE(letto.progetto->Conta(), 1);
    }

#ifdef Q_OS_LINUX
    // A write that fails halfway (the file-size limit of the process) leaves
    // the old file whole.
    void failedSaveKeepsTheOldFile() {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("travi.calvex"));
        Progetto piccolo;
        // Saving the small project first creates the old file that the failed save must leave
        // intact.
        QCOMPARE(SalvaProgetto(piccolo, percorso), QString());
        Progetto grande;
        // Twenty sections make the text much longer than the 4096-byte limit set below.
        for (int i = 0; i < 20; ++i)
            sezioneTipica(grande, SezioneRettangolare);

        rlimit prima{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &prima), 0);
        // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. Ignoring it
        // makes the write fail with an error instead.
        const auto segnale = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = prima;
        // Only the soft limit is lowered, which a process may do without privileges; the hard
        // limit stays as it was.
        limite.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limite), 0);
        const QString errore = SalvaProgetto(grande, percorso);
        // The limit and signal handler are restored before any check, so an early return cannot
        // leave them in place.
        setrlimit(RLIMIT_FSIZE, &prima);
        std::signal(SIGXFSZ, segnale);

        QVERIFY(errore.startsWith(QStringLiteral("Impossibile salvare il progetto")));
        QVERIFY(errore.endsWith(QStringLiteral("è rimasto com'era.")));
        QFile file(percorso);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), ScriviProgetto(piccolo));
        // The directory holds only the target file, so no temporary file from the failed save is
        // left behind.
        QCOMPARE(QDir(cartella.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("travi.calvex")});
    }
#endif
};

// Builds main around a QCoreApplication. The moc include is needed because the Q_OBJECT class is
// defined in this .cpp.
QTEST_GUILESS_MAIN(TestProgetto)
#include "test_progetto.moc"
