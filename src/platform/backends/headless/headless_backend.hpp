#pragma once
// The headless backend: no window and no display. Frames are drawn only
// when asked for (a screenshot), by the same renderer the window uses. On
// the virtual clock frames follow each other without waiting; on the real
// clock (measurements) they keep the game's frame rate, as a window does.
#include <thread>

#include "platform/backend.hpp"

namespace platform::headless {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(bool paced = false) : paced_(paced) {}

    bool pumpEvents(Runtime&) override { return true; }
    bool showsFrames() const override { return false; }
    void present(const render::Surface&) override {}
    void waitUntil(std::chrono::steady_clock::time_point due) override {
        if (paced_) std::this_thread::sleep_until(due);
    }

private:
    bool paced_;
};

}  // namespace platform::headless
