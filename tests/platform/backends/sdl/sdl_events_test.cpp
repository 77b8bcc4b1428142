// Window events as the game gets them: taps, screen sizes, pause, quit.
#include <gtest/gtest.h>

#include "platform/backends/sdl/sdl_events.hpp"
#include "platform/element.hpp"
#include "platform/graphics.hpp"
#include "support/world.hpp"

using platform::sdl::EventTranslator;
using testing_support::World;

namespace {

// Anchor and pivot 0,1 pin the button to the upper left corner, where window coordinates start. At
// the layout's own scale it takes x and y from 0 to 100, so a click at (50, 50) is in its middle.
constexpr std::string_view kScene = R"(
element Canvas
  canvas order=0
  element top_left anchor=0,1 pivot=0,1 size=100,100
    image
    button
  element pauses
    PauseRecorder
)";

// Keeps each call rather than the latest state, so a pause told twice shows up as two entries. The
// list is static because the registry makes the object, and it outlives a test, hence the clear in
// SetUp.
struct PauseRecorder : platform::Behaviour {
    static inline std::vector<bool> calls;
    void onApplicationPause(bool paused) override { calls.push_back(paused); }
};

// SDL_Event is a union, and the type says which member counts. `which` names the mouse;
// SDL_TOUCH_MOUSEID there marks a mouse event that SDL made from a touch.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Positions run from 0 to 1 across the window, unlike the mouse's pixels. The id tells one finger
// from another between press and release.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The two numbers carry the new size for SDL_WINDOWEVENT_SIZE_CHANGED; the other events in these
// tests leave them 0.
SDL_Event window(Uint8 event, int w = 0, int h = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.data1 = w;
    e.window.data2 = h;
    return e;
}

// The translator lives as long as one test, so what it remembers, such as being paused, carries
// over from one call to the next.
struct WindowEvents : ::testing::Test {
    World w;
    EventTranslator events;
    void SetUp() override {
        w.rt().kinds().add<PauseRecorder>("PauseRecorder");
        PauseRecorder::calls.clear();
        w.load(kScene);
    }
    // Feeds the events, runs a frame, answers what the last click reached.
    std::string clickAfter(std::initializer_list<SDL_Event> list) {
        // Without this a list that makes no click would answer with the click of the call before.
        w.rt().input().forgetLastClick();
        for (const SDL_Event& e : list) EXPECT_TRUE(events.handle(e, w.rt()));
        w.frames();
        // Two answers must be kept apart: "no click" means the input recorded none, "nothing" that
        // a click was made but reached no receiver.
        auto& click = w.rt().input().lastClick();
        return click ? click->receiver() : "no click";
    }
};

}  // namespace

TEST_F(WindowEvents, LeftClicksAndFirstFingerTouchesAreTaps) {
    EXPECT_EQ(clickAfter({mouse(SDL_MOUSEBUTTONDOWN, 50, 50), mouse(SDL_MOUSEBUTTONUP, 50, 50)}), "top_left");
    EXPECT_EQ(clickAfter({mouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_RIGHT), mouse(SDL_MOUSEBUTTONUP, 50, 50, SDL_BUTTON_RIGHT)}), "no click");
    EXPECT_EQ(clickAfter({mouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                          mouse(SDL_MOUSEBUTTONUP, 50, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)}),
              "no click")
        << "the mouse echo of a touch";
    // Touch positions are fractions of the window: (0.05, 0.02) of 640 x 1384 is inside top_left.
    EXPECT_EQ(clickAfter({finger(SDL_FINGERDOWN, 7, 0.05f, 0.02f), finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f),
                          finger(SDL_FINGERUP, 8, 0.9f, 0.9f), finger(SDL_FINGERUP, 7, 0.05f, 0.02f)}),
              "top_left")
        << "a second finger neither presses nor releases";
    EXPECT_EQ(clickAfter({mouse(SDL_MOUSEBUTTONDOWN, 50, 50), mouse(SDL_MOUSEBUTTONUP, 600, 1300)}), "nothing")
        << "released elsewhere";
}

TEST_F(WindowEvents, OnAWideWindowClicksAndTouchesMapThroughTheFittedLayoutAndTheBarsTakeNone) {
    // 1384 pixels high: the layout at its own scale, between bars of 320 pixels.
    EXPECT_TRUE(events.handle(window(SDL_WINDOWEVENT_SIZE_CHANGED, 1280, 1384), w.rt()));
    // The layout is 640 wide here and starts at (1280 - 640) / 2 = 320, so x = 370 is 50 in the
    // layout. The click at x = 50 below falls in the bar: it still counts as a click, but has no
    // receiver.
    EXPECT_EQ(clickAfter({mouse(SDL_MOUSEBUTTONDOWN, 370, 50), mouse(SDL_MOUSEBUTTONUP, 370, 50)}), "top_left");
    EXPECT_EQ(clickAfter({mouse(SDL_MOUSEBUTTONDOWN, 50, 50), mouse(SDL_MOUSEBUTTONUP, 50, 50)}), "nothing") << "the left bar";
    // (0.29, 0.03) of the window is (371, 41) pixels, inside top_left.
    EXPECT_EQ(clickAfter({finger(SDL_FINGERDOWN, 7, 0.29f, 0.03f), finger(SDL_FINGERUP, 7, 0.29f, 0.03f)}), "top_left");
}

TEST_F(WindowEvents, ResizingChangesTheScreenMinimisingAndHidingPauseFocusDoesNotClosingQuits) {
    EXPECT_TRUE(events.handle(window(SDL_WINDOWEVENT_SIZE_CHANGED, 400, 900), w.rt()));
    EXPECT_EQ(w.rt().screen().width, 400);
    EXPECT_EQ(w.rt().screen().height, 900);
    // Clicks now map through the new size: 30 px of 400 is 48 reference units.
    EXPECT_EQ(clickAfter({mouse(SDL_MOUSEBUTTONDOWN, 30, 30), mouse(SDL_MOUSEBUTTONUP, 30, 30)}), "top_left");

    struct Case {
        const char* what;
        std::vector<Uint8> events;
        std::vector<bool> pauses;
    };
    // What counts is the change between shown and not shown, not the single event: repeats add
    // nothing, focus alone adds nothing, and either restoring or maximising resumes, but only
    // after a pause. Each case has to end with the window shown, because the next one goes on with
    // the same translator.
    const Case cases[] = {
        {"minimised and restored, each told twice",
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_RESTORED},
         {true, false}},
        {"a click on another window and back", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, {}},
        {"minimised with the focus, restored with it",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED},
         {true, false}},
        {"hidden and shown", {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}, {true, false}},
        {"minimised from maximised, back to maximised", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MAXIMIZED}, {true, false}},
        {"maximised and restored while shown", {SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_RESTORED}, {}},
    };
    for (const auto& c : cases) {
        PauseRecorder::calls.clear();
        for (Uint8 e : c.events) EXPECT_TRUE(events.handle(window(e), w.rt()));
        EXPECT_EQ(PauseRecorder::calls, c.pauses) << c.what;
    }

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // False is the signal to end the game; the other events in these tests answer true.
    EXPECT_FALSE(events.handle(quit, w.rt()));
}
