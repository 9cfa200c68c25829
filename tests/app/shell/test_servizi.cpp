#include "MainDiProva.h"
#include "shell/Servizi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>

using namespace calvex::app;

namespace {

// What the user met in a shown message box.
struct BoxVisto {
    bool mostrato = false;
    QStringList pulsanti; // the button texts, without their mnemonic
    int larghezza = 0;
};

// Runs the real message box of the services. Once the box is on screen, its
// buttons and width are recorded and the user clicks the button with the
// given text; a box left open is closed after a few seconds, so that no test
// ever waits on it.
RispostaMessaggio rispondi(const QString& testo, const QString& titolo, PulsantiMessaggio pulsanti,
                           const QString& daPremere, BoxVisto& visto) {
    QTimer attesa;
    attesa.setInterval(20);
    QObject::connect(&attesa, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || visto.mostrato || box->windowHandle() == nullptr ||
            !box->windowHandle()->isExposed())
            return;
        visto.mostrato = true;
        visto.larghezza = box->width();
        QAbstractButton* scelto = nullptr;
        for (QAbstractButton* b : box->buttons()) {
            const QString nome = b->text().remove(QLatin1Char('&'));
            visto.pulsanti << nome;
            if (nome == daPremere)
                scelto = b;
        }
        if (scelto != nullptr)
            QTest::mouseClick(scelto, Qt::LeftButton);
    });
    attesa.start();
    QTimer::singleShot(5000, [] {
        if (QWidget* aperto = QApplication::activeModalWidget())
            aperto->close();
    });
    ServiziQt servizi;
    return servizi.Messaggio(testo, IconaMessaggio::Domanda, pulsanti, titolo);
}

} // namespace

class TestServizi : public QObject {
    Q_OBJECT

private slots:
    // Without the translation the boxes work, in English; with it the
    // standard buttons speak Italian. (One function: the translation, once
    // installed, stays for the process.)
    void questionBoxesInItalianOrElseInEnglish() {
        QVERIFY(!InstallaTraduzioniQt(QStringLiteral("/nessuna/cartella")));
        BoxVisto inglese;
        QCOMPARE(rispondi(QStringLiteral("Registrare?"), QStringLiteral("Calvex"),
                          PulsantiMessaggio::SiNoAnnulla, QStringLiteral("No"), inglese),
                 RispostaMessaggio::No);
        QVERIFY(inglese.mostrato);
        QCOMPARE(inglese.pulsanti.size(), 3);
        QVERIFY(inglese.pulsanti.contains(QStringLiteral("Yes")));

        QVERIFY(InstallaTraduzioniQt());
        const struct {
            const char* premuto;
            RispostaMessaggio risposta;
        } casi[] = {{"Sì", RispostaMessaggio::Si},
                    {"No", RispostaMessaggio::No},
                    {"Annulla", RispostaMessaggio::Annulla}};
        for (const auto& caso : casi) {
            BoxVisto visto;
            QCOMPARE(rispondi(QStringLiteral("Registrare?"), QStringLiteral("Calvex"),
                              PulsantiMessaggio::SiNoAnnulla, QString::fromUtf8(caso.premuto),
                              visto),
                     caso.risposta);
            QVERIFY(visto.mostrato);
            QCOMPARE(visto.pulsanti.size(), 3);
            for (const char* atteso : {"Sì", "No", "Annulla"})
                QVERIFY2(visto.pulsanti.contains(QString::fromUtf8(atteso)),
                         qPrintable(visto.pulsanti.join(QLatin1Char(','))));
        }
    }

    // A short text under a long title: the box is wide enough for the title
    // as a window manager draws it, bold, between an icon and its buttons.
    void aShortMessageKeepsItsWholeTitle() {
        const QString titoli[] = {QStringLiteral("Controllo Dati Sezione e Materiali"),
                                  QStringLiteral("Calcolo Dominio di Rottura Direzione Z")};
        for (const QString& titolo : titoli) {
            BoxVisto visto;
            rispondi(QStringLiteral("Inserire Base Sezione > 0."), titolo, PulsantiMessaggio::Ok,
                     QStringLiteral("OK"), visto);
            QVERIFY(visto.mostrato);
            QFont grassetto = QApplication::font();
            grassetto.setBold(true);
            const int perTitolo = QFontMetrics(grassetto).horizontalAdvance(titolo) + 3 * 32;
            QVERIFY2(visto.larghezza >= perTitolo,
                     qPrintable(QStringLiteral("%1 < %2").arg(visto.larghezza).arg(perTitolo)));
        }
    }
};

CALVEX_QTEST_MAIN(TestServizi)
#include "test_servizi.moc"
