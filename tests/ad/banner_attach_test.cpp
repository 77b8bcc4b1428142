/*
 * Exercises the banner adapters from slot markup to screen. Each test writes a small slot
 * document, starts an AdWorld on it, has the registry create the slots by name, and fetches the
 * resulting adapters through the static lookups of Ad. Load results arrive while frames run, so a
 * test that depends on them runs frames before it reads the log or looks for the banner. Outcomes
 * are read from the adapter's own fields, the captured log and the advert overlay. The last test
 * also loads the game's UI scene and compares its layout with the drawn banner.
 */
#include "ad/banner_attach.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "ad/iron_banner_attach.hpp"
#include "ad/nend_banner_attach.hpp"
#include "ad/web_banner_attach.hpp"
#include "app/webview_with_easy_margin.hpp"
#include "platform/ads/outcome.hpp"
#include "support/ad_world.hpp"

namespace {

using com::velkor::ad::Ad;
using com::velkor::ad::IronBannerAttach;
using com::velkor::ad::NendBannerAttach;
using com::velkor::ad::WebBannerAttach;
using testing_support::AdWorld;
using testing_support::World;

// Builds one slot with a single network at rate 100, so the draw has no other network to pick. The
// arguments are pasted in unescaped: name, anchor and type must be valid attribute text, and
// params is raw markup placed inside the asp element.
std::string bannerSlot(const std::string& name, const std::string& network, const std::string& anchor,
                       const std::string& type = "banner320x50", const std::string& params = "") {
    return "<waku name=\"" + name + "\" anchor=\"" + anchor + "\" type=\"" + type + "\"><asp name=\"" + network +
           "\" rate=\"100\">" + params + "</asp></waku>";
}

// Passed as params to give a nend slot both of its keys. A nend slot built without them fails its
// load with "no such spot".
const std::string nendKeys = R"(<param name="apikey" value="k"/><param name="spotid" value="s"/>)";

TEST(BannerAttach, EachNetworkGetsItsAdapterAndAWrongTypeOrImobileNone) {
    // Slot d has a valid banner type but a network with no banner adapter, while slot e has a
    // network that does have one but a type that is no banner. The two reach null for different
    // reasons, and the log line further down belongs to e.
    AdWorld w("<c>" + bannerSlot("a", "nend", "bottom", "banner320x50", nendKeys) + bannerSlot("b", "iron", "top") +
              bannerSlot("c", "house", "center", "banner300x250") + bannerSlot("d", "imobile", "bottom") +
              bannerSlot("e", "nend", "bottom", "interstitial") + "</c>");
    for (const char* s : {"a", "b", "c", "d", "e"}) w.registry().バナー作成(s);
    EXPECT_NE(dynamic_cast<NendBannerAttach*>(Ad::getバナー("a")), nullptr);
    EXPECT_NE(dynamic_cast<IronBannerAttach*>(Ad::getバナー("b")), nullptr);
    EXPECT_NE(dynamic_cast<WebBannerAttach*>(Ad::getバナー("c")), nullptr);
    EXPECT_EQ(Ad::getバナー("d"), nullptr);
    EXPECT_EQ(Ad::getバナー("e"), nullptr);
    EXPECT_TRUE(World::logged("バナーの広告タイプが不正です name=[interstitial]"));
    // No frames have run yet, so these are the heights straight after creation: nend already
    // answers 50 for its 320x50 type, iron answers 0.
    EXPECT_EQ(Ad::getバナー("a")->getheight(), 50);
    EXPECT_EQ(Ad::getバナー("b")->getheight(), 0);
}

TEST(BannerAttach, ANendBannerIsBuiltHiddenAndShowsItsStripOnceReceived) {
    AdWorld w("<c>" + bannerSlot("フッター", "nend", "bottom", "banner320x50", nendKeys) + "</c>");
    w.registry().バナー作成("フッター");
    auto* banner = dynamic_cast<NendBannerAttach*>(Ad::getバナー("フッター"));
    ASSERT_NE(banner, nullptr);
    // The overlay names an advert as network[type](slot), and its element on screen carries the
    // same name behind "ad:".
    const std::string label = "nend[banner320x50](フッター)";
    w.frames();
    EXPECT_TRUE(World::logged("NEND バナー広告のロードが完了しました。"));
    EXPECT_TRUE(World::logged("NEND バナー広告の受信に成功しました。"));
    // Loading and receiving are finished at this point, yet the strip stays off screen: only the
    // call to show() below brings it up.
    EXPECT_FALSE(AdWorld::onScreen(label));
    banner->show();
    EXPECT_TRUE(banner->表示中);
    EXPECT_TRUE(AdWorld::onScreen(label));
    // Along the bottom edge, 320x50 of the network's units.
    const auto r = w.element("ad:" + label).worldRect();
    EXPECT_EQ(r.min.y, 0);
    // One network unit is two layout units here, so 320x50 becomes 640 wide and 100 high. A min.y
    // of 0 is the bottom edge, as y grows upwards.
    EXPECT_EQ(r.size().x, 640);
    EXPECT_EQ(r.size().y, 100);
    w.tap("ad:" + label);
    w.frames();
    EXPECT_TRUE(World::logged("NEND バナー広告がクリックされました。"));
    EXPECT_TRUE(World::logged("NEND バナー広告が画面上に復帰しました。"));
    banner->hide();
    EXPECT_FALSE(AdWorld::onScreen(label));
}

// Two causes of failure are told apart by their messages: slot a has no keys and gets "no such
// spot", slot b has both keys but is refused by the load_fails outcome and gets "no advert".
TEST(BannerAttach, ABannerThatFailsToLoadIsLoggedAndNeverShows) {
    AdWorld w("<c>" + bannerSlot("a", "nend", "bottom") + bannerSlot("b", "nend", "top", "banner300x250", nendKeys) + "</c>");
    w.registry().バナー作成("a");  // no keys
    platform::ads::setOutcome(platform::ads::Outcome::load_fails);
    w.registry().バナー作成("b");
    w.frames();
    EXPECT_TRUE(World::logged("NEND バナー広告の受信に失敗しました。エラーメッセージ: no such spot"));
    EXPECT_TRUE(World::logged("NEND バナー広告の受信に失敗しました。エラーメッセージ: no advert"));
    // Showing an adapter whose load failed must be harmless and put nothing in the overlay.
    Ad::getバナー("a")->show();
    Ad::getバナー("b")->show();
    EXPECT_TRUE(platform::ads::AdOverlay::get().showing().empty());
}

// Both iron adapters drive the same SDK banner. The second build is cancelled, so slot b's 300x250
// size and bottom anchor have no effect, and showing b brings up a's 320x50 strip at the top.
TEST(BannerAttach, TheIronSdkIsSetUpOnceAndServesOneBanner) {
    AdWorld w("<c>" + bannerSlot("a", "iron", "top", "banner320x50", R"(<param name="appKey" value="app"/>)") +
              bannerSlot("b", "iron", "bottom", "banner300x250", R"(<param name="appKey" value="app"/>)") + "</c>");
    w.registry().バナー作成("a");
    w.registry().バナー作成("b");
    EXPECT_TRUE(World::logged("Ironのセットアップはすでに行われています。buildはキャンセルされました"));
    w.frames();
    EXPECT_TRUE(World::logged("IronBannerAttach: banner loaded"));
    Ad::getバナー("b")->show();  // shows the one banner the SDK has: the first slot's
    EXPECT_TRUE(AdWorld::onScreen("iron[banner320x50](a)"));
    // For a top anchor it is the upper edge that must meet the screen, hence max.y against the
    // reference height.
    EXPECT_EQ(w.element("ad:iron[banner320x50](a)").worldRect().max.y, platform::Screen::referenceHeight);
    // Hiding goes through slot a although slot b did the showing, which proves that the two share
    // one banner.
    Ad::getバナー("a")->hide();
    EXPECT_FALSE(AdWorld::onScreen("iron[banner320x50](a)"));
}

TEST(BannerAttach, SettypeKeepsThePreviousTypeForAnotherSizeAndSaysWhose) {
    AdWorld w("<c>" + bannerSlot("a", "nend", "bottom") + bannerSlot("b", "iron", "bottom") + bannerSlot("c", "web", "bottom") + "</c>");
    struct Case {
        const char* slot;
        const char* message;
    };
    // Each adapter words its refusal differently. The iron text is contained in the nend and web
    // ones, so the log is cleared before each attempt to keep an earlier adapter's line from
    // passing for this one's.
    for (auto c : {Case{"a", "NEND 不正なサイズ指定"}, Case{"b", "不正なサイズ指定"}, Case{"c", "WEB 不正なサイズ指定"}}) {
        w.registry().バナー作成(c.slot);
        auto* banner = dynamic_cast<com::velkor::ad::BannerAttachBase*>(Ad::getバナー(c.slot));
        ASSERT_NE(banner, nullptr);
        platform::log::clear();
        banner->settype("banner468x60");
        // 468x60 is refused and the type stays at 320x50. The 300x250 that follows is accepted, so
        // a refusal does not block later changes.
        EXPECT_EQ(banner->広告タイプ, "banner320x50");
        EXPECT_TRUE(World::logged(c.message)) << c.slot;
        banner->settype("banner300x250");
        EXPECT_EQ(banner->広告タイプ, "banner300x250");
    }
}

// One window size with the figures the adapter must log and the margins its web view must receive.
// Margins are listed left, top, right, bottom, in native pixels.
struct WebCase {
    platform::Screen screen;
    const char* anchor;
    const char* type;
    const char* computed;  // the log's figures from the ratio on
    platform::WebView::Margins margins;
};

// The screen the banner is measured on is the game's area: the window less
// its bars, always of the layout's portrait shape.
TEST(WebBannerAttach, MarginsPlaceTheBannerAtItsAnchorInTheGamesAreaScaledByItsWidth) {
    // The ratio is the area's width over the layout's 640. For the phone 888 / 640 = 1.3875, so a
    // 640x100 strip becomes 888 x 138.75 pixels. The opposite margin agrees with the height cut to
    // whole pixels: 1920 - 138 = 1782, and 1080 - 77 = 1003 in the landscape case. Centred, (2336
    // - 843) / 2 gives 746.5 above and below, and (1080 - 1012.5) / 2 gives 33.75 at the sides.
    const WebCase cases[] = {
        // A phone's 1080 x 1920: the area is 888 pixels wide.
        {{1080, 1920}, "bottom", "banner320x50",
         "比率=1.3875\nバナー幅atネイティブ=888\nバナー高さatネイティブ=138.75\n上=1782\n下=0\n右=0\n左=0\n", {0, 1782, 0, 0}},
        // A landscape window: the area is 499 pixels wide, between wide bars.
        {{1920, 1080}, "top", "banner320x50",
         "比率=0.7796875\nバナー幅atネイティブ=499\nバナー高さatネイティブ=77.96875\n上=0\n下=1003\n右=0\n左=0\n", {0, 0, 0, 1003}},
        // The layout's own shape: no bars.
        {{1080, 2336}, "center", "banner300x250",
         "比率=1.6875\nバナー幅atネイティブ=1012.5\nバナー高さatネイティブ=843.75\n上=746.5\n下=746.5\n右=33.75\n左=33.75\n",
         {33, 746, 33, 746}},
    };
    for (const auto& c : cases) {
        AdWorld w("<c>" + bannerSlot("w", "web", c.anchor, c.type, R"(<param name="param" value="footer"/>)") + "</c>", c.screen);
        w.registry().バナー作成("w");
        auto* banner = dynamic_cast<WebBannerAttach*>(Ad::getバナー("w"));
        ASSERT_NE(banner, nullptr);
        EXPECT_TRUE(World::logged(c.computed)) << c.anchor;
        // The view holds whole pixels with the fraction dropped, so the logged 33.75 and 746.5
        // arrive as 33 and 746.
        const auto m = banner->webview->view().margins();
        EXPECT_EQ(m.left, c.margins.left) << c.anchor;
        EXPECT_EQ(m.top, c.margins.top) << c.anchor;
        EXPECT_EQ(m.right, c.margins.right) << c.anchor;
        EXPECT_EQ(m.bottom, c.margins.bottom) << c.anchor;
        EXPECT_EQ(banner->url, "webview/banner.php?os=android&version=100&aid=10060&param=footer");
        EXPECT_TRUE(World::logged("ADWEBVIEW URL=webview/banner.php?os=android&version=100&aid=10060&param=footer"));
        // Showing marks it shown; the page is never loaded, so nothing appears.
        banner->show();
        EXPECT_TRUE(banner->表示中);
        EXPECT_FALSE(banner->webview->view().visible());
        EXPECT_EQ(banner->webview->view().url(), "");
    }
}

}  // namespace

// The footer's banner, of either network that draws one, lies below every
// cell and page arrow of the game's own item box.
TEST(BannerAttach, TheFootersBannerLeavesTheItemBoxWhole) {
    // A file that cannot be opened yields an empty string, which the assertion on ui catches
    // before any world is built.
    std::ifstream file(std::filesystem::path(TRELM_CONTENT_DIR) / "scenes/MyGameAsset/Scene/ui.scene");
    const std::string ui((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(ui.empty());
    for (const std::string network : {"nend", "iron"}) {
        AdWorld w("<c>" + bannerSlot("フッター", network, "bottom", "banner320x50",
                                     network == "nend" ? nendKeys : R"(<param name="appKey" value="app"/>)") + "</c>");
        // Loaded additively, so the item box joins the scene that the world already has instead of
        // replacing it.
        w.load(ui, "MyGameAsset/Scene/ui", platform::LoadMode::additive);
        w.registry().バナー作成("フッター");
        w.frames();
        Ad::getバナー("フッター")->show();
        w.frames();
        const std::string label = network + "[banner320x50](フッター)";
        ASSERT_TRUE(AdWorld::onScreen(label)) << network;
        // The top of the strip is the line that nothing of the item box may cross; touching it
        // exactly is allowed.
        const float bannerTop = w.element("ad:" + label).worldRect().max.y;
        std::vector<std::string> parts{"アイテム左ボタン", "アイテム右ボタン"};
        for (auto& cell : w.element("アイテムボックス").children()) parts.push_back(cell->name());
        // Two arrows plus at least six cells. Without this check a box with no children would
        // leave only the arrows to compare, and the test would pass without having looked at a
        // single cell.
        ASSERT_GE(parts.size(), 8u);
        for (const auto& name : parts)
            EXPECT_GE(w.element(name).worldRect().min.y, bannerTop) << network << ": " << name << " reaches under the banner";
    }
}
