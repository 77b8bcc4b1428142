// Views: the ring of room views and the stack of close-ups.
#include <gtest/gtest.h>

#include "engine/game_view.hpp"
#include "engine/game_views.hpp"
#include "engine/game_views_for_front.hpp"
#include "platform/element.hpp"
#include "support/world.hpp"

using com::velkor::adv::GameViews;
using com::velkor::adv::GameViewsForFront;
using testing_support::World;

namespace {

// Views are authored away from the centre, at distinct places, so a test can tell a shown view
// from a hidden one by position. loose is registered but left out of the order, and far lies
// outside UpViews and joins it by naming it.
constexpr std::string_view kViews = R"(
element Canvas
  canvas
  element Views stretch
    GameViews
    element v1 pos=2000,0 size=640,1384
      GameView
    element v2 pos=4000,0 size=640,1384
      GameView
    element v3 pos=6000,0 size=640,1384
      GameView
    element loose pos=8000,0 size=640,1384
      GameView
  element UpViews stretch
    GameViewsForFront
    element A pos=0,3000 size=640,1384
      GameView
    element B pos=0,5000 size=640,1384
      GameView
  element elsewhere
    element far pos=9000,9000
      GameView 管理Views名=UpViews
)";

// Both containers write their show and hide callbacks into one events list, so tests can check the
// order of calls and not just the final state.
struct Views : ::testing::Test {
    World w;
    GameViews* views{};
    GameViewsForFront* up{};
    std::vector<std::string> events;
    void SetUp() override {
        w.load(kViews);
        views = GameViews::Find("Views");
        up = GameViewsForFront::Find("UpViews");
        views->set順序({"v1", "v2", "v3"});
        // The close-up container is a GameViews too. The cast gives both list entries the same
        // type, which the loop needs.
        for (GameViews* c : {views, static_cast<GameViews*>(up)}) {
            c->onShow = [this](const std::string& n) { events.push_back("show " + n); };
            c->onHide = [this](const std::string& n) { events.push_back("hide " + n); };
        }
    }
    platform::Vec2 pos(const char* n) { return w.element(n).rect().anchoredPosition; }
};

}  // namespace

TEST_F(Views, ShowingMovesAViewToTheCentreAndHidingBackToWhereItWasAuthored) {
    views->show("v2");
    EXPECT_EQ(pos("v2"), (platform::Vec2{0, 0}));
    // The position at the time of hiding is not what counts: v2 goes back to 4000,0, and the shift
    // to 5,5 is forgotten.
    w.element("v2").rect().anchoredPosition = {5, 5};  // moved while shown
    views->show("v3");
    EXPECT_EQ(pos("v2"), (platform::Vec2{4000, 0}));
    EXPECT_EQ(views->表示中のview名(), "v3");
    EXPECT_EQ(views->前回のview名, "v2");
}

TEST_F(Views, ShowingTheViewAlreadyShownDoesNothing) {
    views->show("v1");
    // Drops the events of the first show, so only the second is judged.
    events.clear();
    views->show("v1");
    EXPECT_TRUE(events.empty());
}

TEST_F(Views, HideWithNothingShownCallsOnHideWithTheEmptyName) {
    views->hide();
    // The callback still runs, with an empty name, so the recorded text ends after the space.
    EXPECT_EQ(events, (std::vector<std::string>{"hide "}));
}

TEST_F(Views, TheRingWrapsBothWays) {
    views->show("v3");
    // The order has indexes 0 to 2: stepping on from 2 gives 0, v1, and stepping back from 0 gives
    // 2, v3.
    views->showNext();
    EXPECT_EQ(views->表示中のview名(), "v1");
    views->showBefore();
    EXPECT_EQ(views->表示中のview名(), "v3");
    views->show(0);
    views->showBefore();
    EXPECT_EQ(views->表示中のview名(), "v3");
}

TEST_F(Views, AViewOutsideTheOrderIsShownAndTheIndexKeptUnlessForced) {
    views->show("v2");
    // With false the index stays at 1, the place of v2, so the next step goes to index 2, v3.
    views->show("loose", false);
    EXPECT_TRUE(World::logged("順番中に存在しないViewを呼びましていますよ？ name=loose"));
    EXPECT_EQ(views->表示中のview名(), "loose");
    views->showNext();
    EXPECT_EQ(views->表示中のview名(), "v3") << "steps from the view current before";
    // With true the index becomes 0, so the next step shows index 1, v2.
    views->show("loose", true);
    views->showNext();
    EXPECT_EQ(views->表示中のview名(), "v2") << "forced: steps from index 0";
}

TEST_F(Views, RefusalsLogAndChangeNothing) {
    views->show("v1");
    events.clear();
    views->show("nowhere");
    views->show(9);
    EXPECT_TRUE(World::logged("存在しないGameViewを呼びました name=nowhere"));
    EXPECT_TRUE(World::logged("指定した番号が不正です num=9"));
    EXPECT_EQ(views->表示中のview名(), "v1");
    EXPECT_TRUE(events.empty());

    // The order accepts names without checking them; ghost is refused only when a step tries to
    // show it.
    views->set順序({"v1", "ghost"});
    views->showNext();
    EXPECT_TRUE(World::logged("存在しないGameViewを呼びました name=ghost"));
    // With no order a step has nowhere to go; it is logged and v1 stays shown.
    views->set順序(std::vector<std::string>{});
    views->showNext();
    EXPECT_TRUE(World::logged("順序が指定されていません"));
    EXPECT_EQ(views->表示中のview名(), "v1");
}

TEST_F(Views, AOneViewRingReshowsTheSameView) {
    views->set順序({"v1"});
    views->show("v1");
    events.clear();
    // A step does not stop at the view already shown, as a plain show does: v1 is hidden and shown
    // again, and both callbacks run.
    views->showNext();
    EXPECT_EQ(events, (std::vector<std::string>{"hide v1", "show v1"}));
}

TEST_F(Views, TheOrderIsTheCallersListObject) {
    auto order = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"v1"});
    // The shared pointer overload keeps the caller's list and not a copy, so the name added
    // afterwards takes part in the ring.
    views->set順序(order);
    order->push_back("v2");
    views->show("v1");
    views->showNext();
    EXPECT_EQ(views->表示中のview名(), "v2");
}

TEST_F(Views, RegistrationRefusesDuplicatesAndBadContainers) {
    EXPECT_EQ(up->GameViews::views.count("far"), 1u) << "registered by container name";
    // A view registers under its element's name as it is added, so a second one on v1 clashes with
    // the first.
    auto& dup = w.element("v1").add<com::velkor::adv::GameView>();
    (void)dup;
    EXPECT_TRUE(World::logged("同一名のGameViewを登録しようとしました。name=v1"));
    EXPECT_EQ(views->views.at("v1").get(), w.element("v1").get<com::velkor::adv::GameView>()) << "the first stays";

    // This view names no container and its parent has none, so it has nowhere to register.
    auto& orphan = w.element("elsewhere").add<com::velkor::adv::GameView>();
    (void)orphan;
    EXPECT_TRUE(World::logged("管理Views名が未指定のGameViewのParentにGameViewsが存在しません。name=elsewhere"));
}

TEST_F(Views, CloseUpsStackAndCloseBackToTheOneBelow) {
    up->showTop("A");
    up->showTop("B");
    EXPECT_EQ(up->views数(), 2);
    // Index 0 is the top of the stack, the close-up shown last.
    EXPECT_EQ(up->toString(), "重なったview[0]B\n重なったview[1]A\n");
    events.clear();
    up->hide();
    // Re-showing A from the empty current view also hears onHide("").
    EXPECT_EQ(events, (std::vector<std::string>{"hide B", "hide ", "show A"}));
    EXPECT_TRUE(up->表示中か);
    EXPECT_EQ(pos("A"), (platform::Vec2{0, 0}));
    // With the last close-up gone nothing is left to show again, and A returns to its authored
    // place.
    up->hide();
    EXPECT_FALSE(up->表示中か);
    EXPECT_EQ(up->表示中のview名(), "");
    EXPECT_EQ(pos("A"), (platform::Vec2{0, 3000}));
}

TEST_F(Views, ShowingTheSameCloseUpTwiceStacksItTwiceAndShowsItOnce) {
    up->showTop("A");
    events.clear();
    // The stack grows to two, but A is already current, so showing it again has no effect and no
    // callback runs.
    up->showTop("A");
    EXPECT_TRUE(events.empty());
    // One entry is taken off, and A is shown again from the entry below, leaving one.
    up->hide();
    EXPECT_EQ(events, (std::vector<std::string>{"hide A", "hide ", "show A"}));
    EXPECT_EQ(up->views数(), 1);
}

TEST_F(Views, AnUnregisteredCloseUpIsStackedButNotShown) {
    // The name goes on the stack whether or not such a view exists, so a hide is still needed to
    // take it off.
    up->showTop("nowhere");
    EXPECT_TRUE(World::logged("存在しないGameViewを呼びました name=nowhere"));
    EXPECT_EQ(up->views数(), 1);
    EXPECT_FALSE(up->表示中か);
    up->hide();
    EXPECT_EQ(up->views数(), 0);
}

TEST_F(Views, PlainShowAndForcedHideEmptyTheStack) {
    up->showTop("A");
    // A plain show drops the stacked A and does not stack B, so the count is 0 although B was just
    // shown.
    up->show("B");
    EXPECT_EQ(up->views数(), 0);
    up->showTop("A");
    up->showTop("B");
    // An ordinary hide would bring A back here; the forced one drops both entries and shows
    // nothing.
    up->hide_force();
    EXPECT_EQ(up->views数(), 0);
    EXPECT_FALSE(up->表示中か);
    EXPECT_EQ(up->表示中のview名(), "");
}
