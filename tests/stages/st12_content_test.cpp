// Stage 2's content: its scene holds every name its controller uses, and
// every spot can be tapped from its view or close-up.
#include <gtest/gtest.h>

#include "../shell/shell_world.hpp"
#include "platform/element.hpp"
#include "stages/content_check.hpp"
#include "stages/st12.hpp"

namespace {

namespace fs = std::filesystem;
using shell_testing::Shell;

const fs::path kSource = fs::path(TRELM_SOURCE_DIR) / "src/stages/st12.cpp";
const fs::path kDialogue = fs::path(TRELM_CONTENT_DIR) / "Xml/advdata.xml";

std::string lines(const std::vector<std::string>& problems) {
    std::string out;
    for (const auto& p : problems) out += p + "\n";
    return out;
}

struct Stage2 : Shell {
    st12& stage() {
        start("st12");
        auto* s = w.element("st12_controller").get<st12>();
        EXPECT_NE(s, nullptr);
        return *s;
    }
};

}  // namespace

TEST_F(Stage2, EveryNameTheControllerUsesIsInTheScenes) {
    st12& s = stage();
    EXPECT_EQ(lines(stage_testing::missingTableNames(s)), "");
    EXPECT_EQ(lines(stage_testing::unknownLiterals(s, kSource, kDialogue)), "");
}

TEST_F(Stage2, EverySpotTakesATapAtItsCentre) {
    st12& s = stage();
    EXPECT_EQ(lines(stage_testing::unreachableSpots(s)), "");
    // The spots that take over from others start off, and the exit with them.
    EXPECT_EQ(run("expect view Views bg_st02_0\nexpect view UpViews \"\"\nexpect untappable 透明_st2_2_door_2\n"
                  "expect untappable 透明_bg_st02_2_3\nexpect untappable 透明_st2_1_l_z_2\nexpect tappable 透明_st2_1_l_z_1\n"),
              "");
}
