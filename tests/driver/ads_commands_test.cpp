// ads OUTCOME and expect advert: the stand-in networks' outcome from a
// script, and the adverts on screen.
#include <gtest/gtest.h>

#include <sstream>

#include "driver/ads_commands.hpp"
#include "driver/driver.hpp"
#include "platform/ads/full_screen_ad.hpp"
#include "platform/ads/outcome.hpp"
#include "support/world.hpp"

using platform::ads::FullScreenAd;
using testing_support::World;

namespace {

// Runs a script in a world of its own and returns the exit status with everything printed. The
// advert outcome is not part of that world, so it carries over from one call to the next.
std::pair<int, std::string> run(const std::string& script) {
    World w;
    w.load("element Canvas\n  canvas\n");
    auto& ad = FullScreenAd::make("net[interstitial](slot)", FullScreenAd::Kind::interstitial);
    std::ostringstream out;
    driver::Driver d(w.rt(), out, [&] { w.frames(); });
    driver::addCoreCommands(d);
    driver::addAdsCommands(d);
    // A command of the test's own stands for the game showing its interstitial.
    d.add({"show interstitial", "show interstitial", 0, 0, [&](driver::Driver&, const std::vector<std::string>&) {
               // Puts the advert on screen under whichever outcome is current. The empty string
               // returned tells the driver that the command succeeded.
               ad.show({});
               return std::string();
           }});
    std::istringstream in(script);
    const int status = d.run(in, "t.trelm");
    return {status, out.str()};
}

}  // namespace

TEST(AdsCommands, TheOutcomeHoldsForEveryAdvertShownAfterIt) {
    // The first advert completes and is gone after settle. Under load-fails the next show leaves
    // the screen empty, and after "ads completes" an advert appears again. Labels match by part,
    // so "slot" and "(slot)" both find net[interstitial](slot). Ending on completes leaves the
    // shared outcome as the other tests expect it.
    auto [status, out] = run(
        "expect no advert\n"
        "show interstitial\n"
        "expect advert net[interstitial](slot)\n"
        "settle\n"
        "expect no advert slot\n"
        "ads load-fails\n"
        "show interstitial\n"
        "expect no advert\n"
        "ads completes\n"
        "show interstitial\n"
        "expect advert (slot)\n");
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(platform::ads::outcome(), platform::ads::Outcome::completes);
}

TEST(AdsCommands, FailuresNameWhatIsOnScreenAndTheOutcomesThereAre) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"ads sometimes\n", "t.trelm:1: ads takes one of load-fails, completes, closed-early, never-answers, got \"sometimes\""},
        {"expect advert slot\n", "t.trelm:1: no advert labelled \"slot\" is on screen (on screen: none)"},
        {"show interstitial\nexpect no advert\n",
         "t.trelm:2: an advert is on screen (on screen: \"net[interstitial](slot)\")"},
    };
    for (const auto& c : cases) {
        auto [status, out] = run(c.script);
        EXPECT_EQ(status, 1) << c.script;
        EXPECT_NE(out.find(c.error), std::string::npos) << out;
    }
}
