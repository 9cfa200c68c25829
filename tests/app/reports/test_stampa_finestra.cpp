// The results on paper and in files from the editor, as the user clicks
// them: "Esporta PDF..." and "Stampa..." of the results page with what the
// page shows, "Esporta Punti Dominio..." of the bending page with the points
// of the shown tab; the refusals and the failures.

#include "MainDiProva.h"
#include "PdfLetto.h"
#include "ProgrammaDiProva.h"
#include "checks/EsitoDeviata.h"
#include "editor/frmSezione.h"
#include "reports/StampaRelazione.h"
#include "shell/CasellaTesto.h"
#include "shell/Controlli.h"
#include "shell/Numeri.h"

#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

using namespace calvex;
using namespace calvex::app;

namespace {

using Programma = ProgrammaDiProva;

// Types each text into its box of page 0, replacing what the box held.
void digita(frmSezione& e, const std::map<int, QString>& testi) {
    ApriPagina(e.SSTab1, 0);
    for (const auto& [i, testo] : testi) {
        ModCalvex::SelezionaTesto(e.Text1[i]);
        QTest::keyClicks(e.Text1[i], testo);
    }
}

// A column 300 x 500 with bars on four sides, bending in both planes, typed
// in and verified with "Registra Dati e Verifica".
void colonnaVerificata(frmSezione& e) {
    digita(e, {{1, "300"},
               {2, "500"},
               {8, "2f14"},
               {10, "3f16"},
               {13, "100"},
               {14, "80"},
               {15, "60"},
               {16, "15"},
               {18, "2f14"},
               {20, "2f14"}});
    QTest::mouseClick(e.Command8, Qt::LeftButton);
    QCOMPARE(e.SezioneModificata, int16_t{0});
}

QStringList righeBox(const frmSezione& e) {
    return e.RichTextBox1->toPlainText().split(QLatin1Char('\n'));
}

// The user asks for "Sezione non Verificata": a beep and the box, nothing else.
void rifiutato(const Programma& p, int volte) {
    QCOMPARE(p.servizi.beep, volte);
    QCOMPARE(p.servizi.messaggi.size(), std::size_t(volte));
    for (const MessaggioRegistrato& m : p.servizi.messaggi)
        QCOMPARE(m.testo, QStringLiteral("Sezione non Verificata"));
    QVERIFY(p.servizi.dialoghiFile.empty());
    QVERIFY(p.servizi.stampe.empty());
}

float leggiValore(QString t) {
    bool ok = false;
    const float v = t.replace(QLatin1Char(','), QLatin1Char('.')).toFloat(&ok);
    return ok ? v : std::numeric_limits<float>::quiet_NaN();
}

} // namespace

class TestStampaFinestra : public QObject {
    Q_OBJECT

private slots:
    // The report the page shows, into a PDF and to the printer: the extended
    // report in portrait with its drawings and the exact check, the wide
    // table of the section in landscape.
    void exportAndPrint() {
        Programma p;
        frmSezione& e = p.apri(1);
        colonnaVerificata(e);
        ApriPagina(e.SSTab1, 6);
        QTest::mouseClick(e.Option3, Qt::LeftButton);
        QTemporaryDir cartella;
        const QString file = cartella.filePath(QStringLiteral("relazione.pdf"));
        p.servizi.fileScelti = {file};
        QTest::mouseClick(e.cmdEsportaPdf, Qt::LeftButton);
        QVERIFY(p.servizi.messaggi.empty());
        QCOMPARE(p.servizi.dialoghiFile.size(), std::size_t{1});
        QCOMPARE(p.servizi.dialoghiFile[0].filtro, QStringLiteral("Documento PDF (*.pdf)"));
        QVERIFY(
            p.servizi.dialoghiFile[0].dove.endsWith(QStringLiteral("Sezione 1 - Relazione.pdf")));
        QVERIFY(p.servizi.dialoghiFile[0].salva);
        QFile scritto(file);
        QVERIFY(scritto.open(QIODevice::ReadOnly));
        QVERIFY(scritto.readAll().startsWith("%PDF"));

        p.servizi.cursore.clear();
        QTest::mouseClick(e.cmdStampa, Qt::LeftButton);
        QVERIFY(p.servizi.messaggi.empty());
        QCOMPARE(p.servizi.stampe.size(), std::size_t{1});
        const StampaRegistrata relazione = p.servizi.stampe[0];
        QCOMPARE(relazione.titolo, IntestazioneStampa(OggettoSezione(1, *e.Sezione())));
        QCOMPARE(relazione.pagina.orientation(), QPageLayout::Portrait);
        QCOMPARE(relazione.pagina.pageSize().id(), QPageSize::A4);
        QCOMPARE(relazione.pagina.margins(QPageLayout::Millimeter), QMarginsF(20, 20, 20, 20));
        QVERIFY(relazione.pagine >= 2);

        QTest::mouseClick(e.Option4, Qt::LeftButton);
        QTest::mouseClick(e.cmdStampa, Qt::LeftButton);
        QCOMPARE(p.servizi.stampe.size(), std::size_t{2});
        QCOMPARE(p.servizi.stampe[1].pagina.orientation(), QPageLayout::Landscape);
        QCOMPARE(p.servizi.stampe[1].pagine, 1);
        QVERIFY(p.servizi.messaggi.empty());

        // What was written is what the page showed: every line of the box,
        // in order, then the exact biaxial check.
        RICHIEDI_POPPLER();
        const PdfLetto pdf(file);
        QCOMPARE(pdf.pagine, relazione.pagine);
        QTest::mouseClick(e.Option3, Qt::LeftButton);
        const QString testo = pdf.testo();
        righeInOrdine(testo, righeBox(e));
        QVERIFY(testo.indexOf(CalcolaDeviata(*e.Sezione()).Riga) >
                testo.indexOf(QStringLiteral("Asmax=")));
        QVERIFY(testo.contains(QStringLiteral("Pagina 1 di %1").arg(pdf.pagine)));
        QVERIFY(testo.contains(p.servizi.oggi.toString(QStringLiteral("dd/MM/yyyy"))));
    }

    // The table of every section of the window's kind, as the page shows
    // it after "Tutte le Sezioni".
    void printAllSections() {
        Programma p;
        frmSezione& e = p.apri(1);
        colonnaVerificata(e);
        e.Command3->click(); // a second section
        colonnaVerificata(e);
        ApriPagina(e.SSTab1, 6);
        QTest::mouseClick(e.Check2, Qt::LeftButton);
        QVERIFY(e.Check2->isChecked());
        QTest::mouseClick(e.cmdStampa, Qt::LeftButton);
        QVERIFY(p.servizi.messaggi.empty());
        QCOMPARE(p.servizi.stampe.size(), std::size_t{1});
        QCOMPARE(p.servizi.stampe[0].titolo,
                 IntestazioneStampa(OggettoTutteLeSezioni(SezioneRettangolare)));
        QCOMPARE(p.servizi.stampe[0].pagine, 1);
        QTest::mouseClick(e.cmdEsportaPdf, Qt::LeftButton); // cancelled
        QVERIFY(p.servizi.dialoghiFile.back().dove.endsWith(
            QStringLiteral("Tabella di tutte le Sezioni Rettangolari.pdf")));
        RICHIEDI_POPPLER();
        QTemporaryDir cartella;
        const QString file = cartella.filePath(QStringLiteral("stampa.pdf"));
        QFile stampato(file);
        QVERIFY(stampato.open(QIODevice::WriteOnly));
        stampato.write(p.servizi.pdfStampato);
        stampato.close();
        righeInOrdine(PdfLetto(file).testo(), righeBox(e));
    }

    // An edited section, or one never verified, has no results to put on
    // paper or in a file; nor has the page during a run.
    void refusedWhenNotVerified() {
        Programma p;
        frmSezione& e = p.apri(1); // the example section, never verified
        ApriPagina(e.SSTab1, 6);
        QTest::mouseClick(e.cmdStampa, Qt::LeftButton);
        QTest::mouseClick(e.cmdEsportaPdf, Qt::LeftButton);
        ApriPagina(e.SSTab1, 2);
        QTest::mouseClick(e.cmdEsportaPunti, Qt::LeftButton);
        rifiutato(p, 3);

        colonnaVerificata(e);
        digita(e, {{14, "90"}}); // edited, not registered
        ApriPagina(e.SSTab1, 6);
        QTest::mouseClick(e.cmdStampa, Qt::LeftButton);
        QTest::mouseClick(e.cmdEsportaPdf, Qt::LeftButton);
        ApriPagina(e.SSTab1, 2);
        QTest::mouseClick(e.cmdEsportaPunti, Qt::LeftButton);
        rifiutato(p, 6);

        // Clicks while the run lets events through are ignored.
        p.servizi.messaggi.clear();
        p.servizi.beep = 0;
        int clic = 0;
        p.servizi.allElaborazione = [&] {
            ++clic;
            QTest::mouseClick(e.cmdEsportaPunti, Qt::LeftButton);
            QTest::mouseClick(e.cmdStampa, Qt::LeftButton);
            QTest::mouseClick(e.cmdEsportaPdf, Qt::LeftButton);
        };
        QTest::mouseClick(e.Command8, Qt::LeftButton);
        p.servizi.allElaborazione = nullptr;
        QVERIFY(clic > 0);
        QCOMPARE(e.SezioneModificata, int16_t{0});
        rifiutato(p, 0);
    }

    // The printer refuses the pages: the user is told; a cancelled dialog
    // says nothing.
    void printerRefuses() {
        Programma p;
        frmSezione& e = p.apri(1);
        colonnaVerificata(e);
        ApriPagina(e.SSTab1, 6);
        p.servizi.annullaStampa = true;
        QTest::mouseClick(e.cmdStampa, Qt::LeftButton);
        QVERIFY(p.servizi.messaggi.empty());
        p.servizi.annullaStampa = false;
        p.servizi.stampanteRifiuta = true;
        QTest::mouseClick(e.cmdStampa, Qt::LeftButton);
        QCOMPARE(p.servizi.messaggi.size(), std::size_t{1});
        QCOMPARE(p.servizi.messaggi[0].testo,
                 QStringLiteral("Impossibile stampare: la stampante non ha accettato il "
                                "documento."));
        QCOMPARE(p.servizi.messaggi[0].icona, IconaMessaggio::Critica);
    }

    // The points of the shown tab read back to the rows of its list; a
    // folder that does not exist gives the message and writes nothing; a
    // cancelled dialog writes nothing.
    void exportDomainPoints_data() {
        QTest::addColumn<int>("scheda");
        QTest::addColumn<QString>("intestazione");
        QTest::newRow("Y") << 0 << "N (kN);M (kN·m)";
        QTest::newRow("Z") << 1 << "N (kN);M (kN·m)";
        QTest::newRow("My-Mz") << 2 << "My (kN·m);Mz (kN·m)";
    }
    void exportDomainPoints() {
        QFETCH(int, scheda);
        QFETCH(QString, intestazione);
        Programma p;
        frmSezione& e = p.apri(1);
        colonnaVerificata(e);
        ApriPagina(e.SSTab2, scheda);
        const ListaDueColonne* lista = scheda == 0   ? e.ListView1
                                       : scheda == 1 ? e.ListView2
                                                     : e.ListView3;
        QTemporaryDir cartella;
        const QString file = cartella.filePath(QStringLiteral("punti.csv"));
        p.servizi.fileScelti = {file};
        QTest::mouseClick(e.cmdEsportaPunti, Qt::LeftButton);
        QVERIFY(p.servizi.messaggi.empty());
        QCOMPARE(p.servizi.dialoghiFile.back().filtro,
                 QStringLiteral("Foglio di calcolo CSV (*.csv)"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        QVERIFY(b.startsWith("\xEF\xBB\xBF"));
        const QStringList righe =
            QString::fromUtf8(b.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(righe[0], intestazione);
        QCOMPARE(righe.size() - 1, lista->topLevelItemCount());
        const QString intero = QStringLiteral("0");
        for (int i = 1; i < righe.size(); ++i) {
            const QStringList celle = righe[i].split(QLatin1Char(';'));
            const QTreeWidgetItem* riga = lista->topLevelItem(i - 1);
            QCOMPARE(Formato(leggiValore(celle[0]), intero), riga->text(0));
            QCOMPARE(Formato(leggiValore(celle[1]), intero), riga->text(1));
        }

        const QString manca = cartella.filePath(QStringLiteral("manca/punti.csv"));
        p.servizi.fileScelti = {manca};
        QTest::mouseClick(e.cmdEsportaPunti, Qt::LeftButton);
        QCOMPARE(p.servizi.messaggi.size(), std::size_t{1});
        QVERIFY(p.servizi.messaggi[0].testo.startsWith(QStringLiteral("Impossibile scrivere")));
        QCOMPARE(p.servizi.messaggi[0].icona, IconaMessaggio::Critica);
        QVERIFY(!QFileInfo::exists(manca));

        QTest::mouseClick(e.cmdEsportaPunti, Qt::LeftButton); // cancelled
        QCOMPARE(p.servizi.messaggi.size(), std::size_t{1});
        QCOMPARE(QDir(cartella.path()).entryList(QDir::Files), QStringList{"punti.csv"});
    }
};

CALVEX_QTEST_MAIN(TestStampaFinestra)
#include "test_stampa_finestra.moc"
