// Stage 2's content: its scene holds every name its controller uses, and
// every spot can be tapped from its view or close-up.
#include <gtest/gtest.h>

#include "platform/element.hpp"
#include "stages/stage_content.hpp"
#include "stages/st12.hpp"
#include "support/stand_ins.hpp"

namespace {

using stage_testing::kDialogue;
using stage_testing::lines;

struct Stage2 : stage_testing::StageContent<st12> {
    Stage2() : StageContent("st12") {}
};

}  // namespace

TEST_F(Stage2, EveryNameTheControllerUsesIsInTheScenes) {
    st12& s = stage();
    EXPECT_EQ(lines(stage_testing::missingTableNames(s)), "");
    EXPECT_EQ(lines(stage_testing::unknownLiterals(s, source(), kDialogue)), "");
}

TEST_F(Stage2, EverySpotTakesATapAtItsCentre) {
    st12& s = stage();
    EXPECT_EQ(lines(stage_testing::unreachableSpots(s)), "");
    // The spots that take over from others start off, and the exit with them.
    EXPECT_EQ(run("expect view Views bg_st02_0\nexpect view UpViews \"\"\nexpect untappable 透明_st2_2_door_2\n"
                  "expect untappable 透明_bg_st02_2_3\nexpect untappable 透明_st2_1_l_z_2\nexpect tappable 透明_st2_1_l_z_1\n"),
              "");
}

TEST_F(Stage2, IsDrawnThroughout) {
    st12& s = stage();
    EXPECT_EQ(lines(test_support::standIns("st12")), "");
    EXPECT_EQ(lines(stage_testing::undrawnItemPictures(s)), "");
}
