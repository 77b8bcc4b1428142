#include "shell/gamebase.hpp"

#include <cmath>
#include <cstdint>

#include "ad/ad.hpp"
#include "app/game_env.hpp"
#include "app/settings.hpp"
#include "engine/game_stat.hpp"
#include "engine/item_box.hpp"
#include "platform/log.hpp"
#include "platform/prefs/preferences.hpp"
#include "platform/runtime.hpp"
#include "platform/text_util.hpp"
#include "shell/gamefront.hpp"
#include "shell/objects.hpp"

using com::velkor::GameEnv;
using com::velkor::adv::GameStat;
using com::velkor::adv::GameViews;
using com::velkor::adv::GameViewsForFront;
using com::velkor::adv::TextArea;
using com::velkor::adv::ui::ItemBox;
using com::velkor::adv::ui::manyItemBox;
using com::velkor::ad::Ad;

// ---- start-up ------------------------------------------------------------------------
// Exactly one path runs setup: start() when the environment was ready at
// waking, otherwise the environment's completion.

void gamebase::awake() { startRoutine(起動()); }

void gamebase::start() {
    if (GameEnv::is設定完了()) startRoutine(一フレーム後に設定());
}

platform::Routine gamebase::起動() {
    if (GameEnv::is設定完了()) {
        共有シーン読込();
        co_return;
    }
    GameEnv::シーン追加("MyGameAsset/Scene/gameenv");
    co_await platform::nextFrame();
    // The environment outlives this scene: its answer may come after the
    // player has left, and then finds nothing to set up.
    platform::Ref<gamebase> self = this;
    GameEnv::setup(
        [self] {
            if (!self) return;
            self->共有シーン読込();
            self->startRoutine(self->一フレーム後に設定());
        },
        [] { platform::log::error("初期化に失敗しました"); });
}

// The wait lets the shared scenes finish loading, so their objects can be found.
platform::Routine gamebase::一フレーム後に設定() {
    co_await platform::nextFrame();
    setup();
}

void gamebase::共有シーン読込() {
    for (const char* scene : 共有シーン) GameEnv::シーン追加(scene);
}

namespace {

gamefront* firstGamefront() {
    for (platform::Scene* s : platform::Runtime::current().scenes().all())
        for (auto& root : s->roots())
            if (auto found = root->componentsInSubtree<gamefront>(); !found.empty()) return found.front();
    return nullptr;
}

}  // namespace

void gamebase::setup() {
    setup_serifu();

    front = firstGamefront();
    if (front) front->onゲーム画面復帰 = [this] { フッター表示(); };
    else platform::log::error("gamefrontが見つかりません");

    Views = GameViews::Find("Views");
    if (!Views) platform::log::error("Viewsが見つかりません");
    UpViews = GameViewsForFront::Find("UpViews");
    if (UpViews) UpViews->onShow = [this](const std::string& upname) { onShowアップ画面(upname); };
    else platform::log::error("UpViewsが見つかりません");

    itembox = dynamic_cast<manyItemBox*>(ItemBox::Find("アイテムボックス"));
    if (itembox) itembox->onShowCallKicker = [this](const std::string& item) { onShowCallアイテムボックス(item); };
    else platform::log::error("アイテムボックスが見つかりません");

    shell::bind("閉じるボタン", [this](SceneObject& me) { onTap閉じるボタン(&me); });
    shell::bind("HELPボタン", [this](SceneObject& me) { onTapHELPボタン(me); });
    shell::bind("ECボタン", [this](SceneObject& me) { onTapECボタン(me); });
    shell::bind("アイテム右ボタン", [this](SceneObject& me) { onTapアイテム右ボタン(me); });
    shell::bind("アイテム左ボタン", [this](SceneObject& me) { onTapアイテム左ボタン(me); });
    閉じるボタンを余白だけ動かす();
    if (com::velkor::Settings::current().debugPanel) {
        shell::setActive("DEBUGボタン", true);
        shell::bind("DEBUGボタン", [this](SceneObject& me) { onTapDEBUGボタン(me); });
    }

    フッター表示();
    if (onCompleteSetup) onCompleteSetup();
}

// The close button sits above the footer banner by the server's margin.
void gamebase::閉じるボタンを余白だけ動かす() {
    SceneObject* close = shell::need("閉じるボタン");
    if (!close) return;
    const std::string text = platform::prefs().getString("広告とボタンの余白", "0");
    auto margin = platform::parseInt(text);
    if (!margin) {
        platform::log::error("広告とボタンの余白が整数ではありません。0として扱います value=" + text);
        margin = 0;
    }
    const float y = close->recttransform().anchoredPosition.y;
    // In 64 bits: the server may send any integer.
    close->setY(static_cast<float>(static_cast<std::int64_t>(*margin) + static_cast<std::int64_t>(y)));
}

// ---- close-ups and the footer ------------------------------------------------------------

void gamebase::onTap閉じるボタン(SceneObject*) {
    shell::setActive("閉じるボタン", false);
    if (UpViews && UpViews->表示中か) {
        // A close-up stacked below comes back, and its showing makes the
        // close button available again.
        UpViews->hide();
        アイテムアップ中 = false;
    }
    フッター入換("normal");
}

void gamebase::onShowアップ画面(const std::string&) {
    shell::setActive("閉じるボタン", true);
    フッター入換("normal");
}

// A tap on the item already selected opens its close-up; an item's
// close-up already open is closed first, so they never stack on each other.
// Picking an item up opens its close-up too, without the flag: one on top
// counts as open, or each tap on the item would stack another copy under
// the close button.
void gamebase::onShowCallアイテムボックス(const std::string& itemname) {
    セリフ閉じる();
    if (!UpViews) return;
    const bool itemOnTop = !UpViews->views.empty() && itembox && itembox->割当表.count(UpViews->views.back());
    if (アイテムアップ中 || itemOnTop) UpViews->hide();
    UpViews->showTop(itemname);
    アイテムアップ中 = true;
    フッター入換("up");
}

void gamebase::フッター入換(const std::string& kind) {
    if (現在のフッター == kind) return;
    現在のフッター = kind;
    フッター表示();
}

void gamebase::フッター表示() {
    auto* normal = Ad::getバナー("フッター");
    auto* up = Ad::getバナー("フッターアップ");
    const bool raised = 現在のフッター == "up";
    if (normal) raised ? normal->hide() : normal->show();
    if (up) raised ? up->show() : up->hide();
}

void gamebase::フッターヘッダー非表示() {
    for (const char* slot : {"フッター", "フッターアップ"})
        if (auto* banner = Ad::getバナー(slot)) banner->hide();
}

void gamebase::フッター操作停止() {
    フッター停止中 = true;
    for (const char* name : {"HELPボタン", "HELPTESTボタン", "ECボタン", "アイテムボックス", "アイテム右ボタン", "アイテム左ボタン"})
        if (SceneObject* o = shell::need(name)) o->setタップ可(false, false);
}

void gamebase::手順開始() {
    if (実行中の手順++ == 0) アイテムボックス操作可(false);
}

void gamebase::手順終了() {
    if (実行中の手順 > 0 && --実行中の手順 == 0 && !フッター停止中) アイテムボックス操作可(true);
}

// The arrows follow the box (manyItemBox::ボタン再描画).
void gamebase::アイテムボックス操作可(bool on) {
    manyItemBox* box = itembox.get();
    if (!box) return;
    if (auto* o = box->element().get<SceneObject>()) o->setタップ可(on, false);
    box->ボタン再描画();
}

void gamebase::onTap左ボタン(SceneObject&) {
    if (Views) Views->showBefore();
}

void gamebase::onTap右ボタン(SceneObject&) {
    if (Views) Views->showNext();
}

void gamebase::onTapアイテム右ボタン(SceneObject&) {
    GameEnv::se再生("ok");
    if (itembox) itembox->アイテム右スライド();
}

void gamebase::onTapアイテム左ボタン(SceneObject&) {
    GameEnv::se再生("ok");
    if (itembox) itembox->アイテム左スライド();
}

void gamebase::onTapHELPボタン(SceneObject&) {
    GameEnv::se再生("ok");
    フッターヘッダー非表示();
    if (front) startRoutine(front->playメニュー画面表示());
}

void gamebase::onTapECボタン(SceneObject&) {
    platform::Runtime::current().handoff().open(com::velkor::Settings::current().shopUrl);
}

void gamebase::onTapDEBUGボタン(SceneObject&) {
    SceneObject* panel = shell::need("DEBUGスクロール");
    if (!panel) return;
    if (スクロール表示中) {
        スクロール表示中 = false;
        panel->setPosition({1000, 0});
        return;
    }
    スクロール表示中 = true;
    panel->setPosition({0, 0});
    if (TextArea* list = TextArea::Find("DEBUGフラグリスト")) list->settext(GameStat::ToString());
    else platform::log::error("DEBUGフラグリストが見つかりません");
}
