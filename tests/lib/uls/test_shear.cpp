#include "calvexlib.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using namespace calvex;

namespace {

// Rectangle 300 x 500, d = 460, 3f16 + 3f16, C25/30, B450C, 8 mm stirrups at
// 250 with two legs, alpha 90, theta 45.
class Taglio : public ::testing::Test {
protected:
    void SetUp() override {
        g = std::make_unique<clsGenCalvex>();
        g->CreaSezRett("Trave", "V", 300, 500, 40, 40, 80, 0, 0, 0, 0, 2, 12, 20);
        r = g->SezRet(1);
        materiali(*r);
        g->CreaSezT("Trave", "VT", 1000, 300, 500, 150, 40, 40, 80, 0, 0, 0, 0, 2, 12, 20);
        t = g->SezT(2);
        materiali(*t);
    }
    static void materiali(clsSezBase& s) {
        s.setAs_sup(603.19F);
        s.setAs_inf(603.19F);
        s.setfck(24.9F);
        s.setgammaC(1.5F);
        s.setfcd(14.11F);
        s.setfyd(391.30F);
    }
    std::unique_ptr<clsGenCalvex> g;
    std::shared_ptr<clsSezRett> r;
    std::shared_ptr<clsSezT> t;
};

} // namespace

TEST_F(Taglio, DesignShearByDirection) {
    r->setTaglio_y(20);
    r->setTaglio_z(60);
    EXPECT_EQ(r->Ved("Y"), 20.0F);
    EXPECT_EQ(r->Ved("Z"), 60.0F);
    for (const auto* altro : {"X", "z", "y", ""})
        EXPECT_EQ(r->Ved(altro), 0.0F) << altro;
}

TEST_F(Taglio, ConcreteAloneReferenceExample) {
    EXPECT_NEAR(r->Vrd_cls("Z"), 76.73, 0.01);
    r->setNed_x(500); // sigma_cp 3.62 cut to 0.2 fcd = 2.82
    EXPECT_NEAR(r->Vrd_cls("Z"), 76.73 + 0.15 * 2.822 * 138000 / 1000, 0.05);
    EXPECT_NEAR(r->Vrd_cls("Z"), 135.1, 0.1);
    r->setNed_x(-300); // tension has no lower limit
    EXPECT_LT(r->Vrd_cls("Z"), 76.73F);
}

TEST_F(Taglio, SizeFactorIsCutAtTwo) {
    // With rho and sigma_cp zero only vmin = 0.035 k^1.5 sqrt(fck) counts.
    r->setAs_sup(0);
    r->setAs_inf(0);
    const struct { float d, k; } casi[] = {{150, 2.0F}, {800, 1.5F}, {200, 2.0F}};
    for (const auto& c : casi) {
        r->setH_Utile(c.d);
        const double vmin = 0.035 * std::pow(c.k, 1.5) * std::sqrt(24.9);
        EXPECT_NEAR(r->Vrd_cls("Z"), vmin * 300 * c.d / 1000, 0.01) << c.d;
    }
}

TEST_F(Taglio, StirrupsAndStruts) {
    EXPECT_NEAR(r->Vrsd("Z"), 0.9 * 460 * 100.531 / 250 * 391.30 / 1000, 0.01);
    EXPECT_NEAR(r->Vrsd("Z"), 65.1, 0.05);
    EXPECT_NEAR(r->Vrcd("Z"), 438.1, 0.1);
    r->setNed_x(-200);
    EXPECT_NEAR(r->Vrcd("Z"), 438.1, 0.1) << "tension: alpha_c = 1";
    r->setpassoStaffe(0);
    EXPECT_EQ(r->Vrsd("Z"), 1000.0F);
}

TEST_F(Taglio, StrutCoefficientRanges) {
    // sigma_cp = 1000 Ned / (300 * 500); fcd 14.11.
    const double base = 0.9 * 460 * 300 * 0.5 * 14.11 / 2 / 1000;
    const struct {
        float Ned;
        double alfaC;
    } casi[] = {
        {0, 1.0},
        {300, 1 + 2.0 / 14.11},
        {600, 1.25}, // 4.0 in [0.25 fcd, 0.5 fcd)
        {1500, 2.5 * (1 - 10.0 / 14.11)},
        {2116.5F, 0.0}, // exactly fcd: crushed
        {5000, 0.0},    // beyond fcd: crushed, never 2.5
    };
    for (const auto& c : casi) {
        r->setNed_x(c.Ned);
        EXPECT_NEAR(r->Vrcd("Z"), base * c.alfaC, 0.05) << c.Ned;
    }
}

TEST_F(Taglio, HorizontalDirectionGeometry) {
    r->setAs_supY(400);
    r->setAs_infY(400);
    // Y: bw = Altezza 500, d = Base - c = 260.
    const float k = 1 + std::sqrt(200.0F / 260);
    const double rho = 800.0 / (500 * 260);
    const double v1 = 0.18 * k * std::cbrt(100 * rho * 24.9) / 1.5 * 500 * 260 / 1000;
    EXPECT_NEAR(r->Vrd_cls("Y"), v1, 0.01);
    EXPECT_NEAR(r->Vrsd("Y"), 0.9 * 260 * 100.531 / 250 * 391.30 / 1000, 0.01);
    EXPECT_NEAR(r->Vrcd("Y"), 0.9 * 260 * 500 * 0.5 * 14.11 / 2 / 1000, 0.05);
    // T, Y: Vrd_cls on the flange thickness, struts on web width - c.
    t->setAs_supY(400);
    t->setAs_infY(400);
    const float kT = 1 + std::sqrt(200.0F / 960);
    const double rhoT = 800.0 / (150 * 960);
    EXPECT_NEAR(t->Vrd_cls("Y"),
                std::max(0.18 * kT * std::cbrt(100 * rhoT * 24.9) / 1.5,
                         0.035 * std::pow(kT, 1.5) * std::sqrt(24.9)) *
                    150 * 960 / 1000,
                0.01);
    EXPECT_NEAR(t->Vrcd("Y"), 0.9 * 260 * 500 * 0.5 * 14.11 / 2 / 1000, 0.05);
    // T, Z: the web.
    EXPECT_NEAR(t->Vrd_cls("Z"), r->Vrd_cls("Z"), 1e-3);
    EXPECT_NEAR(t->Vrcd("Z"), r->Vrcd("Z"), 1e-3);
    t->setNed_x(300); // sigma_cp on Altezza * BaseInf for both shapes here
    r->setNed_x(300);
    EXPECT_NEAR(t->Vrcd("Z"), r->Vrcd("Z"), 1e-3);
}

TEST_F(Taglio, NoWidthOrDepthGivesZero) {
    r->setH_Utile(0);
    EXPECT_EQ(r->Vrd_cls("Z"), 0.0F);
    r->setBase(0);
    EXPECT_EQ(r->Vrsd("Z"), 0.0F);
    EXPECT_EQ(r->Vrcd("Z"), 0.0F);
    r->setBase(-5);
    EXPECT_EQ(r->Vrd_cls("Y"), 0.0F);
}

TEST_F(Taglio, ZeroSineFails) {
    // 180 degrees counts as a zero sine too, although sin(pi) in 4-byte
    // arithmetic is -8.7e-8: never a resistance of millions of kN.
    const struct {
        float alfa, teta;
    } casi[] = {{0, 45}, {90, 0}, {180, 45}, {90, 180}, {-180, 45}, {360, 45}};
    for (const auto& c : casi) {
        r->setAlfaStaffe(c.alfa);
        r->settetaBielle(c.teta);
        for (const auto& f : {std::function<float()>([&] { return r->Vrsd("Z"); }),
                              std::function<float()>([&] { return r->Vrcd("Z"); })}) {
            try {
                f();
                ADD_FAILURE() << c.alfa << " " << c.teta;
            } catch (const ErroreCalcolo& e) {
                EXPECT_EQ(e.Codice(), CodiceErrore::DivisionePerZero);
                EXPECT_STREQ(e.what(), "Divisione per zero");
            }
        }
    }
    // An inclined stirrup at 45 degrees is fine.
    r->setAlfaStaffe(45);
    r->settetaBielle(45);
    EXPECT_NEAR(r->Vrsd("Z"), 0.9 * 460 * 100.531 / 250 * 391.30 * 2 * std::sqrt(0.5) / 1000, 0.05);
}

TEST_F(Taglio, ArithmeticFailuresReachTheCaller) {
    r->setgammaC(0);
    EXPECT_THROW(r->Vrd_cls("Z"), ErroreCalcolo);
    SetUp();
    r->setfck(-1);
    EXPECT_THROW(r->Vrd_cls("Z"), ErroreCalcolo);
}
