// Drawn over every canvas: web views and tap-effect particles.
#include <gtest/gtest.h>

#include <array>

#include "platform/element.hpp"
#include "platform/particles.hpp"
#include "platform/render/renderer.hpp"
#include "platform/web_view.hpp"
#include "support/drawing.hpp"
#include "support/world.hpp"

using testing_support::World;

// Each test lays a black stretched image under one overlay and reads red values from the drawn
// frame, so 0 means the spot is uncovered and 255 that the blank panel covers it. The web view is
// never handed to the renderer: once it exists and is visible, the next draw includes it. The
// emitter instead sits on a scene element, and its particles age as the world runs frames. Margins
// run left, top, right, bottom, so in the 640 x 1384 frame the panel covers x 100 to 539 and y 200
// to 1083.
TEST(Overlays, AShownWebViewWithNoPageYetIsABlankPanelInsideItsMarginsAndAHiddenOneIsNot) {
    World w;
    w.load("element Canvas\n  canvas\n  element back stretch\n    image color=#000000\n");
    platform::render::Renderer renderer{w.rt(), testing_support::pictures(), testing_support::fonts()};
    platform::WebView page;
    page.load("http://127.0.0.1/offer");
    page.setMargins({100, 200, 100, 300});
    EXPECT_EQ(renderer.draw().pixel(320, 700)[0], 0) << "not shown yet";
    page.setVisible(true);
    const auto& frame = renderer.draw();
    EXPECT_EQ(frame.pixel(50, 700)[0], 0) << "outside the left margin";
    EXPECT_EQ(frame.pixel(100, 700)[0], 255) << "the panel's left edge";
    EXPECT_EQ(frame.pixel(539, 1083)[0], 255) << "its bottom-right corner";
    EXPECT_EQ(frame.pixel(540, 700)[0], 0) << "outside the right margin";
    EXPECT_EQ(frame.pixel(320, 1100)[0], 0) << "below the panel: the bottom margin";
}

TEST(Overlays, AWebViewKeepsItsPlaceInTheGamesAreaWhenTheWindowChangesSize) {
    World w;
    w.load("element Canvas\n  canvas\n  element back stretch\n    image color=#000000\n");
    platform::render::Renderer renderer{w.rt(), testing_support::pictures(), testing_support::fonts()};
    platform::WebView page;
    page.setMargins({100, 200, 100, 300});  // pixels of the 640 x 1384 area
    page.setVisible(true);
    // Twice as high, and wider still: the area is 1280 x 2768 between bars of 160 pixels.
    w.rt().setScreen({1600, 2768});
    const auto place = page.rect(w.rt().screen());
    // The area is 1280 / 640 = 2 times its former size and starts at x 160, so x = 160 + 2 * 100,
    // y = 2 * 200, w = 1280 - 2 * 200 and h = 2768 - 2 * 500.
    EXPECT_EQ((std::array{place.x, place.y, place.w, place.h}), (std::array{360, 400, 880, 1768}));
    // No page engine here: the view is a blank panel.
    const auto& frame = renderer.draw();
    EXPECT_EQ(frame.pixel(355, 1000)[0], 0) << "left of the panel";
    EXPECT_EQ(frame.pixel(362, 1000)[0], 255) << "the panel's left edge";
    EXPECT_EQ(frame.pixel(800, 2000)[0], 255) << "the panel";
    EXPECT_EQ(frame.pixel(800, 2170)[0], 0) << "the bottom margin";
}

TEST(Overlays, ATapEffectParticleShowsWhereItWasEmittedAndFades) {
    World w;
    w.load("element Canvas\n  canvas\n  element back stretch\n    image color=#000000\nelement fx\n  ParticleEmitter\n");
    platform::render::Renderer renderer{w.rt(), testing_support::pictures(), testing_support::fonts()};
    auto& fx = *w.element("fx").get<platform::ParticleEmitter>();
    fx.emit({320, 692, 1});  // the centre of the screen, in layout units
    const int fresh = renderer.draw().pixel(320, 692)[0];
    EXPECT_GT(fresh, 100);
    w.frames(6);  // 0.2 s of its 0.4 s life
    const int older = renderer.draw().pixel(320, 692)[0];
    EXPECT_LT(older, fresh);
    // Ten more frames make 16, about 0.53 s at 30 frames a second, which is past the 0.4 s life.
    w.frames(10);
    EXPECT_EQ(renderer.draw().pixel(320, 692)[0], 0) << "gone at the end of its life";
}
