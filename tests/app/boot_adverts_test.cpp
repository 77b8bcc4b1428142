// Boot creating the advert slots from the server's shipped configuration,
// and the resume interstitial, over a fake game server.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ad/aaa_incentive_attach.hpp"
#include "ad/ad.hpp"
#include "app/boot.hpp"
#include "app/settings.hpp"
#include "app/title.hpp"
#include "engine/crypto/crypt.hpp"
#include "platform/ads/overlay.hpp"
#include "support/fake_http.hpp"
#include "support/oracle.hpp"
#include "support/world.hpp"

namespace {

using com::velkor::ad::Ad;
using com::velkor::adv::Crypt;
using testing_support::World;

// Reads the server's own configuration and fills in its root placeholder as a server would.
// Without that the incentive address would not point at the fake host.
std::string shippedConfiguration() {
    std::ifstream in(std::filesystem::path(TRELM_CONTENT_DIR) / "server" / "config.xml");
    std::stringstream text;
    text << in.rdbuf();
    std::string xml = text.str();
    // Replaces every occurrence; 10 is the length of the placeholder. The search may restart from
    // the beginning because the inserted text does not contain the placeholder.
    for (auto at = xml.find("#WEB_ROOT#"); at != std::string::npos; at = xml.find("#WEB_ROOT#")) xml.replace(at, 10, "http://game.test/");
    return xml;
}

// Gives each test a world on the real content, with bodies mapping an address to the answer served
// for it and asked recording the requests.
struct BootAdverts : ::testing::Test {
    World w{{}, {}, TRELM_CONTENT_DIR};
    std::map<std::string, std::string> bodies;
    std::vector<std::string> asked;

    void SetUp() override {
        auto s = com::velkor::Settings::current();
        s.serverUrl = "http://game.test/trelm/";
        com::velkor::Settings::install(s);
        // The configuration travels enciphered, so the key must be in place before bootWith
        // encrypts it and before boot reads it.
        ASSERT_TRUE(Crypt::useKey(test_support::fixture("cipher/key"), test_support::fixture("cipher/iv")));
        w.rt().http().setTransport(std::make_unique<testing_support::FakeHttp>(bodies, asked));
        // These flags outlive a test. Left set, they would make the next boot behave like a later
        // one in the same run.
        boot::confloaded = false;
        title::自社広告自動表示済み = false;
        bodies["http://game.test/trelm/i.php"] = "ok";
    }
    void TearDown() override { Crypt::useKey("", ""); }

    // Serves the given document, loads the boot scene and runs it through to the title. The game
    // ends up with its slots created and the resume handler ready.
    void bootWith(const std::string& configuration) {
        bodies["http://game.test/trelm/c.php"] = Crypt::Encrypt(configuration).text;
        w.rt().scenes().load("boot");
        w.rt().completeLoads();
        w.frames(10);
        ASSERT_TRUE(w.rt().scenes().findLoaded("title"));
    }
    std::vector<std::string> onScreen() { return platform::ads::AdOverlay::get().showing(); }
    // A full round trip out of the game and back; the two frames give an interstitial time to
    // appear.
    void resume() {
        w.rt().applicationPause(true);
        w.rt().applicationPause(false);
        w.frames(2);
    }
    // Stops as soon as the screen is clear. The limit of 300 frames keeps an advert that does not
    // close from hanging the test, and the check after the call then fails.
    void settle() {
        for (int i = 0; i < 300 && !onScreen().empty(); ++i) w.frames();
    }
};

}  // namespace

// Three banners, the interstitial, the hint video and the incentive advert make the six. The
// lookups go through Ad, as boot has already created everything.
TEST_F(BootAdverts, TheShippedConfigurationFillsAllSixSlots) {
    bootWith(shippedConfiguration());
    for (const char* banner : {"フッター", "フッターアップ", "レクタングル"}) EXPECT_NE(Ad::getバナー(banner), nullptr) << banner;
    EXPECT_NE(Ad::getインターステシャル("起動後インターステシャル"), nullptr);
    EXPECT_NE(Ad::get動画広告("ヒント動画"), nullptr);
    auto* incentive = dynamic_cast<com::velkor::ad::AAAIncentiveAttach*>(Ad::getインセンティブ広告());
    ASSERT_NE(incentive, nullptr);
    EXPECT_EQ(incentive->url, "http://game.test/webview/incentive/offer.php");
    EXPECT_TRUE(onScreen().empty()) << "every advert is built hidden";
}

// The flag works once: with "yes" the first resume shows nothing and turns it to "no", and the
// second resume shows the interstitial. With adverts switched off the handler leaves before it
// touches the flag, so two resumes still find "yes".
TEST_F(BootAdverts, TheResumeShowsTheInterstitialUnlessARewardedAdvertJustSentTheGameAway) {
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
    settle();
    EXPECT_TRUE(onScreen().empty());

    // Written straight to the preferences, which the handler consults at each resume, so no new
    // boot is needed.
    prefs.setString("adenable", "off");
    prefs.setString("広告報酬発生", "yes");
    resume();
    resume();
    EXPECT_TRUE(onScreen().empty());
    EXPECT_EQ(prefs.getString("広告報酬発生", ""), "yes") << "adverts off leave the flag alone";
}

// Covers three ways to end up without an advert: the slot is missing from the document, its only
// network has rate 0 and the draw fails, or the drawn network has no banner adapter.
TEST_F(BootAdverts, SlotsTheConfigurationLacksOrThatDrawNothingAreSkipped) {
    bootWith(R"(<c><conf name="adenable" value="on"/>
      <waku name="フッター" type="banner320x50" anchor="bottom"><asp name="imobile" rate="100"/></waku>
      <waku name="起動後インターステシャル" type="interstitial"><asp name="nend" rate="0"/></waku></c>)");
    EXPECT_TRUE(World::logged("バナーの情報がありませんでした name=フッターアップ"));
    EXPECT_TRUE(World::logged("広告抽選に失敗しました name=起動後インターステシャル"));
    EXPECT_TRUE(World::logged("動画広告の情報がありませんでした name=ヒント動画"));
    EXPECT_TRUE(World::logged("動画広告の情報がありませんでした name=インセンティブ広告"));
    EXPECT_EQ(Ad::getバナー("フッター"), nullptr);
    // The handler still announces the interstitial by name, but with no adapter behind it nothing
    // appears and the game carries on.
    resume();
    EXPECT_TRUE(World::logged("GameEnv.instance.onアプリ再開 起動後インターステシャル"));
    EXPECT_TRUE(onScreen().empty());
}
