#include "calvexlib.h"

#include <gtest/gtest.h>

using namespace calvex;

namespace {

struct CasoStringa {
    std::string testo;
    float fmax, fmin, as;
    bool valida; // StringaFerriValida
};

// n zero decimals before a 1: "0,000...01".
std::string decimaleMinuscolo(std::size_t zeri) {
    return "0," + std::string(zeri, '0') + "1";
}

} // namespace

TEST(BarStrings, LenientReading) {
    clsGenCalvex g;
    const CasoStringa casi[] = {
        {"3f14", 14, 14, 462, true},
        {" 2 F 16 + 1f12 ", 16, 12, 2 * 201 + 113, true},
        {"2f16+1f12", 16, 12, 515, true},
        {"2f20+2f16", 20, 16, 2 * 314 + 2 * 201, true},
        {"3f14+", 14, 14, 462, true}, // trailing plus
        {"3ø14", 0, 0, 0, true},      // display form only: no group at all
        {"", 0, 0, 0, true},
        {"0", 0, 0, 0, true},              // a blank box as the editor stores it
        {"abc", 0, 0, 0, true},            // no f, no group
        {"2f14+x", 14, 14, 308, true},     // a trailing part without f is ignored
        {"2f5", 5, 5, 40, true},           // 19.63 -> 20 per bar
        {"1,5f14", 14, 14, 2 * 154, true}, // decimal count: nearest, halves to even
        {"2.5f14", 14, 14, 2 * 154, true}, // a point is a decimal point, never thousands
        {"2f12,5", 12, 12, 2 * 113, true}, // decimal diameter: halves to even
        {"2f13,5", 14, 14, 2 * 154, true},
        {"0,6f14", 14, 14, 154, true}, // rounds to one bar
        {"1f30+1f5+1f30", 30, 5, 707 + 20 + 707, true},
        {"1f14," + std::string(400, '0') + "1", 14, 14, 154, true},
        // Reading errors: the whole string gives 0.
        {"3f", 0, 0, 0, false},         // no diameter
        {"f14", 0, 0, 0, false},        // empty count
        {"2f14+xf12", 0, 0, 0, false},  // a bad group spoils the whole string
        {"3f+2f12", 0, 0, 0, false},    // empty diameter before a plus
        {"2+3f14", 0, 0, 0, false},     // a plus inside the count
        {"2f14++1f12", 0, 0, 0, false}, // "+1f" is a group without a diameter
        {"40000f14", 0, 0, 0, false},   // beyond 16 bits
        {"999999f99999", 0, 0, 0, false},
        {"2f1e1", 0, 0, 0, false},
        // Counts and diameters that are not positive.
        {"3f-16", 0, 0, 0, false},
        {"-2f14", 0, 0, 0, false},
        {"-3f-16", 0, 0, 0, false},
        {"2f16+1f-12", 0, 0, 0, false},
        {"0f14+2f12", 0, 0, 0, false},
        {"3f0", 0, 0, 0, false},
        {"2f14+3f", 0, 0, 0, false},
        {"0,4f14", 0, 0, 0, false}, // rounds to no bar
        {"2f0,4", 0, 0, 0, false},
        // A tiny count reads as 0 however many zero decimals it has.
        {decimaleMinuscolo(300) + "f12", 0, 0, 0, false},
        {decimaleMinuscolo(400) + "f12", 0, 0, 0, false},
        {"2f14+" + decimaleMinuscolo(400) + "f12", 0, 0, 0, false},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(g.EstraiFmax(c.testo), c.fmax) << c.testo;
        EXPECT_EQ(g.EstraiFmin(c.testo), c.fmin) << c.testo;
        EXPECT_EQ(g.EstraiAs(c.testo), c.as) << c.testo;
        EXPECT_EQ(g.StringaFerriValida(c.testo), c.valida) << c.testo;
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
