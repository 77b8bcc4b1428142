// SVG pictures drawn at the size they take on screen: the fixture scene
// "svg_drawing" rendered headless at two scales, a broken and a missing
// source, and the texture cache in front of the rasteriser.
#include <gtest/gtest.h>

#include "platform/render/renderer.hpp"
#include "support/drawing.hpp"
#include "support/log_capture.hpp"
#include "support/stand_ins.hpp"
#include "support/world.hpp"

using platform::render::Rgba;
using platform::render::Surface;
using testing_support::near;
using testing_support::show;

namespace {

// The shared codec, counting the SVG sources it draws.
struct CountingCodec : platform::render::PictureCodec {
    platform::render::PictureCodec& real = testing_support::pictures();
    int rasterized = 0;
    std::optional<Surface> decode(const std::filesystem::path& f, std::string& e) override { return real.decode(f, e); }
    std::optional<Surface> decodeBytes(std::string_view b, std::string& e) override { return real.decodeBytes(b, e); }
    std::optional<platform::render::Texture> rasterize(const std::filesystem::path& f, int w, int h, std::string& e) override {
        ++rasterized;
        return real.rasterize(f, w, h, e);
    }
    bool writePng(const Surface& s, const std::filesystem::path& f, std::string& e, Channels c) override {
        return real.writePng(s, f, e, c);
    }
};

struct SvgScene : ::testing::Test {
    testing_support::World w;
    CountingCodec codec;
    platform::render::Renderer renderer{w.rt(), codec, testing_support::fonts()};
    void SetUp() override {
        ASSERT_TRUE(w.rt().scenes().load("svg_drawing"));
        w.rt().completeLoads();
    }
    const Surface& drawAt(int scale) {
        w.rt().setScreen({640 * scale, 1384 * scale});
        return renderer.draw();
    }
};

constexpr Rgba black{0, 0, 0, 255}, white{255, 255, 255, 255}, red{255, 0, 0, 255};

}  // namespace

// "halves" is a 100 x 100 source (black left half, white right half, a red
// disc in the white) on a 200 x 100 element: its view box is stretched, and
// the edge between the halves falls on a pixel boundary at either scale.
TEST_F(SvgScene, ASourceIsDrawnStretchedOverItsElementWithCrispEdgesAtEveryScale) {
    for (const int scale : {1, 3}) {
        const Surface& frame = drawAt(scale);
        const int x0 = 40 * scale, y0 = 40 * scale, edge = x0 + 100 * scale, mid = y0 + 50 * scale;
        struct Probe {
            const char* what;
            int x, y;
            Rgba want;
        } probes[] = {
            {"left half, near its corner", x0 + 1, y0 + 1, black},
            {"last column of the black half", edge - 1, mid, black},
            {"first column of the white half", edge, mid, white},
            {"the disc's centre", x0 + 150 * scale, mid, red},
            {"inside the disc, stretched sideways", x0 + 150 * scale + 25 * scale, mid, red},
            {"white above the disc", x0 + 150 * scale, y0 + 10 * scale, white},
            {"last column of the picture", x0 + 200 * scale - 1, mid, white},
            {"just past the picture", x0 + 200 * scale, mid, {32, 64, 96, 255}},
        };
        for (const Probe& p : probes)
            EXPECT_TRUE(near(frame.pixel(p.x, p.y), p.want)) << "scale " << scale << ", " << p.what << ": " << show(frame.pixel(p.x, p.y));
    }
}

TEST_F(SvgScene, AnotherSizeIsDrawnAnewAndTheSameSizeComesFromTheCache) {
    drawAt(1);
    const int first = codec.rasterized;
    EXPECT_EQ(first, 2) << "halves, and broken once (it is not tried again)";
    drawAt(1);
    EXPECT_EQ(codec.rasterized, first) << "the same size is not drawn again";
    drawAt(2);
    EXPECT_EQ(codec.rasterized, first + 1) << "a new size draws halves once more, at that size";
    drawAt(2);
    EXPECT_EQ(codec.rasterized, first + 1);
}

TEST_F(SvgScene, ABrokenOrMissingSourceIsOneErrorLineAndAStandIn) {
    test_support::quietLog();
    const Surface& frame = drawAt(1);
    drawAt(1);
    auto errorsAbout = [](std::string_view part) {
        int n = 0;
        for (const auto& l : platform::log::lines())
            if (l.level == platform::log::Level::error && l.text.find(part) != std::string::npos) ++n;
        return n;
    };
    EXPECT_EQ(errorsAbout("svg/broken.svg: it does not parse"), 1);
    EXPECT_EQ(errorsAbout("no picture file for Images/svg/missing"), 1);
    // Both stand-ins are drawn: a box with the sprite's name, not the background.
    for (const auto& [x, y] : {std::pair{120, 360}, std::pair{420, 360}})
        EXPECT_FALSE(near(frame.pixel(x, y), {32, 64, 96, 255})) << x << "," << y;
}

// The content check of drawn scenes, on the renderer's own fixture: its
// PNG pictures, a missing one, a chosen shape and a caption are all reported.
TEST(StandInCheck, ReportsPicturesWithoutSourceShapesAndCaptions) {
    testing_support::World w;
    ASSERT_TRUE(w.rt().scenes().load("drawing"));
    w.rt().completeLoads();
    std::string lines;
    for (const auto& l : test_support::standIns("drawing")) lines += l + "\n";
    EXPECT_EQ(lines,
              "quadrants: the picture Images/drawing/quadrants is not drawn (quadrants.png has no SVG source)\n"
              "half_red: the picture Images/drawing/half_red is not drawn (half_red.png has no SVG source)\n"
              "missing_item: the picture Images/drawing/z_itm_key has no file\n"
              "chosen: the picture Images/drawing/not_there has no file\n"
              "chosen: a caption (鍵)\n"
              "broken: the picture Images/drawing/broken is not drawn (broken.png has no SVG source)\n");
    ASSERT_TRUE(w.rt().scenes().load("svg_drawing"));
    w.rt().completeLoads();
    lines.clear();
    for (const auto& l : test_support::standIns("svg_drawing")) lines += l + "\n";
    EXPECT_EQ(lines, "missing: the picture Images/svg/missing has no file\n");
}

// A picture wholly under an opaque one is not drawn, so no texture is made
// or kept for it; once the cover goes, or lets it show through, it is.
TEST(SvgCover, APictureUnderAnOpaqueOneIsNotDrawn) {
    testing_support::World w;
    CountingCodec codec;
    platform::render::Renderer renderer{w.rt(), codec, testing_support::fonts()};
    ASSERT_TRUE(w.rt().scenes().load("svg_cover"));
    w.rt().completeLoads();
    const Surface& frame = renderer.draw();
    EXPECT_EQ(codec.rasterized, 2) << "only the close-up over the whole area, and the banner over it";
    EXPECT_TRUE(near(frame.pixel(10, 10), {0x30, 0x80, 0x30, 255}));
    w.element("closeup").get<platform::Image>()->setEnabled(false);
    EXPECT_TRUE(near(renderer.draw().pixel(10, 10), black)) << "the room";
    EXPECT_EQ(codec.rasterized, 4) << "the room and the panel, not the picture inside the panel";
    auto& panel = *w.element("panel").get<platform::Image>();
    panel.color.a = 0.5f;
    renderer.draw();
    EXPECT_EQ(codec.rasterized, 5) << "a panel that lets it show through";
}

// Over the texture budget (a large screen's full views), the pictures of
// every layer a frame shows stay held from frame to frame: only what no
// layer shows goes.
TEST(SvgCover, OverBudgetThePicturesOfEveryLayerShownStayHeld) {
    testing_support::World w({640 * 3, 1384 * 3});
    CountingCodec codec;
    platform::render::Renderer renderer{w.rt(), codec, testing_support::fonts()};
    ASSERT_TRUE(w.rt().scenes().load("svg_cover"));
    w.rt().completeLoads();
    renderer.draw();
    ASSERT_GT(renderer.stats().textureBytes, platform::render::TextureCache::budgetBytes);
    const int first = codec.rasterized;
    for (int i = 0; i < 3; ++i) renderer.draw();
    EXPECT_EQ(codec.rasterized, first) << "nothing drawn again: the close-up and the banner over the web views";
}
