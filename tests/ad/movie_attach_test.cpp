/*
 * Tests the rewarded video adapters through what the game hears from them. A slot document fixes
 * which network is picked, the registry builds the adapter, Heard hooks counters to its start,
 * finish and error callbacks, and simulated time runs until the video has closed by itself. The
 * callbacks belong to an adapter class, not to one adapter, so tests that hold both a nend and an
 * iron adapter can tell whose event was reported. Loading takes a couple of frames, which is why
 * most tests run frames between creating and showing.
 */
#include "ad/movie_attach.hpp"

#include <gtest/gtest.h>

#include "ad/iron_movie_attach.hpp"
#include "ad/nend_movie_attach.hpp"
#include "platform/ads/app_key_network.hpp"
#include "platform/ads/outcome.hpp"
#include "support/ad_world.hpp"

namespace {

using com::velkor::ad::Ad;
using com::velkor::ad::IMovieAttach;
using com::velkor::ad::IronMovieAttach;
using com::velkor::ad::NendMovieAttach;
using platform::ads::Outcome;
using testing_support::AdWorld;
using testing_support::World;

// Both networks are listed, but the rates of 100 and 0 leave the draw only one choice, so the test
// knows which adapter class it gets.
const std::string nendFirst = R"(<c><waku name="ヒント動画" type="movie">
  <asp name="nend" rate="100"><param name="apikey" value="k"/><param name="spotid" value="s"/></asp>
  <asp name="iron" rate="0"><param name="appKey" value="app"/></asp></waku></c>)";
const std::string ironFirst = R"(<c><waku name="ヒント動画" type="movie">
  <asp name="iron" rate="100"><param name="appKey" value="app"/></asp>
  <asp name="nend" rate="0"><param name="apikey" value="k"/><param name="spotid" value="s"/></asp></waku></c>)";

// What the game's callbacks heard.
struct Heard {
    int started{0}, finished{0}, errors{0};
    bool skipped{false};
    // The callbacks capture this object's address, so it has to stay where it is while the adapter
    // can still report to it. Call it after creating the adapter; events from before that are not
    // counted.
    void listenTo(IMovieAttach& ad) {
        ad.setOnStart([this] { ++started; });
        ad.setOnFinish([this](bool s) {
            ++finished;
            // Keeps the value of the latest finish only. It also stays false when no finish came,
            // so read it together with finished.
            skipped = s;
        });
        ad.setOnError([this] { ++errors; });
    }
};

// The counts expected after one show() under the given outcome. A row with started, finished and
// errors all 0 means that the game hears nothing whatsoever.
struct Case {
    const std::string* slots;
    const char* network;
    Outcome outcome;
    int started, finished, errors;
    bool skipped;
};

TEST(MovieAttach, WhatTheGameHearsOfAVideoFollowsTheNetworksOutcome) {
    const Case cases[] = {
        {&nendFirst, "Nend", Outcome::completes, 1, 1, 0, false},
        {&nendFirst, "Nend", Outcome::closed_early, 1, 1, 0, true},  // closed before its end: a skipped finish
        {&nendFirst, "Nend", Outcome::load_fails, 0, 0, 1, false},
        {&nendFirst, "Nend", Outcome::never_answers, 0, 0, 0, false},
        {&ironFirst, "Iron", Outcome::completes, 1, 1, 0, false},
        {&ironFirst, "Iron", Outcome::closed_early, 1, 1, 0, true},  // closed without the reward: a skipped finish
        {&ironFirst, "Iron", Outcome::load_fails, 0, 0, 1, false},
        {&ironFirst, "Iron", Outcome::never_answers, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.network) + " " + std::string(platform::ads::nameOf(c.outcome));
        AdWorld w(*c.slots);
        IMovieAttach* ad = w.registry().動画広告作成("ヒント動画");
        ASSERT_NE(ad, nullptr) << what;
        w.frames(2);  // loaded
        Heard heard;
        heard.listenTo(*ad);
        // Changed only after the first load, so every row starts from a video that is ready and
        // the outcome acts from show() onwards.
        platform::ads::setOutcome(c.outcome);
        ad->show();
        w.seconds(platform::ads::selfCloseSeconds + 0.5);
        EXPECT_EQ(heard.started, c.started) << what;
        EXPECT_EQ(heard.finished, c.finished) << what;
        EXPECT_EQ(heard.skipped, c.skipped) << what;
        EXPECT_EQ(heard.errors, c.errors) << what;
        // Nothing may be left covering the game, including when the network did not answer.
        EXPECT_TRUE(platform::ads::AdOverlay::get().showing().empty()) << what;
        // Compares two truth values: the adapter's log line must be present exactly when the
        // callback fired, so a line without a callback fails as well.
        EXPECT_EQ(World::logged(std::string(c.network) + " onfinish action"), c.finished > 0) << what;
        EXPECT_EQ(World::logged(std::string(c.network) + " setOnError action"), c.errors > 0) << what;
    }
}

// The second show() follows the first wait directly, so the extra half second has to cover both
// the closing and the reload. Two finishes with no errors prove that the reload was ready in time.
TEST(MovieAttach, AVideoIsReloadedAfterEachPlaySoTheNextShowPlaysToo) {
    for (const std::string* slots : {&nendFirst, &ironFirst}) {
        AdWorld w(*slots);
        IMovieAttach* ad = w.registry().動画広告作成("ヒント動画");
        w.frames(2);
        Heard heard;
        heard.listenTo(*ad);
        for (int i = 0; i < 2; ++i) {
            ad->show();
            w.seconds(platform::ads::selfCloseSeconds + 0.5);
        }
        EXPECT_EQ(heard.finished, 2);
        EXPECT_EQ(heard.errors, 0);
    }
}

TEST(MovieAttach, ShowingWithNothingLoadedReportsAnErrorAndANendAdapterLoadsAgain) {
    AdWorld w(nendFirst);
    platform::ads::setOutcome(Outcome::load_fails);
    IMovieAttach* ad = w.registry().動画広告作成("ヒント動画");
    w.frames(2);
    // This first error comes before Heard is attached, so the count of 1 below is due to the
    // failed show() alone.
    EXPECT_TRUE(World::logged("Nend動画でエラーが発生しました。 errorcode=204reason=AdFailedToLoad[spot s]"));
    Heard heard;
    heard.listenTo(*ad);
    // Has to come before show(): that call reports the error and also starts the new load, which
    // would otherwise fail again.
    platform::ads::setOutcome(Outcome::completes);
    ad->show();
    EXPECT_TRUE(World::logged("NEND動画の再生ができません"));
    EXPECT_EQ(heard.errors, 1);
    w.frames(2);  // loaded again
    ad->show();
    w.seconds(platform::ads::selfCloseSeconds + 0.5);
    EXPECT_EQ(heard.finished, 1);
}

// The iron adapter owns a nend adapter built from the iron slot's own parameters. It receives
// appKey, finds neither apikey nor spotid, and therefore fails with an empty spot in its message,
// although the document does hold nend keys under the other asp.
TEST(MovieAttach, AnIronSlotsSecondNendAdapterHasEmptyKeysAndItsFailureReachesOnlyNendCallbacks) {
    AdWorld w(ironFirst);
    IMovieAttach* ad = w.registry().動画広告作成("ヒント動画");
    auto* iron = dynamic_cast<IronMovieAttach*>(ad);
    ASSERT_NE(iron, nullptr);
    auto* second = dynamic_cast<NendMovieAttach*>(iron->movieSecond.get());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->plist["apikey"], "");
    EXPECT_EQ(second->plist["spotid"], "");
    EXPECT_TRUE(World::logged("nend param=appKey/app"));
    // Two separate listeners, attached before any frame runs, so the nend failure is caught and
    // can be seen not to reach the iron side.
    Heard ironHeard, nendHeard;
    ironHeard.listenTo(*iron);
    nendHeard.listenTo(*second);  // class-wide: set on any nend adapter
    w.frames(2);
    EXPECT_TRUE(World::logged("Nend動画でエラーが発生しました。 errorcode=400reason=AdFailedToLoad[spot ]"));
    EXPECT_EQ(ironHeard.errors, 0);
    EXPECT_EQ(nendHeard.errors, 1);
}

// Passing null does not clear a callback. The error counter still reaches 1 after all three have
// been given null, so code that wants silence must set an empty function instead.
TEST(MovieAttach, ANullCallbackKeepsTheOneSetBeforeForTheWholeClass) {
    for (const std::string* slots : {&nendFirst, &ironFirst}) {
        AdWorld w(*slots);
        platform::ads::setOutcome(Outcome::load_fails);
        IMovieAttach* ad = w.registry().動画広告作成("ヒント動画");
        w.frames(2);
        Heard heard;
        heard.listenTo(*ad);
        ad->setOnError(nullptr);
        ad->setOnFinish(nullptr);
        ad->setOnStart(nullptr);
        ad->show();  // nothing was loaded
        EXPECT_EQ(heard.errors, 1);
    }
}

// The application's pause state has to reach the iron SDK in both directions; a missed resume
// would leave it paused.
TEST(MovieAttach, TheIronAdapterForwardsPauseAndResumeToItsSdk) {
    AdWorld w(ironFirst);
    w.registry().動画広告作成("ヒント動画");
    auto& sdk = platform::ads::app_key::Sdk::get();
    w.rt().applicationPause(true);
    EXPECT_TRUE(sdk.paused());
    w.rt().applicationPause(false);
    EXPECT_FALSE(sdk.paused());
}

TEST(MovieAttach, AWrongSlotTypeOrAnotherNetworkMakesNoAdapter) {
    AdWorld w(R"(<c><waku name="a" type="banner320x50"><asp name="nend" rate="100"/></waku>
                    <waku name="b" type="movie"><asp name="house" rate="100"/></waku></c>)");
    EXPECT_EQ(w.registry().動画広告作成("a"), nullptr);
    EXPECT_TRUE(World::logged("バナーの広告タイプが不正です name=[banner320x50]"));
    EXPECT_EQ(w.registry().動画広告作成("b"), nullptr);
    // A slot whose network has no video adapter is still entered in the registry's list, so
    // presence there does not mean that an adapter exists.
    EXPECT_TRUE(w.registry().作成動画広告一覧.count("b"));
}

}  // namespace
