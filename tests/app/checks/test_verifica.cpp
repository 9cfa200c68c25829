// The verification run as the user meets it: "Registra Dati e Verifica", the
// results on every page, an edit clearing them, moving between sections and
// the views of the code minimums.

#include "MainDiProva.h"
#include "ProgrammaDiProva.h"
#include "checks/EsitoDeviata.h"
#include "checks/EsitoFlessione.h"
#include "checks/GraficoMyMz.h"
#include "editor/frmSezione.h"
#include "shell/AreaDisegno.h"
#include "shell/CasellaTesto.h"
#include "shell/Controlli.h"
#include "shell/Numeri.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include <map>

using namespace calvex;
using namespace calvex::app;

namespace {

using Programma = ProgrammaDiProva;

// Every result control of the window as the clearing leaves it. A section
// just arrived at shows, in place of the cleared registering displays, those
// that follow from its own stored data.
void risultatiPuliti(const frmSezione& e, bool arrivata = false) {
    QVERIFY(Bianca(e.Picture6->Immagine()));
    QVERIFY(Bianca(e.Picture7->Immagine()));
    QVERIFY(Bianca(e.Picture8->Immagine()));
    QCOMPARE(e.ListView1->topLevelItemCount(), 0);
    QCOMPARE(e.ListView2->topLevelItemCount(), 0);
    QCOMPARE(e.ListView3->topLevelItemCount(), 0);
    if (arrivata) {
        const clsSezBase& s = *e.Sezione();
        QCOMPARE(e.Text8[2]->Testo(), TestoGenerale(s.Ved("Z")));
        QVERIFY(e.Label19[1]->text().startsWith(QStringLiteral("Vrd =")));
        QCOMPARE(e.Text4[1]->Testo(), Formato(s.percMinAs(), QStringLiteral("0.000000")));
        QCOMPARE(e.Option2->isChecked(), s.TipoSezione() == "Pilastro");
        QCOMPARE(e.Label14[14]->text(),
                 Formato(0.003 * s.AreaLorda(), QStringLiteral("0.00")) + QStringLiteral(" mmq"));
    } else {
        QVERIFY(e.Text8[2]->Testo().isEmpty());
        QVERIFY(e.Label19[1]->text().isEmpty());
        QVERIFY(e.Label19[2]->text().isEmpty());
        for (int i = 1; i <= 3; ++i)
            QVERIFY(e.Text4[i]->Testo().isEmpty());
    }
    QVERIFY(e.Label19[3]->text().isEmpty());
    QVERIFY(e.Label19[4]->text().isEmpty());
    QVERIFY(e.Text9[4]->Testo().isEmpty());
    QVERIFY(e.Text9[5]->Testo().isEmpty());
    QCOMPARE(e.lblSLE[0]->text(), QStringLiteral("Verifica non eseguita"));
    QCOMPARE(e.Label6->text(), QStringLiteral("ε  = 0"));
    QCOMPARE(e.Label8->text(), QStringLiteral("Δ  = 0"));
    for (const QLabel* l :
         {e.Label21, e.Label22, e.Label24, e.Label25, e.Label27, e.Label28, e.Label29, e.Label31})
        QVERIFY(l->text().isEmpty());
    QVERIFY(e.RichTextBox1->toPlainText().isEmpty());
}

// What the picture of the exact biaxial check shows for a record: the
// drawing routine on an image of the picture's size and scale.
QImage disegnoMyMz(const AreaDisegno& picture, const EsitoDeviata& e) {
    QImage img(picture.Immagine().size(), picture.Immagine().format());
    QPainter p(&img);
    DisegnaDominioMyMz(p, QRectF(img.rect()), QSizeF(picture.LarghezzaMm(), picture.AltezzaMm()),
                       e);
    return img;
}

} // namespace

class TestVerifica : public QObject {
    Q_OBJECT

private slots:
    void runAndEdit_data() {
        QTest::addColumn<int>("tipo");
        QTest::newRow("rettangolare") << 1;
        QTest::newRow("T") << 2;
    }
    void runAndEdit() {
        QFETCH(int, tipo);
        Programma p;
        frmSezione& e = p.apri(tipo);
        Digita(e, SezioneValida(e, {{16, "15"}, {18, "2f14"}, {20, "2f14"}}));
        QCOMPARE(e.SezioneModificata, int16_t{1});
        Premi(e.Command8);

        QVERIFY(p.servizi.messaggi.empty());
        QCOMPARE(e.SSTab1->currentIndex(), 2);
        QCOMPARE(p.servizi.cursore, (std::vector<bool>{true, false}));
        // Bending: both planes drawn and listed.
        QVERIFY(!Bianca(e.Picture6->Immagine()));
        QVERIFY(!Bianca(e.Picture7->Immagine()));
        QVERIFY(e.ListView1->topLevelItemCount() > 100);
        QVERIFY(e.ListView2->topLevelItemCount() > 100);
        // Shear, crack width, code rules.
        QVERIFY(e.Label19[3]->text().startsWith(QStringLiteral("Vrd = min(Vrcd,Vrsd) = ")));
        QCOMPARE(e.Label19[4]->text(), QStringLiteral("VERIFICA"));
        QCOMPARE(e.Label19[4]->palette().color(QPalette::Window), QColor(128, 255, 255));
        QVERIFY(e.lblSLE[0]->text().startsWith(QStringLiteral("Wk =")));
        for (const QLabel* l : {e.Label22, e.Label24, e.Label27, e.Label31})
            QVERIFY(!l->text().isEmpty());
        // The table of the section, the report kind chosen at start.
        QVERIFY(e.RichTextBox1->toPlainText().startsWith(QStringLiteral("      ----")));
        QVERIFY(e.RichTextBox1->toPlainText().contains(QStringLiteral("Sez.N.")));
        QCOMPARE(e.SezioneModificata, int16_t{0});
        QVERIFY(!e.Command8->isEnabled());
        QVERIFY(e.Option1->isEnabled());
        QVERIFY(!e.Option2->isEnabled());

        // One key clears every result at once.
        ApriPagina(e.SSTab1, 0);
        QTest::keyClick(e.Text1[14], Qt::Key_5);
        risultatiPuliti(e);
        QVERIFY(e.Command8->isEnabled());
        QCOMPARE(e.SezioneModificata, int16_t{1});
    }

    // With Med_z the bending page has a third tab, the exact biaxial check:
    // its curve and verdict drawn by the plot routine, its points listed.
    // An edit clears it; without Med_z it goes with the "Z" tab.
    void exactBiaxialTab_data() {
        QTest::addColumn<int>("tipo");
        QTest::newRow("rettangolare") << 1;
        QTest::newRow("T") << 2;
    }
    void exactBiaxialTab() {
        QFETCH(int, tipo);
        Programma p;
        frmSezione& e = p.apri(tipo);
        QVERIFY(!e.SSTab2->isTabVisible(2));
        Digita(e, SezioneValida(e, {{16, "15"}, {18, "2f14"}, {20, "2f14"}}));
        Premi(e.Command8);
        QVERIFY(p.servizi.messaggi.empty());
        QVERIFY(e.SSTab2->isTabVisible(1));
        QVERIFY(e.SSTab2->isTabVisible(2));
        QCOMPARE(e.SSTab2->tabText(2), QStringLiteral("Dominio My,Mz (Ned)"));
        QCOMPARE(e.SSTab2->currentIndex(), 1); // the run still ends on the "Z" plane

        ApriPagina(e.SSTab2, 2);
        const EsitoDeviata atteso = CalcolaDeviata(*e.Sezione());
        QVERIFY2(atteso.Calcolato, qPrintable(atteso.Messaggio));
        QVERIFY(!Bianca(e.Picture8->Immagine()));
        QCOMPARE(e.Picture8->Immagine(), disegnoMyMz(*e.Picture8, atteso));
        QCOMPARE(e.ListView3->headerItem()->text(0), QStringLiteral("Mrd,y"));
        QCOMPARE(e.ListView3->headerItem()->text(1), QStringLiteral("Mrd,z"));
        QCOMPARE(e.ListView3->topLevelItemCount(), 72);
        QCOMPARE(e.ListView3->topLevelItem(18)->text(1),
                 Formato(atteso.Mz[19], QStringLiteral("0")));

        ApriPagina(e.SSTab1, 0);
        QTest::keyClick(e.Text1[14], Qt::Key_5);
        risultatiPuliti(e);

        Digita(e, {{16, ""}});
        Premi(e.Command8);
        QVERIFY(p.servizi.messaggi.empty());
        QVERIFY(!e.SSTab2->isTabVisible(1));
        QVERIFY(!e.SSTab2->isTabVisible(2));
        QVERIFY(Bianca(e.Picture8->Immagine()));
        QCOMPARE(e.ListView3->topLevelItemCount(), 0);
    }

    // Ned beyond what the section takes: the linear verdict says so, the
    // exact check shows the library's message in its tab instead of an error
    // box, and the run completes.
    void exactBiaxialFailureShowsItsMessage() {
        Programma p;
        frmSezione& e = p.apri(1);
        Digita(e, SezioneValida(e, {{13, "5000"}, {16, "15"}, {18, "2f14"}, {20, "2f14"}}));
        Premi(e.Command8);
        QVERIFY(p.servizi.messaggi.empty());
        QVERIFY(!e.Command8->isEnabled());
        QCOMPARE(e.SezioneModificata, int16_t{0});
        QVERIFY(!Bianca(e.Picture6->Immagine()));
        QCOMPARE(GiudicaFlessione(*e.Sezione()).Verdetto,
                 QStringLiteral("Ned fuori dal dominio di rottura - NON VERIFICA"));

        ApriPagina(e.SSTab2, 2);
        const EsitoDeviata atteso = CalcolaDeviata(*e.Sezione());
        QVERIFY(!atteso.Calcolato);
        QVERIFY2(atteso.Messaggio.startsWith(
                     QStringLiteral("Errore nel calcolo del Momento Resistente a flessione "
                                    "deviata\nNed = 5000,00 kN è fuori dal campo resistente")),
                 qPrintable(atteso.Messaggio));
        QCOMPARE(e.Picture8->Immagine(), disegnoMyMz(*e.Picture8, atteso));
        QCOMPARE(e.ListView3->topLevelItemCount(), 0);
    }

    // The report kind and scope chosen on the results page decide what the
    // run writes: the extended report, or the table of all sections of the
    // kind, after which the window is back on its section.
    void runWritesTheChosenReport() {
        Programma p;
        frmSezione& e = p.apri(1);
        Digita(e, SezioneValida(e));
        Premi(e.Command8);
        Premi(e.Command3);
        Digita(e, SezioneValida(e, {{14, "120"}}));
        ApriPagina(e.SSTab1, 6);
        QTest::mouseClick(e.Option3, Qt::LeftButton, {}, QPoint(6, e.Option3->height() / 2));
        QCOMPARE(p.servizi.messaggi.back().testo, QStringLiteral("Sezione non Verificata"));
        Premi(e.Command8);
        QVERIFY(e.RichTextBox1->toPlainText().startsWith(QStringLiteral(" DATI SEZIONE\n")));

        ApriPagina(e.SSTab1, 6);
        QTest::mouseClick(e.Option4, Qt::LeftButton, {}, QPoint(6, e.Option4->height() / 2));
        QVERIFY(e.Check2->isVisible());
        QTest::mouseClick(e.Check2, Qt::LeftButton);
        QVERIFY(e.Check2->isChecked());
        ApriPagina(e.SSTab1, 0);
        QTest::keyClick(e.Text1[14], Qt::Key_5);
        Premi(e.Command8);
        const QString tabella = e.RichTextBox1->toPlainText();
        QCOMPARE(tabella.count(QStringLiteral("| Sez.N. |")), 2);
        QCOMPARE(e.lblSezCorrente->text(), QStringLiteral("2"));
        QCOMPARE(e.Sezione()->Med_y(), 5120.0F); // the key went before "120,00"
        QCOMPARE(e.Text1[14]->Testo(), QStringLiteral("5120,00"));
        QVERIFY(!e.Command8->isEnabled());
        QCOMPARE(e.SezioneModificata, int16_t{0});
    }

    // The views of the code minimums follow the kind exactly as typed.
    void minimumViewsFollowTheKind_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("travi");
        QTest::newRow("Trave") << "Trave" << true;
        QTest::newRow("Pilastro") << "Pilastro" << false;
        QTest::newRow("blanks around Trave") << " Trave " << false;
    }
    void minimumViewsFollowTheKind() {
        QFETCH(QString, tipo);
        QFETCH(bool, travi);
        Programma p;
        frmSezione& e = p.apri(1);
        Digita(e, SezioneValida(e, {{22, tipo}}));
        Premi(e.Command8);
        QVERIFY(p.servizi.messaggi.empty());
        QCOMPARE(e.Option1->isEnabled(), travi);
        QCOMPARE(e.Option2->isEnabled(), !travi);
    }

    // The column view by a click: the kind of the section changes, the box
    // does not, the spacing bounds are the code's for columns.
    void columnViewByAClick() {
        Programma p;
        frmSezione& e = p.apri(1);
        Digita(e, SezioneValida(e, {{22, "Pilastro"}}));
        Premi(e.Command8);
        ApriPagina(e.SSTab1, 5);
        QVERIFY(e.Option2->isChecked());
        e.Label14[17]->clear();
        QTest::mouseClick(e.Option2, Qt::LeftButton, {}, QPoint(6, e.Option2->height() / 2));
        const clsSezBase& s = *e.Sezione();
        QCOMPARE(s.TipoSezione(), std::string("Pilastro"));
        QCOMPARE(e.Label14[17]->text(),
                 QStringLiteral("Passo staffe < 12 Fmin = ") +
                     Formato(s.passoStaffeMaxNorm(), QStringLiteral("0.00")) +
                     QStringLiteral(" mm"));
        QCOMPARE(e.Text1[22]->Testo(), QStringLiteral("Pilastro"));
    }

    // A failed "Y" domain: its box, no report, the window still edited.
    void failedDomainLeavesTheRunOpen() {
        Programma p;
        frmSezione& e = p.apri(1);
        Digita(e, SezioneValida(e, {{2, "1e30"}}));
        Premi(e.Command8);
        QCOMPARE(p.servizi.messaggi.size(), std::size_t{1});
        QCOMPARE(p.servizi.messaggi[0].titolo, QStringLiteral("Calcolo Dominio di Rottura"));
        QVERIFY(e.RichTextBox1->toPlainText().isEmpty());
        QVERIFY(e.Command8->isEnabled());
        QCOMPARE(e.SezioneModificata, int16_t{1});
        QCOMPARE(p.servizi.cursore, (std::vector<bool>{true, false}));
    }

    // Rectangular sections 1 and 3 and a T section 2.
    void browsingSkipsTheOtherKind() {
        Programma p;
        frmSezione& r = p.apri(1);
        Digita(r, SezioneValida(r));
        Premi(r.Command8);
        frmSezione& t = p.apri(2);
        p.finestra->areaDocumenti()->setActiveSubWindow(
            qobject_cast<QMdiSubWindow*>(r.parentWidget()));
        Premi(r.Command3);
        risultatiPuliti(r, true); // section 1's results do not stay beside section 3
        QCOMPARE(r.lblSezCorrente->text(), QStringLiteral("3"));
        QCOMPARE(r.lblSezTot->text(), QStringLiteral("3"));
        QVERIFY(r.Command4->isEnabled());
        QVERIFY(!r.Command5->isEnabled());
        t.Attivata();
        t.MostraSezione(2);
        QVERIFY(!t.Command4->isEnabled());
        QVERIFY(!t.Command5->isEnabled());

        Premi(r.Command4);
        QCOMPARE(r.lblSezCorrente->text(), QStringLiteral("1"));
        QCOMPARE(p.mod.GestoreSezioni->SezioneCorrente(), int16_t{1});
        QCOMPARE(p.mod.SezRettCorrente.get(), p.mod.GestoreSezioni->SezRet(1).get());
        QCOMPARE(r.Text1[1]->Testo(), QStringLiteral("300"));
        // Section 1 is verified on arrival.
        QVERIFY(r.ListView1->topLevelItemCount() > 0);
        QVERIFY(!r.Command8->isEnabled());
        QVERIFY(r.Command5->isEnabled());
        Premi(r.Command5);
        QCOMPARE(r.lblSezCorrente->text(), QStringLiteral("3"));
        // Section 3 is the example section: its check fails, and section 1's
        // results are no longer shown.
        risultatiPuliti(r, true);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(r.Text1[1]));
        // No section of the kind further on: a beep.
        const int beep = p.servizi.beep;
        r.Sfoglia(true);
        QCOMPARE(p.servizi.beep, beep + 1);
        QCOMPARE(r.lblSezCorrente->text(), QStringLiteral("3"));
    }

    // Leaving an edited section: Cancel stays, Yes with a fault stays, No
    // moves without registering, Yes registers and verifies first.
    void leavingAnEditedSection() {
        Programma p;
        frmSezione& e = p.apri(1);
        Digita(e, SezioneValida(e));
        Premi(e.Command8);
        Premi(e.Command3);
        Digita(e, SezioneValida(e, {{14, "95"}}));
        clsSezBase& seconda = *e.Sezione();

        p.servizi.risposte = {RispostaMessaggio::Annulla};
        Premi(e.Command4);
        QCOMPARE(p.servizi.messaggi.back().testo,
                 QStringLiteral("Attenzione!\n\nLe modifiche apportate alla Sezione non sono "
                                "state registrate\n\nRegistrare Modifiche prima di spostarsi alla "
                                "Sezione Precedente?"));
        QCOMPARE(p.servizi.messaggi.back().pulsanti, PulsantiMessaggio::SiNoAnnulla);
        QCOMPARE(e.lblSezCorrente->text(), QStringLiteral("2"));
        QCOMPARE(e.SezioneModificata, int16_t{1});
        QCOMPARE(e.Text1[14]->Testo(), QStringLiteral("95"));

        Digita(e, {{1, "abc"}});
        p.servizi.risposte = {RispostaMessaggio::Si};
        Premi(e.Command4);
        QCOMPARE(p.servizi.messaggi.back().testo,
                 QStringLiteral("Inserire Base Sezione con Formato numerico corretto."));
        QCOMPARE(e.lblSezCorrente->text(), QStringLiteral("2"));
        QCOMPARE(seconda.Base(), 0.0F);

        p.servizi.risposte = {RispostaMessaggio::No};
        Premi(e.Command4);
        QCOMPARE(e.lblSezCorrente->text(), QStringLiteral("1"));
        QCOMPARE(seconda.Base(), 0.0F);
        QCOMPARE(seconda.Med_y(), 0.0F);

        Premi(e.Command5);
        Digita(e, SezioneValida(e, {{14, "95"}}));
        p.servizi.risposte = {RispostaMessaggio::Si};
        Premi(e.Command4);
        QCOMPARE(e.lblSezCorrente->text(), QStringLiteral("1"));
        QCOMPARE(seconda.Base(), 300.0F);
        QCOMPARE(seconda.Med_y(), 95.0F);
        QVERIFY(seconda.MrdY() > 0.0F); // verified before leaving
    }

    // While a run lets events run, the user's clicks start nothing else.
    void noRunInsideARun() {
        Programma p;
        frmSezione& e = p.apri(1);
        Digita(e, SezioneValida(e));
        Premi(e.Command8);
        Premi(e.Command3);
        Digita(e, SezioneValida(e));
        int dentro = 0;
        p.servizi.allElaborazione = [&] {
            ++dentro;
            QVERIFY(e.VerificaInCorso());
            QTest::mouseClick(e.Command8, Qt::LeftButton);
            QTest::mouseClick(e.Command4, Qt::LeftButton);
            QTest::mouseClick(e.Command3, Qt::LeftButton);
            QVERIFY(!e.parentWidget()->close());
        };
        p.servizi.cursore.clear();
        Premi(e.Command8);
        p.servizi.allElaborazione = nullptr;
        QVERIFY(dentro > 0);
        QCOMPARE(p.servizi.cursore, (std::vector<bool>{true, false}));
        QCOMPARE(e.lblSezCorrente->text(), QStringLiteral("2"));
        QCOMPARE(e.lblSezTot->text(), QStringLiteral("2"));
        QVERIFY(p.servizi.messaggi.empty());
        QVERIFY(!e.VerificaInCorso());
        QVERIFY(e.isVisible());
    }
};

CALVEX_QTEST_MAIN(TestVerifica)
#include "test_verifica.moc"
