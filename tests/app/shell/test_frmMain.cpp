/*
 * Drives the main window through the ProgrammaDiProva fixture, which gives each test a fresh
 * module (p.mod), main window (p.finestra) and recording services (p.servizi). Launch buttons
 * Check1(1) and Check1(2) create a section of each kind and open its editor. The module keeps the
 * section collection, the current section of each kind, and TipiSezione, the kind of each section
 * by number. Beeps, messages, opened documents and pointer changes are recorded in p.servizi,
 * where the tests read them. After an editor closes, pending deferred deletes are flushed before
 * checking that it is gone.
 */
#include "MainDiProva.h"
#include "ProgrammaDiProva.h"
#include "editor/frmSezione.h"
#include "shell/Controlli.h"
#include "shell/ModCalvex.h"
#include "shell/frmMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

using namespace calvex;
using namespace calvex::app;

class TestFrmMain : public QObject {
    Q_OBJECT

    using Programma = ProgrammaDiProva;

private slots:
    // A new program has an empty collection; the three launch buttons are exit, rectangular and T,
    // in that order.
    void startsWithManagerCaptionAndDate() {
        Programma p;
        QVERIFY(p.mod.GestoreSezioni != nullptr);
        QCOMPARE(p.mod.GestoreSezioni->Sezioni()->Count(), 0);
        QCOMPARE(p.finestra->windowHandle()->title(),
                 QStringLiteral("[Karnel] - Calvex - Sezioni in c.a. - Vers. 2020.2"));
        QCOMPARE(p.finestra->Pannello(2)->text(), QStringLiteral("07/03/2026"));
        QCOMPARE(p.finestra->Check1(0)->text(), QStringLiteral("Esci"));
        QCOMPARE(p.finestra->Check1(1)->text(), QStringLiteral("Sezione Rettangolare"));
        QCOMPARE(p.finestra->Check1(2)->text(), QStringLiteral("Sezione a T"));
    }

    void launchingAKindCreatesTheExampleSection() {
        Programma p;
        p.finestra->Check1(1)->click();
        QCOMPARE(p.mod.GestoreSezioni->Sezioni()->Count(), 1);
        const auto s = p.mod.SezRettCorrente;
        QVERIFY(s != nullptr);
        QCOMPARE(s->DescrSezione(), std::string("Esempio 1"));
        QCOMPARE(s->TipoSezione(), std::string("Trave"));
        QCOMPARE(s->Base(), 0.0F);
        QCOMPARE(s->Copriferro_Inf(), 30.0F);
        QCOMPARE(s->Copriferro_Sup(), 30.0F);
        QCOMPARE(s->NFerriMinimo(), int16_t{2});
        QCOMPARE(s->dFerriMinimo(), int16_t{14});
        QCOMPARE(s->dFerriMassimo(), int16_t{14});
        QCOMPARE(s->ClasseCls(), std::string("C25/30"));
        // The expected values are consistent with fcm = fck + 8 = 32.9, fctm = 0.30·fck^(2/3) ≈
        // 2.558, fctk05 = 0.7·fctm ≈ 1.791 and fctk95 = 1.3·fctm ≈ 3.326.
        QCOMPARE(s->fck(), 24.9F);
        QCOMPARE(s->fcm(), 32.9F);
        // Derived values are float results, so they are checked within a tolerance rather than
        // exactly.
        QVERIFY(qAbs(s->fctm() - 2.558F) < 0.0005F);
        QVERIFY(qAbs(s->fctk05() - 1.791F) < 0.0005F);
        QVERIFY(qAbs(s->fctk95() - 3.326F) < 0.0005F);
        QVERIFY(qAbs(s->Ec() - 31447.16F) < 0.01F);
        // Likewise fcd = 0.85·24.9/1.5 = 14.11, fctd = 1.791/1.5 ≈ 1.194, fyd = 450/1.15 ≈ 391.30
        // and eps_yd = 391.30/210000 ≈ 0.0018634.
        QVERIFY(qAbs(s->fcd() - 14.11F) < 0.0001F);
        QVERIFY(qAbs(s->fctd() - 1.194F) < 0.0005F);
        QCOMPARE(s->ClasseAcciaio(), std::string("B450C"));
        QVERIFY(qAbs(s->fyd() - 391.30F) < 0.005F);
        QVERIFY(qAbs(s->eps_yd() - 0.0018634F) < 0.0000001F);
        QCOMPARE(s->eps_c2(), 0.002F);
        QCOMPARE(s->eps_cu(), 0.0035F);
        QCOMPARE(s->eps_ud(), 0.01F);
        // The button stays down and disabled, light yellow, while the editor is open.
        QVERIFY(p.finestra->Check1(1)->isChecked());
        QVERIFY(!p.finestra->Check1(1)->isEnabled());
        QCOMPARE(p.finestra->Check1(1)->palette().color(QPalette::Button), QColor(255, 255, 128));
        QVERIFY(p.finestra->Editore(SezioneRettangolare) != nullptr);
        // lblSezTot shows the number of sections in the collection, here 1.
        QCOMPARE(p.finestra->Editore(SezioneRettangolare)->lblSezTot->text(), QStringLiteral("1"));
    }

    void kindsAreRecordedInOrder() {
        Programma p;
        p.finestra->Check1(1)->click();
        p.finestra->Check1(2)->click();
        // TipiSezione starts with a 0 in slot 0, then holds the kind of section 1 (rectangular, 1)
        // and of section 2 (T, 2).
        QCOMPARE(p.mod.TipiSezione, (std::vector<int32_t>{0, 1, 2}));
        QVERIFY(p.mod.SezTCorrente != nullptr);
        QCOMPARE(p.mod.GestoreSezioni->SezioneCorrente(), int16_t{2});
        QCOMPARE(p.mod.SezTCorrente->BaseInf(), 0.0F);
        // A section of the other kind is refused and changes nothing.
        const auto rettangolo = p.mod.SezRettCorrente;
        // RendiCorrente checks the kind recorded for the section number: section 2 is T, so asking
        // for it as rectangular returns false.
        QVERIFY(!p.mod.RendiCorrente(SezioneRettangolare, 2));
        QCOMPARE(p.mod.SezRettCorrente, rettangolo);
        QCOMPARE(p.mod.GestoreSezioni->SezioneCorrente(), int16_t{2});
        QVERIFY(p.mod.RendiCorrente(SezioneRettangolare, 1));
        QCOMPARE(p.mod.GestoreSezioni->SezioneCorrente(), int16_t{1});
    }

    // The editor just launched ends active, in front and with the focus,
    // whichever kind was opened first: the launch button, disabled, must not
    // hand the focus back to the other editor.
    void theLaunchedEditorEndsInFront() {
        // Both launch orders are run, each in a fresh program.
        for (const auto& [primo, secondo] : {std::pair{1, 2}, std::pair{2, 1}}) {
            Programma p;
            QMdiArea* area = p.finestra->areaDocumenti();
            for (const int tipo : {primo, secondo}) {
                QTest::mouseClick(p.finestra->Check1(tipo), Qt::LeftButton);
                // The short wait lets activation and focus events be delivered before they are
                // checked.
                QTest::qWait(50);
                auto* lanciata =
                    qobject_cast<QMdiSubWindow*>(p.finestra->Editore(tipo)->parentWidget());
                QVERIFY(lanciata != nullptr);
                QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(p.finestra.get()));
                QCOMPARE(area->activeSubWindow(), lanciata);
                QCOMPARE(area->subWindowList(QMdiArea::StackingOrder).last(), lanciata);
                // The focus widget must lie inside the launched frame, not in the other editor and
                // not on the disabled button.
                QVERIFY(lanciata->isAncestorOf(QApplication::focusWidget()));
            }
        }
    }

    // The editor is a fixed-size window as large as its content; when the
    // main window is small the document area scrolls, and the bottom row of
    // buttons can be reached and clicked.
    void editorsAreFixedAndAlwaysReachable() {
        Programma p;
        // 760 by 520 is smaller than the editor, so the document area has to show both scroll
        // bars.
        p.finestra->resize(760, 520);
        QTest::qWait(20);
        QCOMPARE(p.finestra->size(), QSize(760, 520));
        frmSezione& e = p.apri(2);
        auto* cornice = qobject_cast<QMdiSubWindow*>(e.parentWidget());
        QVERIFY(cornice != nullptr);
        QTest::qWait(20);
        // No blank band between the frame and the editor's content.
        QCOMPARE(e.geometry(), cornice->contentsRect());
        QCOMPARE(e.size(), e.sizeHint());
        // Dragging the frame's corner leaves its size.
        const QSize prima = cornice->size();
        // This point is two pixels in from the bottom right corner, where a resizable frame would
        // start a resize drag.
        const QPoint angolo(cornice->width() - 2, cornice->height() - 2);
        QTest::mousePress(cornice, Qt::LeftButton, {}, angolo);
        QTest::mouseMove(cornice, angolo + QPoint(60, 40));
        QTest::mouseRelease(cornice, Qt::LeftButton, {}, angolo + QPoint(60, 40));
        QCOMPARE(cornice->size(), prima);
        // Equal minimum and maximum sizes are what hold the frame at one size.
        QCOMPARE(cornice->minimumSize(), cornice->maximumSize());
        // The area scrolls to the bottom right corner, "Esci".
        QMdiArea* area = p.finestra->areaDocumenti();
        for (QScrollBar* barra : {area->verticalScrollBar(), area->horizontalScrollBar()}) {
            QVERIFY(barra->isVisible());
            // Clicks on the arrow at the bar's far end.
            const QPoint freccia = barra->orientation() == Qt::Vertical
                                       ? QPoint(barra->width() / 2, barra->height() - 3)
                                       : QPoint(barra->width() - 3, barra->height() / 2);
            // The loop stops after 500 clicks, so a bar that stops moving fails the QCOMPARE below
            // instead of looping forever.
            for (int clic = 0; clic < 500 && barra->value() < barra->maximum(); ++clic)
                QTest::mouseClick(barra, Qt::LeftButton, {}, freccia);
            QCOMPARE(barra->value(), barra->maximum());
        }
        QTest::qWait(20);
        // Command9's rectangle, mapped into viewport coordinates, must lie wholly inside the
        // viewport to be clickable.
        const QRect esci(e.Command9->mapTo(area->viewport(), QPoint(0, 0)), e.Command9->size());
        QVERIFY2(area->viewport()->rect().contains(esci), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                         .arg(esci.x())
                                                                         .arg(esci.y())
                                                                         .arg(esci.width())
                                                                         .arg(esci.height())));
        QTest::mouseClick(e.Command9, Qt::LeftButton);
        // Flushing deferred deletes removes the closed editor's window before Editore(SezioneT) is
        // checked for null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(p.finestra->Editore(SezioneT) == nullptr);
    }

    void closingAnEditorAndLaunchingAgainAddsASection() {
        Programma p;
        p.finestra->Check1(1)->click();
        // Closing the frame rather than the editor must still release the launch button:
        // unchecked, enabled, back to the face colour, and with no current rectangular section.
        p.finestra->Editore(SezioneRettangolare)->parentWidget()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!p.finestra->Check1(1)->isChecked());
        QVERIFY(p.finestra->Check1(1)->isEnabled());
        QCOMPARE(p.finestra->Check1(1)->palette().color(QPalette::Button),
                 PulsanteDueStati::ColoreFacciata());
        QVERIFY(p.mod.SezRettCorrente == nullptr);
        p.finestra->Check1(1)->click();
        // Launching again does not reuse section 1: a second section is added and becomes current,
        // and TipiSezione reads {0, 1, 1}.
        QCOMPARE(p.mod.GestoreSezioni->Sezioni()->Count(), 2);
        QCOMPARE(p.finestra->Editore(SezioneRettangolare)->lblSezTot->text(), QStringLiteral("2"));
        QCOMPARE(p.mod.SezRettCorrente, p.mod.GestoreSezioni->SezRet(2));
        QCOMPARE(p.mod.TipiSezione, (std::vector<int32_t>{0, 1, 1}));
    }

    void exitClosesEditorsAndEmptiesTheCollection() {
        Programma p;
        p.finestra->Check1(1)->click();
        p.finestra->Check1(2)->click();
        // The collection is kept in a local before the exit so its count can be read after
        // GestoreSezioni is reset to null; it must have been emptied too.
        auto collezione = p.mod.GestoreSezioni->Sezioni();
        p.finestra->Check1(0)->click();
        QVERIFY(!p.finestra->isVisible());
        QCOMPARE(collezione->Count(), 0);
        QVERIFY(p.mod.GestoreSezioni == nullptr);
        QVERIFY(p.mod.SezRettCorrente == nullptr);
        QVERIFY(p.mod.SezTCorrente == nullptr);
        QVERIFY(p.finestra->areaDocumenti()->subWindowList().isEmpty());
    }

    void statusPanelWidths() {
        // Widths are in twips. Up to 5600 they split 60, 20 and 15 per cent (5600 gives 3360,
        // 1120, 840). Above that, panels 2 and 3 are fixed at 2000 and 1500, and panel 1 takes the
        // width less 5600 (15000 - 5600 = 9400; 5601 gives 1).
        QCOMPARE(LarghezzePannelli(5600), (std::array<int, 3>{3360, 1120, 840}));
        QCOMPARE(LarghezzePannelli(5601), (std::array<int, 3>{1, 2000, 1500}));
        QCOMPARE(LarghezzePannelli(15000), (std::array<int, 3>{9400, 2000, 1500}));
        QCOMPARE(LarghezzePannelli(1000), (std::array<int, 3>{600, 200, 150}));
        Programma p;
        const int w = p.finestra->width();
        // Twip(window, 1440) is the pixel length of 1440 twips, so dividing by 1440 gives pixels
        // per twip, used to turn the window width into twips and back.
        const double pxPerTwip = Twip(p.finestra.get(), 1440) / 1440.0;
        const auto attese = LarghezzePannelli(static_cast<int>(w / pxPerTwip));
        QCOMPARE(p.finestra->Pannello(1)->width(), qRound(attese[1] * pxPerTwip));
    }

    void openingDocuments() {
        Programma p;
        auto& s = p.servizi;
        // A missing file: a beep and one message, nothing opened.
        QString mancante = QStringLiteral("/nessuna/cartella/manuale.pdf");
        // For a path that does not exist there is one beep and one message naming the path, and
        // nothing is handed to the opener.
        p.mod.ApriDocumento(mancante);
        QCOMPARE(s.beep, 1);
        QCOMPARE(s.messaggi.size(), size_t{1});
        QCOMPARE(s.messaggi[0].testo,
                 QStringLiteral("Il file specificato:\n/nessuna/cartella/manuale.pdf\nNon esiste "
                                "nell'Archivio Server."));
        QVERIFY(s.aperti.isEmpty());
        // "HTTP" in capitals is a path, and does not exist.
        QString maiuscolo = QStringLiteral("HTTP://www.esempio.it");
        // Only lowercase "http" counts as a web address; in capitals the text is tested as a path
        // and fails like the first.
        p.mod.ApriDocumento(maiuscolo);
        QCOMPARE(s.beep, 2);
        QVERIFY(s.aperti.isEmpty());
        // A web address is opened without a test.
        QString web = QStringLiteral("http://www.esempio.it");
        // The web address reaches the opener with no existence check and adds no message, so the
        // count stays at 2.
        p.mod.ApriDocumento(web);
        QCOMPARE(s.aperti, QStringList{web});
        QCOMPARE(s.messaggi.size(), size_t{2});
        // An opener failure: the two messages.
        s.apriRiesce = false;
        QTemporaryDir dir;
        const QString percorso = dir.filePath(QStringLiteral("relazione.xyz"));
        QFile f(percorso);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QString esistente = percorso;
        p.mod.ApriDocumento(esistente);
        QCOMPARE(s.messaggi.size(), size_t{4});
        QCOMPARE(s.messaggi[2].testo,
                 QStringLiteral("Impossibile aprire il file associato.\nNessun Programma "
                                "installato in Windows è in grado di aprire il file suddetto."));
        QCOMPARE(s.messaggi[3].testo,
                 QStringLiteral("Errore non individuabile nell'apertura del File"));
        // The pointer is restored every time.
        QVERIFY(!s.cursore.empty());
        // cursore records each pointer change; the last entry, false, is the restore after the
        // busy pointer.
        QCOMPARE(s.cursore.back(), false);
    }

    void helpOpensTheGuide() {
        Programma p;
        // Clicking Picture1 opens the guide through the services, and the guide file must exist at
        // PercorsoGuida.
        QTest::mouseClick(p.finestra->Picture1(), Qt::LeftButton);
        const QString guida = ModCalvex::PercorsoGuida();
        QVERIFY2(QFileInfo::exists(guida), qPrintable(guida));
        QCOMPARE(p.servizi.aperti, QStringList{guida});
    }

    void libraryMessagesGoThroughTheServices() {
        Programma p;
        p.finestra->Check1(1)->click();
        auto& g = *p.mod.GestoreSezioni;
        auto s = p.mod.SezRettCorrente;
        s->setBase(300);
        s->setAltezza(500);
        s->setdFerriMinimo(22); // above the largest diameter: no bar qualifies
        bool procedi = true;
        std::string msg;
        // With no bar qualifying, ImpostaFerriNorm clears procedi and sends one critical message
        // through the services, titled with the section's description.
        g.ImpostaFerriNorm(1, procedi, msg);
        QVERIFY(!procedi);
        QCOMPARE(p.servizi.messaggi.size(), size_t{1});
        QCOMPARE(p.servizi.messaggi[0].titolo, QStringLiteral("Armatura Minima Esempio 1"));
        QCOMPARE(p.servizi.messaggi[0].icona, IconaMessaggio::Critica);
        // A base of 1e6 makes ImpostaStaffeNorm beep once through the services.
        s->setBase(1e6F);
        g.ImpostaStaffeNorm();
        QCOMPARE(p.servizi.beep, 1);
    }

    void selectingATextBox() {
        QWidget finestra;
        auto* box = new QLineEdit(QStringLiteral("2f16+1f12"), &finestra);
        auto* altro = new QLineEdit(&finestra);
        altro->move(0, 40);
        finestra.show();
        // The window is shown, exposed and activated before the text is selected.
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        finestra.activateWindow();
        // SelezionaTesto selects the box's whole text.
        ModCalvex::SelezionaTesto(box);
        QCOMPARE(box->selectedText(), QStringLiteral("2f16+1f12"));
        box->setEnabled(false);
        ModCalvex::SelezionaTesto(box); // silently does what it can
        // A null box is accepted too, with no effect that the test can see.
        ModCalvex::SelezionaTesto(nullptr);
    }

    void titlePageIsPaintedAndNotWhenMinimised() {
        Programma p;
        // The title page is the texture of the document area's background, drawn at the window's
        // size.
        const QImage prima = p.finestra->areaDocumenti()->background().textureImage();
        QVERIFY(!prima.isNull());
        QCOMPARE(prima.size(), p.finestra->size());
        // Some text is drawn in the first line's light blue.
        bool blu = false;
        // The row at 280 + 300 twips, converted to pixels, is scanned for a pixel of pure blue (0,
        // 0, 255), the colour of the title's first line.
        const int y = Twip(p.finestra.get(), 280 + 300);
        for (int x = 0; x < prima.width() && !blu; ++x)
            blu = prima.pixelColor(x, y) == QColor(0, 0, 255);
        QVERIFY(blu);
        // While the window is minimised, a resize followed by displaycambia does not repaint: the
        // texture keeps its old size.
        p.finestra->showMinimized();
        p.finestra->resize(900, 700);
        p.finestra->displaycambia();
        QCOMPARE(p.finestra->areaDocumenti()->background().textureImage().size(), prima.size());
    }
};

CALVEX_QTEST_MAIN(TestFrmMain)
#include "test_frmMain.moc"
