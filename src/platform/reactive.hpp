#pragma once
// A single-value reactive stream made from a routine: the routine gets an
// observer, emits through it and completes; a subscriber hears both.
//
//   Observable<int>::fromRoutine([&](Observer<int> o) { return fade.フェードアウト(o, 1); })
//       .subscribe([](int) { /* faded */ });
#include <functional>
#include <memory>
#include <utility>

#include "platform/routine.hpp"
#include "platform/runtime.hpp"

namespace platform {

template <class T>
class Observer {
public:
    Observer() : state_(std::make_shared<State>()) {}
    void onNext(const T& v) const {
        if (state_->live && state_->next) state_->next(v);
    }
    void onCompleted() const {
        if (!state_->live) return;
        state_->live = false;
        if (state_->completed) state_->completed();
    }

private:
    template <class>
    friend class Observable;
    struct State {
        std::function<void(const T&)> next;
        std::function<void()> completed;
        bool live{true};
    };
    std::shared_ptr<State> state_;
};

// Disposing silences the observer; the routine runs on to its end.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::function<void()> dispose) : dispose_(std::move(dispose)) {}  // NOLINT
    void dispose() {
        if (dispose_) std::exchange(dispose_, nullptr)();
    }

private:
    std::function<void()> dispose_;
};

template <class T>
class Observable {
public:
    using Source = std::function<Routine(Observer<T>)>;
    static Observable fromRoutine(Source source) { return Observable(std::move(source)); }

    // Starts the routine (owned by the process, not by a scene).
    Subscription subscribe(std::function<void(const T&)> next, std::function<void()> completed = {}) const {
        Observer<T> o;
        o.state_->next = std::move(next);
        o.state_->completed = std::move(completed);
        Runtime::current().routines().start(nullptr, source_(o));
        auto state = o.state_;
        return Subscription([state] { state->live = false; });
    }

private:
    explicit Observable(Source s) : source_(std::move(s)) {}
    Source source_;
};

}  // namespace platform
