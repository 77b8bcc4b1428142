// Boot and title on the game's own scenes, over a fake game server.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ad/aaa_incentive_attach.hpp"
#include "ad/ad.hpp"
#include "app/boot.hpp"
#include "app/game_env.hpp"
#include "app/settings.hpp"
#include "app/title.hpp"
#include "app/webview_with_easy_margin.hpp"
#include "engine/crypto/crypt.hpp"
#include "platform/ads/overlay.hpp"
#include "platform/web_view.hpp"
#include "support/fake_http.hpp"
#include "support/log_capture.hpp"
#include "support/oracle.hpp"
#include "support/world.hpp"

using com::velkor::adv::Crypt;
using testing_support::World;

namespace {

// Every test starts here with the real scenes, a fresh key and a fake server. Tests fill bodies
// with the answers they need, then call start() and run frames; asked keeps the requested
// addresses in order.
struct Boot : ::testing::Test {
    World w{{}, {}, TRELM_CONTENT_DIR};
    std::map<std::string, std::string> bodies;
    std::vector<std::string> asked;

    void SetUp() override {
        auto s = com::velkor::Settings::current();
        s.serverUrl = "http://game.test/trelm/";
        // The own-apps page is addressed from this root, separately from the game server's address
        // above, so tests can check its full address.
        s.webRoot = "http://game.test/";
        com::velkor::Settings::install(s);
        ASSERT_TRUE(Crypt::useKey(test_support::fixture("cipher/key"), test_support::fixture("cipher/iv")));
        w.rt().http().setTransport(std::make_unique<testing_support::FakeHttp>(bodies, asked));
        // Both are once-a-run flags; every test is a fresh run.
        boot::confloaded = false;
        title::自社広告自動表示済み = false;
    }
    void TearDown() override { Crypt::useKey("", ""); }

    // Takes only the inner elements and adds the enclosing c element itself. For a complete
    // document use bootWith, otherwise the root would be doubled.
    void serve(const std::string& conf) {
        bodies["http://game.test/trelm/c.php"] = Crypt::Encrypt("<c>" + conf + "</c>").text;
        bodies["http://game.test/trelm/i.php"] = "ok";
    }
    // Only brings the boot scene up. The configuration is fetched and the title entered over the
    // following frames, so callers choose how far to run.
    void start() {
        w.rt().scenes().load("boot");
        w.rt().completeLoads();
    }
    bool loaded(const char* scene) { return w.rt().scenes().findLoaded(scene) != nullptr; }

    // Boots on a whole configuration document, through to the title.
    void bootWith(const std::string& configuration) {
        // Encrypted with the key from SetUp, the same one boot deciphers with.
        bodies["http://game.test/trelm/c.php"] = Crypt::Encrypt(configuration).text;
        bodies["http://game.test/trelm/i.php"] = "ok";
        start();
        w.frames(10);
        // An assertion that ends a function needs it to return void, so the helper reports a
        // failed boot this way and hands nothing back.
        ASSERT_TRUE(loaded("title"));
    }
    // Unlike a bare applicationPause(false), this goes through the pause first and then runs two
    // frames, so an advert that the resume triggers is already on screen afterwards.
    void resume() {
        w.rt().applicationPause(true);
        w.rt().applicationPause(false);
        w.frames(2);
    }
};

}  // namespace

TEST_F(Boot, GoesToTheTitleOnceTheConfigurationHasArrivedAndReportsTheStart) {
    serve("");
    start();
    // Pins the timing from both sides: after two frames the game is still waiting on the boot
    // scene, after five it has reached the title.
    w.frames(2);
    EXPECT_TRUE(loaded("boot"));
    w.frames(3);
    EXPECT_TRUE(loaded("title"));
    EXPECT_EQ(w.rt().clock().frameRate(), 24);
    // Exactly two requests are made, and the start report comes second, after the configuration.
    ASSERT_EQ(asked.size(), 2u);
    // rfind with position 0 is a starts-with test. The value of u is not fixed, so only its length
    // of 32 characters is checked, by comparing total sizes.
    EXPECT_EQ(asked[1].rfind("http://game.test/trelm/i.php?os=android&version=100&aid=10060&u=", 0), 0u) << asked[1];
    EXPECT_EQ(asked[1].size(), std::string("http://game.test/trelm/i.php?os=android&version=100&aid=10060&u=").size() + 32);
}

// The body cannot be deciphered, so boot must stop for good: 30 frames are far more than the five
// a good start takes, and the title must still be absent.
TEST_F(Boot, StaysOnTheBootScreenWhenTheConfigurationFails) {
    bodies["http://game.test/trelm/c.php"] = "garbage that is not enciphered";
    start();
    w.frames(30);
    EXPECT_TRUE(loaded("boot"));
    EXPECT_FALSE(loaded("title"));
    EXPECT_TRUE(World::logged("GAMEENV失敗"));
    EXPECT_TRUE(test_support::loggedError("ローディングに失敗した。アプリを起動しません。"));
}

// The rows share one world and run in order, each setting both preferences first. The reward flag
// is the one value that the handler may change, and only in the second row does it do so.
TEST_F(Boot, TheResumeHandlerSkipsTheInterstitialRightAfterARewardedAdvert) {
    serve("");
    start();
    w.frames(6);
    auto& prefs = platform::prefs();
    struct Case {
        const char* adenable;
        const char* reward;
        const char* logged;
        const char* rewardAfter;
    };
    const Case cases[] = {
        {"off", "yes", "", "yes"},  // adverts off: nothing shows and the flag stays
        {"on", "yes", "広告報酬発生直後は再開イベントが発生しちゃう。インターステシャルは表示しない", "no"},
        {"on", "no", "GameEnv.instance.onアプリ再開 起動後インターステシャル", "no"},
    };
    for (const auto& c : cases) {
        prefs.setString("adenable", c.adenable);
        prefs.setString("広告報酬発生", c.reward);
        platform::log::clear();
        w.rt().applicationPause(false);
        // This text also begins the longer line of the third row, and it must appear in all three:
        // the handler runs and logs even when adverts are off.
        EXPECT_TRUE(World::logged("GameEnv.instance.onアプリ再開")) << c.adenable << c.reward;
        if (*c.logged) {
            EXPECT_TRUE(World::logged(c.logged)) << c.logged;
        }
        // Has an effect only in the row with adverts off, where no line may mention the
        // interstitial; in the other rows the second half is false.
        EXPECT_FALSE(World::logged("インターステシャル") && std::string(c.adenable) == "off");
        EXPECT_EQ(prefs.getString("広告報酬発生"), c.rewardAfter);
    }
}

// The title's fade is still running when its scene is replaced. The frames afterwards outlast the
// fade, so a step of it that still reached for the removed scene would show up here. Boot then
// leads back to the title as usual.
TEST_F(Boot, LeavingTheTitleBeforeItsLoadFadeEndsIsSafe) {
    serve("");
    start();
    w.frames(6);
    ASSERT_TRUE(loaded("title"));
    com::velkor::GameEnv::シーン移動("boot");  // long before the 1-second fade is over
    w.frames(40);
    EXPECT_TRUE(loaded("title"));
}

// The panel opens by itself on the first title only. The second visit in the same run finds the
// flag set and merely logs that it was shown before.
TEST_F(Boot, TheTitleOpensTheOwnAppsPanelOnceARunWhenTheConfigurationAsks) {
    serve(R"(<conf name="自社広告表示" value="yes"/>)");
    start();
    w.frames(8);
    ASSERT_TRUE(loaded("title"));
    // Exactly one web view must exist, otherwise front() might be a different page from the one
    // checked below.
    ASSERT_EQ(platform::WebView::all().size(), 1u);
    const auto* page = platform::WebView::all().front();
    EXPECT_TRUE(page->visible());
    EXPECT_EQ(page->url().rfind("http://game.test/webview/ourapp/oneapp.php?os=android&version=100&aid=10060&u=", 0), 0u)
        << page->url();
    EXPECT_TRUE(w.object("自社広告閉じる").getアクティブ());

    // Waits for the fade first, so that the tap reaches the close button. At 24 frames a second 30
    // frames last 1.25 seconds, longer than the 1-second fade.
    w.frames(30);  // the load fade has gone
    w.tap("自社広告閉じる");
    // Closing hides the web view and keeps it, which is why the pointer taken earlier can still be
    // asked.
    EXPECT_FALSE(page->visible());
    EXPECT_FALSE(w.object("自社広告閉じる").getアクティブ());

    // Enters the title again without a new SetUp, so the once-a-run flag is still set from the
    // first visit.
    com::velkor::GameEnv::シーン移動("title");
    w.frames(3);
    EXPECT_TRUE(World::logged("すでに表示済み"));
}

// Boot and the advert slots, over the fake server.
namespace {

// The file is read from the content directory on each call, so the slots tested are those of the
// configuration that ships.
std::string shippedConfiguration() {
    std::ifstream in(std::filesystem::path(TRELM_CONTENT_DIR) / "server" / "config.xml");
    std::stringstream text;
    text << in.rdbuf();
    std::string xml = text.str();
    // After each replacement the next search finds the following placeholder, until none is left
    // and npos ends the loop.
    for (auto at = xml.find("#WEB_ROOT#"); at != std::string::npos; at = xml.find("#WEB_ROOT#")) xml.replace(at, 10, "http://game.test/");
    return xml;
}

using com::velkor::ad::Ad;

// Labels of the adverts now drawn, in the form network[type](slot); empty when the game is
// uncovered.
std::vector<std::string> onScreen() { return platform::ads::AdOverlay::get().showing(); }

}  // namespace

// Boots the shipped file and expects an adapter in each slot that the game asks for, so removing a
// slot or renaming it in that file fails here.
TEST_F(Boot, TheShippedConfigurationFillsAllSixSlots) {
    bootWith(shippedConfiguration());
    for (const char* banner : {"フッター", "フッターアップ", "レクタングル"}) EXPECT_NE(Ad::getバナー(banner), nullptr) << banner;
    EXPECT_NE(Ad::getインターステシャル("起動後インターステシャル"), nullptr);
    EXPECT_NE(Ad::get動画広告("ヒント動画"), nullptr);
    auto* incentive = dynamic_cast<com::velkor::ad::AAAIncentiveAttach*>(Ad::getインセンティブ広告());
    ASSERT_NE(incentive, nullptr);
    // Shows that the root placeholder was filled in on the way from the file to the adapter.
    EXPECT_EQ(incentive->url, "http://game.test/webview/incentive/offer.php");
    EXPECT_TRUE(onScreen().empty()) << "every advert is built hidden";
}

// Three resumes in sequence: the flag suppresses the first and is cleared, the second shows the
// interstitial, and with adverts off later ones do neither.
TEST_F(Boot, TheResumeShowsTheInterstitialUnlessARewardedAdvertJustSentTheGameAway) {
    bootWith(R"(<c><conf name="adenable" value="on"/>
      <waku name="起動後インターステシャル" type="interstitial"><asp name="nend" rate="100">
        <param name="apikey" value="k"/><param name="spotid" value="s"/></asp></waku></c>)");
    const std::string interstitial = "nend[interstitial](起動後インターステシャル)";
    auto& prefs = platform::prefs();
    prefs.setString("広告報酬発生", "yes");
    resume();
    EXPECT_TRUE(onScreen().empty()) << "the resume right after a rewarded advert";
    EXPECT_EQ(prefs.getString("広告報酬発生", ""), "no");
    resume();
    EXPECT_EQ(onScreen(), std::vector<std::string>{interstitial});
    // At 24 frames a second 100 frames last about 4.2 seconds, which leaves a margin over the
    // advert's own closing time.
    w.frames(100);  // it closes by itself after 3 seconds
    EXPECT_TRUE(onScreen().empty());

    // Both preferences are set again because the first resume left the flag at "no"; it needs to
    // be "yes" to show that it is not consumed.
    prefs.setString("adenable", "off");
    prefs.setString("広告報酬発生", "yes");
    resume();
    resume();
    EXPECT_TRUE(onScreen().empty());
    EXPECT_EQ(prefs.getString("広告報酬発生", ""), "yes") << "adverts off leave the flag alone";
}

// Boot has to reach the title although not one slot yields an advert. Missing slots are logged by
// name, with the same wording for the hint video and the incentive advert, while the footer has an
// entry but still returns null.
TEST_F(Boot, SlotsTheConfigurationLacksOrThatDrawNothingAreSkipped) {
    bootWith(R"(<c><conf name="adenable" value="on"/>
      <waku name="フッター" type="banner320x50" anchor="bottom"><asp name="imobile" rate="100"/></waku>
      <waku name="起動後インターステシャル" type="interstitial"><asp name="nend" rate="0"/></waku></c>)");
    EXPECT_TRUE(World::logged("バナーの情報がありませんでした name=フッターアップ"));
    EXPECT_TRUE(World::logged("広告抽選に失敗しました name=起動後インターステシャル"));
    EXPECT_TRUE(World::logged("動画広告の情報がありませんでした name=ヒント動画"));
    EXPECT_TRUE(World::logged("動画広告の情報がありませんでした name=インセンティブ広告"));
    EXPECT_EQ(Ad::getバナー("フッター"), nullptr);
    // Resuming with no interstitial adapter must not fail: the announcement is logged and the
    // screen stays empty.
    resume();
    EXPECT_TRUE(World::logged("GameEnv.instance.onアプリ再開 起動後インターステシャル"));
    EXPECT_TRUE(onScreen().empty());
}
