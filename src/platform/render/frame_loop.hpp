#pragma once
// Frames as a player gets them: the window's events, the runtime's frame,
// drawing and presenting, then sleeping until the next frame is due at the
// rate the game set. The driver's `step` and the interactive loop are both
// this; in a headless run it is just the runtime's frame.
#include <filesystem>
#include <string>

#include "platform/backend.hpp"
#include "platform/render/media.hpp"
#include "platform/render/renderer.hpp"

namespace platform::render {

class FrameLoop {
public:
    FrameLoop(Runtime& runtime, Backend& backend, Renderer& renderer, PictureCodec& pictures);

    // Runs one frame; false (and no frame) once the window has been closed.
    bool step();
    // Runs frames until the window is closed.
    void runUntilClosed();
    // Renders the current frame to a PNG file; answers an error message, empty when written.
    std::string screenshot(const std::filesystem::path& file);

private:
    Runtime& runtime_;
    Backend& backend_;
    Renderer& renderer_;
    PictureCodec& pictures_;
    bool closed_{false};
};

}  // namespace platform::render
