/*
 * Checks a single section record outside any manager. It covers the 16-bit enumeration codes, the
 * empty initial state, effective depth kept in step with height and bottom cover, and the cap on
 * the largest diameter. It also covers the whole-number stirrup diameter, the width of a T at a
 * given depth from each edge, and the gross area of both shapes. Plain setters store any float.
 * setfStaffe rounds, and rejects values outside 16 bits while keeping the old value.
 */
#include "calvexlib.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace calvex;

TEST(Record, EnumerationsAreSixteenBitCodes) {
    EXPECT_EQ(static_cast<int16_t>(PosizioneFerri::As_inf), 1);
    EXPECT_EQ(static_cast<int16_t>(PosizioneFerri::As_sup), 2);
    EXPECT_EQ(static_cast<int16_t>(PosizioneFerri::As_infY), 3);
    EXPECT_EQ(static_cast<int16_t>(PosizioneFerri::As_supY), 4);
    EXPECT_EQ(static_cast<int16_t>(TipoBordo::Superiore), 1);
    EXPECT_EQ(static_cast<int16_t>(TipoBordo::Inferiore), 2);
    EXPECT_EQ(static_cast<int16_t>(TipoBordo::Sinistro), 3);
    EXPECT_EQ(static_cast<int16_t>(TipoBordo::Destro), 4);
}

TEST(Record, NewSectionIsEmpty) {
    clsSezRett s;
    EXPECT_EQ(s.Base(), 0.0F);
    EXPECT_EQ(s.H_Utile(), 0.0F);
    // A bare section starts at zero, unlike one created by the manager with its stirrup defaults.
    EXPECT_EQ(s.fStaffe(), 0.0F);
    EXPECT_EQ(s.TipoSezione(), "");
    EXPECT_EQ(s.stringaAs_inf(), "");
    EXPECT_EQ(s.Wk(), 0.0F);
}

TEST(Record, HeightAndBottomCoverKeepEffectiveDepth) {
    clsSezRett s;
    s.setAltezza(500);
    EXPECT_EQ(s.H_Utile(), 0.0F) << "cover still 0";
    s.setCopriferro_Inf(30);
    EXPECT_EQ(s.H_Utile(), 470.0F);
    // d is recomputed from the stored cover: 600 - 30 = 570.
    s.setAltezza(600);
    EXPECT_EQ(s.H_Utile(), 570.0F);
    s.setCopriferro_Inf(0);
    EXPECT_EQ(s.H_Utile(), 600.0F);
    // H_Utile is a plain property; top cover and width never touch it.
    s.setH_Utile(123);
    s.setCopriferro_Sup(50);
    s.setBase(300);
    EXPECT_EQ(s.H_Utile(), 123.0F);
}

TEST(Record, LargestDiameterIsCappedAt30) {
    clsSezT s;
    // Values above 30, 32767 included, become 30; values at or below 30, negatives too, pass
    // unchanged.
    const int16_t casi[][2] = {{32, 30}, {30, 30}, {26, 26}, {-4, -4}, {32767, 30}};
    for (const auto& c : casi) {
        s.setdFerriMassimo(c[0]);
        EXPECT_EQ(s.dFerriMassimo(), c[1]) << c[0];
    }
}

TEST(Record, StirrupDiameterIsAWholeNumberHalvesToEven) {
    clsSezRett s;
    // Halves go to the even neighbour: 8.5 gives 8, 9.5 gives 10 and -2.5 gives -2.
    const float casi[][2] = {{8.4F, 8}, {8.5F, 8}, {9.5F, 10}, {-2.5F, -2}, {32767.4F, 32767}};
    for (const auto& c : casi) {
        s.setfStaffe(c[0]);
        EXPECT_EQ(s.fStaffe(), c[1]) << c[0];
    }
}

TEST(Record, StirrupDiameterOutsideSixteenBitsFailsAndKeepsOldValue) {
    clsSezRett s;
    s.setfStaffe(10);
    // 32767.5 rounds to 32768, one past the 16-bit range; infinity and NaN give the same Overflow.
    for (const float v : {32767.5F, -32769.0F, 1e10F, std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()}) {
        try {
            s.setfStaffe(v);
            ADD_FAILURE() << "no error for " << v;
        } catch (const ErroreCalcolo& e) {
            EXPECT_EQ(e.Codice(), CodiceErrore::Overflow);
            EXPECT_STREQ(e.what(), "Overflow");
        }
        // Each failed call leaves the 10 set before the loop.
        EXPECT_EQ(s.fStaffe(), 10.0F);
    }
}

TEST(Record, WidthOfTSection) {
    clsSezT s;
    s.setBase(1000);
    s.setBaseInf(300);
    s.setSpessoreT(150);
    s.setAltezza(600);
    struct Caso {
        int16_t bordo;
        float x, larghezza;
    };
    // Edge 1 measures from the top, where the width is the 1000 flange up to depth 150. Edge 2
    // measures from the bottom, giving the web up to 450 and the flange beyond. Edges 3 and 4
    // measure from the sides across 1000. The web spans 350 to 650, where the depth is the full
    // 600; outside it only the 150 flange is met. Codes outside 1 to 4 give 0.
    const Caso casi[] = {{1, 150, 1000}, {1, 151, 300}, {2, 450, 300}, {2, 451, 1000},
                         {3, 349, 150},  {3, 350, 600}, {4, 650, 600}, {4, 651, 150},
                         {5, 0, 0},      {0, 10, 0},    {-1, 10, 0}};
    for (const auto& c : casi)
        EXPECT_EQ(s.bX(c.bordo, c.x), c.larghezza) << c.bordo << ", " << c.x;
}

TEST(Record, SettersStoreAnyValue) {
    clsSezRett s;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // No check is made here; NaN and infinity are stored as they come.
    s.setBase(nan);
    s.setAltezza(std::numeric_limits<float>::infinity());
    s.setCopriferro_Inf(nan);
    EXPECT_TRUE(std::isnan(s.Base()));
    EXPECT_TRUE(std::isinf(s.Altezza()));
    s.setstringaAs_inf(std::string(10000, '9'));
    EXPECT_EQ(s.stringaAs_inf().size(), 10000U);
}

TEST(Record, GrossAreaOfBothShapes) {
    clsSezRett r;
    r.setBase(300.0F);
    r.setAltezza(500.0F);
    EXPECT_EQ(r.AreaLorda(), 150000.0F);
    EXPECT_EQ(clsSezRett::AreaLordaRett(300.0F, 500.0F), r.AreaLorda());
    clsSezT t;
    t.setBase(1000.0F);
    t.setBaseInf(300.0F);
    t.setSpessoreT(150.0F);
    t.setAltezza(600.0F);
    EXPECT_EQ(t.AreaLorda(), 285000.0F); // flange 150000 + web 135000
    // AreaLordaT takes flange width, web width, height and flange thickness in that order and
    // agrees with AreaLorda.
    EXPECT_EQ(clsSezT::AreaLordaT(1000.0F, 300.0F, 600.0F, 150.0F), t.AreaLorda());
    // Rounded once, to a 4-byte float, from the exact sum.
    EXPECT_EQ(clsSezT::AreaLordaT(1000.1F, 300.3F, 600.7F, 150.9F),
              static_cast<float>(150.9F * 1000.1 + (600.7F - 150.9) * 300.3F));
}
