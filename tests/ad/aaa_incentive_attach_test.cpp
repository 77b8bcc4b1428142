#include "ad/aaa_incentive_attach.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "ad/ad.hpp"
#include "app/webview_with_easy_margin.hpp"
#include "platform/ads/offer_page.hpp"
#include "platform/ads/outcome.hpp"
#include "support/ad_world.hpp"

namespace {

using com::velkor::ad::AAAIncentiveAttach;
using com::velkor::ad::Ad;
using platform::ads::OfferPage;
using platform::ads::Outcome;
using testing_support::AdWorld;
using testing_support::World;

const std::string slot = R"(<c><waku name="インセンティブ広告" type="incentive">
  <asp name="web" rate="100"><param name="url" value="http://offer.test/offer.php"/><param name="other" value="x"/></asp>
</waku></c>)";

struct IncentiveWorld : AdWorld {
    IncentiveWorld() : AdWorld(slot) { registry().インセンティブ広告作成(); }
    AAAIncentiveAttach& ad() { return *dynamic_cast<AAAIncentiveAttach*>(Ad::getインセンティブ広告()); }
    std::optional<bool> finished;  // the skipped flag of the last finish
    void listen() {
        ad().setOnFinish([this](bool skipped) { finished = skipped; });
    }
};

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

TEST(AAAIncentiveAttach, TheOfferPageAnswersAsTheOutcomeSaysThenClosesItself) {
    struct Case {
        Outcome outcome;
        std::optional<bool> skipped;
        bool pageShown;
    };
    for (auto c : {Case{Outcome::completes, false, true}, Case{Outcome::closed_early, true, true},
                   Case{Outcome::never_answers, {}, true}, Case{Outcome::load_fails, {}, false}}) {
        const std::string what(platform::ads::nameOf(c.outcome));
        IncentiveWorld w;
        w.listen();
        platform::ads::setOutcome(c.outcome);
        w.ad().show();
        auto& view = w.ad().webview->view();
        EXPECT_EQ(view.url(), "http://offer.test/offer.php") << what;
        EXPECT_EQ(view.visible(), c.pageShown) << what;
        EXPECT_EQ(AdWorld::onScreen("AAA[成果報酬広告]"), c.pageShown) << what;
        w.seconds(platform::ads::selfCloseSeconds - 0.5);
        EXPECT_FALSE(w.finished) << what;
        w.seconds(1);
        EXPECT_EQ(w.finished, c.skipped) << what;
        EXPECT_FALSE(view.visible()) << what;
        EXPECT_FALSE(AdWorld::onScreen("AAA[成果報酬広告]")) << what;
        EXPECT_TRUE(w.ad().表示中) << what;  // only hide clears it
        EXPECT_EQ(World::logged("CallOnError["), c.outcome == Outcome::load_fails) << what;
    }
}

TEST(AAAIncentiveAttach, ThePagesButtonsPostTheirMessages) {
    for (auto [button, skipped] : {std::pair{OfferPage::takeLink, false}, std::pair{OfferPage::closeLink, true}}) {
        IncentiveWorld w;
        platform::ads::setSelfClosing(false);  // as in a window: the player answers
        w.listen();
        w.ad().show();
        w.frames();
        w.tap(button);
        EXPECT_EQ(w.finished, skipped) << button;
        EXPECT_FALSE(w.ad().webview->view().visible());
    }
}

}  // namespace
