/*
 * Runs HTTP transfers through the browser's fetch. start files the caller's callback under an id
 * and begins the fetch; the script records the end under that id and wakes a waiting game; pump
 * then collects the ended transfers and calls their callbacks. Callbacks thus run only inside
 * pump, never from the browser's own events.
 */
#include "platform/backends/web/web_fetch.hpp"

#include <emscripten.h>

#include <cstdlib>
#include <map>
#include <string>

#include "platform/backends/web/browser_wait.hpp"

namespace platform::web {
namespace {

// Starts a fetch; its end is kept in the page's table of ended transfers
// under its id until taken: status (0 when it failed), body or error.
// clang-format off
EM_JS(void, trelm_fetch_start, (int id, const char* url, double timeoutMs, double maxBytes), {
    var done = globalThis.trelmFetched || (globalThis.trelmFetched = new Map());
    function end(status, bytes, error) {
        // Recorded before the wake, so that the resumed pump finds it.
        done.set(id, {status: status, bytes: bytes, error: error});
        if (globalThis.trelmWake) globalThis.trelmWake();
    }
    var controller = new AbortController();
    var timer = setTimeout(function () { controller.abort(); }, timeoutMs);
    fetch(UTF8ToString(url), {signal: controller.signal, cache: "no-cache"}).then(function (response) {
        // Without the header this is Number(null), which is 0, and the check lets it pass; the
        // body's real size is checked below.
        var length = Number(response.headers.get("Content-Length"));
        if (length > maxBytes) throw new Error("the answer is larger than " + maxBytes + " bytes");
        return response.arrayBuffer().then(function (body) {
            if (body.byteLength > maxBytes) throw new Error("the answer is larger than " + maxBytes + " bytes");
            // The timer runs until the whole body is in, so the limit covers the transfer and not
            // only its headers.
            clearTimeout(timer);
            end(response.status, new Uint8Array(body), "");
        });
    }).catch(function (e) {
        clearTimeout(timer);
        // Status 0 marks a failure. An aborted signal means that the timer fired: 30000 ms reads
        // "no answer within 30 seconds".
        end(0, null, controller.signal.aborted ? "no answer within " + timeoutMs / 1000 + " seconds" : String(e && e.message || e));
    });
});

// The id of an ended transfer, or 0; its status, body and error are handed over with it.
EM_JS(int, trelm_fetch_take, (int* status, char** body, int* bodyLength, char** error), {
    var done = globalThis.trelmFetched;
    if (!done || done.size === 0) return 0;
    var id = done.keys().next().value, t = done.get(id);
    done.delete(id);
    HEAP32[status >> 2] = t.status;
    if (t.bytes) {
        // The spare byte keeps the size above zero for an empty body. The length travels
        // separately, so zero bytes inside a body survive; reportEnded frees the block.
        var p = _malloc(t.bytes.length + 1);
        HEAPU8.set(t.bytes, p);
        HEAPU32[body >> 2] = p;
        HEAP32[bodyLength >> 2] = t.bytes.length;
    }
    if (t.error) {
        HEAPU32[error >> 2] = allocateUTF8(t.error);
    }
    return id;
});
// clang-format on

class FetchTransport final : public HttpTransport {
public:
    void start(const std::string& url, double timeoutSeconds, std::size_t maxBodyBytes, Finished finished) override {
        const int id = next_++;
        // Filed before the fetch starts, so its end has a callback to find. Ids begin at 1 because
        // trelm_fetch_take answers 0 for none.
        transfers_.emplace(id, std::move(finished));
        trelm_fetch_start(id, url.c_str(), timeoutSeconds * 1000, static_cast<double>(maxBodyBytes));
    }

    void pump(double maxWaitSeconds) override {
        // Waits only if transfers are open and none had ended yet. An answer arriving cuts the
        // wait short.
        if (maxWaitSeconds > 0 && !transfers_.empty() && !reportEnded()) waitForBrowser(maxWaitSeconds);
        // Collects what ended during the wait, and is the only pass when no wait was asked for.
        reportEnded();
    }

    std::size_t inFlight() const override { return transfers_.size(); }

private:
    // Hands the ended transfers to their callers; true when there was one.
    bool reportEnded() {
        bool any = false;
        int status = 0, length = 0;
        char *body = nullptr, *error = nullptr;
        while (int id = trelm_fetch_take(&status, &body, &length, &error)) {
            HttpResponse r;
            // Any HTTP status counts as done, so a 404 has done true and status 404.
            r.done = status != 0;
            r.status = status;
            if (body) r.body.assign(body, static_cast<std::size_t>(length));
            if (error) r.error = error;
            std::free(body);
            std::free(error);
            // trelm_fetch_take writes these only when there is a body or an error; old pointers
            // left here would be freed twice.
            body = error = nullptr;
            length = 0;
            auto it = transfers_.find(id);
            if (it == transfers_.end()) continue;
            // Taken out and erased before the call, so the callback may start another transfer,
            // and inFlight no longer counts this one.
            Finished finished = std::move(it->second);
            transfers_.erase(it);
            finished(std::move(r));
            any = true;
        }
        return any;
    }

    int next_{1};
    std::map<int, Finished> transfers_;
};

}  // namespace

std::unique_ptr<HttpTransport> makeFetchTransport() { return std::make_unique<FetchTransport>(); }

}  // namespace platform::web
