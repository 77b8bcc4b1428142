/*
 * The tests drive the incentive advert from the player's side: they show it, post messages or tap
 * links in its page, let simulated time pass, and then check the finish callback, the visibility
 * of the page and the log. IncentiveWorld sets up a page engine, a fake server holding the offer
 * page and the advert itself, so a test starts with the advert built and not yet shown. The
 * callback is installed separately by listen(), and the ad outcome and self-closing switch are set
 * before show().
 */
#include "ad/aaa_incentive_attach.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "ad/ad.hpp"
#include "app/webview_with_easy_margin.hpp"
#include "platform/ads/offer_page.hpp"
#include "platform/ads/outcome.hpp"
#include "platform/screen.hpp"
#include "platform/web_view.hpp"
#include "support/ad_world.hpp"
#include "support/fake_http.hpp"
#include "support/web_pages.hpp"

namespace {

using com::velkor::ad::AAAIncentiveAttach;
using com::velkor::ad::Ad;
using platform::ads::OfferPage;
using platform::ads::Outcome;
using testing_support::AdWorld;
using testing_support::World;

// Two parameters are given so that the build test can check that the advert's address comes from
// "url" while "other" sits beside it.
const std::string slot = R"(<c><waku name="インセンティブ広告" type="incentive">
  <asp name="web" rate="100"><param name="url" value="http://offer.test/offer.php"/><param name="other" value="x"/></asp>
</waku></c>)";

// The offer page is the game server's own, served by a fake server.
struct IncentiveWorld : AdWorld {
    // A member, so that the engine is in place before the constructor body creates the advert and
    // stays until the world goes.
    testing_support::PageEngineInstalled pages;
    // The fake server's answers, keyed by full address. The transport works on this map itself, so
    // a test that empties it after construction takes the page off the server.
    std::map<std::string, std::string> bodies{{"http://offer.test/offer.php", testing_support::shippedPage("incentive.html", "http://offer.test/")}};
    std::vector<std::string> asked;

    // The transport and the game origin go in before the advert is created, so they are already in
    // force for whatever its web view asks for.
    IncentiveWorld() : AdWorld(slot) {
        rt().http().setTransport(std::make_unique<testing_support::FakeHttp>(bodies, asked));
        platform::WebView::setGameOrigins({"http://offer.test/"});
        registry().インセンティブ広告作成();
    }
    // A player's tap at the centre of the page's element with that id.
    void tapPage(const std::string& id) {
        // An ASSERT in a helper leaves only the helper: with a missing id the tap is skipped, the
        // test goes on, and its later expectations run too.
        const auto px = ad().webview->view().centreOf(rt().screen(), id);
        ASSERT_TRUE(px) << "no " << id << " on the page";
        rt().input().press(*px);
        rt().input().release(*px);
        frames();
    }
    // Looks the advert up on each call. The cast holds as long as the registered incentive advert
    // is the AAA one, which the "web" entry of the slot gives.
    AAAIncentiveAttach& ad() { return *dynamic_cast<AAAIncentiveAttach*>(Ad::getインセンティブ広告()); }
    // Three states matter: empty means no finish came, false means finished with the offer taken,
    // true means finished as a skip.
    std::optional<bool> finished;  // the skipped flag of the last finish
    void listen() {
        ad().setOnFinish([this](bool skipped) { finished = skipped; });
    }
};

// A finish needs an exact match: changed case, a trailing space and an empty message all leave the
// flag empty.
TEST(AAAIncentiveAttach, OnlyTheTwoExactMessagesFinishAndOnlyWithACallback) {
    IncentiveWorld w;
    auto& page = w.ad().webview->view();
    page.post("action=morvaad_clicked");  // no callback yet: nothing happens
    w.listen();
    struct Case {
        const char* message;
        std::optional<bool> skipped;
    };
    for (auto c : {Case{"action=morvaad_clicked", false}, Case{"action=morvaad_close", true}, Case{"action=MORVAAD_CLICKED", {}},
                   Case{"action=morvaad_clicked ", {}}, Case{"", {}}}) {
        // Without the reset, the true left by the close message would still be there when the
        // upper-case message is checked against empty.
        w.finished.reset();
        page.post(c.message);
        EXPECT_EQ(w.finished, c.skipped) << c.message;
    }
    w.ad().setOnFinish(nullptr);  // replaced, also by none
    w.finished.reset();
    page.post("action=morvaad_clicked");
    EXPECT_FALSE(w.finished);
}

TEST(AAAIncentiveAttach, BuildCoversTheScreenAndTakesOnlyTheUrlParameter) {
    IncentiveWorld w;
    const auto m = w.ad().webview->view().margins();
    EXPECT_EQ(m.left + m.top + m.right + m.bottom, 0);
    EXPECT_TRUE(World::logged("WebviewWithEasyMargin: webview l=0/t=0/r=0/b=0/画面密度=1"));
    EXPECT_EQ(w.ad().url, "http://offer.test/offer.php");
    w.ad().dump();
    EXPECT_TRUE(World::logged("url=http://offer.test/offer.php/"));
}

// The waits bracket the half second: 0.4 is too early and 0.6 is past it. The hide() between the
// rounds clears the flag; without it the second check at 0.4 would find it still true.
TEST(AAAIncentiveAttach, EachShowMarksItShownHalfASecondLater) {
    IncentiveWorld w;
    w.ad().show();
    w.seconds(0.4);
    EXPECT_FALSE(w.ad().表示中);
    w.seconds(0.2);
    EXPECT_TRUE(w.ad().表示中);
    w.ad().hide();
    w.ad().show();
    w.seconds(0.4);
    EXPECT_FALSE(w.ad().表示中);
    w.seconds(0.2);
    EXPECT_TRUE(w.ad().表示中);
}

// Each row gives the callback's flag and whether the page appears at all. A failed load reports a
// skip without showing the page, while never_answers shows it and closes it with no callback.
TEST(AAAIncentiveAttach, TheOfferPageAnswersAsTheOutcomeSaysThenClosesItself) {
    struct Case {
        Outcome outcome;
        std::optional<bool> skipped;
        bool pageShown;
    };
    for (auto c : {Case{Outcome::completes, false, true}, Case{Outcome::closed_early, true, true},
                   Case{Outcome::never_answers, {}, true}, Case{Outcome::load_fails, true, false}}) {
        const std::string what(platform::ads::nameOf(c.outcome));
        IncentiveWorld w;
        w.listen();
        platform::ads::setOutcome(c.outcome);
        w.ad().show();
        auto& view = w.ad().webview->view();
        EXPECT_EQ(view.url(), "http://offer.test/offer.php") << what;
        EXPECT_EQ(view.visible(), c.pageShown) << what;
        EXPECT_EQ(AdWorld::onScreen("AAA[成果報酬広告]"), c.pageShown) << what;
        // Stops half a second before the self-close, when a failed load alone has finished; the
        // further second then carries the clock half a second past it.
        w.seconds(platform::ads::selfCloseSeconds - 0.5);
        // A page that cannot be had is skipped at once; the others wait for the player.
        EXPECT_EQ(w.finished.has_value(), !c.pageShown) << what;
        w.seconds(1);
        EXPECT_EQ(w.finished, c.skipped) << what;
        EXPECT_FALSE(view.visible()) << what;
        EXPECT_FALSE(AdWorld::onScreen("AAA[成果報酬広告]")) << what;
        EXPECT_TRUE(w.ad().表示中) << what;  // only hide clears it
        EXPECT_EQ(World::logged("CallOnError["), c.outcome == Outcome::load_fails) << what;
    }
}

// With the completes outcome the tapped link decides the flag: the take link gives false and the
// close link true. Under never_answers the same take link still closes the page, but the callback
// stays silent.
TEST(AAAIncentiveAttach, ThePagesLinksPostTheirMessagesAndNeverAnsweringPostsNothing) {
    struct Case {
        const char* link;
        Outcome outcome;
        std::optional<bool> skipped;
    };
    for (auto c : {Case{OfferPage::takeLink, Outcome::completes, false}, Case{OfferPage::closeLink, Outcome::completes, true},
                   Case{OfferPage::takeLink, Outcome::never_answers, {}}}) {
        IncentiveWorld w;
        platform::ads::setSelfClosing(false);  // as in a window: the player answers
        platform::ads::setOutcome(c.outcome);
        w.listen();
        w.ad().show();
        w.frames();
        w.tapPage(c.link);
        EXPECT_EQ(w.finished, c.skipped) << c.link;
        EXPECT_FALSE(w.ad().webview->view().visible()) << c.link;
        EXPECT_FALSE(AdWorld::onScreen("AAA[成果報酬広告]")) << c.link;
    }
}

}  // namespace

namespace {

// The failure here comes from the empty server map, not from a chosen outcome. With self-closing
// off, the close seen within two frames can only come from the failed load.
TEST(AAAIncentiveAttach, AnOfferPageThatCannotBeHadClosesAtOnceAsASkip) {
    IncentiveWorld w;
    w.bodies.clear();  // the server does not answer
    platform::ads::setSelfClosing(false);  // as in a window: no stand-in player would close it
    w.listen();
    w.ad().show();
    w.frames(2);
    EXPECT_FALSE(w.ad().webview->view().visible());
    EXPECT_FALSE(AdWorld::onScreen("AAA[成果報酬広告]"));
    EXPECT_EQ(w.finished, std::optional<bool>(true));
    // The expected text stops after the address, so any reason that follows it in the log is left
    // unchecked.
    EXPECT_TRUE(World::logged("CallOnError[the page could not be loaded: http://offer.test/offer.php"));
}

}  // namespace
