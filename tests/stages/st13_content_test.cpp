// Stage 3's content: its scene holds every name its controller uses, and
// every spot can be tapped.
#include <gtest/gtest.h>

#include "platform/element.hpp"
#include "stages/stage_content.hpp"
#include "stages/st13.hpp"
#include "support/stand_ins.hpp"

namespace {

using stage_testing::kDialogue;
using stage_testing::lines;

struct Stage3 : stage_testing::StageContent<st13> {
    Stage3() : StageContent("st13") {}
};

}  // namespace

TEST_F(Stage3, EveryNameTheControllerUsesIsInTheScenes) {
    st13& s = stage();
    EXPECT_EQ(lines(stage_testing::missingTableNames(s)), "");
    EXPECT_EQ(lines(stage_testing::unknownLiterals(s, source(), kDialogue)), "");
}

// The lamp device's blocker is the one spot nothing binds: once enabled it
// only keeps taps off the device.
TEST_F(Stage3, EverySpotTakesATapAtItsCentre) {
    st13& s = stage();
    EXPECT_EQ(lines(stage_testing::unreachableSpots(s)), "透明_st3_1_pro_99 is a tap spot that nothing binds\n");
    EXPECT_EQ(run("expect view Views bg_st03_0\nexpect view UpViews \"\"\nexpect untappable 透明_st3_1_r_3\n"
                  "expect untappable 透明_st3_1_pro_99\nexpect shown st3_1_pro_1000\nexpect shown st3_1_pro_l_r\n"),
              "");
}

// Every picture is drawn: no stand-in shape or caption, every item picture an SVG.
TEST_F(Stage3, EveryPictureIsDrawn) {
    st13& s = stage();
    EXPECT_EQ(lines(test_support::standIns("st13")), "");
    EXPECT_EQ(lines(stage_testing::undrawnItemPictures(s)), "");
}
