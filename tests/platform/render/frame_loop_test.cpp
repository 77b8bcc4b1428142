// Frames as a player gets them in a window: events, the frame, drawing,
// presenting, then sleeping until the next frame is due; the driver's
// script ends when the window is closed.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "driver/driver.hpp"
#include "platform/backend.hpp"
#include "platform/element.hpp"
#include "platform/graphics.hpp"
#include "platform/web_view.hpp"
#include "platform/render/frame_loop.hpp"
#include "support/drawing.hpp"
#include "support/world.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// A window the player closes after `openFor` frames.
struct FakeWindow : platform::Backend {
    int openFor{1000};
    bool shown{true};  // false: minimised or hidden
    int presented{0};
    float maxScale{0};  // above 0: frames of the game's area at most at this scale
    platform::render::Rgba topLeftQuarter{};
    platform::Screen presentedSize{};
    std::vector<Clock::time_point> waits;
    bool pumpEvents(platform::Runtime&) override { return openFor-- > 0; }
    bool showsFrames() const override { return shown; }
    platform::Screen frameScreen(const platform::Screen& screen) const override {
        return maxScale > 0 ? screen.areaAtScaleAtMost(maxScale) : screen;
    }
    void present(const platform::render::Surface& frame) override {
        ++presented;
        presentedSize = {frame.width, frame.height};
        topLeftQuarter = frame.pixel(90, 90);
    }
    void waitUntil(Clock::time_point due) override { waits.push_back(due); }
};

struct WindowFrames : ::testing::Test {
    platform::Runtime rt{{TRELM_TEST_FIXTURES, "/tmp", {}, platform::FrameClock::Mode::real_time}};
    FakeWindow window;
    platform::render::Renderer renderer{rt, testing_support::pictures(), testing_support::fonts()};
    platform::render::FrameLoop loop{rt, window, renderer, testing_support::pictures()};
    void SetUp() override {
        platform::log::setEcho(false);
        ASSERT_TRUE(rt.scenes().load("drawing"));
        rt.completeLoads();
    }
};

}  // namespace

TEST_F(WindowFrames, EachFrameIsPresentedThenWaitsForTheGamesRate) {
    rt.setFrameRate(24);
    const auto before = Clock::now();
    ASSERT_TRUE(loop.step());
    EXPECT_EQ(rt.clock().frameCount(), 1u);
    EXPECT_EQ(window.presented, 1);
    EXPECT_TRUE(testing_support::near(window.topLeftQuarter, {255, 0, 0, 255}));
    ASSERT_EQ(window.waits.size(), 1u);
    // Due one period after the frame began, which was no earlier than `before`.
    EXPECT_GE(window.waits[0] - before, std::chrono::microseconds(41666));
    EXPECT_LT(window.waits[0] - before, std::chrono::seconds(5));
}

TEST_F(WindowFrames, ClosingTheWindowEndsTheLoopAndTheScript) {
    window.openFor = 3;
    std::ostringstream out;
    driver::Driver d(rt, out, [&] {
        if (!loop.step()) d.stop("the window was closed");
    });
    driver::addCoreCommands(d);
    // Real time: without the stop, "wait 600" would run for ten minutes.
    std::istringstream script("frames 1\nwait 600\nframes 1\n");
    EXPECT_EQ(d.run(script, "closing.trelm"), 1);
    EXPECT_EQ(out.str(), "closing.trelm:2: the window was closed\n");
    EXPECT_EQ(rt.clock().frameCount(), 3u);
    EXPECT_FALSE(loop.step()) << "closed stays closed";
    loop.runUntilClosed();  // returns at once
}

TEST_F(WindowFrames, AFrameIsDrawnOnlyWhenWhatItShowsChanged) {
    auto image = [&](const char* name) -> platform::Image& { return *rt.scenes().find(name)->get<platform::Image>(); };
    platform::WebView page;
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"a fade", [&] { image("quadrants").color.a = 0.5f; }},
        {"a picture swapped", [&] { image("quadrants").sprite.path = "Images/drawing/half_red"; }},
        {"a text", [&] { rt.scenes().find("label")->get<platform::Text>()->text = "えお"; }},
        {"a placeholder's caption", [&] { image("chosen").placeholder.caption = "扉"; }},
        {"an element moved", [&] { rt.scenes().find("broken")->rect().anchoredPosition.x += 1; }},
        {"an element made inactive", [&] { rt.scenes().find("white_pad")->setActive(false); }},
        {"a graphic hidden", [&] { image("bg").setEnabled(false); }},
        {"the window resized", [&] { rt.setScreen({800, 800}); }},
        {"a web view shown", [&] { page.setVisible(true); }},
        {"a page asking for a frame", [&] { rt.requestRedraw(); }},
    };
    ASSERT_TRUE(loop.step());
    ASSERT_EQ(window.presented, 1);
    for (const Change& c : changes) {
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(loop.step());
        EXPECT_EQ(window.presented, 1) << "a still screen, before " << c.what;
        c.make();
        ASSERT_TRUE(loop.step());
        EXPECT_EQ(window.presented, 2) << c.what;
        window.presented = 1;
    }
}

TEST_F(WindowFrames, NothingIsDrawnWhileMinimisedAndTheFramesGoOn) {
    ASSERT_TRUE(loop.step());
    window.shown = false;
    rt.scenes().find("quadrants")->get<platform::Image>()->color.a = 0;
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(loop.step());
    EXPECT_EQ(window.presented, 1);
    EXPECT_EQ(rt.clock().frameCount(), 6u) << "routines and sounds keep the game's rate";
    window.shown = true;
    ASSERT_TRUE(loop.step());
    EXPECT_EQ(window.presented, 2) << "restored: the window shows what changed meanwhile";
    EXPECT_TRUE(testing_support::near(window.topLeftQuarter, {32, 64, 96, 255}));
    ASSERT_TRUE(loop.step());
    EXPECT_EQ(window.presented, 2);
}

// A large window is shown a frame of its game's area at a capped scale,
// which it stretches into place; a screenshot is still the whole screen.
TEST_F(WindowFrames, AWindowMayTakeItsFramesSmallerAndScreenshotsStayTheScreensSize) {
    window.maxScale = 0.5f;
    rt.setScreen({1480, 1384 * 2});  // scale 2, bars beside the area
    ASSERT_TRUE(loop.step());
    EXPECT_EQ(window.presentedSize.width, 320);
    EXPECT_EQ(window.presentedSize.height, 692);
    const auto shot = std::filesystem::temp_directory_path() / "trelm-frame-loop-shot.png";
    ASSERT_EQ(loop.screenshot(shot), "");
    EXPECT_EQ(renderer.frame().width, 1480);
    EXPECT_EQ(renderer.frame().height, 1384 * 2);
    std::filesystem::remove(shot);
    window.maxScale = 4;  // not above it: the area alone, at the screen's scale
    rt.setScreen({1480, 1384});
    ASSERT_TRUE(loop.step());
    EXPECT_EQ(window.presentedSize.width, 640);
    EXPECT_EQ(window.presentedSize.height, 1384);
}
