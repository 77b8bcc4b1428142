// The driver's item-box commands on the fixture stage: paging with the
// arrows to the item, selecting it, opening its close-up.
#include "shell/shell_world.hpp"

using shell_testing::Shell;

namespace {

// Each tap hands over one item, so as many taps as the fixture has items fill the box.
std::string giveAll() {
    std::string s;
    for (std::size_t i = 0; i < shell_testing::fixturestage::items.size(); ++i) s += "tap 透明_fx_give\n";
    return s;
}

}  // namespace

TEST_F(Shell, SelectPagesTheBoxWithItsArrowsToTheItemAndTapsItsCell) {
    start();
    // The script's text comes back empty when each line passes. The box lists the newest item
    // first: z_itm_a, the first one given, ends up last and lies beyond the right arrow.
    ASSERT_EQ(run(giveAll() + R"(expect items z_itm_h,z_itm_g,z_itm_f,z_itm_e,z_itm_d,z_itm_c,z_itm_b,z_itm_a
expect shown アイテム右ボタン
expect hidden アイテム左ボタン
select z_itm_a
expect sound ok
expect selected z_itm_a
expect shown アイテム左ボタン
expect hidden アイテム右ボタン
)"), "");
    // One page is 528 wide, so paging right once moves the box from -264 to -792.
    EXPECT_FLOAT_EQ(w.element("アイテムボックス").rect().anchoredPosition.x, -264 - 528);

    // Selecting the selected item again taps nothing: its close-up stays shut.
    ASSERT_EQ(run("select z_itm_a\nexpect view UpViews \"\"\nselect z_itm_h\nexpect selected z_itm_h\n"), "");
    EXPECT_FLOAT_EQ(w.element("アイテムボックス").rect().anchoredPosition.x, -264);
    // Unlike select, inspect also opens the item's close-up.
    EXPECT_EQ(run("inspect z_itm_b\nexpect selected z_itm_b\nexpect view UpViews z_itm_b\n"), "");
}

TEST(ShellCommands, FailuresSayWhatTheBoxHolds) {
    struct Case {
        std::string line;
        std::string message;
    };
    const Case cases[] = {
        {"select z_itm_x", "t:2: \"z_itm_x\" is not in the item box (it holds z_itm_a)"},
        {"inspect z_itm_x", "t:2: \"z_itm_x\" is not in the item box (it holds z_itm_a)"},
        {"expect items z_itm_a,z_itm_b", "t:2: the item box holds z_itm_a, not z_itm_a,z_itm_b"},
        {"expect items -", "t:2: the item box holds z_itm_a, not -"},
        {"expect selected z_itm_a", "t:2: the selected item is -, not z_itm_a"},
    };
    for (const auto& c : cases) {
        shell_testing::ShellWorld s;
        s.start();
        EXPECT_EQ(s.run("tap 透明_fx_give\n" + c.line + "\n"), c.message + "\n");
    }
}
