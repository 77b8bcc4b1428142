/*
 * Connects the game's loop to the page. pumpEvents drains the events the page's script queued into
 * the runtime's input, screen and away state, then passes on links clicked in the iframes. present
 * hands a finished frame to the canvas and moves the iframes to match, and waitUntil gives the
 * thread back to the browser between frames.
 */
#include "platform/backends/web/web_canvas.hpp"

#include <emscripten.h>

#include "platform/backends/web/browser_wait.hpp"
#include "platform/backends/web/web_iframes.hpp"
#include "platform/render/surface.hpp"
#include "platform/runtime.hpp"

namespace platform::web {
namespace {

// clang-format off
EM_JS(int, trelm_page_width, (), { return trelmPage.size()[0]; });
EM_JS(int, trelm_page_height, (), { return trelmPage.size()[1]; });
EM_JS(int, trelm_page_hidden, (), { return document.hidden ? 1 : 0; });
// The next event into out[0..2] (kind, x, y); 0 when there is none.
EM_JS(int, trelm_page_event, (float* out), {
    var e = trelmPage.events.shift();
    if (!e) return 0;
    HEAPF32[out >> 2] = e[1];
    HEAPF32[(out >> 2) + 1] = e[2];
    return e[0];
});
// The pixels are passed as a view of the game's memory, w * h * 4 bytes, without a copy here.
EM_JS(void, trelm_page_present, (const unsigned char* pixels, int w, int h, int x, int y, int aw, int ah), {
    trelmPage.present(HEAPU8.subarray(pixels, pixels + w * h * 4), w, h, x, y, aw, ah);
});
// clang-format on

// What the page's script queues (trelm-page.js).
enum Event { none = 0, press = 1, release = 2, resize = 3, hidden = 4, shown = 5 };

// Beyond this the canvas stretches the frame into its place.
constexpr float maxFrameScale = 2560 / Screen::referenceHeight;

}  // namespace

Screen WebCanvas::pageSize() { return {trelm_page_width(), trelm_page_height()}; }

bool WebCanvas::pumpEvents(Runtime& runtime) {
    float e[2];
    // Events are handled in the order they came until the queue gives 0, so one call empties it.
    while (int kind = trelm_page_event(e)) {
        const Vec2 px{e[0], e[1]};
        switch (kind) {
            case press: runtime.input().press(px); break;
            case release: runtime.input().release(px); break;
            case resize:
                // A page without width or height is ignored, and the runtime keeps its last usable
                // screen.
                if (e[0] > 0 && e[1] > 0) runtime.setScreen({static_cast<int>(e[0]), static_cast<int>(e[1])});
                break;
            case hidden: runtime.setAway(Runtime::Away::window, true); break;
            case shown: runtime.setAway(Runtime::Away::window, false); break;
            default: break;
        }
    }
    deliverIframeLinks();
    return true;
}

bool WebCanvas::showsFrames() const { return !trelm_page_hidden(); }

Screen WebCanvas::frameScreen(const Screen& screen) const { return screen.areaAtScaleAtMost(maxFrameScale); }

void WebCanvas::present(const render::Surface& frame) {
    if (frame.width <= 0 || frame.height <= 0) return;
    // The area comes from the full screen, not from the frame, which frameScreen may have made
    // smaller; the two sizes passed on therefore can differ.
    const Screen::Area a = Runtime::current().screen().area();
    trelm_page_present(frame.pixels.data(), frame.width, frame.height, a.x, a.y, a.width, a.height);
    placeIframes(Runtime::current().screen());
}

void WebCanvas::waitUntil(std::chrono::steady_clock::time_point due) {
    // A due time already past makes this negative, which waitForBrowser treats as 0, so the
    // browser gets a turn even when frames run late.
    const double left = std::chrono::duration<double>(due - std::chrono::steady_clock::now()).count();
    waitForBrowser(paced_ ? left : 0);
}

}  // namespace platform::web
