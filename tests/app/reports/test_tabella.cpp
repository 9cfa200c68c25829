// The summary table as a document: the two-line block character by
// character with its bars under the header's, the wide block under the wide
// header's columns, the table's edge cases, and whole tables of a kind with
// their error exits.

#include "checks/SezioniProva.h"
#include "reports/StiliRelazione.h"
#include "reports/TabellaSezioni.h"
#include "shell/Numeri.h"
#include "shell/SezioneEsempio.h"

#include <QtTest>

#include <functional>

using namespace calvex;
using namespace calvex::app;

namespace {

using Modifica = std::function<void(clsSezBase&)>;

// The columns of the bars of a line, counting from 0.
QList<int> barre(const QString& riga) {
    // Collects the index of each '|' in the string, so "  |ab|" gives {2, 5}; two lines with equal
    // lists have their bars in the same columns.
    QList<int> b;
    for (int k = 0; k < riga.size(); ++k)
        if (riga[k] == QLatin1Char('|'))
            b << k;
    return b;
}

// What the last checks left in a section bending in one plane.
void risultati(clsSezBase& s) {
    // These values come back in the table: 182,46 in the Mrd column, εsm = 0,001234, Δsm =
    // 159,6020 and Wk = 0,300 in the crack-width row.
    s.setMrdY(182.46F);
    s.setEPSsm(0.001234F);
    s.setDELTAsm(159.602F);
    s.setWk(0.3F);
}

// Passed as the last argument to every table call, written with a decimal comma like the numbers
// the tables print.
const QString Wlim = QStringLiteral("0,3");

} // namespace

// Lets the std::function be used as a QTest data column through addColumn<Modifica> and QFETCH.
Q_DECLARE_METATYPE(Modifica)

class TestTabella : public QObject {
    Q_OBJECT

private slots:
    void headerTexts() {
        SezioniProva p;
        auto s = p.rettangolo();
        // The default rectangle has no shear in the second plane, so it gets the two-line layout.
        const TestiTabella due = TestiIntestazione(*s);
        QVERIFY(!due.Larga);
        // The rule is six spaces and 98 dashes, 104 characters, the same width every line of the
        // two-line block has in twoLineBlock.
        QCOMPARE(due.strLinea, QStringLiteral("      ") + QString(98, QLatin1Char('-')) + "\n");
        QCOMPARE(due.strIntest1,
                 QStringLiteral("      | Sez.N. |  B(mm) |  H(mm) |Descrizione       "
                                "   | As(mmq)               | A's(mmq)              |\n"));
        QCOMPARE(due.strIntest2,
                 QStringLiteral("      | Nx(kN) |My(kN·m)| Tz(kN) |Mrd(kN·m)| My / "
                                "Mrdy |f st./passo | Vrd (kN) | Ved / Vrd | Req. Dutt.|\n"));
        QCOMPARE(due.MargineDestro, 14000);
        s->setTaglio_y(5); // a shear in the second plane is enough
        const TestiTabella larga = TestiIntestazione(*s);
        QVERIFY(larga.Larga);
        QCOMPARE(larga.strLinea.size(), 152);
        QCOMPARE(larga.strIntest1.size(), 152);
        // The second wide header is one character longer than the first because it ends with a
        // space after its last bar, before the newline.
        QCOMPARE(larga.strIntest2.size(), 153);
        QCOMPARE(larga.strIntest1.left(36), QStringLiteral("      |Sez.N.| Descrizione         |"));
        QCOMPARE(larga.strIntest2.right(31), QStringLiteral("      mm.  |       |        | \n"));
        // The two wide header lines must put their bars in the same columns, as the data rows
        // under them do in wideBlock.
        QCOMPARE(barre(larga.strIntest1), barre(larga.strIntest2));
        QCOMPARE(larga.MargineDestro, 20000);
    }

    // A section bending in one plane: rule, header, row 1, second header,
    // row 2, rule, crack-width row and the closing rule; every bar under a
    // bar of the header above it.
    void twoLineBlock() {
        SezioniProva p;
        // The values 100, 150 and -120 come back in row 4 as 100,00, 150,00 and -120,00.
        auto s = p.rettangolo(100, 150, 0, -120);
        risultati(*s);
        // The section number given here is printed in the Sez.N. column of row 2.
        const QStringList r = RigheTesto(TabellaSezione(*s, 1, Wlim));
        const QString regola = QStringLiteral("      ") + QString(98, QLatin1Char('-'));
        const QStringList attese = {
            regola,
            "      | Sez.N. |  B(mm) |  H(mm) |Descrizione          | As(mmq)               | "
            "A's(mmq)              |",
            "      |      1 |    300 |    500 |Prova                |  603 (3ø16)           |  "
            "308 (2ø14)           |",
            "      | Nx(kN) |My(kN·m)| Tz(kN) |Mrd(kN·m)| My / Mrdy |f st./passo | Vrd (kN) | Ved "
            "/ Vrd | Req. Dutt.|",
            "      | 100,00 | 150,00 |-120,00 |  182,46 | 0,822 < 1 |   8 / 250  |    65,14 | "
            "1,842 > 1 | Non Verif.|",
            regola,
            "      | Verifica Fessurazione  εsm = 0,001234   Δsm = 159,6020   Wk =  0,300 <  "
            "W.lim.   Verifica      |",
            regola,
        };
        // Lines are compared one by one before the count, so a difference shows the first wrong
        // line rather than only a size mismatch.
        for (qsizetype i = 0; i < std::min(r.size(), attese.size()); ++i)
            QCOMPARE(r[i], attese[i]);
        QCOMPARE(r.size(), attese.size());
        // Row 1 and its header share seven bars; the second header and row 2 split the results
        // into ten columns, with extra bars at 43, 68 and 91.
        const QList<int> riga1 = {6, 15, 24, 33, 55, 79, 103};
        const QList<int> riga2 = {6, 15, 24, 33, 43, 55, 68, 79, 91, 103};
        QCOMPARE(barre(r[1]), riga1);
        QCOMPARE(barre(r[2]), riga1);
        QCOMPARE(barre(r[3]), riga2);
        QCOMPARE(barre(r[4]), riga2);
        // Only the last bar of the crack-width row is fixed at 103; the label and values inside it
        // have no bars of their own.
        QCOMPARE(barre(r[6]).back(), 103);
        for (const QString& riga : r)
            QCOMPARE(riga.size(), 104);
    }

    // Headers bold black, data blue, the crack-width label black; the Greek
    // letters in the data's style.
    void twoLineStyles() {
        SezioniProva p;
        auto s = p.rettangolo();
        const Documento d = TabellaSezione(*s, 1, Wlim);
        const StileTesto I = stili::IntestazioneTabella();
        const StileTesto D = stili::DatiTabella();
        QCOMPARE(I.Colore, QColor(0, 0, 0));
        QVERIFY(I.Grassetto);
        QCOMPARE(D.Colore, QColor(0, 0, 255));
        QVERIFY(!D.Grassetto);
        // All three styles use one 8-point fixed-pitch font, so lines that mix styles, like row 6,
        // keep their columns by character count.
        for (const StileTesto& st : {I, D, stili::EtichettaTabella()}) {
            QCOMPARE(st.Font, QStringLiteral("Courier New"));
            QCOMPARE(st.Punti, 8.0);
            QVERIFY(st.PassoFisso);
        }
        // Lists the style of each fragment of a row, so a row written in one style gives a
        // one-item list.
        const auto stili = [&](int riga) {
            QList<StileTesto> l;
            for (const Frammento& f : d.Righe()[riga].Frammenti)
                l << f.Stile;
            return l;
        };
        QCOMPARE(stili(0), QList<StileTesto>{I});
        QCOMPARE(stili(1), QList<StileTesto>{I});
        QCOMPARE(stili(2), QList<StileTesto>{D});
        QCOMPARE(stili(3), QList<StileTesto>{I});
        QCOMPARE(stili(4), QList<StileTesto>{D});
        // The rule after the data rows takes the data style, while the opening rule in row 0 takes
        // the header style.
        QCOMPARE(stili(5), QList<StileTesto>{D});
        // Row 6 is split into three fragments: data, the black label, then data again.
        QCOMPARE(stili(6), (QList<StileTesto>{D, stili::EtichettaTabella(), D}));
        QVERIFY(d.Righe()[6].Frammenti[2].Testo.startsWith(QStringLiteral("εsm = ")));
        QCOMPARE(stili(7), QList<StileTesto>{D});
    }

    void blockEdgeCases_data() {
        QTest::addColumn<Modifica>("modifica");
        QTest::addColumn<int>("riga");
        QTest::addColumn<int>("da"); // from this column on, or the whole line when -1
        QTest::addColumn<QString>("atteso");
        const auto riga1 = [](const char* resto) {
            return QStringLiteral("      |      1 |    300 |    500 |") + QString::fromUtf8(resto);
        };
        QTest::newRow("description of 25 characters")
            << Modifica([](clsSezBase& s) { s.setDescrSezione("Trave di bordo asse 12345"); }) << 2
            << -1
            << riga1("Trave di bordo asse  |  603 (3ø16)           |  308 (2ø14)           |");
        QTest::newRow("bar string 3 f16")
            << Modifica([](clsSezBase& s) { s.setstringaAs_inf(" 3 f16 "); }) << 2 << -1
            << riga1("Prova                |  603 (3 ø16)          |  308 (2ø14)           |");
        QTest::newRow("area with decimals pushes right")
            << Modifica([](clsSezBase& s) { s.setAs_inf(603.25F); }) << 2 << -1
            << riga1("Prova                |603,25 (3ø16)           |  308 (2ø14)           |");
        QTest::newRow("ratio 0,9996 passes") << Modifica([](clsSezBase& s) {
            s.setMrdY(100);
            s.setMed_y(99.96F);
        }) << 4 << 43 << "| 1,000 < 1 |";
        QTest::newRow("ratio 1,0004 fails") << Modifica([](clsSezBase& s) {
            s.setMrdY(100);
            s.setMed_y(100.04F);
        }) << 4 << 43 << "| 1,000 > 1 |";
        QTest::newRow("Ned outside the domain")
            << Modifica([](clsSezBase& s) { s.setMrdY(0); }) << 4 << 43 << "|     ∞ > 1 |";
        QTest::newRow("Ved/Vrd of |Ved|") << Modifica([](clsSezBase& s) { s.setTaglio_z(-50); })
                                          << 4 << 79 << "| 0,768 < 1 | Non Verif.|";
        QTest::newRow("code rules pass")
            << Modifica([](clsSezBase& s) { s.setpassoStaffe(200); }) << 4 << 91 << "| Verifica  |";
        QTest::newRow("Wk above W.lim") << Modifica([](clsSezBase& s) { s.setWk(0.3001F); }) << 6
                                        << 77 << ">  W.lim.   Non Verifica  |";
    }
    void blockEdgeCases() {
        QFETCH(Modifica, modifica);
        QFETCH(int, riga);
        QFETCH(int, da);
        QFETCH(QString, atteso);
        SezioniProva p;
        auto s = p.rettangolo(100, 150, 0, -120);
        risultati(*s);
        modifica(*s);
        const QString r = RigheTesto(TabellaSezione(*s, 1, Wlim))[riga];
        // With da at 43 and a 13-character expected text, the test compares columns 43 to 55,
        // which is the My / Mrdy cell from its left bar to its right bar.
        QCOMPARE(da < 0 ? r : r.mid(da, atteso.size()), atteso);
    }

    // The wide layout: one row under the header's columns, B x H and the
    // shear ratio's mark on the second.
    void wideBlock() {
        SezioniProva p;
        auto s = p.rettangolo(100, 80, 20, 100);
        // With a spacing of 200 the cell reads "8 / 200" and the last cell "Verifica"; the change
        // at the end of the test widens that cell.
        s->setpassoStaffe(200);
        risultati(*s);
        s->setMrdY(200);
        s->setMrdZ(80);
        const QStringList r = RigheTesto(TabellaSezione(*s, 12, Wlim));
        // Two header lines sit above the single data row: r[3] holds the data and r[4] holds B x H
        // and the shear mark.
        QCOMPARE(r.size(), 8);
        QCOMPARE(r[3],
                 QStringLiteral("      |    12| Prova               | 100,00|  80,00| 100,00|    "
                                "603|    308|  20,00|   0,00|    308|    308|   0,650 < 1 |   "
                                " 8 / 200|  1,228|Verifica|"));
        QCOMPARE(r[4],
                 QStringLiteral("      |      | 300 x 500           |       |       |       |    "
                                "   |       |       |       |       |       |             |    "
                                "       |   > 1 |        |"));
        const QList<int> colonne = barre(r[1]);
        // The wide layout has 16 bars per line; the unit line, each data row and the header all
        // share them.
        QCOMPARE(colonne.size(), 16);
        QCOMPARE(barre(r[2]), colonne); // the units, written with the block
        QCOMPARE(barre(r[3]), colonne);
        QCOMPARE(barre(r[4]), colonne);
        // The opening and the closing rule are the same string.
        QCOMPARE(r[0], r[7]);
        QCOMPARE(r[6].left(31), QStringLiteral("      | Verifica Fessurazione  "));
        // A wider cell pushes what follows.
        s->setpassoStaffe(250);
        const QList<int> spinte = barre(RigheTesto(TabellaSezione(*s, 12, Wlim))[3]);
        QCOMPARE(spinte.mid(0, 15), colonne.mid(0, 15));
        // "Non Verif." is two characters longer than "Verifica", so only the last bar moves, from
        // its column to that column plus 2.
        QCOMPARE(spinte.back(), colonne.back() + 2); // "Non Verif."
    }

    // Each kind's table lists its own sections only, each under its header.
    void wholeTableOfAKind() {
        SezioniProva p;
        // Sections 1 and 3 are rectangles and section 2 is a T; section 3's arguments give it the
        // wide layout, as the "|     3|" row shows.
        for (auto* s : std::initializer_list<clsSezBase*>{p.rettangolo().get(), p.sezioneT().get(),
                                                          p.rettangolo(0, 80, 20).get()})
            s->setpassoStaffe(200);
        // The vector is indexed by section number, so entry 0 belongs to no section.
        const std::vector<int32_t> tipi = {0, SezioneRettangolare, SezioneT, SezioneRettangolare};
        Documento d;
        const EsitoTabelle esito = ScriviTabellaSezioni(d, p.g, tipi, SezioneRettangolare, Wlim);
        QVERIFY(esito.Procedi);
        const QStringList r = RigheTesto(d);
        // Each of the two rectangular blocks gives 7 lines, and one closing rule follows the last
        // block.
        QCOMPARE(r.size(), 7 + 7 + 1);
        QVERIFY(r[2].startsWith(QStringLiteral("      |      1 |")));
        QVERIFY(r[10].startsWith(QStringLiteral("      |     3|")));
        QCOMPARE(r.back(), r[7]); // the closing rule of the wide layout
        // A table that holds a wide block takes the wide margin, 20000, even though section 1 uses
        // the two-line layout.
        QCOMPARE(d.MargineDestro, 20000);
        QVERIFY(d.Righe().back().Chiusa);
        // No section had its crack width computed before: the table does it
        // (a never-checked Wk of 0 would read as a pass).
        QVERIFY(p.g.SezRet(1)->Wk() > 0.1F);
        QVERIFY(r[6].contains(QStringLiteral("Wk = ") +
                              FormatoTesto(Formato(p.g.SezRet(1)->Wk(), QStringLiteral("0.000")),
                                           QStringLiteral("@@@@@@"))));

        // A kind that names the wrong class does not bring the section in.
        Documento errati;
        // Section 2 is a T section even though this vector calls it rectangular.
        const std::vector<int32_t> tuttiRett(4, SezioneRettangolare);
        QVERIFY(ScriviTabellaSezioni(errati, p.g, tuttiRett, SezioneRettangolare, Wlim).Procedi);
        QCOMPARE(TestoSemplice(errati), TestoSemplice(d));

        Documento t;
        QVERIFY(ScriviTabellaSezioni(t, p.g, tipi, SezioneT, Wlim).Procedi);
        const QStringList rt = RigheTesto(t);
        // Only section 2 goes into the T table: one two-line block of 8 lines with the two-line
        // margin.
        QCOMPARE(rt.size(), 8);
        QVERIFY(rt[2].startsWith(QStringLiteral("      |      2 |    800 |")));
        QCOMPARE(t.MargineDestro, 14000);
    }

    // A section that fails the input check or a domain ends the table: the
    // blocks before it stay, then the message with its number.
    void errorExit_data() {
        QTest::addColumn<Modifica>("guasto");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QStringList>("messaggio");
        QTest::addColumn<int>("intestazione"); // lines of the failing section's header
        QTest::newRow("input check")
            << Modifica([](clsSezBase& s) { s.setBase(0); })
            << "Impossibile Procedere, Errore nel Controllo dati della Sezione N. 3"
            << QStringList{"Inserire Base Sezione > 0."} << 0;
        QTest::newRow("domain") << Modifica([](clsSezBase& s) { s.seteps_cu(0); })
                                << "Impossibile Procedere, Errore nella Verifica della Sezione N. 3"
                                << QStringList{"Errore nel calcolo dei Valori di Nrd , Mrd",
                                               "Overflow"}
                                << 2;
    }
    void errorExit() {
        QFETCH(Modifica, guasto);
        QFETCH(QString, testo);
        QFETCH(QStringList, messaggio);
        QFETCH(int, intestazione);
        SezioniProva p;
        // Section 3 is the broken one, so sections 1 and 2 write their blocks before the table
        // stops.
        p.rettangolo();
        p.rettangolo();
        guasto(*p.rettangolo());
        p.rettangolo();
        Documento d;
        // There are five entries, for index 0 plus sections 1 to 4; section 4 is never reached.
        const std::vector<int32_t> tipi(5, SezioneRettangolare);
        const EsitoTabelle esito = ScriviTabellaSezioni(d, p.g, tipi, SezioneRettangolare, Wlim);
        QVERIFY(!esito.Procedi);
        QCOMPARE(esito.Sezione, 3);
        // The message lines are joined by '\n' in the result, and the document holds them as
        // separate lines after the blank line.
        QCOMPARE(esito.Messaggio, messaggio.join('\n'));
        const QStringList r = RigheTesto(d);
        // The expected start is 14 lines for the input check, which fails before any header, and
        // 16 for the domain case, whose two header lines are already written.
        const qsizetype prima = 7 + 7 + intestazione;
        QVERIFY(r[2].startsWith(QStringLiteral("      |      1 |")));
        QVERIFY(r[9].startsWith(QStringLiteral("      |      2 |")));
        QCOMPARE(r.mid(prima), QStringList({"", testo, ""}) + messaggio);
        // Unlike a finished table, the last line is left unclosed.
        QVERIFY(!d.Righe().back().Chiusa);
        // In the style of what was written last.
        const StileTesto atteso =
            intestazione > 0 ? stili::IntestazioneTabella() : stili::DatiTabella();
        // Line prima + 1 is the "Impossibile Procedere" line.
        QCOMPARE(d.Righe()[prima + 1].Frammenti[0].Stile, atteso);
    }
};

// Runs the tests without a GUI application, since no widget is built.
QTEST_GUILESS_MAIN(TestTabella)
#include "test_tabella.moc"
