/*
 * Checks the crack-width step CalcolaWkFessure on rectangular and T sections built from one 300 x
 * 500 beam. The fixture fills its rectangle with esempio before each test, and calcola resets the
 * flag and message before each call, so a test sees exactly what the step wrote. The tests cover a
 * worked example, a crack moment that is kept once set, zero and hogging moments, the T section
 * reduced to its web, and failing data.
 */
#include "calvexlib.h"

#include <gtest/gtest.h>

#include <memory>

using namespace calvex;

namespace {

// 300 x 500, c 40, 3f16 (603 mm2) bottom, nothing on top, C25/30, B450C.
template <typename Sezione> void esempio(Sezione& s) {
    s.setBase(300);
    s.setAltezza(500);
    s.setCopriferro_Inf(40);
    s.setAs_inf(603);
    s.setstringaAs_inf("3f16");
    s.setAs_sup(0);
    // Only Med_y is given; the crack moment Med_Fes starts at 0 and takes this value on the first
    // calculation.
    s.setMed_y(80);
    s.setfctm(2.56F);
    s.setEs(210000);
    s.setEc(31476);
    s.setkt(0.6F);
    s.setk1(0.8F);
    s.setk2(0.5F);
    s.setk3(3.4F);
    s.setk4(0.425F);
}

class Fessure : public ::testing::Test {
protected:
    void SetUp() override { esempio(s); }
    void calcola(clsSezBase& sez) {
        // Both are reset because a failure from an earlier call would otherwise carry into the
        // next one; "invariato" shows that the step left the message untouched.
        procedi = true;
        msg = "invariato";
        sez.CalcolaWkFessure(procedi, msg);
    }
    // A manager exists before any section is used; the other test files note that creating one
    // sets the library's pi.
    clsGenCalvex g;
    clsSezRett s;
    bool procedi = true;
    std::string msg;
};

} // namespace

TEST_F(Fessure, WorkedExample) {
    calcola(s);
    ASSERT_TRUE(procedi);
    EXPECT_EQ(msg, "invariato");
    EXPECT_NEAR(s.DELTAsm(), 159.6, 0.05);
    EXPECT_NEAR(s.EPSsm(), 0.001115, 0.000001);
    EXPECT_NEAR(s.Wk(), 0.302, 0.001);
    // esempio never sets the effective depth: 500 - 40 = 460 is derived by the calculation.
    EXPECT_EQ(s.H_Utile(), 460.0F);
    EXPECT_EQ(s.Med_Fes(), 80.0F) << "0 means Med_y, and keeps it";
    // sigma_s is behind the floor: 0.6 sigma_s / Es = 0.000916 < eps_sm.
    EXPECT_GT(s.EPSsm(), 0.6F * 320.7F / 210000);
}

TEST_F(Fessure, CrackMomentIsKeptOnceSet) {
    s.setMed_y(120);
    calcola(s);
    EXPECT_EQ(s.Med_Fes(), 120.0F);
    const float wk = s.Wk();
    // The second moment differs, yet Med_Fes and Wk stay as they were, so a set crack moment is
    // reused rather than replaced by Med_y.
    s.setMed_y(150);
    calcola(s);
    EXPECT_EQ(s.Med_Fes(), 120.0F);
    EXPECT_EQ(s.Wk(), wk);
}

TEST_F(Fessure, ZeroAndNegativeMoments) {
    s.setMed_y(0);
    calcola(s);
    ASSERT_TRUE(procedi);
    EXPECT_NEAR(s.Wk(), 0.0, 1e-12) << "eps_sm is 0.6 sigma_s / Es with a tiny sigma_s";
    EXPECT_GT(s.EPSsm(), 0.0F);
}

// A hogging moment stretches the top bars: the result is that of the section
// turned upside down, never a negative width; the section keeps its own
// effective depth and its moment.
TEST_F(Fessure, HoggingMomentCracksTheTopBars) {
    for (const bool T : {false, true}) {
        std::unique_ptr<clsSezBase> giu, su;
        if (T) {
            auto a = std::make_unique<clsSezT>();
            auto b = std::make_unique<clsSezT>();
            // Both T sections share the same 1000 x 150 flange on a 300 web, so only the bars and
            // the moment sign differ.
            for (clsSezT* t : {a.get(), b.get()}) {
                esempio(*t);
                t->setBase(1000);
                t->setBaseInf(300);
                t->setSpessoreT(150);
            }
            giu = std::move(a);
            su = std::move(b);
        } else {
            giu = std::make_unique<clsSezRett>();
            su = std::make_unique<clsSezRett>();
            esempio(*giu);
            esempio(*su);
        }
        // Hogging: 4f20 on top with cover 50, 2f12 below with cover 35.
        giu->setMed_y(-80);
        giu->setCopriferro_Sup(50);
        giu->setCopriferro_Inf(35);
        giu->setAs_sup(1257);
        giu->setstringaAs_sup("4f20");
        giu->setAs_inf(226);
        giu->setstringaAs_inf("2f12");
        // 465 = 500 - 35 is the bottom bars' depth; the check on H_Utile below shows that the
        // hogging calculation leaves it alone.
        giu->setH_Utile(465);
        // The same beam upside down, sagging.
        su->setMed_y(80);
        su->setCopriferro_Inf(50);
        su->setCopriferro_Sup(35);
        su->setAs_inf(1257);
        su->setstringaAs_inf("4f20");
        su->setAs_sup(226);
        su->setstringaAs_sup("2f12");
        calcola(*giu);
        ASSERT_TRUE(procedi);
        calcola(*su);
        ASSERT_TRUE(procedi);
        EXPECT_GT(giu->Wk(), 0.0F) << T;
        EXPECT_EQ(giu->Wk(), su->Wk()) << T;
        EXPECT_EQ(giu->EPSsm(), su->EPSsm()) << T;
        EXPECT_EQ(giu->DELTAsm(), su->DELTAsm()) << T;
        EXPECT_EQ(giu->Med_Fes(), -80.0F);
        EXPECT_EQ(giu->H_Utile(), 465.0F) << "the bottom bars' depth stays";
    }
}

TEST_F(Fessure, TSectionIsARectangleOfWebWidth) {
    // The second pair is a flange as wide as the web with no thickness. Each case is compared with
    // the 300-wide rectangle s.
    for (const auto& [flangia, spessore] : {std::pair{1000.0F, 150.0F}, {300.0F, 0.0F}}) {
        clsSezT t;
        esempio(t);
        t.setBaseInf(300);
        t.setBase(flangia);
        t.setSpessoreT(spessore);
        calcola(t);
        calcola(s);
        EXPECT_EQ(t.Wk(), s.Wk());
        EXPECT_EQ(t.DELTAsm(), s.DELTAsm());
        EXPECT_EQ(t.EPSsm(), s.EPSsm());
    }
}

TEST_F(Fessure, FailingStepsAreSkippedAndReported) {
    struct Caso {
        const char* nome;
        std::function<void(clsSezRett&)> guasto;
    };
    const Caso casi[] = {
        {"As = 0", [](clsSezRett& x) { x.setAs_inf(0); }},
        {"b = 0", [](clsSezRett& x) { x.setBase(0); }},
        {"Es = 0", [](clsSezRett& x) { x.setEs(0); }},
        {"no bars at all",
         [](clsSezRett& x) {
             x.setAs_inf(0);
             x.setAs_sup(0);
         }},
        {"NaN data", [](clsSezRett& x) { x.setEc(std::numeric_limits<float>::quiet_NaN()); }},
    };
    for (const auto& c : casi) {
        clsSezRett sez;
        esempio(sez);
        // A known Delta_sm is seeded so that the last block can see that a failed step keeps the
        // old value.
        sez.setDELTAsm(7);
        c.guasto(sez);
        calcola(sez);
        EXPECT_FALSE(procedi) << c.nome;
        EXPECT_FALSE(msg.empty()) << c.nome;
        EXPECT_NE(msg, "invariato") << c.nome;
        EXPECT_EQ(sez.H_Utile(), 460.0F) << c.nome << ": later steps still run";
    }
    // As = 0: the division by rho_eff fails, Delta_sm keeps its old value.
    clsSezRett sez;
    esempio(sez);
    sez.setAs_inf(0);
    // The 400 mm2 of top bars keep this from being the no-bars case, so the message can be checked
    // exactly.
    sez.setAs_sup(400);
    sez.setDELTAsm(7);
    calcola(sez);
    EXPECT_FALSE(procedi);
    EXPECT_EQ(msg, "Divisione per zero");
    EXPECT_EQ(sez.DELTAsm(), 7.0F);
}
