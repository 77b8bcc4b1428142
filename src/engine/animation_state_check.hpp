#pragma once
// AnimationStateCheck: on a state of the animator, reports "finish" to the
// element's animator bridge once the state has played to its end, once per
// entry into the state.
//
// Scene files: `AnimationStateCheck state=open` next to the Animator.
#include "platform/animator.hpp"

namespace com::velkor::adv {

class AnimationStateCheck : public platform::AnimatorStateBehaviour {
public:
    bool checking{false};

    void onStateEnter(platform::Animator&, const platform::AnimatorStateInfo&) override { checking = true; }
    void onStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& info) override;
};

}  // namespace com::velkor::adv
