/*
 * Plays named clips on a clock, without drawing anything itself: a clip is a length plus timed
 * events. setTrigger() only notes the next state; update() enters it, advances the elapsed time,
 * passes due events to the element's receivers and then updates the behaviours attached to the
 * current state. playing_ is an index into clips_, negative while no state has been entered. Clips
 * do not loop or stop at their length, so the elapsed time keeps growing until the next trigger.
 */
#include "platform/animator.hpp"

#include <algorithm>

#include "platform/element.hpp"
#include "platform/fields.hpp"
#include "platform/log.hpp"
#include "platform/runtime.hpp"
#include "platform/text_util.hpp"

namespace platform {
namespace {

// "NAME:SECONDS" and "CLIP@SECONDS:NAME".
std::string parseClips(std::string_view text, std::vector<Animator::Clip>& out) {
    for (const std::string& item : splitList(text)) {
        // Splits at the last colon, so a name may contain colons: "a:b:0.5" is clip "a:b" lasting
        // 0.5 seconds. The length must be above zero because the state's progress is divided by
        // it.
        auto colon = item.rfind(':');
        auto length = colon == std::string::npos ? std::nullopt : parseFloat(std::string_view(item).substr(colon + 1));
        if (!length || *length <= 0 || colon == 0) return "expected NAME:SECONDS, got \"" + item + "\"";
        out.push_back({item.substr(0, colon), *length, {}});
    }
    return {};
}

struct PendingEvent {
    std::string clip;
    Animator::ClipEvent event;
};

std::string parseEvents(std::string_view text, std::vector<PendingEvent>& out) {
    for (const std::string& item : splitList(text)) {
        auto at = item.find('@');
        auto colon = item.find(':', at == std::string::npos ? 0 : at);
        auto time = at == std::string::npos || colon == std::string::npos
                        ? std::nullopt
                        : parseFloat(std::string_view(item).substr(at + 1, colon - at - 1));
        if (!time || *time < 0 || at == 0 || colon + 1 == item.size()) return "expected CLIP@SECONDS:NAME, got \"" + item + "\"";
        out.push_back({item.substr(0, at), {*time, item.substr(colon + 1)}});
    }
    return {};
}

}  // namespace

void AnimatorStateBehaviour::describe(Fields& f) { f.field("state", state); }

void Animator::describe(Fields& f) {
    // The whole list is parsed before any clip is added, so a malformed item leaves the clips as
    // they were.
    f.add("clips", [this](std::string_view v) {
        std::vector<Clip> parsed;
        std::string error = parseClips(v, parsed);
        if (error.empty())
            for (auto& c : parsed) addClip(std::move(c));
        return error;
    });
    // Must be set after "clips", since each event is attached to a clip that already exists.
    // Defining a clip again afterwards replaces it together with its events.
    f.add("events", [this](std::string_view v) {
        std::vector<PendingEvent> parsed;
        if (std::string error = parseEvents(v, parsed); !error.empty()) return error;
        for (auto& p : parsed) {
            auto it = std::find_if(clips_.begin(), clips_.end(), [&](const Clip& c) { return c.name == p.clip; });
            if (it == clips_.end()) return "event for a clip not listed before it: \"" + p.clip + "\"";
            it->events.push_back(std::move(p.event));
        }
        return std::string();
    });
}

void Animator::addClip(Clip clip) {
    // The stable sort keeps events that share a time in the order they were given.
    std::stable_sort(clip.events.begin(), clip.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    auto it = std::find_if(clips_.begin(), clips_.end(), [&](const Clip& c) { return c.name == clip.name; });
    // Replacing in place keeps the other clips' positions, so playing_ still points at the same
    // state.
    if (it != clips_.end()) *it = std::move(clip);
    else clips_.push_back(std::move(clip));
}

const Animator::Clip* Animator::clip(std::string_view name) const {
    auto it = std::find_if(clips_.begin(), clips_.end(), [&](const Clip& c) { return c.name == name; });
    return it == clips_.end() ? nullptr : &*it;
}

// The state changes at the next update(), so of several triggers set before it the last valid one
// wins. An unknown name is logged and leaves a waiting trigger in place.
void Animator::setTrigger(const std::string& name) {
    if (!clip(name)) {
        log::info("Animator of " + element().name() + " has no state \"" + name + "\"");
        return;
    }
    pendingTrigger_ = name;
}

std::vector<std::string> Animator::currentClips(int layer) const {
    // Only layer 0 exists here; other layers, and an animator that has not entered a state, give
    // an empty list.
    if (layer != 0 || playing_ < 0) return {};
    return {clips_[playing_].name};
}

const std::string& Animator::currentState() const {
    static const std::string none;
    return playing_ < 0 ? none : clips_[playing_].name;
}

template <class F>
void Animator::eachStateBehaviour(F f) {
    const std::string state = currentState();
    std::vector<Ref<AnimatorStateBehaviour>> targets;
    for (auto& c : element().components())
        if (auto* b = dynamic_cast<AnimatorStateBehaviour*>(c.get()); b && b->state == state) targets.emplace_back(b);
    const Clip& c = clips_[playing_];
    // The slack keeps a clip of whole frames from ending a frame late.
    const AnimatorStateInfo info{state, (elapsed_ + FrameClock::epsilon) / c.length, 0};
    for (auto& t : targets)
        if (t) f(*t, info);
}

// Without this, the first step would be measured from whatever lastTime_ held before the start.
void Animator::start() { lastTime_ = time(); }

// The name must belong to a known clip, which setTrigger() has checked. The index and the time are
// set before the callbacks, so onStateEnter already sees the new state; entering the current state
// again restarts it.
void Animator::enter(const std::string& name) {
    playing_ = static_cast<int>(std::find_if(clips_.begin(), clips_.end(), [&](const Clip& c) { return c.name == name; }) - clips_.begin());
    elapsed_ = 0;
    eachStateBehaviour([this](AnimatorStateBehaviour& b, const AnimatorStateInfo& i) { b.onStateEnter(*this, i); });
}

void Animator::update() {
    const double now = time();
    double from = elapsed_;
    if (!pendingTrigger_.empty()) {
        // The trigger is cleared before entering, so one set from within onStateEnter is kept for
        // the next update.
        enter(std::exchange(pendingTrigger_, {}));
        from = -1;  // an event at the clip's very start fires too
    } else if (playing_ >= 0) {
        elapsed_ += now - lastTime_;
    }
    // Updated on entering and while idle too, so the next step covers just the time since this
    // update.
    lastTime_ = now;
    if (playing_ < 0) return;
    // Events passed since the last update, in time order; copied, as a
    // receiver may fire the next trigger.
    std::vector<std::string> due;
    // The window excludes its start and includes its end: going from 0.20 to 0.25 fires an event
    // at 0.25, and the next update, starting from 0.25, passes it over.
    for (const ClipEvent& e : clips_[playing_].events)
        if (e.time > from && e.time <= elapsed_ + FrameClock::epsilon) due.push_back(e.name);
    std::vector<AnimationEventReceiver*> receivers;
    for (auto& c : element().components())
        if (auto* r = dynamic_cast<AnimationEventReceiver*>(c.get())) receivers.push_back(r);
    for (const auto& name : due)
        for (auto* r : receivers) r->onAnimationEvent(name);
    // Runs after the events, and on the entering frame as well, so a new state gets onStateEnter
    // and onStateUpdate in the same update.
    if (playing_ >= 0) eachStateBehaviour([this](AnimatorStateBehaviour& b, const AnimatorStateInfo& i) { b.onStateUpdate(*this, i); });
}

}  // namespace platform
