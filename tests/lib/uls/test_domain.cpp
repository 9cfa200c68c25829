#include "../SezioniEsempio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

using namespace calvex;

namespace {

constexpr const char* prefisso = "Errore nel calcolo dei Valori di Nrd , Mrd\n";

struct Domini {
    std::vector<float> N, M;
};

Domini dominioY(const clsSezBase& s) {
    Domini d;
    s.Ny_Dominio(d.N);
    s.My_Dominio(d.M);
    return d;
}

Domini dominioZ(const clsSezBase& s) {
    Domini d;
    s.Nz_Dominio(d.N);
    s.Mz_Dominio(d.M);
    return d;
}

class DominioRett : public ::testing::Test {
protected:
    void SetUp() override { esempi::sezioneRiferimento(s); }
    void calcola(const std::string& direz = "Y") {
        procedi = false;
        msg = "invariato";
        s.CalcolaNMDominioSezRett(direz, procedi, msg);
    }
    clsGenCalvex g; // sets the library's pi
    clsSezRett s;
    bool procedi = false;
    std::string msg;
};

} // namespace

TEST_F(DominioRett, ReferenceSectionPoints) {
    calcola();
    ASSERT_TRUE(procedi);
    EXPECT_EQ(msg, "invariato");
    const auto d = dominioY(s);
    ASSERT_EQ(d.N.size(), 1226U) << "1225 points and the unused element 0";
    EXPECT_EQ(d.N[0], 0.0F);
    // One point of each region up to the first of region 7 (x = H = 500,
    // point 560): the concrete there lies inside the section.
    const struct {
        std::size_t i;
        float N, M;
    } punti[] = {{1, -472.06F, 0},        {100, -154.02F, 68.73F},  {150, 227.85F, 148.26F},
                 {250, 657.51F, 211.37F}, {450, 1500.64F, 183.47F}, {540, 1905.75F, 128.31F},
                 {560, 1986.97F, 114.64F}};
    for (const auto& p : punti) {
        EXPECT_NEAR(d.N[p.i], p.N, 0.01) << p.i;
        EXPECT_NEAR(d.M[p.i], p.M, 0.01) << p.i;
    }
    // Region 7 ends at x = 1165, the first plane with every strip at fcd and
    // both layers yielded: the crushing load fcd*Ac + fyd*(As + A's), with the
    // moment of the strips' levers taken at their upper faces (fcd*Ac*DX/2).
    EXPECT_NEAR(d.N[1225], 14.11 * 150000 / 1000 + 391.30 * 2 * 603.19 / 1000, 0.01);
    EXPECT_NEAR(d.M[1225], 14.11 * 150000 * 0.5 / 1e6, 1e-3);
}

TEST_F(DominioRett, HighCompressionAgainstTheExactIntegration) {
    // Exact integration of the same laws and strain planes, over the section
    // only. At DX = 1 the strips' levers, taken at their upper faces, add up to
    // fcd*Ac*DX/2 = 1.06 kN m to every moment; at 0.1 mm a tenth of it.
    const struct {
        float passo, Ned, Mrd, tolleranza;
    } casi[] = {
        {1.0F, 2329.70F, 51.83F, 0.01F * 51.83F + 1.06F},
        {1.0F, 2510.90F, 16.31F, 0.01F * 16.31F + 1.06F},
        {0.1F, 2329.70F, 51.83F, 0.01F * 51.83F},
        {0.1F, 2510.90F, 16.31F, 0.01F * 16.31F + 0.5F},
        // Beyond the crushing load.
        {1.0F, 2600.0F, 0.0F, 0.0F},
    };
    const double schiacciamento = 14.11 * 150000 / 1000 + 391.30 * 2 * 603.19 / 1000;
    for (const auto& c : casi) {
        s.setDeltaN(c.passo);
        s.setDeltaX(c.passo);
        s.setNed_x(c.Ned);
        calcola();
        ASSERT_TRUE(procedi);
        EXPECT_NEAR(s.MrdY(), c.Mrd, c.tolleranza) << c.passo << " " << c.Ned;
        const auto d = dominioY(s);
        const float Nmax = *std::max_element(d.N.begin(), d.N.end());
        EXPECT_NEAR(Nmax, schiacciamento, 0.001 * schiacciamento) << c.passo;
        EXPECT_EQ(Nmax, d.N.back()) << c.passo;
    }
}

TEST_F(DominioRett, WeakTopSteelClosesAtTheFirstNonPositiveMoment) {
    // Compressed in region 7, the strong bottom layer turns the moment
    // negative before the concrete is wholly at fcd.
    s.setAs_inf(1570.80F);
    s.setAs_sup(226.19F);
    calcola();
    ASSERT_TRUE(procedi);
    const auto d = dominioY(s);
    const std::size_t n = d.N.size() - 1;
    EXPECT_LE(d.M[n], 0.0F);
    EXPECT_GT(d.M[n - 1], 0.0F);
    EXPECT_LT(d.N[n], 0.9 * (14.11 * 150000 + 391.30 * (1570.80 + 226.19)) / 1000);
}

TEST_F(DominioRett, ResistingMomentForTheDesignAxialForce) {
    struct Caso {
        float Ned, Mrd, xn;
    };
    const Caso casi[] = {{0, 101.88F, 64}, {500, 194.04F, NAN}, {-200, 58.62F, 35}};
    for (const auto& c : casi) {
        s.setNed_x(c.Ned);
        calcola();
        ASSERT_TRUE(procedi);
        EXPECT_NEAR(s.MrdY(), c.Mrd, 0.01) << c.Ned;
        if (!std::isnan(c.xn)) {
            EXPECT_EQ(s.xnY(), c.xn) << c.Ned;
        }
    }
}

TEST_F(DominioRett, StressesOfTheResistingState) {
    s.setNed_x(0);
    calcola();
    // xn = 64 lies in region 4-5: the bottom layer has yielded in tension.
    EXPECT_FLOAT_EQ(s.SigmaInfY(), 391.30F);
    // eps' = (64 - 40) * 0.0035 / 64 = 0.0013125, elastic.
    EXPECT_NEAR(s.SigmaSupY(), 210000.0 * 0.0013125, 0.01);
}

TEST_F(DominioRett, AxialForceOutsideTheDomain) {
    for (const float Ned : {3000.0F, -500.0F}) {
        s.setNed_x(Ned);
        calcola();
        ASSERT_TRUE(procedi);
        EXPECT_EQ(s.MrdY(), 0.0F) << Ned;
        EXPECT_EQ(s.xnY(), 1e-14F) << Ned;
    }
}

TEST_F(DominioRett, AxialForceOnAStoredPointGivesItsMoment) {
    calcola();
    const auto d = dominioY(s);
    s.setNed_x(d.N[300]);
    calcola();
    EXPECT_EQ(s.MrdY(), d.M[300]);
}

TEST_F(DominioRett, NonPositiveStepsCountAsOneMillimetre) {
    calcola();
    const auto uno = dominioY(s);
    for (const float passo : {0.0F, -5.0F, std::numeric_limits<float>::quiet_NaN()}) {
        s.setDeltaN(passo);
        s.setDeltaX(passo);
        calcola();
        EXPECT_TRUE(procedi) << passo;
        EXPECT_EQ(dominioY(s).N, uno.N) << passo;
        EXPECT_EQ(dominioY(s).M, uno.M) << passo;
        EXPECT_EQ(std::bit_cast<uint32_t>(s.DeltaN()), std::bit_cast<uint32_t>(passo))
            << "the property keeps its value";
    }
}

TEST_F(DominioRett, NegativeMomentSwapsLayersAndCovers) {
    // Equal layers and covers: the same domain either way.
    calcola();
    const auto positivo = dominioY(s);
    s.setMed_y(-50);
    calcola();
    EXPECT_EQ(dominioY(s).N, positivo.N);
    EXPECT_EQ(dominioY(s).M, positivo.M);
    // Unequal: the domain of -My on a section equals that of +My on the
    // section turned upside down.
    s.setAs_sup(1200);
    s.setCopriferro_Sup(50);
    calcola();
    const auto negativo = dominioY(s);
    clsSezRett capovolta;
    esempi::sezioneRiferimento(capovolta);
    capovolta.setAs_inf(1200);
    capovolta.setCopriferro_Inf(50);
    capovolta.setAs_sup(603.19F);
    capovolta.setCopriferro_Sup(40);
    capovolta.CalcolaNMDominioSezRett("Y", procedi, msg);
    EXPECT_EQ(dominioY(capovolta).N, negativo.N);
    EXPECT_EQ(dominioY(capovolta).M, negativo.M);
}

TEST_F(DominioRett, DirectionZUsesSideLayersAndLeavesYAlone) {
    s.setNed_x(0);
    calcola("Y");
    const float mrdY = s.MrdY();
    // Z on the section turned by 90 degrees: base and height swap.
    s.setAs_infY(603.19F);
    s.setAs_supY(603.19F);
    calcola("Z");
    ASSERT_TRUE(procedi);
    EXPECT_EQ(s.MrdY(), mrdY);
    clsSezRett ruotata;
    esempi::sezioneRiferimento(ruotata);
    ruotata.setBase(500);
    ruotata.setAltezza(300);
    ruotata.CalcolaNMDominioSezRett("Y", procedi, msg);
    EXPECT_EQ(dominioZ(s).N, dominioY(ruotata).N);
    EXPECT_EQ(dominioZ(s).M, dominioY(ruotata).M);
    EXPECT_EQ(s.MrdZ(), ruotata.MrdY());
    EXPECT_EQ(s.xnZ(), ruotata.xnY());
    // Lower-case "y" is not "Y".
    s.setAs_infY(0);
    calcola("y");
    EXPECT_NE(dominioZ(s).N, dominioY(ruotata).N);
    EXPECT_EQ(s.MrdY(), mrdY);
}

TEST_F(DominioRett, RegionOneEmptyOrNot) {
    // c'/d = 40/460 < eps_yd/eps_ud: region 1 runs from xl0 = -56.18 to 0
    // (57 points); its first point has both layers yielded in tension.
    calcola();
    const auto con = dominioY(s);
    EXPECT_NEAR(con.N[1], -391.30 * 2 * 603.19 / 1000, 0.01);
    EXPECT_GT(con.N[2], con.N[1]) << "the compressed layer unloads elastically";
    // c' = 100: c'/d = 0.217 > 0.186, xl0 = 17.5 > 0: region 1 is empty and
    // the sweep starts at x = 0, with the top layer still yielded.
    s.setCopriferro_Sup(100);
    calcola();
    const auto senza = dominioY(s);
    EXPECT_NEAR(senza.N[1], -391.30 * 2 * 603.19 / 1000, 0.01);
    // Region 1 gave 57 of the points (region 7 also ends earlier, at its first
    // M <= 0: the top layer has the shorter lever).
    EXPECT_GE(con.N.size(), senza.N.size() + 57);
}

TEST_F(DominioRett, ArraysOfANeverComputedDirectionFail) {
    std::vector<float> m{1, 2, 3};
    try {
        s.Nz_Dominio(m);
        ADD_FAILURE() << "no error";
    } catch (const ErroreCalcolo& e) {
        EXPECT_EQ(e.Codice(), CodiceErrore::IndiceFuoriIntervallo);
        EXPECT_STREQ(e.what(), "Indice non compreso nell'intervallo");
    }
    calcola("Y");
    EXPECT_THROW(s.Mz_Dominio(m), ErroreCalcolo);
    EXPECT_NO_THROW(s.My_Dominio(m));
}

TEST_F(DominioRett, FailureResetsTheDirectionAndReports) {
    s.setNed_x(0);
    calcola();
    ASSERT_GT(s.MrdY(), 0.0F);
    // d = 0: the plane through the tensioned layer divides by d - x = 0 at the
    // first point of region 2.
    s.setCopriferro_Inf(500);
    calcola();
    EXPECT_FALSE(procedi);
    EXPECT_EQ(msg, std::string(prefisso) + "Divisione per zero");
    EXPECT_EQ(s.MrdY(), 0.0F);
    EXPECT_EQ(s.xnY(), 0.0F);
    EXPECT_EQ(s.SigmaInfY(), 0.0F);
    std::vector<float> m;
    s.Ny_Dominio(m);
    EXPECT_EQ(m, std::vector<float>{0.0F});
}

TEST_F(DominioRett, StepsThatCannotAdvanceEndTheComputation) {
    const struct { float dN, dX; } casi[] = {{1e-30F, 1}, {1, 1e-30F}, {1e-6F, 1}, {1, 1e-6F}};
    for (const auto& c : casi) {
        s.setDeltaN(c.dN);
        s.setDeltaX(c.dX);
        calcola();
        EXPECT_FALSE(procedi) << c.dN << " " << c.dX;
        EXPECT_EQ(msg.rfind(prefisso, 0), 0U) << msg;
        EXPECT_GT(msg.size(), std::string(prefisso).size());
    }
}

TEST_F(DominioRett, NonFiniteDataEndTheComputation) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::function<void(clsSezRett&)> guasti[] = {
        [&](clsSezRett& x) { x.setAltezza(nan); },
        [&](clsSezRett& x) { x.setBase(inf); },
        [&](clsSezRett& x) { x.setAs_inf(nan); },
        [&](clsSezRett& x) { x.setfcd(inf); },
        [&](clsSezRett& x) { x.seteps_cu(nan); },
        [&](clsSezRett& x) { x.setDeltaN(inf); },
        [&](clsSezRett& x) { x.setDeltaX(inf); },
        [&](clsSezRett& x) { x.setAltezza(3e38F); },
        [&](clsSezRett& x) { x.seteps_ud(x.eps_yd()); },
        [&](clsSezRett& x) { x.setNed_x(nan); },
        [&](clsSezRett& x) { x.setNed_x(inf); },
        [&](clsSezRett& x) { x.setNed_x(-inf); },
    };
    for (const auto& guasto : guasti) {
        SetUp();
        s.setNed_x(0);
        calcola();
        ASSERT_TRUE(procedi);
        guasto(s);
        calcola();
        EXPECT_FALSE(procedi) << msg;
        EXPECT_EQ(msg.rfind(prefisso, 0), 0U) << msg;
        EXPECT_EQ(s.MrdY(), 0.0F);
        EXPECT_EQ(dominioY(s).N, std::vector<float>{0.0F}) << msg;
    }
    SetUp();
    s.setNed_x(nan);
    calcola();
    EXPECT_EQ(msg, std::string(prefisso) + "Sforzo assiale Nx non finito");
}

TEST_F(DominioRett, FinerStepsConverge) {
    s.setNed_x(0);
    s.setDeltaN(0.1F);
    s.setDeltaX(0.1F);
    calcola();
    ASSERT_TRUE(procedi);
    EXPECT_NEAR(s.MrdY(), 101.88, 0.5);
    std::vector<float> n;
    s.Ny_Dominio(n);
    EXPECT_GT(n.size(), 6000U);
}

// ---- T section ----------------------------------------------------------

namespace {

class DominioT : public ::testing::Test {
protected:
    void SetUp() override {
        esempi::sezioneRiferimento(t);
        t.setBaseInf(300);
        t.setSpessoreT(150);
    }
    clsGenCalvex g;
    clsSezT t;
    bool procedi = false;
    std::string msg;
};

} // namespace

TEST_F(DominioT, WebAsWideAsFlangeEqualsTheRectangle) {
    clsSezRett r;
    esempi::sezioneRiferimento(r);
    for (const float Med : {50.0F, -50.0F}) {
        for (const float Ned : {0.0F, 500.0F, -200.0F}) {
            t.setMed_y(Med);
            r.setMed_y(Med);
            t.setNed_x(Ned);
            r.setNed_x(Ned);
            t.CalcolaNMDominioSezT("Y", procedi, msg);
            ASSERT_TRUE(procedi);
            r.CalcolaNMDominioSezRett("Y", procedi, msg);
            const auto dt = dominioY(t), dr = dominioY(r);
            ASSERT_EQ(dt.N.size(), dr.N.size());
            for (std::size_t i = 0; i < dt.N.size(); ++i) {
                EXPECT_NEAR(dt.N[i], dr.N[i], 1e-3 + 1e-6 * std::fabs(dr.N[i])) << i;
                EXPECT_NEAR(dt.M[i], dr.M[i], 1e-3 + 1e-6 * std::fabs(dr.M[i])) << i;
            }
            EXPECT_NEAR(t.MrdY(), r.MrdY(), 1e-3);
            EXPECT_EQ(t.xnY(), r.xnY());
            EXPECT_EQ(t.SigmaInfY(), r.SigmaInfY());
        }
    }
}

TEST_F(DominioT, DirectionZMatchesTheRectangle) {
    // The web band covers the whole width, and no strip lies beyond the far
    // edge: every point agrees, region 7 included.
    clsSezRett r;
    esempi::sezioneRiferimento(r);
    for (auto* s : {static_cast<clsSezBase*>(&t), static_cast<clsSezBase*>(&r)}) {
        s->setAs_infY(400);
        s->setAs_supY(400);
    }
    t.CalcolaNMDominioSezT("Z", procedi, msg);
    ASSERT_TRUE(procedi);
    r.CalcolaNMDominioSezRett("Z", procedi, msg);
    const auto dt = dominioZ(t), dr = dominioZ(r);
    ASSERT_EQ(dt.N.size(), dr.N.size());
    for (std::size_t i = 1; i < dt.N.size(); ++i) {
        EXPECT_NEAR(dt.N[i], dr.N[i], 1e-3 + 1e-6 * std::fabs(dr.N[i])) << i;
        EXPECT_NEAR(dt.M[i], dr.M[i], 1e-3 + 1e-6 * std::fabs(dr.M[i])) << i;
    }
}

TEST_F(DominioT, FlangeInCompression) {
    // 1000/300/150/600: yG = 217.1 mm from the top. With the neutral axis in
    // the flange the compressed concrete is 1000 wide: compare with a
    // rectangle 1000 wide whose axis is moved by the lever difference.
    t.setBase(1000);
    t.setAltezza(600);
    t.setAs_sup(0);
    t.setAs_inf(1500);
    t.setNed_x(0);
    t.CalcolaNMDominioSezT("Y", procedi, msg);
    ASSERT_TRUE(procedi);
    ASSERT_LT(t.xnY(), 150.0F);
    clsSezRett r;
    esempi::sezioneRiferimento(r);
    r.setBase(1000);
    r.setAltezza(600);
    r.setAs_sup(0);
    r.setAs_inf(1500);
    r.CalcolaNMDominioSezRett("Y", procedi, msg);
    // At N = 0 the moment does not depend on the axis: same Mrd and xn.
    EXPECT_NEAR(t.MrdY(), r.MrdY(), 0.01);
    EXPECT_EQ(t.xnY(), r.xnY());
}

TEST_F(DominioT, MomentsAboutTheGrossCentroid) {
    t.setBase(1000);
    t.setAltezza(600);
    t.CalcolaNMDominioSezT("Y", procedi, msg);
    const auto pos = dominioY(t);
    t.setMed_y(-1);
    t.CalcolaNMDominioSezT("Y", procedi, msg);
    const auto neg = dominioY(t);
    // Centroid 217.1 from the top, 382.9 from the bottom. The first point is
    // steel only, both layers yielded in tension (As = As'), so its moment
    // about the centroid is fyd*As*((H - yG - c) - (yG - c')).
    const double yG = (375.0 * 135000 + 75.0 * 150000) / 285000;
    const double atteso = 391.30 * 603.19 * ((600 - yG - 40) - (yG - 40)) / 1e6;
    EXPECT_NEAR(pos.M[1], atteso, 1e-3);
    EXPECT_NEAR(neg.M[1], -atteso, 1e-3) << "from the bottom the axis is 382.9 deep";
}

TEST_F(DominioT, FailedSetUpResetsTheDirection) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* nome;
        std::string direz;
        std::function<void(clsSezT&)> guasto;
    } casi[] = {
        {"flange area overflows", "Y",
         [](clsSezT& x) {
             x.setBase(3e38F);
             x.setSpessoreT(3e38F);
         }},
        {"web area NaN", "Y", [&](clsSezT& x) { x.setBaseInf(nan); }},
        {"flange NaN, Z", "Z", [&](clsSezT& x) { x.setSpessoreT(nan); }},
    };
    for (const auto& c : casi) {
        SetUp();
        t.setNed_x(0);
        t.CalcolaNMDominioSezT("Y", procedi, msg);
        t.CalcolaNMDominioSezT("Z", procedi, msg);
        ASSERT_TRUE(procedi);
        ASSERT_GT(t.MrdY(), 0.0F);
        c.guasto(t);
        t.CalcolaNMDominioSezT(c.direz, procedi, msg);
        EXPECT_FALSE(procedi) << c.nome;
        EXPECT_EQ(msg.rfind(prefisso, 0), 0U) << c.nome;
        const bool y = c.direz == "Y";
        const auto dom = y ? dominioY(t) : dominioZ(t);
        EXPECT_EQ(dom.N, std::vector<float>{0.0F}) << c.nome;
        EXPECT_EQ(dom.M, std::vector<float>{0.0F}) << c.nome;
        EXPECT_EQ(y ? t.MrdY() : t.MrdZ(), 0.0F) << c.nome;
        EXPECT_EQ(y ? t.xnY() : t.xnZ(), 0.0F) << c.nome;
        EXPECT_EQ(y ? t.SigmaInfY() : t.SigmaInfZ(), 0.0F) << c.nome;
        EXPECT_EQ(y ? t.SigmaSupY() : t.SigmaSupZ(), 0.0F) << c.nome;
    }
    // A direction never computed: its copy after a failed set-up is the
    // single element 0, not a subscript error.
    clsSezT nuova;
    esempi::sezioneRiferimento(nuova);
    nuova.setBaseInf(300);
    nuova.setSpessoreT(nan);
    nuova.CalcolaNMDominioSezT("Z", procedi, msg);
    EXPECT_FALSE(procedi);
    std::vector<float> m;
    EXPECT_NO_THROW(nuova.Nz_Dominio(m));
    EXPECT_EQ(m, std::vector<float>{0.0F});
}

TEST_F(DominioT, WebCompressedStopsAtTheCrushingLoad) {
    // Med_y < 0: the web's bottom edge is compressed and the flange lies at
    // the far edge. Crushing load fcd*Ac + fyd*(As + A's) = 4724.51 kN.
    t.setBase(1000);
    t.setAltezza(600);
    t.setAs_inf(1570.80F);
    t.setAs_sup(226.19F);
    t.setMed_y(-1);
    const double schiacciamento = (14.11 * 285000 + 391.30 * (1570.80 + 226.19)) / 1000;
    const struct {
        float Ned, Mrd, tolleranza;
    } casi[] = {{4252.06F, 270.26F, 0.01F * 270.26F}, {5000.0F, 0.0F, 0.0F}};
    for (const auto& c : casi) {
        t.setNed_x(c.Ned);
        t.CalcolaNMDominioSezT("Y", procedi, msg);
        ASSERT_TRUE(procedi);
        EXPECT_NEAR(t.MrdY(), c.Mrd, c.tolleranza) << c.Ned;
        const auto d = dominioY(t);
        EXPECT_LE(*std::max_element(d.N.begin(), d.N.end()), 1.001 * schiacciamento);
    }
}

TEST_F(DominioT, SetUpFailureIsCaught) {
    t.setAltezza(150);
    t.setSpessoreT(150);
    t.setBase(0);
    t.CalcolaNMDominioSezT("Y", procedi, msg);
    EXPECT_FALSE(procedi);
    EXPECT_EQ(msg.rfind(prefisso, 0), 0U);
    t.setBase(3e38F);
    t.setSpessoreT(3e38F);
    procedi = true;
    t.CalcolaNMDominioSezT("Y", procedi, msg);
    EXPECT_FALSE(procedi);
    EXPECT_EQ(msg, std::string(prefisso) + "Overflow");
}
