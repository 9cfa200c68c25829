// The design run without a window: its pacing by the clock, also across
// midnight, the pieces of its log, and failures that end it.

#include "SezioniProva.h"
#include "checks/ProgettoArmature.h"

#include <QtTest>

#include <functional>
#include <vector>

using namespace calvex;
using namespace calvex::app;

namespace {

// Records what the run shows; its clock moves 0.01 s at each pass of events
// and, like the system's, goes back to 0 at midnight.
struct AvanzamentoFinto final : AvanzamentoProgetto {
    double orologio = 36000.0;
    int eventi = 0;
    bool sospeso = false;
    int fini = 0;
    bool pannello = false;
    std::vector<std::pair<QString, StileRegistro>> pezzi;
    // Each stage line with the clock when it was written.
    std::vector<std::tuple<FaseProgetto, QString, double>> fasi;

    double Orologio() override { return orologio; }
    void ElaboraEventi() override {
        ++eventi;
        orologio += 0.01;
        if (orologio >= 86400.0)
            orologio -= 86400.0;
        // A run that never ends is stopped, and fails its test.
        if (eventi > 100000)
            sospeso = true;
    }
    bool Sospeso() override { return sospeso; }
    void Inizio() override {}
    void MostraPannello() override { pannello = true; }
    void Registra(const QString& testo, StileRegistro stile) override {
        pezzi.emplace_back(testo, stile);
    }
    void Fase(FaseProgetto fase, const QString& testo) override {
        fasi.emplace_back(fase, testo, orologio);
    }
    void MostraFerri(PosizioneFerri, const QString&, float) override {}
    void MostraStaffe(float, float) override {}
    void MostraRequisitiNorma(const EsitoNorma&) override {}
    void Avviso(const QString&) override {}
    void Fine() override { ++fini; }

    // The clock when a stage line first read "in corso".
    double inCorso(FaseProgetto quale) const {
        for (const auto& [fase, testo, t] : fasi)
            if (fase == quale && testo.endsWith(QStringLiteral("in corso")))
                return t;
        return -1.0;
    }
};

int16_t ultima(const clsGenCalvex& g) {
    return static_cast<int16_t>(g.Sezioni()->Count());
}

} // namespace

class TestProgetto : public QObject {
    Q_OBJECT

private slots:
    // The first stage waits until 0.1 s after the start, each later one
    // 0.3 s after the previous wait, on a clock that may pass midnight.
    void pacing_data() {
        QTest::addColumn<double>("inizio");
        QTest::newRow("morning") << 36000.0;
        QTest::newRow("across midnight") << 86399.95;
    }
    void pacing() {
        QFETCH(double, inizio);
        SezioniProva p;
        p.rettangolo(0, 150, 0, 40); // shear carried by the code's stirrups
        AvanzamentoFinto av;
        av.orologio = inizio;
        const EsitoProgetto e = ProgettaArmature(p.g, ultima(p.g), {}, av);
        QCOMPARE(e.Fine, FineProgetto::Completato);
        QVERIFY(e.Verifica);
        QCOMPARE(av.fini, 1);
        QVERIFY(av.pannello);
        const auto dopo = [&](double t) { return t < inizio ? t + 86400.0 : t; };
        const double taglio = dopo(av.inCorso(FaseProgetto::Taglio));
        const double norma = dopo(av.inCorso(FaseProgetto::Normativa));
        QVERIFY2(taglio >= inizio + 0.1 && taglio < inizio + 0.1 + 0.011,
                 qPrintable(QString::number(taglio - inizio)));
        QVERIFY2(norma >= taglio + 0.3 && norma < taglio + 0.3 + 0.021,
                 qPrintable(QString::number(norma - taglio)));

        // The bar string of the log is its own piece, in the Symbol font.
        QCOMPARE(av.pezzi[1].first, QStringLiteral("Armatura Inferiore=Superiore As = 308 mmq "));
        QCOMPARE(av.pezzi[1].second, StileRegistro::Arial);
        QCOMPARE(av.pezzi[2].first, QStringLiteral("( 2f14 )\n"));
        QCOMPARE(av.pezzi[2].second, StileRegistro::Simbolo);
        QCOMPARE(TestoSimbolo(av.pezzi[2].first), QStringLiteral("( 2φ14 )\n"));
    }

    // A failure ends the run at once, its message the last line of the log:
    // a domain that cannot be computed, a code rule that divides by zero.
    void failureEndsTheRun_data() {
        QTest::addColumn<std::function<void(clsSezBase&)>>("guasto");
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<bool>("pannello");
        QTest::newRow("domain") << std::function<void(clsSezBase&)>([](clsSezBase& s) {
            s.setDeltaN(1e-20F);
        }) << QStringLiteral("Errore nel calcolo dei Valori di Nrd , Mrd\n")
                                << true;
        QTest::newRow("code rule")
            << std::function<void(clsSezBase&)>([](clsSezBase& s) { s.setfyk(0.0F); })
            << QString::fromStdString(ErroreCalcolo::Descrizione(CodiceErrore::DivisionePerZero))
            << false;
    }
    void failureEndsTheRun() {
        QFETCH(std::function<void(clsSezBase&)>, guasto);
        QFETCH(QString, messaggio);
        QFETCH(bool, pannello);
        SezioniProva p;
        guasto(*p.rettangolo());
        AvanzamentoFinto av;
        const EsitoProgetto e = ProgettaArmature(p.g, ultima(p.g), {}, av);
        QCOMPARE(e.Fine, FineProgetto::Fallito);
        QVERIFY2(e.Messaggio.startsWith(messaggio), qPrintable(e.Messaggio));
        QCOMPARE(av.pezzi.back().first, e.Messaggio + QLatin1Char('\n'));
        QCOMPARE(av.fini, 1);
        QCOMPARE(av.pannello, pannello);
        QVERIFY(av.eventi < 10);
    }
};

QTEST_GUILESS_MAIN(TestProgetto)
#include "test_progetto.moc"
