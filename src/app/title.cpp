/*
 * Runs the title screen. start launches startUp, which makes sure the game environment exists,
 * shows the title view, connects the buttons, fades the loading cover out and may open the
 * own-apps page. That page is a web view laid over a named element; its close button being active
 * marks the panel as open, and both closing it and starting a new game hide the two together.
 */
#include "app/title.hpp"

#include "app/constans.hpp"
#include "app/game_env.hpp"
#include "app/settings.hpp"
#include "engine/game_views.hpp"
#include "engine/scene_object.hpp"
#include "platform/log.hpp"
#include "platform/prefs/preferences.hpp"
#include "platform/reactive.hpp"
#include "platform/runtime.hpp"

using com::velkor::Constans;
using com::velkor::GameEnv;
using com::velkor::Settings;
using com::velkor::Util;
using com::velkor::WebviewWithEasyMargin;
using com::velkor::adv::GameViews;

void title::start() { startRoutine(startUp()); }

platform::Routine title::startUp() {
    if (!GameEnv::is設定完了()) {
        // Started without the boot scene: bring the environment up in the background.
        GameEnv::シーン追加("gameenv");
        // One frame passes between adding the scene and calling setup on the environment.
        co_await platform::nextFrame();
        GameEnv::setup(nullptr, nullptr);
    }
    Views = GameViews::Find("views");
    if (Views) Views->show("Title", false);
    co_await platform::nextFrame();

    auto bind = [this](const char* name, void (title::*handler)(SceneObject&)) {
        // A button that is not in the scene is skipped without a log line. The handler keeps a
        // plain `this`, so the title must live as long as its buttons can be tapped.
        if (auto* o = SceneObject::Find(name)) o->onClick([this, handler](SceneObject& me) { (this->*handler)(me); });
    };
    bind("newgame", &title::onTapnewgame);
    bind("ベルコルアプリ", &title::onTapベルコルアプリ);
    bind("自社広告閉じる", &title::onTap自社広告閉じる);
    bind("ベルコルライン", &title::onTapベルコルライン);

    if (auto* fade = SceneObject::Find("ロードフェード")) {
        // The fade's end may come after the title has been left (its fade
        // stops with the scene): the object is gone by then.
        platform::Ref<SceneObject> faded(fade);
        platform::Observable<int>::fromRoutine([fade](platform::Observer<int> o) { return fade->フェードアウト(o, 1.0f); })
            .subscribe([faded](int) {
                if (faded) faded->setアクティブ(false);
            });
    }

    if (platform::prefs().getString("自社広告表示", "no") == "yes") {
        // The flag is static, so it outlasts this object: coming back to the title in the same run
        // does not open the panel by itself again. show自社広告表示 does not look at it.
        if (自社広告自動表示済み) {
            platform::log::info("すでに表示済み");
        } else {
            自社広告自動表示済み = true;
            show自社広告表示();
        }
    }
}

void title::show自社広告表示() {
    if (auto* close = SceneObject::Find("自社広告閉じる")) close->setアクティブ(true);
    const std::string url = Util::replaceUrl(Constans::自社広告リスト共通処理URL(), Constans::共通パラメータと固有ID());
    SceneObject* area = SceneObject::Find(webviewのサイズ指定用);
    if (!area) {
        platform::log::error("title: no element " + webviewのサイズ指定用 + " for the own-apps page");
        return;
    }
    // Each call adds another wrapper to the element, and 自社広告webview points at the latest one,
    // which is the one hideOwnApps hides.
    auto& web = area->element().add<WebviewWithEasyMargin>();
    自社広告webview = &web;
    web.init();
    // The page's rectangle is in layout units; the margins are pixels of the game's area.
    const auto screen = platform::Runtime::current().screen().area();
    // The environment's measured screen size is preferred; the runtime's area serves when there is
    // no GameEnv instance.
    const platform::Vec2 real{static_cast<float>(GameEnv::instance ? GameEnv::instance->実際の画面width : screen.width),
                              static_cast<float>(GameEnv::instance ? GameEnv::instance->実際の画面height : screen.height)};
    web.setMarginByRectTransform(area->element(), {platform::Screen::referenceWidth, platform::Screen::referenceHeight}, real);
    web.LoadUrl(url);
    web.show();
}

void title::hideOwnApps() {
    // The reference is empty until the page has been opened, so hiding it before then does
    // nothing.
    if (auto* web = 自社広告webview.get()) web->hide();
}

void title::onTapnewgame(SceneObject&) {
    // An active close button means the panel is open, so it is put away before the scene changes.
    if (auto* close = SceneObject::Find("自社広告閉じる"); close && close->getアクティブ()) {
        close->setアクティブ(false);
        hideOwnApps();
    }
    GameEnv::se再生("ok");
    GameEnv::シーン移動("select2");
}

void title::onTapベルコルアプリ(SceneObject&) { platform::Runtime::current().handoff().open(Settings::current().developerPageUrl); }

void title::onTapベルコルライン(SceneObject&) { platform::Runtime::current().handoff().open(Settings::current().messagingUrl); }

void title::onTap自社広告閉じる(SceneObject&) {
    GameEnv::se再生("cancel");
    if (auto* close = SceneObject::Find("自社広告閉じる")) close->setアクティブ(false);
    hideOwnApps();
}
