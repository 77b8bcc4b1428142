#pragma once
// The window backend: a resizable portrait window on SDL2 showing the
// shared renderer's frames, pacing frames by sleeping.
#include <memory>
#include <optional>

#include "platform/backend.hpp"
#include "platform/screen.hpp"

// SDL's own types, declared here so that SDL's headers stay inside this backend.
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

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
    bool showsFrames() const override { return true; }
    void present(const render::Surface& frame) override;
    void waitUntil(std::chrono::steady_clock::time_point due) override;

private:
    SdlWindow() = default;

    SDL_Window* window_{nullptr};
    SDL_Renderer* renderer_{nullptr};
    SDL_Texture* texture_{nullptr};
    int textureWidth_{0};
    int textureHeight_{0};
    Screen size_;
    std::unique_ptr<EventTranslator> events_;
};

}  // namespace platform::sdl
