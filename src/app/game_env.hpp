#pragma once
// GameEnv: the long-lived environment. It lives in the scene "gameenv",
// survives every scene change, changes scenes, forwards the application's
// pause and resume, plays sounds and keeps the device's identifier.
#include <functional>
#include <string>

#include "platform/component.hpp"
#include "platform/graphics.hpp"

namespace com::velkor {

class GameEnv : public platform::Behaviour {
public:
    using Callback = std::function<void()>;

    static inline thread_local GameEnv* instance{nullptr};
    static constexpr const char* 設定PHP = "c.php?os=#OS#&version=#バージョン#&aid=#aid#";

    Callback onアプリ一時停止;
    Callback onアプリ再開;
    Callback onシーン移動;
    // The pixels of the game's area (the window less its bars), kept up to
    // date as the window changes size.
    int 実際の画面width{0};
    int 実際の画面height{0};
    platform::Ref<platform::Camera> Canvas表示用カメラ;
    // The element holding the UI camera, named in the scene file.
    std::string カメラ名{"UICamera"};

    static void setup(Callback onComplete初期設定, Callback onError初期設定);
    static bool is設定完了();

    static void se再生(const std::string& name);
    static void bgm再生(const std::string& name);
    static void bgm停止(const std::string& name);

    static std::string get固有ID();
    // The preference holding it.
    static constexpr const char* deviceIdKey = "uuid";
    static void setフレームレート(int fps);

    static void シーン移動(const std::string& name);
    static void シーン移動(int buildIndex);
    static void シーン追加(const std::string& name);
    static void シーン削除(const std::string& name);
    static int get現在のシーン番号();
    static float get画面密度();

    void describe(platform::Fields& f) override { f.field("Canvas表示用カメラ", カメラ名); }

protected:
    void awake() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;
    void 初期設定(Callback onComplete, Callback onError);

private:
    static void afterSceneMove();
    void readScreen();
    bool 設定完了しているか{false};
};

}  // namespace com::velkor
