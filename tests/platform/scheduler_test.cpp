// Routines: their waits, their order, and their ownership.
#include <gtest/gtest.h>

#include <vector>

#include "platform/element.hpp"
#include "support/world.hpp"

using platform::Routine;
using testing_support::World;

namespace {

// Coroutine routines are started on an empty Behaviour, and the tests advance frames by hand to
// see when each one resumes. Every routine belongs to the Host that started it, so it ends when it
// runs out, when the owner stops it, or when the owner or its scene goes. The usual order is to
// load the scene, add a Host, start the routines and then run frames. The routines report through
// locals captured by reference, which the test reads between frames.
struct Host : platform::Behaviour {};

constexpr std::string_view kHostScene = R"(
element Root
  canvas
  element host
)";

// The scene must be loaded first, since the element is looked up by name. Each call adds another
// Host to it.
Host& addHost(World& w) { return w.element("host").add<Host>(); }

}  // namespace

TEST(Routines, RunAtOnceUpToTheirFirstWait) {
    World w;
    w.load(kHostScene);
    int steps = 0;
    // The lambda is kept in a named local because a coroutine lambda's captures live in the
    // closure object, not in the coroutine's own frame. A temporary would be gone by the time the
    // routine resumed.
    auto routine = [&]() -> Routine {
        ++steps;
        co_await platform::nextFrame();
        ++steps;
    };
    addHost(w).startRoutine(routine());
    EXPECT_EQ(steps, 1);
    w.frames();
    EXPECT_EQ(steps, 2);
    // A finished routine is dropped in the same frame it ends in, not kept until the next one.
    EXPECT_EQ(w.rt().routines().alive(), 0u);
}

// At 30 frames per second a wait of t seconds ends on the first frame at
// which t has passed on the frame clock.
TEST(Routines, SecondsEndOnTheFirstFrameAtWhichTheyHavePassed) {
    struct Case {
        double seconds;
        std::uint64_t frames;
    };
    // 0.1 s at 30 frames per second is 3 frames. 0.01 s is less than one frame and still ends on
    // frame 1, and so does a wait of zero: a wait never resumes within the frame it began in.
    for (Case c : {Case{0.1, 3}, Case{1.0, 30}, Case{0.5, 15}, Case{0.01, 1}, Case{0.0, 1}}) {
        World w;
        w.load(kHostScene);
        // Zero stands for "has not ended", as the first frame is number 1.
        std::uint64_t endedOn = 0;
        auto routine = [&]() -> Routine {
            co_await platform::seconds(c.seconds);
            endedOn = w.rt().clock().frameCount();
        };
        addHost(w).startRoutine(routine());
        w.frames(40);
        EXPECT_EQ(endedOn, c.frames) << c.seconds << " s";
    }
}

TEST(Routines, ChangingTheFrameRateKeepsTheClockContinuous) {
    World w;
    w.rt().clock().beginFrame();  // frame 1 at 1/30 s
    w.rt().setFrameRate(24);
    // 24 more frames at 1/24 s add exactly one second to the 1/30 s already passed. A clock that
    // divided the frame count by the current rate would give 25 / 24, about 1.042, and jump at the
    // change.
    for (int i = 0; i < 24; ++i) w.rt().clock().beginFrame();
    EXPECT_NEAR(w.rt().clock().time(), 1.0 / 30 + 1.0, 1e-9);
}

TEST(Routines, WaitsOfEveryKind) {
    World w;
    w.load(kHostScene);
    Host& host = addHost(w);
    std::vector<std::string> events;
    bool open = false;

    auto child = [&]() -> Routine {
        events.push_back("child starts");
        co_await platform::nextFrame();
        events.push_back("child ends");
    };
    auto other = [&]() -> Routine {
        co_await platform::seconds(0.2);
        events.push_back("other ends");
    };
    auto main = [&]() -> Routine {
        // Awaiting a routine directly starts it inside the caller, so "child starts" is already
        // recorded when startRoutine returns.
        co_await child();  // runs in place
        events.push_back("after child");
        // Started as a routine of its own, "other" comes after "main" in the resume order.
        // Awaiting its handle only waits for it to finish.
        auto h = host.startRoutine(other());
        co_await h;
        events.push_back("after other");
        co_await platform::until([&] { return open; });
        events.push_back("after until");
        co_await platform::endOfFrame();
        events.push_back("end of frame");
    };
    host.startRoutine(main());
    EXPECT_EQ(events, (std::vector<std::string>{"child starts"}));
    // The child's last step and the parent's next one share a frame; returning from an awaited
    // routine costs no extra frame.
    w.frames();
    EXPECT_EQ(events.back(), "after child");
    w.frames(6);  // "other" ends on frame 7, after "main" looked at it that frame
    EXPECT_EQ(events.back(), "other ends");
    w.frames();
    EXPECT_EQ(events.back(), "after other");
    // The condition is still false, so these frames must add no event.
    w.frames(3);
    EXPECT_EQ(events.back(), "after other");
    open = true;
    // One frame is enough for both waits: the condition is seen to be true, and the end of that
    // same frame follows.
    w.frames();
    EXPECT_EQ(events, (std::vector<std::string>{"child starts", "child ends", "after child", "other ends", "after other",
                                                "after until", "end of frame"}));
}

TEST(Routines, EndOfFrameRunsAfterEveryRoutineOfTheFrame) {
    World w;
    w.load(kHostScene);
    Host& host = addHost(w);
    std::vector<std::string> order;
    auto late = [&]() -> Routine {
        co_await platform::nextFrame();
        co_await platform::endOfFrame();
        order.push_back("end of frame");
    };
    auto normal = [&]() -> Routine {
        co_await platform::nextFrame();
        order.push_back("frame");
    };
    // The late routine is started first on purpose. By starting order alone it would record first,
    // so only the end-of-frame wait can put it last.
    host.startRoutine(late());
    host.startRoutine(normal());
    w.frames();
    EXPECT_EQ(order, (std::vector<std::string>{"frame", "end of frame"}));
}

TEST(Routines, ResumeInTheOrderTheyWereStarted) {
    World w;
    w.load(kHostScene);
    Host& host = addHost(w);
    std::vector<int> order;
    auto tick = [&](int id) -> Routine {
        for (int i = 0; i < 2; ++i) {
            co_await platform::nextFrame();
            order.push_back(id);
        }
    };
    // The ids are out of numerical order, so sorting by id would not pass for starting order.
    for (int id : {3, 1, 2}) host.startRoutine(tick(id));
    w.frames(2);
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2, 3, 1, 2}));
}

TEST(Routines, DieWithTheirComponentAndTheirScene) {
    World w;
    w.load(kHostScene);
    // Lives in the coroutine's frame, so its destructor shows when that frame is destroyed, even
    // though the loop never ends by itself.
    struct Guard {
        int* count;
        ~Guard() { ++*count; }
    };
    int destroyed = 0, resumed = 0;
    auto forever = [&]() -> Routine {
        Guard g{&destroyed};
        while (true) {
            co_await platform::nextFrame();
            ++resumed;
        }
    };
    addHost(w).startRoutine(forever());
    w.frames(2);
    EXPECT_EQ(resumed, 2);

    platform::destroy(w.element("host"));
    EXPECT_EQ(destroyed, 0) << "destruction waits for the frame's safe point";
    w.frames();
    EXPECT_EQ(destroyed, 1) << "the routine's locals are destroyed with it";
    EXPECT_EQ(w.rt().routines().alive(), 0u);

    w.load(kHostScene);
    addHost(w).startRoutine(forever());
    w.load("element Other\n");  // replaces the scene
    // Replacing a scene destroys its routines during the load, without waiting for a frame.
    EXPECT_EQ(destroyed, 2);
    w.frames(2);
    // The third step belongs to the first host's routine, which still ran once in the frame that
    // destroyed it. The second routine never got past its first wait.
    EXPECT_EQ(resumed, 3) << "no routine of the unloaded scene runs again";
}

TEST(Routines, CanStopTheirOwnerFromInside) {
    World w;
    w.load(kHostScene);
    Host& host = addHost(w);
    int after = 0;
    auto selfStopping = [&]() -> Routine {
        co_await platform::nextFrame();
        // The coroutine is executing at this point, so its frame has to survive until it next
        // suspends.
        host.stopAllRoutines();
        ++after;  // the step in progress finishes; nothing after its next wait runs
        co_await platform::nextFrame();
        ++after;
    };
    host.startRoutine(selfStopping());
    w.frames(3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(w.rt().routines().alive(), 0u);
}
