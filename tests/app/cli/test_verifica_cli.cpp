// calvex-verifica: its table and records against what the editors' own
// routines write for the same sections, its exit statuses, the rows of a CSV
// it refuses and where, a parallel run against a serial one, and the
// progress bar.

#include "checks/EsitoDeviata.h"
#include "checks/EsitoFessure.h"
#include "checks/EsitoFlessione.h"
#include "cli/BarraAvanzamento.h"
#include "cli/EseguiVerifica.h"
#include "cli/LettoreCsv.h"
#include "cli/OpzioniVerifica.h"
#include "editor/CampiSezione.h"
#include "editor/RegoleMateriali.h"
#include "project/FileProgetto.h"
#include "reports/EsitiSezione.h"
#include "reports/TabellaSezioni.h"
#include "shell/Numeri.h"
#include "shell/SezioneEsempio.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include <utility>
#include <vector>

using namespace calvex;
using namespace calvex::app;

namespace {

// A section as an engineer types it: field keys and texts.
using Dati = std::vector<std::pair<const char*, QString>>;

// Only the moment and the shear vary between these beams; every other field is the same typed
// text.
Dati trave(const char* My, const char* Tz) {
    return {{"Base", "300"},           {"Altezza", "500"},
            {"stringaAs_inf", "4f20"}, {"As_inf", "1256"},
            {"stringaAs_sup", "2f16"}, {"As_sup", "402"},
            {"Copriferro", "40"},      {"Med_y", My},
            {"Taglio_z", Tz},          {"fStaffe", "8"},
            {"nBracciaStaffe", "2"},   {"passoStaffe", "150"},
            {"DescrSezione", "Trave"}};
}

// A column bending in both planes: the wide layout and the exact check.
Dati pilastro() {
    // The column has bars in both directions and a Med_z, which turns on the exact biaxial check.
    // Its description holds both ";" and a quote, so the csv helper has to quote it.
    return {{"Base", "400"},
            {"Altezza", "400"},
            {"stringaAs_inf", "3f20"},
            {"As_inf", "942"},
            {"stringaAs_sup", "3f20"},
            {"As_sup", "942"},
            {"stringaAs_infY", "2f16"},
            {"As_infY", "402"},
            {"stringaAs_supY", "2f16"},
            {"As_supY", "402"},
            {"Copriferro", "40"},
            {"Ned_x", "500"},
            {"Med_y", "80"},
            {"Med_z", "40,5"},
            {"Taglio_z", "60"},
            {"Taglio_y", "20"},
            {"TipoSezione", "Pilastro"},
            {"fStaffe", "8"},
            {"nBracciaStaffe", "2"},
            {"passoStaffe", "150"},
            {"DescrSezione", "P1; \"testa\""}};
}

// d[0] is the Base entry. Setting it to 800 and adding BaseInf and SpessoreT gives the fields of a
// T section.
Dati travetta() {
    Dati d = trave("180", "80");
    d.push_back({"BaseInf", "300"});
    d.push_back({"SpessoreT", "150"});
    d[0].second = QStringLiteral("800");
    return d;
}

// An unknown key aborts the whole test binary, so a misspelt key in the test data cannot pass
// silently.
const CampoSezione& campo(const char* chiave) {
    const CampoSezione* c = CampoConChiave(QLatin1String(chiave));
    if (c == nullptr)
        qFatal("no field %s", chiave);
    return *c;
}

// Only the Wlim of the chosen kind is set. Each Dati becomes an example section whose fields are
// written as typed texts, and DerivaMateriali runs once that section's fields are all written.
Progetto progetto(int32_t tipo, const std::vector<Dati>& sezioni, const QString& Wlim) {
    Progetto p;
    (tipo == SezioneT ? p.WlimT : p.WlimRett) = Wlim;
    for (const Dati& d : sezioni) {
        clsSezBase& s = AggiungiSezioneEsempio(p, tipo);
        for (const auto& [chiave, testo] : d)
            ScriviCampo(campo(chiave), s, testo);
        DerivaMateriali(s);
    }
    return p;
}

// The same sections as a CSV: ";" and decimal comma.
QByteArray csv(int32_t tipo, const std::vector<Dati>& sezioni, const QString& Wlim) {
    // The columns are the union of all keys in first-seen order. A section without a key, such as
    // a beam lacking the column's Y bars, gets an empty cell there.
    QStringList chiavi;
    for (const Dati& d : sezioni)
        for (const auto& [chiave, testo] : d)
            if (!chiavi.contains(QLatin1String(chiave)))
                chiavi << QLatin1String(chiave);
    // The header begins with forma and Wlim, then the keys, and every line ends in CRLF.
    QByteArray t =
        (QStringLiteral("forma;Wlim;") + chiavi.join(QLatin1Char(';'))).toUtf8() + "\r\n";
    for (const Dati& d : sezioni) {
        QStringList celle = {NomeTipo(tipo), Wlim};
        for (const QString& chiave : chiavi) {
            QString cella;
            for (const auto& [k, testo] : d)
                if (chiave == QLatin1String(k))
                    cella = testo;
            // Cells holding ";" or a quote are wrapped in quotes with inner quotes doubled. For
            // example, P1; "testa" becomes "P1; ""testa""".
            if (cella.contains(QLatin1Char(';')) || cella.contains(QLatin1Char('"')))
                cella = QLatin1Char('"') +
                        cella.replace(QStringLiteral("\""), QStringLiteral("\"\"")) +
                        QLatin1Char('"');
            celle << cella;
        }
        t += celle.join(QLatin1Char(';')).toUtf8() + "\r\n";
    }
    return t;
}

struct Esito {
    // The status stays -1 until EseguiVerifica sets it.
    int stato = -1;
    QByteArray uscita, errori;
};

// A run in this process, its standard output and error in buffers.
Esito esegui(const QStringList& argomenti, bool terminale = false) {
    // These tests pass only well-formed options, so a parse error aborts at once instead of being
    // reported as a result.
    const LetturaOpzioni l = LeggiOpzioni(argomenti);
    if (!l.opzioni)
        qFatal("options: %s", qPrintable(l.errore));
    QBuffer uscita, errori;
    uscita.open(QIODevice::WriteOnly);
    errori.open(QIODevice::WriteOnly);
    CanaliVerifica c;
    c.uscita = &uscita;
    c.errori = &errori;
    // This flag tells the run whether standard error is a terminal. The progress-bar test shows
    // that it decides whether the bar is written.
    c.erroriTerminale = terminale;
    Esito e;
    e.stato = EseguiVerifica(*l.opzioni, c);
    e.uscita = uscita.data();
    e.errori = errori.data();
    return e;
}

QString scrivi(const QTemporaryDir& cartella, const QString& nome, const QByteArray& dati) {
    const QString percorso = cartella.filePath(nome);
    QFile f(percorso);
    // A short write aborts the test, so a run never reads a truncated input file.
    if (!f.open(QIODevice::WriteOnly) || f.write(dati) != dati.size())
        qFatal("cannot write %s", qPrintable(percorso));
    return percorso;
}

// The editor's table of all sections of a kind.
QByteArray tabellaFinestra(Progetto& p, int32_t tipo) {
    // This is the editor's path: the project's sections are put in a clsGenCalvex, the table is
    // written into a Documento, and its plain text as UTF-8 gives the expected bytes.
    clsGenCalvex g;
    g.setSezioni(p.Sezioni);
    Documento d;
    const EsitoTabelle e = ScriviTabellaSezioni(d, g, p.TipiSezione, tipo, p.Wlim(tipo));
    if (!e.Procedi)
        qFatal("table: %s", qPrintable(e.Messaggio));
    return TestoSemplice(d).toUtf8();
}

// Two beams that differ only in Med_y, then the column. The table row for these sections expects
// two to pass and one to fail.
std::vector<Dati> travi() {
    return {trave("150,5", "80"), trave("260", "80"), pilastro()};
}

// JSON numbers arrive as doubles and are narrowed to float, so they compare exactly with the float
// results of the editor routines.
float r4(const QJsonValue& v) {
    return static_cast<float>(v.toDouble());
}

// A CSV of n varied sections, both kinds, some failing, one whose crack width
// cannot be computed.
QByteArray csvVario(int n) {
    // Row k sets its kind and values from k alone. Every fifth row (k % 5 == 4) is a T. A non-T
    // row with k % 3 == 0 is a column with Y bars and Med_z. Wlim "0,2" appears only when k % 4 ==
    // 0.
    QByteArray t = "DescrSezione;forma;Base;Altezza;BaseInf;SpessoreT;stringaAs_inf;stringaAs_sup;"
                   "stringaAs_infY;stringaAs_supY;Copriferro;Ned_x;Med_y;Taglio_z;Med_z;Taglio_y;"
                   "TipoSezione;fStaffe;nBracciaStaffe;passoStaffe;Wlim\n";
    const char* inf[] = {"3f16", "4f16", "3f20", "4f20", "5f20", "3f24"};
    for (int k = 0; k < n; ++k) {
        // For example, k = 3 is a column 400 x 550 with 4f20 below, Ned 300, Med_y "131,5" (20 +
        // 111), Taglio_z 49, Med_z 8, Taglio_y 10 and a stirrup pitch of 100.
        const bool T = k % 5 == 4;
        const bool colonna = !T && k % 3 == 0;
        QStringList c;
        c << QStringLiteral("S%1").arg(k) << (T ? "T" : "rettangolare")
          << QString::number(T ? 600 + 100 * (k % 3) : 250 + 50 * (k % 4))
          << QString::number(400 + 50 * (k % 5)) << (T ? "300" : "") << (T ? "150" : "")
          << (k == 7 ? "" : inf[k % 6]) << (k == 7 ? "2f16" : "2f14") << (colonna ? "2f16" : "")
          << (colonna ? "2f16" : "") << "40"
          << QString::number(colonna ? 100 * (k % 6) : (k == 7 ? 100 : 0))
          << (k == 7 ? QStringLiteral("0") : QString::number(20 + (k * 37) % 280) + ",5")
          << QString::number(10 + (k * 13) % 190) << (colonna ? QString::number(5 + k % 50) : "")
          << (colonna && k % 2 ? "10" : "") << (colonna ? "Pilastro" : "Trave") << "8"
          << "2" << QString::number(100 + 50 * (k % 3)) << (k % 4 == 0 ? "0,2" : "");
        t += c.join(QLatin1Char(';')).toUtf8() + "\n";
    }
    return t;
}

} // namespace

class TestVerificaCli : public QObject {
    Q_OBJECT

private slots:
    // The table of a project, and of the same sections as a CSV, is the
    // editors' table of all sections of the kind, byte for byte, then the
    // count line.
    void tabellaComeLaFinestra_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("Wlim");
        QTest::addColumn<QString>("conta");
        // The last column is the count line the CLI adds after the table.
        QTest::newRow("rettangolari") << int{SezioneRettangolare} << "0,3"
                                      << "3 sezioni: 2 verificate, 1 non verificate\n";
        QTest::newRow("a T") << int{SezioneT} << "0,2"
                             << "1 sezioni: 0 verificate, 1 non verificate\n";
    }
    void tabellaComeLaFinestra() {
        QFETCH(int, tipo);
        QFETCH(QString, Wlim);
        QFETCH(QString, conta);
        const std::vector<Dati> sezioni =
            tipo == SezioneT ? std::vector<Dati>{travetta()} : travi();
        QTemporaryDir cartella;
        Progetto p = progetto(tipo, sezioni, Wlim);
        const QString file = cartella.filePath(QStringLiteral("p.calvex"));
        QCOMPARE(SalvaProgetto(p, file), QString());
        // The expected output is the editor's table followed by the count line.
        const QByteArray atteso = tabellaFinestra(p, tipo) + conta.toUtf8();

        const Esito daProgetto = esegui({file});
        QCOMPARE(daProgetto.errori, QByteArray());
        QCOMPARE(daProgetto.uscita, atteso);
        // One section of each data row fails, so the status is the not-verified one. The CSV run
        // below has to write the same bytes.
        QCOMPARE(daProgetto.stato, UscitaNonVerificate);

        const Esito daCsv =
            esegui({scrivi(cartella, QStringLiteral("p.csv"), csv(tipo, sezioni, Wlim))});
        QCOMPARE(daCsv.errori, QByteArray());
        QCOMPARE(daCsv.uscita, atteso);
    }

    // Every value of a record is the one the editor's checks compute.
    void jsonComeLaFinestra() {
        QTemporaryDir cartella;
        Progetto p = progetto(SezioneRettangolare, travi(), QStringLiteral("0,3"));
        const QString file = cartella.filePath(QStringLiteral("p.calvex"));
        QCOMPARE(SalvaProgetto(p, file), QString());
        const Esito e = esegui({QStringLiteral("--json"), file});
        QCOMPARE(e.stato, UscitaNonVerificate);
        // Each record is one line ending in a newline, so three records split into four pieces,
        // the last one empty.
        const QList<QByteArray> righe = e.uscita.split('\n');
        QCOMPARE(righe.size(), 4);
        QCOMPARE(righe.last(), QByteArray());
        for (int n = 1; n <= 3; ++n) {
            QJsonParseError errore{};
            const QJsonObject o = QJsonDocument::fromJson(righe[n - 1], &errore).object();
            QCOMPARE(errore.error, QJsonParseError::NoError);
            clsSezBase& s = *p.Sezioni->Item(n);
            // The editor routines are run again on the project's own section: bending, crack width
            // with the same 0.3 limit, and the judgement of the code rules.
            QVERIFY(CalcolaFlessione(s).Procedi);
            const EsitoFessure f = CalcolaFessure(s, 0.3F);
            const EsitiSezione r = GiudicaSezione(s);
            QCOMPARE(o.value("sezione").toInt(), n);
            // A record read from a project carries no "riga", since its sections come from no CSV
            // line.
            QVERIFY(!o.contains("riga"));
            QCOMPARE(r4(o.value("MrdY")), s.MrdY());
            QCOMPARE(r4(o.value("RapportoFlessione")), *r.Flessione.Rapporto);
            QCOMPARE(o.value("VerificaFlessione").toBool(), r.Flessione.Verifica);
            QCOMPARE(r4(o.value("VrdCls")), r.TaglioCls.VrdCls);
            QCOMPARE(r4(o.value("Vrsd")), r.Taglio.Vrsd);
            QCOMPARE(r4(o.value("Vrcd")), r.Taglio.Vrcd);
            QCOMPARE(r4(o.value("Vrd")), r.Taglio.Vrd);
            // The shear ratio is |Ved| over Vrd, the same modulus the editor compares.
            QCOMPARE(r4(o.value("RapportoTaglio")), r.Taglio.VedModulo / r.Taglio.Vrd);
            QCOMPARE(o.value("VerificaTaglio").toBool(), r.Taglio.Verifica);
            QCOMPARE(r4(o.value("Wk")), f.Wk);
            QCOMPARE(o.value("VerificaFessure").toBool(), f.Verifica);
            QCOMPARE(r4(o.value("AsMin")), *r.Norma.Area.Minimo);
            QCOMPARE(o.value("VerificaNorma").toBool(), r.Norma.Verifica);
            // A section counts as verified only when all four checks pass.
            QCOMPARE(o.value("Verificata").toBool(),
                     r.Flessione.Verifica && r.Taglio.Verifica && f.Verifica && r.Norma.Verifica);
            QVERIFY(o.value("Errore").isNull());
            // The biaxial fields are filled only for a section in biaxial bending; otherwise they
            // are JSON null.
            if (FlessioneDeviata(s)) {
                const EsitoDeviata d = CalcolaDeviata(s);
                QVERIFY(d.Calcolato);
                QCOMPARE(r4(o.value("MrdZ")), s.MrdZ());
                QCOMPARE(r4(o.value("MrdDeviata")), d.MrdDeviata);
                QCOMPARE(r4(o.value("UtilizzoDeviata")), d.UtilizzoDeviata);
                QCOMPARE(o.value("VerificaDeviata").toBool(), d.Verifica);
            } else {
                QVERIFY(o.value("MrdZ").isNull());
                QVERIFY(o.value("MrdDeviata").isNull());
                QVERIFY(o.value("UtilizzoDeviata").isNull());
            }
        }
    }

    // The program itself, with no display: 0 when every section passes, 1
    // when one fails, 2 when the file does not read (nothing on standard
    // output, the message on standard error).
    void statiDUscita_data() {
        QTest::addColumn<QByteArray>("dati");
        QTest::addColumn<QStringList>("opzioni");
        QTest::addColumn<int>("stato");
        const QByteArray intestazione = "Base;Altezza;stringaAs_inf;stringaAs_sup;Copriferro;"
                                        "Med_y;Taglio_z;fStaffe;nBracciaStaffe;passoStaffe\n";
        QTest::newRow("all pass") << intestazione + "300;500;4f20;2f16;40;150,5;80;8;2;150\n"
                                  << QStringList() << 0;
        QTest::newRow("one fails")
            << intestazione + "300;500;4f20;2f16;40;150,5;80;8;2;150\n300;500;4f20;2f16;40;260;80;"
                              "8;2;150\n"
            << QStringList{QStringLiteral("--json")} << 1;
        QTest::newRow("unreadable") << intestazione + "300;500;4f20;2f16;40;abc;80;8;2;150\n"
                                    << QStringList() << 2;
        QTest::newRow("bad option")
            << intestazione << QStringList{QStringLiteral("--nessuna")} << 2;
    }
    void statiDUscita() {
        QFETCH(QByteArray, dati);
        QFETCH(QStringList, opzioni);
        QFETCH(int, stato);
        QTemporaryDir cartella;
        QProcess processo;
        // The display variables are removed, so the program has to start and finish with no
        // display at all.
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            ambiente.remove(QLatin1String(v));
        processo.setProcessEnvironment(ambiente);
        // CALVEX_VERIFICA is the path of the built program. The CSV path goes after the options.
        processo.start(QStringLiteral(CALVEX_VERIFICA),
                       opzioni << scrivi(cartella, QStringLiteral("a.csv"), dati));
        QVERIFY(processo.waitForFinished(60000));
        QCOMPARE(processo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(processo.exitCode(), stato);
        const QByteArray uscita = processo.readAllStandardOutput();
        const QByteArray errori = processo.readAllStandardError();
        // Status 2 means an empty standard output and a message prefixed with the program's name.
        if (stato == 2) {
            QCOMPARE(uscita, QByteArray());
            QVERIFY(errori.startsWith("calvex-verifica: "));
        } else {
            QCOMPARE(errori, QByteArray());
            QVERIFY(!uscita.isEmpty());
        }
    }

    // --pdf writes the printable report beside the output, with nothing on
    // standard error, and names a file it cannot write.
    void pdfDellaTabella() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QByteArray dati = "Base;Altezza;stringaAs_inf;stringaAs_sup;Copriferro;"
                                "Med_y;Taglio_z;fStaffe;nBracciaStaffe;passoStaffe\n"
                                "300;500;4f20;2f16;40;150,5;80;8;2;150\n"
                                "300;600;3f20;2f16;40;120;60;8;2;200\n";
        QTemporaryDir cartella;
        const QString csv = scrivi(cartella, QStringLiteral("a.csv"), dati);
        // The launcher returns the process in a unique_ptr, because a QProcess cannot be copied
        // out of the lambda.
        const auto lancia = [&](const QStringList& argomenti) {
            auto processo = std::make_unique<QProcess>();
            QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
            for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
                ambiente.remove(QLatin1String(v));
            processo->setProcessEnvironment(ambiente);
            processo->start(QStringLiteral(CALVEX_VERIFICA), argomenti);
            processo->waitForFinished(60000);
            return processo;
        };
        const QString pdf = cartella.filePath(QStringLiteral("tabella.pdf"));
        const auto p = lancia({QStringLiteral("--pdf"), pdf, csv});
        QCOMPARE(p->exitCode(), 0);
        QCOMPARE(p->readAllStandardError(), QByteArray());
        const QStringList righe = QString::fromUtf8(p->readAllStandardOutput()).split(u'\n');
        QProcess testo;
        testo.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(testo.waitForFinished(60000));
        // Each row of the table on standard output, on paper (the text as
        // pdftotext lays it out: runs of blanks compared as one).
        const auto spazi = [](QString t) {
            return t.replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "))
                .trimmed();
        };
        const QString carta = spazi(QString::fromUtf8(testo.readAllStandardOutput()));
        int trovate = 0;
        // Only the table's lines contain "|". Each of them must appear in the PDF's text.
        for (const QString& riga : righe)
            if (riga.contains(QLatin1Char('|'))) {
                QVERIFY2(carta.contains(spazi(riga)), qPrintable(riga));
                ++trovate;
            }
        QCOMPARE(trovate, 2 * 5); // two blocks: two headers, two rows, the crack width

        // A PDF that cannot be written: status 2, the message, and nothing on
        // standard output, for a CSV and for a project alike.
        const QString progettoFile = cartella.filePath(QStringLiteral("p.calvex"));
        QCOMPARE(SalvaProgetto(progetto(SezioneRettangolare, travi(), QStringLiteral("0,3")),
                               progettoFile),
                 QString());
        // The PDF path lies in a folder that does not exist, so writing it fails for both kinds of
        // input.
        for (const QString& ingresso : {csv, progettoFile}) {
            const auto fallita =
                lancia({QStringLiteral("--pdf"), cartella.filePath(QStringLiteral("manca/t.pdf")),
                        ingresso});
            QCOMPARE(fallita->exitCode(), 2);
            QCOMPARE(fallita->readAllStandardOutput(), QByteArray());
            QVERIFY(fallita->readAllStandardError().startsWith(
                "calvex-verifica: Impossibile scrivere"));
        }
    }

    // Results that cannot be held back (a full disk, here a file-size limit
    // of 4 KiB on the temporary file) end with status 2, not with a table
    // cut short.
    void temporaneoPieno() {
        if (QStandardPaths::findExecutable(QStringLiteral("bash")).isEmpty())
            QSKIP("bash is not installed");
        QByteArray dati = "Base;Altezza;stringaAs_inf;stringaAs_sup;Copriferro;Med_y;Taglio_z\n";
        // This writes 200 rows that differ only in height (500 to 699), enough that the held-back
        // results exceed the limit.
        for (int i = 0; i < 200; ++i)
            dati += "300;" + QByteArray::number(500 + i) + ";4f20;2f16;40;150;80\n";
        QTemporaryDir cartella;
        const QString csv = scrivi(cartella, QStringLiteral("a.csv"), dati);
        QProcess processo;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // TMPDIR points the run's temporary file into the test folder.
        ambiente.insert(QStringLiteral("TMPDIR"), cartella.path());
        processo.setProcessEnvironment(ambiente);
        // The trap ignores SIGXFSZ, so writes past the limit fail instead of killing the process.
        // ulimit -f 4 caps files at 4 blocks of 1 KiB, $0 and $1 are the program and the CSV, and
        // the output goes to /dev/null.
        processo.start(QStringLiteral("bash"),
                       {QStringLiteral("-c"),
                        QStringLiteral("trap '' XFSZ; ulimit -f 4; exec \"$0\" \"$1\" >/dev/null"),
                        QStringLiteral(CALVEX_VERIFICA), csv});
        QVERIFY(processo.waitForFinished(60000));
        QCOMPARE(processo.exitCode(), 2);
        QVERIFY(processo.readAllStandardError().contains(
            "il file temporaneo dei risultati non si scrive"));
    }

    // Rows a CSV cannot hold, each named by its line and column.
    void righeRifiutate_data() {
        QTest::addColumn<QByteArray>("dati");
        QTest::addColumn<QString>("messaggio");
        // The header counts as riga 1, so the first data line is riga 2.
        const QByteArray h = "Base;Altezza;stringaAs_inf;Med_y;Copriferro\n";
        const QByteArray buona = "300;500;3f20;100;40\n";
        QTest::newRow("empty file") << QByteArray()
                                    << ", riga 1: il file è vuoto: manca la riga d'intestazione "
                                       "con i nomi delle colonne.";
        QTest::newRow("header only") << h
                                     << ", riga 2: il file ha l'intestazione ma nessuna riga di "
                                        "sezioni.";
        QTest::newRow("missing column")
            << QByteArray("Base;stringaAs_inf\n300;3f20\n")
            << ", riga 1, colonna \"Altezza\": manca la colonna, obbligatoria.";
        QTest::newRow("unknown column")
            << QByteArray("Base;Altezza;med_y\n300;500;1\n")
            << ", riga 1, colonna \"med_y\": la colonna non è prevista (forse \"Med_y\"?).";
        QTest::newRow("text in a number")
            << h + buona + "300;500;3f20;cento;40\n"
            << ", riga 3, colonna \"Med_y\": \"cento\" non è un numero.";
        QTest::newRow("NaN") << h + buona + buona + "300;NaN;3f20;100;40\n"
                             << ", riga 4, colonna \"Altezza\": \"NaN\" non è un numero.";
        // 1E39 is beyond the float range, so it is refused like NaN.
        QTest::newRow("infinite") << h + "300;500;3f20;1E39;40\n"
                                  << ", riga 2, colonna \"Med_y\": \"1E39\" non è un numero.";
        QTest::newRow("decimal point with ;")
            << h + "300;500;3f20;100.5;40\n"
            << ", riga 2, colonna \"Med_y\": \"100.5\": in questo file il separatore decimale è "
               "la virgola.";
        // A field past the header has no name, so its position, "6", names the column.
        QTest::newRow("extra columns")
            << h + buona + "300;500;3f20;100;40;7\n"
            << ", riga 3, colonna \"6\": campi in più: la riga ha 6 campi, l'intestazione 5.";
        QTest::newRow("missing fields")
            << h + "300;500;3f20\n"
            << ", riga 2, colonna \"Med_y\": mancano colonne: la riga ha 3 campi, l'intestazione "
               "5.";
        QTest::newRow("empty required cell")
            << h + ";500;3f20;100;40\n"
            << ", riga 2, colonna \"Base\": manca il valore, obbligatorio.";
        QTest::newRow("input check")
            << h + "700;500;3f20;100;600\n"
            << ", riga 2, colonna \"Copriferro\": Credi Possibile che il Copriferro sia Maggiore "
               "dell'Altezza della Sezione????";
        QTest::newRow("bar string")
            << h + "300;500;3f;100;40\n"
            << ", riga 2, colonna \"stringaAs_inf\": Stringa armatura non valida: As (Es. "
               "3f14+2f12)";
        QTest::newRow("T field on a rectangle")
            << QByteArray("Base;Altezza;BaseInf\n300;500;200\n")
            << ", riga 2, colonna \"BaseInf\": il campo è solo delle sezioni a T, e la riga è di "
               "una sezione rettangolare.";
        QTest::newRow("T without its columns")
            << QByteArray("forma;Base;Altezza\nT;800;500\n")
            << ", riga 2, colonna \"BaseInf\": manca la colonna, obbligatoria per le sezioni a T.";
        QTest::newRow("unknown kind")
            << QByteArray("forma;Base;Altezza\ncerchio;800;500\n")
            << ", riga 2, colonna \"forma\": \"cerchio\" non è una forma nota (\"rettangolare\" o "
               "\"T\").";
        QTest::newRow("unclosed quote, after a row over two lines")
            << QByteArray("DescrSezione;Base;Altezza\n\"Trave\n1\";300;500\n\n\"T;300;500\n")
            << ", riga 5: virgolette non chiuse.";
        QTest::newRow("W.lim")
            << QByteArray("Base;Altezza;Wlim\n300;500;0\n")
            << ", riga 2, colonna \"Wlim\": Inserire W.lim. = mm. maggiore di Zero.";
    }
    void righeRifiutate() {
        QFETCH(QByteArray, dati);
        QFETCH(QString, messaggio);
        QTemporaryDir cartella;
        const QString file = scrivi(cartella, QStringLiteral("s.csv"), dati);
        const Esito e = esegui({file});
        QCOMPARE(e.stato, UscitaErrore);
        QCOMPARE(e.uscita, QByteArray());
        // A refused row gives the program prefix, the quoted path, the message, and a newline.
        QCOMPARE(QString::fromUtf8(e.errori),
                 QStringLiteral("calvex-verifica: \"%1\"").arg(file) + messaggio + "\n");
    }

    // A row read as the editor reads what is typed: "," files with a decimal
    // point, quoted fields, the example's values for what is not given, the
    // area of a bar string, Rck from the class and fck from Rck.
    void rigaComeLEditor() {
        // The input starts with a UTF-8 BOM, its header has blanks around "Altezza", and its first
        // data line has only empty fields. The first section therefore comes from riga 3 and is
        // Numero 1.
        const QByteArray dati = "\xEF\xBB\xBF"
                                "Base, Altezza ,stringaAs_inf,DescrSezione,ClasseCls,Med_y,Wlim\n"
                                ",,,,,,\n"
                                "300,500,3f20,\"Trave \"\"A\"\", 1\",C32/40,12.5,0.25\n"
                                "300,500,3f20,Trave 30\" x 50\",,,\n";
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(dati);
        buffer->open(QIODevice::ReadOnly);
        LettoreCsv lettore;
        // Apri returns an error only on failure, so an empty result means the header was read.
        QVERIFY(!lettore.Apri(std::move(buffer)));
        QCOMPARE(lettore.Intestazione().Separatore, QLatin1Char(','));
        RigaCsv r;
        std::optional<ErroreIngresso> errore;
        QVERIFY(lettore.Prossima(r, errore));
        QCOMPARE(r.Riga, 3);
        QCOMPARE(r.Numero, 1);
        const LetturaSezione l = LeggiSezioneCsv(lettore.Intestazione(), r);
        QVERIFY2(l.sezione, qPrintable(l.errore.Messaggio));
        const clsSezBase& s = *l.sezione->Sezione;
        QCOMPARE(s.DescrSezione(), std::string("Trave \"A\", 1"));
        QCOMPARE(s.Med_y(), 12.5F);
        // 3f20 means three bars of 20 mm: 3 × π × 10² ≈ 942.5 mm², read as 942.
        QCOMPARE(s.As_inf(), 942.0F);
        // Copriferro is not given, so it takes the example section's value.
        QCOMPARE(s.Copriferro_Inf(), 30.0F);
        QCOMPARE(s.TipoSezione(), std::string("Trave"));
        // ClasseCls C32/40 gives Rck 40, and fck = 0.83 × 40 = 33.2.
        QCOMPARE(s.Rck(), 40.0F);
        QCOMPARE(s.fck(), 33.2F);
        QCOMPARE(s.fcd(), materiali::fcd(0.85F, 33.2F, 1.5F));
        QCOMPARE(l.sezione->Wlim, QStringLiteral("0,25"));
        // A quote inside a field that does not start with one is a character.
        QVERIFY(lettore.Prossima(r, errore));
        QCOMPARE(r.Riga, 4);
        QCOMPARE(r.Celle[3], QStringLiteral("Trave 30\" x 50\""));
        // The end of the file returns false and leaves no error.
        QVERIFY(!lettore.Prossima(r, errore));
        QVERIFY(!errore);
    }

    // A parallel run writes exactly what a serial one writes, in every
    // format, on a few hundred varied sections.
    void paralleloComeSeriale() {
        QTemporaryDir cartella;
        const QString file = scrivi(cartella, QStringLiteral("v.csv"), csvVario(300));
        for (const QString& formato :
             {QString(), QStringLiteral("--json"), QStringLiteral("--relazione")}) {
            // The serial run uses the spaced form of --thread and the parallel one the "=" form,
            // so both spellings are exercised.
            QStringList seriale = {QStringLiteral("--thread"), QStringLiteral("1"), file};
            QStringList parallelo = {QStringLiteral("--thread=4"), file};
            if (!formato.isEmpty()) {
                seriale.prepend(formato);
                parallelo.prepend(formato);
            }
            const Esito a = esegui(seriale);
            const Esito b = esegui(parallelo);
            QCOMPARE(a.stato, UscitaNonVerificate);
            QCOMPARE(a.errori, QByteArray());
            QVERIFY(a.uscita.size() > 100000);
            QVERIFY(a.uscita == b.uscita);
            QCOMPARE(b.stato, a.stato);
            if (formato.isEmpty()) {
                QVERIFY(a.uscita.endsWith(" non verificate\n"));
                // The count line is either the whole output's start or follows a newline.
                QVERIFY(a.uscita.startsWith("300 sezioni: ") ||
                        a.uscita.contains("\n300 sezioni: "));
                // The section whose crack width cannot be computed fails
                // with the editor's message, and the table goes on.
                QVERIFY(a.uscita.contains(
                    "Impossibile Procedere, Errore nella Verifica della Sezione N. 8\n"));
            }
        }
    }

    // Standard error gets the bar only on a terminal and for more than 100
    // sections, and the bar is cleared at the end.
    void barraDAvanzamento() {
        QTemporaryDir cartella;
        const QString piccolo = scrivi(cartella, QStringLiteral("p.csv"), csvVario(100));
        const QString grande = scrivi(cartella, QStringLiteral("g.csv"), csvVario(300));
        // The large file without a terminal writes no bar. The 100-section file on a terminal
        // writes none either, since the bar needs more than 100.
        QCOMPARE(esegui({grande}, false).errori, QByteArray());
        QCOMPARE(esegui({piccolo}, true).errori, QByteArray());
        const QByteArray barra = esegui({QStringLiteral("--thread=1"), grande}, true).errori;
        QVERIFY(barra.startsWith("\rcalvex-verifica ["));
        QVERIFY(barra.contains("] 300 sezioni") || barra.contains(" 300 sezioni"));
        // The final "\r" and ESC [K clear the bar's line.
        QVERIFY(barra.endsWith("\r\x1b[K"));
        // Half of the 30-character bar is "#", and the percentage is padded to three places: "
        // 50%".
        QCOMPARE(TestoBarra(0.5, 150),
                 QByteArray("\rcalvex-verifica [###############...............]  50% 150 "
                            "sezioni"));
    }

    void opzioni_data() {
        QTest::addColumn<QStringList>("argomenti");
        QTest::addColumn<QString>("errore");
        // A lone file, or -h, parses with no error and yields options.
        QTest::newRow("file") << QStringList{"a.csv"} << QString();
        QTest::newRow("both formats") << QStringList{"--json", "--relazione", "a.csv"}
                                      << "--relazione e --json si escludono a vicenda.";
        QTest::newRow("threads") << QStringList{"--thread", "x", "a.csv"}
                                 << "--thread vuole un numero intero da 1 a 256, non \"x\".";
        QTest::newRow("no file") << QStringList{"--json"} << "manca il file da verificare.";
        QTest::newRow("two files")
            << QStringList{"a.csv", "b.csv"} << "un solo file per volta (2 indicati).";
        QTest::newRow("value on a switch")
            << QStringList{"--json=1", "a.csv"} << "--json non vuole un valore.";
        QTest::newRow("help") << QStringList{"-h"} << QString();
    }
    void opzioni() {
        QFETCH(QStringList, argomenti);
        QFETCH(QString, errore);
        const LetturaOpzioni l = LeggiOpzioni(argomenti);
        QCOMPARE(l.errore, errore);
        QCOMPARE(l.opzioni.has_value(), errore.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestVerificaCli)
#include "test_verifica_cli.moc"
