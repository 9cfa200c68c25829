// The extended report as a document: every line of a uniaxial and of a
// biaxial section as the report's table gives it, the heading and verdict
// variants, and the styles.

#include "checks/SezioniProva.h"
#include "reports/RelazioneEstesa.h"
#include "reports/StiliRelazione.h"

#include <QtTest>

using namespace calvex;
using namespace calvex::app;

namespace {

// What the last checks of a plane left in the section.
struct Piano {
    // Neutral axis depth, bottom and top stresses, and resisting moment: the four values the
    // report prints for each plane.
    float xn, sInf, sSup, Mrd;
};
// Results are set directly instead of running the checks, so the expected lines depend only on the
// report's formatting.
void risultatiY(clsSezBase& s, Piano p) {
    s.setxnY(p.xn);
    s.setSigmaInfY(p.sInf);
    s.setSigmaSupY(p.sSup);
    s.setMrdY(p.Mrd);
}
void risultatiZ(clsSezBase& s, Piano p) {
    s.setxnZ(p.xn);
    s.setSigmaInfZ(p.sInf);
    s.setSigmaSupZ(p.sSup);
    s.setMrdZ(p.Mrd);
}
// The mean strain, mean spacing and crack width that the cracking block prints.
void fessure(clsSezBase& s, float eps, float delta, float Wk) {
    s.setEPSsm(eps);
    s.setDELTAsm(delta);
    s.setWk(Wk);
}

// GiudicaSezione supplies the verdicts, RelazioneEstesa builds the document, and RigheTesto
// flattens it to plain strings. The default limit is the typed text "0,3".
QStringList righe(clsSezBase& s, const QString& Wlim = QStringLiteral("0,3")) {
    return RigheTesto(RelazioneEstesa(s, GiudicaSezione(s), Wlim));
}

// Compares line by line first, so a failure names the first differing line. The size check then
// catches extra or missing trailing lines.
void confronta(const QStringList& reali, const QStringList& attese) {
    for (qsizetype i = 0; i < std::min(reali.size(), attese.size()); ++i)
        QCOMPARE(reali[i], attese[i]);
    QCOMPARE(reali.size(), attese.size());
}

// The section of the reference report: 300 x 500, covers 40, 3f16 below and
// 2f14 above; Nx 100 kN, My -150 kNm, Tz -120 kN.
std::shared_ptr<clsSezRett> riferimento(SezioniProva& p) {
    auto s = p.rettangolo(100, -150, 0, -120);
    // σinf 391.3 prints as "391" and Mrd 182.46 prints as "182,46", with a decimal comma.
    risultatiY(*s, {86.4F, 391.3F, -14.2F, 182.46F});
    // Wk 0.3 equals the default limit, so the cracking line shows the passing case.
    fessure(*s, 0.001234F, 159.602F, 0.3F);
    return s;
}

} // namespace

class TestRelazione : public QObject {
    Q_OBJECT

private slots:
    // Both verdicts take magnitudes (|My| against |Mrd|, |Ved| against Vrd);
    // Wk equal to W.lim passes.
    void uniaxialReport() {
        SezioniProva p;
        auto s = riferimento(p);
        // In the shear block, Vrd 84.87 is below |Ved| 120, so stirrups are designed. Their Vrsd
        // of 65.14 is still short of 120, so shear fails while bending passes.
        confronta(righe(*s),
                  {
                      " DATI SEZIONE",
                      " Descrizione:        Trave: \"Prova\"",
                      " Base:               B  = 300 mm.",
                      " Altezza             H  = 500 mm.",
                      " Copriferro:         c  = 40 mm.",
                      " Altezza Utile:      d  = 460 mm.",
                      " Armature Piano Z",
                      " Armatura Inferiore: (3f16) As = 603,00 mmq",
                      " Armatura Superiore: (2f14) A's= 308,00 mmq",
                      " Sollecitazioni Piano Z",
                      " Sforzo Assiale:     Nx = 100,00 kN",
                      " Momento Flettente:  My = -150,00 kN·m",
                      " Taglio:             Tz = -120,00 kN",
                      "",
                      " DATI MATERIALI",
                      " Calcestruzzo Classe                         C25/30",
                      " Resistenza Car. Cubica                Rck = 30 N/mm²",
                      " Resistenza Car. Cilindrica            fck = 24,90 N/mm²",
                      " Resistenza di Progetto a Compressione fcd = 14,11 N/mm²",
                      " Resistenza di Progetto a Trazione     fctd= 1,19 N/mm²",
                      " Acciaio Classe                              B450C",
                      " Resistenza Caratteristica             fyk = 450,00 N/mm²",
                      " Resistenza Progetto Trazione Acciaio  fyd = 391,30 N/mm²",
                      "",
                      " VERIFICA S.L.U. di SFORZO NORMALE - FLESSIONE SEMPLICE ",
                      "    xn,y  =     86 mm",
                      "    σinf,y=    391 N/mmq",
                      "    σsup,y=    -14 N/mmq",
                      "    Med,y = -150,00 kN·m",
                      "    Mrd,y = 182,46 kN·m",
                      "",
                      "    Med=150 < Mrd(Ned)=182,46 - VERIFICA",
                      "",
                      " VERIFICA S.L.U. di TAGLIO",
                      " Taglio di Calcolo Ved = -120,00 kN",
                      " Resistenza a Taglio CLS. Teso.  Vrd =84,87kN < Ved=120,00kN",
                      " Si dispone Armatura a Taglio :",
                      "",
                      " Diametro Staffe: f=  8 mm. ; Passo: P=250 mm. ; n°Braccia=  2",
                      " Resistenza a Taglio armature  Vrsd =65,14kN",
                      " Resistenza a Taglio cls       Vrcd =458,82kN",
                      " Vrd = min(Vrcd,Vrsd) = 65,14kN < Ved=120,00kN - NON VERIFICA",
                      "",
                      " VERIFICA S.L.E. di Fessurazione",
                      " εsm = 0,001234",
                      " Δsm = 159,6020",
                      " Wk =  0,300 mm. <  W.lim.= 0,3 mm.   Verifica ",
                      "",
                      " VERIFICA DUTTILITA' E MINIMI DA NORMATIVA",
                      // My < 0: the top layer is the tensioned one, for the
                      // ratio and for the area.
                      " Percentuale Armatura Tesa = 0,00205  <  Pmin= 0,00311 - NON VERIFICA",
                      "                                      <  Pmax= 0,01180",
                      " Area Armatura Tesa     As = 308 mmq > Asmin= 204 mmq",
                      "                                      < Asmax= 6000 mmq",
                  });
    }

    // A T column bending in both planes, with a shear Ty, an empty
    // description and the ratio exactly 1.
    void biaxialReport() {
        SezioniProva p;
        // The arguments are Ned 0, My 100, Mz 30 and Tz 100, as the expected lines show.
        auto s = p.sezioneT(0, 100, 30, 100);
        // A non-zero Ty, together with Mz, adds the Y-plane reinforcement and action lines after
        // the Z-plane ones.
        s->setTaglio_y(15);
        s->setTipoSezione("Pilastro");
        // An empty description still prints its quotes.
        s->setDescrSezione("");
        s->setfStaffe(10);
        // A step of 150.5 prints with one decimal as "150,5", while the reference report's
        // whole-number step prints as "250".
        s->setpassoStaffe(150.5F);
        s->setnBracciaStaffe(4);
        risultatiY(*s, {52.0F, 391.3F, -250.7F, 200.0F});
        // With these moments, 100/200 + 30/60 = 0.5 + 0.5 = 1.00, and a ratio of exactly 1 is
        // printed with "<" and passes.
        risultatiZ(*s, {120.6F, 391.3F, -391.3F, 60.0F});
        // Wk 0.301 is above the limit "0,3", so cracking fails.
        fessure(*s, 0.0008F, 210.5F, 0.301F);
        confronta(righe(*s),
                  {
                      " DATI SEZIONE",
                      " Descrizione:        Pilastro: \"\"",
                      " Base:               B  = 800 mm.",
                      " Altezza             H  = 500 mm.",
                      " Copriferro:         c  = 40 mm.",
                      " Altezza Utile:      d  = 460 mm.",
                      " Armature Piano Z",
                      " Armatura Inferiore: (3f16) As = 603,00 mmq",
                      " Armatura Superiore: (2f14) A's= 308,00 mmq",
                      " Sollecitazioni Piano Z",
                      " Sforzo Assiale:     Nx = 0,00 kN",
                      " Momento Flettente:  My = 100,00 kN·m",
                      " Taglio:             Tz = 100,00 kN",
                      " Armature Piano Y",
                      " Armatura Inferiore: (2f14) As = 308,00 mmq",
                      " Armatura Superiore: (2f14) A's= 308,00 mmq",
                      " Sollecitazioni Piano Y",
                      " Momento Flettente:  Mz = 30,00 kN·m",
                      " Taglio:             Ty = 15,00 kN",
                      "",
                      " DATI MATERIALI",
                      " Calcestruzzo Classe                         C25/30",
                      " Resistenza Car. Cubica                Rck = 30 N/mm²",
                      " Resistenza Car. Cilindrica            fck = 24,90 N/mm²",
                      " Resistenza di Progetto a Compressione fcd = 14,11 N/mm²",
                      " Resistenza di Progetto a Trazione     fctd= 1,19 N/mm²",
                      " Acciaio Classe                              B450C",
                      " Resistenza Caratteristica             fyk = 450,00 N/mm²",
                      " Resistenza Progetto Trazione Acciaio  fyd = 391,30 N/mm²",
                      "",
                      " VERIFICA S.L.U. di FLESSIONE COMPOSTA",
                      "    xn,y  =     52 mm",
                      "    σinf,y=    391 N/mmq",
                      "    σsup,y=   -251 N/mmq",
                      "    Med,y = 100,00 kN·m",
                      "    Mrd,y = 200,00 kN·m",
                      "",
                      "    xn,z  =    121 mm",
                      "    σinf,z=    391 N/mmq",
                      "    σsup,z=   -391 N/mmq",
                      "    Med,z =  30,00 kN·m",
                      "    Mrd,z =  60,00 kN·m",
                      "",
                      "    (Med,y/Mrd,y)+(Med,z/Mrd,z) = 1,00 < 1 - VERIFICA",
                      "",
                      " VERIFICA S.L.U. di TAGLIO",
                      " Taglio di Calcolo Ved = 100,00 kN",
                      " Resistenza a Taglio CLS. Teso.  Vrd =69,87kN < Ved=100,00kN",
                      " Si dispone Armatura a Taglio :",
                      "",
                      " Diametro Staffe: f= 10 mm. ; Passo: P=150,5 mm. ; n°Braccia=  4",
                      " Resistenza a Taglio armature  Vrsd =338,16kN",
                      " Resistenza a Taglio cls       Vrcd =438,12kN",
                      " Vrd = min(Vrcd,Vrsd) = 338,16kN > Ved=100,00kN - VERIFICA",
                      "",
                      " VERIFICA S.L.E. di Fessurazione",
                      " εsm = 0,000800",
                      " Δsm = 210,5000",
                      " Wk =  0,301 mm. >  W.lim.= 0,3 mm.   Non Verifica ",
                      "",
                      " VERIFICA DUTTILITA' E MINIMI DA NORMATIVA",
                      " Percentuale Armatura Tesa = 0,00268  <  Pmin= 0,00311 - NON VERIFICA",
                      "                                      <  Pmax= 0,00915",
                      " Area Armatura Tesa     As = 603 mmq > Asmin= 450 mmq",
                      "                                      < Asmax= 9000 mmq",
                  });
    }

    // The heading depends on which of Ned, My and Mz are non-zero, not on their signs. The
    // trailing spaces differ from case to case and are kept exactly.
    void bendingHeading_data() {
        QTest::addColumn<float>("Ned");
        QTest::addColumn<float>("My");
        QTest::addColumn<float>("Mz");
        QTest::addColumn<QString>("titolo");
        QTest::newRow("N and My") << 100.0F << 150.0F << 0.0F
                                  << " VERIFICA S.L.U. di SFORZO NORMALE - FLESSIONE SEMPLICE ";
        QTest::newRow("My alone") << 0.0F << -150.0F << 0.0F
                                  << " VERIFICA S.L.U. di FLESSIONE SEMPLICE ";
        QTest::newRow("nothing") << 0.0F << 0.0F << 0.0F
                                 << " VERIFICA S.L.U. di SFORZO NORMALE e FLESSIONE NULLI";
        QTest::newRow("N alone") << -100.0F << 0.0F << 0.0F
                                 << " VERIFICA S.L.U. di SFORZO NORMALE - ";
        QTest::newRow("Mz alone") << 0.0F << 0.0F << 30.0F
                                  << " VERIFICA S.L.U. di FLESSIONE SEMPLICE";
        QTest::newRow("N, My, Mz") << 100.0F << 150.0F << 30.0F
                                   << " VERIFICA S.L.U. di SFORZO NORMALE - FLESSIONE COMPOSTA";
        QTest::newRow("N and Mz") << 100.0F << 0.0F << -30.0F
                                  << " VERIFICA S.L.U. di SFORZO NORMALE - FLESSIONE SEMPLICE";
    }
    void bendingHeading() {
        QFETCH(float, Ned);
        QFETCH(float, My);
        QFETCH(float, Mz);
        QFETCH(QString, titolo);
        SezioniProva p;
        auto s = p.rettangolo(Ned, My, Mz);
        const Documento d = RelazioneEstesa(*s, GiudicaSezione(*s), QStringLiteral("0,3"));
        // A non-zero Mz inserts the Y-plane block, moving the heading from row 24 to row 30.
        const int riga = Mz != 0.0F ? 30 : 24; // after the second plane's six lines
        QCOMPARE(RigheTesto(d)[riga], titolo);
        // Every fragment of the heading row must carry the Titolo style, not just the row's text.
        for (const Frammento& f : d.Righe()[riga].Frammenti)
            QCOMPARE(f.Stile, stili::Titolo());
    }

    // The verdict line agrees with the on-screen check, also where Ned lies
    // outside a domain (a resisting moment of 0).
    void bendingVerdict_data() {
        QTest::addColumn<float>("My");
        QTest::addColumn<float>("MrdY");
        QTest::addColumn<float>("Mz");
        QTest::addColumn<float>("MrdZ");
        QTest::addColumn<QString>("verdetto");
        // -200.4 prints as its rounded magnitude "200", and 200.4 > 150 fails.
        QTest::newRow("negative My beyond Mrd")
            << -200.4F << 150.0F << 0.0F << 0.0F << "    Med=200 > Mrd(Ned)=150,00 - NON VERIFICA";
        // Magnitudes are compared: |150| is not above |-150|, so it passes.
        QTest::newRow("|My| = |Mrd|")
            << 150.0F << -150.0F << 0.0F << 0.0F << "    Med=150 < Mrd(Ned)=150,00 - VERIFICA";
        QTest::newRow("Ned outside, uniaxial")
            << 120.0F << 0.0F << 0.0F << 0.0F << "    Med=120 > Mrd(Ned)=0,00 - NON VERIFICA";
        // With both My and Mrd at 0, the line states that Ned lies outside the domain instead of
        // comparing moments.
        QTest::newRow("Ned outside, no moment")
            << 0.0F << 0.0F << 0.0F << 0.0F
            << "    Ned fuori dal dominio di rottura - NON VERIFICA";
        // A biaxial section with MrdZ 0 cannot form the ratio, so it gets the out-of-domain line.
        QTest::newRow("Ned outside, biaxial")
            << 100.0F << 200.0F << 30.0F << 0.0F
            << "    Ned fuori dal dominio di rottura - NON VERIFICA";
        // 100/200 + 30/59 = 0.5 + 0.508 = 1.008, printed as "1,01" and failing.
        QTest::newRow("biaxial above 1")
            << 100.0F << 200.0F << 30.0F << 59.0F
            << "    (Med,y/Mrd,y)+(Med,z/Mrd,z) = 1,01 > 1 - NON VERIFICA";
    }
    void bendingVerdict() {
        QFETCH(float, My);
        QFETCH(float, MrdY);
        QFETCH(float, Mz);
        QFETCH(float, MrdZ);
        QFETCH(QString, verdetto);
        SezioniProva p;
        auto s = p.rettangolo(100, My, Mz);
        s->setMrdY(MrdY);
        s->setMrdZ(MrdZ);
        const QStringList r = righe(*s);
        // The verdict is row 31 in a uniaxial report and row 43 once the Y-plane lines are
        // present.
        QCOMPARE(r[Mz != 0.0F ? 43 : 31], verdetto);
        // Ties the printed verdict to the Verifica flag of GiudicaFlessione, the check shown on
        // screen.
        QCOMPARE(verdetto.endsWith(QStringLiteral(" - VERIFICA")), GiudicaFlessione(*s).Verifica);
    }

    // The limit as typed, compared as the on-screen check does.
    void crackWidth_data() {
        QTest::addColumn<float>("Wk");
        QTest::addColumn<QString>("Wlim");
        QTest::addColumn<QString>("riga");
        // Wk equal to the limit passes.
        QTest::newRow("Wk = W.lim") << 0.2F << "0,2"
                                    << " Wk =  0,200 mm. <  W.lim.= 0,2 mm.   Verifica ";
        // 0.2001 prints as "0,200" but is compared unrounded, so it fails against 0.2.
        QTest::newRow("just above") << 0.2001F << "0,2"
                                    << " Wk =  0,200 mm. >  W.lim.= 0,2 mm.   Non Verifica ";
        // A limit typed with a dot, "0.30", is accepted and printed as typed, without the padding
        // of the default.
        QTest::newRow("limit as typed") << 0.25F << "0.30"
                                        << " Wk =  0,250 mm. <  W.lim.=0.30 mm.   Verifica ";
    }
    void crackWidth() {
        QFETCH(float, Wk);
        QFETCH(QString, Wlim);
        QFETCH(QString, riga);
        SezioniProva p;
        auto s = riferimento(p);
        s->setWk(Wk);
        // Row 46 is the Wk line in the reference report's layout.
        QCOMPARE(righe(*s, Wlim)[46], riga);
    }

    // |Ved| within the concrete's resistance: the code's minimum stirrups.
    void shearWithinConcrete() {
        SezioniProva p;
        auto s = riferimento(p);
        // |Ved| 50 is below the concrete's 84.87, so the report switches to minimum stirrups,
        // whose Vrsd 65.14 also exceeds 50.
        s->setTaglio_z(-50);
        const QStringList r = righe(*s);
        QCOMPARE(r[35],
                 QStringLiteral(" Resistenza a Taglio CLS. Teso.  Vrd =84,87kN > Ved=50,00kN"));
        QCOMPARE(r[36],
                 QStringLiteral(" Si dispone Armatura a Taglio minima prevista dalla normativa:"));
        QCOMPARE(r[41], QStringLiteral(" Vrd = min(Vrcd,Vrsd) = 65,14kN > Ved=50,00kN - VERIFICA"));
    }

    // A value that cannot be had skips its run only: the line stays, empty.
    void aFailedRunIsSkipped() {
        SezioniProva p;
        auto s = riferimento(p);
        EsitiSezione e = GiudicaSezione(*s);
        const QStringList intera = RigheTesto(RelazioneEstesa(*s, e, QStringLiteral("0,3")));
        // Default-constructed results for shear and the reinforcement ratio act as values that
        // could not be computed.
        e.Taglio = EsitoTaglio();
        e.Norma.Percentuale = RigaNorma();
        const QStringList r = RigheTesto(RelazioneEstesa(*s, e, QStringLiteral("0,3")));
        QCOMPARE(r.size(), intera.size());
        for (qsizetype i = 0; i < r.size(); ++i) {
            // Rows 39–41 are the stirrup resistances and Vrd = min, and rows 49–50 the
            // tensioned-reinforcement ratio and its Pmax line. All other rows must be unchanged.
            const bool saltata = (i >= 39 && i <= 41) || i == 49 || i == 50;
            QCOMPARE(r[i], saltata ? QString() : intera[i]);
        }
    }

    // Headings in Times New Roman 12 bold, subheadings in bold Courier New,
    // the rest (Greek letters included) in plain Courier New 8; no colour.
    void styles() {
        SezioniProva p;
        // A non-zero Mz includes the Y-plane subheadings, so both subheading kinds are checked.
        auto s = p.rettangolo(100, 150, 30);
        const Documento d = RelazioneEstesa(*s, GiudicaSezione(*s), QStringLiteral("0,3"));
        for (const RigaDocumento& r : d.Righe()) {
            const QString t = r.Testo();
            StileTesto atteso = stili::Corpo();
            // The expected style is chosen from the line's leading text: section and check
            // headings, plane subheadings, or body.
            if (t.startsWith(QStringLiteral(" DATI ")) ||
                t.startsWith(QStringLiteral(" VERIFICA ")))
                atteso = stili::Titolo();
            else if (t.startsWith(QStringLiteral(" Armature Piano")) ||
                     t.startsWith(QStringLiteral(" Sollecitazioni Piano")))
                atteso = stili::Sottotitolo();
            // Empty lines have no fragments, so StileFine is the only style they carry and it is
            // checked for every line.
            QVERIFY2(r.Chiusa, qPrintable(t));
            QCOMPARE(r.StileFine, atteso);
            for (const Frammento& f : r.Frammenti)
                QCOMPARE(f.Stile, atteso);
        }
        QCOMPARE(stili::Titolo().Font, QStringLiteral("Times New Roman"));
        QCOMPARE(stili::Titolo().Punti, 12.0);
        QVERIFY(stili::Titolo().Grassetto && stili::Sottotitolo().Grassetto);
        QVERIFY(!stili::Corpo().Grassetto && stili::Corpo().PassoFisso);
        // An invalid QColor means no colour is set for body text.
        QVERIFY(!stili::Corpo().Colore.isValid());
    }
};

// Builds main around a QCoreApplication. The moc include is needed for the Q_OBJECT class defined
// in this file.
QTEST_GUILESS_MAIN(TestRelazione)
#include "test_relazione.moc"
