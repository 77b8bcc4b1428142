/*
 * Runs the frame loop and carries components through awake, start, update and destruction. wake()
 * calls awake() and queues the component; a later startPending() starts it once its element is
 * active, and only then can it get update(). destroy() just marks and queues an element;
 * destroyQueued() later stops its routines, calls onDestroy() and detaches it. The live instance
 * sits in a thread-local pointer, so current() works only on the thread that built it.
 */
#include "platform/runtime.hpp"

#include <algorithm>
#include <cassert>

#include "platform/element.hpp"

namespace platform {
namespace {
thread_local Runtime* g_runtime = nullptr;  // one a thread: the explorer runs a world in each
}

Runtime::Runtime(Options options)
    : clock_(options.clock),
      scheduler_(clock_),
      resources_(options.contentDir),
      screen_(options.screen),
      dataDir_(options.dataDir),
      scenes_(*this, kinds_) {
    g_runtime = this;
    scenes_.index(options.contentDir / "scenes");
}

Runtime::~Runtime() {
    // Routines stop first, then components hear onDestroy() while the runtime's members and
    // current() are still there for them to use.
    scheduler_.stopAll();
    for (Scene* s : scenes_.all())
        for (auto& root : s->roots()) notifyDestroy(*root);
    if (g_runtime == this) g_runtime = nullptr;
}

Runtime& Runtime::current() {
    assert(g_runtime);
    return *g_runtime;
}

bool Runtime::exists() { return g_runtime != nullptr; }

Preferences& Runtime::prefs() {
    if (!prefs_) prefs_ = std::make_unique<Preferences>(dataDir_.empty() ? dataDir_ : dataDir_ / "prefs.sqlite3");
    return *prefs_;
}

void Runtime::runFrame() {
    scenes_.completePending();  // loads asked for between frames
    http_.beforeFrame(clock_.mode());
    clock_.beginFrame();
    audio_.update(clock_.time());
    startPending();
    input_.process(scenes_, screen_);
    updateAll();
    scheduler_.resumeDue();
    scheduler_.resumeEndOfFrame();
    destroyQueued();
    scenes_.completePending();
}

bool Runtime::idleUntil(std::chrono::steady_clock::time_point due) {
    return clock_.mode() == FrameClock::Mode::real_time && http_.idleUntil(due);
}

void Runtime::wake(Element& subtree) {
    subtree.forEach(
        [&](Element& e) {
            // Index loop: awake() may add components.
            for (std::size_t i = 0; i < e.behaviours().size(); ++i) wake(*e.behaviours()[i]);
        },
        true);
}

void Runtime::wake(Behaviour& b) {
    if (b.awoken_ || b.element().destroyPending) return;
    // Set before the call, so that an awake() which leads back to wake() for the same component
    // does not run twice.
    b.awoken_ = true;
    b.awake();
    toStart_.push_back(&b);
}

void Runtime::startPending() {
    // Taking the queue away first lets start() wake further components: they land in the emptied
    // toStart_ and wait for the next frame.
    auto batch = std::move(toStart_);
    toStart_.clear();
    for (auto& ref : batch) {
        Behaviour* b = ref.get();
        if (!b || b->started_) continue;
        if (!b->element().activeInHierarchy()) {
            toStart_.push_back(b);  // starts once its element is active again
            continue;
        }
        b->started_ = true;
        b->start();
    }
}

std::size_t Runtime::pendingStarts(const Scene* scene) const {
    std::size_t n = 0;
    for (const auto& ref : toStart_) {
        const Behaviour* b = ref.get();
        if (!b || b->started_ || !b->element().activeInHierarchy()) continue;
        if (!scene || b->element().scene() == scene) ++n;
    }
    return n;
}

void Runtime::updateAll() {
    // The list is gathered before any update() runs, so components started or activated by one
    // wait for the next frame.
    frameScratch_.clear();
    for (Scene* s : scenes_.all())
        s->forEachActive([&](Element& e) {
            for (Behaviour* b : e.behaviours())
                if (b->started_ && b->enabled()) frameScratch_.push_back(b);
        });
    // Destruction waits for the safe point, so every pointer stays valid
    // here; what is queued for destruction no longer updates.
    auto queued = [](const Element& e) {
        // Only the element given to destroy() carries the mark; what lies under it is recognised
        // by climbing to that element.
        for (const Element* p = &e; p; p = p->parent())
            if (p->destroyPending) return true;
        return false;
    };
    for (Behaviour* b : frameScratch_)
        if (!queued(b->element())) b->update();
}

void Runtime::applicationPause(bool paused) {
    audio_.setPaused(paused);
    // Gathered before the calls, so a callback may change the tree without disturbing the walk; a
    // component gone by its turn gives null and is skipped.
    std::vector<Ref<Behaviour>> targets;
    for (Scene* s : scenes_.all())
        s->forEachActive([&](Element& e) {
            for (Behaviour* b : e.behaviours())
                if (b->awoken_) targets.emplace_back(b);
        });
    for (auto& ref : targets)
        if (Behaviour* b = ref.get()) b->onApplicationPause(paused);
}

void Runtime::setAway(Away cause, bool away) {
    // Only a change between no cause and some cause is passed on. Window away makes the bits 1 and
    // pauses; the video player makes them 3, the window's return 2, both silently; the player's
    // end makes them 0 and resumes.
    const bool wasAway = this->away();
    const unsigned bit = 1u << static_cast<unsigned>(cause);
    away_ = away ? away_ | bit : away_ & ~bit;
    if (this->away() != wasAway) applicationPause(this->away());
}

void Runtime::destroy(Element& element) {
    // The queue holds plain pointers, so an element must enter it only once.
    if (element.destroyPending) return;
    element.destroyPending = true;
    toDestroy_.push_back(&element);
}

void Runtime::destroyQueued() {
    // Elements queued while a batch is being destroyed form the next batch, within the same safe
    // point.
    while (!toDestroy_.empty()) {
        auto batch = std::move(toDestroy_);
        toDestroy_.clear();
        // An element under another queued one goes with it.
        std::erase_if(batch, [](Element* e) {
            for (Element* p = e->parent(); p; p = p->parent())
                if (p->destroyPending) return true;
            return false;
        });
        for (Element* e : batch) {
            stopRoutinesUnder(*e);
            notifyDestroy(*e);
            if (Element* parent = e->parent()) parent->detach(*e);
            else if (Scene* s = e->scene()) s->detach(*e);
        }
    }
}

void Runtime::stopRoutinesUnder(Element& subtree) {
    subtree.forEach(
        [&](Element& e) {
            for (Behaviour* b : e.behaviours()) scheduler_.stopOwnedBy(b);
        },
        false);
}

void Runtime::notifyDestroy(Element& subtree) {
    // Children hear it before their parent, so a parent's onDestroy() runs after those of
    // everything under it. A component that was never awoken gets no call, and destroyed_ keeps a
    // second pass from repeating one.
    for (auto& child : subtree.children()) notifyDestroy(*child);
    for (Behaviour* b : subtree.behaviours())
        if (b->awoken_ && !b->destroyed_) {
            b->destroyed_ = true;
            b->onDestroy();
        }
}

}  // namespace platform
