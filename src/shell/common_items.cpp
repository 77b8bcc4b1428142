/*
 * Binds one shared tap handler to every item spot. The shell must be handed over first, because a
 * tap reads its item box and close-up views at that moment.
 */
#include "shell/common_items.hpp"

#include "app/game_env.hpp"
#include "engine/game_stat.hpp"
#include "shell/gamebase.hpp"
#include "shell/objects.hpp"

using com::velkor::GameEnv;
using com::velkor::adv::GameStat;

void commonItems::onDestroy() {
    // A newer object may already have registered itself in awake(), and its pointer must survive.
    if (instance == this) instance = nullptr;
}

void commonItems::アイテム初期設定(gamebase& base) {
    基礎 = &base;
    for (const char* spot : スポット) shell::bind(spot, [this, spot](SceneObject& me) { onTap共通アイテム(me, spot); });
}

// A second tap repeats every step; the spot is left as it is.
void commonItems::onTap共通アイテム(SceneObject&, const std::string& spot) {
    if (!基礎) return;
    const std::string item = "アップ" + spot;
    GameEnv::se再生("get");
    if (基礎->itembox) 基礎->itembox->setitem(item, 画像);
    GameStat::set状態(spot + "_取得", true);
    if (基礎->UpViews) 基礎->UpViews->showTop(item);
}
