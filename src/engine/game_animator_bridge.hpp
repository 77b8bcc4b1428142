#pragma once
// GameAnimatorBridge: starts an animation on its element by firing a
// trigger of the element's animator, and runs a request's actions when the
// animation reports the awaited event. Reports name an event; a clip's
// event is matched with the clip playing now, the end of a state (reported
// by AnimationStateCheck) with the clip that ended. Reports nobody waits
// for are logged and ignored.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation_info.hpp"
#include "platform/animator.hpp"
#include "platform/component.hpp"

namespace com::velkor::adv {

class GameAnimatorBridge : public platform::Behaviour, public platform::AnimationEventReceiver {
public:
    std::map<std::string, std::shared_ptr<Animation情報>> infolist;
    platform::Ref<platform::Animator> _animator;

    static GameAnimatorBridge* Find(std::string_view objname);

    GameAnimatorBridge& playアニメーション(std::shared_ptr<Animation情報> info);
    void onCallbackアニメーション(const std::string& イベント名);
    void onCallbackアニメーションRaw(const std::string& イベント名, const std::string& アニメーション名);

    std::string toString() const;

    // Clip events placed on the animator's clips arrive here.
    void onAnimationEvent(const std::string& name) override { onCallbackアニメーション(name); }

private:
    platform::Animator* animator();
    platform::Routine executer(std::shared_ptr<Animation情報> info);
    bool animatorLooked_{false};
};

}  // namespace com::velkor::adv
