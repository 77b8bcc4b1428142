#pragma once
// selectmenu: the small screen the in-stage menu's stage-select button
// adds over the stage (the scene "select"). It asks once more, since
// leaving ends the stage scene, then goes to stage select or takes itself
// away again, back to the menu.
#include "engine/scene_object.hpp"
#include "platform/component.hpp"

class selectmenu : public platform::Behaviour {
public:
    using SceneObject = com::velkor::adv::SceneObject;

    static constexpr const char* シーン名 = "select";

    void onTapステージセレクトへ(SceneObject& me);
    void onTapやめる(SceneObject& me);

protected:
    void awake() override;
};
