// Stage 3's content: its scene holds every name its controller uses, and
// every spot can be tapped.
#include <gtest/gtest.h>

#include "../shell/shell_world.hpp"
#include "platform/element.hpp"
#include "stages/content_check.hpp"
#include "stages/st13.hpp"

namespace {

namespace fs = std::filesystem;
using shell_testing::Shell;

const fs::path kSource = fs::path(TRELM_SOURCE_DIR) / "src/stages/st13.cpp";
const fs::path kDialogue = fs::path(TRELM_CONTENT_DIR) / "Xml/advdata.xml";

std::string lines(const std::vector<std::string>& problems) {
    std::string out;
    for (const auto& p : problems) out += p + "\n";
    return out;
}

struct Stage3 : Shell {
    st13& stage() {
        start("st13");
        auto* s = w.element("st13_controller").get<st13>();
        EXPECT_NE(s, nullptr);
        return *s;
    }
};

}  // namespace

TEST_F(Stage3, EveryNameTheControllerUsesIsInTheScenes) {
    st13& s = stage();
    EXPECT_EQ(lines(stage_testing::missingTableNames(s)), "");
    EXPECT_EQ(lines(stage_testing::unknownLiterals(s, kSource, kDialogue)), "");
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
