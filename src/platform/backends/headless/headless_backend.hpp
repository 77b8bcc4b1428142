#pragma once
// The headless backend: no window and no display. Frames are drawn only
// when asked for (a screenshot), by the same renderer the window uses, and
// frames follow each other without waiting.
#include "platform/backend.hpp"

namespace platform::headless {

class HeadlessBackend : public Backend {
public:
    bool pumpEvents(Runtime&) override { return true; }
    bool showsFrames() const override { return false; }
    void present(const render::Surface&) override {}
    void waitUntil(std::chrono::steady_clock::time_point) override {}
};

}  // namespace platform::headless
