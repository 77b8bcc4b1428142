// Frames as a player gets them in a window: events, the frame, drawing,
// presenting, then sleeping until the next frame is due; the driver's
// script ends when the window is closed.
#include <gtest/gtest.h>

#include <sstream>

#include "driver/driver.hpp"
#include "platform/backend.hpp"
#include "platform/render/frame_loop.hpp"
#include "support/drawing.hpp"
#include "support/world.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// A window the player closes after `openFor` frames.
struct FakeWindow : platform::Backend {
    int openFor{1000};
    int presented{0};
    platform::render::Rgba topLeftQuarter{};
    std::vector<Clock::time_point> waits;
    bool pumpEvents(platform::Runtime&) override { return openFor-- > 0; }
    bool showsFrames() const override { return true; }
    void present(const platform::render::Surface& frame) override {
        ++presented;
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
