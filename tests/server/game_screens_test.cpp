// The game program on screens of three shapes, against the game server:
// the layout is fitted whole in each, taps land where the frame shows
// things, the footer's banner leaves the item box whole, and a screenshot
// is the screen's size.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game_run.hpp"
#include "server_process.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using server_testing::runGame;

const std::string configuration = R"(<?xml version="1.0" encoding="UTF-8"?>
<config>
  <conf name="adenable" value="on"/>
  <conf name="自社広告表示" value="no"/>
  <waku name="フッター" anchor="bottom" type="banner320x50">
    <asp name="nend" rate="100"><param name="apikey" value="k"/><param name="spotid" value="s"/></asp>
  </waku>
</config>
)";

// A PNG's width and height, from its header.
std::pair<int, int> pngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    auto word = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    return {word(16), word(20)};
}

}  // namespace

TEST(GameScreens, TheFooterAndItsBannerAreWholeOnATallASquareAndAWideScreen) {
    test_support::TempDir dir;
    fs::copy(fs::path(TRELM_CONTENT_DIR) / "server", dir / "content", fs::copy_options::recursive);
    std::ofstream(dir / "content" / "config.xml") << configuration;
    server_testing::ServerProcess server({"--db", (dir / "reports.db").string(), "--content", (dir / "content").string()},
                                         dir / "server.err");
    ASSERT_NE(server.port(), 0) << server.firstLine();
    const std::string url = "http://127.0.0.1:" + std::to_string(server.port()) + "/";
    struct Case {
        const char* shape;
        int width, height;
    };
    for (const Case c : {Case{"tall", 600, 1800}, Case{"square", 1000, 1000}, Case{"wide", 1800, 700}}) {
        const fs::path shot = dir / (std::string(c.shape) + ".png");
        // Reference-layout points, y down: the item box's first cell spans
        // 60..140 across and 1194..1274 down, the banner 1284..1384, and
        // the first room's right arrow 578..634 across at 992, on its floor.
        auto run = runGame(dir, url,
                           "until scene title\nwait 1.5\ntap newgame\nsettle\n"
                           "tap 透明_btn_slct_st_01\nsettle\ntap 透明_bg_st01_new\nsettle\n"
                           "expect advert nend[banner320x50](フッター)\n"
                           "tap アイテムセル00\n"
                           "tapxy 62 1273\n"
                           "tapxy 320 1380\n"
                           "tapxy 630 992\n"
                           "tapxy 645 992\n"
                           "screenshot " + shot.string() + "\n",
                           "--screen " + std::to_string(c.width) + "x" + std::to_string(c.height));
        ASSERT_EQ(run.status, 0) << c.shape << "\n" << run.output;
        EXPECT_NE(run.output.find("tapxy 62 1273: アイテムセル00"), std::string::npos) << c.shape << ": the cell's lowest corner";
        EXPECT_NE(run.output.find("tapxy 320 1380: ad:nend[banner320x50](フッター)"), std::string::npos) << c.shape;
        EXPECT_NE(run.output.find("tapxy 630 992: 移動_st01_01_右"), std::string::npos) << c.shape << ": the arrow at the right edge";
        EXPECT_NE(run.output.find("tapxy 645 992: nothing"), std::string::npos) << c.shape << ": past the layout's edge";
        EXPECT_EQ(pngSize(shot), std::make_pair(c.width, c.height)) << c.shape;
    }
    EXPECT_EQ(server.stop(), 0);
}
