#include "platform/backends/web/browser_wait.hpp"

#include <emscripten.h>

namespace platform::web {
namespace {

// A message to the page's own port runs as soon as the browser is free,
// without the clamping of timers; an answer arriving calls trelmWake. The
// time the game held the page's thread between two waits, and whether it
// drew a frame meanwhile, are kept in trelmBusy (for the page's figures).
// clang-format off
EM_JS(void, trelm_wait, (double ms), {
    var busy = globalThis.trelmBusy || (globalThis.trelmBusy = {since: performance.now(), shown: 0, spans: []});
    var now = performance.now();
    busy.spans.push([now - busy.since, trelmPage.framesShown !== busy.shown]);
    busy.shown = trelmPage.framesShown;
    if (busy.spans.length > 100000) busy.spans.splice(0, 50000);
    Asyncify.handleSleep(function (wakeUp) {
        var done = false, timer = 0;
        function wake() {
            if (done) return;
            done = true;
            clearTimeout(timer);
            globalThis.trelmWake = null;
            busy.since = performance.now();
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
