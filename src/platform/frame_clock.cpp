/*
 * Steps the frame number and derives the frame's time from it in virtual mode, or from the steady
 * clock in real mode.
 */
#include "platform/frame_clock.hpp"

namespace platform {

FrameClock::FrameClock(Mode mode) : mode_(mode), origin_(std::chrono::steady_clock::now()), frameStart_(origin_) {}

void FrameClock::beginFrame() {
    ++frame_;
    if (mode_ == Mode::virtual_time) {
        time_ = rateSinceTime_ + static_cast<double>(frame_ - rateSinceFrame_) / rate_;
    } else {
        frameStart_ = std::chrono::steady_clock::now();
        time_ = std::chrono::duration<double>(frameStart_ - origin_).count();
    }
}

void FrameClock::setFrameRate(int fps) {
    if (fps <= 0) return;
    // Rebasing here keeps time from jumping: at frame 30 and 1.0 s, a change to 60 makes frame 31
    // fall at 1.0 + 1/60.
    rateSinceFrame_ = frame_;
    rateSinceTime_ = time_;
    rate_ = fps;
}

std::chrono::steady_clock::time_point FrameClock::nextFrameDue() const {
    return frameStart_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                             std::chrono::duration<double>(framePeriod()));
}

}  // namespace platform
