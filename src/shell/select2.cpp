/*
 * Builds the stage-select screen on a gamebase that awake() adds to the same element. awake()
 * hands setup() to it as a callback; setup() then shows the background, binds the buttons and
 * draws the open stages.
 */
#include "shell/select2.hpp"

#include "app/game_env.hpp"
#include "engine/game_stat.hpp"
#include "shell/gamebase.hpp"
#include "shell/objects.hpp"

using com::velkor::GameEnv;
using com::velkor::adv::GameStat;

void select2::awake() {
    auto& base = element().add<gamebase>();
    基礎 = &base;
    base.set設定終了([this] { setup(); });
}

void select2::setup() {
    if (基礎 && 基礎->Views) {
        基礎->Views->set順序(gameview順序s1);
        基礎->Views->show("bg_select_1", false);
    }
    for (const auto& b : ボタン)
        shell::bind(b.spot, [this, scene = std::string(b.scene)](SceneObject& me) { onTapステージ(me, scene); });
    画面描画();
}

void select2::画面描画() {
    shell::setActive("アイテムボックス", false);
    shell::setActive("HELPTESTボタン", false);
    for (const auto& b : ボタン) {
        // Without a set flag the button keeps its authored look; "st1_ステジージクリアー" opens the second
        // one.
        if (!b.flag || !GameStat::get状態(b.flag, false)) continue;
        if (SceneObject* lock = shell::need(b.lock)) lock->set表示可(false, false);
        shell::setActive(b.spot, true);
    }
}

void select2::onTapステージ(SceneObject&, const std::string& scene) {
    GameEnv::se再生("ok");
    GameEnv::シーン移動(scene);
}
