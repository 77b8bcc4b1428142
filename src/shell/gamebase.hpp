#pragma once
// gamebase: the part of every stage scene that is the same for all stages,
// and of stage select. It makes sure the environment is ready, loads the
// shared scenes (front screens, common items, footer and dialogue) next to
// its own, wires the footer buttons, the close button, the item box and
// the dialogue panel, records and reports a clear, and then calls back the
// stage controller that created it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_views.hpp"
#include "engine/game_views_for_front.hpp"
#include "engine/many_item_box.hpp"
#include "engine/scene_object.hpp"
#include "engine/text_area.hpp"
#include "platform/component.hpp"
#include "platform/routine.hpp"

class gamefront;
class 脚本内容;

class gamebase : public platform::Behaviour {
public:
    using SceneObject = com::velkor::adv::SceneObject;
    using Callback = std::function<void()>;

    // The scenes every stage loads next to its own.
    static constexpr const char* 共有シーン[] = {"MyGameAsset/Scene/gamefront", "MyGameAsset/Scene/commonitems",
                                                "MyGameAsset/Scene/ui"};
    // "normal" or "up" (while an item's close-up is shown); it carries over
    // from one stage scene to the next.
    static inline thread_local std::string 現在のフッター{"normal"};

    platform::Ref<com::velkor::adv::GameViews> Views;
    platform::Ref<com::velkor::adv::GameViewsForFront> UpViews;
    platform::Ref<com::velkor::adv::ui::manyItemBox> itembox;
    platform::Ref<gamefront> front;
    Callback onCompleteSetup;
    bool スクロール表示中{false};
    bool アイテムアップ中{false};
    platform::Ref<com::velkor::adv::TextArea> セリフテキスト;
    bool セリフ表示中{false};
    // True while the panel's line is still being typed out.
    bool セリフ打鍵中{false};
    std::shared_ptr<脚本内容> 実行中脚本;
    // The keys of the entries started, oldest first, across scenes; the
    // driver reads and empties it (the oldest go past a few hundred).
    static inline thread_local std::vector<std::string> 開始した脚本;

    void set設定終了(Callback callback) { onCompleteSetup = std::move(callback); }
    void setup();

    // Close-ups and the footer.
    void onTap閉じるボタン(SceneObject* me);
    void onShowアップ画面(const std::string& upname);
    void onShowCallアイテムボックス(const std::string& itemname);
    void フッター入換(const std::string& kind);
    void フッター表示();
    void フッターヘッダー非表示();
    // While a clear runs the footer stays on screen but nothing in it
    // reacts, so the clear always reaches its record and its report.
    void フッター操作停止();
    // While one of the stage's step sequences runs, from its first wait to
    // its end however it ends, the item box (its cells, so the selected
    // item's close-up too) and its page arrows do not react, so no item's
    // close-up comes between a sequence and the close-ups it opens and
    // closes. The menu and the hint button still do. Sequences may overlap.
    void 手順開始();
    void 手順終了();
    void フッターヘッダー表示() { フッター表示(); }
    void ゲーム画面復帰() { フッター表示(); }
    void onTap左ボタン(SceneObject& me);
    void onTap右ボタン(SceneObject& me);
    void onTapアイテム右ボタン(SceneObject& me);
    void onTapアイテム左ボタン(SceneObject& me);
    void onTapHELPボタン(SceneObject& me);
    void onTapECボタン(SceneObject& me);
    void onTapDEBUGボタン(SceneObject& me);

    // The dialogue panel (gamebase_dialogue.cpp).
    void setup_serifu();
    void セリフセット(const std::string& イベント名);
    void セリフ表示();
    void セリフ閉じる();
    void onTapセリフ送りボタン(SceneObject& me);
    void onTapセリフ閉じるボタン(SceneObject& me);

    // Clears (gamebase_clear.cpp).
    void クリア記録();
    void クリア表示();
    void オールクリア表示();
    void ジョイント表示();
    void ジョイント表示_2();
    platform::Routine クリア通知(std::string シーン番号);
    platform::Routine クリア状態通知(std::string stage) { return クリア通知(std::move(stage)); }

protected:
    void awake() override;
    void start() override;

private:
    platform::Routine 起動();
    platform::Routine 一フレーム後に設定();
    void 共有シーン読込();
    void 閉じるボタンを余白だけ動かす();
    platform::Routine タイピング(std::string line, int generation);
    void アイテムボックス操作可(bool on);
    int 実行中の手順{0};
    // Set by the clear for good: its ending sequences give nothing back.
    bool フッター停止中{false};
    // Each typed line counts up; an older typing routine sees it and stops,
    // so a line cut short by the next one never overwrites it.
    int 打鍵世代{0};
};
