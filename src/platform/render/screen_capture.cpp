/*
 * Gives code on the thread that made a capture the renderer's frame through current(), and scales
 * pictures by way of a premultiplied texture.
 */
#include "platform/render/screen_capture.hpp"

#include "platform/render/renderer.hpp"
#include "platform/render/resample.hpp"

namespace platform::render {
namespace {
thread_local ScreenCapture* g_current = nullptr;
}

ScreenCapture::ScreenCapture(Renderer& renderer, PictureCodec& codec) : renderer_(renderer), codec_(codec) { g_current = this; }
ScreenCapture::~ScreenCapture() {
    // A newer capture may have taken the slot since; clearing it then would hide the one still
    // alive.
    if (g_current == this) g_current = nullptr;
}
ScreenCapture* ScreenCapture::current() { return g_current; }

const Surface& ScreenCapture::grab() { return renderer_.draw(); }

Surface scaled(const Surface& picture, int width, int height) {
    Texture t = resampled(premultiplied(picture), width, height);
    Surface out(width, height);
    // Opaque pixels read the same premultiplied or not.
    out.pixels = std::move(t.data);
    return out;
}

}  // namespace platform::render
