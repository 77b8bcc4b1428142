#pragma once
// The frame clock. Virtual (headless runs): the time of a frame is exactly
// its number times the frame period, counted from the last change of rate.
// Real (interactive runs, or headless with --real-time): seconds since start.
#include <chrono>
#include <cstdint>

namespace platform {

class FrameClock {
public:
    enum class Mode { virtual_time, real_time };
    static constexpr int defaultFrameRate = 30;

    explicit FrameClock(Mode mode = Mode::virtual_time);

    // Advances to the next frame; frame 0 is the time before the first frame.
    void beginFrame();

    std::uint64_t frameCount() const { return frame_; }
    double time() const { return time_; }
    int frameRate() const { return rate_; }
    double framePeriod() const { return 1.0 / rate_; }
    void setFrameRate(int fps);
    Mode mode() const { return mode_; }

    // Real clock only: when the next frame is due.
    std::chrono::steady_clock::time_point nextFrameDue() const;

    // Waits end when the clock has reached their target; this slack keeps
    // 0.1 s at 30 frames per second from ending one frame late.
    static constexpr double epsilon = 1e-7;

private:
    Mode mode_;
    int rate_{defaultFrameRate};
    std::uint64_t frame_{0};
    double time_{0};
    std::uint64_t rateSinceFrame_{0};
    double rateSinceTime_{0};
    std::chrono::steady_clock::time_point origin_;
    std::chrono::steady_clock::time_point frameStart_;
};

}  // namespace platform
