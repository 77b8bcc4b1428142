#include "platform/scheduler.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/frame_clock.hpp"
#include "platform/log.hpp"

namespace platform {
namespace {
thread_local Scheduler* g_current = nullptr;  // the last one made on this thread
}  // namespace

// ---- Routine and its awaiters -------------------------------------------------

void Routine::promise_type::unhandled_exception() {
    // Rethrown only to read its message. The exception stops here, so an awaiting parent continues
    // as if the child had ended normally.
    try {
        throw;
    } catch (const std::exception& e) {
        log::error(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        log::error("routine ended by an exception");
    }
}

// The child runs now, in place of its parent, which is suspended already;
// when the child waits or ends, control goes back to the scheduler. A plain
// call rather than a transfer (which would need tail calls, and the
// browser's build cannot have them): only nested children deepen the stack.
void Routine::await_suspend(std::coroutine_handle<>) {
    Handle child = release();
    Scheduler::current().pushChild(child);
    child.resume();
}

void RoutineHandle::await_suspend(std::coroutine_handle<>) const { Scheduler::current().setWait(Scheduler::RoutineWait{*this}); }
void NextFrame::await_suspend(std::coroutine_handle<>) const { Scheduler::current().setWait(Scheduler::NextFrameWait{}); }
void WaitSeconds::await_suspend(std::coroutine_handle<>) const {
    auto& s = Scheduler::current();
    // The wait is stored as a moment, not a length: 0.5 seconds asked for at time 10 gives 10.5.
    s.setWait(Scheduler::TimeWait{s.now() + seconds});
}
void EndOfFrame::await_suspend(std::coroutine_handle<>) const { Scheduler::current().setWait(Scheduler::EndOfFrameWait{}); }
void WaitUntil::await_suspend(std::coroutine_handle<>) { Scheduler::current().setWait(Scheduler::PredicateWait{std::move(predicate)}); }

// ---- Scheduler -----------------------------------------------------------------

Scheduler& Scheduler::current() { return *g_current; }

Scheduler::Scheduler(const FrameClock& clock) : clock_(clock) { g_current = this; }

Scheduler::~Scheduler() {
    stopAll();
    // A newer scheduler may have taken the place; leave it there.
    if (g_current == this) g_current = nullptr;
}

double Scheduler::now() const { return clock_.time(); }

// The handle shares the finished flag with the task, so it stays usable after the task is erased,
// which may happen before this returns.
RoutineHandle Scheduler::start(Behaviour* owner, Routine routine) {
    auto task = std::make_unique<Task>();
    task->owner = owner;
    task->stack.push_back(routine.release());
    // An empty routine gets a handle that is already done and no task.
    if (!task->stack.back()) return RoutineHandle(task->finished = std::make_shared<bool>(true));
    Task& t = *task;
    tasks_.push_back(std::move(task));
    RoutineHandle handle(t.finished);
    // Counts as a pass, so that a stop or a nested start inside the routine can't erase the task
    // under run().
    ++passes_;
    run(t);
    --passes_;
    if (passes_ == 0) sweep();
    return handle;
}

void Scheduler::setWait(Wait wait) {
    running_->wait = std::move(wait);
    running_->suspendedOnFrame = clock_.frameCount();
    if (waitListener_) waitListener_(running_->owner);
}

void Scheduler::pushChild(Routine::Handle child) { running_->stack.push_back(child); }

void Scheduler::run(Task& task) {
    // A routine that starts another nests run(); the outer task must be current again afterwards,
    // or its next wait would land on the wrong task.
    Task* outer = running_;
    running_ = &task;
    task.running = true;
    while (!task.stack.empty() && !*task.finished) {
        task.stack.back().resume();
        if (*task.finished) break;  // stopped from inside its own step
        // The innermost routine (perhaps a child it just started) either
        // waits now or has ended; an ended one hands back to its parent,
        // which continues in this frame.
        auto innermost = task.stack.back();
        if (!innermost.done()) break;
        innermost.destroy();
        task.stack.pop_back();
    }
    task.running = false;
    running_ = outer;
    if (task.stack.empty() || *task.finished) finish(task);
}

void Scheduler::finish(Task& task) {
    *task.finished = true;
    if (task.running) return;  // the frames are destroyed once its step returns
    // Innermost first, since a child's frame may refer to locals of the parent that awaits it.
    for (auto it = task.stack.rbegin(); it != task.stack.rend(); ++it) it->destroy();
    task.stack.clear();
}

bool Scheduler::due(const Task& task) const {
    if (*task.finished || task.running) return false;
    const auto frame = clock_.frameCount();
    return std::visit(
        [&](const auto& w) -> bool {
            using W = std::decay_t<decltype(w)>;
            // Left to resumeEndOfFrame(). The other waits last at least until the next frame:
            // WaitSeconds of 0 on frame 100 is due on frame 101. The clock's epsilon absorbs
            // rounding in summed frame times.
            if constexpr (std::is_same_v<W, EndOfFrameWait>) return false;
            else if (frame <= task.suspendedOnFrame) return false;
            else if constexpr (std::is_same_v<W, NextFrameWait>) return true;
            else if constexpr (std::is_same_v<W, TimeWait>) return clock_.time() + FrameClock::epsilon >= w.until;
            else if constexpr (std::is_same_v<W, PredicateWait>) return w.predicate();
            else return w.routine.done();
        },
        task.wait);
}

void Scheduler::resumeDue() {
    ++passes_;
    const std::size_t count = tasks_.size();  // routines started during the pass wait for a later frame
    // Goes by index because a resumed routine may start another and make the vector grow; the
    // tasks are on the heap, so the reference survives that.
    for (std::size_t i = 0; i < count; ++i) {
        Task& t = *tasks_[i];
        if (due(t)) run(t);
    }
    --passes_;
    if (passes_ == 0) sweep();
}

void Scheduler::resumeEndOfFrame() {
    ++passes_;
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Task& t = *tasks_[i];
        // No frame check here: a wait made earlier in this frame ends in this frame. A task that
        // waits for the end of the frame again is not revisited, as the pass goes over each index
        // once.
        if (!*t.finished && !t.running && std::holds_alternative<EndOfFrameWait>(t.wait)) run(t);
    }
    --passes_;
    if (passes_ == 0) sweep();
}

// A null owner matches the routines owned by the process. One that stops its own owner is only
// marked, and its frames go when its step returns.
void Scheduler::stopOwnedBy(const Behaviour* owner) {
    for (auto& t : tasks_)
        if (t->owner == owner) finish(*t);
    if (passes_ == 0) sweep();
}

void Scheduler::stopAll() {
    for (auto& t : tasks_) finish(*t);
    if (passes_ == 0) sweep();
}

void Scheduler::sweep() {
    for (auto& t : tasks_)
        if (*t->finished && !t->running) finish(*t);
    std::erase_if(tasks_, [](const auto& t) { return *t->finished && t->stack.empty(); });
}

std::size_t Scheduler::alive() const {
    return std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !*t->finished; });
}

bool Scheduler::anyAliveOwnedBy(const Behaviour* owner) const {
    return std::any_of(tasks_.begin(), tasks_.end(), [&](const auto& t) { return t->owner == owner && !*t->finished; });
}

}  // namespace platform
