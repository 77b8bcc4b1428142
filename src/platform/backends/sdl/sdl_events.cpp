#include "platform/backends/sdl/sdl_events.hpp"

#include "platform/runtime.hpp"

namespace platform::sdl {

bool EventTranslator::handle(const SDL_Event& event, Runtime& runtime) {
    Input& input = runtime.input();
    const Screen& screen = runtime.screen();
    switch (event.type) {
        case SDL_QUIT: return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive as finger events; their mouse echoes would tap twice.
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
            const Vec2 px{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
            event.type == SDL_MOUSEBUTTONDOWN ? input.press(px) : input.release(px);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: {
            const bool down = event.type == SDL_FINGERDOWN;
            if (down && finger_) break;  // a second finger is not a second pointer
            if (!down && finger_ != event.tfinger.fingerId) break;
            finger_ = down ? std::optional(event.tfinger.fingerId) : std::nullopt;
            const Vec2 px{event.tfinger.x * screen.width, event.tfinger.y * screen.height};
            down ? input.press(px) : input.release(px);
            break;
        }
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    if (event.window.data1 > 0 && event.window.data2 > 0) runtime.setScreen({event.window.data1, event.window.data2});
                    break;
                // Leaving, as a phone's application goes to the background:
                // minimised or hidden; coming back: restored or shown again.
                // A click on another window and back is neither.
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    runtime.setAway(Runtime::Away::window, true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    runtime.setAway(Runtime::Away::window, false);
                    break;
                default: break;
            }
            break;
        default: break;
    }
    return true;
}

}  // namespace platform::sdl
