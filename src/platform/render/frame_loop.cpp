/*
 * Drives one frame at a time: the window's events, the runtime's frame, a present if the signature
 * changed, then the wait. Closing is final: after it each step answers false at once, which ends
 * runUntilClosed.
 */
#include "platform/render/frame_loop.hpp"

#include "platform/render/frame_signature.hpp"
#include "platform/runtime.hpp"

namespace platform::render {

FrameLoop::FrameLoop(Runtime& runtime, Backend& backend, Renderer& renderer, PictureCodec& pictures)
    : runtime_(runtime), backend_(backend), renderer_(renderer), pictures_(pictures) {}

bool FrameLoop::step() {
    if (closed_ || !backend_.pumpEvents(runtime_)) {
        closed_ = true;
        return false;
    }
    runtime_.runFrame();
    if (backend_.showsFrames()) presentIfChanged();
    const auto due = runtime_.clock().nextFrameDue();
    // The backend waits only when the runtime did not do the idling itself.
    if (!runtime_.idleUntil(due)) backend_.waitUntil(due);
    return true;
}

void FrameLoop::presentIfChanged() {
    describeFrame(runtime_, scratch_, now_);
    // The flag forces the first present, when there is no earlier frame to compare with.
    if (presentedOnce_ && now_ == presented_) return;
    backend_.present(renderer_.draw(backend_.frameScreen(runtime_.screen())));
    // Swapping instead of copying keeps both buffers' memory; describeFrame clears the old text
    // left in now_.
    presented_.swap(now_);
    presentedOnce_ = true;
}

void FrameLoop::runUntilClosed() {
    while (step()) {
    }
}

std::string FrameLoop::screenshot(const std::filesystem::path& file) {
    std::string error;
    if (!pictures_.writePng(renderer_.draw(), file, error)) return "cannot write the screenshot " + file.string() + ": " + error;
    return {};
}

}  // namespace platform::render
