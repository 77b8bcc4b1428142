#pragma once
// boot: the first scene's controller. It brings up the environment, waits
// for the server's configuration, creates the advert slots, reports the
// start and moves on to the next scene.
#include <string>

#include "platform/component.hpp"
#include "platform/routine.hpp"

class boot : public platform::Behaviour {
public:
    static inline thread_local bool confloaded{false};
    static constexpr const char* 設定PHP = "c.php?os=#OS#&version=#バージョン#&aid=#aid#";
    static constexpr const char* アクセス解析PHP = "i.php?os=#OS#&version=#バージョン#&aid=#aid#&u=#固有ID#";

    bool アニメ再生完了{false};
    std::string 次のシーン名;
    // Where the boot screen says that the game cannot start, and what it says.
    std::string 失敗表示先;
    std::string 失敗文;

    void エラー表示();
    void バナー広告作成();
    void インターステシャル広告作成();
    void 動画広告作成();
    platform::Routine インストール通知();

    void describe(platform::Fields& f) override {
        f.field("次のシーン名", 次のシーン名);
        f.field("失敗表示先", 失敗表示先);
        f.field("失敗文", 失敗文);
    }

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    platform::Routine startUp();
    void onConfigured();
    static void onResume();
};
