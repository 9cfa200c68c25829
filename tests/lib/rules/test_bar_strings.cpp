#include "calvexlib.h"

#include <gtest/gtest.h>

using namespace calvex;

namespace {

struct CasoStringa {
    std::string testo;
    float fmax, fmin, as;
};

} // namespace

TEST(BarStrings, LenientReading) {
    clsGenCalvex g;
    const CasoStringa casi[] = {
        {"3f14", 14, 14, 462},
        {" 2 F 16 + 1f12 ", 16, 12, 2 * 201 + 113},
        {"2f16+1f12", 16, 12, 515},
        {"2f20+2f16", 20, 16, 2 * 314 + 2 * 201},
        {"3f14+", 14, 14, 462}, // trailing plus
        {"3f", 0, 0, 0},        // no diameter
        {"f14", 0, 0, 0},       // empty count
        {"3ø14", 0, 0, 0},      // display form only
        {"", 0, 0, 0},
        {"2f14+xf12", 0, 0, 0},            // a bad group spoils the whole string
        {"2f14+x", 14, 14, 308},           // a trailing part without f is ignored
        {"0f14+2f12", 12, 12, 226},        // a group of no bars is ignored
        {"2f5", 5, 5, 40},                 // 19.63 -> 20 per bar
        {"3f+2f12", 0, 0, 0},              // empty diameter before a plus
        {"2+3f14", 0, 0, 0},               // a plus inside the count
        {"2f14++1f12", 14, 12, 308 + 113}, // "+1" reads as a count, then 1f12
        {"1,5f14", 14, 14, 2 * 154},       // decimal count: nearest, halves to even
        {"2.5f14", 14, 14, 2 * 154},       // a point is a decimal point, never thousands
        {"2f12,5", 12, 12, 2 * 113},
        {"2f13,5", 14, 14, 2 * 154},
        {"-2f14", 14, 14, -308},
        {"40000f14", 0, 0, 0}, // beyond 16 bits
        {"999999f99999", 0, 0, 0},
        {"1f30+1f5+1f30", 30, 5, 707 + 20 + 707},
        {"abc", 0, 0, 0},
        {"2f1e1", 0, 0, 0},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(g.EstraiFmax(c.testo), c.fmax) << c.testo;
        EXPECT_EQ(g.EstraiFmin(c.testo), c.fmin) << c.testo;
        EXPECT_EQ(g.EstraiAs(c.testo), c.as) << c.testo;
    }
}

TEST(BarStrings, HugeStringsDoNotHurt) {
    clsGenCalvex g;
    std::string lunga;
    while (lunga.size() < 10000)
        lunga += "1f12+";
    EXPECT_EQ(g.EstraiFmax(lunga), 12.0F);
    EXPECT_EQ(g.EstraiAs(lunga), 2000.0F * 113.0F);
    EXPECT_EQ(g.EstraiAs(std::string(10000, '9')), 0.0F);
    EXPECT_EQ(g.EstraiAs(std::string(10000, 'f')), 0.0F);
    EXPECT_EQ(g.EstraiAs(std::string(10000, '+')), 0.0F);
    EXPECT_EQ(g.EstraiAs("1f" + std::string(9998, '1')), 0.0F);
}
