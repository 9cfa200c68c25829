/*
 * Tests the section editor window through a test program, driving it with keys, mouse clicks and
 * direct calls the way a user would. Each slot builds its own `Programma`, so no state carries
 * over between tests. `apri(tipo)` opens an editor for one kind of window: kind 1 has no boxes 24
 * and 25, and kind 2 has them as the T's extra dimensions. The program's `servizi` records the
 * messages shown, beeps and opened links, and it answers message boxes from the queued `risposte`.
 * Checks read the window's boxes, labels and tabs and the sections held in `p.mod`.
 */
#include "MainDiProva.h"
#include "ProgrammaDiProva.h"
#include "editor/DisegniStatici.h"
#include "editor/frmSezione.h"
#include "shell/AreaDisegno.h"
#include "shell/CasellaTesto.h"
#include "shell/Controlli.h"
#include "shell/ModCalvex.h"
#include "shell/Numeri.h"
#include "shell/frmMain.h"

#include <QClipboard>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QtTest>

#include <functional>

using namespace calvex;
using namespace calvex::app;

namespace {

using Programma = ProgrammaDiProva;

// The example section made valid: dimensions given (T also web and flange).
void dimensioni(frmSezione& e) {
    // The T gets an 800 top width, a 300 bottom width (box 24) and a 150 flange (box 25), all 500
    // high, so its area is 800·150 + 300·350 = 225000. The rectangle is 300 × 500.
    e.Text1[1]->setTesto(e.FinestraT() ? QStringLiteral("800") : QStringLiteral("300"));
    e.Text1[2]->setTesto(QStringLiteral("500"));
    // The guard is needed because only a T window has boxes 24 and 25. On a rectangular window
    // `Text1[24]` throws, as aMissingControlIndexFailsAndInsertsNothing checks.
    if (e.FinestraT()) {
        e.Text1[24]->setTesto(QStringLiteral("300"));
        e.Text1[25]->setTesto(QStringLiteral("150"));
    }
}

QWidget* focalizzato() {
    // The focus checks compare against the application-wide focus widget, so they also catch focus
    // moving to another window.
    return QApplication::focusWidget();
}

// Types a text into a box as the user does: a click, Ctrl+A, the keys.
void digita(CasellaTesto* box, const QString& testo) {
    // The click gives the box focus. Ctrl+A then selects everything, so the typed keys replace the
    // old text instead of being added to it.
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, testo);
}

// Whether a box shows its whole text: QLineEdit scrolls a text that does not
// fit between its frame and its 2-pixel margins with a cursor after it.
bool testoIntero(const QLineEdit* box) {
    QStyle* stile = box->style();
    // Space is the contents width less both frames, the text margins and 2 px on each side. For
    // example, 120 px with a 1 px frame and no margins leaves 120 − 2 − 4 = 114 px.
    const int cornice = stile->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    const QMargins margini = box->textMargins();
    const int spazio =
        box->contentsRect().width() - 2 * cornice - margini.left() - margini.right() - 2 * 2;
    // The text needs its advance rounded up, plus 1 px and the cursor width. A text that needs
    // exactly the space still counts as whole.
    const int occupato = qCeil(QFontMetricsF(box->font()).horizontalAdvance(box->text())) + 1 +
                         stile->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, box);
    return occupato <= spazio;
}

// The darkest pixel of a widget as drawn: its text's colour where it has text.
int piuScuro(QWidget* w) {
    // `grab` renders the widget as shown on screen, so the disabled palette and the text colour
    // both end up in the pixels.
    const QImage immagine = w->grab().toImage();
    // Lightness runs from 0 to 255. A blank white grab therefore returns 255, which fails the `<
    // 100` checks.
    int minimo = 255;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            minimo = qMin(minimo, immagine.pixelColor(x, y).lightness());
    return minimo;
}

} // namespace

// Each private slot is one Qt test case, and the `_data` slots feed their namesakes one row at a
// time.
class TestFrmSezione : public QObject {
    Q_OBJECT

private slots:
    // "Esci" on edits not registered asks first: Cancel keeps the window, Yes
    // with a fault keeps it too, No closes it and drops the edits.
    void closingWithEditsAsks() {
        Programma p;
        frmSezione& e = p.apri(1);
        // A typed description makes the window count as edited, which is what makes Esci ask
        // before closing.
        Digita(e, {{23, "Nuova"}});
        // The queued answer is consumed by the next question the window asks. Cancel must leave
        // the editor registered in the main window.
        p.servizi.risposte = {RispostaMessaggio::Annulla};
        Premi(e.Command9);
        QCOMPARE(p.servizi.messaggi.back().testo,
                 QStringLiteral("Attenzione!\n\nLe modifiche apportate alla Sezione non sono "
                                "state registrate\n\nRegistrare Modifiche prima di chiudere la "
                                "Sezione?"));
        QVERIFY(p.finestra->Editore(1) == &e);
        // Yes tries to register first. The example section's base is 0, so the check fails and the
        // window stays open.
        p.servizi.risposte = {RispostaMessaggio::Si}; // the base is 0: not registered
        Premi(e.Command9);
        QCOMPARE(p.servizi.messaggi.back().testo, QStringLiteral("Inserire Base Sezione > 0."));
        QVERIFY(p.finestra->Editore(1) == &e);
        p.servizi.risposte = {RispostaMessaggio::No};
        Premi(e.Command9);
        // The window closes through the event loop rather than at once, so the check polls until
        // the editor is gone.
        QTRY_VERIFY(p.finestra->Editore(1) == nullptr);
        // No drops the edit, so the model still holds the example's description.
        QCOMPARE(p.mod.GestoreSezioni->SezRet(1)->DescrSezione(), std::string("Esempio 1"));
    }

    void aMissingControlIndexFailsAndInsertsNothing() {
        Programma p;
        frmSezione& e = p.apri(1);
        const std::size_t prima = e.Text1.size();
        // On a rectangular window `Text1` has no entry 24. Indexing it must throw, and it must not
        // create a box.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, e.Text1[24]); // a T box only
        QCOMPARE(e.Text1.size(), prima);
        QVERIFY(!e.Text1.contains(24));
        QVERIFY(e.findChild<QWidget*>(QStringLiteral("Text1_24")) == nullptr);
        // `MostraSezione` refills every box. The lookups after it show that each box's object name
        // is its array name plus its index, and that no `Text1_24` was made.
        e.MostraSezione(1); // showing walks only the real boxes
        QCOMPARE(e.findChild<CasellaTesto*>(QStringLiteral("Text1_8")), e.Text1[8]);
        QCOMPARE(e.findChild<QLabel*>(QStringLiteral("Label14_17")), e.Label14[17]);
        QCOMPARE(e.findChild<QPushButton*>(QStringLiteral("Command8")), e.Command8);
    }

    void typingIntoBoxes() {
        Programma p;
        frmSezione& e = p.apri(1);
        // The filter lowercases F and drops the dot, so the text is stored as "3 f14". Three 14 mm
        // bars give an area of 3·π·7² = 461.8, which shows as 462 in box 11.
        QTest::keyClicks(e.Text1[10], QStringLiteral("3 F1.4"));
        QCOMPARE(e.Text1[10]->Testo(), QStringLiteral("3 f14"));
        QCOMPARE(e.Text1[10]->text(), QStringLiteral("3 φ14")); // f drawn as the diameter sign
        QCOMPARE(e.Text1[11]->Testo(), QStringLiteral("462"));
        // A typed dot becomes the decimal comma.
        QTest::keyClicks(e.Text1[1], QStringLiteral("12.5"));
        QCOMPARE(e.Text1[1]->Testo(), QStringLiteral("12,5"));
        // The stray comma is dropped. The area is 2·201.06 + 113.10 = 515.2, which shows as 515 in
        // box 9.
        QTest::keyClicks(e.Text1[8], QStringLiteral("2f16,+1f12"));
        QCOMPARE(e.Text1[8]->Testo(), QStringLiteral("2f16+1f12"));
        QCOMPARE(e.Text1[9]->Testo(), QStringLiteral("515"));
    }

    void enterMovesTheFocus() {
        Programma p;
        // Both kinds of window are tested within one program. In the T window, Enter after the
        // height goes to boxes 24 and 25 before the top-bars box 8.
        for (const int tipo : {1, 2}) {
            frmSezione& e = p.apri(tipo);
            const std::vector<std::pair<int, int>> passi =
                tipo == 1 ? std::vector<std::pair<int, int>>{{1, 2},   {2, 8},   {8, 9},
                                                             {12, 13}, {21, 22}, {22, 23}}
                          : std::vector<std::pair<int, int>>{{1, 2},  {2, 24}, {24, 25},
                                                             {25, 8}, {8, 9},  {22, 23}};
            for (const auto& [da, a] : passi) {
                // The box is focused and selected first, so Enter is handled as if the user were
                // in that box.
                ModCalvex::SelezionaTesto(e.Text1[da]);
                QTest::keyClick(e.Text1[da], Qt::Key_Return);
                QCOMPARE(focalizzato(), static_cast<QWidget*>(e.Text1[a]));
            }
            // Box 23, the description, is the last stop on page 0. Enter there opens page 1 and
            // focuses the concrete class list.
            ModCalvex::SelezionaTesto(e.Text1[23]);
            QTest::keyClick(e.Text1[23], Qt::Key_Return);
            QCOMPARE(e.SSTab1->currentIndex(), 1);
            QCOMPARE(focalizzato(), static_cast<QWidget*>(e.Combo1));
            QTest::keyClick(e.Combo1, Qt::Key_Return);
            QCOMPARE(focalizzato(), static_cast<QWidget*>(e.Text2[1]));
            ModCalvex::SelezionaTesto(e.Text2[4]);
            QTest::keyClick(e.Text2[4], Qt::Key_Return);
            // Focus stays on `Text2[4]` because the next box in order is disabled.
            QCOMPARE(focalizzato(), static_cast<QWidget*>(e.Text2[4])); // Text2(5) is disabled
            e.SSTab1->setCurrentIndex(0);
        }
    }

    void showingMarksNothingAndOneEditDoes() {
        Programma p;
        frmSezione& e = p.apri(1);
        // Showing a section fills the boxes but marks nothing, and the register button `Command8`
        // starts disabled.
        QCOMPARE(e.SezioneModificata, int16_t{0});
        QVERIFY(!e.Command8->isEnabled());
        QCOMPARE(e.Text1[1]->Testo(), QString()); // a zero shows as an empty box
        QCOMPARE(e.Text1[12]->Testo(), QStringLiteral("30"));
        QCOMPARE(e.Text1[22]->Testo(), QStringLiteral("Trave"));
        QCOMPARE(e.Text1[23]->Testo(), QStringLiteral("Esempio 1"));
        QCOMPARE(e.Combo1->currentText(), QStringLiteral("C25/30"));
        QCOMPARE(e.Text2[2]->Testo(), QStringLiteral("24,90"));
        QCOMPARE(e.Text3[4]->Testo(), QStringLiteral("0,0019"));
        QCOMPARE(e.Text9[1]->Testo(), QStringLiteral("8"));
        QCOMPARE(e.Text9[3]->Testo(), QStringLiteral("250"));
        QCOMPARE(e.txtSLE[3]->Testo(), QStringLiteral("0,5"));
        QCOMPARE(e.lblSezCorrente->text(), QStringLiteral("1"));
        // Results are planted in the labels so the test can see that an edit clears them.
        e.lblSLE[0]->setText(QStringLiteral("Wk = 0,2"));
        e.Label19[3]->setText(QStringLiteral("risultato"));
        // A single typed digit is enough to mark the window and enable registering.
        QTest::keyClicks(e.Text9[1], QStringLiteral("1"));
        QCOMPARE(e.SezioneModificata, int16_t{1});
        QVERIFY(e.Command8->isEnabled());
        QCOMPARE(e.lblSLE[0]->text(), QStringLiteral("Verifica non eseguita"));
        QCOMPARE(e.Label19[3]->text(), QString());
        // Every kind of input marks the window.
        const std::vector<std::function<void()>> modifiche = {
            [&] { QTest::keyClicks(e.Text1[23], QStringLiteral("x")); },
            [&] { QTest::keyClicks(e.txtSLE[6], QStringLiteral("1")); },
            [&] {
                // Each combo is picked with its own page open, as the user would do it.
                ApriPagina(e.SSTab1, 4);
                Scegli(e.Combo3, 2);
            },
            [&] {
                ApriPagina(e.SSTab1, 1);
                Scegli(e.Combo2, 0);
            },
            [&] {
                ApriPagina(e.SSTab1, 1);
                Scegli(e.Combo1, 7);
            },
            [&] {
                ApriPagina(e.SSTab1, 1);
                Scegli(e.Combo2, 1); // the class already shown, picked again
            },
            [&] { QTest::keyClicks(e.Text3[1], QStringLiteral("0")); },
        };
        // Before each input the window is reset: it shows section 1 again, unmarked, with the
        // register button off. Each lambda is therefore judged on its own.
        for (const auto& m : modifiche) {
            e.MostraSezione(1);
            e.SezioneModificata = 0;
            e.Command8->setEnabled(false);
            m();
            QCOMPARE(e.SezioneModificata, int16_t{1});
            QVERIFY(e.Command8->isEnabled());
        }
    }

    void grossSectionValues() {
        Programma p;
        frmSezione& r = p.apri(1);
        // With base 0 the gross-section values stay blank.
        QCOMPARE(r.Text1[3]->Testo(), QString()); // no base: nothing computed
        r.Text1[1]->setTesto(QStringLiteral("300"));
        r.Text1[2]->setTesto(QStringLiteral("500"));
        // For 300 × 500 the area is 150000 and `Text1[4]` is Iy = 300·500³/12 = 3125000000. Boxes
        // 5 to 7 match 300·500²/6 = 12500000, 500·300³/12 = 1125000000 and 500·300²/6 = 7500000.
        QCOMPARE(r.Text1[3]->Testo(), QStringLiteral("150000,00"));
        QCOMPARE(r.Text1[4]->Testo(), QStringLiteral("3125000000,00"));
        QCOMPARE(r.Text1[5]->Testo(), QStringLiteral("12500000,00"));
        QCOMPARE(r.Text1[6]->Testo(), QStringLiteral("1125000000,00"));
        QCOMPARE(r.Text1[7]->Testo(), QStringLiteral("7500000,00"));
        frmSezione& t = p.apri(2);
        dimensioni(t);
        // For the T only the area is computed, 225000. Boxes 4 to 7 stay blank.
        QCOMPARE(t.Text1[3]->Testo(), QStringLiteral("225000,00"));
        for (int i = 4; i <= 7; ++i)
            QCOMPARE(t.Text1[i]->Testo(), QString());
        QVERIFY(t.Text1.contains(24) && !r.Text1.contains(24));
        QCOMPARE(t.txtSLE[3]->Testo(), QStringLiteral("0,5")); // the section's k2 replaces 1,0
    }

    // The gross-section values show every digit, from their first, with
    // the whole value in the tooltip, up to the largest section, 5000 x 5000.
    void grossSectionValuesShowEveryDigit_data() {
        // Each row gives a window kind, the dimensions in box order and the Iy expected. An empty
        // Iy skips that comparison and keeps only the fit checks.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QStringList>("dimensioni"); // B, H (T: b, t too)
        QTest::addColumn<QString>("Iy");
        QTest::newRow("300x500") << 1 << QStringList{"300", "500"} << "3125000000,00";
        // 350·700³/12 = 10004166666.67, an 11-digit integer part that must still fit.
        QTest::newRow("350x700") << 1 << QStringList{"350", "700"} << "10004166666,67";
        QTest::newRow("400x800") << 1 << QStringList{"400", "800"} << "17066666666,67";
        QTest::newRow("5000x5000") << 1 << QStringList{"5000", "5000"} << "";
        QTest::newRow("T 5000x5000") << 2 << QStringList{"5000", "5000", "5000", "2500"} << "";
    }
    void grossSectionValuesShowEveryDigit() {
        QFETCH(int, tipo);
        QFETCH(QStringList, dimensioni);
        QFETCH(QString, Iy);
        Programma p;
        frmSezione& e = p.apri(tipo);
        // Dimension k goes to box `caselle[k]`: B, H, then the T's bottom width and flange.
        const int caselle[] = {1, 2, 24, 25};
        for (int k = 0; k < dimensioni.size(); ++k)
            digita(e.Text1[caselle[k]], dimensioni[k]);
        if (!Iy.isEmpty())
            QCOMPARE(e.Text1[4]->Testo(), Iy);
        QVERIFY(!e.Text1[3]->Testo().isEmpty());
        for (int i = 3; i <= 7; ++i) {
            CasellaTesto* box = e.Text1[i];
            QVERIFY2(testoIntero(box), qPrintable(QStringLiteral("Text1(%1) %2 in %3 px")
                                                      .arg(i)
                                                      .arg(box->text())
                                                      .arg(box->width())));
            // Cursor position 0 means the view starts at the first digit, so a long value is cut
            // at its end and never at its start.
            QCOMPARE(box->cursorPosition(), 0);
            QCOMPARE(box->toolTip(), box->text());
        }
    }

    // Every box the program fills and the user only reads shows its whole
    // value on every page, for the largest section and large actions.
    void noComputedBoxHidesADigit() {
        Programma p;
        frmSezione& e = p.apri(1);
        // The largest section is combined with large actions so that every computed box on every
        // page holds a long value.
        digita(e.Text1[1], QStringLiteral("5000"));
        digita(e.Text1[2], QStringLiteral("5000"));
        digita(e.Text1[10], QStringLiteral("100f30+100f30"));
        digita(e.Text1[13], QStringLiteral("-123456,78"));
        digita(e.Text1[14], QStringLiteral("987654,32"));
        digita(e.Text1[15], QStringLiteral("-1234567"));
        digita(e.Text1[16], QStringLiteral("5"));
        digita(e.Text1[21], QStringLiteral("1"));
        bool procedi = false;
        // `RegistraSezione` must pass for the result pages to be filled. `Text8[2]` then echoes
        // the typed Tz.
        e.RegistraSezione(procedi);
        QVERIFY(procedi);
        QCOMPARE(e.Text8[2]->Testo(), QStringLiteral("-1234567"));
        int controllate = 0;
        for (int pagina = 0; pagina < e.SSTab1->count(); ++pagina) {
            ApriPagina(e.SSTab1, pagina);
            for (CasellaTesto* box : e.SSTab1->widget(pagina)->findChildren<CasellaTesto*>()) {
                // Only boxes the user reads are checked: visible, non-empty, and disabled or
                // locked. Editable boxes hold whatever was typed.
                if (!box->isVisible() || box->text().isEmpty() ||
                    (box->isEnabled() && !box->Locked()))
                    continue;
                ++controllate;
                QVERIFY2(testoIntero(box),
                         qPrintable(box->objectName() + QLatin1Char(' ') + box->text()));
            }
        }
        // The minimum count keeps the loops from passing without checking anything.
        QVERIFY(controllate >= 20);
    }

    // Picking the concrete class already shown writes its Rck again: the
    // page never shows a class with another class's strength.
    void pickingTheShownClassAgainWritesItsRck() {
        Programma p;
        frmSezione& e = p.apri(1);
        dimensioni(e);
        ApriPagina(e.SSTab1, 1);
        // A typed Rck of 45 keeps the class C25/30 but recomputes fck as 0.83·45 = 37.35.
        digita(e.Text2[1], QStringLiteral("45"));
        QCOMPARE(e.Combo1->currentText(), QStringLiteral("C25/30"));
        QCOMPARE(e.Text2[2]->Testo(), QStringLiteral("37,35"));
        // Picking the shown class again rewrites its Rck of 30 and fck of 24.90, and it moves
        // focus to the Rck box.
        Scegli(e.Combo1, 4); // C25/30 again
        QCOMPARE(e.Text2[1]->Testo(), QStringLiteral("30"));
        QCOMPARE(e.Text2[2]->Testo(), QStringLiteral("24,90"));
        QCOMPARE(e.Label30[7]->text(), QStringLiteral("ordinario"));
        QCOMPARE(focalizzato(), static_cast<QWidget*>(e.Text2[1]));
        bool procedi = false;
        e.RegistraSezione(procedi);
        QVERIFY(procedi);
        // The class and its Rck reach the model together when registered.
        QCOMPARE(p.mod.SezRettCorrente->ClasseCls(), std::string("C25/30"));
        QCOMPARE(p.mod.SezRettCorrente->Rck(), 30.0F);
        // The program's own selections are silent.
        e.SezioneModificata = 0;
        p.mod.SezRettCorrente->setClasseCls("C40/50");
        p.mod.SezRettCorrente->setClasseAcciaio("B450A");
        p.mod.SezRettCorrente->setCondizioniAmbientali(2);
        e.MostraSezione(1);
        QCOMPARE(e.Combo1->currentText(), QStringLiteral("C40/50"));
        QCOMPARE(e.Text2[1]->Testo(), QStringLiteral("30")); // the section's own Rck
        QCOMPARE(e.SezioneModificata, int16_t{0});
    }

    // The derived material values, fcd and fyd first, are dark text on
    // grey; so are the gross-section values.
    void computedValuesAreReadable() {
        Programma p;
        frmSezione& e = p.apri(1);
        dimensioni(e);
        ApriPagina(e.SSTab1, 0);
        // A darkest pixel below 100 means dark text is drawn in the gross-section boxes.
        for (int i = 3; i <= 7; ++i)
            QVERIFY2(piuScuro(e.Text1[i]) < 100, qPrintable(QString::number(i)));
        ApriPagina(e.SSTab1, 1);
        const std::vector<CasellaTesto*> derivati = {e.Text2[5],  e.Text2[6], e.Text2[7],
                                                     e.Text2[8],  e.Text2[9], e.Text2[12],
                                                     e.Text2[13], e.Text3[4], e.Text3[6]};
        for (CasellaTesto* box : derivati) {
            // The derived boxes are disabled, yet their text must stay dark and their disabled
            // base colour must not be plain white.
            QVERIFY(!box->isEnabled());
            QVERIFY2(piuScuro(box) < 100, qPrintable(box->objectName()));
            QVERIFY(box->palette().color(QPalette::Disabled, QPalette::Base) != Qt::white);
        }
    }

    // The Tab key stops on what the user can type, never on a box the
    // program fills.
    void tabSkipsTheComputedBoxes() {
        Programma p;
        frmSezione& e = p.apri(1);
        dimensioni(e);
        for (const int pagina : {0, 2, 3}) {
            ApriPagina(e.SSTab1, pagina);
            // The Tab chain starts from the tab bar. Forty presses are enough to cycle through
            // each of these pages, and any text box reached must be unlocked.
            e.SSTab1->tabBar()->setFocus(Qt::TabFocusReason);
            for (int k = 0; k < 40; ++k) {
                QTest::keyClick(focalizzato(), Qt::Key_Tab);
                const auto* box = qobject_cast<CasellaTesto*>(focalizzato());
                if (box != nullptr)
                    QVERIFY2(!box->Locked(), qPrintable(box->objectName()));
            }
        }
        ApriPagina(e.SSTab1, 0);
        ModCalvex::SelezionaTesto(e.Text1[2]);
        // In the rectangular window, Tab from the height skips the locked gross boxes 3 to 7 and
        // lands on box 8.
        QTest::keyClick(e.Text1[2], Qt::Key_Tab);
        QCOMPARE(focalizzato(), static_cast<QWidget*>(e.Text1[8]));
    }

    // The sketches draw every label inside the picture, however small: the
    // crack-width page shows the section at its smallest.
    void sketchLabelsAreNotClipped() {
        for (const bool t : {false, true})
            for (const QSize dimensione : {QSize(100, 87), QSize(173, 153)}) {
                // Both shapes are drawn at two small sizes. Every pixel on the outer rows and
                // columns must be near-white, meaning lightness above 240, so no label touches the
                // edge.
                const QImage disegno =
                    DisegnoSezione(t, dimensione.width(), dimensione.height()).toImage();
                const auto bianca = [&](int x, int y) {
                    return disegno.pixelColor(x, y).lightness() > 240;
                };
                for (int x = 0; x < disegno.width(); ++x)
                    QVERIFY2(bianca(x, 0) && bianca(x, disegno.height() - 1),
                             qPrintable(QStringLiteral("T %1, %2 px wide: x = %3")
                                            .arg(t)
                                            .arg(dimensione.width())
                                            .arg(x)));
                for (int y = 0; y < disegno.height(); ++y)
                    QVERIFY(bianca(0, y) && bianca(disegno.width() - 1, y));
            }
    }

    void materialChains_data() {
        // `classe` is the `Combo1` index. `attesi` is compared in order against the `Text2` boxes
        // listed in `caselle`, and empty entries are skipped.
        QTest::addColumn<int>("classe");
        QTest::addColumn<QStringList>(
            "attesi"); // Rck, fck, fcm, fctm, fctk05, fctk95, Ec, fcd, fctd
        QTest::addColumn<QString>("categoria");
        QTest::addColumn<QString>("formula");
        const QString potenza = QStringLiteral("N/mm²   = 0.3·fck^2/3");
        const QString logaritmo = QStringLiteral("N/mm²   = 2,12·ln(1+ fcm/10)");
        // The C25/30 values are consistent with fck = 0.83·30 = 24.90, fcm = 24.90 + 8 = 32.90,
        // fctk05 = 0.7·2.56 ≈ 1.79, fctk95 = 1.3·2.56 ≈ 3.33, fcd = 0.85·24.90/1.5 = 14.11 and
        // fctd = 1.79/1.5 = 1.19.
        QTest::newRow("C25/30") << 4 << QStringList{"30",   "24,90",    "32,90", "2,56", "1,79",
                                                    "3,33", "31447,16", "14,11", "1,19"}
                                << "ordinario" << potenza;
        QTest::newRow("C50/60") << 10 << QStringList{"60", "49,80", "57,80", "4,06"}
                                << "alte prestazioni" << potenza;
        // C55/67 uses the logarithmic formula: 2.12·ln(1 + 63.61/10) = 2.12·1.996 ≈ 4.23.
        QTest::newRow("C55/67") << 11
                                << QStringList{"67", "55,61", "63,61", "4,23", "", "", "38324,84"}
                                << "alte prestazioni" << logaritmo;
        QTest::newRow("C90/105") << 15 << QStringList{"105"} << "alte resistenze" << logaritmo;
    }
    void materialChains() {
        QFETCH(int, classe);
        QFETCH(QStringList, attesi);
        QFETCH(QString, categoria);
        QFETCH(QString, formula);
        Programma p;
        frmSezione& e = p.apri(1);
        ApriPagina(e.SSTab1, 1);
        // Another class is picked first, so the class under test is always picked from a different
        // one. Index 4, C25/30, is the one already shown.
        Scegli(e.Combo1, classe == 4 ? 5 : 4);
        Scegli(e.Combo1, classe);
        const int caselle[] = {1, 2, 5, 6, 7, 8, 9, 12, 13};
        for (int k = 0; k < attesi.size(); ++k)
            if (!attesi[k].isEmpty())
                QCOMPARE(e.Text2[caselle[k]]->Testo(), attesi[k]);
        QCOMPARE(e.Label30[7]->text(), categoria);
        QCOMPARE(e.Label3[13]->text(), formula);
        // After a pick, focus goes to the Rck box.
        QCOMPARE(focalizzato(), static_cast<QWidget*>(e.Text2[1]));
    }

    void typedValuesOfTheMaterials() {
        Programma p;
        frmSezione& e = p.apri(1);
        // A typed fck of 30 changes neither Rck nor the class. It gives fcm = 30 + 8 = 38.00 and
        // fcd = 0.85·30/1.5 = 17.00.
        e.Text2[2]->setTesto(QStringLiteral("30"));
        QCOMPARE(e.Text2[1]->Testo(), QStringLiteral("30")); // Rck stays
        QCOMPARE(e.Combo1->currentText(), QStringLiteral("C25/30"));
        QCOMPARE(e.Text2[5]->Testo(), QStringLiteral("38,00"));
        QCOMPARE(e.Text2[12]->Testo(), QStringLiteral("17,00"));
        // A partial factor of 0 shows fcd and fctd as 0.00. Registering stores the factor as 1, as
        // registeringWritesTheBoxes checks.
        e.Text2[3]->setTesto(QStringLiteral("0"));
        QCOMPARE(e.Text2[12]->Testo(), QStringLiteral("0,00"));
        QCOMPARE(e.Text2[13]->Testo(), QStringLiteral("0,00"));
        e.Text3[1]->setTesto(QString());
        e.Text3[1]->setTesto(QStringLiteral("450"));
        e.Text3[2]->setTesto(QStringLiteral("1,15"));
        e.Text3[3]->setTesto(QStringLiteral("210000"));
        // fyd = 450/1.15 = 391.30 and eps_yd = 391.30/210000 = 0.001863.
        QCOMPARE(e.Text3[6]->Testo(), QStringLiteral("391,30"));
        QCOMPARE(e.Text3[4]->Testo(), QStringLiteral("0,001863"));
        // Showing a class-C90/105 section after a C25/30 one switches the
        // captions and marks nothing.
        p.mod.SezRettCorrente->setClasseCls("C90/105");
        p.mod.SezRettCorrente->setRck(105);
        e.SezioneModificata = 0;
        e.MostraSezione(1);
        QCOMPARE(e.Label30[7]->text(), QStringLiteral("alte resistenze"));
        QCOMPARE(e.Label3[13]->text(), QStringLiteral("N/mm²   = 2,12·ln(1+ fcm/10)"));
        QCOMPARE(e.SezioneModificata, int16_t{0});
        // A class not in the list shows C25/30 in the combo, while the Rck box keeps the section's
        // 105.
        p.mod.SezRettCorrente->setClasseCls("C99/999");
        e.MostraSezione(1);
        QCOMPARE(e.Combo1->currentText(), QStringLiteral("C25/30"));
        QCOMPARE(e.Text2[1]->Testo(), QStringLiteral("105"));
    }

    void inputChecks_data() {
        // Boxes are named "Array:index". `altro` is an optional "Array:index=text" set first, and
        // an empty text there blanks the box. An empty `messaggio` means the row must pass.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("casella"); // "Text1:12", "Text2:3"...
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("altro"); // a second box "Text1:11=" to set, or empty
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<QString>("fuoco");
        QTest::addColumn<int>("pagina");
        const auto riga = [](const char* nome, int tipo, const char* casella, const char* testo,
                             const char* altro, const char* messaggio, const char* fuoco,
                             int pagina) {
            QTest::newRow(nome) << tipo << QString::fromUtf8(casella) << QString::fromUtf8(testo)
                                << QString::fromUtf8(altro) << QString::fromUtf8(messaggio)
                                << QString::fromUtf8(fuoco) << pagina;
        };
        // The rows follow the order of the checks. The valid example section from `dimensioni` is
        // the starting point, so only the box named in the row is wrong.
        riga("1", 1, "Text1:1", "abc", "", "Inserire Base Sezione con Formato numerico corretto.",
             "Text1:1", 0);
        riga("2 blank", 1, "Text1:1", "", "", "Inserire Base Sezione > 0.", "Text1:1", 0);
        riga("3", 1, "Text1:2", "x", "", "Inserire Altezza Sezione con Formato numerico corretto.",
             "Text1:2", 0);
        riga("4", 1, "Text1:2", "-5", "", "Inserire Altezza Sezione > 0.", "Text1:2", 0);
        riga("5", 2, "Text1:24", "x", "",
             "Inserire Base Inferiore Sezione con Formato numerico corretto.", "Text1:24", 0);
        riga("6", 2, "Text1:24", "0", "", "Inserire Base Inferiore Sezione > 0.", "Text1:24", 0);
        riga("7", 2, "Text1:25", "1.234,5", "",
             "Inserire Spessore Ala Sezione con Formato numerico corretto.", "Text1:25", 0);
        riga("8 blank", 2, "Text1:25", "", "", "Inserire Spessore Ala Sezione > 0.", "Text1:25", 0);
        riga("9", 1, "Text1:9", "a", "",
             "Inserire Area Armatura superiore con Formato numerico corretto.", "Text1:9", 0);
        riga("10", 1, "Text1:9", "-1", "", "Inserire Area Armatura superiore >= 0.", "Text1:9", 0);
        riga("11", 1, "Text1:11", "a", "",
             "Inserire Area Armatura inferiore con Formato numerico corretto.", "Text1:11", 0);
        riga("12", 1, "Text1:11", "-1", "", "Inserire Area Armatura inferiore >= 0.", "Text1:11",
             0);
        riga("13", 1, "Text1:12", "a", "", "Inserire Copriferro con Formato numerico corretto.",
             "Text1:12", 0);
        riga("14", 1, "Text1:12", "0", "", "Inserire Copriferro > 0.", "Text1:12", 0);
        // A cover of 300 against the 300 base trips the check, so an equal value fails too.
        riga("15", 1, "Text1:12", "300", "",
             "La Base della Sezione deve essere Maggiore del Copriferro.", "Text1:12", 0);
        // With the base raised to 600, the 500 cover now passes the base check and fails against
        // the 500 height.
        riga("16", 1, "Text1:12", "500", "Text1:1=600",
             "Credi Possibile che il Copriferro sia Maggiore dell'Altezza della Sezione????",
             "Text1:12", 0);
        riga("17", 1, "Text1:13", "N", "",
             "Inserire Sforzo Assiale Nx con Formato numerico corretto.", "Text1:13", 0);
        riga("18", 1, "Text1:14", "M", "",
             "Inserire Momento Flettente My con Formato numerico corretto.", "Text1:14", 0);
        // A nonzero My with the bottom area blank blames the area box 11, not the moment box that
        // was typed.
        riga("19", 1, "Text1:14", "10", "Text1:11=", "Inserire Area Armatura inferiore.",
             "Text1:11", 0);
        riga("20", 1, "Text1:15", "T", "", "Inserire Taglio Tz con Formato numerico corretto.",
             "Text1:15", 0);
        riga("21", 1, "Text1:16", "M", "",
             "Inserire Momento Flettente Mz con Formato numerico corretto.", "Text1:16", 0);
        // A nonzero Mz with the y-plane bottom area empty moves focus to box 21.
        riga("22", 1, "Text1:16", "5", "", "Inserire Area Armatura inferiore (Piano y).",
             "Text1:21", 0);
        riga("23", 1, "Text1:17", "T", "", "Inserire Taglio Ty con Formato numerico corretto.",
             "Text1:17", 0);
        riga("24", 1, "Text1:19", "a", "",
             "Inserire Area Armatura superiore (Piano y) con Formato numerico corretto.",
             "Text1:19", 0);
        riga("25", 1, "Text1:19", "-1", "", "Inserire Area Armatura superiore (Piano y) >= 0.",
             "Text1:19", 0);
        riga("26", 1, "Text1:21", "a", "",
             "Inserire Area Armatura inferiore (Piano y) con Formato numerico corretto.",
             "Text1:21", 0);
        riga("27", 1, "Text1:21", "-1", "", "Inserire Area Armatura inferiore (Piano y) >= 0.",
             "Text1:21", 0);
        // Each bar string right after the checks of its area, with the row's label.
        riga("A's string", 1, "Text1:8", "3f-16", "",
             "Stringa armatura non valida: A's (Es. 3f14+2f12)", "Text1:8", 0);
        // When both the area and its bar string are wrong, the area's fault is the one reported.
        riga("A's area before its string", 1, "Text1:9", "-1", "Text1:8=3f-16",
             "Inserire Area Armatura superiore >= 0.", "Text1:9", 0);
        // An invalid bar string is reported before the moment-area check and, in the next row,
        // before the cover check.
        riga("As string before the area of My", 2, "Text1:10", "0f14", "Text1:14=10",
             "Stringa armatura non valida: As (Es. 3f14+2f12)", "Text1:10", 0);
        riga("As string before the cover", 1, "Text1:10", "-2f14", "Text1:12=x",
             "Stringa armatura non valida: As (Es. 3f14+2f12)", "Text1:10", 0);
        riga("A's (Piano y) string", 1, "Text1:18", "3f", "",
             "Stringa armatura non valida: A's (Piano y) (Es. 3f14+2f12)", "Text1:18", 0);
        riga("As (Piano y) string", 2, "Text1:20", "2f14+1f-12", "",
             "Stringa armatura non valida: As (Piano y) (Es. 3f14+2f12)", "Text1:20", 0);
        riga("As (Piano y) area before its string", 1, "Text1:21", "a", "Text1:20=3f0",
             "Inserire Area Armatura inferiore (Piano y) con Formato numerico corretto.",
             "Text1:21", 0);
        // The section type must be exactly Trave or Pilastro. Lowercase and blank text fail, while
        // surrounding blanks are accepted in the last row.
        riga("28", 1, "Text1:22", "trave", "", "Specificare Tipo Sezione: 'Trave' o 'Pilastro'",
             "Text1:22", 0);
        riga("28 blank", 2, "Text1:22", "", "", "Specificare Tipo Sezione: 'Trave' o 'Pilastro'",
             "Text1:22", 0);
        // Material faults switch to page 1 and crack-width faults to page 4, focusing the faulty
        // box there.
        riga("29", 1, "Text2:3", "x", "",
             "Inserire Coefficiente di sicurezza parziale per il calcestruzzo . . . . . con "
             "Formato numerico corretto.",
             "Text2:3", 1);
        riga("29 last", 1, "Text2:11", "x", "",
             "Inserire Deformazione Ultima per il calcestruzzo . . . . . . . . . . . . . . con "
             "Formato numerico corretto.",
             "Text2:11", 1);
        riga("30", 2, "Text3:5", "x", "",
             "Inserire Deformazione Ultima nell'Acciaio . . . . . . . . . . . . . . . . . . . . "
             "con Formato numerico corretto.",
             "Text3:5", 1);
        riga("34", 1, "txtSLE:4", "x", "",
             "Inserire Coefficiente . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . "
             ". . . k3 =\ncon Formato numerico corretto.",
             "txtSLE:4", 4);
        riga("35 kt", 1, "txtSLE:1", "0", "",
             "Inserire Fattore dipendente dalla durata del carico. . . . . . . . . . .  kt "
             "=\nmaggiore di Zero.",
             "txtSLE:1", 4);
        riga("35 k3", 2, "txtSLE:4", "0", "",
             "Inserire Coefficiente . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . "
             ". . . k3 =\nmaggiore di Zero.",
             "txtSLE:4", 4);
        riga("35 W.lim", 1, "txtSLE:6", "-0,1", "", "Inserire W.lim. = mm.\nmaggiore di Zero.",
             "txtSLE:6", 4);
        // A passing row never reads `pagina`, so -1 only fills the column.
        riga("passes: Trave with blanks, negative My", 1, "Text1:22", " Trave ", "Text1:14=-10", "",
             "", -1);
    }
    void inputChecks() {
        QFETCH(int, tipo);
        QFETCH(QString, casella);
        QFETCH(QString, testo);
        QFETCH(QString, altro);
        QFETCH(QString, messaggio);
        QFETCH(QString, fuoco);
        QFETCH(int, pagina);
        Programma p;
        frmSezione& e = p.apri(tipo);
        dimensioni(e);
        // Any array name other than Text1, Text2 or Text3 resolves to `txtSLE`.
        const auto box = [&](const QString& nome) -> CasellaTesto* {
            const auto parti = nome.split(QLatin1Char(':'));
            const int i = parti[1].toInt();
            if (parti[0] == QLatin1String("Text1"))
                return e.Text1[i];
            if (parti[0] == QLatin1String("Text2"))
                return e.Text2[i];
            if (parti[0] == QLatin1String("Text3"))
                return e.Text3[i];
            return e.txtSLE[i];
        };
        if (!altro.isEmpty()) {
            // "Text1:11=" splits into a name and an empty text, which clears the box.
            const auto parti = altro.split(QLatin1Char('='));
            box(parti[0])->setTesto(parti[1]);
        }
        box(casella)->setTesto(testo);
        // Starting from page 6 lets the check's page switch be seen.
        e.SSTab1->setCurrentIndex(6);
        bool procedi = false;
        QString msg = QStringLiteral("invariato");
        // `controlladati` hands its fault back in `msg` instead of showing it, so no message is
        // recorded.
        e.controlladati(procedi, msg);
        if (messaggio.isEmpty()) {
            QVERIFY(procedi);
            QCOMPARE(msg, QStringLiteral("invariato"));
            return;
        }
        QVERIFY(!procedi);
        QCOMPARE(msg, messaggio);
        QCOMPARE(e.SSTab1->currentIndex(), pagina);
        QCOMPARE(focalizzato(), static_cast<QWidget*>(box(fuoco)));
        QVERIFY(p.servizi.messaggi.empty());
    }

    void badBarStringIsNotRegistered() {
        // `casella` is a bar-string box, and its area sits in the next box: 10 to 11, 18 to 19.
        const struct {
            int tipo, casella;
            const char* digitato;
            const char* messaggio;
        } casi[] = {
            {1, 10, "3f-16", "Stringa armatura non valida: As (Es. 3f14+2f12)"},
            {2, 18, "2f14+0f12", "Stringa armatura non valida: A's (Piano y) (Es. 3f14+2f12)"},
        };
        for (const auto& c : casi) {
            Programma p;
            frmSezione& e = p.apri(c.tipo);
            dimensioni(e);
            QTest::keyClicks(e.Text1[c.casella], QString::fromUtf8(c.digitato));
            // An invalid string leaves its area at 0 rather than keeping an old value.
            QCOMPARE(e.Text1[c.casella + 1]->Testo(), QStringLiteral("0")); // no area
            e.SSTab1->setCurrentIndex(3);
            // Register is clicked from page 3. The fault is shown once as a critical message, and
            // the window returns to page 0 with the box focused and fully selected.
            QTest::mouseClick(e.Command8, Qt::LeftButton);
            QCOMPARE(p.servizi.messaggi.size(), size_t{1});
            QCOMPARE(p.servizi.messaggi[0].testo, QString::fromUtf8(c.messaggio));
            QCOMPARE(p.servizi.messaggi[0].titolo,
                     QStringLiteral("Controllo Dati Sezione e Materiali"));
            QCOMPARE(p.servizi.messaggi[0].icona, IconaMessaggio::Critica);
            QCOMPARE(e.SSTab1->currentIndex(), 0);
            CasellaTesto* box = e.Text1[c.casella];
            QCOMPARE(focalizzato(), static_cast<QWidget*>(box));
            QVERIFY(!box->text().isEmpty());
            QCOMPARE(box->selectedText(), box->text());
            // Nothing was written into the section.
            clsSezBase* s = e.Sezione();
            QCOMPARE(s->Base(), 0.0F);
            QCOMPARE(s->stringaAs_inf(), std::string());
            QCOMPARE(s->stringaAs_supY(), std::string());
        }
    }

    void stirrupChecksShowTheirOwnBox() {
        // Entry 0 is unused, so `testi[i]` belongs to `Text9[i]`.
        const char* testi[] = {nullptr, "Inserire Diametro Staffe con formato numerico corretto",
                               "Inserire N°Braccia Staffe con formato numerico corretto",
                               "Inserire Passo Staffe con formato numerico corretto"};
        for (int i = 1; i <= 3; ++i) {
            Programma p;
            frmSezione& e = p.apri(1);
            dimensioni(e);
            e.Text9[i]->setTesto(QStringLiteral("otto"));
            e.SSTab1->setCurrentIndex(5);
            // `procedi` starts true to show that the check clears it.
            bool procedi = true;
            QString msg = QStringLiteral("invariato");
            e.controlladati(procedi, msg);
            QVERIFY(!procedi);
            // Stirrup faults take another path: a beep and their own message box, with `msg`
            // untouched and the window left on page 5.
            QCOMPARE(msg, QStringLiteral("invariato"));
            QCOMPARE(p.servizi.beep, 1);
            QCOMPARE(p.servizi.messaggi.size(), size_t{1});
            QCOMPARE(p.servizi.messaggi[0].testo, QString::fromUtf8(testi[i]));
            QCOMPARE(p.servizi.messaggi[0].titolo, QStringLiteral("Controllo Dati"));
            QCOMPARE(p.servizi.messaggi[0].icona, IconaMessaggio::Critica);
            QCOMPARE(e.SSTab1->currentIndex(), 5);
        }
    }

    void blankBoxesBecomeZero() {
        Programma p;
        frmSezione& e = p.apri(1);
        bool procedi = true;
        QString msg;
        e.controlladati(procedi, msg);
        QVERIFY(!procedi);
        QCOMPARE(msg, QStringLiteral("Inserire Base Sezione > 0."));
        // Blank boxes are rewritten as 0 before the base check fails.
        QCOMPARE(e.Text1[1]->Testo(), QStringLiteral("0"));
        QCOMPARE(e.Text1[2]->Testo(), QStringLiteral("0"));
        QCOMPARE(e.Text1[8]->Testo(), QStringLiteral("0"));
        QCOMPARE(e.SezioneModificata, int16_t{0}); // the zeros are no edit
    }

    void registeringWritesTheBoxes() {
        Programma p;
        frmSezione& e = p.apri(2);
        dimensioni(e);
        // Bar areas round to whole mm²: 2f14 = 2·π·7² = 307.9, giving 308; 4f16 gives 804.2, so
        // 804; 2f12 gives 226.2, so 226.
        e.Text1[8]->setTesto(QStringLiteral("2f14"));
        e.Text1[10]->setTesto(QStringLiteral("4f16"));
        e.Text1[12]->setTesto(QStringLiteral("40"));
        e.Text1[13]->setTesto(QStringLiteral("100"));
        e.Text1[14]->setTesto(QStringLiteral("120,5"));
        e.Text1[15]->setTesto(QStringLiteral("80"));
        e.Text1[16]->setTesto(QStringLiteral("10"));
        e.Text1[20]->setTesto(QStringLiteral("2f12"));
        e.Text1[23]->setTesto(QStringLiteral("Trave 1"));
        ApriPagina(e.SSTab1, 1);
        // `Text2[3]` and `Text3[3]` are then set to 0, as the partial factor and Es, to test the
        // stored replacements.
        Scegli(e.Combo1, 11); // C55/67
        e.Text2[3]->setTesto(QStringLiteral("0"));
        Scegli(e.Combo2, 0);
        e.Text3[3]->setTesto(QStringLiteral("0"));
        ApriPagina(e.SSTab1, 4);
        Scegli(e.Combo3, 1);
        e.txtSLE[2]->setTesto(QStringLiteral("1,6"));
        bool procedi = false;
        e.RegistraSezione(procedi);
        QVERIFY(procedi);
        QVERIFY(p.servizi.messaggi.empty());
        const auto s = p.mod.SezTCorrente;
        QCOMPARE(s->Base(), 800.0F);
        QCOMPARE(s->BaseInf(), 300.0F);
        QCOMPARE(s->SpessoreT(), 150.0F);
        QCOMPARE(s->stringaAs_sup(), std::string("2f14"));
        QCOMPARE(s->As_sup(), 308.0F);
        QCOMPARE(s->As_inf(), 804.0F);
        QCOMPARE(s->Copriferro_Sup(), 40.0F);
        QCOMPARE(s->Copriferro_Inf(), 40.0F);
        // The useful height is 500 − 40 = 460, using the 40 cover for both the top and the bottom.
        QCOMPARE(s->H_Utile(), 460.0F);
        QCOMPARE(s->Med_y(), 120.5F);
        QCOMPARE(s->Med_z(), 10.0F);
        QCOMPARE(s->As_infY(), 226.0F);
        QCOMPARE(s->stringaAs_supY(), std::string("0")); // a blank string is stored as 0
        QCOMPARE(s->DescrSezione(), std::string("Trave 1"));
        QCOMPARE(s->ClasseCls(), std::string("C55/67"));
        QCOMPARE(s->Rck(), 67.0F);
        QCOMPARE(s->gammaC(), 1.0F); // a partial factor of 0 is stored as 1
        QVERIFY(qAbs(s->fctm() - 2.12 * std::log(1 + s->fcm() / 10.0)) < 1e-5);
        QVERIFY(qAbs(s->fcd() - s->fck() * 0.85F) < 1e-4);
        QCOMPARE(s->ClasseAcciaio(), std::string("B450A"));
        QCOMPARE(s->Es(), 210000.0F); // Es of 0 is stored as 210000
        QVERIFY(qAbs(s->eps_yd() - s->fyd() / 210000.0F) < 1e-9);
        // `Combo3` index 1 is stored as condition 1.
        QCOMPARE(s->CondizioniAmbientali(), int16_t{1});
        QCOMPARE(s->k1(), 1.6F);
        // Derived displays.
        QVERIFY(e.SSTab2->isTabVisible(1));
        QCOMPARE(e.SSTab2->tabText(0), QStringLiteral("Dominio Nrd,Myrd"));
        QCOMPARE(e.SSTab2->tabText(1), QStringLiteral("Dominio Nrd,Mzrd"));
        QCOMPARE(e.Text5[0]->Testo(),
                 QStringLiteral("Sforzo Normale e Flessione Deviata (Nx,My,Mz)"));
        QCOMPARE(e.Text8[2]->Testo(), QStringLiteral("80"));
        QCOMPARE(e.Text4[3]->Testo().isEmpty(), false);
        QVERIFY(e.Label19[1]->text().startsWith(QStringLiteral("Vrd =")));
        // With gammaC 1 the concrete alone resists about 146 kN.
        QVERIFY(e.Label19[1]->text().endsWith(QStringLiteral("kN > Ved=80,00kN")));
        QCOMPARE(e.Label19[2]->text(), QStringLiteral("Armatura a Taglio minima"));
        QCOMPARE(e.Label19[2]->palette().color(QPalette::Window), QColor(128, 255, 255));
        // A shear of 500 exceeds the concrete's resistance, so the label switches to asking for
        // shear reinforcement on yellow.
        e.Text1[15]->setTesto(QStringLiteral("500"));
        e.RegistraSezione(procedi);
        QVERIFY(e.Label19[1]->text().endsWith(QStringLiteral("kN < Ved=500,00kN")));
        QCOMPARE(e.Label19[2]->text(), QStringLiteral("Occorre Armatura a Taglio"));
        QCOMPARE(e.Label19[2]->palette().color(QPalette::Window), QColor(255, 255, 128));
        QCOMPARE(e.Text4[1]->Testo(), QStringLiteral("0,003111"));
        QVERIFY(e.Option1->isChecked());
        QCOMPARE(e.Label14[10]->text(), QStringLiteral("368,00 mm"));
        QCOMPARE(e.Label14[14]->text(), QStringLiteral("675,00 mmq")); // 0.003 Ac of the T
        QCOMPARE(e.Label14[17]->text(), QStringLiteral("Passo staffe < 12 Fmin = 192,00 mm"));
        QCOMPARE(e.Label14[18]->text(), QStringLiteral("Passo staffe > Fmax/4 = 4,00 mm"));
        QCOMPARE(e.SezioneModificata, int16_t{1}); // registering does not end the edited state
        // Without Mz the second domain page goes.
        e.Text1[16]->setTesto(QStringLiteral("0"));
        e.RegistraSezione(procedi);
        QVERIFY(!e.SSTab2->isTabVisible(1));
        QCOMPARE(e.SSTab2->tabText(0), QStringLiteral("Dominio Nrd,Mrd"));
    }

    void registeringAFaultWritesNothing() {
        Programma p;
        frmSezione& e = p.apri(1);
        // The example's base of 0 fails registration with one critical message, and the model
        // keeps its description.
        e.Text1[23]->setTesto(QStringLiteral("Nuova"));
        bool procedi = true;
        e.RegistraSezione(procedi);
        QVERIFY(!procedi);
        QCOMPARE(p.servizi.messaggi.size(), size_t{1});
        QCOMPARE(p.servizi.messaggi[0].titolo,
                 QStringLiteral("Controllo Dati Sezione e Materiali"));
        QCOMPARE(p.servizi.messaggi[0].icona, IconaMessaggio::Critica);
        QCOMPARE(p.mod.SezRettCorrente->DescrSezione(), std::string("Esempio 1"));
    }

    void addingASection() {
        Programma p;
        frmSezione& e = p.apri(1);
        // Clean window: no question.
        e.Command3->click();
        QVERIFY(p.servizi.messaggi.empty());
        QCOMPARE(p.mod.GestoreSezioni->Sezioni()->Count(), 2);
        QCOMPARE(e.lblSezCorrente->text(), QStringLiteral("2"));
        QCOMPARE(e.lblSezTot->text(), QStringLiteral("2"));
        QVERIFY(e.Command4->isEnabled());
        QVERIFY(!e.Command5->isEnabled());
        QCOMPARE(focalizzato(), static_cast<QWidget*>(e.Text1[1]));
        // Edited: Cancel leaves everything; No adds; Yes registers first.
        QTest::keyClicks(e.Text1[23], QStringLiteral("X"));
        p.servizi.risposte = {RispostaMessaggio::Annulla};
        // The question has Yes, No and Cancel buttons. Cancel adds nothing and leaves the window
        // marked.
        e.Command3->click();
        QCOMPARE(p.servizi.messaggi.back().icona, IconaMessaggio::Domanda);
        QCOMPARE(p.servizi.messaggi.back().pulsanti, PulsantiMessaggio::SiNoAnnulla);
        QCOMPARE(
            p.servizi.messaggi.back().testo,
            QStringLiteral("Attenzione!\n\nLe modifiche apportate alla Sezione non sono state "
                           "registrate\n\nRegistrare Modifiche prima di creare nuova Sezione?"));
        QCOMPARE(p.mod.GestoreSezioni->Sezioni()->Count(), 2);
        QCOMPARE(e.SezioneModificata, int16_t{1});
        p.servizi.risposte = {RispostaMessaggio::No};
        e.Command3->click();
        // No drops the typed X, so section 2 keeps "Esempio 1". A third section is added and the
        // mark is cleared.
        QCOMPARE(p.mod.GestoreSezioni->Sezioni()->Count(), 3);
        QCOMPARE(p.mod.GestoreSezioni->SezRet(2)->DescrSezione(), std::string("Esempio 1"));
        QCOMPARE(e.SezioneModificata, int16_t{0});
        QVERIFY(!e.Command8->isEnabled());
        dimensioni(e);
        e.Text1[23]->setTesto(QStringLiteral("Registrata"));
        p.servizi.risposte = {RispostaMessaggio::Si};
        // Yes registers the valid edits into section 3 and then adds a fourth section.
        e.Command3->click();
        QCOMPARE(p.mod.GestoreSezioni->Sezioni()->Count(), 4);
        QCOMPARE(p.mod.GestoreSezioni->SezRet(3)->DescrSezione(), std::string("Registrata"));
        // Yes with a fault: nothing added.
        e.Text1[1]->setTesto(QStringLiteral("x"));
        p.servizi.risposte = {RispostaMessaggio::Si};
        e.Command3->click();
        // A faulty base makes Yes fail, so no section is added.
        QCOMPARE(p.mod.GestoreSezioni->Sezioni()->Count(), 4);
    }

    void counterWithMixedKinds() {
        Programma p;
        frmSezione& r = p.apri(1); // section 1
        frmSezione& t = p.apri(2); // section 2
        r.Command3->click();       // section 3
        // Section 3 takes kind 1 from the rectangular window that added it.
        QCOMPARE(p.mod.TipiSezione, (std::vector<int32_t>{0, 1, 2, 1}));
        QCOMPARE(r.lblSezCorrente->text(), QStringLiteral("3"));
        QVERIFY(r.Command4->isEnabled());
        QVERIFY(!r.Command5->isEnabled());
        // As these checks show, each window's buttons count only sections of its own kind. The T
        // window has none before or after section 2, and the rectangular one has section 3 after
        // section 1.
        t.Attivata();
        t.MostraSezione(2);
        QCOMPARE(t.lblSezTot->text(), QStringLiteral("3"));
        QVERIFY(!t.Command4->isEnabled());
        QVERIFY(!t.Command5->isEnabled());
        r.MostraSezione(1);
        QVERIFY(!r.Command4->isEnabled());
        QVERIFY(r.Command5->isEnabled());
        // Scope buttons: only for the table with more than one section.
        QVERIFY(r.Option4->isChecked());
        QVERIFY(!r.Check1->isHidden());
    }

    void closingPutsTheButtonUp() {
        Programma p;
        frmSezione& e = p.apri(1);
        e.Command9->click();
        // The deferred deletion is flushed, so the window's close effects have happened by the
        // time of the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(p.mod.SezRettCorrente == nullptr);
        // Closing clears the current section in the model and restores the main window's check box
        // for kind 1: unchecked and enabled again.
        QVERIFY(!p.finestra->Check1(1)->isChecked());
        QVERIFY(p.finestra->Check1(1)->isEnabled());
        QVERIFY(p.finestra->Editore(1) == nullptr);
    }

    void linksOpenTheGuide() {
        Programma p;
        frmSezione& e = p.apri(1);
        e.Command7->click();
        QTest::mouseClick(e.Picture12, Qt::LeftButton);
        // Each of the two controls opens one link through the services. The first ends in
        // guida.html.
        QCOMPARE(p.servizi.aperti.size(), 2);
        QVERIFY(p.servizi.aperti[0].endsWith(QStringLiteral("guida.html")));
    }

    // Whatever the user pastes or types: no crash, the check stops at the
    // first fault with its message, the section keeps its values and the
    // boxes keep the user's text; absurd but valid numbers are registered.
    void anyTypedTextIsSafe() {
        Programma p;
        frmSezione& e = p.apri(2);
        // Ten thousand sevens are pasted into every unlocked box. The description keeps them
        // whole, but as a base they are not a valid number.
        const QString lungo(10000, QLatin1Char('7'));
        QGuiApplication::clipboard()->setText(lungo);
        for (auto* box : e.Text1)
            if (!box->Locked()) {
                ModCalvex::SelezionaTesto(box);
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            }
        QCOMPARE(e.Text1[23]->Testo(), lungo);
        digita(e.Text1[10], QStringLiteral("999999f99999"));
        digita(e.Text1[8], QStringLiteral("fffff++++"));
        ApriPagina(e.SSTab1, 1);
        for (auto* box : e.Text2)
            if (box->isEnabled())
                digita(box, QStringLiteral("zz"));
        // Huge and tiny exponents reach the material boxes. The check still stops first at the
        // base.
        digita(e.Text2[2], QStringLiteral("1e38"));
        digita(e.Text3[1], QStringLiteral("3e38"));
        digita(e.Text3[2], QStringLiteral("1e-38"));
        bool procedi = true;
        e.RegistraSezione(procedi);
        QVERIFY(!procedi);
        QCOMPARE(p.servizi.messaggi.size(), size_t{1});
        QCOMPARE(p.servizi.messaggi[0].testo,
                 QStringLiteral("Inserire Base Sezione con Formato numerico corretto."));
        // The model keeps its old values, and the boxes keep the user's text.
        const auto s = p.mod.SezTCorrente;
        QCOMPARE(s->Base(), 0.0F);
        QCOMPARE(s->DescrSezione(), std::string("Esempio 1"));
        QCOMPARE(s->stringaAs_inf(), std::string(""));
        QCOMPARE(s->Rck(), 30.0F);
        QCOMPARE(e.Text1[1]->Testo(), lungo);
        QCOMPARE(e.Text1[10]->Testo(), QStringLiteral("999999f99999"));
        QCOMPARE(e.Text2[3]->Testo(), QStringLiteral("zz"));

        // Absurd but valid numbers.
        e.MostraSezione(1);
        ApriPagina(e.SSTab1, 0);
        // These values are absurd but valid and parse within float range. Pilastro selects
        // `Option2`, and no new message appears.
        for (const auto& [i, testo] : std::vector<std::pair<int, QString>>{{1, "1e30"},
                                                                           {2, "1e30"},
                                                                           {24, "1e30"},
                                                                           {25, "1"},
                                                                           {11, "3e38"},
                                                                           {12, "1"},
                                                                           {13, "3e38"},
                                                                           {14, "3e38"},
                                                                           {15, "3e38"},
                                                                           {22, "Pilastro"}})
            digita(e.Text1[i], testo);
        e.RegistraSezione(procedi);
        QVERIFY(procedi);
        QCOMPARE(p.servizi.messaggi.size(), size_t{1});
        QCOMPARE(s->Base(), 1e30F);
        QCOMPARE(s->As_inf(), 3e38F);
        QCOMPARE(s->Med_y(), 3e38F);
        QCOMPARE(s->TipoSezione(), std::string("Pilastro"));
        QVERIFY(e.Option2->isChecked());
        // `Text8[2]` shows the 3e38 Tz in the same format `TestoGenerale` produces.
        QCOMPARE(e.Text8[2]->Testo(), TestoGenerale(3e38F));
    }
};

CALVEX_QTEST_MAIN(TestFrmSezione)
#include "test_frmSezione.moc"
