/*
 * Waits until a playing state's normalizedTime reaches 1, then hands its layer's first current
 * clip to the bridge; while no clip is reported, checking stays set and the next update tries
 * again.
 */
#include "engine/animation_state_check.hpp"

#include "engine/game_animator_bridge.hpp"
#include "platform/element.hpp"

namespace com::velkor::adv {

void AnimationStateCheck::onStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& info) {
    if (!checking || info.normalizedTime < 1) return;
    auto clips = animator.currentClips(info.layer);
    if (clips.empty()) return;
    checking = false;
    if (auto* bridge = animator.element().get<GameAnimatorBridge>()) bridge->onCallbackアニメーションRaw("finish", clips.front());
}

}  // namespace com::velkor::adv
