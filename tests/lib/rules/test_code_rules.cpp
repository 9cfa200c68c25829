/*
 * Checks the rules a section derives from its geometry and materials: minimum and maximum steel
 * areas, ductility ratios, stirrup spacings and areas, and how many bars fit in one row. The
 * fixture gives one manager a 300 x 500 rectangle as section 1 and a T section as section 2, each
 * with C25/30 concrete and B450C steel. Tests change single properties through the r and t
 * pointers and read the derived values back. Arithmetic failures are read as ErroreCalcolo codes
 * through codiceDi.
 */
#include "../SezioniEsempio.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

using namespace calvex;
using esempi::codiceDi;

namespace {

// Beam 300 x 500, covers 40, C25/30 and B450C.
class Regole : public ::testing::Test {
protected:
    // Material goes to the current section, and each creation makes its new section current. So
    // the material call must come right after each creation. SetUp is also called again before
    // each failure case.
    void SetUp() override {
        g = std::make_unique<clsGenCalvex>();
        // Arguments after the description are base 300, height 500, bottom and top cover 40, Med_y
        // 80 with the other actions 0, at least 2 bars and diameters 12 to 20. The bottom cover
        // gives d = 460.
        g->CreaSezRett("Trave", "T1", 300, 500, 40, 40, 80, 0, 0, 0, 0, 2, 12, 20);
        esempi::materialeC25B450C(*g);
        r = g->SezRet(1);
        // Flange width 1000, web width 300, height 500 and flange thickness 150, so Ac = 150 *
        // 1000 + 350 * 300 = 255000.
        g->CreaSezT("Trave", "T2", 1000, 300, 500, 150, 40, 40, 80, 0, 0, 0, 0, 2, 12, 20);
        esempi::materialeC25B450C(*g);
        t = g->SezT(2);
    }
    std::unique_ptr<clsGenCalvex> g;
    std::shared_ptr<clsSezRett> r;
    std::shared_ptr<clsSezT> t;
};

} // namespace

TEST_F(Regole, MinimumAndMaximumAreaOfABeam) {
    // With fctm 2.56, fyk 450 and d 460: 0.26 * 2.56 * 300 * 460 / 450 = 204.117. That is above
    // 0.0013 * 300 * 460 = 179.4. AsMax is 0.04 * 150000.
    EXPECT_NEAR(r->AsMin(), 204.117F, 1e-3); // 0.26 fctm bw d / fyk
    EXPECT_FLOAT_EQ(r->AsMax(), 6000.0F);
    // With fctm 1 the first formula falls to 79.7, so the larger 179.4 is taken.
    r->setfctm(1.0F); // now 0.0013 bw d (179.4) is larger
    EXPECT_FLOAT_EQ(r->AsMin(), 179.4F);
}

TEST_F(Regole, MinimumAreaOfAColumn) {
    r->setTipoSezione("Pilastro");
    r->setBase(300);
    r->setAltezza(300);
    struct Caso {
        float Ned, AsMin;
    };
    // For 300 x 300, 0.003 Ac = 270. At Ned 1200, 306.67 matches 0.1 * 1200000 / fyd (391.3) and
    // exceeds 270. At 1000 the same quotient is 255.6, so 270 stays. Zero and negative axial
    // forces also keep 270.
    const Caso casi[] = {{1000, 270}, {1200, 306.67F}, {0, 270}, {-500, 270}};
    for (const auto& c : casi) {
        r->setNed_x(c.Ned);
        EXPECT_NEAR(r->AsMin(), c.AsMin, 0.01) << c.Ned;
    }
    // Only exactly "Pilastro" is a column.
    for (const auto* tipo : {"pilastro", "", "Trave"}) {
        // Any other string, lowercase included, falls back to the beam formula with width 300.
        r->setTipoSezione(tipo);
        EXPECT_NEAR(r->AsMin(), 0.26 * 2.56 * 300 * r->H_Utile() / 450, 1e-3) << tipo;
    }
}

TEST_F(Regole, TSectionUsesWebWidthAndItsOwnArea) {
    // bw = 300, d = 460: the minimum of the rectangle of web width.
    EXPECT_NEAR(t->AsMin(), r->AsMin(), 1e-4);
    // AsMax uses the T's own Ac, 255000. AstaffeMin is the same 450 as the rectangle's, and 0 once
    // the section is a column.
    EXPECT_FLOAT_EQ(t->AsMax(), 0.04F * (150 * 1000 + 350 * 300));
    EXPECT_FLOAT_EQ(t->AstaffeMin(), 450.0F);
    t->setTipoSezione("Pilastro");
    // For a column the expected value is 0.003 times web width times height (450), not 0.003 Ac
    // (765).
    EXPECT_FLOAT_EQ(t->AsMin(), 0.003F * 300 * 500) << "web width, not Ac";
    EXPECT_EQ(t->AstaffeMin(), 0.0F);
}

TEST_F(Regole, DuctilityRatios) {
    // The value equals 1.4 / 450.
    EXPECT_NEAR(r->percMinAs(), 0.0031111, 1e-7);
    r->setAs_sup(450); // 450 / 150000 = 0.003
    r->setAs_inf(800);
    EXPECT_NEAR(r->percA1s(), 0.003, 1e-9);
    // The value equals 0.003 + 3.5 / 450, with 0.003 the compressed-layer ratio set above.
    EXPECT_NEAR(r->percMaxAs(), 0.0107778, 1e-7);
    // With the positive Med_y of 80, percAs reads the bottom 800 and percA1s reads the top layer.
    EXPECT_NEAR(r->percAs(), 800.0 / 150000, 1e-9);
    // A zero or negative moment puts the top layer in tension.
    for (const float m : {0.0F, -10.0F}) {
        r->setMed_y(m);
        // As_sup is set to 400 in each turn; percAs now reads it, and percA1s reads the bottom
        // 800.
        r->setAs_sup(400);
        EXPECT_NEAR(r->percAs(), 400.0 / 150000, 1e-9) << m;
        EXPECT_NEAR(r->percA1s(), 800.0 / 150000, 1e-9) << m;
    }
    // T: tested on Base and Altezza, divided by its own Ac (255000).
    t->setAs_inf(600);
    EXPECT_NEAR(t->percAs(), 600.0 / 255000, 1e-9);
    // With width 0 both ratios return 0 instead of failing.
    r->setBase(0);
    EXPECT_EQ(r->percAs(), 0.0F);
    EXPECT_EQ(r->percA1s(), 0.0F);
}

TEST_F(Regole, StirrupSpacingLimits) {
    struct Caso {
        const char* tipo;
        float dUtile;
        const char* barre;
        float fStaffe, pMin, pMax;
    };
    // For beams, pMax is 0.8 d capped at 333 (0.8 * 416.25 = 333 exactly), and pMin is 10 or the
    // stirrup diameter if larger. For columns the bottom bar string is read. pMax is 12 times the
    // smallest bar capped at 250 (12 * 24 = 288 gives 250), or 0 without bars. pMin is the stirrup
    // diameter or a quarter of the largest bar if larger (20 / 4 = 5, 30000 / 4 = 7500).
    const Caso casi[] = {
        {"Trave", 460, "", 8, 10, 333}, // 0.8 d = 368 -> 333
        {"Trave", 400, "", 8, 10, 320},
        {"Trave", 416.25F, "", 12, 12, 333}, // exactly 333
        {"Pilastro", 460, "4f16", 8, 8, 192},
        {"Pilastro", 460, "4f24", 8, 8, 250},
        {"Pilastro", 460, "", 8, 8, 0},
        {"Pilastro", 460, "2f20+2f16", 8, 8, 192},
        {"Pilastro", 460, "2f20+2f16", 4, 5, 192},
        {"Pilastro", 460, "2f30000", 4, 7500, 250},
    };
    for (const auto& c : casi) {
        r->setTipoSezione(c.tipo);
        r->setH_Utile(c.dUtile);
        r->setstringaAs_inf(c.barre);
        r->setfStaffe(c.fStaffe);
        EXPECT_FLOAT_EQ(r->passoStaffeMinNorm(), c.pMin) << c.tipo << " " << c.barre;
        EXPECT_FLOAT_EQ(r->passoStaffeMaxNorm(), c.pMax) << c.tipo << " " << c.barre;
        EXPECT_EQ(r->fStaffeMinNorm(), 6.0F);
    }
}

TEST_F(Regole, StirrupAreas) {
    // The fixture passes no stirrup data, so the creation defaults of 8 mm and two legs apply: 2 *
    // pi * 64 / 4 = 100.531.
    EXPECT_NEAR(r->Astaffa(), 100.531, 1e-3);
    r->setpassoStaffe(200);
    EXPECT_NEAR(r->Astaffe_ml(), 502.65, 1e-2);
    EXPECT_EQ(r->passoStaffe(), 200.0F);
    // A zero spacing is replaced by the beam maximum 333 for d 460: 100.531 * 1000 / 333 = 301.90.
    r->setpassoStaffe(0);
    EXPECT_NEAR(r->Astaffe_ml(), 301.90, 1e-2);
    EXPECT_EQ(r->passoStaffe(), 333.0F) << "the spacing keeps the 333";
    EXPECT_FLOAT_EQ(r->AstaffeMin(), 450.0F);
}

TEST_F(Regole, BarsInOneRow) {
    struct Caso {
        int16_t pos, d;
        int16_t rett, tee;
    };
    // Rectangle 300 x 500; T with web 300, flange 1000, height 500; cover 40.
    const Caso casi[] = {
        {1, 16, 5, 6},                   // (300 - 80) / 32 = 6.875
        {2, 16, 5, 28},                  // T: flange, (1000 - 80) / 32 = 28.75
        {3, 16, 12, 13},                 // height: (500 - 80) / 32 = 13.1
        {4, 20, 9, 10},  {7, 20, 9, 10}, // any other layer uses the height
        {1, 200, -1, 0},                 // (300 - 80) / 400 = 0.55
    };
    // For the same quotient the rectangle gives one bar fewer than the T. Position 1 uses width
    // 300 for both shapes, and position 2 uses the T's flange. For example, 6.875 gives 5 and 6,
    // and 0.55 gives -1 and 0.
    for (const auto& c : casi) {
        EXPECT_EQ(r->NFerriMassimo(c.pos, c.d), c.rett) << c.pos << " " << c.d;
        EXPECT_EQ(t->NFerriMassimo(c.pos, c.d), c.tee) << c.pos << " " << c.d;
    }
    r->setBase(40);
    // (40 - 80) / 32 = -1.25 floors to -2, then one fewer gives -3.
    EXPECT_EQ(r->NFerriMassimo(1, 16), -3) << "floor goes towards minus infinity";
}

TEST_F(Regole, ArithmeticFailuresReachTheCaller) {
    const struct {
        const char* nome;
        std::function<void()> chiamata;
        CodiceErrore codice;
    } casi[] = {
        {"dFer 0", [&] { r->NFerriMassimo(1, 0); }, CodiceErrore::DivisionePerZero},
        {"2 dFer beyond 16 bits", [&] { r->NFerriMassimo(1, 20000); }, CodiceErrore::Overflow},
        {"result beyond 16 bits",
         [&] {
             // (3e6 - 80) / 10 = 299992 cannot be held in 16 bits.
             r->setBase(3e6F);
             r->NFerriMassimo(1, 5);
         },
         CodiceErrore::Overflow},
        {"fyk 0 in percMinAs",
         [&] {
             r->setfyk(0);
             r->percMinAs();
         },
         CodiceErrore::DivisionePerZero},
        {"fyk 0 in AsMin",
         [&] {
             r->setfyk(0);
             r->AsMin();
         },
         CodiceErrore::DivisionePerZero},
        {"fyd 0 in a column",
         [&] {
             r->setTipoSezione("Pilastro");
             // A nonzero axial force makes the column rule divide by fyd.
             r->setNed_x(100);
             r->setfyd(0);
             r->AsMin();
         },
         CodiceErrore::DivisionePerZero},
        {"Ac beyond the float range",
         [&] {
             // 3e38 * 500 is beyond the float range.
             r->setBase(3e38F);
             r->AsMax();
         },
         CodiceErrore::Overflow},
        {"NaN data",
         [&] {
             r->setfctm(std::numeric_limits<float>::quiet_NaN());
             r->AsMin();
         },
         CodiceErrore::ValoreNonValido},
    };
    for (const auto& c : casi) {
        // Fresh sections for each case stop one lambda's setter changes from reaching the next.
        SetUp();
        EXPECT_EQ(codiceDi(c.chiamata), c.codice) << c.nome;
    }
}

TEST(RegoleStaffe, NanSpacingFails) {
    // A section built without a manager has no defaults, so diameter, legs and spacing are all set
    // here.
    clsSezRett s;
    s.setfStaffe(8);
    s.setnBracciaStaffe(2);
    s.setpassoStaffe(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(codiceDi([&] { s.Astaffe_ml(); }), CodiceErrore::ValoreNonValido);
}
