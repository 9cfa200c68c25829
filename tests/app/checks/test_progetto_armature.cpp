// The reinforcement design run as the user meets it: "Progetto Armature",
// the log in the panel over page 0, the bars and stirrups in the boxes and in
// the section, "Sospendi" and Esc, a run that fails, no run inside a run.

#include "MainDiProva.h"
#include "ProgrammaDiProva.h"
#include "editor/frmSezione.h"
#include "shell/AreaDisegno.h"
#include "shell/CasellaTesto.h"
#include "shell/Controlli.h"
#include "shell/Numeri.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QtTest>

#include <map>

using namespace calvex;
using namespace calvex::app;

namespace {

using Programma = ProgrammaDiProva;

// A beam 300 x 500 (T: an 800 x 150 flange on a 300 web) with My 150 kNm
// and Tz 100 kN, no axial force, no moment Mz.
std::map<int, QString> trave(const frmSezione& e, std::map<int, QString> altro = {}) {
    std::map<int, QString> testi = {{1, "300"}, {2, "500"},  {8, "2f14"}, {10, "3f16"},
                                    {13, "0"},  {14, "150"}, {15, "100"}};
    if (e.FinestraT()) {
        testi[1] = QStringLiteral("800");
        testi[24] = QStringLiteral("300");
        testi[25] = QStringLiteral("150");
    }
    for (auto& [i, t] : altro)
        testi[i] = t;
    return testi;
}

// "Progetto Armature" with a clock that moves 0.05 s at each pass of
// pending events, so that every stage wait ends; `utente` acts meanwhile.
void progetta(Programma& p, frmSezione& e, std::function<void()> utente = {}) {
    p.servizi.allElaborazione = [&p, utente] {
        p.servizi.orologio += 0.05;
        if (utente)
            utente();
    };
    Premi(e.Command1);
    p.servizi.allElaborazione = nullptr;
}

QString registro(const frmSezione& e) {
    return e.RichTextBox2->toPlainText();
}

QStringList righe(const frmSezione& e) {
    return registro(e).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The log of a completed design of a beam whose bars grow at least once,
// with the design moments and shear as the log writes them.
QString registroCompleto(const QString& My, const QString& Ved, const QString& pianoZ = {}) {
    const QString armatura =
        QStringLiteral("Armatura Inferiore=Superiore As = \\d+ mmq \\( \\d+φ\\d+ \\)\n");
    return QStringLiteral("^Impostazione Ferri Minimi da Normativa As\n") + armatura +
           QStringLiteral("Avvio Verifica Sforzo Normale e Flessione: Calcolo Dominio N,M\n"
                          "(Mrd,y = \\d+ < Med,y = %1 - NON VERIFICA\n")
               .arg(My) +
           armatura + QStringLiteral(")+Mrd,y = \\d+ > Med,y = %1 - VERIFICA\n").arg(My) + pianoZ +
           QStringLiteral("Impostazione Staffe da Normativa\n"
                          "Staffe As = \\d+ mmq \\( p= \\d+ \\)\n"
                          "(Vrd = \\d+ < Ved = %1 - NON VERIFICA\n)*"
                          "Vrd = \\d+ > Ved = %1 - VERIFICA\n"
                          "(Percentuale Armatura Tesa = \\d,\\d{5} < Perc,min = \\d,\\d{4}\n")
               .arg(Ved) +
           armatura + QStringLiteral(")*Duttilità e Minimi da Normativa - VERIFICA$");
}

// The bars of a layer: bar-string box, area box.
struct Strato {
    QString barre, area;
    bool operator==(const Strato&) const = default;
};
Strato strato(const frmSezione& e, int i) {
    return {e.Text1[i]->Testo(), e.Text1[i + 1]->Testo()};
}

} // namespace

class TestProgettoArmature : public QObject {
    Q_OBJECT

private slots:
    // A beam bending in one plane, of either sign: bars grown until Mrd
    // covers Med, stirrups, ductility; the boxes and the section hold the
    // result, the side layers are not touched, and the verification that
    // follows passes on what the boxes show.
    void beamInOnePlane_data() {
        QTest::addColumn<int>("tipo");
        QTest::newRow("rettangolare") << 1;
        QTest::newRow("T") << 2;
    }
    void beamInOnePlane() {
        QFETCH(int, tipo);
        std::map<QString, Strato> risultato;
        for (const QString My : {"150", "-150"}) {
            Programma p;
            frmSezione& e = p.apri(tipo);
            QVERIFY(!e.Frame16->isVisible());
            Digita(e, trave(e, {{14, My}, {18, "2f12"}, {20, "3f12"}}));
            Premi(e.Command8); // verified with the bars typed
            QCOMPARE(e.SezioneModificata, int16_t{0});
            const Strato sinistra = strato(e, 18), destra = strato(e, 20);
            ApriPagina(e.SSTab1, 3);

            progetta(p, e);
            QVERIFY(p.servizi.messaggi.empty());
            QCOMPARE(e.SSTab1->currentIndex(), 0);
            QVERIFY2(
                QRegularExpression(registroCompleto("150", "100")).match(registro(e)).hasMatch(),
                qPrintable(registro(e)));
            QVERIFY(e.Frame16->isVisible());
            QCOMPARE(e.Command2->text(), QStringLiteral("Chiudi"));
            QVERIFY(!e.ProgettoInCorso);
            QVERIFY(!e.VerificaInCorso());
            QCOMPARE(e.Label42->text(), e.lblSezCorrente->text());
            QCOMPARE(e.Label44->text(), e.lblSezTot->text());
            QVERIFY(e.Label5->text().endsWith(QStringLiteral(". Completa")));
            QVERIFY(e.Label7->text().endsWith(QStringLiteral(" .Completa")));
            QVERIFY(e.Label9->text().endsWith(QStringLiteral(". Completa")));

            // The last bars logged are the section's and the boxes'.
            const clsSezBase& s = *e.Sezione();
            const QStringList r = righe(e);
            QString ultima;
            for (const QString& riga : r)
                if (riga.startsWith(QStringLiteral("Armatura Inferiore=Superiore")))
                    ultima = riga;
            QString barre = QString::fromStdString(s.stringaAs_inf());
            QCOMPARE(ultima, QStringLiteral("Armatura Inferiore=Superiore As = ") +
                                 Formato(s.As_inf(), QStringLiteral("0")) +
                                 QStringLiteral(" mmq ( ") + barre.replace(u'f', u'φ') +
                                 QStringLiteral(" )"));
            QCOMPARE(s.stringaAs_sup(), s.stringaAs_inf());
            QCOMPARE(s.As_sup(), s.As_inf());
            const Strato sotto = strato(e, 10);
            QCOMPARE(sotto.barre, QString::fromStdString(s.stringaAs_inf()));
            QCOMPARE(LeggiR4(sotto.area), s.As_inf());
            QCOMPARE(strato(e, 8), sotto);
            QVERIFY(!e.Text1[8]->Locked() && !e.Text1[11]->Locked());
            QCOMPARE(strato(e, 18), sinistra);
            QCOMPARE(strato(e, 20), destra);
            QCOMPARE(s.stringaAs_supY(), std::string("2f12"));
            QCOMPARE(s.stringaAs_infY(), std::string("3f12"));
            QCOMPARE(LeggiR4(e.Text9[1]->Testo()), s.fStaffe());
            QCOMPARE(LeggiR4(e.Text9[3]->Testo()), s.passoStaffe());
            risultato[My] = sotto;

            // The results of the bars typed are gone; the code rules of the
            // design are shown; the design is there to be verified.
            QCOMPARE(e.SezioneModificata, int16_t{1});
            QVERIFY(e.Label19[4]->text().isEmpty());
            QCOMPARE(e.Label22->text(),
                     tipo == 1 ? QStringLiteral("VERIFICA") : QStringLiteral("Verifica"));
            Premi(e.Command8);
            QVERIFY(p.servizi.messaggi.empty());
            QCOMPARE(e.Label19[4]->text(), QStringLiteral("VERIFICA"));
            QCOMPARE(s.stringaAs_inf(), sotto.barre.toStdString());
            QVERIFY(std::fabs(s.MrdY()) >= std::fabs(s.Med_y()));
            // The log was this section's: a new section does not keep it.
            QVERIFY(!e.Frame16->isHidden());
            Premi(e.Command3);
            QVERIFY(e.Frame16->isHidden());
        }
        // A hogging moment gets the same bars as a sagging one.
        QCOMPARE(risultato[QStringLiteral("-150")], risultato[QStringLiteral("150")]);
    }

    // The run designs with the stirrup legs the box shows, not those of the
    // last verification.
    void stirrupLegsAsTyped() {
        Programma p;
        frmSezione& e = p.apri(1);
        Digita(e, trave(e));
        ApriPagina(e.SSTab1, 3);
        ModCalvex::SelezionaTesto(e.Text9[2]);
        QTest::keyClicks(e.Text9[2], QStringLiteral("4"));
        Premi(e.Command8);
        QCOMPARE(e.Sezione()->nBracciaStaffe(), int16_t{4});
        ApriPagina(e.SSTab1, 3);
        ModCalvex::SelezionaTesto(e.Text9[2]);
        QTest::keyClicks(e.Text9[2], QStringLiteral("2"));
        progetta(p, e);
        QCOMPARE(e.Sezione()->nBracciaStaffe(), int16_t{2});
        Premi(e.Command8);
        QVERIFY(p.servizi.messaggi.empty());
        QCOMPARE(e.Label19[4]->text(), QStringLiteral("VERIFICA"));
    }

    // A moment Mz: the side layers are designed too, left equal to right.
    void momentInTheOtherPlane() {
        Programma p;
        frmSezione& e = p.apri(1);
        Digita(e, trave(e, {{16, "60"}, {18, "2f14"}, {20, "2f14"}}));
        progetta(p, e);
        QVERIFY(p.servizi.messaggi.empty());
        const QString pianoZ = QStringLiteral("Impostazione Ferri Minimi da Normativa AsY\n"
                                              "Armatura Dir. Y Inferiore=Superiore As = \\d+ mmq \n"
                                              "\\( \\d+φ\\d+ \\)\n"
                                              "(Mrd,z = \\d+ < Med,z = 60 - NON VERIFICA\n"
                                              "Armatura Dir. Y Inferiore=Superiore As = \\d+ mmq \n"
                                              "\\( \\d+φ\\d+ \\)\n)*"
                                              "Mrd,z = \\d+ > Med,z = 60 - VERIFICA\n");
        QVERIFY2(QRegularExpression(registroCompleto("150", "100", pianoZ))
                     .match(registro(e))
                     .hasMatch(),
                 qPrintable(registro(e)));
        const clsSezBase& s = *e.Sezione();
        QCOMPARE(strato(e, 18), strato(e, 20));
        QCOMPARE(strato(e, 20).barre, QString::fromStdString(s.stringaAs_infY()));
        QCOMPARE(s.stringaAs_supY(), s.stringaAs_infY());
        QCOMPARE(s.As_supY(), s.As_infY());
        QVERIFY(std::fabs(s.MrdZ()) >= 60.0F);
    }

    // Struts too weak for the shear: the spacing closes to 50 mm, then the
    // diameter grows 2 mm at a time to 30, then "Taglio Eccessivo".
    void excessiveShear() {
        Programma p;
        frmSezione& e = p.apri(1);
        Digita(e, trave(e, {{15, "2000"}}));
        std::vector<float> diametri;
        progetta(p, e, [&] {
            const float d = LeggiR4(e.Text9[1]->Testo());
            if (diametri.empty() || diametri.back() != d)
                diametri.push_back(d);
        });
        std::vector<float> attesi;
        for (float d = 8; d <= 30; d += 2)
            attesi.push_back(d);
        QCOMPARE(diametri, attesi);
        QCOMPARE(p.servizi.messaggi.size(), std::size_t{1});
        QCOMPARE(p.servizi.messaggi[0].testo, QStringLiteral("Taglio Eccessivo"));
        QCOMPARE(p.servizi.messaggi[0].pulsanti, PulsantiMessaggio::Ok);
        QCOMPARE(p.servizi.messaggi[0].icona, IconaMessaggio::Nessuna);
        QVERIFY(righe(e).last().endsWith(QStringLiteral(" < Ved = 2000 - NON VERIFICA")));
        // The stirrups keep what was reached.
        const clsSezBase& s = *e.Sezione();
        QCOMPARE(s.fStaffe(), 30.0F);
        QCOMPARE(s.passoStaffe(), 50.0F);
        QCOMPARE(e.Text9[1]->Testo(), QStringLiteral("30"));
        QCOMPARE(e.Text9[3]->Testo(), QStringLiteral("50"));
        QCOMPARE(e.Command2->text(), QStringLiteral("Chiudi"));
        QVERIFY(e.Frame16->isVisible());
        QVERIFY(!e.ProgettoInCorso);
    }

    // "Sospendi" (or Esc) while the bars grow: the run ends at its next
    // check; the bars reached stay in the section and in the boxes.
    void stopDuringBending_data() {
        QTest::addColumn<bool>("esc");
        QTest::newRow("Sospendi") << false;
        QTest::newRow("Esc") << true;
    }
    void stopDuringBending() {
        QFETCH(bool, esc);
        Programma p;
        frmSezione& e = p.apri(1);
        Digita(e, trave(e, {{14, "250"}}));
        int dopo = -1;
        progetta(p, e, [&] {
            if (dopo >= 0) {
                ++dopo;
                return;
            }
            if (registro(e).count(QStringLiteral("NON VERIFICA")) < 2)
                return;
            QVERIFY(e.Frame16->isVisible());
            QCOMPARE(e.Command2->text(), QStringLiteral("Sospendi"));
            if (esc) {
                // From the box the user was typing in.
                ModCalvex::SelezionaTesto(e.Text1[14]);
                QTest::keyClick(e.Text1[14], Qt::Key_Escape);
            } else
                QTest::mouseClick(e.Command2, Qt::LeftButton);
            dopo = 0;
        });
        QCOMPARE(dopo, 0); // no further pass of events: the run ended there
        QVERIFY(!e.Frame16->isVisible());
        QCOMPARE(e.Command2->text(), QStringLiteral("Chiudi"));
        QVERIFY(!e.ProgettoInCorso);
        QCOMPARE(registro(e).count(QStringLiteral("NON VERIFICA")), 2);
        QVERIFY(righe(e).last().startsWith(QStringLiteral("Armatura Inferiore=Superiore")));
        QVERIFY(!registro(e).contains(QStringLiteral("Staffe")));
        const clsSezBase& s = *e.Sezione();
        QCOMPARE(strato(e, 10).barre, QString::fromStdString(s.stringaAs_inf()));
        QCOMPARE(LeggiR4(strato(e, 10).area), s.As_inf());
        QCOMPARE(strato(e, 8), strato(e, 10));
        QVERIFY(s.As_inf() > 308.0F); // grown twice from the minimum 2f14
    }

    // Empty layers go through the input check as "-" with 0.01 mm2, are
    // registered so, and are then given the designed bars.
    void emptyLayersGetPlaceholders() {
        Programma p;
        frmSezione& e = p.apri(1);
        Digita(e, trave(e, {{8, ""}, {9, ""}, {16, "60"}}));
        QVERIFY(e.Text1[19]->Testo().isEmpty());
        int passo = 0;
        progetta(p, e, [&] {
            ++passo;
            if (passo == 1) {
                // Before registering.
                for (const int i : {8, 18, 20}) {
                    QCOMPARE(strato(e, i), (Strato{QStringLiteral("-"), QStringLiteral("0,01")}));
                    QVERIFY(e.Text1[i]->Locked() && e.Text1[i + 1]->Locked());
                }
            } else if (passo == 3) {
                // Registered; the side layers wait for their bars.
                const clsSezBase& s = *e.Sezione();
                QCOMPARE(s.stringaAs_supY(), std::string("-"));
                QCOMPARE(s.As_supY(), 0.01F);
                QCOMPARE(strato(e, 18), (Strato{QStringLiteral("0"), QStringLiteral("0")}));
                QVERIFY(e.Text1[18]->Locked());
                QCOMPARE(strato(e, 8), strato(e, 10));
            }
        });
        QVERIFY(p.servizi.messaggi.empty());
        const clsSezBase& s = *e.Sezione();
        QCOMPARE(s.As_sup(), s.As_inf());
        QCOMPARE(s.As_supY(), s.As_infY());
        QVERIFY(s.As_supY() > 100.0F);
        QCOMPARE(strato(e, 8), strato(e, 10));
        QCOMPARE(strato(e, 18), strato(e, 20));
        for (const int i : {8, 9, 18, 19})
            QVERIFY(!e.Text1[i]->Locked());
    }

    // A run that ends before giving an empty layer its bars leaves the
    // layer's boxes open to typing: a section the input check refuses, and a
    // stop before the side layers are designed.
    void placeholdersOpenWhenTheRunEndsEarly() {
        for (const bool sospendi : {false, true}) {
            Programma p;
            frmSezione& e = p.apri(1);
            if (sospendi) {
                Digita(e, trave(e, {{18, ""}, {19, ""}, {20, "2f14"}, {16, "60"}}));
                bool premuto = false;
                progetta(p, e, [&] {
                    if (!premuto && e.Frame16->isVisible() &&
                        e.Command2->text() == QStringLiteral("Sospendi")) {
                        premuto = true;
                        QTest::mouseClick(e.Command2, Qt::LeftButton);
                    }
                });
                QVERIFY(premuto);
                QVERIFY(!registro(e).contains(QStringLiteral("AsY")));
            } else {
                Digita(e, trave(e, {{8, ""}, {9, ""}, {2, ""}}));
                Premi(e.Command1);
                QCOMPARE(p.servizi.messaggi.size(), std::size_t{1});
            }
            const int i = sospendi ? 18 : 8;
            QVERIFY(!e.Text1[i]->Locked() && !e.Text1[i + 1]->Locked());
            e.Text1[i]->setFocus();
            e.Text1[i]->selectAll();
            QTest::keyClicks(e.Text1[i], QStringLiteral("2f12"));
            QCOMPARE(e.Text1[i]->Testo(), QStringLiteral("2f12"));
        }
    }

    // A library step that fails ends the run: its box, its message as the
    // last log line, the panel left with "Chiudi".
    void failedStepEndsTheRun() {
        Programma p;
        frmSezione& e = p.apri(1);
        Digita(e, trave(e, {{14, "5000"}}));
        progetta(p, e);
        QCOMPARE(p.servizi.messaggi.size(), std::size_t{1});
        const QString msg = p.servizi.messaggi[0].testo;
        QVERIFY(msg.startsWith(QStringLiteral("Impossibile Procedere.")));
        QVERIFY(registro(e).endsWith(msg + QLatin1Char('\n')) || registro(e).endsWith(msg));
        QVERIFY(e.Frame16->isVisible());
        QCOMPARE(e.Command2->text(), QStringLiteral("Chiudi"));
        QVERIFY(!e.ProgettoInCorso);
        QVERIFY(!e.VerificaInCorso());
        // "Chiudi" hides the panel.
        Premi(e.Command2);
        QVERIFY(!e.Frame16->isVisible());
    }

    // A design run starts nothing else, moves nowhere and does not close;
    // a T section opened meanwhile, which the manager makes its current one,
    // gets none of its bars; a verification run starts no design.
    void noRunInsideARun() {
        Programma p;
        frmSezione& e = p.apri(1);
        Digita(e, trave(e));
        Premi(e.Command8);
        Premi(e.Command3);
        Digita(e, trave(e));
        int dentro = 0;
        progetta(p, e, [&] {
            if (++dentro == 4)
                p.finestra->Check1(2)->click();
            QVERIFY(e.VerificaInCorso());
            QTest::mouseClick(e.Command1, Qt::LeftButton);
            QTest::mouseClick(e.Command8, Qt::LeftButton);
            QTest::mouseClick(e.Command4, Qt::LeftButton);
            QTest::mouseClick(e.Command3, Qt::LeftButton);
            QVERIFY(!e.parentWidget()->close());
        });
        QVERIFY(dentro > 0);
        QCOMPARE(registro(e).count(QStringLiteral("Impostazione Ferri Minimi")), 1);
        QCOMPARE(p.mod.TipiSezione.size(), std::size_t{4});
        const auto tee = p.mod.GestoreSezioni->SezT(3);
        QVERIFY(tee->stringaAs_inf().empty() && tee->As_inf() == 0.0F);
        QCOMPARE(e.Sezione()->stringaAs_sup(), e.Sezione()->stringaAs_inf());
        QVERIFY(e.Sezione()->As_inf() > 308.0F);
        QVERIFY(
            registro(e).endsWith(QStringLiteral("Duttilità e Minimi da Normativa - VERIFICA\n")) ||
            registro(e).endsWith(QStringLiteral("Duttilità e Minimi da Normativa - VERIFICA")));
        QCOMPARE(e.lblSezCorrente->text(), QStringLiteral("2"));
        QVERIFY(e.isVisible());
        QVERIFY(p.servizi.messaggi.empty());

        Premi(e.Command2);
        e.RichTextBox2->Svuota();
        Digita(e, {{14, "160"}});
        p.servizi.allElaborazione = [&] { QTest::mouseClick(e.Command1, Qt::LeftButton); };
        Premi(e.Command8);
        p.servizi.allElaborazione = nullptr;
        QVERIFY(!e.Frame16->isVisible());
        QVERIFY(registro(e).isEmpty());
        QCOMPARE(e.SezioneModificata, int16_t{0});
    }
};

CALVEX_QTEST_MAIN(TestProgettoArmature)
#include "test_progetto_armature.moc"
