#pragma once
// Frames as a player gets them: the window's events, the runtime's frame,
// drawing and presenting, then sleeping until the next frame is due at the
// rate the game set. The driver's `step` and the interactive loop are both
// this; in a headless run it is just the runtime's frame. A frame is drawn
// only when it would differ from the one the window shows, and none while
// the window is minimised; frames still run at the game's rate, for its
// routines and sounds.
#include <filesystem>
#include <string>
#include <vector>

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
    void presentIfChanged();

    Runtime& runtime_;
    Backend& backend_;
    Renderer& renderer_;
    PictureCodec& pictures_;
    bool closed_{false};
    // The signatures of the frame the window shows and of the current state.
    std::string presented_;
    std::string now_;
    bool presentedOnce_{false};
    std::vector<DrawItem> scratch_;
};

}  // namespace platform::render
