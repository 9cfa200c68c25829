// The fixed-format rounding exists twice: in the library (its messages and
// the bar table) and in the program (the picture patterns), which may not
// borrow each other's. Both must give the same text for the same value.

#include "section/FormatoNumeri.h"
#include "shell/Numeri.h"

#include <QtTest>

#include <limits>

using namespace calvex;

class TestArrotondamenti : public QObject {
    Q_OBJECT

private slots:
    void libraryAndProgramAgree() {
        const double inf = std::numeric_limits<double>::infinity();
        const double valori[] = {0.0,
                                 -0.0,
                                 0.5,
                                 1.5,
                                 2.5,
                                 -0.5,
                                 -2.5,
                                 0.125,
                                 0.005,
                                 1.005,
                                 0.045,
                                 -0.0049,
                                 70686.0,
                                 1e15,
                                 1e15 + 0.5,
                                 -1e15,
                                 123456.785,
                                 3.4e38,
                                 1e-300,
                                 inf,
                                 -inf,
                                 std::numeric_limits<double>::quiet_NaN(),
                                 static_cast<double>(0.1F),
                                 static_cast<double>(391.30435F)};
        const QString pattern[] = {QStringLiteral("0"),       QStringLiteral("0.0"),
                                   QStringLiteral("0.00"),    QStringLiteral("0.000"),
                                   QStringLiteral("0.0000"),  QStringLiteral("0.00000"),
                                   QStringLiteral("0.000000")};
        for (const double v : valori)
            for (int decimali = 0; decimali <= 6; ++decimali)
                QCOMPARE(app::Formato(v, pattern[decimali]),
                         QString::fromStdString(detail::fisso(v, decimali)));
    }

    void infinitiesKeepTheirSign() {
        const double inf = std::numeric_limits<double>::infinity();
        QCOMPARE(app::Formato(-inf, QStringLiteral("0.00")), QStringLiteral("-Inf"));
        QCOMPARE(app::TestoGenerale(-std::numeric_limits<float>::infinity()),
                 QStringLiteral("-Inf"));
    }
};

QTEST_GUILESS_MAIN(TestArrotondamenti)
#include "test_arrotondamenti.moc"
