// The editor's checks on sections typed in as a user does: what they show,
// that showing is no edit, and the error boxes of failed computations.

#include "MainDiProva.h"
#include "ProgrammaDiProva.h"
#include "checks/EsitoFlessione.h"
#include "checks/EsitoTaglio.h"
#include "checks/GraficoDominio.h"
#include "editor/frmSezione.h"
#include "shell/AreaDisegno.h"
#include "shell/CasellaTesto.h"
#include "shell/Controlli.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <map>

using namespace calvex;
using namespace calvex::app;

namespace {

using Programma = ProgrammaDiProva;
using Guasto = std::function<void(clsSezBase&)>;

// A beam 300 x 500 with 3f16 below and 2f14 above, registered (the checks are
// then run one at a time; the run behind "Registra Dati e Verifica" has tests
// of its own); the extra texts replace or add boxes.
void trave(Programma& p, frmSezione& e, std::map<int, QString> altro = {}) {
    // Default texts keyed by the box index that Digita fills. Entries of altro replace these or
    // add new ones, so an empty text, as for 8 and 10 in the crack-width test, blanks a default
    // box rather than leaving it.
    std::map<int, QString> testi = {{1, "300"},  {2, "500"}, {8, "2f14"}, {10, "3f16"},
                                    {13, "100"}, {14, "80"}, {15, "-300"}};
    for (auto& [i, t] : altro)
        testi[i] = t;
    Digita(e, testi);
    bool procedi = false;
    // This registers the section without running any check. procedi starts false, so only a
    // successful registering makes the next line pass.
    e.RegistraSezione(procedi);
    QVERIFY(procedi);
    QVERIFY(p.servizi.messaggi.empty());
}

// The verdict labels signal pass or fail through the Window role of their palette, so that colour
// is what gets compared.
QColor sfondo(const QLabel* l) {
    return l->palette().color(QPalette::Window);
}

// The picture as the core draws the plot of the section's plane with the
// verdict, at the picture's size and scale.
QImage attesa(const AreaDisegno& picture, const clsSezBase& s, const QString& piano) {
    // The expected picture is built from the core's own plot of the plane and takes the verdict
    // from GiudicaFlessione. It is filled white before drawing, so the whole image, background
    // included, must match the window's picture.
    GraficoDominio g = GraficoDominioSezione(s, piano);
    g.Verdetto = GiudicaFlessione(s).Verdetto;
    QImage img(picture.Immagine().size(), picture.Immagine().format());
    img.fill(Qt::white);
    QPainter p(&img);
    DisegnaDominio(p, QRectF(img.rect()), QSizeF(picture.LarghezzaMm(), picture.AltezzaMm()), g);
    return img;
}

} // namespace

// QTest::addColumn<Guasto> and QFETCH need the std::function type registered as a metatype to
// carry it through the data table.
Q_DECLARE_METATYPE(Guasto)

class TestVerifiche : public QObject {
    Q_OBJECT

private slots:
    void theFourChecksOfABeam() {
        Programma p;
        frmSezione& e = p.apri(1);
        trave(p, e);
        // Registering: the concrete-only line compares |Ved| (Tz = -300).
        QVERIFY(e.Label19[1]->text().startsWith(QStringLiteral("Vrd =")));
        QVERIFY(e.Label19[1]->text().endsWith(QStringLiteral("kN < Ved=300,00kN")));
        QCOMPARE(e.Label19[2]->text(), QStringLiteral("Occorre Armatura a Taglio"));
        QCOMPARE(sfondo(e.Label19[2]), QColor(255, 255, 128));
        // These are captured before any check runs, so the end of the test can prove that showing
        // results marked nothing as edited.
        const int16_t modificata = e.SezioneModificata;
        const bool comando = e.Command8->isEnabled();
        clsSezBase& s = *e.Sezione();

        e.SSTab1->setCurrentIndex(2); // as the run shows the page before the checks
        bool procedi = false;
        e.VerificaFlessione(procedi);
        QVERIFY(procedi);
        // The service's event counter is one after the bending check and two after the crack-width
        // check. The shear check in between adds nothing to it.
        QCOMPARE(p.servizi.eventi, 1);
        QCOMPARE(e.SSTab2->currentIndex(), 0);
        // With no Med_z only the "Y" plane is drawn, so Picture7 stays blank and ListView2 stays
        // empty.
        QCOMPARE(e.Picture6->Immagine(), attesa(*e.Picture6, s, QStringLiteral("Y")));
        QVERIFY(Bianca(e.Picture7->Immagine()));
        std::vector<float> N;
        s.Ny_Dominio(N);
        // The list has one row fewer than the points Ny_Dominio returns. Its last row shows the
        // last N rounded with std::lround and must be scrolled into view.
        QCOMPARE(e.ListView1->topLevelItemCount(), static_cast<int>(N.size()) - 1);
        QTreeWidgetItem* ultima = e.ListView1->topLevelItem(e.ListView1->topLevelItemCount() - 1);
        QCOMPARE(ultima->text(0), QString::number(std::lround(N.back())));
        QVERIFY(e.ListView1->viewport()->rect().intersects(e.ListView1->visualItemRect(ultima)));
        QCOMPARE(e.ListView2->topLevelItemCount(), 0);

        procedi = false;
        e.VerificaTaglio(procedi);
        QVERIFY(procedi);
        // The shear result is computed again, independently, so the window's two texts can be
        // compared with the library's.
        const EsitoTaglio taglio = CalcolaTaglio(s);
        QCOMPARE(e.Text9[4]->Testo(), taglio.TestoVrsd);
        QCOMPARE(e.Text9[5]->Testo(), taglio.TestoVrcd);
        QVERIFY(e.Label19[3]->text().startsWith(QStringLiteral("Vrd = min(Vrcd,Vrsd) = ")));
        QVERIFY(e.Label19[3]->text().endsWith(QStringLiteral("kN < Ved=300,00kN")));
        QCOMPARE(e.Label19[4]->text(), QStringLiteral("NON VERIFICA"));
        QCOMPARE(sfondo(e.Label19[4]), QColor(255, 255, 128));

        procedi = false;
        e.VerificaSLE(procedi);
        QVERIFY(procedi);
        QCOMPARE(p.servizi.eventi, 2);
        QVERIFY(e.lblSLE[0]->text().startsWith(QStringLiteral("Wk =0,")));
        QVERIFY(e.lblSLE[0]->text().endsWith(QStringLiteral(" mm. < W.lim.   - VERIFICA")));
        QVERIFY(e.Label6->text().startsWith(QStringLiteral("ε = 0,")));
        QVERIFY(e.Label8->text().startsWith(QStringLiteral("Δ = ")));

        // All four rows are written, whichever fail.
        const bool norma = e.VerificaRequisitiNorma();
        bool tutte = true;
        for (QLabel* verdetto : {e.Label22, e.Label24, e.Label27, e.Label31}) {
            QVERIFY(!verdetto->text().isEmpty());
            const bool passa = !verdetto->text().startsWith(QStringLiteral("Non"));
            tutte = tutte && passa;
            QCOMPARE(sfondo(verdetto),
                     passa ? ColoreSfondo(Sfondo::Facciata) : QColor(255, 255, 0));
        }
        QCOMPARE(norma, tutte);
        QCOMPARE(e.Label22->text(), QStringLiteral("VERIFICA"));
        QCOMPARE(e.Label25->text(), QStringLiteral("= 603,00 mmq"));
        QCOMPARE(e.Label29->text(), QStringLiteral("= 250 mm"));

        // What the checks wrote is no edit.
        QVERIFY(p.servizi.messaggi.empty());
        QCOMPARE(e.SezioneModificata, modificata);
        QCOMPARE(e.Command8->isEnabled(), comando);
    }

    // Both pictures carry the verdict, also when Ned lies outside the domains.
    void biaxialBendingDrawsBothPlanes_data() {
        // Nx 100 keeps Ned inside the domains, so the verdict starts with the sum of the two
        // ratios. Nx 100000 puts Ned outside, and the verdict says so.
        QTest::addColumn<QString>("Nx");
        QTest::addColumn<QString>("verdetto");
        QTest::newRow("inside") << "100"
                                << "(Med,y/Mrd,y)+(Med,z/Mrd,z) = ";
        QTest::newRow("Ned outside") << "100000"
                                     << "Ned fuori dal dominio di rottura - NON VERIFICA";
    }
    void biaxialBendingDrawsBothPlanes() {
        QFETCH(QString, Nx);
        QFETCH(QString, verdetto);
        Programma p;
        frmSezione& e = p.apri(2);
        // This is a T section with a base of 800. Box 16 gives it a Med_z, so both planes are
        // computed, and boxes 18 and 20 add bars.
        trave(p, e,
              {{1, "800"},
               {24, "300"},
               {25, "150"},
               {13, Nx},
               {16, "20"},
               {18, "2f14"},
               {20, "2f14"}});
        bool procedi = false;
        e.VerificaFlessione(procedi);
        QVERIFY(procedi);
        // The check ends with the "Z" plane's tab shown.
        QCOMPARE(e.SSTab2->currentIndex(), 1);
        const clsSezBase& s = *e.Sezione();
        QVERIFY(GiudicaFlessione(s).Verdetto.startsWith(verdetto));
        QCOMPARE(e.Picture6->Immagine(), attesa(*e.Picture6, s, QStringLiteral("Y")));
        QCOMPARE(e.Picture7->Immagine(), attesa(*e.Picture7, s, QStringLiteral("Z")));
        QVERIFY(e.ListView2->topLevelItemCount() > 10);
    }

    // A failed plane: one box, Procedi false, nothing after it.
    void failedDomain_data() {
        QTest::addColumn<Guasto>("guasto");
        QTest::addColumn<QString>("titolo");
        // Each row spoils the registered section in one way. An infinite Ned_x makes the "Y"
        // domain fail. A NaN in As_infY lets "Y" succeed and makes "Z" fail.
        QTest::newRow("Y") << Guasto([](clsSezBase& s) {
            s.setNed_x(std::numeric_limits<float>::infinity());
        }) << "Calcolo Dominio di Rottura";
        QTest::newRow("Z") << Guasto([](clsSezBase& s) {
            s.setAs_infY(std::numeric_limits<float>::quiet_NaN());
        }) << "Calcolo Dominio di Rottura Direzione Z";
    }
    void failedDomain() {
        QFETCH(Guasto, guasto);
        QFETCH(QString, titolo);
        // Only the "Y" title ends in "Rottura"; the "Z" title ends in "Direzione Z".
        const bool Y = titolo.endsWith(QStringLiteral("Rottura"));
        Programma p;
        frmSezione& e = p.apri(1);
        trave(p, e, {{16, "20"}, {20, "2f14"}});
        clsSezBase& s = *e.Sezione();
        guasto(s);
        // This is a marker value: if MrdZ still holds it afterwards, the "Z" computation was never
        // attempted.
        s.setMrdZ(12345);
        bool procedi = true;
        e.VerificaFlessione(procedi);
        QVERIFY(!procedi);
        QCOMPARE(p.servizi.messaggi.size(), std::size_t{1});
        const MessaggioRegistrato& m = p.servizi.messaggi[0];
        QCOMPARE(m.titolo, titolo);
        QCOMPARE(m.icona, IconaMessaggio::Critica);
        QVERIFY(m.testo.startsWith(QStringLiteral("Errore nell'esecuzione della DLL CalvexCa\n")));
        // The fixed first line of the message is 42 characters long, so more than 45 means some
        // detail follows it.
        QVERIFY(m.testo.size() > 45);
        QCOMPARE(s.MrdZ() == 12345.0F, Y); // "Z" not attempted after "Y"
        // When "Y" fails, the tab stays on 0 with nothing drawn or listed and no event counted.
        // When "Z" fails, the tab moves to 1, and the "Y" plot, its list and one event remain.
        QCOMPARE(e.SSTab2->currentIndex(), Y ? 0 : 1);
        // The "Y" plot stays when "Z" fails, without a verdict.
        QCOMPARE(Bianca(e.Picture6->Immagine()), Y);
        QCOMPARE(e.ListView1->topLevelItemCount() > 0, !Y);
        QVERIFY(Bianca(e.Picture7->Immagine()));
        QCOMPARE(p.servizi.eventi, Y ? 0 : 1);
    }

    void failedCrackWidthKeepsItsZeroTexts() {
        Programma p;
        frmSezione& e = p.apri(1);
        // Without bars and with Med_y 0 there is no cracked section, so the crack-width
        // computation fails.
        trave(p, e, {{8, ""}, {10, ""}, {14, "0"}}); // no bars: no cracked section
        // A non-zero text is planted first, so the test shows that the failure overwrites it with
        // the not-run text and with zeros to two decimals.
        e.lblSLE[0]->setText(QStringLiteral("Wk = 0,2"));
        bool procedi = true;
        e.VerificaSLE(procedi);
        QVERIFY(!procedi);
        QCOMPARE(p.servizi.messaggi.size(), std::size_t{1});
        QCOMPARE(p.servizi.messaggi[0].titolo, QStringLiteral("Calcolo Ampiezza Fessure"));
        QCOMPARE(p.servizi.messaggi[0].icona, IconaMessaggio::Critica);
        QVERIFY(p.servizi.messaggi[0].testo.startsWith(
            QStringLiteral("Errore nell'esecuzione della DLL CalvexCa\n")));
        QCOMPARE(e.lblSLE[0]->text(), QStringLiteral("Verifica non eseguita"));
        QCOMPARE(e.Label6->text(), QStringLiteral("ε = 0,00"));
        QCOMPARE(e.Label8->text(), QStringLiteral("Δ = 0,00"));
        QCOMPARE(p.servizi.eventi, 0);
    }
};

CALVEX_QTEST_MAIN(TestVerifiche)
#include "test_verifiche.moc"
