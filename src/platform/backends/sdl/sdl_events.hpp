#pragma once
// What the window's events mean to the game: a left click or a touch of
// the first finger is a tap (press, release), a new window size is a new
// screen, minimising (or hiding) and restoring send the application to
// the background and back; focus changes mean nothing.
#include <SDL.h>

#include <optional>

namespace platform {
class Runtime;
}

namespace platform::sdl {

class EventTranslator {
public:
    // Answers false for the event that closes the game.
    bool handle(const SDL_Event& event, Runtime& runtime);

private:
    std::optional<SDL_FingerID> finger_;  // the finger whose touch is the pointer
};

}  // namespace platform::sdl
