// The animator bridge over the animator: requests completed by the end of
// their clip or by a clip's event, one action a frame.
#include <gtest/gtest.h>

#include "engine/animation_state_check.hpp"
#include "engine/game_animator_bridge.hpp"
#include "platform/animator.hpp"
#include "support/world.hpp"

using com::velkor::adv::Animation情報;
using com::velkor::adv::GameAnimatorBridge;
using testing_support::World;

namespace {

// The door's open clip lasts one second, with an event at its start and one halfway; close lasts
// half a second. The second element has a bridge but no Animator.
constexpr std::string_view kDoor = R"(
element Canvas
  canvas
  element door size=100,100
    Animator clips=open:1.0,close:0.5 events=open@0.5:ring,open@0:begin
    AnimationStateCheck state=open
    AnimationStateCheck state=close
    GameAnimatorBridge
  element plain size=10,10
    GameAnimatorBridge
)";

// Actions made here note their name and frame in ran, so tests can check both the order and the
// exact frame. A request waits in the bridge's infolist under its trigger and event joined by an
// underscore, such as open_finish.
struct Bridge : ::testing::Test {
    World w;
    GameAnimatorBridge* bridge{nullptr};
    platform::Animator* animator{nullptr};
    std::vector<std::pair<std::string, std::uint64_t>> ran;  // action, frame
    void SetUp() override {
        w.load(kDoor);
        bridge = GameAnimatorBridge::Find("door");
        animator = w.element("door").get<platform::Animator>();
        w.frames(1);
    }
    // The name is copied into the action, which runs frames later. The frame number is read when
    // the action runs, not when it is made.
    std::function<void()> action(std::string name) {
        return [this, name] { ran.emplace_back(name, w.rt().clock().frameCount()); };
    }
    // The default event, finish, stands for the end of the clip; another name waits for a clip
    // event.
    std::shared_ptr<Animation情報> request(std::string trigger, std::vector<std::string> actions, std::string event = "finish") {
        auto info = std::make_shared<Animation情報>(trigger, event);
        std::vector<std::function<void()>> a;
        for (auto& n : actions) a.push_back(action(n));
        info->setアニメアクション(a);
        return info;
    }
    // Runs frames until an action has run, at most `limit`.
    void until(std::size_t count, int limit = 120) {
        // The count is the total since the test began, not a number of further actions. Reaching
        // the limit is not reported, so callers check the size of ran themselves.
        for (int i = 0; i < limit && ran.size() < count; ++i) w.frames(1);
    }
};

TEST_F(Bridge, TheEndOfTheClipRunsTheActionsOnePerFrame) {
    bridge->playアニメーション(request("open", {"a", "b", "c"}));
    EXPECT_EQ(bridge->infolist.count("open_finish"), 1u);
    const auto firedOn = w.rt().clock().frameCount();
    until(1);
    ASSERT_EQ(ran.size(), 1u);
    // One second of clip at 30 frames per second: entered on the next frame.
    EXPECT_EQ(ran[0].second, firedOn + 1 + 30);
    until(3);
    ASSERT_EQ(ran.size(), 3u);
    EXPECT_EQ(ran[1].second, ran[0].second + 1);
    EXPECT_EQ(ran[2].second, ran[0].second + 2);
    EXPECT_EQ(bridge->infolist.count("open_finish"), 1u);  // removed on the frame after the last
    w.frames(1);
    EXPECT_TRUE(bridge->infolist.empty());
    w.frames(60);
    EXPECT_EQ(ran.size(), 3u) << "the end is reported once per entry";
}

TEST_F(Bridge, OnlyTheClipOfTheTriggersNameCompletesIt) {
    bridge->playアニメーション(request("open", {"opened"}));
    // close ends after about 15 frames, well within the 30 run here. Its report looks for
    // close_finish, finds no request and logs that, leaving open_finish waiting.
    animator->setTrigger("close");  // another clip ends first
    w.frames(30);
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(World::logged("指定されたAnimation情報がありません name=close_finish"));
    EXPECT_EQ(bridge->infolist.count("open_finish"), 1u);
    // The trigger is set on the animator directly, yet the request completes: it waits for the
    // clip's end, whoever started the clip.
    animator->setTrigger("open");
    until(1);
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(Bridge, ARepeatedRequestReplacesTheWaitingOne) {
    bridge->playアニメーション(request("open", {"first", "first again"}));
    bridge->playアニメーション(request("open", {"second"}));
    EXPECT_TRUE(World::logged("同一のAnimation情報がすでに登録されています name=open_finish"));
    w.frames(60);
    // Only the name and the number of entries matter here, so the frame is compared with itself.
    // The check for an empty list keeps a failing run from reading ran[0] out of bounds.
    EXPECT_EQ(ran, (decltype(ran){{"second", ran.empty() ? 0 : ran[0].second}}));
    EXPECT_TRUE(bridge->infolist.empty());
}

TEST_F(Bridge, ARequestWithoutActionsIsRemovedWhenItsEventArrives) {
    bridge->playアニメーション(request("close", {}));
    // One frame to enter the clip and 15 for its half second make 16.
    w.frames(16);
    EXPECT_TRUE(bridge->infolist.empty());
}

TEST_F(Bridge, ClipEventsCompleteRequestsWaitingForThem) {
    // The same trigger with different events gives two keys, open_ring and open_begin, so neither
    // request replaces the other.
    bridge->playアニメーション(request("open", {"rang"}, "ring"));
    bridge->playアニメーション(request("open", {"began"}, "begin"));  // an event at the clip's start
    const auto firedOn = w.rt().clock().frameCount();
    until(2);
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran[0], (std::pair<std::string, std::uint64_t>{"began", firedOn + 1}));
    // Halfway through a one-second clip is 15 frames after it was entered.
    EXPECT_EQ(ran[1], (std::pair<std::string, std::uint64_t>{"rang", firedOn + 1 + 15}));
}

TEST_F(Bridge, ARequestRegisteredAnewWhileTheOldOneRunsStaysRegistered) {
    bridge->playアニメーション(request("close", {"old 1", "old 2"}));
    until(1);
    // old 2 is still to run when the new request takes the same key. When the old request finishes
    // it must not remove the new entry, or new would not be found at the end of the clip.
    bridge->playアニメーション(request("close", {"new"}));  // also fires close again
    until(3);
    EXPECT_EQ(ran[1].first, "old 2");
    EXPECT_EQ(ran[2].first, "new");
}

TEST_F(Bridge, WithoutAnAnimatorRequestsWaitAndReportsAreIgnored) {
    auto* plain = GameAnimatorBridge::Find("plain");
    // The missing Animator is logged, but the request is registered all the same.
    plain->playアニメーション(request("open", {"x"}));
    EXPECT_TRUE(World::logged("GameAnimatorBridgeがAnimatorのないオブジェクトにアタッチされています name=plain"));
    EXPECT_EQ(plain->toString(), "[Animation情報: name=open_finish, キュー数=1]\n");
    plain->onCallbackアニメーション("finish");  // no clip playing: the key is "_finish"
    EXPECT_TRUE(World::logged("指定されたAnimation情報がありません name=_finish"));
    // Here the caller names the clip, so the key becomes open_finish and the waiting request
    // completes.
    plain->onCallbackアニメーションRaw("finish", "open");
    w.frames(1);
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(Bridge, DestroyingTheBridgeStopsItsExecuters) {
    bridge->playアニメーション(request("close", {"a", "b", "c"}));
    until(1);
    platform::destroy(w.element("door"));
    // Five frames would be ample for c, which does not run.
    w.frames(5);
    EXPECT_EQ(ran.size(), 2u);  // the frame that destroys it still runs its routines
}

TEST(AnimatorScene, BrokenClipAndEventListsFailTheLoad) {
    World w;
    // Each line breaks one rule: a clip without a length, a length of zero, an event time that is
    // not a number, an event on an unknown clip, and an event without a name.
    for (std::string_view line : {"Animator clips=open", "Animator clips=open:0", "Animator clips=open:1 events=open@x:e",
                                  "Animator clips=open:1 events=shut@0:e", "Animator clips=open:1 events=open@0.5:"}) {
        auto r = platform::parseSceneText("element a\n  " + std::string(line) + "\n", "t.scene", "t", -1, w.rt().kinds());
        EXPECT_EQ(r.scene, nullptr) << line;
    }
}

}  // namespace
