#include "platform/backends/sdl/sdl_window.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>

#include "platform/backends/sdl/sdl_events.hpp"
#include "platform/log.hpp"
#include "platform/render/surface.hpp"

namespace platform::sdl {
namespace {

// The reference layout's aspect, as tall as the display leaves room for (window frame included).
Screen defaultSize() {
    int height = static_cast<int>(Screen::referenceHeight);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) height = std::min(height, usable.h * 9 / 10);
    height = std::max(height, 200);
    const int width = static_cast<int>(std::lround(height * Screen::referenceWidth / Screen::referenceHeight));
    return {width, height};
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(std::optional<Screen> size) {
    // Touches come as finger events only, and the mouse makes no touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::error(std::string("cannot open the game window: ") + SDL_GetError() + " (--headless runs without one)");
        return nullptr;
    }
    // Without a display SDL falls back to drivers nobody sees; those only serve when asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        log::error("cannot open the game window: there is no display (--headless runs without one)");
        return nullptr;
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->events_ = std::make_unique<EventTranslator>();
    w->size_ = size.value_or(defaultSize());
    w->window_ = SDL_CreateWindow("trelm", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w->size_.width, w->size_.height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (w->window_) {
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, 0);
        if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!w->window_ || !w->renderer_) {
        log::error(std::string("cannot open the game window: ") + SDL_GetError() + " (--headless runs without one)");
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, 120, 120);
    // The window manager may not grant the size asked for.
    SDL_GetWindowSize(w->window_, &w->size_.width, &w->size_.height);
    return w;
}

SdlWindow::~SdlWindow() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    // Only what the window started: sound may still be playing through SDL.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlWindow::pumpEvents(Runtime& runtime) {
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event))
        if (!events_->handle(event, runtime)) open = false;
    return open;
}

void SdlWindow::present(const render::Surface& frame) {
    if (frame.width <= 0 || frame.height <= 0) return;
    if (!texture_ || textureWidth_ != frame.width || textureHeight_ != frame.height) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frame.width, frame.height);
        textureWidth_ = frame.width;
        textureHeight_ = frame.height;
        if (!texture_) {
            log::error(std::string("cannot show the frame: ") + SDL_GetError());
            return;
        }
    }
    SDL_UpdateTexture(texture_, nullptr, frame.pixels.data(), frame.width * 4);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void SdlWindow::waitUntil(std::chrono::steady_clock::time_point due) { std::this_thread::sleep_until(due); }

}  // namespace platform::sdl
