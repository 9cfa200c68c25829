// The library's reading of a whole number (counts and diameters of bar
// strings), seen directly: through the bar strings a count of 0 and an
// unreadable count end alike.

#include "section/FormatoNumeri.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using calvex::detail::leggiIntero;

TEST(NumberReading, WholeNumbers) {
    const std::string zeri400(400, '0');
    const struct {
        std::string testo;
        std::optional<int16_t> atteso;
    } casi[] = {
        {"14", 14},
        {"+3", 3},
        {"-16", -16},
        {"2,5", 2}, // halves to even
        {"3.5", 4},
        {"0,4", 0},
        {"0," + std::string(300, '0') + "1", 0},
        // Below the smallest double: still 0, not a reading error.
        {"0," + std::string(323, '0') + "1", 0},
        {"0," + zeri400 + "1", 0},
        {"-0," + zeri400 + "1", 0},
        {zeri400 + "," + zeri400 + "1", 0},
        {"12," + zeri400 + "1", 12},
        {"32767", 32767},
        {"-32768", -32768},
        {"32768", std::nullopt},
        {"1" + zeri400, std::nullopt}, // beyond every range
        {"", std::nullopt},
        {",", std::nullopt},
        {"1e1", std::nullopt},
        {"1,2,3", std::nullopt},
        {"x", std::nullopt},
    };
    for (const auto& c : casi)
        EXPECT_EQ(leggiIntero(c.testo), c.atteso) << c.testo.substr(0, 40);
}
