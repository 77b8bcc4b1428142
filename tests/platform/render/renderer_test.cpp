// The fixture scene "drawing" rendered headless: pictures, placeholders and
// texts where the scene puts them, hidden things not drawn, alpha honoured.
// Pixel positions are those of tests/fixtures/scenes/drawing.scene.
#include <gtest/gtest.h>

#include "platform/element.hpp"
#include "platform/graphics.hpp"
#include "platform/render/placeholder_art.hpp"
#include "platform/render/renderer.hpp"
#include "support/drawing.hpp"
#include "support/world.hpp"

using platform::render::Rgba;
using testing_support::darkPixels;
using testing_support::near;
using testing_support::show;
using testing_support::World;

namespace {

constexpr Rgba background{32, 64, 96, 255};

Rgba rgbaOf(platform::render::Rgb c) { return {c.r, c.g, c.b, 255}; }

struct DrawingScene : ::testing::Test {
    World w;
    platform::render::Renderer renderer{w.rt(), testing_support::pictures(), testing_support::fonts()};
    void SetUp() override {
        ASSERT_TRUE(w.rt().scenes().load("drawing"));
        w.rt().completeLoads();
    }
    const platform::render::Surface& draw() { return renderer.draw(); }
    template <class T>
    T& graphic(const char* name) {
        return *w.element(name).get<T>();
    }
};

struct Probe {
    const char* what;
    int x, y;
    Rgba want;
};

}  // namespace

TEST_F(DrawingScene, PicturesAndPlainImagesAreWhereTheSceneSaysInTheirColours) {
    const Probe probes[] = {
        {"background", 10, 10, background},
        {"picture, top-left quarter", 90, 90, {255, 0, 0, 255}},
        {"picture, top-right quarter", 190, 90, {0, 255, 0, 255}},
        {"picture, bottom-left quarter", 90, 190, {0, 0, 255, 255}},
        {"picture, bottom-right quarter", 190, 190, {255, 255, 0, 255}},
        {"just outside the picture", 245, 90, background},
        {"plain white image", 450, 200, {255, 255, 255, 255}},
        {"half-transparent picture over white", 370, 110, {255, 127, 127, 255}},
        {"half-transparent colour over white", 510, 110, {127, 127, 255, 255}},
        {"hidden element", 390, 550, background},
        {"inactive element", 510, 550, background},
        {"higher canvas over a later, lower one", 50, 1250, {255, 0, 0, 255}},
        {"lower canvas over the bottom one", 150, 1250, {0, 255, 0, 255}},
    };
    const auto& frame = draw();
    ASSERT_EQ(frame.width, 640);
    ASSERT_EQ(frame.height, 1384);
    for (const Probe& p : probes) EXPECT_TRUE(near(frame.pixel(p.x, p.y), p.want)) << p.what << ": " << show(frame.pixel(p.x, p.y));
}

TEST_F(DrawingScene, PlaceholdersStandInForMissingPicturesWithShapeColourAndCaption) {
    const auto& frame = draw();
    const auto item = rgbaOf(platform::render::colourFromName("z_itm_key"));
    const Probe probes[] = {
        // An item's missing picture: an ellipse in its name's colour.
        {"item, left inside the ellipse", 60, 380, item},
        {"item, rectangle corner outside the ellipse", 45, 305, background},
        // The scene's own choice: an orange diamond.
        {"diamond, inside", 400, 380, {255, 136, 0, 255}},
        {"diamond, rectangle corner outside it", 345, 305, background},
        // A picture file that cannot be read: a box in its name's colour.
        {"unreadable picture", 55, 515, rgbaOf(platform::render::colourFromName("broken"))},
    };
    for (const Probe& p : probes) EXPECT_TRUE(near(frame.pixel(p.x, p.y), p.want)) << p.what << ": " << show(frame.pixel(p.x, p.y));
    EXPECT_NE(item, rgbaOf(platform::render::colourFromName("broken")));
    // Captions: the derived name in the ellipse, the scene's "鍵" in the diamond, dark on light fills.
    EXPECT_GT(darkPixels(frame, 90, 365, 230, 395), 50);
    EXPECT_GT(darkPixels(frame, 440, 360, 480, 400), 20);
    EXPECT_TRUE(World::logged("cannot read the picture")) << "an unreadable picture is reported";
    EXPECT_TRUE(World::logged("broken.png"));
}

TEST_F(DrawingScene, TextsAreDrawnInTheirBoxesWithLineBreaksAndAlignment) {
    const auto& frame = draw();
    // "あいう\nABC", 48 units, left-aligned in 40..600 x 700..900: two lines about the box's middle.
    EXPECT_GT(darkPixels(frame, 40, 745, 200, 800), 200) << "first line";
    EXPECT_GT(darkPixels(frame, 40, 800, 200, 855), 200) << "second line";
    EXPECT_EQ(darkPixels(frame, 300, 700, 600, 900), 0) << "left-aligned lines leave the right part empty";
    EXPECT_EQ(darkPixels(frame, 40, 700, 600, 720), 0) << "nothing at the top of the box";
    // "右" right-aligned in 40..600 x 950..1050.
    EXPECT_GT(darkPixels(frame, 540, 960, 600, 1040), 100);
    EXPECT_EQ(darkPixels(frame, 40, 950, 500, 1050), 0);
}

TEST_F(DrawingScene, ChangesBetweenFramesShowInTheNextOne) {
    draw();
    graphic<platform::Image>("quadrants").color.a = 0.5f;  // a fade half way
    graphic<platform::Image>("white_pad").setEnabled(false);  // hidden at run time
    graphic<platform::Text>("right_label").color.a = 0;
    w.element("chosen").setActive(false);
    const auto& frame = draw();
    EXPECT_TRUE(near(frame.pixel(90, 90), {144, 32, 48, 255})) << show(frame.pixel(90, 90));
    EXPECT_TRUE(near(frame.pixel(450, 200), background)) << "hidden parent";
    EXPECT_TRUE(near(frame.pixel(370, 110), {144, 32, 48, 255})) << "its child still shows, over the background now";
    EXPECT_EQ(darkPixels(frame, 40, 950, 600, 1050), 0) << "a faded-out text";
    EXPECT_TRUE(near(frame.pixel(400, 380), background)) << "an element made inactive";

    graphic<platform::Image>("quadrants").sprite.path = "Images/drawing/half_red";  // a picture swap
    graphic<platform::Image>("quadrants").color.a = 1;
    EXPECT_TRUE(near(draw().pixel(190, 190), {144, 32, 48, 255})) << show(draw().pixel(190, 190));
}

TEST_F(DrawingScene, TheLayoutIsFittedWholeAndCentredWithPlainBarsBesideIt) {
    // The picture now reaches 60 units left of the layout, where a bar is on a wide screen.
    w.element("quadrants").rect().anchoredPosition.x = -60;
    struct Case {
        const char* shape;
        platform::Screen screen;
        platform::Screen::Area area;
    };
    const Case cases[] = {
        {"tall", {320, 1000}, {0, 154, 320, 692}},
        {"square", {800, 800}, {215, 0, 370, 800}},
        {"wide", {1200, 600}, {461, 0, 277, 600}},
    };
    constexpr Rgba bar{0, 0, 0, 255};
    for (const Case& c : cases) {
        w.rt().setScreen(c.screen);
        const auto& frame = draw();
        ASSERT_EQ(frame.width, c.screen.width) << c.shape;
        ASSERT_EQ(frame.height, c.screen.height) << c.shape;
        const auto a = w.rt().screen().area();
        EXPECT_EQ((std::array{a.x, a.y, a.width, a.height}), (std::array{c.area.x, c.area.y, c.area.width, c.area.height})) << c.shape;
        auto at = [&](float x, float y) {
            const auto px = w.rt().screen().layoutToScreen({x, y});
            return frame.pixel(static_cast<int>(px.x), static_cast<int>(px.y));
        };
        // Layout points, from the area's top-left corner.
        const Probe probes[] = {
            {"the area's top-left corner", 4, 4, background},
            {"the picture's top-left quarter, inside the layout", 10, 90, {255, 0, 0, 255}},
            {"the picture's top-right quarter", 110, 90, {0, 255, 0, 255}},
            {"the area's bottom-right corner", 636, 1380, background},
        };
        for (const Probe& p : probes) EXPECT_TRUE(near(at(p.x, p.y), p.want)) << c.shape << ": " << p.what << " " << show(at(p.x, p.y));
        // Both bars are plain, the picture's row included.
        const int row = static_cast<int>(w.rt().screen().layoutToScreen({0, 90}).y);
        if (a.x > 0) {
            EXPECT_EQ(frame.pixel(a.x - 2, row), bar) << c.shape << ": the left bar beside the picture";
            EXPECT_EQ(frame.pixel(a.x + a.width + 1, row), bar) << c.shape << ": the right bar";
        } else {
            EXPECT_EQ(frame.pixel(a.width / 2, a.y - 2), bar) << c.shape << ": the top bar";
            EXPECT_EQ(frame.pixel(a.width / 2, a.y + a.height + 1), bar) << c.shape << ": the bottom bar";
        }
    }
}

TEST_F(DrawingScene, TexturesNoLongerShownAreReleased) {
    draw();
    const auto shown = renderer.stats();
    EXPECT_GT(shown.textures, 0u);
    EXPECT_GT(shown.textureBytes, 200u * 200 * 4) << "at least the scaled picture";
    for (auto& root : w.rt().scenes().findLoaded("drawing")->roots()) root->setActive(false);
    for (std::uint64_t i = 0; i <= platform::render::TextureCache::keepFrames; ++i) draw();
    EXPECT_EQ(renderer.stats().textures, 0u);
    EXPECT_EQ(renderer.stats().textureBytes, 0u);
}

// A stand-in is drawn from as little as it can be: a box straight onto the
// frame, other large shapes from two-tone textures with the caption's mask
// over them, small ones from their painted texture. Pixel for pixel what
// its painted look would show, border and caption included.
TEST_F(DrawingScene, AStandInLooksAsItsPaintedTextureWould) {
    auto& image = graphic<platform::Image>("broken");
    for (const int scale : {1, 3}) {  // "broken" is 160 x 120 units: 19,200 pixels, then 172,800
        w.rt().setScreen({640 * scale, 1384 * scale});
        image.setEnabled(false);
        const platform::render::Surface behind = draw();
        image.setEnabled(true);
        const int x0 = 40 * scale, y0 = 500 * scale, width = 160 * scale, height = 120 * scale;
        for (const char* shape : {"box", "rounded", "ellipse", "arrow-left"}) {
            image.placeholder.shape = shape;
            const auto& frame = draw();
            const auto look = platform::render::lookOf(image, "broken", true);
            ASSERT_TRUE(look.border);
            ASSERT_FALSE(look.caption.empty());
            const auto painted = platform::render::paintPlaceholder(look, width, height, scale, testing_support::fonts());
            int differing = 0, ink = 0;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const std::uint8_t* t = painted.row(y) + x * 4;
                    const Rgba under = behind.pixel(x0 + x, y0 + y);
                    Rgba want{0, 0, 0, 255};
                    for (int c = 0; c < 3; ++c) want[c] = static_cast<std::uint8_t>(t[c] + under[c] * (255 - t[3]) / 255);
                    if (!near(frame.pixel(x0 + x, y0 + y), want)) ++differing;
                    if (want != Rgba{look.fill.r, look.fill.g, look.fill.b, 255}) ++ink;
                }
            EXPECT_EQ(differing, 0) << shape << " at scale " << scale;
            EXPECT_GT(ink, width * 4) << shape << ": the border and the caption are there to compare";
        }
    }
}
