/*
 * Keeps one environment object for the whole run and offers static functions that work through it
 * or through the runtime. awake() publishes the instance; until then the sound functions do
 * nothing and setup() only logs an error, calling neither callback. setup() downloads the
 * configuration, stores its values, hands the advert slots to the registry and then reports
 * through one of its two callbacks. A scene move empties the scene object cache, loads the scene
 * and then calls onシーン移動.
 */
#include "app/game_env.hpp"

#include <exception>
#include <random>

#include "ad/ad.hpp"
#include "ad/ad_waku_vars.hpp"
#include "app/constans.hpp"
#include "app/xml_loader.hpp"

#include "engine/scene_object.hpp"
#include "platform/element.hpp"
#include "platform/graphics.hpp"
#include "platform/log.hpp"
#include "platform/runtime.hpp"
#include "platform/text_util.hpp"

namespace com::velkor {
namespace {
platform::Runtime& rt() { return platform::Runtime::current(); }
}  // namespace

void GameEnv::awake() {
    if (instance) {  // a second copy of the environment scene removes itself
        platform::destroy(element());
        return;
    }
    rt().scenes().keepAcrossLoads(element());
    instance = this;
    // Read at once, so that code asking for the size before the first update() does not get zeros.
    readScreen();
    if (platform::Element* cam = rt().scenes().find(カメラ名)) Canvas表示用カメラ = cam->get<platform::Camera>();
    if (!Canvas表示用カメラ) platform::log::error("GameEnv: no UI camera named " + カメラ名);
    adv::SceneObject::キャッシュをする = true;
}

void GameEnv::update() { readScreen(); }

void GameEnv::readScreen() {
    const platform::Screen::Area area = rt().screen().area();
    実際の画面width = area.width;
    実際の画面height = area.height;
}

void GameEnv::onDestroy() {
    if (instance == this) instance = nullptr;
}

void GameEnv::onApplicationPause(bool paused) {
    // A duplicate still waiting for its removal must not act on the event as well.
    if (this != instance) return;
    const Callback& handler = paused ? onアプリ一時停止 : onアプリ再開;
    if (handler) handler();
}

void GameEnv::setup(Callback onComplete, Callback onError) {
    if (!instance) {
        platform::log::error("GameEnvがシーンに存在しない状況でセットアップが行われました");
        return;
    }
    instance->初期設定(std::move(onComplete), std::move(onError));
}

bool GameEnv::is設定完了() { return instance && instance->設定完了しているか; }

void GameEnv::初期設定(Callback onComplete, Callback onError) {
    const std::string url = Util::replaceUrl(Constans::ゲームURL() + 設定PHP, Constans::共通パラメータ());
    auto& loader = element().add<XmlLoader>();  // a new loader for every call
    // The callbacks are captured by value, because the download ends after this function has
    // returned and its parameters are gone.
    auto completed = [this, onComplete, onError](const platform::xml::Document& doc) {
        // Whatever standard exception is thrown inside, also by onComplete, ends in the one
        // handler below, which logs it and calls onError. The preferences may already have been
        // written by then.
        try {
            XmlLoader::saveVarsToPlayerPrefsFromXmlLoader(doc);
            std::string why;
            auto slots = ad::AdWakuVars::read(doc, why);
            if (!slots) throw std::runtime_error(why);
            if (!ad::Ad::instance) throw std::runtime_error("the ad registry is not in the scene");
            // The registry must have its slots before onComplete runs, since boot creates its
            // adverts from that callback.
            ad::Ad::instance->setup(std::move(*slots));
            if (onComplete) onComplete();
            // Set after the callback, so during the first onComplete is設定完了() still answers false.
            設定完了しているか = true;
        } catch (const std::exception& e) {
            platform::log::error(std::string("GAMEENV失敗=") + e.what());
            if (onError) onError();
        }
    };
    auto failed = [onError] {
        platform::log::error("GAMEENV失敗");
        if (onError) onError();
    };
    startRoutine(loader.LoadingXml(url, completed, failed));
}

void GameEnv::se再生(const std::string& name) {
    if (instance) rt().audio().play(name);
}

void GameEnv::bgm再生(const std::string& name) {
    if (instance) rt().audio().loop(name);
}

void GameEnv::bgm停止(const std::string& name) {
    if (instance) rt().audio().stop(name);
}

std::string GameEnv::get固有ID() {
    auto& prefs = rt().prefs();
    std::string id = prefs.getString(deviceIdKey, "");
    if (!id.empty()) return id;
    // A random (version 4) UUID in lower-case hexadecimal without its dashes.
    std::random_device device;
    // Two 32-bit draws form the 64-bit seed; the first is widened before the shift, as shifting a
    // 32-bit value by 32 is undefined.
    std::mt19937_64 generator((static_cast<std::uint64_t>(device()) << 32) ^ device());
    std::uint64_t hi = generator(), lo = generator();
    // Bits 12 to 15 are the 13th hexadecimal digit, which becomes 4 whatever was drawn.
    hi = (hi & ~0xF000ULL) | 0x4000ULL;                          // version 4
    // The top two bits become 10, so the 17th digit is 8, 9, a or b: a drawn f (1111) turns into b
    // (1011).
    lo = (lo & ~(0xC000ULL << 48)) | (0x8000ULL << 48);           // the RFC 4122 variant
    static constexpr char hex[] = "0123456789abcdef";
    // Goes from the highest four bits to the lowest, 16 digits a half, so leading zeros are kept
    // and the result always has 32 characters.
    for (std::uint64_t part : {hi, lo})
        for (int shift = 60; shift >= 0; shift -= 4) id += hex[(part >> shift) & 0xF];
    prefs.setString(deviceIdKey, id);
    prefs.save();
    return id;
}

void GameEnv::setフレームレート(int fps) { rt().setFrameRate(fps); }

void GameEnv::シーン移動(const std::string& name) {
    // Emptied before the load, so that nothing cached in the old scene is carried into the new
    // one.
    adv::SceneObject::キャッシュリセット();
    rt().scenes().load(name);
    afterSceneMove();
}

void GameEnv::シーン移動(int buildIndex) {
    adv::SceneObject::キャッシュリセット();
    rt().scenes().load(buildIndex);
    afterSceneMove();
}

void GameEnv::afterSceneMove() {
    if (instance && instance->onシーン移動) instance->onシーン移動();
}

// An added scene leaves the loaded ones in place, so the cache is kept and onシーン移動 is not called.
void GameEnv::シーン追加(const std::string& name) { rt().scenes().load(name, platform::LoadMode::additive); }

void GameEnv::シーン削除(const std::string& name) {
    adv::SceneObject::キャッシュリセット();
    rt().scenes().unload(name);
}

int GameEnv::get現在のシーン番号() {
    platform::Scene* active = rt().scenes().active();
    // -1 stands for no active scene.
    return active ? active->buildIndex() : -1;
}

float GameEnv::get画面密度() {
    // The desktop reports no density: one pixel a unit.
    const float density = 1, scaledDensity = 1, dpi = 160;
    const auto& s = rt().screen();
    using platform::shortest;
    platform::log::info("android.util.DisplayMetrics\nDensity: " + shortest(density) + "\nDensityDPI: " +
                        std::to_string(static_cast<int>(dpi)) + "\nHeightPixels: " + std::to_string(s.height) +
                        "\nWidthPixels: " + std::to_string(s.width) + "\nScaledDensity: " + shortest(scaledDensity) +
                        "\nXDPI: " + shortest(dpi) + "\nYDPI: " + shortest(dpi) + "\n.");
    return density;
}

}  // namespace com::velkor
