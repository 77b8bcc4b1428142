/*
 * Runs the interstitial adapters of both networks through the same steps: create the slot from
 * markup, let frames pass while it loads, show it, and wait for it to close by itself. The
 * simulated outcome decides whether a load succeeds, and the overlay and log tell what was shown.
 */
#include "ad/interstitial_attach.hpp"

#include <gtest/gtest.h>

#include "platform/ads/full_screen_ad.hpp"
#include "platform/ads/outcome.hpp"
#include "support/ad_world.hpp"

namespace {

using platform::ads::Outcome;
using testing_support::AdWorld;
using testing_support::World;

// The slot is always called "i", which is where the (i) in the expected labels comes from.
std::string slot(const std::string& network, const std::string& params) {
    return "<c><waku name=\"i\" type=\"interstitial\"><asp name=\"" + network + "\" rate=\"100\">" + params + "</asp></waku></c>";
}

// What differs between networks: the keys a slot needs, the overlay's label, and the log line that
// confirms a showing.
struct Case {
    const char* network;
    const char* params;
    const char* label;
    const char* shownLine;
};

const Case networks[] = {
    {"nend", R"(<param name="apikey" value="k"/><param name="spotid" value="s"/>)", "nend[interstitial](i)",
     "広告の表示イベントを受け取りました。"},
    {"iron", R"(<param name="appKey" value="app"/>)", "iron[interstitial](i)", "IronInterstatialAttach: interstitial opened"},
};

TEST(InterstitialAttach, AnInterstitialCoversTheGameUntilItClosesAndCanBeShownAgain) {
    for (const auto& c : networks) {
        AdWorld w(slot(c.network, c.params));
        auto* ad = w.registry().インターステシャル作成("i");
        ASSERT_NE(ad, nullptr) << c.network;
        EXPECT_EQ(ad->element().name(), c.label);
        w.frames(3);  // the nend adapter asks for its load a frame after the build
        // The second pass needs a fresh advert, so it fails if closing the first does not lead to
        // another load. Clearing the log makes each pass produce its own line.
        for (int i = 0; i < 2; ++i) {
            platform::log::clear();
            ad->show();
            w.frames();
            EXPECT_TRUE(AdWorld::onScreen(c.label)) << c.network << " " << i;
            EXPECT_TRUE(World::logged(c.shownLine)) << c.network << " " << i;
            w.seconds(platform::ads::selfCloseSeconds + 0.5);
            EXPECT_FALSE(AdWorld::onScreen(c.label)) << c.network << " " << i;
        }
    }
}

TEST(InterstitialAttach, NothingLoadedMeansNothingShown) {
    for (const auto& c : networks) {
        AdWorld w(slot(c.network, c.params));
        platform::ads::setOutcome(Outcome::load_fails);
        auto* ad = w.registry().インターステシャル作成("i");
        w.frames(3);
        // Success is restored before show(), so the failed load is the only reason left for an
        // empty screen.
        platform::ads::setOutcome(Outcome::completes);
        ad->show();
        w.frames(2);
        EXPECT_FALSE(AdWorld::onScreen(c.label)) << c.network;
    }
    EXPECT_TRUE(World::logged("IronInterstatialAttach: no interstitial is ready"));
}

// Slot a has the right type but a network without an interstitial adapter; slot b has a fitting
// network but a movie type.
TEST(InterstitialAttach, AnotherNetworkOrAWrongTypeMakesNone) {
    AdWorld w(R"(<c><waku name="a" type="interstitial"><asp name="house" rate="100"/></waku>
                    <waku name="b" type="movie"><asp name="nend" rate="100"/></waku></c>)");
    EXPECT_EQ(w.registry().インターステシャル作成("a"), nullptr);
    EXPECT_EQ(w.registry().インターステシャル作成("b"), nullptr);
    EXPECT_TRUE(World::logged("バナーの広告タイプが不正です name=[movie]"));
}

}  // namespace
