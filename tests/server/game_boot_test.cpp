// The game program booting headless against the game server, and against
// servers that are down, answer garbage or never answer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "server/report_store.hpp"
#include "server_process.hpp"
#include "support/temp_dir.hpp"
#include "support/test_server.hpp"

namespace {

struct Run {
    int status;
    std::string output;
};

// Runs the game headless with a script; the output (both streams) is kept.
Run runGame(const test_support::TempDir& dir, const std::string& server, const std::string& script) {
    std::ofstream(dir / "script.trelm") << script;
    const std::string cmd = std::string(TRELM_GAME_EXE) + " --headless --data-dir " + (dir / "data").string() + " --server " +
                            server + "trelm/ --web-root " + server + " --setting http_timeout_seconds=1 --script " +
                            (dir / "script.trelm").string() + " > " + (dir / "out.txt").string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    std::ifstream in(dir / "out.txt");
    std::stringstream ss;
    ss << in.rdbuf();
    return {WEXITSTATUS(status), ss.str()};
}

}  // namespace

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
    server::ReportStore store(dir / "reports.db");
    auto days = store.daily();
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].starts, 1);
}

TEST(GameBoot, StaysOnTheBootScreenWhenTheServerFails) {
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
                           "wait 3\nexpect scene boot\nexpect log GAMEENV失敗\n"
                           "expect log ローディングに失敗した。アプリを起動しません。\n");
        EXPECT_EQ(run.status, 0) << c.what << "\n" << run.output;
    }
}
