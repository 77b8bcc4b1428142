/*
 * Binds the two answers of the confirmation screen: yes moves to the scene "select2", no removes
 * only this screen's own scene.
 */
#include "shell/selectmenu.hpp"

#include "app/game_env.hpp"
#include "shell/objects.hpp"

using com::velkor::GameEnv;

void selectmenu::awake() {
    shell::bind("selectはい", [this](SceneObject& me) { onTapステージセレクトへ(me); });
    shell::bind("selectいいえ", [this](SceneObject& me) { onTapやめる(me); });
}

void selectmenu::onTapステージセレクトへ(SceneObject&) {
    GameEnv::se再生("ok");
    GameEnv::シーン移動("select2");
}

void selectmenu::onTapやめる(SceneObject&) {
    GameEnv::se再生("cancel");
    GameEnv::シーン削除(シーン名);
}
