#include "calvexlib.h"

#include <gtest/gtest.h>

#include <limits>

using namespace calvex;

// The bar table is seen through EstraiFerriMin, which returns the first row of
// the table, in table order, that qualifies and reaches the area.

namespace {

struct CasoTabella {
    float area, butile;
    int16_t minN, minD, maxD;
    std::string atteso;
};

} // namespace

TEST(BarTable, OrderAndRowAreas) {
    clsGenCalvex g;
    const CasoTabella casi[] = {
        {1, 1e4F, 1, 5, 30, "1f5"},  // row 0
        {20, 1e4F, 1, 5, 30, "1f5"}, // 19.63 rounds to 20
        {21, 1e4F, 1, 5, 30, "1f6"}, // row 1
        {79, 1e4F, 1, 5, 30, "4f5"}, // rows 6 and 7 share 78.54: 4f5 first
        {79, 1e4F, 1, 6, 30, "1f10"},
        // 225*pi and 450*pi: 6 mm before 5 mm, then 10 and 30 mm
        {707, 1e4F, 1, 5, 30, "25f6"},
        {707, 1e4F, 26, 5, 30, "36f5"},
        {707, 1e4F, 1, 7, 30, "9f10"},
        {707, 1e4F, 1, 11, 30, "1f30"},
        {1414, 1e4F, 1, 5, 30, "50f6"},
        {1414, 1e4F, 51, 5, 30, "72f5"},
        {8168, 1e5F, 26, 20, 20, "26f20"}, // row 700
        {70686, 1e5F, 1, 5, 30, "100f30"}, // last row
        {500, 260, 2, 12, 16, "5f12"},     // nMax for 12 mm is 10; row area 565
        {500, 260, 2, 8, 16, "10f8"},      // 503
    };
    for (const auto& c : casi) {
        bool procedi = false;
        std::string msg = "invariato";
        EXPECT_EQ(g.EstraiFerriMin(c.area, c.butile, c.minN, c.minD, c.maxD, procedi, msg),
                  c.atteso)
            << c.area << " " << c.minN << " " << c.minD;
        EXPECT_TRUE(procedi);
        EXPECT_EQ(msg, "invariato");
    }
}

TEST(BarTable, AreaBeyondTheTableFails) {
    clsGenCalvex g;
    bool procedi = true;
    std::string msg;
    EXPECT_EQ(g.EstraiFerriMin(80000, 1e6F, 1, 5, 30, procedi, msg), "");
    EXPECT_FALSE(procedi);
    EXPECT_EQ(msg, "Area Ferri Necessaria= 80000 mmq\n\n"
                   "Il limite superiore imposto dal software è di 100f30\n"
                   "Cui corrisponde As =70686,00 mmq");
}

TEST(BarTable, FreePassTriesBelowTheLargestDiameter) {
    clsGenCalvex g;
    bool procedi = false;
    std::string msg;
    // The table has no 9 mm bars: the free pass tries them.
    EXPECT_EQ(g.EstraiFerriMin(250, 80, 3, 9, 9, procedi, msg), "4f9");
    EXPECT_TRUE(procedi);
    // With 7 ... 9 mm it tries 7 mm only: 4f9 (256) would do, but maxDFer
    // itself is never tried.
    EXPECT_EQ(g.EstraiFerriMin(250, 70, 3, 7, 9, procedi, msg), "");
    EXPECT_FALSE(procedi);
    EXPECT_NE(msg.find("N = 5ø9\ncui corrisponde As =320,0mmq   < 250,0 mmq"), std::string::npos)
        << msg;
}

TEST(BarTable, NothingFitsGivesTheMessage) {
    clsGenCalvex g;
    bool procedi = true;
    std::string msg;
    EXPECT_EQ(g.EstraiFerriMin(5000, 260, 2, 12, 16, procedi, msg), "");
    EXPECT_FALSE(procedi);
    // The last turn is 14 mm (16 is never tried): nMax = floor(130 / 14) = 9.
    EXPECT_EQ(msg, "Area Ferri Necessaria= 5000 mmq\n\n"
                   "In base ai dati inseriti:\n"
                   "Diametro Massimo Ferri    : D    =16 mm.\n"
                   "Base Utile Sezione             : B-c =26,00 cm.\n\n"
                   "al massimo si potrebbero inserire: N = 9ø16\n"
                   "cui corrisponde As =1809,0mmq   < 5000,0 mmq");
}

TEST(BarTable, ZeroSmallestDiameterInFreePassIsADivisionByZero) {
    clsGenCalvex g;
    bool procedi = true;
    std::string msg;
    try {
        g.EstraiFerriMin(5000, 260, 2, 0, 4, procedi, msg);
        ADD_FAILURE() << "no error";
    } catch (const ErroreCalcolo& e) {
        EXPECT_EQ(e.Codice(), CodiceErrore::DivisionePerZero);
        EXPECT_STREQ(e.what(), "Divisione per zero");
    }
}

TEST(BarTable, PathologicalArgumentsEndQuickly) {
    clsGenCalvex g;
    bool procedi = true;
    std::string msg;
    // Counts and diameters over the whole 16-bit range end in a result, a
    // message or an overflow, never in a long search.
    const CasoTabella casi[] = {
        {5000, 200, -32768, -32767, 32767, ""},
        {5000, 1e9F, -32768, 1, 32767, ""},
        {5000, -1e9F, 1, 1, 32767, ""},
        {70000, 3e38F, 1, 1, 3, ""},
    };
    for (const auto& c : casi) {
        try {
            g.EstraiFerriMin(c.area, c.butile, c.minN, c.minD, c.maxD, procedi, msg);
        } catch (const ErroreCalcolo& e) {
            EXPECT_EQ(e.Codice(), CodiceErrore::Overflow);
        }
    }
}

TEST(BarTable, NaNLimitsFail) {
    clsGenCalvex g;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    bool procedi = true;
    std::string msg;
    // A NaN width fits no row of the table; the free pass then meets the
    // invalid width and the call fails.
    try {
        const auto s = g.EstraiFerriMin(500, nan, 2, 12, 16, procedi, msg);
        ADD_FAILURE() << "no error: " << s;
    } catch (const ErroreCalcolo& e) {
        EXPECT_EQ(e.Codice(), CodiceErrore::ValoreNonValido);
    }
    // A NaN area is beyond the table.
    procedi = true;
    EXPECT_EQ(g.EstraiFerriMin(nan, 260, 2, 12, 16, procedi, msg), "");
    EXPECT_FALSE(procedi);
    EXPECT_NE(msg.find("Il limite superiore imposto dal software è di 100f30"), std::string::npos)
        << msg;
}
