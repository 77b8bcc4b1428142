// Stage 5's content: its scene holds every name its controller uses, and
// every spot can be tapped where the player sees it.
#include <gtest/gtest.h>

#include "../shell/shell_world.hpp"
#include "platform/element.hpp"
#include "stages/content_check.hpp"
#include "stages/st18.hpp"

namespace {

namespace fs = std::filesystem;
using shell_testing::Shell;

const fs::path kSource = fs::path(TRELM_SOURCE_DIR) / "src/stages/st18.cpp";
const fs::path kDialogue = fs::path(TRELM_CONTENT_DIR) / "Xml/advdata.xml";

std::string lines(const std::vector<std::string>& problems) {
    std::string out;
    for (const auto& p : problems) out += p + "\n";
    return out;
}

struct Stage5 : Shell {
    st18& stage() {
        start("st18");
        auto* s = w.element("st18_controller").get<st18>();
        EXPECT_NE(s, nullptr);
        return *s;
    }
};

}  // namespace

TEST_F(Stage5, EveryNameTheControllerUsesIsInTheScenes) {
    st18& s = stage();
    EXPECT_EQ(lines(stage_testing::missingTableNames(s)), "");
    EXPECT_EQ(lines(stage_testing::unknownLiterals(s, kSource, kDialogue)), "");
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
