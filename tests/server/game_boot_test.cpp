// The game program booting headless against the game server, and against
// servers that are down, answer garbage or never answer.
#include <gtest/gtest.h>

#include "server/sqlite_report_store.hpp"
#include "game_run.hpp"
#include "server_process.hpp"
#include "support/temp_dir.hpp"
#include "support/test_server.hpp"

using server_testing::runGame;

TEST(GameBoot, ReachesTheTitleAgainstTheGameServerAndItsStartReportIsStored) {
    test_support::TempDir dir;
    {
        server_testing::ServerProcess server({"--db", (dir / "reports.db").string()}, dir / "server.err");
        ASSERT_NE(server.port(), 0) << server.firstLine();
        const std::string url = "http://127.0.0.1:" + std::to_string(server.port()) + "/";
        auto run = runGame(dir, url, "wait 1\nexpect scene title\nexpect log GameEnv\n");
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(server.stop(), 0);
    }
    server::SqliteReportStore store(dir / "reports.db");
    auto days = store.daily();
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].starts, 1);
}

// The terminal shows a player warnings and errors only: not the server's
// documents (the hints hold every stage's answers) nor the game's
// information lines. The run's log file in the data folder holds every
// line, and the driver sees them all.
TEST(GameBoot, TheTerminalStaysQuietAndTheLogFileHoldsEveryLine) {
    test_support::TempDir dir;
    server_testing::ServerProcess server({"--db", (dir / "reports.db").string()}, dir / "server.err");
    ASSERT_NE(server.port(), 0) << server.firstLine();
    const std::string url = "http://127.0.0.1:" + std::to_string(server.port()) + "/";
    struct Case {
        const char* options;
        bool informationShown;
    };
    const Case cases[] = {{"", false}, {"--log-level error", false}, {"--log-level info", true}, {"--verbose", true}};
    for (const Case& c : cases) {
        auto run = runGame(dir, url, "settle\nexpect log h.php?os=android&version=100&aid=10060<?xml\n",
                           std::string("--scene st11 ") + c.options);
        EXPECT_EQ(run.status, 0) << c.options << "\n" << run.output;
        EXPECT_EQ(run.output.find("[info] ") != std::string::npos, c.informationShown) << c.options << "\n" << run.output;
        EXPECT_EQ(run.output.find("<?xml") != std::string::npos, c.informationShown) << c.options;
        for (const char* document : {"c.php", "h.php"}) {
            const std::string deciphered = std::string("[info] ") + url + "trelm/" + document +
                                           "?os=android&version=100&aid=10060<?xml";
            EXPECT_NE(run.log.find(deciphered), std::string::npos) << c.options << "\n" << run.log;
        }
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "logs" / "trelm.log.3")) << "the runs before are kept";
}

TEST(GameBoot, StaysOnTheBootScreenSayingSoWhenTheServerFails) {
    testing_support::TestServer broken;
    struct Case {
        const char* what;
        std::string server;
    };
    const Case cases[] = {
        {"down", "http://127.0.0.1:9/"},
        {"answering something that does not decipher", broken.url("/status/200/garbage/")},
        {"never answering", broken.url("/silent/")},
    };
    for (const auto& c : cases) {
        test_support::TempDir dir;
        auto run = runGame(dir, c.server,
                           "expect text boot_message 読み込み中…\n"
                           "wait 3\nexpect scene boot\nexpect log GAMEENV失敗\n"
                           "expect log ローディングに失敗した。アプリを起動しません。\n"
                           "expect text boot_message 読み込みに失敗しました。\\nネットにつながる所で、\\nアプリを起動し直してください。\n");
        EXPECT_EQ(run.status, 0) << c.what << "\n" << run.output;
        // The player's terminal says why.
        EXPECT_NE(run.output.find("[error] GAMEENV失敗"), std::string::npos) << c.what << "\n" << run.output;
        EXPECT_NE(run.output.find("[error] ローディングに失敗した。アプリを起動しません。"), std::string::npos) << c.what;
    }
}

// The shipped scenes and documents together: from the title to stage
// select on the shell, its menu with the server's place label, the way
// back to stage select, and stage 1 from there.
TEST(GameBoot, GoesFromTheTitleToStageSelectOnTheShell) {
    test_support::TempDir dir;
    server_testing::ServerProcess server({"--db", (dir / "reports.db").string()}, dir / "server.err");
    ASSERT_NE(server.port(), 0) << server.firstLine();
    const std::string url = "http://127.0.0.1:" + std::to_string(server.port()) + "/";
    auto run = runGame(dir, url, R"(until scene title
wait 1.5
tap newgame
until scene select2
settle
expect view Views bg_select_1
expect hidden アイテムボックス
expect hidden HELPTESTボタン
expect untappable 透明_btn_slct_st_02
tap HELPボタン
settle
expect view UIViews メニューview
expect text 場所テキスト ねずみの研究所
tap selectinメニュー
expect scene select
tap selectはい
settle
expect view UIViews ""
tap 透明_btn_slct_st_01
until scene st11
settle
expect view Views bg_st01_0
)");
    EXPECT_EQ(run.status, 0) << run.output;
}
