#pragma once
// Resumable routines as C++20 coroutines.
//
//   platform::Routine blink(SceneObject& lamp) {
//       lamp.set表示可(true, false);
//       co_await platform::seconds(0.5);
//       lamp.set表示可(false, false);
//   }
//   component.startRoutine(blink(lamp));
//
// A Routine is a move-only owning handle: destroying it destroys the
// coroutine frame. Started on a component, it belongs to that component's
// task and dies with it. Inside a routine a routine may await:
//   nextFrame()            resume on the next frame;
//   seconds(t)             resume on the first frame at which t seconds of the
//                          frame clock have passed;
//   endOfFrame()           resume at the end of this frame, after every
//                          routine of the frame has run;
//   until(predicate)       resume on the first later frame at which it holds;
//   another Routine        run it in place, resume when it ends;
//   a RoutineHandle        resume when that started routine has ended.
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

class Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it in place as a child of the awaiting one.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(std::coroutine_handle<> parent);
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle h) : handle_(h) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Observes a started routine: done once it has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<bool> finished) : finished_(std::move(finished)) {}
    bool done() const { return !finished_ || *finished_; }

    bool await_ready() const noexcept { return done(); }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}

private:
    std::shared_ptr<bool> finished_;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const noexcept {}
};

// Runs `inner` while holding `keep` (say, the capturing lambda that made
// it: a coroutine lambda's captures live in the lambda, not in the routine).
template <class Keep>
Routine keepAlive(Keep keep, Routine inner) {
    (void)keep;
    co_await std::move(inner);
}

inline NextFrame nextFrame() { return {}; }
inline WaitSeconds seconds(double s) { return {s}; }
inline EndOfFrame endOfFrame() { return {}; }
inline WaitUntil until(std::function<bool()> predicate) { return {std::move(predicate)}; }

}  // namespace platform
