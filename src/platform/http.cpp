/*
 * Connects the transport to two kinds of caller, routines that await an answer and code that
 * passes a callback. Both end in the callback form of get, which the awaiting form uses to fill a
 * shared state that a scheduler predicate watches. With a transport, answers come out of its pump,
 * which beforeFrame and idleUntil call.
 */
#include "platform/http.hpp"

#include "platform/log.hpp"
#include "platform/scheduler.hpp"

namespace platform {

void HttpGet::await_suspend(std::coroutine_handle<>) const {
    // The predicate holds its own share of the state, so the state stays alive even if the HttpGet
    // goes first.
    Scheduler::current().setWait(Scheduler::PredicateWait{[state = state_] { return state->finished; }});
}

Http::Http() = default;
Http::~Http() = default;

void Http::setTransport(std::unique_ptr<HttpTransport> transport) { transport_ = std::move(transport); }

void Http::setTimeout(double seconds) {
    // Written as a negation so that NaN is refused along with zero and negative numbers.
    if (!(seconds > 0)) {
        log::error("the HTTP time-out must be a positive number of seconds; it stays " + std::to_string(timeout_));
        return;
    }
    timeout_ = seconds;
}

HttpGet Http::get(const std::string& url) {
    auto state = std::make_shared<HttpGet::State>();
    get(url, [state](const HttpResponse& r) {
        state->response = r;
        state->finished = true;
    });
    return HttpGet(state);
}

void Http::get(const std::string& url, std::function<void(const HttpResponse&)> finished) {
    auto finish = [finished = std::move(finished), url](HttpResponse r) {
        if (!r.done) log::warning("HTTP GET " + log::excerpt(url) + " failed: " + r.error);
        finished(r);
    };
    if (!transport_) finish({false, 0, {}, "this run has no network"});
    else transport_->start(url, timeout_, maxAnswerBytes_, std::move(finish));
}

bool Http::idleUntil(std::chrono::steady_clock::time_point due) {
    if (!transport_) return false;
    while (transport_->inFlight() > 0) {
        const auto left = std::chrono::duration<double>(due - std::chrono::steady_clock::now()).count();
        if (left <= 0) return false;
        // A pump can return with nothing ended, so the count is compared and the time left is
        // worked out afresh on each pass.
        const std::size_t before = transport_->inFlight();
        transport_->pump(left);
        if (transport_->inFlight() < before) return true;
    }
    return false;
}

void Http::beforeFrame(FrameClock::Mode clock) {
    if (!transport_) return;
    if (clock == FrameClock::Mode::real_time) {
        transport_->pump(0);
        return;
    }
    // Each request ends by its own time-out at the latest, so this ends too.
    transport_->pump(0);
    while (transport_->inFlight() > 0) transport_->pump(1.0);
}

}  // namespace platform
