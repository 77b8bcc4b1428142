// `screenshot FILE` in a headless run: the current frame as a PNG file.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "driver/driver.hpp"
#include "driver/screenshot_command.hpp"
#include "platform/backends/headless/headless_backend.hpp"
#include "platform/render/frame_loop.hpp"
#include "support/drawing.hpp"
#include "support/world.hpp"

namespace fs = std::filesystem;

// The driver's frame callback steps the loop and its screenshot callback asks the same loop for a
// picture, so both commands work on one renderer without a window. Both lambdas borrow loop by
// reference, which is why it is declared before the driver.
TEST(ScreenshotCommand, WritesTheCurrentFrameOrSaysWhyNot) {
    testing_support::World w;
    ASSERT_TRUE(w.rt().scenes().load("drawing"));
    w.rt().completeLoads();
    platform::headless::HeadlessBackend headless;
    auto& pictures = testing_support::pictures();
    platform::render::Renderer renderer(w.rt(), pictures, testing_support::fonts());
    platform::render::FrameLoop loop(w.rt(), headless, renderer, pictures);
    std::ostringstream out;
    driver::Driver d(w.rt(), out, [&] { loop.step(); });
    driver::addCoreCommands(d);
    driver::addScreenshotCommand(d, [&](const std::string& f) { return loop.screenshot(f); });

    const fs::path file = fs::temp_directory_path() / "trelm-screenshot-test.png";
    // A picture left by an earlier run would let the decode below succeed even if nothing was
    // written this time.
    fs::remove(file);
    // The frame shows the state after the frames run so far: the picture faded out here.
    w.element("quadrants").get<platform::Image>()->color.a = 0;
    // The alpha change reaches the picture only through a newly drawn frame, so frames run before
    // the screenshot is taken.
    ASSERT_EQ(d.runLine("frames 2"), "");
    ASSERT_EQ(d.runLine("screenshot " + file.string()), "");
    std::string error;
    auto shot = pictures.decode(file, error);
    ASSERT_TRUE(shot) << error;
    EXPECT_EQ(shot->width, 640);
    EXPECT_EQ(shot->height, 1384);
    EXPECT_TRUE(testing_support::near(shot->pixel(90, 90), {32, 64, 96, 255}));
    EXPECT_TRUE(testing_support::near(shot->pixel(450, 200), {255, 255, 255, 255}));

    EXPECT_NE(d.runLine("screenshot /nonexistent-folder/shot.png").find("cannot write the screenshot /nonexistent-folder/shot.png"),
              std::string::npos);
    // A quoted empty argument counts as given and gets its own message, while a missing argument
    // gets the usage line.
    EXPECT_EQ(d.runLine("screenshot \"\""), "screenshot takes a file name");
    EXPECT_EQ(d.runLine("screenshot"), "usage: screenshot FILE");
}
