#pragma once
// The window backend: a resizable portrait window on SDL2 showing the
// shared renderer's frames, pacing frames by sleeping. Frames are copied
// into the window's own surface (shared memory with the X server), with no
// graphics driver behind it: the renderer has drawn every pixel already.
// The renderer draws the game's area alone, and in a very large window at a
// capped size that the copy stretches into place, so that the frame and its
// textures stay the size of a large phone's whatever the window's.
#include <memory>
#include <optional>

#include "platform/backend.hpp"
#include "platform/screen.hpp"

// SDL's own types, declared here so that SDL's headers stay inside this backend.
struct SDL_Window;
union SDL_Event;

namespace platform::sdl {

class EventTranslator;

class SdlWindow : public Backend {
public:
    // Opens the window at `size` pixels, or by default at the reference
    // layout's aspect, as tall as fits the display. Null, with an error line
    // logged, when no window can be opened (no display).
    static std::unique_ptr<SdlWindow> open(std::optional<Screen> size);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // The window's size in pixels as it opened.
    Screen size() const { return size_; }

    bool pumpEvents(Runtime& runtime) override;
    // Nothing is drawn while the window is minimised or hidden.
    bool showsFrames() const override;
    // The game's area alone, at most as large as a 1440 x 2560 screen's.
    Screen frameScreen(const Screen& screen) const override;
    void present(const render::Surface& frame) override;
    void waitUntil(std::chrono::steady_clock::time_point due) override;

private:
    SdlWindow() = default;
    // What the window itself does about an event: shows its last frame again when uncovered.
    void handle(const SDL_Event& event);

    SDL_Window* window_{nullptr};
    bool presented_{false};  // the window's surface holds a frame
    bool presentFailed_{false};  // reported once
    Screen size_;
    std::unique_ptr<EventTranslator> events_;
};

}  // namespace platform::sdl
