// Runs in its own process: no manager is ever created, so the library's pi
// is still 0.

#include "calvexlib.h"

#include <gtest/gtest.h>

using namespace calvex;

TEST(PrimaDelGestore, AnglesFailWhilePiIsZero) {
    clsSezRett s;
    s.setBase(300);
    s.setAltezza(500);
    s.setH_Utile(460);
    s.setAlfaStaffe(90);
    s.settetaBielle(45);
    s.setfStaffe(8);
    s.setnBracciaStaffe(2);
    s.setpassoStaffe(250);
    s.setfyd(391.3F);
    s.setfcd(14.11F);
    EXPECT_THROW(s.Vrsd("Z"), ErroreCalcolo);
    EXPECT_THROW(s.Vrcd("Z"), ErroreCalcolo);
    EXPECT_EQ(s.Astaffa(), 0.0F) << "pi = 0";
}
