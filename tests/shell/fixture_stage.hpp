/*
 * Plays the part of a stage's controller in miniature, so that a test reaches one shell call by
 * tapping one spot. On waking it adds the shell to its own element and leaves a callback; views,
 * spots and common items are set up only when the shell calls back. Each bound spot then acts on
 * the shell through the pointer kept from waking. The flag raised as the last step of setup tells
 * a test that the callback ran to its end.
 */
#pragma once
// The controller of the fixture stage: it creates the shell as a stage
// controller does and binds a spot for each thing a stage asks of it.
#include <string>
#include <vector>

#include "app/game_env.hpp"
#include "engine/game_stat.hpp"
#include "platform/component.hpp"
#include "platform/element.hpp"
#include "shell/common_items.hpp"
#include "shell/gamebase.hpp"
#include "shell/gamefront.hpp"
#include "shell/gamefront_hint.hpp"
#include "shell/objects.hpp"

namespace shell_testing {

class fixturestage : public platform::Behaviour {
public:
    using SceneObject = com::velkor::adv::SceneObject;

    // The items the give spot hands out, one a tap.
    static inline const std::vector<std::string> items{"z_itm_a", "z_itm_b", "z_itm_c", "z_itm_d",
                                                       "z_itm_e", "z_itm_f", "z_itm_g", "z_itm_h"};
    // Static, so a value a test sets outlives this controller and a change of scene. It is read at
    // the moment of the tap, so a test can change it between two taps.
    static inline std::string help_str{"1001"};
    static inline std::string stage{"2"};

    gamebase* 基礎{nullptr};
    // Counts taps rather than items, so it goes on past 8.
    std::size_t given{0};
    bool setUp{false};

protected:
    void awake() override {
        基礎 = &element().add<gamebase>();
        基礎->set設定終了([this] { setup(); });
    }

private:
    void setup() {
        基礎->Views->set順序({"bg_fx_1"});
        基礎->Views->show("bg_fx_1", false);
        shell::bind("透明_fx_box", [this](SceneObject&) {
            基礎->セリフ閉じる();
            基礎->UpViews->showTop("up_fx_box");
        });
        shell::bind("透明_fx_give", [this](SceneObject&) {
            // The path drops the first two characters of the name: z_itm_a gives
            // Images/Stage/92_up/itm_a. A ninth tap finds given at 8 and hands out nothing.
            if (given < items.size()) 基礎->itembox->setitem(items[given], "Images/Stage/92_up/" + items[given].substr(2));
            ++given;
        });
        shell::bind("透明_fx_say3", [this](SceneObject&) { say("bg_altar_f三行"); });
        shell::bind("透明_fx_lid", [this](SceneObject&) { say("bg_altar_f三行"); });
        shell::bind("透明_fx_say1", [this](SceneObject&) { say("bg_altar_f一行"); });
        shell::bind("透明_fx_say2", [this](SceneObject&) { say("bg_altar_f二行"); });
        shell::bind("透明_fx_say0", [this](SceneObject&) { say("bg_altar_f空"); });
        shell::bind("透明_fx_exit", [this](SceneObject&) {
            com::velkor::adv::GameStat::set状態("st1_ステジージクリアー", true);
            com::velkor::adv::GameStat::set値("ステージ", stage);
            基礎->クリア記録();
            com::velkor::GameEnv::シーン移動("select2");
        });
        shell::bind("透明_fx_allclear", [this](SceneObject&) {
            // Set before the screen opens, because the number shows up in what the screen records:
            // 最終クリア becomes 5.
            com::velkor::adv::GameStat::set値("ステージ", "5");
            基礎->オールクリア表示();
        });
        shell::bind("透明_fx_joint", [this](SceneObject&) { 基礎->ジョイント表示(); });
        shell::bind("HELPTESTボタン", [this](SceneObject&) { 基礎->front->ヒント画面->ヒント画面表示(help_str); });
        if (commonItems::instance) commonItems::instance->アイテム初期設定(*基礎);
        setUp = true;
    }
    void say(const std::string& key) {
        基礎->セリフ閉じる();
        基礎->セリフセット(key);
    }
};

}  // namespace shell_testing
