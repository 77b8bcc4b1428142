/*
 * Checks the component that places a web view over a rectangle of the layout and passes messages
 * between page and game. Corners are turned into whole-pixel margins from the four screen edges,
 * scaled first when the design canvas and the screen differ in size. The log lines are checked
 * along with the view because they show the steps in between.
 */
#include <gtest/gtest.h>

#include "app/webview_with_easy_margin.hpp"
#include "platform/element.hpp"
#include "support/world.hpp"

using com::velkor::WebviewWithEasyMargin;
using testing_support::World;

TEST(WebviewMargins, TheRectanglesCornersBecomeMarginsFromTheScreenEdges) {
    World w({1080, 1920});
    w.load("element host\n");
    auto& web = w.element("host").add<WebviewWithEasyMargin>();
    // The corners run bottom-left, top-left, top-right, bottom-right, with y growing upwards. So
    // the top margin is 1920 - 1700 = 220 and the right one 1080 - 980 = 100.
    web.setMarginByCorners({platform::Vec3{100, 200, 0}, {100, 1700, 0}, {980, 1700, 0}, {980, 200, 0}}, {1080, 1920},
                           {1080, 1920});
    EXPECT_TRUE(World::logged("WebviewWithEasyMargin: l:100/t:220/r:100/b:200"));
    EXPECT_TRUE(World::logged("WebviewWithEasyMargin: webview l=100/t=220/r=100/b=200"));
    EXPECT_TRUE(World::logged("WebviewWithEasyMargin: rtの四隅:2/x:980/y=1700/z=0"));
    auto m = web.view().margins();
    EXPECT_EQ(m.left, 100);
    EXPECT_EQ(m.top, 220);

    // Half-size design canvas: everything scales by the width's ratio 2.
    web.setMarginByCorners({platform::Vec3{50.7f, 100, 0}, {50, 850, 0}, {490, 850, 0}, {490, 100, 0}}, {540, 960}, {1080, 1920});
    EXPECT_TRUE(World::logged("WebviewWithEasyMargin: 実画面サイズで計算した四隅:0/x:101.4/y=200/z=0"));
    EXPECT_TRUE(World::logged("WebviewWithEasyMargin: l:101/t:220/r:100/b:200"));
}

TEST(WebviewMargins, InitKeepsCallbacksAlreadySetAndPageMessagesReachThem) {
    World w;
    w.load("element host\n");
    auto& web = w.element("host").add<WebviewWithEasyMargin>();
    std::string heard;
    // Set before init on purpose: init must not replace a callback that is already there.
    web.setCallFromJS([&](const std::string& m) { heard = m; });
    web.init();
    EXPECT_TRUE(World::logged("WebviewWithEasyMargin:画面サイズ width=640/heigh=1384"));
    web.view().post("action=morvaad_clicked");
    EXPECT_EQ(heard, "action=morvaad_clicked");
    web.CallOnError("404");
    EXPECT_TRUE(World::logged("CallOnError[404]"));
    web.show("http://127.0.0.1/page");
    EXPECT_TRUE(web.view().visible());
    EXPECT_EQ(web.view().url(), "http://127.0.0.1/page");
    web.hide();
    EXPECT_FALSE(web.view().visible());
}
