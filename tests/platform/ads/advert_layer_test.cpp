// The stand-in networks' adverts as a player meets them: drawn over the
// game and its web views, a full-screen one taking every tap, a rewarded
// video counting down, closed by its button.
#include <gtest/gtest.h>

#include "platform/ads/full_screen_ad.hpp"
#include "platform/ads/outcome.hpp"
#include "platform/ads/overlay.hpp"
#include "platform/element.hpp"
#include "platform/render/renderer.hpp"
#include "platform/web_view.hpp"
#include "support/drawing.hpp"
#include "support/world.hpp"

namespace {

using platform::ads::AdOverlay;
using platform::ads::FullScreenAd;
using testing_support::World;

// The red button fills 640 by 1384 over a black backdrop, so a tap almost anywhere meets it. The
// text ends in a newline because the first test appends another outermost element to it.
constexpr const char* game = R"(element Canvas
  canvas
  element back stretch
    image color=#000000
  element play size=640,1384
    image color=#ff0000
    button
)";

// The list is static so that PauseNote, which the runtime creates from the scene text and which
// knows no Heard, can write to the same one. That puts pause and resume in true order among the
// advert's own events. The callbacks hold no pointer to the Heard object either.
struct Heard {
    static inline std::vector<std::string> events;
    FullScreenAd::Events listen() {
        FullScreenAd::Events e;
        // Each case starts from an empty list here. The argument of `show` is evaluated before the
        // call, so a pause raised inside `show` is still kept.
        events.clear();
        auto note = [](const char* what) { return [what] { events.push_back(what); }; };
        e.shown = note("shown");
        e.started = note("started");
        e.completed = note("completed");
        e.rewarded = note("rewarded");
        e.stopped = note("stopped");
        e.closed = note("closed");
        e.showFailed = [](const platform::ads::AdError&) { events.push_back("showFailed"); };
        return e;
    }
};

// Notes the application's pause and resume among the advert's events.
struct PauseNote : platform::Behaviour {
    void onApplicationPause(bool paused) override { Heard::events.push_back(paused ? "pause" : "resume"); }
};

// Each case gets a fresh world holding a PauseNote, and the whole sequence is compared, so the
// place of pause and resume counts as much as their presence.
TEST(AdvertLayer, AVideoSendsTheApplicationToTheBackgroundWhileOnScreenAnInterstitialDoesNot) {
    using platform::ads::Outcome;
    using Kind = FullScreenAd::Kind;
    struct Case {
        Kind kind;
        Outcome outcome;
        std::vector<std::string> events;
    };
    // A video pauses the application before "shown" and resumes it before "closed", and before
    // "stopped" when it is cut short. One that never answers still pauses and resumes though it
    // reports nothing itself, while a failed load never pauses.
    const Case cases[] = {
        {Kind::rewarded_video, Outcome::completes, {"pause", "shown", "started", "completed", "rewarded", "resume", "closed"}},
        {Kind::rewarded_video, Outcome::closed_early, {"pause", "shown", "started", "resume", "stopped", "closed"}},
        {Kind::rewarded_video, Outcome::never_answers, {"pause", "resume"}},
        {Kind::rewarded_video, Outcome::load_fails, {"showFailed"}},
        {Kind::interstitial, Outcome::completes, {"shown", "closed"}},
    };
    for (const auto& c : cases) {
        World w;
        w.rt().kinds().add<PauseNote>("PauseNote");
        w.load(std::string(game) + "element pauses\n  PauseNote\n");
        platform::ads::setOutcome(c.outcome);
        auto& ad = FullScreenAd::make("net[ad](slot)", c.kind);
        Heard heard;
        ad.show(heard.listen());
        // This reads the first expected event, so no list in this table may be empty.
        EXPECT_EQ(w.rt().away(), c.events.front() == "pause") << "at once, in the call that shows it";
        // Enough frames at 30 a second for the advert to close itself. The cast drops a fraction
        // of a frame, and the five extra leave room for that and for the closing.
        w.frames(static_cast<int>(platform::ads::selfCloseSeconds * 30) + 5);
        EXPECT_FALSE(ad.onScreen());
        EXPECT_FALSE(w.rt().away());
        EXPECT_EQ(Heard::events, c.events) << platform::ads::nameOf(c.outcome);
    }
}

// The same point is tapped during and after the advert: no press the first time and one the second
// shows that the advert, not the page or the layout, held the tap back.
TEST(AdvertLayer, AFullScreenAdvertCoversGameAndWebViewsAndTakesEveryTap) {
    World w;
    w.load(game);
    int plays = 0;
    w.element("play").get<platform::Button>()->onClick.addListener([&] { ++plays; });
    platform::WebView page;
    page.load("http://127.0.0.1/page");
    page.setMargins({0, 0, 0, 300});  // the lowest 300 pixels are the game's
    page.setVisible(true);
    auto& ad = FullScreenAd::make("net[interstitial](slot)", FullScreenAd::Kind::interstitial);
    platform::render::Renderer renderer{w.rt(), testing_support::pictures(), testing_support::fonts()};
    const auto before = renderer.draw().pixel(20, 700);
    EXPECT_EQ(before[0], 255) << "the web view's page, before the advert";

    Heard heard;
    ad.show(heard.listen());
    w.frames();
    const auto middle = renderer.draw().pixel(20, 700);
    EXPECT_NE(testing_support::show(middle), testing_support::show(before)) << "the advert's panel is over the page";
    // At a height of 100 the point is inside the 300 pixel strip the page leaves free, so the web
    // view cannot be what swallows this tap.
    w.tapAtWorld({320, 100});
    EXPECT_EQ(plays, 0);
    w.tap(FullScreenAd::closeButton);
    EXPECT_FALSE(ad.onScreen());
    EXPECT_EQ(heard.events, (std::vector<std::string>{"shown", "closed"}));
    w.tapAtWorld({320, 100});
    EXPECT_EQ(plays, 1);
}

// With self-closing off, the advert stays until its button is tapped, even once the video has run
// out, so the moment of the tap alone separates "stopped" from "completed" and "rewarded".
TEST(AdvertLayer, InAWindowTheVideoCountsDownAndThePlayersCloseDecidesTheReward) {
    struct Case {
        double closeAfter;
        std::vector<std::string> events;
    };
    // The first close comes at one second, with the countdown still running; the second comes half
    // a second after the video's end, when the reward is already due.
    const Case cases[] = {
        {1.0, {"shown", "started", "stopped", "closed"}},
        {platform::ads::videoSeconds + 0.5, {"shown", "started", "completed", "rewarded", "closed"}},
    };
    for (const auto& c : cases) {
        World w;
        w.load(game);
        platform::ads::setSelfClosing(false);
        auto& ad = FullScreenAd::make("net[movie](slot)", FullScreenAd::Kind::rewarded_video);
        Heard heard;
        ad.show(heard.listen());
        w.frames();
        // The line says that three seconds of the video advert remain.
        EXPECT_EQ(AdOverlay::line(ad.element()), "動画広告  あと 3 秒");
        while (w.rt().clock().time() < c.closeAfter) w.frames();
        EXPECT_TRUE(ad.onScreen()) << "no player closed it yet";
        w.tap(FullScreenAd::closeButton);
        EXPECT_EQ(heard.events, c.events) << c.closeAfter;
    }
}

TEST(AdvertLayer, HeadlessTheAdvertClosesByItselfAsTheOutcomeSays) {
    using platform::ads::Outcome;
    struct Case {
        Outcome outcome;
        std::vector<std::string> events;
    };
    // These worlds hold no PauseNote, so pause and resume are absent from the lists. An advert
    // that never answers leaves its list empty, although it does take the screen.
    const Case cases[] = {
        {Outcome::completes, {"shown", "started", "completed", "rewarded", "closed"}},
        {Outcome::closed_early, {"shown", "started", "stopped", "closed"}},
        {Outcome::never_answers, {}},
        {Outcome::load_fails, {"showFailed"}},
    };
    for (const auto& c : cases) {
        World w;
        w.load(game);
        platform::ads::setOutcome(c.outcome);
        auto& ad = FullScreenAd::make("net[movie](slot)", FullScreenAd::Kind::rewarded_video);
        Heard heard;
        ad.show(heard.listen());
        w.frames(2);
        // Only a failed load leaves the screen free. The unanswered advert is up as well, which
        // its empty event list could not show.
        EXPECT_EQ(ad.onScreen(), c.outcome != Outcome::load_fails);
        // `settle` in a script waits for this very routine.
        int frames = 0;
        // The limit turns a routine that never ends into a failed expectation below instead of a
        // hanging test.
        while (w.rt().routines().alive() > 0 && frames < 1000) {
            w.frames();
            ++frames;
        }
        // The clock includes the two frames run above. A failed load is over almost at once,
        // between 0 and 0.2 s with this tolerance; the other outcomes last until the advert closes
        // itself.
        EXPECT_NEAR(w.rt().clock().time(), c.outcome == Outcome::load_fails ? 0.1 : platform::ads::selfCloseSeconds, 0.1);
        EXPECT_FALSE(ad.onScreen());
        EXPECT_EQ(heard.events, c.events) << platform::ads::nameOf(c.outcome);
    }
}

}  // namespace
