// The window's frames on SDL's memory-only display: a large window gets the
// game's area drawn smaller and stretches it into place between plain bars.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/backends/sdl/sdl_window.hpp"
#include "platform/log.hpp"
#include "platform/render/surface.hpp"

namespace {

// The one window open, found by its size (SDL numbers windows from 1).
SDL_Window* windowOfSize(int w, int h) {
    // Numbers of closed windows answer null and are passed over. The second case's window has a
    // higher number than the first's, so looking at 1 alone would not do.
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id)) {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(window, &ww, &wh);
            if (ww == w && wh == h) return window;
        }
    return nullptr;
}

// Rows are `pitch` bytes apart, which can be more than their pixels need. Four bytes are copied,
// so the surface must have 32-bit pixels; SDL_GetRGB then sorts out the channel order. Alpha is
// not read but set to 255, to compare with opaque colours.
platform::render::Rgba pixelOf(SDL_Surface* s, int x, int y) {
    Uint32 value = 0;
    std::memcpy(&value, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel, 4);
    platform::render::Rgba out{0, 0, 0, 255};
    SDL_GetRGB(value, s->format, &out[0], &out[1], &out[2]);
    return out;
}

}  // namespace

TEST(LargeWindow, ItsSmallerFrameIsStretchedIntoItsAreaBetweenPlainBars) {
    platform::log::setEcho(false);
    // Has to come before the window is opened, as SDL picks its video driver when video starts.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    struct Case {
        platform::Screen window;
        SDL_Rect area;  // the game's area in the window
    };
    // The height sets the scale in both. For 2160 x 3840 the width is 640 * 3840 / 1384, about
    // 1776, leaving (2160 - 1776) / 2 = 192 on each side.
    const Case cases[] = {
        {{2160, 3840}, {192, 0, 1776, 3840}},
        {{3840, 2160}, {1420, 0, 999, 2160}},
    };
    for (const Case& c : cases) {
        auto window = platform::sdl::SdlWindow::open(c.window);
        ASSERT_TRUE(window);
        const platform::Screen frameSize = window->frameScreen(c.window);
        EXPECT_LE(frameSize.height, 2560) << "drawn no larger than a 1440 x 2560 screen's area";
        EXPECT_NEAR(static_cast<float>(frameSize.width) / frameSize.height, 640.0f / 1384, 0.002f);
        // The frame's left half red, right half green.
        platform::render::Surface frame(frameSize.width, frameSize.height);
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                std::uint8_t* p = frame.row(y) + x * 4;
                p[0] = x < frame.width / 2 ? 255 : 0, p[1] = x < frame.width / 2 ? 0 : 255, p[2] = 0, p[3] = 255;
            }
        window->present(frame);
        SDL_Window* sdl = windowOfSize(c.window.width, c.window.height);
        ASSERT_TRUE(sdl);
        SDL_Surface* shown = SDL_GetWindowSurface(sdl);
        ASSERT_TRUE(shown);
        const SDL_Rect& a = c.area;
        const platform::render::Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, bar{0, 0, 0, 255};
        EXPECT_EQ(pixelOf(shown, a.x, a.y), red);
        // Two pixels off the middle on either side, because stretching may mix red and green at
        // the seam. The last two checks lie one pixel outside the area, so an area too wide or
        // shifted fails.
        EXPECT_EQ(pixelOf(shown, a.x + a.w / 2 - 2, a.y + a.h - 1), red);
        EXPECT_EQ(pixelOf(shown, a.x + a.w / 2 + 2, a.y + a.h / 2), green);
        EXPECT_EQ(pixelOf(shown, a.x + a.w - 1, a.y + a.h - 1), green);
        EXPECT_EQ(pixelOf(shown, a.x - 1, a.y + a.h / 2), bar);
        EXPECT_EQ(pixelOf(shown, a.x + a.w, a.y), bar);
    }
    unsetenv("SDL_VIDEODRIVER");
}
