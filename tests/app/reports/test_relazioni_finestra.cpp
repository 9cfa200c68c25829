// The reports in the editor: the page's report buttons as the user clicks
// them, what reaches the rich-text box (text, fonts, colours, no wrapped
// line, columns that line up) and the table of every section of a kind.

#include "MainDiProva.h"
#include "ProgrammaDiProva.h"
#include "checks/EsitoTaglio.h"
#include "editor/frmSezione.h"
#include "reports/RelazioneEstesa.h"
#include "reports/TabellaSezioni.h"
#include "shell/CasellaTesto.h"
#include "shell/Controlli.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include <map>

using namespace calvex;
using namespace calvex::app;

namespace {

using Programma = ProgrammaDiProva;

// A beam typed in, registered and verified with the button.
void trave(frmSezione& e, std::map<int, QString> altro = {}) {
    std::map<int, QString> testi = {{1, "300"},  {2, "500"}, {8, "2f14"}, {10, "3f16"},
                                    {13, "100"}, {14, "80"}, {15, "-120"}};
    for (auto& [i, t] : altro)
        testi[i] = t;
    Digita(e, testi);
    // Stirrups at 200 mm: the code rules pass.
    ModCalvex::SelezionaTesto(e.Text9[3]);
    QTest::keyClicks(e.Text9[3], QStringLiteral("200"));
    Premi(e.Command8);
    QCOMPARE(e.SezioneModificata, int16_t{0});
    QVERIFY(!e.Command8->isEnabled());
}

QString testo(const frmSezione& e) {
    return e.RichTextBox1->toPlainText();
}

// The box shows the document's text, line by line.
void confronta(const frmSezione& e, const Documento& d) {
    const QStringList reali = testo(e).split(QLatin1Char('\n'));
    const QStringList attese = TestoSemplice(d).split('\n');
    for (qsizetype i = 0; i < std::min(reali.size(), attese.size()); ++i)
        QCOMPARE(reali[i], attese[i]);
    QCOMPARE(reali.size(), attese.size());
}

QString Wlim(const frmSezione& e) {
    return e.txtSLE[6]->Testo();
}

// The box laid out at its width: every paragraph, with the x of each bar.
struct RigaMostrata {
    QString testo;
    int righe;          // lines the paragraph takes
    QList<qreal> barre; // x of each "|"
};
QList<RigaMostrata> righeMostrate(TestoRicco* box) {
    QTextDocument* d = box->document();
    d->documentLayout()->documentSize(); // lays the whole document out
    QList<RigaMostrata> r;
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
        RigaMostrata m{b.text(), b.layout()->lineCount(), {}};
        const QTextLine linea = b.layout()->lineAt(0);
        for (int k = 0; k < m.testo.size(); ++k)
            if (m.testo[k] == QLatin1Char('|'))
                m.barre << linea.cursorToX(k);
        r << m;
    }
    return r;
}

QTextCharFormat formatoA(TestoRicco* box, const QString& cerca) {
    const QTextCursor c = box->document()->find(cerca);
    QTextCursor dentro(box->document());
    dentro.setPosition(c.selectionStart() + 1);
    return dentro.charFormat();
}

} // namespace

class TestRelazioniFinestra : public QObject {
    Q_OBJECT

private slots:
    // An edited section has no results to report: beep, a box, nothing
    // written; the scope button goes back as it was.
    void refusedWhileModified() {
        Programma p;
        frmSezione& e = p.apri(1);
        trave(e);
        e.Command3->click(); // a second section: the scope buttons show
        trave(e);
        ApriPagina(e.SSTab1, 6);
        QTest::mouseClick(e.Check1, Qt::LeftButton); // Check1 up, Check2 down: all sections
        QVERIFY(e.Check2->isChecked());
        const QString prima = testo(e);
        QVERIFY(!prima.isEmpty());
        Digita(e, {{14, "90"}});
        QCOMPARE(e.SezioneModificata, int16_t{1});
        QVERIFY(testo(e).isEmpty()); // the edit cleared the results
        ApriPagina(e.SSTab1, 6);
        QTest::mouseClick(e.Option3, Qt::LeftButton);
        QTest::mouseClick(e.Check1, Qt::LeftButton);
        QCOMPARE(p.servizi.beep, 2);
        QCOMPARE(p.servizi.messaggi.size(), std::size_t{2});
        for (const MessaggioRegistrato& m : p.servizi.messaggi) {
            QCOMPARE(m.testo, QStringLiteral("Sezione non Verificata"));
            QCOMPARE(m.pulsanti, PulsantiMessaggio::Ok);
        }
        QVERIFY(testo(e).isEmpty());
        QVERIFY(!e.Check1->isChecked());
        QVERIFY(e.Check2->isChecked());
    }

    // "Relazione Estesa" and "Tabella" on a verified section: the documents
    // of the core, fonts and colours in the box.
    void reportKind() {
        Programma p;
        frmSezione& e = p.apri(1);
        trave(e);
        clsSezBase& s = *e.Sezione();
        ApriPagina(e.SSTab1, 6);
        QTest::mouseClick(e.Option3, Qt::LeftButton);
        confronta(e, RelazioneEstesa(s, GiudicaSezione(s), Wlim(e)));
        const QTextCharFormat titolo = formatoA(e.RichTextBox1, QStringLiteral("DATI SEZIONE"));
        QCOMPARE(titolo.fontFamilies().toStringList(), QStringList{"Times New Roman"});
        QCOMPARE(titolo.fontPointSize(), 12.0);
        QCOMPARE(titolo.fontWeight(), int(QFont::Bold));
        const QTextCharFormat sigma = formatoA(e.RichTextBox1, QStringLiteral("   σinf"));
        QCOMPARE(sigma.fontFamilies().toStringList(), QStringList{"Courier New"});
        QCOMPARE(sigma.fontPointSize(), 8.0);
        QVERIFY(!sigma.hasProperty(QTextFormat::ForegroundBrush)); // the box's own colour
        QCOMPARE(e.RichTextBox1->lineWrapMode(), QTextEdit::WidgetWidth);

        QTest::mouseClick(e.Option4, Qt::LeftButton);
        confronta(e, TabellaSezione(s, 1, Wlim(e)));
        QCOMPARE(e.strLinea, TestiIntestazione(s).strLinea);
        QCOMPARE(e.RichTextBox1->lineWrapMode(), QTextEdit::FixedPixelWidth);
        QCOMPARE(e.RichTextBox1->lineWrapColumnOrWidth(), Twip(e.RichTextBox1, 14000));
        const QTextCharFormat intestazione = formatoA(e.RichTextBox1, QStringLiteral("Sez.N."));
        QCOMPARE(intestazione.fontWeight(), int(QFont::Bold));
        QCOMPARE(intestazione.foreground().color(), QColor(Qt::black));
        const QTextCharFormat dato = formatoA(e.RichTextBox1, QStringLiteral("(3ø16)"));
        QCOMPARE(dato.fontWeight(), int(QFont::Normal));
        QCOMPARE(dato.foreground().color(), QColor(0, 0, 255));
        QCOMPARE(
            formatoA(e.RichTextBox1, QStringLiteral("Verifica Fessurazione")).foreground().color(),
            QColor(Qt::black));
        QCOMPARE(formatoA(e.RichTextBox1, QStringLiteral("εsm")).foreground().color(),
                 QColor(0, 0, 255));
        QVERIFY(QFontInfo(dato.font()).fixedPitch());
        QVERIFY(p.servizi.messaggi.empty());
    }

    // On screen no table line wraps and every bar of a row stands under the
    // bar of the header above it, in both layouts.
    void tableColumnsLineUp_data() {
        QTest::addColumn<QString>("Mz");
        QTest::addColumn<int>("margine");
        QTest::newRow("two-line") << "" << 14000;
        QTest::newRow("wide") << "20" << 20000;
    }
    void tableColumnsLineUp() {
        QFETCH(QString, Mz);
        QFETCH(int, margine);
        Programma p;
        frmSezione& e = p.apri(1);
        trave(e, {{16, Mz}, {20, "2f14"}, {23, "Trave 1"}});
        ApriPagina(e.SSTab1, 6);
        QTest::mouseClick(e.Option4, Qt::LeftButton);
        QCOMPARE(e.RichTextBox1->lineWrapColumnOrWidth(), Twip(e.RichTextBox1, margine));
        const QList<RigaMostrata> r = righeMostrate(e.RichTextBox1);
        for (const RigaMostrata& m : r)
            QVERIFY2(m.righe == 1, qPrintable(m.testo));
        // Header over the first row, second header over the second row.
        const int primaRiga = Mz.isEmpty() ? 2 : 3;
        QCOMPARE(r[primaRiga].barre, r[1].barre);
        QCOMPARE(r[primaRiga + 1].barre, r[Mz.isEmpty() ? 3 : 2].barre);
        if (Mz.isEmpty()) // the crack-width row ends under the header's last bar
            QCOMPARE(r[6].barre.back(), r[1].barre.back());
    }

    // "Tutte le Sezioni": the sections of the window's kind, each checked;
    // the window back on the section it showed, with that section's results.
    void allSectionsOfTheKind() {
        Programma p;
        frmSezione& r = p.apri(1);
        trave(r);
        frmSezione& t = p.apri(2); // section 2, a T section
        QVERIFY(&t != &r);
        r.Command3->click(); // section 3
        trave(r, {{13, "0"}, {23, "Terza"}});
        QCOMPARE(r.lblSezTot->text(), QStringLiteral("3"));
        ApriPagina(r.SSTab1, 6);
        QTest::mouseClick(r.Option4, Qt::LeftButton);
        QVERIFY(r.Check1->isVisible() && r.Check2->isVisible());
        QVERIFY(r.Check1->isChecked() && !r.Check2->isChecked());
        p.servizi.cursore.clear();
        QTest::mouseClick(r.Check2, Qt::LeftButton);
        QVERIFY(!r.Check1->isChecked() && r.Check2->isChecked());
        QCOMPARE(p.servizi.cursore, (std::vector<bool>{true, false}));
        Documento atteso;
        QVERIFY(ScriviTabellaSezioni(atteso, *p.mod.GestoreSezioni, p.mod.TipiSezione,
                                     SezioneRettangolare, Wlim(r))
                    .Procedi);
        confronta(r, atteso);
        QVERIFY(testo(r).contains(QStringLiteral("\n      |      1 |")));
        QVERIFY(testo(r).contains(QStringLiteral("\n      |      3 |")));
        QVERIFY(!testo(r).contains(QStringLiteral("|      2 |")));
        // Back on section 3, verified, its own shear verdict on page 3.
        QCOMPARE(r.lblSezCorrente->text(), QStringLiteral("3"));
        QCOMPARE(p.mod.SezRettCorrente, p.mod.GestoreSezioni->SezRet(3));
        QCOMPARE(p.mod.GestoreSezioni->SezioneCorrente(), int16_t{3});
        QCOMPARE(r.Text1[23]->Testo(), QStringLiteral("Terza"));
        QCOMPARE(r.Label19[4]->text(), CalcolaTaglio(*r.Sezione()).Verdetto);
        QCOMPARE(r.SezioneModificata, int16_t{0});
        QVERIFY(!r.Command8->isEnabled());
        QVERIFY(r.RichTextBox1->hasFocus());
        QVERIFY(p.servizi.messaggi.empty());

        QTest::mouseClick(r.Check1, Qt::LeftButton); // back to the current section
        QVERIFY(r.Check1->isChecked() && !r.Check2->isChecked());
        confronta(r, TabellaSezione(*r.Sezione(), 3, Wlim(r)));
        QTest::mouseClick(r.Option3, Qt::LeftButton); // the report hides the scope
        QVERIFY(!r.Check1->isVisible() && !r.Check2->isVisible());
    }

    // The third section does not pass the input check: the first two blocks,
    // then the message; the window shows the third section without results.
    void validationFailureInTheThirdSection() {
        Programma p;
        frmSezione& e = p.apri(1);
        trave(e);
        e.Command3->click();
        trave(e, {{23, "Seconda"}});
        e.Command3->click(); // section 3: never filled, no base
        e.RendiCorrente(1);
        trave(e);
        ApriPagina(e.SSTab1, 6);
        QTest::mouseClick(e.Check2, Qt::LeftButton);
        QVERIFY(testo(e).startsWith(QStringLiteral("      ---")));
        QVERIFY(testo(e).contains(QStringLiteral("\n      |      2 |")));
        QVERIFY(testo(e).endsWith(
            QStringLiteral("\n\nImpossibile Procedere, Errore nel Controllo dati della Sezione "
                           "N. 3\n\nInserire Base Sezione > 0.")));
        QCOMPARE(e.lblSezCorrente->text(), QStringLiteral("3"));
        QCOMPARE(p.mod.SezRettCorrente, p.mod.GestoreSezioni->SezRet(3));
        QCOMPARE(e.SSTab1->currentIndex(), 0); // the faulty box shown
        QVERIFY(e.Label19[4]->text().isEmpty());
        QCOMPARE(e.SezioneModificata, int16_t{0});
        QCOMPARE(p.servizi.cursore.back(), false);
        QVERIFY(p.servizi.messaggi.empty());
    }
};

CALVEX_QTEST_MAIN(TestRelazioniFinestra)
#include "test_relazioni_finestra.moc"
