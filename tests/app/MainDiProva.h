#pragma once

// The main of every GUI test: as QTEST_MAIN, on the platform that
// QT_QPA_PLATFORM names (CI runs the tests again on xcb under xvfb-run), on
// the offscreen platform when it names none.

#include <QApplication>
#include <QtTest>

#define CALVEX_QTEST_MAIN(ClasseProva)                                                             \
    int main(int argc, char* argv[]) {                                                             \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        qInfo("Qt platform: %s", qPrintable(QGuiApplication::platformName()));                     \
        ClasseProva prova;                                                                         \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&prova, argc, argv);                                                   \
    }
