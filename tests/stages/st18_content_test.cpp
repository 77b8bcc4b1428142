// Stage 5's content: its scene holds every name its controller uses, and
// every spot can be tapped where the player sees it.
#include <gtest/gtest.h>

#include "platform/element.hpp"
#include "stages/stage_content.hpp"
#include "stages/st18.hpp"
#include "support/stand_ins.hpp"

namespace {

using stage_testing::kDialogue;
using stage_testing::lines;

struct Stage5 : stage_testing::StageContent<st18> {
    Stage5() : StageContent("st18") {}
};

}  // namespace

TEST_F(Stage5, EveryNameTheControllerUsesIsInTheScenes) {
    st18& s = stage();
    EXPECT_EQ(lines(stage_testing::missingTableNames(s)), "");
    EXPECT_EQ(lines(stage_testing::unknownLiterals(s, source(), kDialogue)), "");
}

// The marker and the lock's error picture are named like spots but take no
// tap: they are shown and hidden, never bound.
TEST_F(Stage5, EverySpotTakesATapAtItsCentre) {
    st18& s = stage();
    EXPECT_EQ(lines(stage_testing::unreachableSpots(s)), "");
    EXPECT_EQ(run("expect view Views bg_st08_0\nexpect view UpViews \"\"\nexpect hidden 透明_st8_4_ev_1\n"
                  "expect hidden 透明_lock_st8_err\nexpect untappable 透明_st8_クリア\nexpect tappable 透明_st8_12_fan_1\n"
                  "expect untappable 透明_st8_12_fan_2\n"),
              "");
}

// Every picture of the stage is drawn: no shape or caption stands in for one,
// and every item the stage hands out has its SVG.
TEST_F(Stage5, EveryPictureIsDrawn) {
    st18& s = stage();
    EXPECT_EQ(lines(test_support::standIns("st18")), "");
    EXPECT_EQ(lines(stage_testing::undrawnItemPictures(s)), "");
}
