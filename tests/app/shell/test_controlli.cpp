/*
 * Exercises the shell's small widgets one at a time: the text box's locked writes and key filter,
 * the drawing area's millimetre-to-pixel mapping and its image, font substitution, the rich-text
 * pane, the two-column list and the two-state button. Each slot builds its own widget, so no state
 * passes from one test to the next.
 */
#include "MainDiProva.h"
#include "shell/AreaDisegno.h"
#include "shell/CasellaTesto.h"
#include "shell/Controlli.h"

#include <QSignalSpy>
#include <QtTest>

using namespace calvex::app;

class TestControlli : public QObject {
    Q_OBJECT

private slots:
    // ScriviBloccato writes text without raising Modificato and leaves the box unlocked; a plain
    // setText counts as one edit, and once the box is locked it is read-only and setText raises
    // nothing more.
    void lockedWritesAreNotEdits() {
        CasellaTesto box;
        QSignalSpy modifiche(&box, &CasellaTesto::Modificato);
        box.ScriviBloccato(QStringLiteral("300"));
        QCOMPARE(box.text(), QStringLiteral("300"));
        QCOMPARE(modifiche.count(), 0);
        QVERIFY(!box.Locked());
        box.setText(QStringLiteral("350"));
        QCOMPARE(modifiche.count(), 1);
        box.setLocked(true);
        QVERIFY(box.isReadOnly());
        box.setText(QStringLiteral("1"));
        QCOMPARE(modifiche.count(), 1);
    }

    void keyFilterReplacesOrDrops() {
        CasellaTesto box;
        // Numeric box: "." becomes ","; bar-string box: "," and "." dropped.
        box.setFiltroTasti([](QChar c) -> std::optional<QChar> {
            if (c == QLatin1Char('.'))
                return QLatin1Char(',');
            if (c == QLatin1Char('x'))
                return std::nullopt;
            return c;
        });
        box.show();
        // The filter gives a replacement character, nullopt to drop the key, or the key itself, so
        // typing "1.5x0" leaves "1,50".
        QTest::keyClicks(&box, QStringLiteral("1.5x0"));
        QCOMPARE(box.text(), QStringLiteral("1,50"));
        // Backspace comes through the filter unchanged and removes the last character, turning
        // "1,50" into "1,5".
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(box.text(), QStringLiteral("1,5"));
    }

    // A 200 by 100 pixel area scaled to 100 by 50 mm gives 2 pixels per mm on both axes, with y
    // growing downward: (90, 40) mm lands on pixel (180, 80).
    void drawingAreaKeepsItsImageInMillimetres() {
        AreaDisegno area;
        area.resize(200, 100);
        area.ScalaMm(100, 50);
        area.Pulisci();
        QCOMPARE(area.MmInPixelX(50), 100.0);
        QCOMPARE(area.MmInPixelY(25), 50.0);
        // The line at y = 25 mm runs along pixel row 50, so its midpoint at 50 mm is pixel (100,
        // 50).
        area.Linea(0, 25, 100, 25, Qt::red);
        QCOMPARE(area.Immagine().pixelColor(100, 50), QColor(Qt::red));
        // The circle's centre (25, 12.5) mm maps to pixel (50, 25); with a 2 mm radius that pixel
        // is filled.
        area.CerchioPieno(25, 12.5, 2, Qt::blue);
        QCOMPARE(area.Immagine().pixelColor(50, 25), QColor(Qt::blue));
        area.Punto(90, 40, Qt::green);
        QCOMPARE(area.Immagine().pixelColor(180, 80), QColor(Qt::green));
        // Text metrics come from the drawing font, so four wide letters must measure more than
        // two.
        area.setFontDisegno(QFont(QStringLiteral("Courier New"), 10));
        QVERIFY(area.LarghezzaTesto(QStringLiteral("MMMM")) >
                area.LarghezzaTesto(QStringLiteral("MM")));
        QVERIFY(area.AltezzaTesto(QStringLiteral("M")) > 0);
        // Pulisci paints the image white again, wiping the red line drawn above.
        area.Pulisci();
        QCOMPARE(area.Immagine().pixelColor(100, 50), QColor(Qt::white));
    }

    // Font matching may resolve these names to a Liberation family; either that or the exact name
    // passes, and a failure reports the family found.
    void namedFontsResolveToTheirMetricTwins() {
        for (const auto* nome : {"Courier New", "Times New Roman", "Arial"}) {
            const QFontInfo info{QFont(QString::fromLatin1(nome))};
            QVERIFY2(info.family().startsWith(QLatin1String("Liberation")) ||
                         info.family() == QLatin1String(nome),
                     qPrintable(info.family()));
        }
    }

    void richTextAppendsWithFormat() {
        TestoRicco testo;
        testo.Accoda(QStringLiteral("Titolo\n"), QStringLiteral("Times New Roman"), 12, true,
                     Qt::blue);
        testo.Accoda(QStringLiteral("riga"), QStringLiteral("Courier New"), 9, false);
        QCOMPARE(testo.toPlainText(), QStringLiteral("Titolo\nriga"));
        QTextCursor c(testo.document());
        // Position 1 lies inside "Titolo", so the cursor reads the first Accoda's format: bold and
        // blue.
        c.setPosition(1);
        QVERIFY(c.charFormat().fontWeight() == QFont::Bold);
        QCOMPARE(c.charFormat().foreground().color(), QColor(Qt::blue));
        // MargineDestro sets the wrap width that lineWrapColumnOrWidth reads back.
        testo.MargineDestro(300);
        QCOMPARE(testo.lineWrapColumnOrWidth(), 300);
        testo.Svuota();
        QVERIFY(testo.toPlainText().isEmpty());
    }

    void listAndTwoStateButton() {
        ListaDueColonne lista(QStringLiteral("N"), QStringLiteral("M"));
        lista.Aggiungi(QStringLiteral("1"), QStringLiteral("2"));
        lista.Aggiungi(QStringLiteral("3"), QStringLiteral("4"));
        QCOMPARE(lista.topLevelItemCount(), 2);
        QCOMPARE(lista.topLevelItem(1)->text(1), QStringLiteral("4"));
        lista.Svuota();
        QCOMPARE(lista.topLevelItemCount(), 0);

        PulsanteDueStati b(QStringLiteral("Sezione"));
        // Each click flips the checked state, so a second click brings it back.
        b.click();
        QVERIFY(b.isChecked());
        b.click();
        QVERIFY(!b.isChecked());
        // ImpostaSfondo changes the palette's Button role, which is where the face colour is read.
        b.ImpostaSfondo(QColor(255, 255, 128));
        QCOMPARE(b.palette().color(QPalette::Button), QColor(255, 255, 128));
    }
};

CALVEX_QTEST_MAIN(TestControlli)
#include "test_controlli.moc"
