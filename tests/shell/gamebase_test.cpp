// The stage shell on the fixture stage: start-up, close-ups stacked with
// item close-ups and the footer kind that results, the close button.
#include "shell_world.hpp"

#include "app/game_env.hpp"
#include "support/log_capture.hpp"

using shell_testing::FakeBanner;
using shell_testing::Shell;

TEST_F(Shell, BringsUpTheEnvironmentLoadsTheSharedScenesAndCallsTheStageBack) {
    start();
    // start() has already run six frames, so the checks from here on look at a shell that has
    // finished coming up.
    EXPECT_TRUE(com::velkor::GameEnv::is設定完了());
    EXPECT_TRUE(stage().setUp);
    EXPECT_EQ(run(R"(expect scene MyGameAsset/Scene/gameenv
expect scene MyGameAsset/Scene/gamefront
expect scene MyGameAsset/Scene/commonitems
expect scene MyGameAsset/Scene/ui
expect view Views bg_fx_1
expect hidden 閉じるボタン
expect items -
expect selected -
)"), "");
}

TEST_F(Shell, WithoutTheEnvironmentTheStageStaysWithoutItsShell) {
    // This test loads the scene itself instead of calling start(), which would fill the table of
    // served documents. The environment then gets no configuration, and the shell never calls the
    // stage back.
    bodies.clear();
    w.rt().scenes().load("fixturestage");
    w.rt().completeLoads();
    w.frames(6);
    EXPECT_TRUE(test_support::loggedError("初期化に失敗しました"));
    EXPECT_FALSE(stage().setUp);
    EXPECT_EQ(w.rt().scenes().findLoaded("MyGameAsset/Scene/ui"), nullptr);
}

TEST_F(Shell, ItemCloseUpsStackOnASpotsCloseUpAndReplaceEachOther) {
    start();
    // Installed after start(), so the counts begin at zero and leave out whatever setup did to the
    // footer.
    auto& normal = install<FakeBanner>("フッター");
    auto& up = install<FakeBanner>("フッターアップ");
    // The box lists the newest item first: a is given before b, and b stands in front.
    ASSERT_EQ(run(R"(tap 透明_fx_give
tap 透明_fx_give
expect items z_itm_b,z_itm_a
tap 透明_fx_box
expect view UpViews up_fx_box
expect shown 閉じるボタン
expect tappable 閉じるボタン
)"), "");
    EXPECT_EQ(normal.calls + up.calls, 0) << "the footer kind was already normal: the banners are left alone";

    // Inspecting selects the item and puts its close-up over the spot's, and that item close-up is
    // what turns the footer kind to up.
    ASSERT_EQ(run("inspect z_itm_a\nexpect selected z_itm_a\nexpect view UpViews z_itm_a\n"), "");
    EXPECT_EQ(gamebase::現在のフッター, "up");
    EXPECT_TRUE(up.shown);
    EXPECT_FALSE(normal.shown);

    ASSERT_EQ(run("inspect z_itm_b\nexpect view UpViews z_itm_b\n"), "");
    auto* upViews = com::velkor::adv::GameViewsForFront::Find("UpViews");
    // The stack runs from bottom to top. z_itm_b took the place of z_itm_a, while the spot's
    // close-up stayed underneath.
    EXPECT_EQ(upViews->views, (std::vector<std::string>{"up_fx_box", "z_itm_b"})) << "item close-ups never stack";
    EXPECT_EQ(gamebase::現在のフッター, "up");

    // Closing returns to the spot's close-up with the normal footer, then to the room.
    ASSERT_EQ(run("tap 閉じるボタン\nexpect view UpViews up_fx_box\nexpect shown 閉じるボタン\n"), "");
    // One close takes off one layer. What is left is a spot's close-up, so the kind falls back to
    // normal and the two banners swap.
    EXPECT_EQ(gamebase::現在のフッター, "normal");
    EXPECT_TRUE(normal.shown);
    EXPECT_FALSE(up.shown);
    EXPECT_EQ(run("tap 閉じるボタン\nexpect view UpViews \"\"\nexpect hidden 閉じるボタン\nexpect untappable 閉じるボタン\n"), "");
}

// A stage opens an item's close-up as the item is picked up; a tap on the
// item then must not stack a second copy that the close button would show again.
TEST_F(Shell, AnItemCloseUpOpenedByPickingItUpIsNotStackedAgainByATapOnTheItem) {
    start();
    ASSERT_EQ(run("tap 透明_fx_give\ntap 透明_fx_box\nexpect view UpViews up_fx_box\nselect z_itm_a\n"), "");
    auto* upViews = com::velkor::adv::GameViewsForFront::Find("UpViews");
    upViews->showTop("z_itm_a");  // as a pick-up does
    // If each tap stacked a copy, three taps would leave five entries instead of two.
    for (int tap = 0; tap < 3; ++tap) ASSERT_EQ(run("inspect z_itm_a\nexpect view UpViews z_itm_a\n"), "");
    EXPECT_EQ(upViews->views, (std::vector<std::string>{"up_fx_box", "z_itm_a"}));
    // A single close has to reach the spot's close-up; a hidden copy would show z_itm_a here
    // instead.
    EXPECT_EQ(run("tap 閉じるボタン\nexpect view UpViews up_fx_box\n"), "");
}

TEST_F(Shell, TheUpFooterCarriesOverToTheNextSceneAndIsAppliedAtSetup) {
    start();
    ASSERT_EQ(run("tap 透明_fx_give\ninspect z_itm_a\n"), "");
    // The kind is a static of the shell class, so it survives the old scene's controller.
    // ShellWorld's constructor sets it back to normal for the next test.
    ASSERT_EQ(gamebase::現在のフッター, "up");
    // Both fakes start out hidden and are installed after the kind became up, so only the new
    // scene's setup can show one of them.
    auto& normal = install<FakeBanner>("フッター");
    auto& up = install<FakeBanner>("フッターアップ");
    com::velkor::GameEnv::シーン移動("fixturestage");
    w.frames(3);
    ASSERT_TRUE(stage().setUp);
    EXPECT_TRUE(up.shown);
    EXPECT_FALSE(normal.shown);
}

TEST(ShellCloseButton, MovesUpByTheServersMarginOverItsAuthoredPlace) {
    struct Case {
        const char* margin;
        float y;
        bool error;
    };
    // The authored y is -452 and the margin is added to it: 30 gives -422, -12 gives -464. Text
    // that is no number logs an error and leaves -452. The last two are the ends of the 32-bit
    // range; -2147483648 - 452 falls below it, so a 32-bit sum would wrap to a large positive
    // number.
    const Case cases[] = {{"30", -422, false},          {"-12", -464, false},
                          {"0", -452, false},           {"abc", -452, true},
                          {"2147483647", 2147483195.0f, false}, {"-2147483648", -2147484100.0f, false}};
    for (const auto& c : cases) {
        shell_testing::ShellWorld s;
        // Replaces the default configuration rather than adding to it, so the margin is the one
        // value served.
        s.conf = std::string(R"(<conf name="広告とボタンの余白" value=")") + c.margin + "\"/>";
        s.start();
        EXPECT_FLOAT_EQ(s.w.element("閉じるボタン").rect().anchoredPosition.y, c.y) << c.margin;
        EXPECT_EQ(test_support::loggedError("広告とボタンの余白"), c.error) << c.margin;
    }
}

TEST_F(Shell, TheFooterButtonsOpenTheMenuTheShopAndTheDebugPanel) {
    // Has to come before start(), as the constructor has already installed settings with the panel
    // switched off.
    useSettings([](com::velkor::Settings& s) { s.debugPanel = true; });
    start();
    auto& normal = install<FakeBanner>("フッター");
    // Marked as shown by hand, so that the menu's hide makes a difference the test can see.
    normal.shown = true;
    com::velkor::adv::GameStat::set値("ステージ", "2");
    ASSERT_EQ(run(R"(tap ECボタン
expect opened http://shop.test/
tap HELPボタン
expect sound ok
frames 2
expect view UIViews メニューview
expect text 場所テキスト ねずみの研究所
)"), "");
    EXPECT_FALSE(normal.shown) << "the menu hides the footer banner";
    ASSERT_EQ(run("tap 閉じるボタンinメニュー\nexpect sound cancel\nexpect view UIViews \"\"\n"), "");
    EXPECT_TRUE(normal.shown) << "back in the game, the footer banner is shown again";

    ASSERT_EQ(run("expect shown DEBUGボタン\ntap DEBUGボタン\nexpect text DEBUGフラグリスト ステージ[2]\\n\n"), "");
    // The panel is opened and closed by moving it: x is 0 on screen and 1000 off it, and the same
    // button goes back and forth.
    EXPECT_FLOAT_EQ(w.element("DEBUGスクロール").rect().anchoredPosition.x, 0);
    ASSERT_EQ(run("tap DEBUGボタン\n"), "");
    EXPECT_FLOAT_EQ(w.element("DEBUGスクロール").rect().anchoredPosition.x, 1000);
}

TEST_F(Shell, WithoutTheDebugPanelSettingThereIsNoDebugButton) {
    start();
    ASSERT_EQ(run("expect hidden DEBUGボタン\nexpect untappable DEBUGボタン\n"), "");
    // run() gives back "" when each line held, so any text here means that the tap was refused.
    EXPECT_NE(run("tap DEBUGボタン\n"), "") << "the button takes no tap";
    EXPECT_FLOAT_EQ(w.element("DEBUGスクロール").rect().anchoredPosition.x, 1000) << "the panel stays off screen";
}
