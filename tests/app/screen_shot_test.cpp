// Screenshots: written to the data folder at 500 pixels high, read back at
// the file's own size.
#include <gtest/gtest.h>

#include "app/screen_shot.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/screen_capture.hpp"
#include "support/drawing.hpp"
#include "support/temp_dir.hpp"
#include "support/world.hpp"

using com::velkor::ScreenShot;
using testing_support::World;

TEST(ScreenShots, SizesFollowTheScreensAspect) {
    // The width is the height times the screen's aspect, as a whole number: 500 x 1080 / 1920 =
    // 281.25 gives 281, and 580 gives 326.25, so 326. The extra parentheses keep the macro from
    // splitting the pair at its comma.
    EXPECT_EQ(ScreenShot::sizeAtHeight(500, 1080, 1920), (std::pair{281, 500}));
    EXPECT_EQ(ScreenShot::sizeAtHeight(580, 1080, 1920), (std::pair{326, 580}));
}

TEST(ScreenShots, ATakenShotIsWrittenSmallAndOverwritesTheLastOne) {
    test_support::TempDir data;
    World w({1080, 1920}, data.path());
    w.load("element Canvas\n  canvas\n  element red stretch\n    image color=#ff0000\n");
    platform::render::Renderer renderer(w.rt(), testing_support::pictures(), testing_support::fonts());
    platform::render::ScreenCapture capture(renderer, testing_support::pictures());
    // Adds nothing to Behaviour; it exists because a routine has to be started on a component.
    struct Host : platform::Behaviour {};
    auto& host = w.element("Canvas").add<Host>();

    int done = 0;
    // The second pass meets the file of the first, so it shows that an existing screenshot does
    // not stop a new one from completing.
    for (int shot = 0; shot < 2; ++shot) {
        host.startRoutine(ScreenShot::ITakeScreenShot([&] { ++done; }));
        w.frames(3);
        EXPECT_EQ(done, shot + 1);
    }
    EXPECT_EQ(ScreenShot::FilePath(), (data.path() / "Screenshot.png").string());
    EXPECT_TRUE(World::logged("ScreenshotPath---->" + ScreenShot::FilePath()));

    auto loaded = ScreenShot::LoadScreenShot();
    EXPECT_EQ(loaded.name, "スクショ");
    EXPECT_EQ(loaded.image.width, 281) << "the file's own size, not the 326 x 580 asked for";
    EXPECT_EQ(loaded.image.height, 500);
    // The middle of a 281 x 500 picture. The red image stretches over the whole canvas, so red
    // here shows that the drawn screen was saved.
    auto px = loaded.image.pixel(140, 250);
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 0);

    // With no file to take a size from, the requested 10 x 20 is used; the empty name tells a
    // caller that nothing was loaded.
    auto missing = ScreenShot::LoadScreenShot((data.path() / "none.png").string(), 10, 20);
    EXPECT_EQ(missing.name, "");
    EXPECT_EQ(missing.image.width, 10);
    EXPECT_EQ(missing.image.pixel(5, 5)[3], 255) << "opaque black when the file cannot be read";
}
