#pragma once
// The screen as a picture, for game code that saves or shows screenshots:
// the frame the renderer draws now, and PNG files written and read through
// the picture codec. The program makes one; game code finds it as current().
#include <filesystem>
#include <optional>
#include <string>

#include "platform/render/media.hpp"
#include "platform/render/surface.hpp"

namespace platform::render {

class Renderer;

class ScreenCapture {
public:
    ScreenCapture(Renderer& renderer, PictureCodec& codec);
    ~ScreenCapture();
    ScreenCapture(const ScreenCapture&) = delete;
    ScreenCapture& operator=(const ScreenCapture&) = delete;

    // None when the program draws nothing (no capture was made).
    static ScreenCapture* current();

    // The current frame, drawn now.
    const Surface& grab();
    PictureCodec& codec() { return codec_; }

private:
    Renderer& renderer_;
    PictureCodec& codec_;
};

// The surface scaled smoothly to another size (opaque pictures).
Surface scaled(const Surface& picture, int width, int height);

}  // namespace platform::render
