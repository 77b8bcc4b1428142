#pragma once
// The browser backend: the page's full-size canvas shows the shared
// renderer's frames, crisp at the device's pixel ratio, the game's area
// fitted portrait with plain bars as in the window; pointer and touch taps
// map through the same fit; the page hidden and shown again is the
// application's pause and resume. The page's script (page/trelm-page.js)
// collects the events and puts the frames on the canvas.
#include "platform/backend.hpp"
#include "platform/screen.hpp"

namespace platform::web {

class WebCanvas : public Backend {
public:
    // The page's size in device pixels now.
    static Screen pageSize();

    bool pumpEvents(Runtime& runtime) override;
    // Nothing is drawn while the page is hidden.
    bool showsFrames() const override;
    // The game's area alone, at most as large as a 1440 x 2560 screen's.
    Screen frameScreen(const Screen& screen) const override;
    void present(const render::Surface& frame) override;
    // Gives the browser its turn until the frame is due (no time at all
    // when `paced` is false: a script on the virtual clock).
    void waitUntil(std::chrono::steady_clock::time_point due) override;

    void setPaced(bool paced) { paced_ = paced; }

private:
    bool paced_{true};
};

}  // namespace platform::web
