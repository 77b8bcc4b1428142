#include "platform/backends/sdl/sdl_window.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <thread>

#include "platform/backends/sdl/sdl_events.hpp"
#include "platform/log.hpp"
#include "platform/render/renderer.hpp"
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

// Beyond this the window's own surface is the only thing that grows with it.
constexpr float maxFrameScale = 2560 / Screen::referenceHeight;

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(std::optional<Screen> size) {
    // Touches come as finger events only, and the mouse makes no touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The window's surface is plain memory: left to itself, SDL would put a
    // graphics driver behind it (on a machine without a GPU, a software one
    // of 60 MB and a thread a core) only to show pixels drawn already.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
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
    if (!w->window_) {
        log::error(std::string("cannot open the game window: ") + SDL_GetError() + " (--headless runs without one)");
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, 120, 120);
    // The window manager may not grant the size asked for.
    SDL_GetWindowSize(w->window_, &w->size_.width, &w->size_.height);
    return w;
}

SdlWindow::~SdlWindow() {
    if (window_) SDL_DestroyWindow(window_);
    // Only what the window started: sound may still be playing through SDL.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlWindow::pumpEvents(Runtime& runtime) {
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event)) {
        handle(event);
        if (!events_->handle(event, runtime)) open = false;
    }
    return open;
}

void SdlWindow::handle(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT || event.window.event != SDL_WINDOWEVENT_EXPOSED || !presented_) return;
    // Nothing changed in the game: the surface still holds what it showed.
    if (showsFrames()) SDL_UpdateWindowSurface(window_);
}

bool SdlWindow::showsFrames() const { return !(SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)); }

Screen SdlWindow::frameScreen(const Screen& screen) const { return screen.areaAtScaleAtMost(maxFrameScale); }

void SdlWindow::present(const render::Surface& frame) {
    if (frame.width <= 0 || frame.height <= 0) return;
    auto fail = [&] {
        if (!presentFailed_) log::error(std::string("cannot show the frame: ") + SDL_GetError());
        presentFailed_ = true;
    };
    // Made again after each change of size; SDL keeps it meanwhile.
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target) return fail();
    // SDL only reads the pixels here, converting them to the window's format.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(frame.pixels.data()), frame.width,
                                                             frame.height, 32, frame.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!source) return fail();
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    // The frame is the game's area: the plain bars are filled beside it.
    const Screen::Area a = Screen{target->w, target->h}.area();
    const SDL_Rect bars[] = {{0, 0, target->w, a.y},
                             {0, a.y + a.height, target->w, target->h - a.y - a.height},
                             {0, a.y, a.x, a.height},
                             {a.x + a.width, a.y, target->w - a.x - a.width, a.height}};
    const auto& bar = render::Renderer::barColour;
    SDL_Rect place{a.x, a.y, a.width, a.height};
    const bool copied = SDL_FillRects(target, bars, 4, SDL_MapRGB(target->format, bar[0], bar[1], bar[2])) == 0 &&
                        SDL_BlitScaled(source, nullptr, target, &place) == 0;
    SDL_FreeSurface(source);
    if (!copied || SDL_UpdateWindowSurface(window_) != 0) return fail();
    presented_ = true;
}

void SdlWindow::waitUntil(std::chrono::steady_clock::time_point due) { std::this_thread::sleep_until(due); }

}  // namespace platform::sdl
