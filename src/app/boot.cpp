#include "app/boot.hpp"

#include "ad/ad.hpp"
#include "app/constans.hpp"
#include "app/game_env.hpp"
#include "platform/graphics.hpp"
#include "platform/log.hpp"
#include "platform/prefs/preferences.hpp"
#include "platform/runtime.hpp"

using com::velkor::Constans;
using com::velkor::GameEnv;
using com::velkor::Util;
using com::velkor::ad::Ad;

void boot::awake() { GameEnv::シーン追加("MyGameAsset/Scene/gameenv"); }

void boot::start() { startRoutine(startUp()); }

platform::Routine boot::startUp() {
    co_await platform::nextFrame();
    アニメ再生完了 = true;
    if (confloaded) co_return;
    GameEnv::setup([this] { onConfigured(); }, [this] { エラー表示(); });
    co_await startRoutine(インストール通知());
    co_await platform::nextFrame();
}

void boot::update() {
    // The boot screen stays until the configuration is there, and at least one frame.
    if (アニメ再生完了 && confloaded) GameEnv::シーン移動(次のシーン名);
}

void boot::onConfigured() {
    confloaded = true;
    GameEnv::setフレームレート(24);
    バナー広告作成();
    インターステシャル広告作成();
    動画広告作成();
    if (Ad::instance) Ad::instance->インセンティブ広告作成();
    if (GameEnv::instance) GameEnv::instance->onアプリ再開 = onResume;
}

void boot::バナー広告作成() {
    if (!Ad::instance) return;
    for (const char* slot : {"フッター", "フッターアップ", "レクタングル"}) Ad::instance->バナー作成(slot);
}

void boot::インターステシャル広告作成() {
    if (Ad::instance) Ad::instance->インターステシャル作成("起動後インターステシャル");
}

void boot::動画広告作成() {
    if (Ad::instance) Ad::instance->動画広告作成("ヒント動画");
}

// The boot screen stays for good (there is no retry), so it says so
// instead of "loading" forever.
void boot::エラー表示() {
    platform::log::error("ローディングに失敗した。アプリを起動しません。");
    if (失敗表示先.empty()) return;
    platform::Element* where = platform::Runtime::current().scenes().find(失敗表示先);
    platform::Text* text = where ? where->get<platform::Text>() : nullptr;
    if (text) text->text = 失敗文;
    else platform::log::error("boot: no text " + 失敗表示先 + " for the failure");
}

// Showing a rewarded advert sends the application to the background; the
// hint screen marks that just before, so the resume that follows shows no
// interstitial.
void boot::onResume() {
    platform::log::info("GameEnv.instance.onアプリ再開");
    auto& prefs = platform::prefs();
    if (prefs.getString("adenable", "off") == "off") return;
    if (prefs.getString("広告報酬発生", "no") == "yes") {
        prefs.setString("広告報酬発生", "no");
        platform::log::info("広告報酬発生直後は再開イベントが発生しちゃう。インターステシャルは表示しない");
        return;
    }
    platform::log::info("GameEnv.instance.onアプリ再開 起動後インターステシャル");
    if (auto* ad = Ad::getインターステシャル("起動後インターステシャル")) ad->show();
}

platform::Routine boot::インストール通知() {
    const std::string url = Util::replaceUrl(Constans::ゲームURL() + アクセス解析PHP, Constans::共通パラメータと固有ID());
    platform::HttpResponse r = co_await platform::Runtime::current().http().get(url);
    if (!r.done) platform::log::info("cannt load confstring");
}
