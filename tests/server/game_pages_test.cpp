// Every address the game hands to the system's browser, played against the
// game server, is a page that server serves: no button is dead.
#include <gtest/gtest.h>
#include <httplib.h>

#include "game_run.hpp"
#include "server_process.hpp"
#include "support/temp_dir.hpp"

using server_testing::runGame;

// A script line that is not met makes the game's exit status non-zero, so the first half shows
// which addresses the game opens and the second half fetches the same paths directly.
TEST(GamePages, TheShopDeveloperMessagingAndReviewAddressesAreTheServersPages) {
    test_support::TempDir dir;
    server_testing::ServerProcess server({"--db", (dir / "reports.db").string(), "--self-web-root"}, dir / "server.err");
    ASSERT_NE(server.port(), 0) << server.firstLine();
    // The trailing slash matters: runGame appends "trelm/" to this, and the script below appends
    // each page's folder.
    const std::string url = "http://127.0.0.1:" + std::to_string(server.port()) + "/";
    // The shipped settings name the pages under the web root, which the game takes from --web-root.
    auto run = runGame(dir, url, "until scene title\nsettle\ntap 自社広告閉じる\n"
                                 "tap ベルコルアプリ\nexpect opened " + url + "developer/\n"
                                 "tap ベルコルライン\nexpect opened " + url + "messaging/\n"
                                 "expect pref レビューURL " + url + "review/\n"
                                 "tap newgame\nuntil scene select2\nsettle\n"
                                 "tap ECボタン\nexpect opened " + url + "shop/\n");
    ASSERT_EQ(run.status, 0) << run.output;

    httplib::Client client("127.0.0.1", server.port());
    struct Case {
        const char* path;
        const char* heading;
    };
    // These paths are the script's addresses without host and port: url + "shop/" is fetched here
    // as /shop/. A page added to one list belongs in the other too.
    const Case cases[] = {{"/shop/", "<h1>ショップ</h1>"},
                          {"/developer/", "<h1>メーカーのアプリ</h1>"},
                          {"/messaging/", "<h1>公式アカウント</h1>"},
                          {"/review/", "<h1>レビュー</h1>"}};
    for (const Case& c : cases) {
        auto page = client.Get(c.path);
        // A request without an answer gives an empty result, so this must stop the test before
        // page is dereferenced.
        ASSERT_TRUE(page) << c.path;
        EXPECT_EQ(page->status, 200) << c.path;
        EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8") << c.path;
        EXPECT_NE(page->body.find(c.heading), std::string::npos) << c.path << "\n" << page->body;
        EXPECT_NE(page->body.find("製品版では"), std::string::npos) << c.path << ": it says what a real build opens";
        EXPECT_EQ(page->body.find("<script"), std::string::npos) << c.path << ": plain HTML and CSS";
    }
    // Stopped only after the last fetch, since the pages come from this same process.
    EXPECT_EQ(server.stop(), 0);
}
