#pragma once
// HTTP GET for game code, awaited by a routine:
//
//   platform::Routine fetch() {
//       platform::HttpResponse r = co_await platform::Runtime::current().http().get(url);
//       if (!r.done) { /* no answer: r.error says why */ }
//   }
//
// A request is done when a server answered (whatever its status) and
// failed when none did: no connection, a broken answer, or no answer within
// the time-out, or an answer larger than the limit, whose transfer is
// stopped there. Failures are values, never exceptions.
//
// Transfers progress between frames (see runtime.hpp). With the virtual
// clock a frame first waits for every request in flight to finish or time
// out, so a script against a real server sees the same frames every time.
// A routine awaiting a request resumes on a later frame than the one it
// asked on, whatever the clock; only a run without a network fails it at
// once.
#include <chrono>
#include <coroutine>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/frame_clock.hpp"

namespace platform {

struct HttpResponse {
    bool done{false};
    int status{0};  // the HTTP status when done, 0 when failed
    std::string body;
    std::string error;  // why it failed; empty when done
    std::string finalUrl{};  // where the answer came from when redirects were followed there; empty: the address asked
};

// What carries requests: a network library in a backend.
class HttpTransport {
public:
    using Finished = std::function<void(HttpResponse)>;
    virtual ~HttpTransport() = default;
    // Starts a GET; `finished` is called once, from a later pump(). An answer
    // whose body grows past `maxBodyBytes` fails, its transfer stopped.
    virtual void start(const std::string& url, double timeoutSeconds, std::size_t maxBodyBytes, Finished finished) = 0;
    // Lets transfers progress, waiting up to `maxWaitSeconds` for activity
    // (0: not at all), and reports the ones that ended.
    virtual void pump(double maxWaitSeconds) = 0;
    virtual std::size_t inFlight() const = 0;
};

// The awaitable of one request.
class HttpGet {
public:
    struct State {
        bool finished{false};
        HttpResponse response;
    };
    explicit HttpGet(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool finished() const { return state_->finished; }
    const HttpResponse& response() const { return state_->response; }

    bool await_ready() const noexcept { return state_->finished; }
    void await_suspend(std::coroutine_handle<>) const;
    HttpResponse await_resume() const { return state_->response; }

private:
    std::shared_ptr<State> state_;
};

class Http {
public:
    static constexpr double defaultTimeoutSeconds = 30;
    // Well above the server's documents (a few KiB), far below what would hurt.
    static constexpr std::size_t defaultMaxAnswerBytes = 1 << 20;

    Http();
    ~Http();

    // Without a transport every request fails at once.
    void setTransport(std::unique_ptr<HttpTransport> transport);
    // The time-out of requests started from now on.
    void setTimeout(double seconds);
    double timeout() const { return timeout_; }
    // The largest answer body taken by requests started from now on.
    void setMaxAnswerBytes(std::size_t bytes) { maxAnswerBytes_ = bytes; }

    HttpGet get(const std::string& url);
    // The same for code outside routines: `finished` is called once, from a
    // later frame's network step (at once when the run has no network).
    void get(const std::string& url, std::function<void(const HttpResponse&)> finished);
    std::size_t inFlight() const { return transport_ ? transport_->inFlight() : 0; }

    // The frame's network step, before the clock advances.
    void beforeFrame(FrameClock::Mode clock);
    // Between frames on the real clock: transfers progress while the next
    // frame is not due. True as soon as one has ended, so that the next
    // frame, which hands its answer on, need not wait.
    bool idleUntil(std::chrono::steady_clock::time_point due);

private:
    std::unique_ptr<HttpTransport> transport_;
    double timeout_{defaultTimeoutSeconds};
    std::size_t maxAnswerBytes_{defaultMaxAnswerBytes};
};

}  // namespace platform
