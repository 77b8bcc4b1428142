#pragma once
// commonItems: pick-ups for items that could lie in any stage. Tapping an
// item's spot puts it into the item box, records that it was taken and
// shows its close-up. The spots take part only in a stage whose
// controller calls アイテム初期設定 with its shell.
#include <string>

#include "engine/scene_object.hpp"
#include "platform/component.hpp"

class gamebase;

class commonItems : public platform::Behaviour {
public:
    using SceneObject = com::velkor::adv::SceneObject;

    // Every item is handed out with this one picture.
    static constexpr const char* 画像 = "Images/Stage/01_diner/itm_sponge";
    // The spots, in binding order. For the spot S the item and its
    // close-up view are "アップ" + S and the state key is S + "_取得".
    static constexpr const char* スポット[] = {
        "コイン",       "見取り図",           "トランプの模様", "文字の書かれた紙", "ドライバー", "数字の書かれたメモ",
        "缶切り",       "電球",               "ロッカールームの鍵", "カラーシート", "割引チケット", "DINERの鍵",
    };

    static inline thread_local commonItems* instance{nullptr};
    platform::Ref<gamebase> 基礎;

    void アイテム初期設定(gamebase& base);
    // The handler of every spot: the same four steps for each.
    void onTap共通アイテム(SceneObject& me, const std::string& spot);

protected:
    void awake() override { instance = this; }
    void onDestroy() override;
};
