#pragma once
// Runs every started routine. One task per started routine; a task holds
// the stack of routines awaiting each other (innermost last) and what the
// innermost one waits for. Tasks resume in the order they were started.
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "platform/routine.hpp"

namespace platform {

class Behaviour;
class FrameClock;

class Scheduler {
public:
    explicit Scheduler(const FrameClock& clock);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Starts a routine owned by `owner` (null: owned by the process) and
    // runs it at once up to its first wait.
    RoutineHandle start(Behaviour* owner, Routine routine);
    void stopOwnedBy(const Behaviour* owner);
    void stopAll();

    // Resumes every routine whose wait is over (not those waiting for the
    // end of the frame).
    void resumeDue();
    // Resumes the routines waiting for the end of this frame.
    void resumeEndOfFrame();

    std::size_t alive() const;

    // Told the owner of each routine that begins to wait, as it does.
    void setWaitListener(std::function<void(const Behaviour* owner)> listener) { waitListener_ = std::move(listener); }
    bool anyAliveOwnedBy(const Behaviour* owner) const;

    // Awaiters record their wait on the task being resumed.
    struct NextFrameWait {};
    struct TimeWait {
        double until;
    };
    struct EndOfFrameWait {};
    struct PredicateWait {
        std::function<bool()> predicate;
    };
    struct RoutineWait {
        RoutineHandle routine;
    };
    using Wait = std::variant<NextFrameWait, TimeWait, EndOfFrameWait, PredicateWait, RoutineWait>;

    static Scheduler& current();
    void setWait(Wait wait);
    void pushChild(Routine::Handle child);
    double now() const;

private:
    struct Task {
        const Behaviour* owner;
        std::vector<Routine::Handle> stack;
        Wait wait;
        std::uint64_t suspendedOnFrame{0};
        std::shared_ptr<bool> finished{std::make_shared<bool>(false)};
        bool running{false};
    };

    void run(Task& task);
    bool due(const Task& task) const;
    void finish(Task& task);
    void sweep();

    const FrameClock& clock_;
    std::vector<std::unique_ptr<Task>> tasks_;
    Task* running_{nullptr};
    int passes_{0};  // nesting depth of resume passes; sweep only at depth 0
    std::function<void(const Behaviour*)> waitListener_;
};

}  // namespace platform
