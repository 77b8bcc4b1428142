#include "platform/backends/web/browser_wait.hpp"

#include <emscripten.h>

namespace platform::web {
namespace {

// A message to the page's own port runs as soon as the browser is free,
// without the clamping of timers; an answer arriving calls trelmWake.
// clang-format off
EM_JS(void, trelm_wait, (double ms), {
    Asyncify.handleSleep(function (wakeUp) {
        var done = false, timer = 0;
        function wake() {
            if (done) return;
            done = true;
            clearTimeout(timer);
            globalThis.trelmWake = null;
            wakeUp();
        }
        globalThis.trelmWake = wake;
        if (ms > 0) {
            timer = setTimeout(wake, ms);
        } else {
            var channel = globalThis.trelmYield || (globalThis.trelmYield = new MessageChannel());
            channel.port1.onmessage = wake;
            channel.port2.postMessage(0);
        }
    });
});
// clang-format on

}  // namespace

void waitForBrowser(double seconds) { trelm_wait(seconds > 0 ? seconds * 1000 : 0); }

}  // namespace platform::web
