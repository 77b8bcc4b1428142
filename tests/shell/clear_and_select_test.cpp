// Clears and stage select: the furthest clear only grows while every clear
// is reported; the select screen's locks; the way back to stage select
// from inside a stage.
#include "shell_world.hpp"

#include "engine/game_stat.hpp"
#include "support/log_capture.hpp"

using com::velkor::adv::GameStat;
using shell_testing::Shell;
using shell_testing::ShellWorld;
namespace fs = std::filesystem;

namespace {

// The clear reports asked of the server, by their stage parameter.
std::vector<std::string> reportedStages(const std::vector<std::string>& asked) {
    // Keeps the order of the requests and passes over those that aren't clear reports. The 17 is
    // the length of "last_clear_stage=", and the rest of the address is taken as the stage, which
    // relies on that parameter being the last.
    std::vector<std::string> out;
    for (const auto& url : asked)
        if (url.find("stage.php?") != std::string::npos) out.push_back(url.substr(url.find("last_clear_stage=") + 17));
    return out;
}

}  // namespace

TEST(ShellClear, TheFurthestClearOnlyGrowsAndEveryClearIsReported) {
    struct Case {
        const char* stage;
        const char* before;  // 最終クリア before the clear; null for none
        const char* after;
        const char* reported;
    };
    // In turn: a first clear, an earlier stage cleared again, a step forward and the same stage
    // again. In the second, clearing 2 after 4 leaves the stored value at 4 but still reports 2,
    // which tells the stored maximum from the reported stage.
    const Case cases[] = {
        {"2", nullptr, "2", "2"},
        {"2", "4", "4", "2"},
        {"4", "3", "4", "4"},
        {"3", "3", "3", "3"},
    };
    for (const auto& c : cases) {
        // A new world for each case, so that the requests and saved values of one don't reach the
        // next and exactly one report is expected.
        ShellWorld s;
        s.start();
        if (c.before) GameStat::set値("最終クリア", c.before);
        shell_testing::fixturestage::stage = c.stage;
        ASSERT_EQ(s.run("tap 透明_fx_exit\nframes 2\nexpect scene select2\n"), "") << c.stage;
        EXPECT_EQ(GameStat::get値("最終クリア", "-"), c.after) << c.stage << " after " << (c.before ? c.before : "none");
        EXPECT_EQ(reportedStages(s.asked), std::vector<std::string>{c.reported});
        // With nothing stored, the previous clear is logged as -1, lower than any stage in the
        // table, so a first clear always counts as growth.
        EXPECT_TRUE(test_support::logged(std::string("hhoyuji=") + c.stage + "/saigo=" + (c.before ? c.before : "-1")));
    }
}

TEST_F(Shell, TheClearReportCarriesTheDeviceAndTheStage) {
    start();
    ASSERT_EQ(run("tap 透明_fx_exit\nexpect log urlllll=http://game.test/trelm/stage.php?os=android&version=100&aid=10060&u=\n"), "");
    const std::string url = asked.back();
    EXPECT_EQ(url.find(std::string(shell_testing::kServer) + "stage.php?os=android&version=100&aid=10060&u="), 0u) << url;
    // Checks the id and the stage as one piece, so the id must be the device's own and the stage
    // must follow it directly.
    EXPECT_NE(url.find("&u=" + com::velkor::GameEnv::get固有ID() + "&last_clear_stage=2"), std::string::npos) << url;
}

TEST_F(Shell, ABrokenStageNumberReadsAsNoneWithAnErrorLine) {
    start();
    // Text that isn't a number counts as no earlier clear, so clearing stage 2 overwrites it
    // instead of being held back by it.
    GameStat::set値("最終クリア", "three");
    shell_testing::fixturestage::stage = "2";
    ASSERT_EQ(run("tap 透明_fx_exit\n"), "");
    EXPECT_TRUE(test_support::loggedError("key=最終クリア value=three"));
    EXPECT_EQ(GameStat::get値("最終クリア", "-"), "2");
}

TEST(ShellSelect, EachStageOpensWithTheClearOfTheOneBefore) {
    const char* flags[] = {"st1_ステジージクリアー", "st2_ステジージクリアー", "st3_ステジージクリアー", "st4_ステジージクリアー"};
    // Runs from no clears to four. Stage 1 must be shown in every round, since no flag guards it.
    for (int cleared = 0; cleared <= 4; ++cleared) {
        ShellWorld s;
        s.start("select2");
        for (int i = 0; i < cleared; ++i) GameStat::set状態(flags[i], true);
        // Drawn at setup: enter stage select again with these flags.
        com::velkor::GameEnv::シーン移動("select2");
        s.w.frames(3);
        std::string script = "expect view Views bg_select_1\nexpect hidden アイテムボックス\nexpect hidden HELPTESTボタン\n"
                             "expect shown 透明_btn_slct_st_01\n";
        for (int stage = 2; stage <= 5; ++stage) {
            // Stage N needs the clear of stage N - 1. With two cleared, stages 2 and 3 are open
            // while 4 and 5 stay locked.
            const bool open = stage <= cleared + 1;
            const std::string n = std::to_string(stage);
            // Each stage has two elements that swap: the picture ending in _0 shows while it is
            // locked, and the transparent button takes its place, and the taps, once it is open.
            script += std::string(open ? "expect hidden" : "expect shown") + " btn_slct_st_0" + n + "_0\n";
            script += std::string(open ? "expect shown" : "expect hidden") + " 透明_btn_slct_st_0" + n + "\n";
            script += std::string(open ? "expect tappable" : "expect untappable") + " 透明_btn_slct_st_0" + n + "\n";
        }
        EXPECT_EQ(s.run(script), "") << cleared << " stages cleared";
    }
}

TEST_F(Shell, AStageButtonLoadsItsStageAndAMissingStageIsAnErrorLine) {
    start("select2");
    // Stage 2's button can be tapped only with this flag, and the scene is entered again because
    // the locks are drawn at setup.
    GameStat::set状態("st1_ステジージクリアー", true);
    com::velkor::GameEnv::シーン移動("select2");
    w.frames(3);
    // Stage 2's scene is put aside in this run's copy of the content, then back.
    const fs::path scene = shell_testing::shellContent() / "scenes/st12.scene";
    fs::rename(scene, scene.string() + ".aside");
    // The result is kept and judged after the file is back under its name, since the same tap must
    // then succeed. In between, the failed load has to leave the player on stage select with the
    // button still working.
    const std::string missing = run(R"(tap 透明_btn_slct_st_02
expect sound ok
expect log Scene 'st12' couldn't be loaded
expect scene select2
)");
    fs::rename(scene.string() + ".aside", scene);
    EXPECT_EQ(missing, "");
    EXPECT_EQ(run(R"(tap 透明_btn_slct_st_02
frames 3
expect scene st12
)"), "");
}

TEST_F(Shell, TheClearReturnsToStageSelectWithTheNextStageOpen) {
    start();
    // No flag is set by hand here: leaving through the exit must itself record the clear that
    // opens stage 2.
    EXPECT_EQ(run("tap 透明_fx_exit\nframes 3\nexpect scene select2\nexpect hidden btn_slct_st_02_0\nexpect tappable 透明_btn_slct_st_02\n"), "");
}

TEST_F(Shell, TheMenusStageSelectButtonAsksThenLeavesTheStage) {
    start();
    // The question is a scene of its own loaded over the stage, so both are present at once.
    // Answering no returns to the menu that was open, which lets the same button be tapped a
    // second time to answer yes.
    ASSERT_EQ(run(R"(tap HELPボタン
frames 2
tap selectinメニュー
expect sound ok
expect scene select
expect scene fixturestage
tap selectいいえ
expect sound cancel
frames 1
expect view UIViews メニューview
tap selectinメニュー
tap selectはい
frames 3
expect scene select2
)"), "");
    // Arriving at stage select isn't enough: the question and the stage beneath it must both have
    // been unloaded.
    EXPECT_EQ(w.rt().scenes().findLoaded("select"), nullptr);
    EXPECT_EQ(w.rt().scenes().findLoaded("fixturestage"), nullptr);
}
