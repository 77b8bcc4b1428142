// Stage 4's content: its scene holds every name its controller uses, every
// spot can be tapped, and the spots only a handler enables start disabled.
#include <gtest/gtest.h>

#include "platform/element.hpp"
#include "stages/stage_content.hpp"
#include "stages/st17.hpp"
#include "support/stand_ins.hpp"

namespace {

using stage_testing::kDialogue;
using stage_testing::lines;

struct Stage4 : stage_testing::StageContent<st17> {
    Stage4() : StageContent("st17") {}
};

}  // namespace

TEST_F(Stage4, EveryNameTheControllerUsesIsInTheScenes) {
    st17& s = stage();
    EXPECT_EQ(lines(stage_testing::missingTableNames(s)), "");
    EXPECT_EQ(lines(stage_testing::unknownLiterals(s, source(), kDialogue)), "");
}

TEST_F(Stage4, EverySpotTakesATapAtItsCentre) {
    st17& s = stage();
    EXPECT_EQ(lines(stage_testing::unreachableSpots(s)), "");
}

// The spots a handler enables start disabled; the dial starts at position 1.
TEST_F(Stage4, StartStates) {
    stage();
    std::string script = "expect view Views bg_st07_0\nexpect view UpViews \"\"\n";
    for (const char* spot : {"透明_st7_2_cabinet_r2", "透明_st7_2_cabinet_b2", "透明_st7_2_cabinet_t_4", "透明_st7_2_cabinet_t_5",
                             "透明_st7_1_nezu_3", "透明_st7_1_door_2", "透明_st7_1_door_3", "透明_st7_1_door_4",
                             "透明_st7_1_kairo_pp_2", "透明_st7_1_dial_2", "透明_st7_1_door_5"})
        script += std::string("expect untappable ") + spot + "\n";
    script += "expect tappable 透明_st7_1_kairo_2\nexpect shown lock_st7_1\nexpect shown st7_1_door_close\n";
    for (const char* position : {"lock_st7_2", "lock_st7_3", "lock_st7_4", "lock_st7_5", "lock_st7_6"})
        script += std::string("expect hidden ") + position + "\n";
    EXPECT_EQ(run(script), "");
}

// Every picture of the stage is drawn: no stand-in shape or caption, and an
// SVG source for each picture, the items' too.
TEST_F(Stage4, EveryPictureIsDrawn) {
    st17& s = stage();
    EXPECT_EQ(lines(test_support::standIns("st17")), "");
    EXPECT_EQ(lines(stage_testing::undrawnItemPictures(s)), "");
}
