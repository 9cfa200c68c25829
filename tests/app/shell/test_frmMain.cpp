#include "shell/frmMain.h"

#include <QMdiArea>
#include <QtTest>

using calvex::app::frmMain;

class TestFrmMain : public QObject {
    Q_OBJECT

private slots:
    void opensWithCaptionAndDocumentArea() {
        frmMain finestra;
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        QCOMPARE(finestra.windowTitle(),
                 QStringLiteral("[Karnel] - Calvex - Sezioni in c.a. - Vers. 2020.2"));
        QVERIFY(finestra.areaDocumenti() != nullptr);
        QCOMPARE(finestra.GestoreSezioni().Sezioni()->Count(), 0);
    }
};

QTEST_MAIN(TestFrmMain)
#include "test_frmMain.moc"
