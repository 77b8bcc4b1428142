/*
 * Shows the front screens (menu, joint, all-clear, how-to) as views of UIViews and handles their
 * buttons. setup() has to run first, since it finds UIViews and binds the buttons; without
 * UIViews, show() does nothing. The stage shell asks for a screen, and a button then either closes
 * it, moves to another scene or hands an address to the system. The rectangle banner is not part
 * of the views, so the joint screens turn it on and the buttons that leave them turn it off.
 */
#include "shell/gamefront.hpp"

#include <cstdint>

#include "ad/ad.hpp"
#include "app/constans.hpp"
#include "app/game_env.hpp"
#include "app/settings.hpp"
#include "engine/game_stat.hpp"
#include "engine/text_area.hpp"
#include "platform/handoff.hpp"
#include "platform/log.hpp"
#include "platform/prefs/preferences.hpp"
#include "platform/runtime.hpp"
#include "platform/text_util.hpp"
#include "shell/gamefront_hint.hpp"
#include "shell/objects.hpp"

using com::velkor::Constans;
using com::velkor::GameEnv;
using com::velkor::Settings;
using com::velkor::adv::GameStat;
using com::velkor::adv::GameViews;
using com::velkor::adv::TextArea;
using com::velkor::ad::Ad;

namespace {

using Handler = void (gamefront::*)(gamefront::SceneObject&);

// The buttons of the front screens and their handlers, bound in this order.
// ("ジョイント表示" starts a routine and is bound on its own.)
struct Binding {
    const char* object;
    // A pointer to member needs no object, so the table can be constexpr; setup() supplies the
    // gamefront when it binds.
    Handler handler;
};
constexpr Binding kBindings[] = {
    {"ホームボタンinジョイント", &gamefront::onTapホームボタン},
    {"バグ報告ボタンinオールクリア", &gamefront::onTapバグ報告},
    {"レビューinオールクリア", &gamefront::onTapレビューボタン},
    {"閉じるボタンinメニュー", &gamefront::onTap閉じるボタンinメニュー},
    {"ホームボタンinメニュー2", &gamefront::onTapホームボタン},
    {"ホームボタンinメニュー", &gamefront::onTapホームボタン},
    {"selectinメニュー", &gamefront::onTapSelectボタン},
    {"バグ報告ボタンinメニュー", &gamefront::onTapバグ報告},
    {"ホームボタンinオールクリア", &gamefront::onTapホームボタン},
    {"selectinジョイント", &gamefront::onTapSelectボタン},
    {"Nextinジョイント", &gamefront::onTapNext},
    {"リトライ", &gamefront::onTapリトライ},
    {"リトライ_2", &gamefront::onTapリトライ_2},
    {"レビューinオールクリア3", &gamefront::onTapレビューボタン},
    {"レビューinオールクリア4", &gamefront::onTapレビューボタン},
};

// The area is looked up by name on each call; when it is not found, the text is dropped with an
// error line and the screen still opens.
void setText(const char* name, const std::string& text) {
    if (TextArea* t = TextArea::Find(name)) t->settext(text);
    else platform::log::error(std::string("テキストエリアが見つかりません name=") + name);
}

}  // namespace

void gamefront::setup() {
    UIViews = GameViews::Find("UIViews");
    if (!UIViews) platform::log::error("UIViewsが見つかりません");
    // This handler waits before it shows anything, so it is bound as a coroutine and not through
    // the table.
    if (SceneObject* joint = shell::need("ジョイント表示"))
        joint->onClickCoroutine([this](SceneObject& me) { return onTapジョイント表示(me); });
    for (const Binding& b : kBindings) shell::bind(b.object, [this, h = b.handler](SceneObject& me) { (this->*h)(me); });
    // The hint screen is added to this same element and gets a reference back to this object, so
    // it is set up last, once UIViews and the buttons are in place.
    auto& hintScreen = element().add<gamefront_hint>();
    ヒント画面 = &hintScreen;
    hintScreen.setup(*this);
}

void gamefront::show(const std::string& view) {
    if (UIViews) UIViews->show(view, false);
}

// ---- screens ---------------------------------------------------------------------

void gamefront::メニュー画面表示() { startRoutine(playメニュー画面表示()); }

// The text is set a frame before the view appears, and the routine ends a frame after it, so a
// caller waiting on it resumes with the menu already requested.
platform::Routine gamefront::playメニュー画面表示() {
    setText("場所テキスト", platform::prefs().getString("場所", ""));
    co_await platform::nextFrame();
    show("メニューview");
    co_await platform::nextFrame();
}

void gamefront::ジョイント待ち画面表示() { show("ジョイント待ちview"); }

void gamefront::ジョイント待ち画面表示_2() {
    レクタングル表示();
    show("ジョイントview_2");
}

void gamefront::ジョイント画面表示() {
    レクタングル表示();
    // The menu writes the saved place into this same text area, so each screen fills it again just
    // before it shows.
    setText("場所テキスト", GameStat::get値("ステージ", "1"));
    show("ジョイントview");
}

void gamefront::オールクリア画面表示() { show("オールクリアview"); }

platform::Routine gamefront::playオールクリア画面表示() {
    co_await platform::nextFrame();
    show("オールクリアview");
    co_await platform::nextFrame();
}

void gamefront::howto表示() { startRoutine(playhowto表示()); }

platform::Routine gamefront::playhowto表示() {
    show("howtoview");
    co_await platform::nextFrame();
}

void gamefront::レクタングル表示() {
    if (auto* rect = Ad::getバナー("レクタングル")) rect->show();
}

void gamefront::レクタングル非表示() {
    if (auto* rect = Ad::getバナー("レクタングル")) rect->hide();
}

// ---- buttons ---------------------------------------------------------------------

void gamefront::onTap閉じるボタンinメニュー(SceneObject&) {
    platform::log::info("1");
    GameEnv::se再生("cancel");
    if (UIViews) UIViews->hide();
    // The shell hides the footer banners when it opens the menu; this callback is what brings them
    // back.
    if (onゲーム画面復帰) onゲーム画面復帰();
}

void gamefront::onTaphowto閉じるボタン(SceneObject&) {
    GameEnv::se再生("cancel");
    show("メニューview");
}

void gamefront::onTapホームボタン(SceneObject&) {
    // The banner is hidden before the scene call, as it is in each handler here that leaves for
    // another scene.
    レクタングル非表示();
    GameEnv::se再生("ok");
    GameEnv::シーン移動("title");
}

// The stage-select screen is added over the scenes, not loaded in their place.
void gamefront::onTapSelectボタン(SceneObject&) {
    レクタングル非表示();
    GameEnv::se再生("ok");
    GameEnv::シーン追加("select");
}

platform::Routine gamefront::onTapジョイント表示(SceneObject&) {
    // The flag is set before the wait, so a second tap during it ends here and cannot start
    // another countdown.
    if (押した) co_return;
    押した = true;
    const std::string text = platform::prefs().getString("ジョイント待ち", "1");
    // A stored "3" waits three seconds and a missing value one; text that is no integer is logged
    // and also waits one.
    auto wait = platform::parseInt(text);
    if (!wait) {
        platform::log::error("ジョイント待ちが整数ではありません。1秒待ちます value=" + text);
        wait = 1;
    }
    co_await platform::seconds(*wait);
    ジョイント画面表示();
}

void gamefront::onTapリトライ(SceneObject&) {
    レクタングル非表示();
    GameEnv::se再生("ok");
    // The stage text is appended unparsed: "3" reopens "st3", and with nothing saved it is "st1".
    GameEnv::シーン移動("st" + GameStat::get値("ステージ", "1"));
}

void gamefront::onTapリトライ_2(SceneObject&) {
    レクタングル非表示();
    GameEnv::se再生("ok");
    // Unlike the other retry, this returns to the first stage whatever stage is saved.
    GameEnv::シーン移動("st1");
}

void gamefront::onTapNext(SceneObject&) {
    レクタングル非表示();
    GameEnv::se再生("ok");
    const std::string text = GameStat::get値("ステージ", "1");
    auto stage = platform::parseInt(text);
    // Without a number there is no next scene to name, so the player stays on this screen.
    if (!stage) {
        platform::log::error("ステージが整数ではありません。次のステージへ進めません value=" + text);
        return;
    }
    // "3" leads to "st4"; widening before the addition keeps 2147483647 + 1 from overflowing.
    GameEnv::シーン移動("st" + std::to_string(static_cast<std::int64_t>(*stage) + 1));  // a save may hold any integer
}

void gamefront::onTapレビューボタン(SceneObject&) {
    GameEnv::se再生("ok");
    // A stored address takes precedence; the one in the settings is only the fallback.
    platform::Runtime::current().handoff().open(platform::prefs().getString("レビューURL", Settings::current().reviewUrl));
}

// The system's mail application composes the report; nothing is sent from here.
void gamefront::onTapバグ報告(SceneObject&) {
    GameEnv::se再生("ok");
    const std::string subject =
        std::string("バグ報告[") + Constans::アプリ名 + ":" + Constans::OS + ":" + Constans::バージョン + "]";
    // Only the subject is escaped, since its brackets and colons would otherwise go raw into the
    // query; the address is inserted as stored.
    platform::Runtime::current().handoff().open("mailto:" + platform::prefs().getString("バグ報告アドレス", "") +
                                                "?subject=" + platform::escapeFormData(subject));
}
