/*
 * Tests the shell's number helpers. Formato renders a double through a pattern, with a comma for
 * decimals and a point for groups. FormatoTesto right-aligns text in a field. TestoGenerale writes
 * a float as text. ENumero, LeggiR4 and LeggiI2 judge and parse text the user typed. Each _data
 * slot fills a table, and QtTest then runs the slot of the same name once per row, fetching that
 * row's columns.
 */
#include "MainDiProva.h"
#include "shell/Numeri.h"

#include <QtTest>

#include <cstring>
#include <limits>
#include <random>

using namespace calvex::app;

class TestNumeri : public QObject {
    Q_OBJECT

private slots:
    // In a pattern, '0' always writes a digit and ',' asks for groups of three. The rows show that
    // 999.995 becomes 1.000,00, so a rounding carry can open a new group, and that -0.001 prints
    // without a sign once rounded to zero.
    void formati_data() {
        QTest::addColumn<double>("valore");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("atteso");
        const struct {
            double v;
            const char* p;
            const char* atteso;
        } casi[] = {
            {391.304347826, "0.00", "391,30"},
            {0.125, "0.00", "0,13"}, // an exact half goes away from zero
            {-0.125, "0.00", "-0,13"},
            {2.5, "0", "3"},
            {-2.5, "0", "-3"},
            {0.0018633, "0.0000", "0,0019"},
            {0.0018633, "0.000000", "0,001863"},
            {14.11, "0.0", "14,1"},
            {0.001, "0.00", "0,00"},
            {-0.001, "0.00", "0,00"}, // no negative zero
            {1234567.891, "##,#0.00", "1.234.567,89"},
            {999.995, "##,#0.00", "1.000,00"},
            {123.4, "##,#0.00", "123,40"},
            {-1234.5, "##,#0", "-1.235"},
            {1234.5, "##0.00", "1234,50"},
            {0.5, "##0.00", "0,50"},
            {70686, "0.00", "70686,00"},
            {31447.16, "0.00", "31447,16"},
            {1.0 / 3, "0.00000", "0,33333"},
        };
        for (const auto& c : casi)
            QTest::newRow(QStringLiteral("%1 %2").arg(c.v).arg(c.p).toUtf8())
                << c.v << QString::fromLatin1(c.p) << QString::fromUtf8(c.atteso);
    }
    // Each run takes one row of formati_data, fetched by column name.
    void formati() {
        QFETCH(double, valore);
        QFETCH(QString, pattern);
        QFETCH(QString, atteso);
        QCOMPARE(Formato(valore, pattern), atteso);
    }

    // Each '@' is one place. 12,5 has 4 characters in 7 places, so 3 blanks go in front. A text
    // longer than the field comes back whole, not cut.
    void allineamento() {
        QCOMPARE(FormatoTesto(QStringLiteral("12,5"), QStringLiteral("@@@@@@@")),
                 QStringLiteral("   12,5"));
        QCOMPARE(FormatoTesto(QStringLiteral("123456789"), QStringLiteral("@@@")),
                 QStringLiteral("123456789"));
    }

    // Exponent form appears only for very large or very small magnitudes, with at least two
    // exponent digits. Ordinary values are never grouped.
    void generale_data() {
        QTest::addColumn<float>("valore");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("zero") << 0.0F << "0";
        QTest::newRow("whole") << 30.0F << "30";
        QTest::newRow("tenth") << 0.1F << "0,1";
        QTest::newRow("fyd") << 391.3F << "391,3";
        QTest::newRow("seven digits") << 1234.567F << "1234,567";
        QTest::newRow("short") << 603.19F << "603,19";
        QTest::newRow("strain") << 0.0035F << "0,0035";
        QTest::newRow("negative") << -1.5F << "-1,5";
        QTest::newRow("no grouping") << 210000.0F << "210000";
        QTest::newRow("huge") << 1e20F << "1E+20";
        QTest::newRow("tiny") << 1.5e-7F << "1,5E-07";
    }
    void generale() {
        QFETCH(float, valore);
        QFETCH(QString, atteso);
        QCOMPARE(TestoGenerale(valore), atteso);
        // Whatever TestoGenerale writes must read back through LeggiR4 to the value it came from.
        QCOMPARE(LeggiR4(TestoGenerale(valore)), valore);
    }

    // Both ',' and '.' are taken as the decimal mark, so a text that uses them as groups fails.
    // Overflow beyond float range rejects the text, while underflow below the smallest double
    // still counts as a number and reads as 0.
    void lettura_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("numero");
        QTest::addColumn<float>("valore");
        QTest::newRow("comma") << "1,5" << true << 1.5F;
        QTest::newRow("point is decimal, never thousands") << "1.5" << true << 1.5F;
        QTest::newRow("blanks") << "  -2,25 " << true << -2.25F;
        QTest::newRow("plus") << "+7" << true << 7.0F;
        QTest::newRow("leading comma") << ",5" << true << 0.5F;
        QTest::newRow("trailing comma") << "5," << true << 5.0F;
        QTest::newRow("exponent") << "1,5E3" << true << 1500.0F;
        QTest::newRow("empty") << "" << false << 0.0F;
        QTest::newRow("blank") << "   " << false << 0.0F;
        QTest::newRow("letters") << "abc" << false << 0.0F;
        QTest::newRow("grouped") << "1.234,5" << false << 0.0F;
        QTest::newRow("two commas") << "1,2,3" << false << 0.0F;
        QTest::newRow("sign only") << "-" << false << 0.0F;
        QTest::newRow("beyond float") << "1E50" << false << 0.0F;
        // Ten thousand nines overflow any float, so the text is not a number.
        QTest::newRow("long") << QString(10000, QLatin1Char('9')) << false << 0.0F;
        // Below the smallest double: 0, like any tiny decimal.
        QTest::newRow("underflow")
            << QStringLiteral("0,") + QString(400, QLatin1Char('0')) + QStringLiteral("1") << true
            << 0.0F;
        QTest::newRow("underflow exponent") << "-1E-400" << true << 0.0F;
    }
    // ENumero and LeggiR4 are checked together. Each rejected row must also read as 0.
    void lettura() {
        QFETCH(QString, testo);
        QFETCH(bool, numero);
        QFETCH(float, valore);
        QCOMPARE(ENumero(testo), numero);
        QCOMPARE(LeggiR4(testo), valore);
    }

    // Plain decimals take a quicker road than texts with an exponent: both
    // must accept the same texts and give the same values. An exponent "E0"
    // sends a text down the general road.
    void decimaliSempliciComeGenerali() {
        // The fixed seed makes every run draw the same 20000 texts, so a failure repeats.
        std::mt19937 caso(19);
        const QString parti[] = {QStringLiteral("0"),
                                 QStringLiteral("7"),
                                 QStringLiteral("123"),
                                 QStringLiteral("0000"),
                                 QStringLiteral("999999999999"),
                                 QStringLiteral("1234567890123456789012345")};
        const QString segni[] = {QString(), QStringLiteral("-"), QStringLiteral("+"),
                                 QStringLiteral("- ")};
        const QString separatori[] = {QString(), QStringLiteral(","), QStringLiteral(".")};
        // Each text is a whole part, an optional separator with a fraction cut to at most 19
        // characters, and a sign drawn from the list.
        for (int k = 0; k < 20000; ++k) {
            const auto scegli = [&](const auto& elenco) {
                return elenco[caso() % std::size(elenco)];
            };
            QString numero = scegli(parti);
            const QString separatore = scegli(separatori);
            if (!separatore.isEmpty())
                numero += separatore + scegli(parti).left(static_cast<qsizetype>(caso() % 20));
            // One text in five loses its first character. This gives texts like ",5", or an empty
            // text when the whole part was a single digit and no separator followed.
            if (caso() % 5 == 0)
                numero = numero.mid(1); // ",5", "" ...
            // The leading blank and the "- " sign check that blanks are handled the same way on
            // both roads.
            const QString testo = QStringLiteral(" ") + scegli(segni) + numero;
            const QString generale = testo + QStringLiteral("E0");
            QCOMPARE(ENumero(testo), ENumero(generale));
            const float a = LeggiR4(testo);
            const float b = LeggiR4(generale);
            // memcmp compares the bits of the two floats, so even a -0 against a 0 counts as a
            // difference. A plain float comparison would let that pass.
            QVERIFY2(std::memcmp(&a, &b, sizeof a) == 0, qPrintable(testo));
        }
    }

    // LeggiI2 rounds halves to even and gives no value outside 16-bit range: 32767 is read, 32768
    // is not.
    void interi_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("valore"); // -99999: no value
        QTest::newRow("whole") << "14" << 14;
        QTest::newRow("half to even down") << "2,5" << 2;
        QTest::newRow("half to even up") << "3,5" << 4;
        QTest::newRow("point") << "8.5" << 8;
        QTest::newRow("negative") << "-4" << -4;
        QTest::newRow("max") << "32767" << 32767;
        QTest::newRow("beyond") << "32768" << -99999;
        QTest::newRow("text") << "x" << -99999;
        QTest::newRow("underflow")
            << QStringLiteral("0,") + QString(330, QLatin1Char('0')) + QStringLiteral("1") << 0;
    }
    void interi() {
        QFETCH(QString, testo);
        QFETCH(int, valore);
        const auto letto = LeggiI2(testo);
        // An empty result is mapped to -99999 so that it can sit in the int column.
        QCOMPARE(letto ? static_cast<int>(*letto) : -99999, valore);
    }
};

CALVEX_QTEST_MAIN(TestNumeri)
#include "test_numeri.moc"
