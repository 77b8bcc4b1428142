#pragma once
// What a player sees and touches, behind one small interface: the window
// backend (backends/sdl) and the headless one (backends/headless). Both
// show frames drawn by the shared software renderer (render/renderer.hpp).
#include <chrono>

#include "platform/screen.hpp"

namespace platform {

class Runtime;
namespace render {
struct Surface;
}

class Backend {
public:
    virtual ~Backend() = default;

    // Hands the window's pending events to the runtime: taps to its input,
    // a new size to its screen, minimising as application pause. Answers
    // false once the player has closed the window.
    virtual bool pumpEvents(Runtime& runtime) = 0;
    // Whether presented frames are seen now: not while the window is
    // minimised or hidden; a headless run draws only when asked to.
    virtual bool showsFrames() const = 0;
    // The screen a presented frame is drawn at, for the runtime's `screen`:
    // the same, or (a window too large to draw whole at its size) its game's
    // area alone, smaller, which `present` stretches into place.
    virtual Screen frameScreen(const Screen& screen) const { return screen; }
    virtual void present(const render::Surface& frame) = 0;
    // Sleeps until the next frame is due (headless runs do not wait).
    virtual void waitUntil(std::chrono::steady_clock::time_point due) = 0;
};

}  // namespace platform
