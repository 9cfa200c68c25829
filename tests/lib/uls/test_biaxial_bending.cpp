#include "../SezioniEsempio.h"

#include "uls/SezioneDeviata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace calvex;

namespace {

constexpr const char* prefisso = "Errore nel calcolo del Momento Resistente a flessione deviata\n";
constexpr const char* prefissoCurva = "Errore nel calcolo del Dominio My-Mz\n";

struct Esito {
    bool procedi;
    std::string msg;
};

Esito mrdDeviata(clsSezBase& s, float Med_y, float Med_z) {
    s.setMed_y(Med_y);
    s.setMed_z(Med_z);
    Esito e{false, "invariato"};
    s.CalcolaMrdDeviata(e.procedi, e.msg);
    return e;
}

struct Curva {
    std::vector<float> My, Mz;
    Esito esito{false, "invariato"};
};

Curva curva(const clsSezBase& s, int16_t n) {
    Curva c;
    s.DominioMyMz(n, c.My, c.Mz, c.esito.procedi, c.esito.msg);
    return c;
}

class FlessioneDeviata : public ::testing::Test {
protected:
    clsGenCalvex g; // sets the library's pi
    clsSezRett s;
};

} // namespace

// An independent exact integration of this column gives 299.53 kNm along the
// axes and 287.57 kNm at 45 degrees, with bar areas pi d^2/4; the program's
// areas are whole mm2 (314 for a 20 mm bar), 0.05 % less.
TEST_F(FlessioneDeviata, WorkedExampleSquareColumn) {
    esempi::colonna(g, s, 500, 500, 50, "4f20", "4f20", "2f20", "2f20");
    s.setNed_x(0);
    const double r2 = std::numbers::sqrt2 / 2.0;
    struct Caso {
        float Med_y, Med_z, Mrd;
    };
    const Caso casi[] = {{100, 0, 299.53F},     {0, 100, 299.53F},   {-100, 0, 299.53F},
                         {0, -100, 299.53F},    {100, 100, 287.57F}, {-100, 100, 287.57F},
                         {-100, -100, 287.57F}, {100, -100, 287.57F}};
    for (const auto& c : casi) {
        const Esito e = mrdDeviata(s, c.Med_y, c.Med_z);
        ASSERT_TRUE(e.procedi) << e.msg;
        EXPECT_EQ(e.msg, "invariato");
        EXPECT_NEAR(s.MrdDeviata(), c.Mrd, 0.001 * c.Mrd) << c.Med_y << " " << c.Med_z;
        // Components along the design moment, utilisation |Med| / |Mrd|.
        const double med = std::hypot(c.Med_y, c.Med_z);
        EXPECT_NEAR(s.MrdDeviataY(), s.MrdDeviata() * c.Med_y / med, 1e-3);
        EXPECT_NEAR(s.MrdDeviataZ(), s.MrdDeviata() * c.Med_z / med, 1e-3);
        EXPECT_NEAR(s.UtilizzoDeviata(), med / s.MrdDeviata(), 1e-5);
    }
    // The linear rule with these axis resistances allows only about 212 kNm
    // at 45 degrees.
    EXPECT_NEAR(299.53 / (2.0 * r2), 211.8, 0.1);
}

// Without side bars and with Med_z = 0 the exact resistance is the plane
// domain's, up to the strips of the plane domain.
TEST_F(FlessioneDeviata, EqualsThePlaneDomainWithoutTheOtherBars) {
    struct Caso {
        const char* nome;
        bool T, direzioneY;
        float Ned, Med;
    };
    const Caso casi[] = {
        {"Y, Ned 0", false, true, 0, 100},
        {"Y, Ned 500", false, true, 500, 100},
        {"Y, tension", false, true, -200, 50},
        {"Y, negative moment", false, true, 300, -80},
        {"Z, side bars only", false, false, 400, 60},
        {"Z, negative moment", false, false, 0, -60},
        {"T, flange compressed", true, true, 300, 200},
        {"T, web compressed", true, true, 300, -150},
    };
    for (const auto& c : casi) {
        clsSezRett r;
        clsSezT t;
        clsSezBase& sez = c.T ? static_cast<clsSezBase&>(t) : r;
        if (c.direzioneY)
            esempi::colonna(g, sez, 300, 500, 40, "2f16+1f12", "3f16", "", "");
        else
            esempi::colonna(g, sez, 300, 500, 40, "", "", "3f16", "2f14+1f20");
        if (c.T) {
            t.setBase(1000);
            t.setBaseInf(300);
            t.setSpessoreT(150);
            t.setAltezza(600);
        }
        sez.setNed_x(c.Ned);
        const Esito e = mrdDeviata(sez, c.direzioneY ? c.Med : 0.0F, c.direzioneY ? 0.0F : c.Med);
        ASSERT_TRUE(e.procedi) << c.nome << ": " << e.msg;
        bool procedi = false;
        std::string msg;
        if (c.T)
            t.CalcolaNMDominioSezT(c.direzioneY ? "Y" : "Z", procedi, msg);
        else
            r.CalcolaNMDominioSezRett(c.direzioneY ? "Y" : "Z", procedi, msg);
        ASSERT_TRUE(procedi) << c.nome << ": " << msg;
        const float piano = c.direzioneY ? sez.MrdY() : sez.MrdZ();
        EXPECT_NEAR(sez.MrdDeviata(), piano, 0.005 * piano) << c.nome;
        const float componente = c.direzioneY ? sez.MrdDeviataY() : sez.MrdDeviataZ();
        EXPECT_EQ(componente > 0, c.Med > 0) << c.nome;
    }
}

// A section symmetric about both axes has a curve symmetric about both axes;
// 72 points, 5 degrees apart, the first along +My.
TEST_F(FlessioneDeviata, CurveOfADoublySymmetricSection) {
    esempi::colonna(g, s, 400, 600, 40, "4f20", "4f20", "2f20", "2f20");
    s.setNed_x(800);
    const Curva c = curva(s, 72);
    ASSERT_TRUE(c.esito.procedi) << c.esito.msg;
    EXPECT_EQ(c.esito.msg, "invariato");
    ASSERT_EQ(c.My.size(), 73U);
    ASSERT_EQ(c.Mz.size(), 73U);
    EXPECT_EQ(c.My[0], 0.0F);
    EXPECT_GT(c.My[1], 0.0F);
    EXPECT_EQ(c.Mz[1], 0.0F);
    EXPECT_GT(c.Mz[19], 0.0F) << "90 degrees: +Mz";
    EXPECT_NEAR(c.My[19], 0.0, 1e-4);
    for (int k = 1; k <= 72; ++k) {
        const int specchioY = (72 - (k - 1)) % 72 + 1;      // beta -> -beta
        const int specchioZ = (36 - (k - 1) + 72) % 72 + 1; // beta -> 180 - beta
        const double tolleranza = 1e-4 * c.My[1];
        EXPECT_NEAR(c.My[k], c.My[specchioY], tolleranza) << k;
        EXPECT_NEAR(c.Mz[k], -c.Mz[specchioY], tolleranza) << k;
        EXPECT_NEAR(c.My[k], -c.My[specchioZ], tolleranza) << k;
        EXPECT_NEAR(c.Mz[k], c.Mz[specchioZ], tolleranza) << k;
        // Each point lies along its own direction.
        const double beta = 2.0 * std::numbers::pi * (k - 1) / 72.0;
        EXPECT_NEAR(c.My[k] * std::sin(beta) - c.Mz[k] * std::cos(beta), 0.0, 1e-3) << k;
    }
    // Point 6 (25 degrees) is the resistance along that direction.
    const double beta = 25.0 * std::numbers::pi / 180.0;
    const Esito e = mrdDeviata(s, static_cast<float>(100 * std::cos(beta)),
                               static_cast<float>(100 * std::sin(beta)));
    ASSERT_TRUE(e.procedi) << e.msg;
    EXPECT_NEAR(s.MrdDeviataY(), c.My[6], 1e-4 * s.MrdDeviata());
    EXPECT_NEAR(s.MrdDeviataZ(), c.Mz[6], 1e-4 * s.MrdDeviata());
}

// Four corner bars: at 45 degrees the exact utilisation lies between the
// linear rule's sum of ratios to the two axis resistances and half that sum
// (the square of the two resistances), well below the sum.
TEST_F(FlessioneDeviata, CornerBarsBeatTheLinearRule) {
    esempi::colonna(g, s, 400, 400, 40, "2f20", "2f20", "", "");
    s.setNed_x(400);
    ASSERT_TRUE(mrdDeviata(s, 100, 0).procedi);
    const float Mrd0 = s.MrdDeviata();
    ASSERT_TRUE(mrdDeviata(s, 0, 100).procedi);
    const float Mrd90 = s.MrdDeviata();
    EXPECT_NEAR(Mrd0, Mrd90, 1e-4 * Mrd0) << "square with the same bars on the four corners";
    const Esito e = mrdDeviata(s, 60, 60);
    ASSERT_TRUE(e.procedi) << e.msg;
    const float lineare = 60 / Mrd0 + 60 / Mrd90;
    EXPECT_LT(s.UtilizzoDeviata(), 0.8F * lineare);
    EXPECT_GT(s.UtilizzoDeviata(), 0.5F * lineare);
}

TEST_F(FlessioneDeviata, ZeroMomentsGiveZeroUtilisation) {
    esempi::colonna(g, s, 400, 600, 40, "4f20", "4f20", "2f20", "2f20");
    s.setNed_x(800);
    const Esito e = mrdDeviata(s, 0, 0);
    ASSERT_TRUE(e.procedi) << e.msg;
    EXPECT_EQ(s.UtilizzoDeviata(), 0.0F);
    EXPECT_GT(s.MrdDeviataY(), 0.0F) << "the resistance is reported along +My";
    EXPECT_EQ(s.MrdDeviataZ(), 0.0F);
}

TEST_F(FlessioneDeviata, Failures) {
    struct Caso {
        const char* nome;
        void (*guasta)(clsSezBase&);
        const char* descrizione; // start of the text after the first line
        bool ancheCurva = true;  // the curve fails too
    };
    const Caso casi[] = {
        {"Ned beyond the compression end", [](clsSezBase& x) { x.setNed_x(5000); },
         "Ned = 5000,00 kN è fuori dal campo resistente della sezione (da "},
        {"Ned beyond the tension end", [](clsSezBase& x) { x.setNed_x(-1100); },
         "Ned = -1100,00 kN è fuori dal campo resistente della sezione (da "},
        {"NaN strength", [](clsSezBase& x) { x.setfcd(NAN); },
         "Dati della sezione, dei materiali o delle azioni non finiti"},
        {"NaN moment", [](clsSezBase& x) { x.setMed_z(NAN); },
         "Dati della sezione, dei materiali o delle azioni non finiti", false},
        {"no parabola", [](clsSezBase& x) { x.seteps_c2(0); },
         "fcd, eps_c2, eps_cu, fyd, Es ed eps_ud devono essere maggiori di zero"},
        {"covers through the section", [](clsSezBase& x) { x.setCopriferro_Sup(370); },
         "Copriferri non compatibili con le dimensioni della sezione"},
        {"negative area", [](clsSezBase& x) { x.setAs_supY(-1); }, "Area di armatura negativa"},
        // Bottom bars only: near full compression the plastic centroid lies
        // below the centroid, and Ned with zero moments is already too much.
        {"Ned at the end of the range",
         [](clsSezBase& x) {
             x.setAs_sup(0);
             x.setAs_supY(0);
             x.setAs_infY(0);
             x.setNed_x(2400);
         },
         "Con Ned = 2400,00 kN la sezione non ha momento resistente in ogni direzione"},
        {"no bars at all",
         [](clsSezBase& x) {
             x.setAs_sup(0);
             x.setAs_inf(0);
             x.setAs_supY(0);
             x.setAs_infY(0);
         },
         "Con Ned = 0,00 kN la sezione non ha momento resistente in ogni direzione"},
    };
    for (const auto& c : casi) {
        clsSezRett x;
        esempi::colonna(g, x, 400, 400, 40, "3f20", "3f20", "2f16", "2f16");
        x.setNed_x(0);
        ASSERT_TRUE(mrdDeviata(x, 100, 50).procedi) << c.nome;
        x.setMed_y(100);
        x.setMed_z(50);
        c.guasta(x);
        Esito e{true, ""};
        x.CalcolaMrdDeviata(e.procedi, e.msg);
        EXPECT_FALSE(e.procedi) << c.nome;
        EXPECT_EQ(e.msg.rfind(std::string(prefisso) + c.descrizione, 0), 0U)
            << c.nome << ": " << e.msg;
        EXPECT_EQ(x.MrdDeviata(), 0.0F) << c.nome << ": the results are cleared";
        EXPECT_EQ(x.UtilizzoDeviata(), 0.0F) << c.nome;
        const Curva k = curva(x, 36);
        EXPECT_EQ(k.esito.procedi, !c.ancheCurva) << c.nome;
        if (!c.ancheCurva)
            continue;
        EXPECT_EQ(k.esito.msg.rfind(prefissoCurva, 0), 0U) << c.nome;
        EXPECT_EQ(k.My, std::vector<float>{0.0F}) << c.nome;
        EXPECT_EQ(k.Mz, std::vector<float>{0.0F}) << c.nome;
    }
}

TEST_F(FlessioneDeviata, CurveNeedsThreePointsAndAFlange) {
    esempi::colonna(g, s, 400, 400, 40, "3f20", "3f20", "", "");
    EXPECT_EQ(curva(s, 2).esito.msg,
              std::string(prefissoCurva) + "Il dominio My-Mz richiede almeno 3 punti");
    EXPECT_TRUE(curva(s, 3).esito.procedi);

    clsSezT t;
    esempi::colonna(g, t, 1000, 600, 40, "3f20", "3f20", "", "");
    t.setBaseInf(300);
    t.setSpessoreT(650);
    const Esito e = mrdDeviata(t, 100, 0);
    EXPECT_FALSE(e.procedi);
    EXPECT_EQ(e.msg, std::string(prefisso) +
                         "Spessore dell'ala non compreso tra 0 e l'altezza della sezione");
}

// One strain plane of a 300 x 500 rectangle with four corner bars, computed by
// hand in the section's own coordinates (u from the left edge, v down from
// the top): the neutral axis at 45 degrees cuts a right isosceles triangle
// off the top-left corner, whose stresses depend only on the distance s from
// that corner along the diagonal.
TEST(PianoDeviato, HandComputationOfOnePlane) {
    using namespace calvex::detail;
    const MaterialiDeviata m{14.11, 0.002, 0.0035, 391.3, 210000.0, 0.01};
    struct Barra {
        double u, v, A;
    };
    const Barra barre[] = {{40, 40, 314}, {260, 40, 201}, {40, 460, 314}, {260, 460, 113}};
    std::vector<BarraSezione> modelloBarre;
    for (const auto& b : barre)
        modelloBarre.push_back({b.u, b.v, b.A});
    const SezioneDeviata sezione({{0, 0}, {300, 0}, {300, 500}, {0, 500}}, modelloBarre, m);
    const double uG = 150, vG = 250;

    // t = 1.3: the corner at eps_cu, the bottom-right bar at
    // -0.01 + 0.3 * 0.0135 = -0.00595.
    const double epsC = 0.0035, epsS = -0.00595;
    // Distance from the top-left corner along the diagonal.
    const auto s = [](double u, double v) { return (u + v) / std::numbers::sqrt2; };
    const double D = s(260, 460);
    const double x = D * epsC / (epsC - epsS); // neutral axis, < 300 / sqrt 2
    ASSERT_LT(x * std::numbers::sqrt2, 300.0);
    // Width 2s at the distance s; fcd down to s2, the parabola beyond, over
    // r = x - s from 0 to r2, with e = r / r2.
    const double r2 = x * m.eps_c2 / epsC, s2 = x - r2;
    const double fcd = m.fcd;
    const double Nc = fcd * s2 * s2 + fcd * (4.0 * x * r2 / 3.0 - 5.0 * r2 * r2 / 6.0);
    const double Sc =
        fcd * 2.0 / 3.0 * s2 * s2 * s2 +
        2.0 * fcd * (2.0 * x * x * r2 / 3.0 - 5.0 * x * r2 * r2 / 6.0 + 3.0 * r2 * r2 * r2 / 10.0);
    // The concrete force acts on the diagonal at Sc / Nc from the corner.
    const double uc = Sc / Nc / std::numbers::sqrt2, vc = uc;
    double N = Nc, My = Nc * (vG - vc), Mz = Nc * (uG - uc);
    double sigmaElastica = 0.0;
    for (const auto& b : barre) {
        const double eps = epsC - (epsC - epsS) * s(b.u, b.v) / D;
        const double sigma = std::clamp(m.Es * eps, -m.fyd, m.fyd);
        if (std::fabs(sigma) < m.fyd)
            sigmaElastica = sigma;
        N += b.A * sigma;
        My += b.A * sigma * (vG - b.v);
        Mz += b.A * sigma * (uG - b.u);
    }
    ASSERT_NEAR(sigmaElastica, -91.9, 0.5) << "the top-right bar stays elastic";

    const Risultanti r = DirezioneDeviata(sezione, std::numbers::pi / 4.0).piano(1.3);
    EXPECT_NEAR(r.N, N, 1e-9 * std::fabs(N));
    EXPECT_NEAR(r.My, My, 1e-9 * std::fabs(My));
    EXPECT_NEAR(r.Mz, Mz, 1e-9 * std::fabs(My));
    // The ends of the axial range.
    EXPECT_NEAR(sezione.Nmin(), -391.3 * 942, 1e-6);
    EXPECT_NEAR(sezione.Nmax(), 14.11 * 150000 + 391.3 * 942, 1e-6);
}
