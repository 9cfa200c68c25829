// The check records: verdict texts, colours and the bounds where they turn.

#include "SezioniProva.h"
#include "checks/EsitoFessure.h"
#include "checks/EsitoFlessione.h"
#include "checks/EsitoNorma.h"
#include "checks/EsitoTaglio.h"

#include <QGuiApplication>
#include <QPalette>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

using namespace calvex;
using namespace calvex::app;

// Registers Sfondo with Qt's meta-type system so the colour values can be held in a QVariant.
Q_DECLARE_METATYPE(calvex::app::Sfondo)

namespace {

using Modifica = std::function<void(clsSezBase&)>;
using Riga = RigaNorma EsitoNorma::*;

} // namespace

// Modifica and Riga are registered so that they can be columns of the codeRules table. Riga is a
// pointer to one RigaNorma member of EsitoNorma, and codeRules reads it with e.*riga.
Q_DECLARE_METATYPE(Modifica)
Q_DECLARE_METATYPE(Riga)

class TestEsiti : public QObject {
    Q_OBJECT

private slots:
    // The rows probe the sign handling (magnitudes are compared), the inclusive equality bound, a
    // resistance too small to print, a zero resistance for Ned outside the domain, and the biaxial
    // sum of ratios. All numbers are written with two decimals and a comma.
    void bendingVerdicts_data() {
        QTest::addColumn<float>("MedY");
        QTest::addColumn<float>("MrdY");
        QTest::addColumn<float>("MedZ");
        QTest::addColumn<float>("MrdZ");
        QTest::addColumn<QString>("verdetto"); // a text ending in "…" is compared up to it
        QTest::addColumn<bool>("verifica");
        // A uniaxial row with a moment still gets the Med/Mrd line when Mrd is 0. This text shows
        // up only with no moment at all, or in a biaxial row where either resistance is 0.
        const QString fuori = QStringLiteral("Ned fuori dal dominio di rottura - NON VERIFICA");
        QTest::newRow("negative moment, magnitudes")
            << -120.0F << 150.0F << 0.0F << 0.0F << "Med=120,00 < Mrd(Ned)=150,00 - VERIFICA"
            << true;
        // A negative Mrd of the same size passes, and the line reads "<" even at equality, so the
        // bound itself counts as passing.
        QTest::newRow("|Med| = |Mrd| passes") << 150.0F << -150.0F << 0.0F << 0.0F
                                              << "Med=150,00 < Mrd(Ned)=150,00 - VERIFICA" << true;
        QTest::newRow("just above") << 150.01F << 150.0F << 0.0F << 0.0F
                                    << "Med=150,01 > Mrd(Ned)=150,00 - NON VERIFICA" << false;
        QTest::newRow("zero resistance inside the domain")
            << 10.0F << 1e-15F << 0.0F << 0.0F << "Med=10,00 > Mrd(Ned)=0,00 - NON VERIFICA"
            << false;
        // MrdY is exactly 0, so FuoriDominio is set, yet the Med line is still written because
        // there is a moment to report.
        QTest::newRow("Ned outside, uniaxial")
            << 120.0F << 0.0F << 0.0F << 0.0F << "Med=120,00 > Mrd(Ned)=0,00 - NON VERIFICA"
            << false;
        QTest::newRow("Ned outside, no moment") << 0.0F << 0.0F << 0.0F << 0.0F << fuori << false;
        QTest::newRow("biaxial, My = 0")
            << 0.0F << 150.0F << 30.0F << 60.0F
            << "(Med,y/Mrd,y)+(Med,z/Mrd,z) = 0,50 < 1 - VERIFICA" << true;
        // 60/100 + |-40|/100 is 0.6 + 0.4 = 1.0 exactly in float. The Z moment is taken by
        // magnitude and a sum of exactly 1 passes.
        QTest::newRow("r exactly 1 in single precision")
            << 60.0F << 100.0F << -40.0F << 100.0F
            << "(Med,y/Mrd,y)+(Med,z/Mrd,z) = 1,00 < 1 - VERIFICA" << true;
        // 0.6 + 0.40001 still prints as 1,00 but fails, so the verdict rests on the unrounded sum.
        QTest::newRow("r just above 1")
            << 60.0F << 100.0F << 40.001F << 100.0F
            << "(Med,y/Mrd,y)+(Med,z/Mrd,z) = 1,00 > 1 - NON VERIFICA" << false;
        // 2 over 1e-15 gives a ratio near 2e15 whose printed digits depend on float rounding. Only
        // the leading digits are compared, and the test body then checks the NON VERIFICA ending
        // on its own.
        QTest::newRow("MrdY of 1e-15, biaxial")
            << 2.0F << 1e-15F << 1.0F << 100.0F << "(Med,y/Mrd,y)+(Med,z/Mrd,z) = 19999999…"
            << false;
        QTest::newRow("Ned outside the Z domain")
            << 10.0F << 150.0F << 1.0F << 0.0F << fuori << false;
        QTest::newRow("Ned outside the Y domain")
            << 0.0F << 0.0F << 1.0F << 60.0F << fuori << false;
    }
    void bendingVerdicts() {
        QFETCH(float, MedY);
        QFETCH(float, MrdY);
        QFETCH(float, MedZ);
        QFETCH(float, MrdZ);
        QFETCH(QString, verdetto);
        QFETCH(bool, verifica);
        // Ned is 0 and the biaxial flag is MedZ != 0, so rows with MedZ 0 take the uniaxial path
        // even when MrdZ is set.
        const EsitoFlessione e = GiudicaFlessione(0, MedY, MrdY, MedZ, MrdZ, MedZ != 0.0F);
        // An ellipsis at the end of the expected text switches the check to a prefix comparison
        // plus the fixed failing suffix.
        if (verdetto.endsWith(QChar(0x2026))) {
            QVERIFY2(e.Verdetto.startsWith(verdetto.chopped(1)), qPrintable(e.Verdetto));
            QVERIFY(e.Verdetto.endsWith(QStringLiteral(" > 1 - NON VERIFICA")));
        } else {
            QCOMPARE(e.Verdetto, verdetto);
        }
        QCOMPARE(e.Verifica, verifica);
        // Zero is tested exactly: out of the domain means MrdY is 0, or a biaxial row with MrdZ 0.
        // The 1e-15 rows count as inside.
        QCOMPARE(e.FuoriDominio, MrdY == 0.0F || (MedZ != 0.0F && MrdZ == 0.0F));
    }

    // The check on a real section: the library's Mrd judged, "Z" only with Mz.
    void bendingOnSections() {
        SezioniProva p;
        // One pass without Mz and one with 20 kNm. The Z computation must happen only in the
        // second.
        for (const float Mz : {0.0F, 20.0F}) {
            auto s = p.rettangolo(100, 150, Mz);
            const EsitoFlessione e = CalcolaFlessione(*s);
            QVERIFY(e.Procedi && e.CalcolatoY);
            QCOMPARE(e.CalcolatoZ, Mz != 0.0F);
            // Compared exactly, so the record has to carry the library's own MrdY rather than a
            // recomputed one.
            QCOMPARE(e.MrdY, s->MrdY());
            // Judging the section after CalcolaFlessione must give the same text as the record, so
            // both paths share one verdict.
            QCOMPARE(e.Verdetto, GiudicaFlessione(*s).Verdetto);
            QVERIFY(e.Rapporto.has_value());
        }
        auto s = p.rettangolo(100, 150, 20);
        // An infinite Ned makes the domain computation fail. The record then reports no computed
        // plane, the fixed error title, a message and no verdict.
        s->setNed_x(std::numeric_limits<float>::infinity());
        const EsitoFlessione e = CalcolaFlessione(*s);
        QVERIFY(!e.Procedi && !e.CalcolatoY && !e.CalcolatoZ);
        QCOMPARE(e.TitoloErrore, QStringLiteral("Calcolo Dominio di Rottura"));
        QVERIFY(!e.MessaggioErrore.isEmpty());
        QVERIFY(e.Verdetto.isEmpty());
    }

    // Ved against the resistances at the equality bound, either sign.
    void shear_data() {
        QTest::addColumn<float>("scala"); // Ved as a multiple of the resistance
        QTest::addColumn<bool>("verifica");
        QTest::newRow("Ved = Vrd") << 1.0F << true;
        QTest::newRow("-Ved = Vrd") << -1.0F << true;
        QTest::newRow("above") << 1.001F << false;
        QTest::newRow("negative, above") << -1.001F << false;
        QTest::newRow("no shear") << 0.0F << true;
    }
    void shear() {
        QFETCH(float, scala);
        QFETCH(bool, verifica);
        SezioniProva p;
        auto s = p.rettangolo();
        const QString due = QStringLiteral("0.00");
        // The comparison tail states the resistance first, so a pass reads "kN > Ved=". Ved is
        // printed as a magnitude: for scala -1 and V 123.456 it gives "kN > Ved=123,46kN".
        const auto confronto = [&](float V) {
            return (verifica ? QStringLiteral("kN > Ved=") : QStringLiteral("kN < Ved=")) +
                   QString::number(std::fabs(scala * V), 'f', 2).replace('.', ',') +
                   QStringLiteral("kN");
        };
        // Both shear checks colour a pass light blue and a failure light yellow.
        const Sfondo colore = verifica ? Sfondo::AzzurroChiaro : Sfondo::GialloChiaro;

        // Ved is set to scala times the smaller of the two Z resistances. Each row then sits
        // exactly on the bound, or 0.1% past it, in either sign.
        const float Vrd = std::min(s->Vrsd("Z"), s->Vrcd("Z"));
        s->setTaglio_z(scala * Vrd);
        const EsitoTaglio e = CalcolaTaglio(*s);
        QVERIFY(e.Eseguita);
        QCOMPARE(e.Vrd, Vrd);
        QCOMPARE(e.Ved, scala * Vrd); // the library's value keeps its sign
        QCOMPARE(e.Verifica, verifica);
        // The line is "Vrd = min(Vrcd,Vrsd) = " followed by Vrd with two decimals and a comma,
        // then the comparison tail.
        QCOMPARE(e.Riga, QStringLiteral("Vrd = min(Vrcd,Vrsd) = ") +
                             QString::number(Vrd, 'f', 2).replace('.', ',') + confronto(Vrd));
        QCOMPARE(e.Verdetto,
                 verifica ? QStringLiteral("VERIFICA") : QStringLiteral("NON VERIFICA"));
        QCOMPARE(e.Colore, colore);
        // Vrsd gets its own text, also with two decimals and a comma.
        QCOMPARE(e.TestoVrsd, QString::number(e.Vrsd, 'f', 2).replace('.', ','));

        // The concrete-only resistance is checked separately at the same multiple. Its line has no
        // space after "=", and its advice switches between minimum and required shear
        // reinforcement.
        const float Vc = s->Vrd_cls("Z");
        s->setTaglio_z(scala * Vc);
        const EsitoTaglioCls c = CalcolaTaglioCls(*s);
        QVERIFY(c.Eseguita);
        QCOMPARE(c.Verifica, verifica);
        QCOMPARE(c.Riga, QStringLiteral("Vrd =") + QString::number(Vc, 'f', 2).replace('.', ',') +
                             confronto(Vc));
        QCOMPARE(c.Consiglio, verifica ? QStringLiteral("Armatura a Taglio minima")
                                       : QStringLiteral("Occorre Armatura a Taglio"));
        QCOMPARE(c.Colore, colore);
    }

    void crackWidth() {
        SezioniProva p;
        auto s = p.rettangolo();
        // A first run with a loose limit of 1.0 makes the library compute Wk, which is then read
        // back from the section to place the bounds.
        const EsitoFessure prima = CalcolaFessure(*s, 1.0F);
        QVERIFY(prima.Procedi);
        const float Wk = s->Wk();
        const QString wk = QStringLiteral("Wk =") + QString::number(Wk, 'f', 3).replace('.', ',');
        // A limit equal to Wk passes, so the bound is inclusive. Wk is printed with three decimals
        // and a comma.
        const EsitoFessure uguale = CalcolaFessure(*s, Wk);
        QVERIFY(uguale.Verifica);
        QCOMPARE(uguale.Verdetto, wk + QStringLiteral(" mm. < W.lim.   - VERIFICA"));
        QCOMPARE(uguale.Colore, Sfondo::Facciata);
        QVERIFY(uguale.TestoEpsilon.startsWith(QStringLiteral("ε = 0,00")));
        // The strain text keeps six decimals, whatever its digits are.
        QCOMPARE(uguale.TestoEpsilon.size(), QStringLiteral("ε = 0,000000").size());
        QVERIFY(uguale.TestoDelta.startsWith(QStringLiteral("Δ = ")));
        // A limit one float step below Wk fails and turns light yellow, so the bound is tight to
        // the last bit.
        const EsitoFessure sotto = CalcolaFessure(*s, std::nextafter(Wk, 0.0F));
        QVERIFY(!sotto.Verifica);
        QCOMPARE(sotto.Verdetto, wk + QStringLiteral(" mm. > W.lim.   - NON VERIFICA"));
        QCOMPARE(sotto.Colore, Sfondo::GialloChiaro);

        // No bars: the library fails, the zero texts stay.
        s->setAs_inf(0);
        // With both layers empty the library fails. Procedi is false but Imprevisto is false too,
        // so this counts as an expected failure with a message, and the texts stay at their zero
        // values.
        s->setAs_sup(0);
        const EsitoFessure fallita = CalcolaFessure(*s, 0.3F);
        QVERIFY(!fallita.Procedi && !fallita.Imprevisto && !fallita.Verifica);
        QVERIFY(!fallita.Messaggio.isEmpty());
        QCOMPARE(fallita.Verdetto, QStringLiteral("Verifica non eseguita"));
        QCOMPARE(fallita.TestoEpsilon, QStringLiteral("ε = 0,00"));
        QCOMPARE(fallita.TestoDelta, QStringLiteral("Δ = 0,00"));
    }

    // The crack width follows the moment on screen, and a hogging moment
    // cracks the top bars: the worked example (3f16 in tension, none in
    // compression, 80 kNm: Wk 0,302 mm) the right way up and upside down.
    void crackWidthOfTheMomentShownAndOfHogging_data() {
        QTest::addColumn<bool>("negativo");
        QTest::newRow("sagging") << false;
        QTest::newRow("hogging") << true;
    }
    void crackWidthOfTheMomentShownAndOfHogging() {
        QFETCH(bool, negativo);
        SezioniProva p;
        // The section starts at ±120 kNm, and the moment is lowered to 80 later.
        auto s = p.rettangolo(0, negativo ? -120.0F : 120.0F);
        const char* barre = "3f16";
        const float area = p.g.EstraiAs(barre);
        // The bars in tension where the moment puts them, none on the other side.
        s->setstringaAs_inf(negativo ? "" : barre);
        s->setAs_inf(negativo ? 0.0F : area);
        s->setstringaAs_sup(negativo ? barre : "");
        s->setAs_sup(negativo ? area : 0.0F);
        // fctm and Ec are set to the worked example's values instead of the example material's
        // own.
        s->setfctm(2.56F);
        s->setEc(31476.0F);
        // Computing at 120 kNm first shows that the later call at 80 kNm uses the new moment:
        // Med_Fes must equal Med_y, and nothing from the first run may remain.
        QVERIFY(CalcolaFessure(*s, 0.3F).Procedi); // at 120 kNm first
        s->setMed_y(negativo ? -80.0F : 80.0F);
        const EsitoFessure e = CalcolaFessure(*s, 0.3F);
        QVERIFY(e.Procedi);
        QVERIFY2(std::fabs(e.Wk - 0.302F) < 0.001F, qPrintable(QString::number(e.Wk)));
        QVERIFY(std::fabs(e.EPSsm - 0.001115F) < 0.000002F);
        QVERIFY(std::fabs(e.DELTAsm - 159.6F) < 0.1F);
        // 0,302 mm exceeds the 0,3 limit, so the worked example fails.
        QVERIFY(!e.Verifica); // 0,302 > 0,3
        // The record and the section must agree on Wk.
        QCOMPARE(s->Wk(), e.Wk);
        QCOMPARE(s->Med_Fes(), s->Med_y());
    }

    // Each code rule at its bounds, on a 100 x 100 beam (area 10 000 mm²,
    // d = 80 mm) with fyk 1400: percMinAs 0,001, percMaxAs 0,0025.
    void codeRules_data() {
        QTest::addColumn<Modifica>("modifica");
        QTest::addColumn<Riga>("riga");
        QTest::addColumn<QString>("valore");
        QTest::addColumn<QString>("verdetto");
        const QString passa = QStringLiteral("Verifica");
        const QString aumentaTesa = QStringLiteral("Non Verifica - Aumentare Armatura Tesa");
        const QString diminuisciTesa = QStringLiteral("Non Verifica - Diminuire Armatura Tesa");
        // As sets the bottom area and passo sets the stirrup spacing, each as a change applied
        // after the baseline in codeRules.
        const auto As = [](float v) { return Modifica([v](clsSezBase& s) { s.setAs_inf(v); }); };
        const auto passo = [](float v) {
            return Modifica([v](clsSezBase& s) { s.setpassoStaffe(v); });
        };
        const Riga perc = &EsitoNorma::Percentuale;
        // 10 mm² over 10 000 mm² is 0,001, exactly the minimum, and it passes. The rectangle's
        // ratio row reads "VERIFICA" in capitals.
        QTest::newRow("ratio = min") << As(10) << perc << "= 0,001000"
                                     << "VERIFICA";
        QTest::newRow("ratio below min") << As(9.99F) << perc << "= 0,000999" << aumentaTesa;
        QTest::newRow("ratio = max") << As(25) << perc << "= 0,002500"
                                     << "VERIFICA";
        // 25.01 / 10 000 is 0,002501, just over the 0,0025 maximum.
        QTest::newRow("ratio above max") << As(25.01F) << perc << "= 0,002501" << diminuisciTesa;
        // A negative fyk and area give a ratio of -0,002000, which the row treats as below the
        // minimum and above the maximum at once. The minimum's message is expected, so the lower
        // bound decides first.
        QTest::newRow("below min and above max: min first") << Modifica([](clsSezBase& s) {
            s.setfyk(-1000);
            s.setAs_inf(-20);
        }) << perc << "= -0,002000" << aumentaTesa;
        // No change is made; the data tag prefix makes codeRules build the T section. At the same
        // bound its ratio row reads "Verifica", not "VERIFICA".
        QTest::newRow("T section passes with Verifica")
            << Modifica() << perc << "= 0,001000" << passa;
        const Riga area = &EsitoNorma::Area;
        const auto AsMin = [](clsSezBase& s) { return s.AsMin(); };
        const auto AsMax = [](clsSezBase& s) { return s.AsMax(); };
        // Sets the bottom area to a library limit itself, or one float step past it in the
        // direction of verso. Empty value texts skip the text check where the limit is not fixed
        // by the header numbers.
        const auto areaDa = [](std::function<float(clsSezBase&)> limite, float verso) {
            return Modifica([=](clsSezBase& s) {
                const float v = limite(s);
                s.setAs_inf(verso == 0 ? v : std::nextafter(v, v + verso));
            });
        };
        QTest::newRow("As = AsMin") << areaDa(AsMin, 0) << area << "" << passa;
        QTest::newRow("As below AsMin") << areaDa(AsMin, -1) << area << "" << aumentaTesa;
        // The row expects the maximum to be shown as 400,00 mmq on both sides of the bound.
        QTest::newRow("As = AsMax") << areaDa(AsMax, 0) << area << "= 400,00 mmq" << passa;
        QTest::newRow("As above AsMax")
            << areaDa(AsMax, 1) << area << "= 400,00 mmq" << diminuisciTesa;
        // In hogging the bottom bars are compressed. The top layer, one step short of AsMin, is
        // the one judged, and it fails.
        QTest::newRow("hogging: the top layer is the tensioned one") << Modifica([](clsSezBase& s) {
            s.setMed_y(-10);
            s.setAs_inf(s.AsMin()); // enough, but in compression
            s.setAs_sup(std::nextafter(s.AsMin(), 0.0F));
        }) << area << "" << aumentaTesa;
        // With no moment the top layer is also the one judged, the same layer the ratio uses.
        QTest::newRow("no moment: the top layer, as the ratio counts it")
            << Modifica([](clsSezBase& s) {
                   s.setMed_y(0);
                   s.setAs_inf(s.AsMin());
                   s.setAs_sup(std::nextafter(s.AsMin(), 0.0F));
               })
            << area << "" << aumentaTesa;
        const Riga staffe = &EsitoNorma::Staffe;
        // A column accepts zero stirrup legs because its minimum is 0, while the beam row below
        // fails on the same zero.
        QTest::newRow("column: stirrup area 0 = minimum 0") << Modifica([](clsSezBase& s) {
            s.setTipoSezione("Pilastro");
            s.setnBracciaStaffe(0);
        }) << staffe << "= 0,00 mmq/m" << passa;
        QTest::newRow("beam: stirrup area below 1,5 b")
            << Modifica([](clsSezBase& s) { s.setnBracciaStaffe(0); }) << staffe << "= 0,00 mmq/m"
            << "Non Verifica - Aumentare Armatura Staffe / Diminuire Passo";
        const Riga passi = &EsitoNorma::Passo;
        // For this beam the spacing must lie from 10 to 64 mm inclusive. The value is printed
        // without decimals, so 9.99 and 64.01 show as 10 and 64.
        QTest::newRow("spacing = min") << passo(10) << passi << "= 10 mm" << passa;
        QTest::newRow("spacing below min") << passo(9.99F) << passi << "= 10 mm"
                                           << "Non Verifica - Aumentare Passo Staffe";
        QTest::newRow("spacing = max") << passo(64) << passi << "= 64 mm" << passa;
        QTest::newRow("spacing above max") << passo(64.01F) << passi << "= 64 mm"
                                           << "Non Verifica - Diminuire Passo Staffe";
        // A zero spacing is replaced by 333 mm on the section before the rule runs, so it fails as
        // too large.
        QTest::newRow("no spacing: 333 stored, then judged")
            << passo(0) << passi << "= 333 mm"
            << "Non Verifica - Diminuire Passo Staffe";
    }
    void codeRules() {
        QFETCH(Modifica, modifica);
        QFETCH(Riga, riga);
        QFETCH(QString, valore);
        QFETCH(QString, verdetto);
        SezioniProva p;
        // The section type comes from the data tag, so only rows whose name starts with "T
        // section" build a T.
        const bool T = QByteArray(QTest::currentDataTag()).startsWith("T section");
        std::shared_ptr<clsSezBase> s;
        if (T)
            s = p.sezioneT(0, 10);
        else
            s = p.rettangolo(0, 10);
        // The common baseline is 100 x 100 with a bottom cover of 20 (d = 80). The T gets a 100
        // wide web, the same as the flange, so its area also stays 10 000 mm².
        s->setBase(100);
        s->setAltezza(100);
        s->setCopriferro_Inf(20);
        if (auto* t = dynamic_cast<clsSezT*>(s.get())) {
            t->setBaseInf(100);
            t->setSpessoreT(50);
        }
        // fyk 1400 with 10 mm² at the bottom puts the ratio exactly on the minimum. There are no
        // top bars and two legs of f8 at 20 mm, so every rule starts from a known state.
        s->setfyk(1400);
        s->setAs_sup(0);
        s->setAs_inf(10);
        s->setfStaffe(8);
        s->setnBracciaStaffe(2);
        s->setpassoStaffe(20);
        if (modifica)
            modifica(*s);
        const EsitoNorma e = CalcolaRequisitiNorma(*s);
        // The row under test is picked through the pointer to member in the data column.
        const RigaNorma& r = e.*riga;
        QVERIFY(r.Calcolata);
        if (!valore.isEmpty())
            QCOMPARE(r.TestoValore, valore);
        QCOMPARE(r.Verdetto, verdetto);
        const bool passa = !verdetto.startsWith(QStringLiteral("Non"));
        QCOMPARE(r.Verifica, passa);
        // A pass is shown in the palette's button colour and a failure in yellow. Any failing row
        // must also fail the whole record.
        QCOMPARE(r.Colore, passa ? Sfondo::Facciata : Sfondo::Giallo);
        if (!passa)
            QVERIFY(!e.Verifica);
    }

    void colours() {
        // The three highlight colours are fixed RGB values, while Facciata follows the
        // application's palette.
        QCOMPARE(ColoreSfondo(Sfondo::AzzurroChiaro), QColor(128, 255, 255));
        QCOMPARE(ColoreSfondo(Sfondo::GialloChiaro), QColor(255, 255, 128));
        QCOMPARE(ColoreSfondo(Sfondo::Giallo), QColor(255, 255, 0));
        QCOMPARE(ColoreSfondo(Sfondo::Facciata),
                 QGuiApplication::palette().color(QPalette::Button));
        // Library error texts get a fixed first line, and the given message follows on the next
        // line.
        QCOMPARE(TestoErroreLibreria(QStringLiteral("x")),
                 QStringLiteral("Errore nell'esecuzione della DLL CalvexCa\nx"));
    }
};

// QTEST_MAIN creates the application object whose palette the colours test reads.
QTEST_MAIN(TestEsiti)
#include "test_esiti.moc"
