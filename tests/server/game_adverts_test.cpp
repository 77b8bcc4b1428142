// The game program's adverts against the game server serving a
// configuration of the test's own: the slots it names, the resume
// interstitial shown or skipped, and the outcomes a script chooses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game_run.hpp"
#include "server_process.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using server_testing::runGame;

// The shipped documents and pages with another configuration.
void serverContent(const fs::path& dir, const std::string& configuration) {
    // The copy has to come first. It brings its own config.xml, which the next line overwrites;
    // the other way round, the copy would fail on finding the file already there. The stream is a
    // temporary, so the file is closed before the function returns.
    fs::copy(fs::path(TRELM_CONTENT_DIR) / "server", dir, fs::copy_options::recursive);
    std::ofstream(dir / "config.xml") << configuration;
}

// Each waku holds a single asp, so which network serves a slot cannot vary between runs. The slots
// フッターアップ and インセンティブ広告 are left out on purpose: the log is searched for them at the end.
const std::string configuration = R"(<?xml version="1.0" encoding="UTF-8"?>
<config>
  <conf name="adenable" value="on"/>
  <conf name="自社広告表示" value="no"/>
  <waku name="フッター" anchor="top" type="banner320x50">
    <asp name="iron" rate="100"><param name="appKey" value="e2e-app"/></asp>
  </waku>
  <waku name="レクタングル" anchor="center" type="banner300x250">
    <asp name="imobile" rate="100"/>
  </waku>
  <waku name="起動後インターステシャル" anchor="center" type="interstitial">
    <asp name="nend" rate="100"><param name="apikey" value="e2e-key"/><param name="spotid" value="e2e-spot"/></asp>
  </waku>
  <waku name="ヒント動画" anchor="center" type="movie">
    <asp name="iron" rate="100"><param name="appKey" value="e2e-app"/></asp>
  </waku>
</config>
)";

}  // namespace

TEST(GameAdverts, TheServersSlotsAreBuiltAndTheResumeInterstitialFollowsTheRules) {
    test_support::TempDir dir;
    serverContent(dir / "content", configuration);
    // The content must be complete before this line, as the server is started on it. The database
    // and the error output go beside the content directory, not into it.
    server_testing::ServerProcess server({"--db", (dir / "reports.db").string(), "--content", (dir / "content").string()},
                                         dir / "server.err");
    // A port of 0 means that the server did not come up. Stopping here shows its first line of
    // output, where the game would only fail to connect.
    ASSERT_NE(server.port(), 0) << server.firstLine();
    const std::string url = "http://127.0.0.1:" + std::to_string(server.port()) + "/";
    // The script is one string run from top to bottom, and its state carries over. The resume
    // after the rewarded advert resets 広告報酬発生 to no, so that flag cannot explain the later
    // results. In the same way "ads completes" undoes "ads load-fails" before adenable is switched
    // off, which leaves that setting as the only reason for the last missing advert.
    auto run = runGame(dir, url,
                       "until scene title\n"
                       "settle\n"
                       "expect log IronBannerAttach: banner loaded\n"
                       "expect no advert\n"
                       "# adverts on: the resume shows the interstitial, which closes by itself\n"
                       "pause\nresume\n"
                       "expect advert (起動後インターステシャル)\n"
                       "settle\n"
                       "expect no advert\n"
                       "# right after a rewarded advert: no interstitial, and the flag is cleared\n"
                       "set pref 広告報酬発生 yes\n"
                       "pause\nresume\n"
                       "expect no advert\n"
                       "expect pref 広告報酬発生 no\n"
                       "# a network that cannot show: nothing appears\n"
                       "ads load-fails\n"
                       "pause\nresume\n"
                       "expect no advert\n"
                       "ads completes\n"
                       "# adverts off: never an interstitial\n"
                       "set pref adenable off\n"
                       "pause\nresume\nsettle\n"
                       "expect no advert\n");
    // A script line that does not hold shows up in the status, and the output is printed to tell
    // which one it was.
    EXPECT_EQ(run.status, 0) << run.output;
    // A slot absent from the configuration is logged by name, and the run still succeeds.
    EXPECT_NE(run.log.find("バナーの情報がありませんでした name=フッターアップ"), std::string::npos);
    EXPECT_NE(run.log.find("動画広告の情報がありませんでした name=インセンティブ広告"), std::string::npos);
    // The server must also end cleanly when told to, after serving the whole run.
    EXPECT_EQ(server.stop(), 0);
}
