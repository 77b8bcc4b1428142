// The component lifecycle, the order of work in a frame, and scene loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/element.hpp"
#include "support/world.hpp"

using testing_support::World;

namespace {

// Small scenes given as text are run through a whole runtime to check what happens and in which
// order. Probes write the calls they get into this shared journal; a test clears it, acts, and
// compares the full list, so an extra call fails as surely as a wrong order. The list is static
// and outlives each test, which is why ProbeWorld empties it. Scene loads and destroys asked of
// the runtime wait for a later point, so tests run frames before looking at their effect.
std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

// Writes every lifecycle call into the journal as "name:event".
struct Probe : platform::Behaviour {
    std::string tag;
    // The tag=a of the scene text arrives through this field before awake runs, so a loaded probe
    // notes "a:awake" and not ":awake".
    void describe(platform::Fields& f) override { f.field("tag", tag); }
    void note(const std::string& what) { journal().push_back(tag + ":" + what); }
    void awake() override { note("awake"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onApplicationPause(bool paused) override { note(paused ? "pause" : "resume"); }
    void onDestroy() override { note("destroy"); }
};

// A probe that keeps its root across loads as it wakes, as the environment does.
struct Keeper : Probe {
    // Notes the call first, then moves its root to the survivors while the scene may still have
    // other roots to wake.
    void awake() override {
        Probe::awake();
        platform::Runtime::current().scenes().keepAcrossLoads(element());
    }
};

// The kinds are registered before any load, because a scene text that names an unknown component
// is refused.
struct ProbeWorld : World {
    ProbeWorld() {
        rt().kinds().add<Probe>("Probe");
        rt().kinds().add<Keeper>("Keeper");
        journal().clear();
    }
};

}  // namespace

TEST(Lifecycle, WakesInTreeOrderThenStartsBeforeTheFirstUpdate) {
    ProbeWorld w;
    w.load(R"(
element A
  Probe tag=a
  element B
    Probe tag=b
  element C inactive
    Probe tag=c
element D
  Probe tag=d
)");
    EXPECT_EQ(journal(), (std::vector<std::string>{"a:awake", "b:awake", "d:awake"}));
    journal().clear();
    w.frames();
    // Every start comes before the first update, also across roots. C has no entries because its
    // element is inactive.
    EXPECT_EQ(journal(), (std::vector<std::string>{"a:start", "b:start", "d:start", "a:update", "b:update", "d:update"}));

    journal().clear();
    w.element("A").children()[1]->setActive(true);  // C wakes when it first becomes active
    // Activating only wakes the probe; its start is not part of this call.
    EXPECT_EQ(journal(), (std::vector<std::string>{"c:awake"}));
}

TEST(Lifecycle, ComponentAddedAtRunTimeWakesAtOnceAndStartsBeforeItsFirstFrame) {
    ProbeWorld w;
    w.load("element A\n");
    auto& p = w.element("A").add<Probe>();
    p.tag = "late";  // set after awake: awake ran inside add()
    EXPECT_EQ(journal(), (std::vector<std::string>{":awake"}));
    w.frames();
    EXPECT_EQ(journal(), (std::vector<std::string>{":awake", "late:start", "late:update"}));
}

TEST(Lifecycle, InactiveElementsAreNotUpdatedAndPauseReachesAwakeComponents) {
    ProbeWorld w;
    w.load("element A\n  Probe tag=a\nelement B\n  Probe tag=b\n");
    w.frames();
    journal().clear();
    w.element("B").setActive(false);
    w.frames();
    EXPECT_EQ(journal(), (std::vector<std::string>{"a:update"}));
    journal().clear();
    w.rt().applicationPause(true);
    w.rt().applicationPause(false);
    // B's probe has woken and run a frame, yet it hears neither call while its element is
    // inactive.
    EXPECT_EQ(journal(), (std::vector<std::string>{"a:pause", "a:resume"}));
}

// Only the step from no cause to some cause, and back to none, is heard. With a video, the
// player's cause brings the pause; the window leaving and returning changes nothing while that
// cause lasts; closing the video removes the last one and brings the resume.
TEST(Lifecycle, TheApplicationPausesWhenTheFirstCauseSendsItAwayAndResumesWhenTheLastLetsItBack) {
    using Away = platform::Runtime::Away;
    struct Step {
        Away cause;
        bool away;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"minimised and restored", {{Away::window, true}, {Away::window, false}}, {"a:pause", "a:resume"}},
        {"told twice each way", {{Away::window, true}, {Away::window, true}, {Away::window, false}, {Away::window, false}},
         {"a:pause", "a:resume"}},
        {"back without having left", {{Away::videoPlayer, false}}, {}},
        // The player leaves the game during a video and comes back: the game
        // stays away until the video is closed.
        {"minimised during a video",
         {{Away::videoPlayer, true}, {Away::window, true}, {Away::window, false}, {Away::videoPlayer, false}},
         {"a:pause", "a:resume"}},
        {"a video while minimised",
         {{Away::window, true}, {Away::videoPlayer, true}, {Away::videoPlayer, false}, {Away::window, false}},
         {"a:pause", "a:resume"}},
    };
    for (const auto& c : cases) {
        ProbeWorld w;
        w.load("element A\n  Probe tag=a\n");
        // Drops the awake entry made by loading, so that just pause and resume are compared.
        journal().clear();
        for (const Step& step : c.steps) w.rt().setAway(step.cause, step.away);
        EXPECT_EQ(journal(), c.heard) << c.what;
        EXPECT_FALSE(w.rt().away()) << c.what;
    }
}

TEST(Lifecycle, DestroyWaitsForTheSafePointAndTellsChildrenFirst) {
    ProbeWorld w;
    w.load("element A\n  Probe tag=a\n  element B\n    Probe tag=b\n");
    w.frames();
    journal().clear();
    platform::destroy(w.element("A"));
    platform::destroy(w.element("B"));  // already going with its parent
    EXPECT_TRUE(journal().empty());
    w.frames();
    // What is queued no longer updates; it is destroyed at the safe point.
    EXPECT_EQ(journal(), (std::vector<std::string>{"b:destroy", "a:destroy"}));
    EXPECT_EQ(w.rt().scenes().find("A"), nullptr);
}

TEST(FrameOrder, InputThenUpdateThenRoutinesThenEndOfFrameThenLoads) {
    ProbeWorld w;
    w.load(R"(
element Canvas
  canvas
  element spot size=100,100
    image
    button
    Probe tag=p
)");
    w.frames();
    journal().clear();
    auto& probe = *w.element("spot").get<Probe>();
    w.element("spot").get<platform::Button>()->onClick.addListener([] { journal().push_back("click"); });
    // The captures live in the lambda object, not in the coroutine, so the lambda must stay alive
    // until the routine has ended. Keeping it in a named local does that; a temporary would leave
    // the references dangling after the first wait.
    auto routine = [&]() -> platform::Routine {
        co_await platform::nextFrame();
        journal().push_back("routine");
        co_await platform::endOfFrame();
        journal().push_back("end of frame");
        w.rt().scenes().load(std::make_unique<platform::Scene>("next", -1), platform::LoadMode::additive);
    };
    probe.startRoutine(routine());
    w.tap("spot");
    // The tap runs a single frame, hence one update. No start is listed because the frame before
    // the journal was cleared already ran it.
    EXPECT_EQ(journal(), (std::vector<std::string>{"click", "p:update", "routine", "end of frame"}));
    EXPECT_NE(w.rt().scenes().findLoaded("next"), nullptr) << "a load asked for in a frame completes before the next";
}

TEST(SceneLoads, ARoutineThatWaitsOneFrameAfterAskingFindsTheNewScene) {
    World w;
    w.load("element host\n");
    struct Host : platform::Behaviour {};
    auto& host = w.element("host").add<Host>();
    bool found = false;
    auto routine = [&]() -> platform::Routine {
        w.rt().scenes().load("room", platform::LoadMode::additive);
        co_await platform::nextFrame();
        // One wait is enough: the load asked for above completes before the next frame resumes the
        // routine.
        found = w.rt().scenes().find("透明_box") != nullptr;
    };
    host.startRoutine(routine());
    w.frames();
    EXPECT_TRUE(found);
}

TEST(SceneLoads, LoadsRequestedWhileWakingCompleteBeforeTheNextFrame) {
    World w;
    struct Loader : platform::Behaviour {
        void awake() override { platform::Runtime::current().scenes().load("room", platform::LoadMode::additive); }
    };
    w.rt().kinds().add<Loader>("Loader");
    w.load("element boot\n  Loader\n");
    // No frame is run here: the load asked for in awake is done by the time w.load returns.
    EXPECT_NE(w.rt().scenes().find("透明_box"), nullptr);
}

TEST(SceneLoads, NamesResolveAsGivenOrByTheirLastSegment) {
    World w;
    for (const char* name : {"room", "nested/deeper/little"}) EXPECT_TRUE(w.rt().scenes().resolve(name)) << name;
    EXPECT_EQ(*w.rt().scenes().resolve("little"), "nested/deeper/little");
    // A name matches as the whole path or as the last segment alone; a longer tail of the path,
    // like this one, finds nothing.
    EXPECT_FALSE(w.rt().scenes().resolve("deeper/little"));
    EXPECT_EQ(*w.rt().scenes().pathOfBuildIndex(0), "room");
}

TEST(SceneLoads, AMissingOrBrokenSceneLogsAnErrorOnceAndChangesNothing) {
    World w;
    w.load("element keep\n");
    for (const char* name : {"nowhere", "broken"}) {
        // Clearing for each name makes the single line counted below belong to that name.
        platform::log::clear();
        // Asked again on every frame (as the boot screen does), it is reported once.
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_FALSE(w.rt().scenes().load(name));
            w.frames();
        }
        EXPECT_NE(w.rt().scenes().find("keep"), nullptr);
        ASSERT_EQ(platform::log::lines().size(), 1u) << name;
        EXPECT_EQ(platform::log::lines().back().level, platform::log::Level::error);
    }
    // The log still holds the report on "broken", the last name tried, with its file, line and
    // component.
    EXPECT_TRUE(World::logged("broken.scene:3: unknown component \"NoSuchThing\""));
    EXPECT_FALSE(w.rt().scenes().load(7));
}

TEST(SceneLoads, SingleLoadsReplaceEverythingButTheSurvivors) {
    World w;
    w.load("element env\nelement other\n", "first");
    w.rt().scenes().keepAcrossLoads(w.element("env"));
    // With no mode given the load is a single one: it drops other and spares env, which was kept
    // beforehand.
    w.rt().scenes().load("room");
    w.frames();
    EXPECT_NE(w.rt().scenes().find("env"), nullptr);
    EXPECT_EQ(w.rt().scenes().find("other"), nullptr);
    EXPECT_EQ(w.rt().scenes().active()->path(), "room");
    w.rt().scenes().load("little", platform::LoadMode::additive);
    w.frames();
    EXPECT_EQ(w.rt().scenes().active()->path(), "room") << "an additive load keeps the active scene";
    EXPECT_TRUE(w.rt().scenes().unload("little"));
    w.frames();
    EXPECT_EQ(w.rt().scenes().findLoaded("little"), nullptr);
}

TEST(SceneLoads, EveryRootWakesWhenAnEarlierOneLeavesTheSceneWhileWaking) {
    ProbeWorld w;
    w.load("element env\n  Keeper tag=env\nelement effect\n  Probe tag=effect\nelement last\n  Probe tag=last\n");
    // Waking env takes its root out of the scene halfway through; a plain walk by index over the
    // shrinking list would step over effect.
    EXPECT_EQ(journal(), (std::vector<std::string>{"env:awake", "effect:awake", "last:awake"}));
    EXPECT_EQ(w.element("env").scene(), &w.rt().scenes().survivors());
}
