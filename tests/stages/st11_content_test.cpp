// Stage 1's content: its scene holds every name its controller uses, and
// every spot can be tapped; and the check itself catches the faults it is for.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/element.hpp"
#include "platform/graphics.hpp"
#include "stages/stage_content.hpp"
#include "stages/st11.hpp"
#include "support/stand_ins.hpp"
#include "support/temp_dir.hpp"

namespace {

using stage_testing::kDialogue;
using stage_testing::lines;

// The name "st11" picks three things at once: the scene that is started, the element
// "st11_controller" that holds the controller, and the source file st11.cpp whose literals are
// read.
struct Stage1 : stage_testing::StageContent<st11> {
    Stage1() : StageContent("st11") {}
};

}  // namespace

TEST_F(Stage1, EveryNameTheControllerUsesIsInTheScenes) {
    st11& s = stage();
    // Comparing joined text with "" rather than testing for emptiness makes a failure print each
    // problem on its own line.
    EXPECT_EQ(lines(stage_testing::missingTableNames(s)), "");
    EXPECT_EQ(lines(stage_testing::unknownLiterals(s, source(), kDialogue)), "");
}

TEST_F(Stage1, EverySpotTakesATapAtItsCentre) {
    st11& s = stage();
    EXPECT_EQ(lines(stage_testing::unreachableSpots(s)), "");
    // This runs after the reachability check and relies on it putting views and spots back, since
    // the script expects the starting state: first room, no close-up, second door spot not
    // tappable.
    EXPECT_EQ(run("expect view Views bg_st01_0\nexpect view UpViews \"\"\nexpect untappable 透明_s1_2_door_2\n"
                  "expect tappable 透明_st1_1_button\n"),
              "");
}

// Every picture of the scene and every item's picture is drawn: no shape,
// caption or missing file stands in for one.
TEST_F(Stage1, EveryPictureIsDrawn) {
    st11& s = stage();
    EXPECT_EQ(lines(test_support::standIns("st11")), "");
    EXPECT_EQ(lines(stage_testing::undrawnItemPictures(s)), "");
}

// ---- the check finds what it is for --------------------------------------------------------

TEST_F(Stage1, TheCheckFindsASpotUnderAPictureAndAnUnboundSpot) {
    st11& s = stage();
    auto& cover = w.element("bg_st01_1").addChild("覆い");
    cover.rect() = w.element("透明_bg_st01_1_2").rect();
    cover.add<platform::Image>();
    auto& forgotten = w.element("up_s1_2_door").addChild("透明_st1_2_forgotten");
    forgotten.rect().anchoredPosition = {270, 600};
    forgotten.add<platform::Image>();
    forgotten.add<platform::Button>();
    // named like a spot but taking no tap: a marker, which nothing need bind
    // (both in the corners, off the door)
    auto& marker = w.element("up_s1_2_door").addChild("透明_st1_2_marker");
    marker.rect().anchoredPosition = {-270, 600};
    marker.add<platform::Image>();
    EXPECT_EQ(lines(stage_testing::unreachableSpots(s)),
              "透明_bg_st01_1_2: a tap at its centre reaches nothing (it hits 覆い)\n"
              "透明_st1_2_forgotten is a tap spot that nothing binds\n");
}

TEST_F(Stage1, TheCheckFindsAMisspeltNameInTheSource) {
    st11& s = stage();
    test_support::TempDir dir;
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the check reads it. Each misspelt literal sits beside its correct twin, _01 against
    // _1, and only the misspelt one may be reported.
    std::ofstream(dir / "st11.cpp") << "#include \"stages/st11.hpp\"\n"
                                       "// show(\"in a comment\")\n"
                                       "void f() { show(\"st1_1_tap_anm_01\"); hide(\"st1_1_tap_anm_1\"); sound(\"get\");\n"
                                       "  say(\"bg_altar_f届かない\"); say(\"bg_altar_f届かなり\"); setKey(\"itm_ruler_st1\"); }\n";
    EXPECT_EQ(lines(stage_testing::unknownLiterals(s, dir / "st11.cpp", kDialogue)),
              "\"st1_1_tap_anm_1\" is neither an element, a key, a sound, a dialogue event, a hint id nor an item picture\n"
              "\"bg_altar_f届かなり\" is neither an element, a key, a sound, a dialogue event, a hint id nor an item picture\n");
}

TEST(StringLiterals, SkipCommentsCharactersAndPreprocessorLines) {
    // The quote inside '"' must not open a string, or it would pair with the one starting the next
    // literal. Only "b" and the last argument of g survive, the latter with its escape resolved to
    // e"f; the indented #define is skipped like the #include.
    EXPECT_EQ(stage_testing::stringLiterals("#include \"a.hpp\"\nf(\"b\"); // \"c\"\n/* \"d\" */ g('\"', \"e\\\"f\");\n  #define X \"g\"\n"),
              (std::vector<std::string>{"b", "e\"f"}));
}
