// The tap effect of the game's own environment scene: every tap shows it,
// on bare ground, on a button, on a web view and on a full-screen advert.
#include <gtest/gtest.h>

#include "platform/ads/full_screen_ad.hpp"
#include "platform/element.hpp"
#include "platform/render/renderer.hpp"
#include "platform/web_view.hpp"
#include "support/drawing.hpp"
#include "support/world.hpp"

using platform::ads::FullScreenAd;
using testing_support::World;

namespace {

constexpr std::string_view kRoom = R"(
element Canvas
  canvas
  element ground stretch
    image color=#000000
  element door pos=0,300 size=200,200
    image color=#404040
    button
)";

// Pixels of a square around (x, y) that differ from `before` by more than a trace.
int changed(const platform::render::Surface& before, const platform::render::Surface& after, int x, int y) {
    int n = 0;
    for (int py = y - 16; py < y + 16; ++py)
        for (int px = x - 16; px < x + 16; ++px) {
            auto a = before.pixel(px, py), b = after.pixel(px, py);
            for (int c = 0; c < 3; ++c)
                if (std::abs(a[c] - b[c]) > 24) {
                    ++n;
                    break;
                }
        }
    return n;
}

}  // namespace

TEST(TapEffect, EveryTapShowsItWhateverIsUnderIt) {
    struct Case {
        const char* what;
        platform::Vec2 at;  // layout units, from the bottom-left
        const char* receiver;
    };
    const Case cases[] = {
        {"bare ground", {100, 1200}, "nothing"},
        {"a button", {320, 992}, "door"},
        {"a web view", {320, 500}, "webview:"},  // a view takes every tap in its rectangle
        {"a full-screen advert", {100, 1200}, "nothing"},
    };
    for (const auto& c : cases) {
        World w{{}, {}, TRELM_CONTENT_DIR};
        w.load(kRoom, "room");
        w.rt().scenes().load("MyGameAsset/Scene/gameenv", platform::LoadMode::additive);
        w.frames(2);
        platform::WebView page;
        page.setMargins({100, 700, 100, 400});
        page.setVisible(std::string(c.what) == "a web view");
        if (std::string(c.what) == "a full-screen advert") {
            FullScreenAd::make("net[interstitial](slot)", FullScreenAd::Kind::interstitial).show({});
            w.frames(1);
        }
        platform::render::Renderer renderer{w.rt(), testing_support::pictures(), testing_support::fonts()};
        const platform::render::Surface before = renderer.draw();
        w.tapAtWorld(c.at);
        EXPECT_EQ(w.rt().input().lastClick()->receiver(), c.receiver) << c.what;
        const auto px = w.rt().screen().toScreen(c.at);
        EXPECT_GT(changed(before, renderer.draw(), static_cast<int>(px.x), static_cast<int>(px.y)), 50) << c.what;
        w.frames(12);  // half a second: its life is over
        EXPECT_EQ(changed(before, renderer.draw(), static_cast<int>(px.x), static_cast<int>(px.y)), 0) << c.what;
    }
}
