#pragma once
// A small animation state machine. Each clip is a state of the same name,
// entered when the trigger of that name is fired; clips do not loop, and a
// state stays on its clip's last frame until the next trigger. Clips carry
// named events at points of their time line, delivered to the element's
// components that receive animation events. State behaviours (components
// on the element naming a state) hear when their state is entered and
// every update while it plays.
//
// Scene files:
//   Animator clips=open:1.0,close:0.5 events=open@0.5:ring,close@0:shut
// (clip NAME:SECONDS; event CLIP@SECONDS:NAME).
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.hpp"

namespace platform {

class Animator;

struct AnimatorStateInfo {
    std::string name;
    double normalizedTime;  // 1 once the clip has played through
    int layer;
};

class AnimatorStateBehaviour : public Behaviour {
public:
    std::string state;
    virtual void onStateEnter(Animator&, const AnimatorStateInfo&) {}
    virtual void onStateUpdate(Animator&, const AnimatorStateInfo&) {}
    void describe(Fields& f) override;
};

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void onAnimationEvent(const std::string& name) = 0;
};

class Animator : public Behaviour {
public:
    struct ClipEvent {
        double time;
        std::string name;
    };
    struct Clip {
        std::string name;
        double length{1};
        std::vector<ClipEvent> events;
    };

    void addClip(Clip clip);
    const Clip* clip(std::string_view name) const;
    // Fires a trigger; the state of that name is entered on the next update.
    // A trigger with no state logs an information line and does nothing.
    void setTrigger(const std::string& name);
    // The clips playing on a layer (this machine has layer 0 only).
    std::vector<std::string> currentClips(int layer = 0) const;
    const std::string& currentState() const;

    void describe(Fields& f) override;

protected:
    void start() override;
    void update() override;

private:
    void enter(const std::string& name);
    template <class F>
    void eachStateBehaviour(F f);

    std::vector<Clip> clips_;
    std::string pendingTrigger_;
    int playing_{-1};  // index into clips_
    double elapsed_{0};
    double lastTime_{0};
};

}  // namespace platform
